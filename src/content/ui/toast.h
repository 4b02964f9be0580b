#pragma once
#include <string>

namespace cw {
class Engine;
}

namespace cw::content {

// A short note at the bottom of the screen, over every panel, that goes away by itself after a
// few real seconds ("Screenshot saved: …"). A newer toast replaces the one showing.
void ShowToast(Engine& engine, const std::string& text);

}  // namespace cw::content
