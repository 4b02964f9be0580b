#pragma once
#include <string_view>

#include "game/controls/press_sources.h"
#include "platform/core/game_object.h"
#include "platform/ui/pointer_handler.h"

namespace cw {
class Image;
}

namespace cw::game {

// One of the two steering arrows of the touch controls. A held arrow's input rises at
// `sensitivity` per second, a released one falls at `gravity`; the car steers by right − left.
// Keys and a gamepad's stick hold them too (`Hold`; a stick half over holds its arrow half way).
class ArrowsControlButton : public Behaviour<ArrowsControlButton>, public PointerHandler {
 public:
  static constexpr std::string_view kTypeName = "ArrowsControlButton";

  float gravity = 5;  // 1/s a released arrow's input falls
  bool right = false;
  bool left = false;
  bool rpressing = false;
  bool lpressing = false;
  PressSources sources;
  Ref<Image> face;  // tinted while held, so the arrow shows who steers
  Color idleColor = Color::White();
  Color heldColor = Color::White();

  static inline float sensitivity = 0;  // 1/s a held arrow's input rises; set by the driving scene
  static inline float rightInput = 0;   // 0…1
  static inline float leftInput = 0;    // 0…1

  void Update() override;
  uint8_t HandledPointerEvents() const override { return kPressEvents; }
  void OnPress(const PointerEvent& e) override { Hold(e.pressed, false); }
  void OnPress(bool isPressed) { Hold(isPressed, false); }
  void Hold(bool pressing, bool byDevice, float level = 1);
  // Lets go of every source (a panel took over the screen).
  void Release();

  static void BindOperations(OperationBinder<ArrowsControlButton>& b);

 private:
  bool& Pressing() { return right ? rpressing : lpressing; }
  void ShowHeld();
};

}  // namespace cw::game
