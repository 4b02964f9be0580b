#pragma once
#include <string_view>

#include "platform/core/game_object.h"

namespace cw {
class Label;
}

namespace cw::game {

// The arrow steps both distance arrows share: shows the arrow and the text and hides the
// destination flag, turns the arrow to atan2(x, z − 3) of the target in the camera's axes, writes
// the distance rounded half to even + "m", and hides the arrow and disables the text within 30 m.
// Returns the distance (m).
struct DistanceArrow {
  static constexpr float kHideWithin = 30;  // m
  Transform* arrow2D_Object = nullptr;
  GameObject* arrowImage = nullptr;
  GameObject* destinatonImage = nullptr;
  Label* distanceWithArrow_Text = nullptr;
  float Point(const Transform& camera, Vec3 target) const;
};

// The on-screen arrow pointing the walking player back to the car, with the distance in metres.
// Hidden within 30 m of the car. The car is taken on the first frame (the vehicle controller's
// object); a scene without one only keeps the arrow still.
class IntelligentDistanceCalculator1 : public Behaviour<IntelligentDistanceCalculator1> {
 public:
  static constexpr std::string_view kTypeName = "IntelligentDistanceCalculator1";
  static constexpr float kHideWithin = DistanceArrow::kHideWithin;

  Ref<Transform> playerCamera;
  Ref<Transform> target;
  Ref<Transform> arrow2D_Object;
  Ref<GameObject> arrowImage;
  Ref<GameObject> destinatonImage;
  Ref<Label> distanceWithArrow_Text;
  float distance = 0;  // m, last measured

  void Start() override;
  void Update() override;
};

// The story's arrow to the next route point: the first route point of the scene's Cutscene, with
// the arrow parts taken from it. Not wanted in the free-roam and stunt scenes, where it removes
// itself (disabled at once, so the frame it is destroyed in does not measure to nothing). A frame
// without a camera or a target is skipped.
class IntelligentDistanceCalculator : public Behaviour<IntelligentDistanceCalculator> {
 public:
  static constexpr std::string_view kTypeName = "IntelligentDistanceCalculator";
  static inline Ref<IntelligentDistanceCalculator> _instance;

  Ref<Transform> playerCamera;
  Ref<Transform> target;
  Ref<Transform> arrow2D_Object;
  Ref<GameObject> arrowImage;
  Ref<GameObject> destinatonImage;
  float distance = 0;  // m, last measured

  void Start() override;
  void Update() override;
  void OnDestroy() override;

  static void PublishState(Engine& engine);
};

}  // namespace cw::game
