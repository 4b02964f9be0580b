#pragma once
#include <cstdint>
#include <deque>
#include <vector>

#include "platform/core/binding.h"
#include "platform/core/engine_system.h"
#include "platform/tween/tween.h"
#include "platform/tween/tween_handle.h"

namespace cw {

// Runs the object tweens after the frame's LateUpdate pass. Game code starts tweens through
// Tweens::MoveLocal and friends, which find this system through the target's engine.
//
// Rules: a tween takes its start value when its delay is over; a newer tween on the same target and
// property (position, rotation or scale) takes over the axes they share when it starts, and a
// tween left with no axes ends without its completion callback; a tween whose target was destroyed
// ends silently. Tweens on hidden objects keep running.
class TweenSystem : public EngineSystem {
 public:
  TweenHandle Add(Tween tween);
  // The end callbacks by name of the running tweens, for CheckBindings.
  void ListBindings(std::vector<Binding>& out) const;
  // Null once the tween ended.
  Tween* Find(uint32_t index, uint32_t generation);
  void Kill(uint32_t index);
  void Complete(uint32_t index);
  // Ends every tween on `target` without completion callbacks.
  void KillAll(const GameObject& target);
  int ActiveCount() const { return active_; }

  // One pass: game-time tweens advance by `deltaTime`, the others by `unscaledDeltaTime`.
  void Update(float deltaTime, float unscaledDeltaTime);
  void OnAfterLateUpdate(Engine& engine) override;

 private:
  void Start(Tween& tween);
  void TakeOverConflicts(uint32_t index);
  static void Apply(Tween& tween, float eased);
  // Marks the tween ended; its slot is reused after the current pass.
  void Retire(uint32_t index);
  void Finish(uint32_t index);

  std::deque<Tween> slots_;  // a deque keeps references stable while callbacks add tweens
  std::vector<uint32_t> free_;
  std::vector<uint32_t> retired_;
  uint64_t nextSequence_ = 1;
  int active_ = 0;
  bool updating_ = false;
};

}  // namespace cw
