#pragma once
#include <memory>
#include <string_view>

namespace cw {
class AnimatorController;
class GameObject;
}  // namespace cw

namespace cw::content {

// The walking character's figure: a jointed mannequin whose origin is at its feet, facing +z.
// Joints (paths below the root): "mixamorig:Hips", ".../Spine", ".../Spine/Head", arms
// ".../Spine/UpperArm.L|R" with "LowerArm.L|R", legs "mixamorig:Hips/UpperLeg.L|R" with "LowerLeg.L|R".
struct MannequinLook {
  float shirtHue = 0.58f;  // 0..1
};
inline constexpr std::string_view kHips = "mixamorig:Hips";

// Builds the figure's parts and meshes under `root`.
void BuildMannequin(GameObject& root, MannequinLook look = {});

// The walker's state machine: "Idle", "Walk", "Run" by the float "Speed" (while the bool
// "Locomotion" is on), and the states the game plays by name: "Drive", "Walk", "Entering Car",
// "Exiting Car", "003" (a tumble) and "Zombie Stand Up".
std::shared_ptr<AnimatorController> WalkerAnimator();

// The story's figures (the player and the dealer): "Happy Idle" (the default), "Talk",
// "Talking (1)" and "Walk", all looping.
std::shared_ptr<AnimatorController> StoryAnimator();

// Joint lengths the limp body copies (m, unscaled).
struct MannequinSizes {
  static constexpr float kHipsHeight = 0.95f;
  static constexpr float kSpine = 0.55f;
  static constexpr float kUpperArm = 0.3f;
  static constexpr float kLowerArm = 0.3f;
  static constexpr float kUpperLeg = 0.45f;
  static constexpr float kLowerLeg = 0.45f;
  static constexpr float kShoulderX = 0.22f;
  static constexpr float kHipX = 0.1f;
};

}  // namespace cw::content
