#pragma once
#include <string_view>

#include "game/controls/press_sources.h"
#include "platform/core/game_object.h"
#include "platform/ui/pointer_handler.h"

namespace cw::game {

// The brake pedal: full brake and the brake lights while held. Keys and a gamepad's trigger press
// it too (`Hold`; a trigger brakes as far as it is pulled).
class BrakeButton : public Behaviour<BrakeButton>, public PointerHandler {
 public:
  static constexpr std::string_view kTypeName = "BrakeButton";

  Ref<Transform> brakeSpritePivot;  // pedal image pivot
  PressSources sources;

  uint8_t HandledPointerEvents() const override { return kPressEvents; }
  void OnPress(const PointerEvent& e) override { Hold(e.pressed, false); }
  void OnPress(bool pressing) { Hold(pressing, false); }
  void Hold(bool pressing, bool byDevice, float level = 1);
  // Only the light flares.
  void Press(bool pressing);

  static void BindOperations(OperationBinder<BrakeButton>& b);

 private:
  void Apply(bool pressing);
};

// A light-only brake button: the brake lights glow while it is held, the car does not brake.
class BrakeButtonForLight : public Behaviour<BrakeButtonForLight>, public PointerHandler {
 public:
  static constexpr std::string_view kTypeName = "BrakeButtonForLight";

  uint8_t HandledPointerEvents() const override { return kPressEvents; }
  void OnPress(const PointerEvent& e) override { OnPress(e.pressed); }
  void OnPress(bool pressing);

  static void BindOperations(OperationBinder<BrakeButtonForLight>& b);
};

}  // namespace cw::game
