#pragma once
#include <string_view>

#include "game/controls/press_sources.h"
#include "platform/core/game_object.h"
#include "platform/ui/pointer_handler.h"

namespace cw::game {

// The handbrake lever: full handbrake and drift handling while held (unless the drift-extreme
// mode holds drift handling on anyway). Space and a gamepad button pull it too (`Hold`).
class HandBrakeButton : public Behaviour<HandBrakeButton>, public PointerHandler {
 public:
  static constexpr std::string_view kTypeName = "HandBrakeButton";

  Ref<Transform> handBrakeSpritePivot;  // lever image pivot
  PressSources sources;

  uint8_t HandledPointerEvents() const override { return kPressEvents; }
  void OnPress(const PointerEvent& e) override { Hold(e.pressed, false); }
  void OnPress(bool pressing) { Hold(pressing, false); }
  void Hold(bool pressing, bool byDevice);

  static void BindOperations(OperationBinder<HandBrakeButton>& b);

 private:
  void Apply(bool pressing);
};

}  // namespace cw::game
