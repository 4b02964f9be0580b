/*
 * Tells the scene manager which resource folders to prepare for each scene that is slow to load.
 * The lists build on one another: a common car list, then a garage list and a driving list, with
 * additions for single scenes.
 */
#include "content/scenes/scene_warm_ups.h"

#include <string>
#include <vector>

#include "game/core/scene_names.h"
#include "platform/core/engine.h"

namespace cw::content {

namespace {
// The car models and what dressing one takes: the garage shows all of them, a driving scene one.
const std::vector<std::string> kCarResources = {
    "CarPrefabs/", "CarMaterials/", "CarPaint/", "BrakeLightMaterials/",   "CarAnimations/",
    "CarSounds/",  "Wheels/Rims/",  "Textures/", "Wheels/Tires/Standard/",
};

// Takes the list by value and extends the copy, so the shared car and driving lists stay as they
// are for the next scene.
std::vector<std::string> With(std::vector<std::string> list, const std::vector<std::string>& more) {
  list.insert(list.end(), more.begin(), more.end());
  return list;
}
}  // namespace

void RegisterSceneWarmUps(Engine& engine) {
  SceneManager& scenes = engine.scenes();
  const auto garage = With(kCarResources, {"MenuObjects/", "GarageAudio/", "MapObjects/"});
  for (std::string_view scene : {game::scenes::kMainGarage, game::scenes::kTuningShop, game::scenes::kCarShop})
    scenes.SetWarmUp(std::string(scene), garage);

  const auto driving =
      With(kCarResources, {"Audios/", "Audios/CrashHuman/", "Misc/", "Events/Icons/", "Cameras/", "MapViews/"});
  // Only the two freeroam scenes add traffic cars; the stunt scene uses the plain driving list.
  scenes.SetWarmUp(std::string(game::scenes::kFreeroam), With(driving, {"TrafficCars/", "CashParents/"}));
  scenes.SetWarmUp(std::string(game::scenes::kStunt), driving);
  scenes.SetWarmUp(std::string(game::scenes::kStoryFreeroam), With(driving, {"TrafficCars/"}));
}

}  // namespace cw::content
