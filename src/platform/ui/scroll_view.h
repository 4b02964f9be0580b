#pragma once
#include "platform/core/game_object.h"
#include "platform/ui/pointer_handler.h"
#include "platform/ui/ui_event.h"

namespace cw {

// A horizontal scroll view: its rect is the viewport (touches and drawing are clipped to it) and
// dragging slides the `content` row along x. After release the row keeps going with momentum, or,
// with centerOnChild, springs to the item nearest where it would stop. Runs on real time.
class ScrollView final : public Behaviour<ScrollView>, public PointerHandler {
 public:
  static constexpr std::string_view kTypeName = "ScrollView";

  Ref<GameObject> content;  // the moving row; unset: the first child
  bool clip = true;
  // How much of the drag speed carries on after release: the release speed is
  // drag speed × momentumAmount × 0.02 (35: 70 %, 0: stops dead).
  float momentumAmount = 35;
  float deceleration = 0.135f;  // share of the momentum left after one second
  bool centerOnChild = false;
  float springStrength = 8;       // 1/s: how fast centring closes the gap
  Vec2 currentMomentum;           // canvas units per second of the row
  UiEvent<GameObject*> onCenter;  // the item chosen to centre on

  // 0: the first item (centring) or the row's left edge at the viewport's left; 1: the last item
  // or the right edge at the right.
  float normalizedPosition() const;
  // Clamped to 0..1; stops momentum and centring.
  void SetNormalizedPosition(float t);
  // Slides the item to the viewport's centre (at once if asked) and reports it through onCenter.
  void CenterOn(GameObject& item, bool immediately = false);
  GameObject* centeredObject() const { return centered_.Get(); }
  bool isCentering() const { return centering_; }
  bool ViewportContains(Vec3 world) const;

  uint8_t HandledPointerEvents() const override { return kDragEvents; }
  void ListBindings(std::vector<Binding>& out) const override { onCenter.ListBindings(out, "onCenter"); }
  void OnDragStart(const PointerEvent& e) override;
  void OnDrag(const PointerEvent& e) override;
  void OnDragEnd(const PointerEvent& e) override;
  void LateUpdate() override;
  void OnDisable() override;

  static void BindOperations(OperationBinder<ScrollView>& b) {
    b.Add("SetNormalizedPosition", &ScrollView::SetNormalizedPosition);
  }

 private:
  GameObject* Content() const;
  float ContentX() const;
  void SetContentX(float x);
  // Content x at normalised position 0 and 1; false with no items.
  bool Range(float& at0, float& at1) const;
  float ClampToRange(float x) const;
  // Content x that puts the item's centre at the viewport's centre.
  float CenteringX(GameObject& item) const;
  GameObject* NearestItem(float contentX) const;

  bool dragging_ = false;
  bool centering_ = false;
  float dragVelocity_ = 0;
  float lastContentX_ = 0;
  float centerTargetX_ = 0;
  Ref<GameObject> centered_;
};

}  // namespace cw
