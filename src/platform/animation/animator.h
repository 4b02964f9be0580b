#pragma once
#include <memory>
#include <string_view>
#include <vector>

#include "platform/animation/animator_controller.h"
#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/core/transform.h"

namespace cw {

// Runs an AnimatorController on its object: its own parameter values, the current state and how
// far it has played. Each frame it plays the state on, calls the events it passes, takes the
// first transition that holds (one a frame; triggers it used are cleared) and poses the state's
// tracks. Changes between states are cuts, not blends. Unknown parameters and states are
// logged once and ignored.
class Animator : public Behaviour<Animator> {
 public:
  static constexpr std::string_view kTypeName = "Animator";

  std::shared_ptr<AnimatorController> controller;
  float speed = 1;
  bool useUnscaledTime = false;  // plays on while the time scale is 0

  void SetBool(std::string_view name, bool value);
  bool GetBool(std::string_view name) const;
  void SetFloat(std::string_view name, float value);
  float GetFloat(std::string_view name) const;
  void SetInteger(std::string_view name, int value);
  int GetInteger(std::string_view name) const;
  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);
  bool HasParameter(std::string_view name) const;

  // Jumps to a state at once (at a normalised time), whatever the transitions say.
  void Play(std::string_view state, float normalizedTime = 0);
  void CrossFade(std::string_view state, float /*fadeSeconds*/) { Play(state); }

  // Empty before the controller is bound.
  std::string_view currentStateName() const;
  bool IsInState(std::string_view state) const { return currentStateName() == state; }
  // Plays past 1 (2.5 = two and a half times through); a state without loop holds its end pose.
  float normalizedTime() const;
  float currentStateLength() const;
  void ListBindings(std::vector<Binding>& out) const override;

  // Plays `seconds` on (the frame step passes the frame time).
  void Step(float seconds);

  void Awake() override { Bind(); }
  void Update() override;

 private:
  bool Bind() const;
  int Parameter(std::string_view name, AnimatorParameterType type, std::string_view op) const;
  void Enter(int state, float normalizedTime);
  bool Holds(const AnimatorController::ResolvedTransition& t, float normalized) const;
  void FireEvents(const AnimatorState& state, float from, float to);
  void ApplyPose();
  Transform* Target(int state, int track);

  mutable std::shared_ptr<AnimatorController> bound_;
  mutable std::vector<float> values_;
  mutable int state_ = -1;
  mutable float time_ = 0;  // s into the state, at speed 1
  mutable bool justEntered_ = false;
  // Resolved track targets, per state then per track.
  mutable std::vector<int> trackOffsets_;
  mutable std::vector<Ref<Transform>> targets_;
  mutable std::vector<char> targetResolved_;
};

}  // namespace cw
