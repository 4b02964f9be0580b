#pragma once

namespace cw {
class Scene;
}

namespace cw::content {

// "SceneLoader": the loading page every long transition passes through.
void BuildSceneLoaderScene(Scene& scene);

}  // namespace cw::content
