#pragma once
#include <string>
#include <string_view>

#include "platform/core/game_object.h"

namespace cw {
class Engine;
class Image;
}  // namespace cw

namespace cw::game {

// The loading scene's controller: every long transition passes through it, so the current car is
// re-read from the profile before the next scene builds it.
class SceneLoaderManager : public Behaviour<SceneLoaderManager> {
 public:
  static constexpr std::string_view kTypeName = "SceneLoaderManager";

  // The scene to load next; set by whoever leaves a scene through the loader.
  static inline std::string sceneNameToLoad;

  Ref<Image> loadingimage;  // filled image: the share of the target's resources built

  // Leaves the active scene through the loader for `sceneName`.
  static void LoadThroughLoader(Engine& engine, std::string_view sceneName);

  void Start() override;
  void Update() override;
};

}  // namespace cw::game
