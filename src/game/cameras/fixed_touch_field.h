#pragma once
#include <string_view>

#include "platform/core/game_object.h"
#include "platform/render/camera.h"
#include "platform/ui/pointer_handler.h"
#include "platform/ui/rect_transform.h"

namespace cw::game {

// The input of OrbitMovement: how far the finger (or the mouse) holding the field moved since the
// previous frame, in screen pixels. Besides its own widget it watches the left mouse button over
// most of the screen, the first touch inside `touchArea`, and the space key.
class FixedTouchField : public Behaviour<FixedTouchField>, public PointerHandler {
 public:
  static constexpr std::string_view kTypeName = "FixedTouchField";
  static constexpr float kBottomMargin = 100;  // pixels of the screen's bottom that do not orbit
  static constexpr float kTopMargin = 50;      // pixels of the screen's top that do not orbit

  static Ref<FixedTouchField> instance;  // the last one enabled

  Ref<RectTransform> touchArea;
  Ref<Camera> cam_Component;  // the UI's camera; a screen-space canvas needs none
  Vec2 TouchDist;             // pixels since the previous frame; zero while nothing presses
  Vec2 PointerOld;            // pixels
  int PointerId = 0;
  bool Pressed = false;

  uint8_t HandledPointerEvents() const override { return kPressEvents; }
  void OnPress(const PointerEvent& e) override;

  void OnEnable() override { instance = this; }
  void Update() override;

 private:
  bool InTouchArea(Vec2 screen) const;
  static void SetMove(bool move);
};

}  // namespace cw::game
