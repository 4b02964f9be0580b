#pragma once
#include "platform/core/component.h"
#include "platform/tween/ease.h"
#include "platform/tween/tween_progress.h"
#include "platform/ui/ui_event.h"

namespace cw {

class GameObject;

enum class UiTweenKind { Alpha, Position, Scale, Rotation, Color };

// A UI animation placed on a widget (scene content): from, to, duration, delay, curve and loop
// style. It plays while enabled and its object is shown, on real time unless told otherwise; a
// single play ends by disabling itself and sending onFinished. Restart() plays it again from the
// start: it applies `from` at once, so the usual pop-up pattern works on a hidden panel too —
// set alpha 0, restart the fade, show the panel: the fade begins when the panel appears.
class UiTween : public Component {
 public:
  float duration = 1;  // s
  float delay = 0;     // s, before each restart's play
  Ease ease = Ease::Linear;
  LoopType style = LoopType::Once;  // Restart and PingPong loop for ever
  bool ignoreTimeScale = true;
  UiEvent<> onFinished;

  virtual UiTweenKind kind() const = 0;

  // Enables the tween and plays it from its beginning, applying `from` now.
  void Restart();
  // Stops where it is (disables the tween).
  void Stop() { SetEnabled(false); }
  // Applies the end value and finishes as a completed single play would.
  void Finish();
  double elapsed() const { return elapsed_; }

  // The tween of that kind on `object`, or null.
  static UiTween* Find(GameObject& object, UiTweenKind kind);
  // Restarts the object's tween of that kind; logs once and returns null if it has none.
  static UiTween* Restart(GameObject& object, UiTweenKind kind);

  // Advances by `dt` seconds (the UiSystem calls it after LateUpdate).
  void Tick(float dt);
  void OnEnable() override;
  void ListBindings(std::vector<Binding>& out) const override { onFinished.ListBindings(out, "onFinished"); }
  void OnDisable() override;

 protected:
  // Applies from → to at eased progress `t` (0 = from, 1 = to).
  virtual void Apply(float t) = 0;

 private:
  double elapsed_ = 0;  // s since the last restart, delay included
};

}  // namespace cw
