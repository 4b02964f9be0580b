/*
 * Keeps tweens in reusable slots and steps them once per Update. After Add, a tween waits out its
 * delay; then Start reads its start value and TakeOverConflicts settles which tween drives each
 * shared axis. From then on ProgressAt and Evaluate turn elapsed time into the factor that Apply
 * writes, until Finish ends it with its callbacks or Retire ends it silently. Retire raises the
 * slot's generation, so an old index and generation pair no longer matches in Find. During a pass,
 * retired slots wait in retired_ and are emptied after the loop, which keeps references to them
 * usable while callbacks run.
 */
#include "platform/tween/tween_system.h"

#include "platform/core/engine.h"

namespace cw {

// Tweens still waiting for their delay are listed too, as alive is set in Add.
void TweenSystem::ListBindings(std::vector<Binding>& out) const {
  for (const Tween& t : slots_)
    if (t.alive && !t.completeOperation.empty())
      out.push_back({"a tween's end", t.completeTarget.Get(), t.completeOperation, t.completeArgument, 0});
}

namespace {

// World and local variants share a group because both write the same transform; tweens in None
// never take axes from each other.
enum class Group { Position, Rotation, Scale, None };

Group GroupOf(TweenProperty p) {
  switch (p) {
    case TweenProperty::Position:
    case TweenProperty::LocalPosition:
      return Group::Position;
    case TweenProperty::EulerAngles:
    case TweenProperty::LocalEulerAngles:
    case TweenProperty::Rotation:
    case TweenProperty::LocalRotation:
      return Group::Rotation;
    case TweenProperty::LocalScale:
      return Group::Scale;
    default:
      return Group::None;
  }
}

Vec3 XYZ(Vec4 v) { return {v.x, v.y, v.z}; }
Vec4 XYZ0(Vec3 v) { return {v.x, v.y, v.z, 0}; }

// An empty slot that keeps its generation, so stale handles stay stale.
Tween Emptied(const Tween& t) {
  Tween empty;
  empty.generation = t.generation;
  return empty;
}

// Bits 1, 2 and 4 stand for x, y and z. With axes 5, current (1, 2, 3) and value (9, 9, 9) give
// (9, 2, 9).
Vec3 Masked(Vec3 current, Vec3 value, uint8_t axes) {
  if (axes & 1) current.x = value.x;
  if (axes & 2) current.y = value.y;
  if (axes & 4) current.z = value.z;
  return current;
}

}  // namespace

TweenHandle TweenSystem::Add(Tween tween) {
  uint32_t index;
  if (!free_.empty()) {
    index = free_.back();
    free_.pop_back();
  } else {
    index = static_cast<uint32_t>(slots_.size());
    slots_.emplace_back();
  }
  Tween& slot = slots_[index];
  // The whole slot is overwritten below, so its generation must be carried over or old handles
  // could match the new tween.
  tween.generation = slot.generation;
  tween.alive = true;
  tween.started = false;
  // Numbers follow the order of Add, not of starting; TakeOverConflicts uses them to tell older
  // from newer.
  tween.sequence = nextSequence_++;
  slot = std::move(tween);
  ++active_;
  return TweenHandle(this, index, slot.generation);
}

Tween* TweenSystem::Find(uint32_t index, uint32_t generation) {
  if (index >= slots_.size()) return nullptr;
  Tween& t = slots_[index];
  return t.alive && t.generation == generation ? &t : nullptr;
}

void TweenSystem::Retire(uint32_t index) {
  Tween& t = slots_[index];
  // A second call does nothing, so active_ is not lowered twice and the slot is not queued twice.
  if (!t.alive) return;
  t.alive = false;
  ++t.generation;
  --active_;
  // Update may still hold a reference to this tween, or be inside its setter, so during a pass the
  // slot is neither emptied nor offered for reuse.
  if (updating_) {
    retired_.push_back(index);
  } else {
    t = Emptied(t);
    free_.push_back(index);
  }
}

// Ends whichever tween holds the slot now, without its completion callback; the generation is not
// checked here.
void TweenSystem::Kill(uint32_t index) { Retire(index); }

void TweenSystem::KillAll(const GameObject& target) {
  for (uint32_t i = 0; i < slots_.size(); ++i)
    if (slots_[i].alive && slots_[i].target.Get() == &target) Retire(i);
}

void TweenSystem::Start(Tween& t) {
  t.started = true;
  GameObject* g = t.target.Get();
  if (!g) return;
  Transform& tr = g->transform();
  // Reading the transform here, after the delay, picks up any movement made since Add.
  if (!t.fromGiven) {
    switch (t.property) {
      case TweenProperty::Position:
        t.from = XYZ0(tr.position());
        break;
      case TweenProperty::LocalPosition:
        t.from = XYZ0(tr.localPosition());
        break;
      case TweenProperty::EulerAngles:
        t.from = XYZ0(tr.eulerAngles());
        break;
      case TweenProperty::LocalEulerAngles:
        t.from = XYZ0(tr.localEulerAngles());
        break;
      case TweenProperty::Rotation:
        t.fromRotation = tr.rotation();
        break;
      case TweenProperty::LocalRotation:
        t.fromRotation = tr.localRotation();
        break;
      case TweenProperty::LocalScale:
        t.from = XYZ0(tr.localScale());
        break;
      default:
        break;
    }
  }
  // From 350 to a target of 10 the shorter turn is +20, so the target becomes 370 and the
  // interpolation runs forward instead of back through 180.
  if (t.property == TweenProperty::EulerAngles || t.property == TweenProperty::LocalEulerAngles) {
    // Each axis goes the shorter way round from the angle read back, which lies in [0, 360).
    t.to.x = t.from.x + DeltaAngle(t.from.x, t.to.x);
    t.to.y = t.from.y + DeltaAngle(t.from.y, t.to.y);
    t.to.z = t.from.z + DeltaAngle(t.from.z, t.to.z);
  }
}

// Expects Start to have run on this tween. It can end the tween itself, so callers must check
// alive afterwards.
void TweenSystem::TakeOverConflicts(uint32_t index) {
  Tween& self = slots_[index];
  Group group = GroupOf(self.property);
  if (group == Group::None) return;
  GameObject* target = self.target.Get();
  for (uint32_t i = 0; i < slots_.size(); ++i) {
    if (i == index) continue;
    Tween& other = slots_[i];
    // A tween still in its delay keeps its axes; the conflict is settled when it starts.
    if (!other.alive || !other.started || GroupOf(other.property) != group || other.target.Get() != target) continue;
    // Whole rotations cannot give up single axes.
    bool whole = self.property == TweenProperty::Rotation || self.property == TweenProperty::LocalRotation ||
                 other.property == TweenProperty::Rotation || other.property == TweenProperty::LocalRotation;
    uint8_t shared = whole ? 7 : (self.axes & other.axes);
    if (!shared) continue;
    // With a longer delay, a tween added earlier can start while a newer one already runs. Then
    // the starting tween is the older one and gives up its own axes.
    Tween& older = other.sequence < self.sequence ? other : self;
    uint32_t olderIndex = other.sequence < self.sequence ? i : index;
    // An older tween on all axes (7) that meets a newer one on x (1) keeps y and z (6).
    older.axes = whole ? 0 : static_cast<uint8_t>(older.axes & ~shared);
    if (older.axes == 0) {
      Retire(olderIndex);
      if (olderIndex == index) return;
    }
  }
}

// The interpolation is unclamped, so an ease that leaves 0..1 overshoots the end values.
void TweenSystem::Apply(Tween& t, float e) {
  auto lerp = [&](Vec4 a, Vec4 b) {
    return Vec4{LerpUnclamped(a.x, b.x, e), LerpUnclamped(a.y, b.y, e), LerpUnclamped(a.z, b.z, e),
                LerpUnclamped(a.w, b.w, e)};
  };
  Vec4 v = lerp(t.from, t.to);
  if (t.property == TweenProperty::Float) {
    if (t.setFloat) t.setFloat(v.x);
    return;
  }
  if (t.property == TweenProperty::Vector) {
    if (t.setVector) t.setVector(XYZ(v));
    return;
  }
  if (t.property == TweenProperty::Colour) {
    if (t.setColour) t.setColour({v.x, v.y, v.z, v.w});
    return;
  }
  GameObject* g = t.target.Get();
  if (!g) return;
  Transform& tr = g->transform();
  // Axes outside the mask are read back and written unchanged, which lets separate tweens drive x
  // and y of one object together.
  switch (t.property) {
    case TweenProperty::Position:
      tr.SetPosition(Masked(tr.position(), XYZ(v), t.axes));
      break;
    case TweenProperty::LocalPosition:
      tr.SetLocalPosition(Masked(tr.localPosition(), XYZ(v), t.axes));
      break;
    case TweenProperty::EulerAngles:
      tr.SetEulerAngles(t.axes == 7 ? XYZ(v) : Masked(tr.eulerAngles(), XYZ(v), t.axes));
      break;
    case TweenProperty::LocalEulerAngles:
      tr.SetLocalEulerAngles(t.axes == 7 ? XYZ(v) : Masked(tr.localEulerAngles(), XYZ(v), t.axes));
      break;
    case TweenProperty::Rotation:
      tr.SetRotation(Slerp(t.fromRotation, t.toRotation, e));
      break;
    case TweenProperty::LocalRotation:
      tr.SetLocalRotation(Slerp(t.fromRotation, t.toRotation, e));
      break;
    case TweenProperty::LocalScale:
      tr.SetLocalScale(Masked(tr.localScale(), XYZ(v), t.axes));
      break;
    default:
      break;
  }
}

void TweenSystem::Finish(uint32_t index) {
  Tween& t = slots_[index];
  // Everything needed after Retire is taken out first, as Retire may empty the slot at once.
  auto callback = std::move(t.onComplete);
  Ref<GameObject> target = t.completeTarget;
  std::string operation = std::move(t.completeOperation);
  OpArg argument = std::move(t.completeArgument);
  Retire(index);
  // The slot may be reused by a tween the callbacks start, so nothing of it is touched below.
  if (callback) callback();
  // The target is looked up after the callback, which may have destroyed it.
  if (GameObject* g = target.Get(); g && !operation.empty()) g->SendMessage(operation, argument);
}

void TweenSystem::Complete(uint32_t index) {
  Tween& t = slots_[index];
  if (!t.alive) return;
  // An endless loop has no end value to jump to, so it just stops, without callbacks.
  if (t.plays < 0 && t.loop != LoopType::Once) {
    Retire(index);
    return;
  }
  // A tween still in its delay has no start value and has not settled its conflicts, so both steps
  // run before the jump.
  if (!t.started) {
    Start(t);
    TakeOverConflicts(index);
    if (!t.alive) return;
  }
  // Asks for a time past the end: 3 plays of 2 seconds give 2 * 3 + 1 = 7, beyond the 6 seconds of
  // play. The extra second keeps the time above zero even for a zero duration.
  TweenProgress p =
      ProgressAt(t.duration * (t.loop == LoopType::Once ? 1.0 : t.plays) + 1.0, t.duration, t.loop, t.plays);
  Apply(t, Evaluate(t.ease, p.factor));
  Finish(index);
}

void TweenSystem::Update(float deltaTime, float unscaledDeltaTime) {
  updating_ = true;
  // Tweens added by callbacks during this pass wait for the next one.
  const uint32_t count = static_cast<uint32_t>(slots_.size());
  for (uint32_t i = 0; i < count; ++i) {
    Tween& t = slots_[i];
    if (!t.alive) continue;
    // Value tweens are covered too, as their owner is stored as the target.
    if (!t.target) {
      Retire(i);
      continue;
    }
    float dt = t.ignoreTimeScale ? unscaledDeltaTime : deltaTime;
    if (!t.started) {
      t.delayElapsed += dt;
      if (t.delayElapsed < t.delay) continue;
      // Time beyond the delay counts as play: with a delay of 0.5 and 0.52 elapsed, the first step
      // is 0.02, so the start does not slip to a frame boundary.
      dt = static_cast<float>(t.delayElapsed - t.delay);
      Start(t);
      TakeOverConflicts(i);
      if (!t.alive) continue;
    }
    t.elapsed += dt;
    TweenProgress p = ProgressAt(t.elapsed, t.duration, t.loop, t.plays);
    Apply(t, Evaluate(t.ease, p.factor));
    // A setter may have killed this tween.
    if (p.finished && t.alive) Finish(i);
  }
  updating_ = false;
  // No reference from the pass is in use any more, so the slots can be cleared and handed out
  // again.
  for (uint32_t index : retired_) {
    slots_[index] = Emptied(slots_[index]);
    free_.push_back(index);
  }
  retired_.clear();
}

void TweenSystem::OnAfterLateUpdate(Engine& engine) {
  const Time& time = engine.time();
  Update(time.deltaTime, time.unscaledDeltaTime);
}

}  // namespace cw
