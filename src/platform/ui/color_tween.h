/*
 * A tween kind that blends two colours by the progress it is handed and writes the result over the
 * colour of each graphic component on its own object; children are not visited.
 */
#pragma once
#include "platform/core/game_object.h"
#include "platform/ui/graphic.h"
#include "platform/ui/ui_behaviour.h"
#include "platform/ui/ui_cast.h"
#include "platform/ui/ui_tween.h"

namespace cw {

// Recolours every graphic on the object.
class ColorTween : public UiBehaviour<ColorTween, UiTween> {
 public:
  static constexpr std::string_view kTypeName = "ColorTween";
  Color from = Color::White();
  Color to = Color::White();
  UiTweenKind kind() const override { return UiTweenKind::Color; }

 protected:
  void Apply(float t) override {
    Color c = Lerp(from, to, t);
    for (auto& component : gameObject().components())
      if (Graphic* g = UiGraphic(component.get())) g->color = c;
  }
};

}  // namespace cw
