#pragma once

namespace cw {
class GameObject;
class Scene;
}  // namespace cw

namespace cw::game {
class GamePlayManager;
}

namespace cw::content {

// Puts the player on foot in a driving scene: the walker (a mannequin with a capsule body, the
// walking input and the push and enter-car handlers) in the car's seat, the walking camera with
// its audio listener (both off until the walker gets out), the limp-body template, the leave-car
// and enter-car buttons in `onFootSlot`, the walking joystick and look pad, and the distance
// arrow to the car. `carControls` is what the HUD hides while walking.
void AddOnFoot(Scene& scene, game::GamePlayManager& gamePlay, GameObject& onFootSlot, GameObject* carControls);

}  // namespace cw::content
