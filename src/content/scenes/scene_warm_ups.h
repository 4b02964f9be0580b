#pragma once

namespace cw {
class Engine;
}

namespace cw::content {

// What each long-loading scene loads, so its templates and assets are built ahead of it: the
// garage's while the splash shows, a driving scene's while the loader shows its bar.
void RegisterSceneWarmUps(Engine& engine);

}  // namespace cw::content
