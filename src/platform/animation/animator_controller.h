#pragma once
#include <deque>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math.h"
#include "platform/resources/asset.h"

namespace cw {

enum class AnimatorParameterType { Bool, Float, Int, Trigger };

struct AnimatorParameter {
  std::string name;
  AnimatorParameterType type = AnimatorParameterType::Bool;
  float defaultValue = 0;  // bools, ints and triggers as 0/1 or the integer
};

enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorCondition {
  std::string parameter;
  AnimatorConditionMode mode = AnimatorConditionMode::If;
  float threshold = 0;
};

// From one state (or from any state, `from` empty) to another when every condition holds and,
// with an exit time, once the state has played that far (normalised time).
struct AnimatorTransition {
  std::string from;
  std::string to;
  std::vector<AnimatorCondition> conditions;
  bool hasExitTime = false;
  float exitTime = 1;
  bool canTransitionToSelf = false;  // for transitions from any state

  AnimatorTransition& When(std::string parameter, AnimatorConditionMode mode, float threshold = 0) {
    conditions.push_back({std::move(parameter), mode, threshold});
    return *this;
  }
  AnimatorTransition& AfterExitTime(float normalizedTime = 1) {
    hasExitTime = true;
    exitTime = normalizedTime;
    return *this;
  }
};

enum class AnimatedProperty { LocalPosition, LocalEulerAngles, LocalScale };

struct AnimationKey {
  float time = 0;  // normalised 0..1 over the state
  Vec3 value;
};

// Moves one transform (a path below the animator's object, "" for the object itself) through
// keyed values while its state plays: a door hinge swinging, a limb.
struct AnimationTrack {
  std::string path;
  AnimatedProperty property = AnimatedProperty::LocalEulerAngles;
  std::vector<AnimationKey> keys;  // by rising time

  Vec3 Sample(float normalizedTime) const;
};

// Calls an operation by name on the animator's object when its state passes the time.
struct AnimationEvent {
  float normalizedTime = 0;
  std::string operation;
};

struct AnimatorState {
  std::string name;
  float duration = 1;  // s at speed 1
  bool loop = false;
  float speed = 1;
  std::vector<AnimationTrack> tracks;
  std::vector<AnimationEvent> events;

  AnimatorState& Track(std::string path, AnimatedProperty property, std::initializer_list<AnimationKey> keys) {
    tracks.push_back({std::move(path), property, keys});
    return *this;
  }
  AnimatorState& Event(float normalizedTime, std::string operation) {
    events.push_back({normalizedTime, std::move(operation)});
    return *this;
  }
};

// The shared state machine of a kind of animated object: parameters with defaults, named states
// and the transitions between them. Each Animator holds its own parameter values and state.
// Transitions are checked in the order added, from-any-state ones first; the first that holds wins.
class AnimatorController : public Asset {
 public:
  explicit AnimatorController(std::string name = {}) : Asset(std::move(name)) {}

  void AddParameter(std::string name, AnimatorParameterType type, float defaultValue = 0);
  // The first state added is the default state unless one is set.
  AnimatorState& AddState(std::string name, float duration = 1, bool loop = false);
  AnimatorTransition& AddTransition(std::string from, std::string to);
  AnimatorTransition& AddAnyStateTransition(std::string to);
  // `normalizedTime` is where the default state starts: 1 starts a door's "Closed" swing already shut.
  void SetDefaultState(std::string name, float normalizedTime = 0) {
    defaultState_ = std::move(name);
    defaultStateTime_ = normalizedTime;
  }
  float defaultStateTime() const { return defaultStateTime_; }

  const std::vector<AnimatorParameter>& parameters() const { return parameters_; }
  const std::deque<AnimatorState>& states() const { return states_; }
  const std::deque<AnimatorTransition>& transitions() const { return transitions_; }
  int FindParameter(std::string_view name) const;
  int FindState(std::string_view name) const;
  int defaultState() const;

  // Transitions with their names resolved to indices; a transition naming an unknown state or
  // parameter is dropped with a log line.
  struct ResolvedCondition {
    int parameter;
    AnimatorConditionMode mode;
    float threshold;
  };
  struct ResolvedTransition {
    int from;  // -1: any state
    int to;
    std::vector<ResolvedCondition> conditions;
    bool hasExitTime;
    float exitTime;
    bool canTransitionToSelf;
  };
  const std::vector<ResolvedTransition>& resolved() const;

 private:
  std::vector<AnimatorParameter> parameters_;
  // Deques, so the references the builders hand out stay valid as more are added.
  std::deque<AnimatorState> states_;
  std::deque<AnimatorTransition> transitions_;
  std::string defaultState_;
  float defaultStateTime_ = 0;
  mutable std::vector<ResolvedTransition> resolved_;
  mutable bool dirty_ = true;
};

}  // namespace cw
