#pragma once
#include <memory>

#include "platform/core/game_object.h"

namespace cw {
class Resources;
class Scene;
}  // namespace cw
namespace cw::game {
class UiManager;
}

namespace cw::content::race {

// "Race/Menu": the pause button and, while paused, the menu (resume, race again, garage, quit).
std::unique_ptr<GameObject> BuildRaceMenu(Resources& resources);

// The race HUD in the garage's look on a canvas of its own, its widgets handed to `manager`:
// position and lap top left, camera button top right, speedometer with gear and rev bar bottom
// right, and the results panel.
void BuildRaceHud(Scene& scene, game::UiManager& manager);

}  // namespace cw::content::race
