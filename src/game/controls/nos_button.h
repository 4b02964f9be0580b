#pragma once
#include <string_view>

#include "game/controls/press_sources.h"
#include "platform/core/game_object.h"
#include "platform/ui/pointer_handler.h"

namespace cw::game {

// The nitro button of the touch controls: boost while held; the nitro lights show when the tank
// has enough and the gas is down. Shift and a gamepad button press it too (`Hold`).
class NOSButton : public Behaviour<NOSButton>, public PointerHandler {
 public:
  static constexpr std::string_view kTypeName = "NOSButton";
  static constexpr float kBaseBoost = 1.51f;

  // Extra nitro thrust from the car's nitro upgrades, set when the drivable car is built.
  static inline float extraNos = 0;
  static inline bool pressed = false;  // the nitro button is held
  PressSources sources;

  uint8_t HandledPointerEvents() const override { return kPressEvents; }
  void OnPress(const PointerEvent& e) override { Hold(e.pressed, false); }
  void OnPress(bool pressing) { Hold(pressing, false); }
  void Hold(bool pressing, bool byDevice);

  static void BindOperations(OperationBinder<NOSButton>& b);

 private:
  void Apply(bool pressing);
};

}  // namespace cw::game
