#pragma once
#include "platform/core/component.h"
#include "platform/core/math.h"

namespace cw {

// The root of a screen-space UI. Its children are laid out in canvas units against the reference
// resolution, scaled to the screen; (0, 0) is the screen centre, y up. The canvas object has a
// fixed world scale (1080 canvas units = 2 world units), so the widgets also live in the world
// in small units (map cards 1.35 apart, the centred one at world x 0) and a widget's rect position
// is its Transform's local position. Later siblings draw on top and take touches first; canvases
// with a higher sortOrder are above lower ones.
class Canvas final : public Behaviour<Canvas> {
 public:
  static constexpr std::string_view kTypeName = "Canvas";
  static constexpr float kWorldScale = 2.0f / 1080.0f;  // world units per canvas unit

  Vec2 referenceResolution{1920, 1080};
  // 0 scales with the screen width, 1 with its height, between: a geometric blend.
  float matchWidthOrHeight = 1;
  int sortOrder = 0;

  Vec2 screenSize() const { return screenSize_; }
  // Screen pixels per canvas unit.
  float scaleFactor() const { return scaleFactor_; }
  // The canvas rect in canvas units (the reference resolution stretched to the screen's shape).
  Vec2 size() const;

  // Screen pixels (origin bottom-left, y up) to canvas units (origin at the centre) and back.
  Vec2 ScreenToCanvas(Vec2 screen) const;
  Vec2 CanvasToScreen(Vec2 canvas) const;
  Vec3 ScreenToWorld(Vec2 screen) const;
  Vec2 WorldToScreen(Vec3 world) const;

  // Also takes up changes of the reference resolution and the match (the UI calls it every layout).
  void SetScreenSize(Vec2 pixels);

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  Vec2 screenSize_{1920, 1080};
  float scaleFactor_ = 1;
};

}  // namespace cw
