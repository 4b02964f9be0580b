#pragma once
#include <string_view>

#include "game/cameras/camera_rotate_around_object.h"
#include "platform/core/game_object.h"
#include "platform/ui/pointer_handler.h"

namespace cw::game {

// The orbit button: the touch held on it drags the orbit pivot. It follows only its own touch,
// so a second finger elsewhere on the screen does not move the orbit.
class CameraRotateButton : public Behaviour<CameraRotateButton>, public PointerHandler {
 public:
  static constexpr std::string_view kTypeName = "CameraRotateButton";

  Ref<CameraRotateAroundObject> pivot;

  // True when the button is pressed, false when released.
  void OnPress(bool pressing);

  uint8_t HandledPointerEvents() const override { return kPressEvents | kDragEvents; }
  void OnPress(const PointerEvent& e) override;
  void OnDrag(const PointerEvent& e) override;

  static void BindOperations(OperationBinder<CameraRotateButton>& b) {
    b.Add("OnPress", static_cast<void (CameraRotateButton::*)(bool)>(&CameraRotateButton::OnPress));
  }
};

}  // namespace cw::game
