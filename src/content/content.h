#pragma once

namespace cw {
class Engine;
}

namespace cw::content {

// Registers every scene, template and asset of the game with the engine.
void RegisterContent(Engine& engine);

}  // namespace cw::content
