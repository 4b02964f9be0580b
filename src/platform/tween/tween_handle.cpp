/*
 * Passes each setting on to the tween the handle names, looked up afresh on every call by index
 * and generation. When the lookup finds nothing, a setter does nothing and still returns the
 * handle, so chains need no checks.
 */
#include "platform/tween/tween_handle.h"

#include "platform/tween/tween_system.h"

namespace cw {

Tween* TweenHandle::Get() const { return system_ ? system_->Find(index_, generation_) : nullptr; }

TweenHandle& TweenHandle::SetEase(Ease ease) {
  if (Tween* t = Get()) t->ease = ease;
  return *this;
}

TweenHandle& TweenHandle::SetDelay(float seconds) {
  if (Tween* t = Get()) t->delay = seconds;
  return *this;
}

TweenHandle& TweenHandle::SetLoops(int plays, LoopType type) {
  if (Tween* t = Get()) {
    t->plays = plays;
    // A single play has nothing to repeat, so the requested type is dropped.
    t->loop = plays == 1 ? LoopType::Once : type;
  }
  return *this;
}

TweenHandle& TweenHandle::IgnoreTimeScale(bool ignore) {
  if (Tween* t = Get()) t->ignoreTimeScale = ignore;
  return *this;
}

TweenHandle& TweenHandle::From(Vec3 value) {
  // Ignored once the start value is taken. Both forms are stored, to suit vector and rotation
  // tweens alike.
  if (Tween* t = Get(); t && !t->started) {
    t->from = {value.x, value.y, value.z, 0};
    t->fromRotation = Quat::Euler(value);
    t->fromGiven = true;
  }
  return *this;
}

TweenHandle& TweenHandle::OnComplete(std::function<void()> callback) {
  if (Tween* t = Get()) t->onComplete = std::move(callback);
  return *this;
}

TweenHandle& TweenHandle::OnComplete(GameObject& target, std::string operation, OpArg argument) {
  if (Tween* t = Get()) {
    t->completeTarget = &target;
    t->completeOperation = std::move(operation);
    t->completeArgument = std::move(argument);
  }
  return *this;
}

bool TweenHandle::IsActive() const { return Get() != nullptr; }

void TweenHandle::Kill() {
  // Kill takes only an index, so the generation is checked first to spare a newer tween in the
  // same slot.
  if (Get()) system_->Kill(index_);
}

void TweenHandle::Complete() {
  if (Get()) system_->Complete(index_);
}

}  // namespace cw
