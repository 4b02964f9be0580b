#include "game/controls/steering_wheel.h"

#include <cmath>

#include "game/core/the_manager.h"
#include "platform/core/engine.h"
#include "platform/input/input_system.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "platform/vehicle/vehicle_controller.h"

namespace cw::game {

namespace {
constexpr float kDegrees = 57.29578f;

// The unsigned angle, degrees 0…180, between screen-up and `v`; 0 for a zero vector.
float AngleFromUp(Vec2 v) {
  const float length = std::sqrt(v.x * v.x + v.y * v.y);
  if (length == 0) return 0;
  return std::acos(Clamp(v.y / length, -1.0f, 1.0f)) * kDegrees;
}

// The last touch position the input system reports (a finger, else the mouse).
Vec2 LastTouch(Engine& engine) {
  const InputSystem* input = engine.GetSystem<InputSystem>();
  if (!input) return {};
  if (!input->touches().empty()) return input->touches().back().position;
  return input->mousePosition();
}
}  // namespace

void SteeringWheel::Start() {
  if (!wheelRect) wheelRect = &transform();
  wheelCenter = ScreenCentre();
}

Vec2 SteeringWheel::ScreenCentre() const {
  const Canvas* canvas = gameObject().GetComponentInParent<Canvas>();
  const Transform* t = wheelRect ? wheelRect.Get() : &transform();
  const auto* rect = t->gameObject().GetComponent<RectTransform>();
  const Vec3 centre = rect ? rect->WorldCenter() : t->position();
  return canvas ? canvas->WorldToScreen(centre) : Vec2{};
}

float SteeringWheel::TouchAngle(Vec2 touch) const { return AngleFromUp(touch - wheelCenter); }

void SteeringWheel::OnPress(const PointerEvent& e) { Press(e.pressed, e.position); }
void SteeringWheel::OnDrag(const PointerEvent& e) { Drag(e.position); }
void SteeringWheel::OnDragEnd(const PointerEvent&) { DragEnd(); }

void SteeringWheel::Press(bool pressed, Vec2 position) {
  if (!pressed) return;  // only a drag's end lets go (a tap keeps the wheel held)
  // The centre is taken again on every press: a resized window or a new interface size moves it.
  wheelCenter = ScreenCentre();
  isHold = true;
  touchPos = position;
  wheelTempAngle = TouchAngle(touchPos);
}

void SteeringWheel::Drag(Vec2 position) { touchPos = position; }

void SteeringWheel::DragEnd() { isHold = false; }

void SteeringWheel::PressAtLastTouch(bool pressed) { Press(pressed, LastTouch(engine())); }
void SteeringWheel::DragToLastTouch() { Drag(LastTouch(engine())); }

float SteeringWheel::GetInput() const {
  if (maxAngle == 0) return 0;
  return static_cast<float>(RoundHalfEven(wheelAngle / maxAngle * 100) / 100);
}

int SteeringWheel::GetAngle() const { return static_cast<int>(std::floor(wheelAngle)); }

void SteeringWheel::Update() {
  if (VehicleController* car = TheManager::vehicleController.Get()) car->steerInput = GetInput();

  if (!isHold) {
    if (deviceSteer != 0) {
      // Keys or a stick turn the wheel for the player, as a hand would.
      const float target = Clamp(deviceSteer, -1.0f, 1.0f) * maxAngle;
      wheelAngle = MoveTowards(wheelAngle, target, deviceTurnRate * maxAngle * engine().time().deltaTime);
    } else if (wheelAngle != 0) {
      if (std::fabs(wheelAngle) < wheelFreeSpeed) {
        wheelAngle = 0;
        return;  // the picture keeps its last angle until the next turn, as the wheel always did
      }
      wheelAngle -= std::copysign(wheelFreeSpeed, wheelAngle);
    }
  } else if (Interactable) {
    wheelNewAngle = TouchAngle(touchPos);
    const Vec2 offset = touchPos - wheelCenter;
    if (std::sqrt(offset.x * offset.x + offset.y * offset.y) > centerDeadZoneRadius) {
      const float delta = wheelNewAngle - wheelTempAngle;
      wheelAngle += touchPos.x > wheelCenter.x ? delta : -delta;
    }
    wheelAngle = Clamp(wheelAngle, -maxAngle, maxAngle);
    wheelTempAngle = wheelNewAngle;
  }
  if (Transform* rect = wheelRect.Get()) rect->SetLocalEulerAngles({0, 0, -wheelAngle});
}

void SteeringWheel::BindOperations(OperationBinder<SteeringWheel>& b) {
  using W = SteeringWheel;
  b.Add("OnPress", &W::PressAtLastTouch);
  b.Add("OnDrag", &W::DragToLastTouch);
  b.Add("OnDragEnd", &W::DragEnd);
}

}  // namespace cw::game
