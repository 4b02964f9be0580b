/*
 * Plays a tween by mapping elapsed time to a factor, easing it and applying the result. The
 * UiSystem calls Tick while the tween is registered, which lasts from OnEnable to OnDisable.
 */
#include "platform/ui/ui_tween.h"

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/ui/ui_system.h"

namespace cw {

void UiTween::Restart() {
  elapsed_ = 0;
  // Shows the start value at once, even when a delay follows.
  Apply(Evaluate(ease, 0));
  SetEnabled(true);
}

void UiTween::Finish() {
  // A time past the end, played as Once, gives the end factor even for a looping tween.
  TweenProgress p = ProgressAt(duration + 1.0, duration, LoopType::Once, 1);
  Apply(Evaluate(ease, p.factor));
  elapsed_ = static_cast<double>(delay) + duration;
  SetEnabled(false);
  onFinished.Invoke();
}

UiTween* UiTween::Find(GameObject& object, UiTweenKind kind) {
  for (auto& c : object.components())
    if (auto* t = dynamic_cast<UiTween*>(c.get()); t && t->kind() == kind) return t;
  return nullptr;
}

UiTween* UiTween::Restart(GameObject& object, UiTweenKind kind) {
  UiTween* t = Find(object, kind);
  if (!t) {
    // Indexed by the UiTweenKind value, so the names must follow the enum's order.
    static constexpr const char* kNames[] = {"alpha", "position", "scale", "rotation", "colour"};
    LogOnce(LogLevel::Warning, "ui tween " + object.name() + kNames[static_cast<int>(kind)],
            "\"{}\" has no {} tween to restart", object.name(), kNames[static_cast<int>(kind)]);
    return nullptr;
  }
  t->Restart();
  return t;
}

void UiTween::Tick(float dt) {
  elapsed_ += dt;
  if (elapsed_ < delay) return;
  // With a delay of 0.3, an elapsed time of 0.5 is 0.2 into the tween.
  TweenProgress p = ProgressAt(elapsed_ - delay, duration, style, style == LoopType::Once ? 1 : -1);
  Apply(Evaluate(ease, p.factor));
  if (p.finished) {
    // Disabled before the callback, so the callback may restart it.
    SetEnabled(false);
    onFinished.Invoke();
  }
}

void UiTween::OnEnable() {
  if (auto* ui = engine().GetSystem<UiSystem>()) ui->Register(*this);
}

void UiTween::OnDisable() {
  if (auto* ui = engine().GetSystem<UiSystem>()) ui->Unregister(*this);
}

}  // namespace cw
