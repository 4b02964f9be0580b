#pragma once
#include <string_view>

#include "platform/core/game_object.h"
#include "platform/core/math.h"
#include "platform/ui/pointer_handler.h"

namespace cw::game {

// The on-screen walking controls: a joystick (press and drag: the walker goes where the finger
// pulls, run beyond `runBeyond` of its reach) or a look pad (drag turns the walking camera).
class WalkTouchPad : public Behaviour<WalkTouchPad>, public PointerHandler {
 public:
  static constexpr std::string_view kTypeName = "WalkTouchPad";
  enum class Role { Joystick, Look };

  Role role = Role::Joystick;
  float reach = 110;        // screen pixels of drag for a full push
  float runBeyond = 0.85f;  // of the reach
  float lookDegreesPerPixel = 0.25f;
  Ref<Transform> knob;    // moved with the finger, in the pad's space
  float knobTravel = 70;  // canvas units the knob moves at full push

  void OnPress(const PointerEvent& e) override;
  void OnDrag(const PointerEvent& e) override;
  void OnDragEnd(const PointerEvent&) override { Release(); }
  void OnDisable() override { Release(); }

 private:
  void Release();
  Vec2 start_;
};

}  // namespace cw::game
