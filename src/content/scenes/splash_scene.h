#pragma once

namespace cw {
class Scene;
}

namespace cw::content {

// "Splash", the first scene of the build: the title page while the services start.
void BuildSplashScene(Scene& scene);

}  // namespace cw::content
