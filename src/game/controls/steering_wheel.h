#pragma once
#include <string_view>

#include "platform/core/game_object.h"
#include "platform/core/math.h"
#include "platform/ui/pointer_handler.h"

namespace cw::game {

// The on-screen steering wheel of the touch controls, turned by dragging a finger around its
// centre. The driving scene sets its full-lock angle from the stored sensitivity and lets go of it
// whenever a panel takes over the screen. Keys and a gamepad's stick turn the picture too
// (`deviceSteer`), so the wheel always shows what the car is asked to do.
class SteeringWheel : public Behaviour<SteeringWheel>, public PointerHandler {
 public:
  static constexpr std::string_view kTypeName = "SteeringWheel";

  float maxAngle = 500;            // degrees of wheel that mean full steering
  float wheelFreeSpeed = 10;       // degrees per frame a released wheel turns back
  float centerDeadZoneRadius = 5;  // pixels around the centre where a touch does not turn it
  bool Interactable = true;        // the wheel reacts to touches
  float wheelAngle = 0;            // degrees, positive right
  float wheelTempAngle = 0;        // touch angle of the previous frame
  float wheelNewAngle = 0;         // touch angle of this frame
  bool isHold = false;             // a touch holds the wheel
  Vec2 wheelCenter;                // screen pixels
  Vec2 touchPos;                   // screen pixels, the holding touch's last position
  Ref<Transform> wheelRect;        // the image turned to show the angle

  // A device's steering, −1…1, that the wheel turns to while no finger holds it; the device
  // controls write it each frame. `deviceTurnRate` is in full locks per second.
  float deviceSteer = 0;
  float deviceTurnRate = 4;

  void Start() override;
  void Update() override;

  void OnPress(const PointerEvent& e) override;
  void OnDrag(const PointerEvent& e) override;
  void OnDragEnd(const PointerEvent& e) override;

  // The same operations by flag and position, for the events above and for tests.
  void Press(bool pressed, Vec2 position);
  void Drag(Vec2 position);
  void DragEnd();
  // Scripts: the same with the input system's last touch position.
  void PressAtLastTouch(bool pressed);
  void DragToLastTouch();

  // Steering −1…1 in steps of 0.01.
  float GetInput() const;
  int GetAngle() const;
  bool isPressed() const { return isHold; }

  // The screen position of the wheel as the UI camera sees it.
  Vec2 ScreenCentre() const;

  static void BindOperations(OperationBinder<SteeringWheel>& b);

 private:
  float TouchAngle(Vec2 touch) const;
};

}  // namespace cw::game
