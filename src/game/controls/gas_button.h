#pragma once
#include <string_view>

#include "game/controls/press_sources.h"
#include "platform/core/game_object.h"
#include "platform/ui/pointer_handler.h"

namespace cw::game {

// The gas pedal of the touch controls: the gas rises while it is held and falls when let go, and
// its image tips forward while pressed. Keys and a gamepad's trigger press it too (`Hold`).
class GasButton : public Behaviour<GasButton>, public PointerHandler {
 public:
  static constexpr std::string_view kTypeName = "GasButton";
  static constexpr float kPressDirection = 8;      // 1/s: full gas in 1/8 s
  static constexpr float kReleaseDirection = -10;  // 1/s: no gas in 1/10 s

  Ref<Transform> gasSpritePivot;  // pedal image pivot
  float input = 0;                // current gas, 0…1
  float direction = 0;            // change of `input` per second
  PressSources sources;

  static inline bool pressed = false;  // the gas button is held

  void Awake() override { pressed = false; }
  void Update() override;
  uint8_t HandledPointerEvents() const override { return kPressEvents; }
  void OnPress(const PointerEvent& e) override { Hold(e.pressed, false); }

  // The press event: by a finger, or by a device with how far it pushes (a trigger's travel).
  void OnPress(bool pressing) { Hold(pressing, false); }
  void Hold(bool pressing, bool byDevice, float level = 1);
  // The game's own press (a challenge's "GO"), apart from the player's, so letting it go never
  // releases a pedal the player holds.
  void HoldForGame(bool pressing);
  // Pushes `input` to the car and, while pressed, turns the brake-light flares off.
  void Pressed();

  static void BindOperations(OperationBinder<GasButton>& b);

 private:
  void Apply(bool pressing);
};

}  // namespace cw::game
