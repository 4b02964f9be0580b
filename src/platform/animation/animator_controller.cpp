/*
 * Holds the description of a state machine that animators play: parameters, states with their
 * tracks, and transitions. The Add functions store names and mark the description dirty;
 * resolved() later turns those names into indices, once per change, so animators need no name
 * lookups while checking transitions.
 */
#include "platform/animation/animator_controller.h"

#include "platform/core/log.h"

namespace cw {

// Keys must be in ascending time order; outside their range the nearest end value holds. Between a
// key of 10 at 0.2 and one of 30 at 0.6, t = 0.3 is a quarter of the way and gives 15.
Vec3 AnimationTrack::Sample(float t) const {
  if (keys.empty()) return {};
  if (t <= keys.front().time) return keys.front().value;
  for (size_t i = 1; i < keys.size(); ++i)
    if (t <= keys[i].time) {
      const AnimationKey &a = keys[i - 1], &b = keys[i];
      float span = b.time - a.time;
      return span > 0 ? Lerp(a.value, b.value, (t - a.time) / span) : b.value;
    }
  return keys.back().value;
}

void AnimatorController::AddParameter(std::string name, AnimatorParameterType type, float defaultValue) {
  if (FindParameter(name) >= 0) {
    LogWarning("animator controller {}: parameter {} added twice; the first is kept", this->name(), name);
    return;
  }
  parameters_.push_back({std::move(name), type, defaultValue});
  dirty_ = true;
}

// Names are not checked for repeats: FindState returns the first match, so a later state of the
// same name cannot be reached by name.
AnimatorState& AnimatorController::AddState(std::string name, float duration, bool loop) {
  AnimatorState state;
  state.name = std::move(name);
  state.duration = duration;
  state.loop = loop;
  states_.push_back(std::move(state));
  dirty_ = true;
  return states_.back();
}

// Conditions and exit time set through the returned reference do not mark anything dirty, so fill
// them in before resolved() next runs.
AnimatorTransition& AnimatorController::AddTransition(std::string from, std::string to) {
  AnimatorTransition t;
  t.from = std::move(from);
  t.to = std::move(to);
  transitions_.push_back(std::move(t));
  dirty_ = true;
  return transitions_.back();
}

AnimatorTransition& AnimatorController::AddAnyStateTransition(std::string to) {
  return AddTransition({}, std::move(to));
}

int AnimatorController::FindParameter(std::string_view name) const {
  for (size_t i = 0; i < parameters_.size(); ++i)
    if (parameters_[i].name == name) return static_cast<int>(i);
  return -1;
}

int AnimatorController::FindState(std::string_view name) const {
  for (size_t i = 0; i < states_.size(); ++i)
    if (states_[i].name == name) return static_cast<int>(i);
  return -1;
}

// Gives -1 only when there are no states; an unknown default name falls back to the first state.
int AnimatorController::defaultState() const {
  if (states_.empty()) return -1;
  int s = defaultState_.empty() ? 0 : FindState(defaultState_);
  if (s < 0) {
    LogOnce(LogLevel::Warning, "animator default " + name(), "animator controller {}: default state {} does not exist",
            name(), defaultState_);
    return 0;
  }
  return s;
}

const std::vector<AnimatorController::ResolvedTransition>& AnimatorController::resolved() const {
  if (!dirty_) return resolved_;
  dirty_ = false;
  resolved_.clear();
  // The first pass takes transitions from any state, the second those from a named one, each in
  // the order added. The animator takes the first that holds, so any-state transitions win over
  // the state's own.
  for (int pass = 0; pass < 2; ++pass)
    for (const AnimatorTransition& t : transitions_) {
      bool any = t.from.empty();
      if (any != (pass == 0)) continue;
      ResolvedTransition r{any ? -1 : FindState(t.from), FindState(t.to), {}, t.hasExitTime, t.exitTime,
                           t.canTransitionToSelf};
      bool ok = r.to >= 0 && (any || r.from >= 0);
      for (const AnimatorCondition& c : t.conditions) {
        int p = FindParameter(c.parameter);
        ok = ok && p >= 0;
        r.conditions.push_back({p, c.mode, c.threshold});
      }
      // The whole transition goes, not just the bad condition, since a parameter index of -1 would
      // later be used to read the animator's values.
      if (!ok) {
        LogError("animator controller {}: transition {} -> {} names a missing state or parameter; dropped", name(),
                 any ? "(any)" : t.from, t.to);
        continue;
      }
      resolved_.push_back(std::move(r));
    }
  return resolved_;
}

}  // namespace cw
