#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "platform/core/math.h"
#include "platform/core/operations.h"
#include "platform/tween/ease.h"
#include "platform/tween/tween_progress.h"

namespace cw {

class GameObject;
class TweenSystem;
struct Tween;

// A reference to a tween that reads as inactive once the tween finished, was killed or replaced.
// Settings apply at once, also to a tween already running. Only valid while its engine lives.
class TweenHandle {
 public:
  TweenHandle() = default;
  TweenHandle(TweenSystem* system, uint32_t index, uint32_t generation)
      : system_(system), index_(index), generation_(generation) {}

  TweenHandle& SetEase(Ease ease);
  TweenHandle& SetDelay(float seconds);
  // `plays` one-way plays (ping-pong: there and back is two), -1 for ever.
  TweenHandle& SetLoops(int plays, LoopType type = LoopType::Restart);
  // Real (unscaled) time instead of game time: goes on while the game is paused.
  TweenHandle& IgnoreTimeScale(bool ignore = true);
  // Starts from this value instead of the target's value when the tween starts.
  TweenHandle& From(Vec3 value);
  TweenHandle& OnComplete(std::function<void()> callback);
  // Calls the operation by name on the target object's components when the tween completes.
  TweenHandle& OnComplete(GameObject& target, std::string operation, OpArg argument = {});

  bool IsActive() const;
  // Stops where it is; no completion callback.
  void Kill();
  // Jumps to the end value and runs the completion callback (an endless loop just stops).
  void Complete();

 private:
  Tween* Get() const;

  TweenSystem* system_ = nullptr;
  uint32_t index_ = 0;
  uint32_t generation_ = 0;
};

}  // namespace cw
