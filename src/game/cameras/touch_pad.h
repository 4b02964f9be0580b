#pragma once
#include <cstdint>
#include <string_view>

#include "platform/core/game_object.h"
#include "platform/ui/pointer_handler.h"

namespace cw::game {

// A touch area that reads like a mouse: while a finger holds it, its movement this frame comes out
// as the axes "Mouse X" and "Mouse Y", and the wheel as "Mouse ScrollWheel". Only the first finger
// on the pad counts.
class TouchPad : public Behaviour<TouchPad>, public PointerHandler {
 public:
  static constexpr std::string_view kTypeName = "TouchPad";

  float sensitivity = 0.1f;  // axis units per pixel, as the mouse axes

  bool pressed() const { return pressed_; }
  // "Mouse X", "Mouse Y" or "Mouse ScrollWheel"; 0 while not pressed and for other names.
  float GetAxis(std::string_view name) const;

  uint8_t HandledPointerEvents() const override { return kPressEvents | kDragEvents; }
  void OnPress(const PointerEvent& e) override;
  void OnDrag(const PointerEvent& e) override;
  void OnDisable() override;

 private:
  Vec2 FrameMovement() const;

  bool pressed_ = false;
  int pointerId_ = 0;
  Vec2 movement_;  // pixels, summed over this frame's events
  int64_t movementFrame_ = -1;
};

}  // namespace cw::game
