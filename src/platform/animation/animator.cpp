/*
 * Plays an animation state machine on one object. Bind copies what is private to this animator
 * (parameter values, current state, time) out of the shared controller, and the entry points call
 * it first, so use before Awake works too. Setters only store values; Step acts on them, advancing
 * time, sending events, taking at most one transition and then writing the pose to the transforms.
 * Play and transitions both go through Enter, whose `justEntered_` flag tells the next Step that
 * the state is fresh.
 */
#include "platform/animation/animator.h"

#include <cmath>

#include "platform/core/binding.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"

namespace cw {

// Does its work once per controller and starts afresh, parameters included, when `controller` is
// replaced. The value and target arrays are sized here, so parameters, states and tracks must all
// be in the controller before it is bound. False means there is no controller or it has no states;
// state_ is then not a valid index.
bool Animator::Bind() const {
  if (!controller) return false;
  if (bound_ == controller) return state_ >= 0;
  bound_ = controller;
  values_.clear();
  for (const AnimatorParameter& p : controller->parameters()) values_.push_back(p.defaultValue);
  // All states share one flat target array: states with 2, 3 and 1 tracks get offsets 0, 2 and 5,
  // so track 2 of the second state is slot 4.
  trackOffsets_.clear();
  int tracks = 0;
  for (const AnimatorState& s : controller->states()) {
    trackOffsets_.push_back(tracks);
    tracks += static_cast<int>(s.tracks.size());
  }
  targets_.assign(static_cast<size_t>(tracks), Ref<Transform>{});
  targetResolved_.assign(static_cast<size_t>(tracks), 0);
  state_ = controller->defaultState();
  // The default time is a fraction of the state: 0.25 of a 2 s state starts at 0.5 s.
  time_ = state_ >= 0
              ? Clamp01(controller->defaultStateTime()) * controller->states()[static_cast<size_t>(state_)].duration
              : 0;
  justEntered_ = true;
  return state_ >= 0;
}

// Gives the index into values_, or -1 when the name is unknown or has another type; setters then
// do nothing and getters return false or 0.
int Animator::Parameter(std::string_view name, AnimatorParameterType type, std::string_view op) const {
  if (!controller) {
    LogOnce(LogLevel::Warning, fmt::format("animator no controller {}", gameObject().name()),
            "animator on {} has no controller; {} {} ignored", gameObject().name(), op, name);
    return -1;
  }
  // The result is not needed: a controller without states still has usable parameters.
  Bind();
  int i = bound_->FindParameter(name);
  if (i < 0 || bound_->parameters()[static_cast<size_t>(i)].type != type) {
    LogOnce(LogLevel::Warning, fmt::format("animator param {} {}", gameObject().name(), name),
            "animator on {}: no {} parameter {}", gameObject().name(), op, name);
    return -1;
  }
  return i;
}

void Animator::SetBool(std::string_view name, bool value) {
  if (int i = Parameter(name, AnimatorParameterType::Bool, "bool"); i >= 0)
    values_[static_cast<size_t>(i)] = value ? 1.0f : 0.0f;
}
bool Animator::GetBool(std::string_view name) const {
  int i = Parameter(name, AnimatorParameterType::Bool, "bool");
  return i >= 0 && values_[static_cast<size_t>(i)] != 0;
}
void Animator::SetFloat(std::string_view name, float value) {
  if (int i = Parameter(name, AnimatorParameterType::Float, "float"); i >= 0) values_[static_cast<size_t>(i)] = value;
}
float Animator::GetFloat(std::string_view name) const {
  int i = Parameter(name, AnimatorParameterType::Float, "float");
  return i >= 0 ? values_[static_cast<size_t>(i)] : 0.0f;
}
// Integers are kept as floats, exact up to 16777216 in size.
void Animator::SetInteger(std::string_view name, int value) {
  if (int i = Parameter(name, AnimatorParameterType::Int, "int"); i >= 0)
    values_[static_cast<size_t>(i)] = static_cast<float>(value);
}
int Animator::GetInteger(std::string_view name) const {
  int i = Parameter(name, AnimatorParameterType::Int, "int");
  return i >= 0 ? static_cast<int>(values_[static_cast<size_t>(i)]) : 0;
}
// The trigger stays set until a transition that tests it is taken or ResetTrigger clears it.
void Animator::SetTrigger(std::string_view name) {
  if (int i = Parameter(name, AnimatorParameterType::Trigger, "trigger"); i >= 0) values_[static_cast<size_t>(i)] = 1;
}
void Animator::ResetTrigger(std::string_view name) {
  if (int i = Parameter(name, AnimatorParameterType::Trigger, "trigger"); i >= 0) values_[static_cast<size_t>(i)] = 0;
}
bool Animator::HasParameter(std::string_view name) const { return controller && controller->FindParameter(name) >= 0; }

void Animator::Play(std::string_view state, float normalizedTime) {
  if (!Bind()) {
    LogOnce(LogLevel::Warning, fmt::format("animator play {}", gameObject().name()),
            "animator on {} has no controller with states; play {} ignored", gameObject().name(), state);
    return;
  }
  int s = bound_->FindState(state);
  if (s < 0) {
    LogOnce(LogLevel::Warning, fmt::format("animator state {} {}", gameObject().name(), state),
            "animator on {}: no state {}", gameObject().name(), state);
    return;
  }
  Enter(s, normalizedTime);
}

// Converts to seconds, so 0.5 of a 3 s state is 1.5 s. Nothing is posed here; that waits for
// ApplyPose.
void Animator::Enter(int state, float normalizedTime) {
  state_ = state;
  time_ = normalizedTime * bound_->states()[static_cast<size_t>(state)].duration;
  justEntered_ = true;
}

std::string_view Animator::currentStateName() const {
  if (!Bind()) return {};
  return bound_->states()[static_cast<size_t>(state_)].name;
}

// Seconds one play takes at the current speeds: 3 s at speed 2 and state speed 0.75 gives 2 s.
// Reverse play counts the same, and a stopped state gives 0.
float Animator::currentStateLength() const {
  if (!Bind()) return 0;
  const AnimatorState& s = bound_->states()[static_cast<size_t>(state_)];
  float rate = std::fabs(speed * s.speed);
  return rate > 0 ? s.duration / rate : 0;
}

float Animator::normalizedTime() const {
  if (!Bind()) return 0;
  float d = bound_->states()[static_cast<size_t>(state_)].duration;
  // A state without duration counts as played through, so exit times up to 1 are met at once.
  return d > 0 ? time_ / d : 1.0f;
}

void Animator::Update() { Step(useUnscaledTime ? TimeOf(*this).unscaledDeltaTime : TimeOf(*this).deltaTime); }

bool Animator::Holds(const AnimatorController::ResolvedTransition& t, float normalized) const {
  if (t.from >= 0 && t.from != state_) return false;
  if (t.from < 0 && t.to == state_ && !t.canTransitionToSelf) return false;
  // The time is not wrapped for loops: with exit time 0.9 the transition is open from 0.9 on, at
  // 1.2 as well. All conditions below must hold too, and a transition with none passes.
  if (t.hasExitTime && normalized < t.exitTime) return false;
  for (const auto& c : t.conditions) {
    float v = values_[static_cast<size_t>(c.parameter)];
    bool ok = false;
    switch (c.mode) {
      case AnimatorConditionMode::If:
        ok = v != 0;
        break;
      case AnimatorConditionMode::IfNot:
        ok = v == 0;
        break;
      case AnimatorConditionMode::Greater:
        ok = v > c.threshold;
        break;
      case AnimatorConditionMode::Less:
        ok = v < c.threshold;
        break;
      case AnimatorConditionMode::Equals:
        ok = v == c.threshold;
        break;
      case AnimatorConditionMode::NotEqual:
        ok = v != c.threshold;
        break;
    }
    if (!ok) return false;
  }
  return true;
}

// Reads `controller` rather than bound_, so the list is available before anything is bound.
void Animator::ListBindings(std::vector<Binding>& out) const {
  if (!controller) return;
  for (const AnimatorState& state : controller->states())
    for (const AnimationEvent& e : state.events)
      if (!e.operation.empty()) out.push_back({state.name, &gameObject(), e.operation, {}, 0});
}

void Animator::FireEvents(const AnimatorState& state, float from, float to) {
  for (const AnimationEvent& e : state.events) {
    // Passed if a cycle k >= 0 (only k = 0 without loop) puts k + time inside (from, to].
    float lo = from - e.normalizedTime, hi = to - e.normalizedTime;
    // For a looping event at 0.25, going from 0.9 to 1.3 gives lo 0.65 and hi 1.05, so floor rises
    // and it fires; from 1.3 to 1.4 both floors are 1 and it does not. A step over several cycles
    // still fires it once, and time running backwards fires nothing.
    bool passed = state.loop ? hi >= 0 && (lo < 0 || std::floor(hi) > std::floor(lo)) : lo < 0 && hi >= 0;
    if (passed && !e.operation.empty()) gameObject().SendMessage(e.operation);
  }
}

void Animator::Step(float seconds) {
  if (!Bind()) return;
  const AnimatorState& state = bound_->states()[static_cast<size_t>(state_)];
  // The interval leaves out its start, so a fresh state begins a hair earlier; otherwise an event
  // at time 0 would be missed on entry.
  float from = justEntered_ ? normalizedTime() - 1e-6f : normalizedTime();
  justEntered_ = false;
  time_ += seconds * speed * state.speed;
  float now = normalizedTime();
  int before = state_;
  FireEvents(state, from, now);
  // The flag catches a Play of the same state, which comparing state_ alone would miss.
  if (state_ == before && !justEntered_)  // an event may have called Play
    for (const auto& t : bound_->resolved()) {
      if (!Holds(t, now)) continue;
      // Only the triggers of the transition taken are used up; others stay set for later frames.
      for (const auto& c : t.conditions)
        if (bound_->parameters()[static_cast<size_t>(c.parameter)].type == AnimatorParameterType::Trigger)
          values_[static_cast<size_t>(c.parameter)] = 0;
      // Time played past the end of the old state is not carried over. ApplyPose below already
      // shows the new state in this same step.
      Enter(t.to, 0);
      break;
    }
  ApplyPose();
}

// Looks a path up on first use and remembers failure as well, so a missing child is reported once
// and not searched for each frame. A child added later is not picked up until another controller
// is bound.
Transform* Animator::Target(int state, int track) {
  size_t i = static_cast<size_t>(trackOffsets_[static_cast<size_t>(state)] + track);
  if (!targetResolved_[i]) {
    targetResolved_[i] = 1;
    const std::string& path = bound_->states()[static_cast<size_t>(state)].tracks[static_cast<size_t>(track)].path;
    targets_[i] = path.empty() ? &transform() : transform().Find(path);
    if (!targets_[i])
      LogWarning("animator on {}: state {} animates {}, which is not below it", gameObject().name(),
                 bound_->states()[static_cast<size_t>(state)].name, path);
  }
  return targets_[i].Get();
}

void Animator::ApplyPose() {
  const AnimatorState& state = bound_->states()[static_cast<size_t>(state_)];
  float n = normalizedTime();
  // A loop at 2.25 samples 0.25, and one played backwards to -0.25 samples 0.75. Properties the
  // state has no track for keep their last value.
  float t = state.loop ? n - std::floor(n) : Clamp01(n);
  for (size_t k = 0; k < state.tracks.size(); ++k) {
    Transform* target = Target(state_, static_cast<int>(k));
    if (!target) continue;
    const AnimationTrack& track = state.tracks[k];
    Vec3 v = track.Sample(t);
    switch (track.property) {
      case AnimatedProperty::LocalPosition:
        target->SetLocalPosition(v);
        break;
      case AnimatedProperty::LocalEulerAngles:
        target->SetLocalEulerAngles(v);
        break;
      case AnimatedProperty::LocalScale:
        target->SetLocalScale(v);
        break;
    }
  }
}

}  // namespace cw
