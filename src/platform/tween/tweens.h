#pragma once
#include <functional>

#include "platform/core/math.h"
#include "platform/tween/tween.h"
#include "platform/tween/tween_handle.h"

namespace cw {

class GameObject;

// Starting tweens on objects:
//   Tweens::MoveLocal(pivot, {0, -200, 0}, 0.5f).SetEase(Ease::InOutCubic).OnComplete(...);
//   Tweens::Rotate(rig, {0, -140, 0}, 1.0f, Axes::Y);   // x and z keep their angles
// Positions and Euler angles are world or local as named; Euler targets go the shorter way per
// axis. Game time by default; IgnoreTimeScale() runs on real time. The target must be in a scene
// of an engine with a TweenSystem; otherwise nothing runs and the handle is inactive.
class Tweens {
 public:
  static TweenHandle Move(GameObject& target, Vec3 to, float duration, Axes axes = Axes::All);
  static TweenHandle MoveLocal(GameObject& target, Vec3 to, float duration, Axes axes = Axes::All);
  static TweenHandle Rotate(GameObject& target, Vec3 eulerTo, float duration, Axes axes = Axes::All);
  static TweenHandle RotateLocal(GameObject& target, Vec3 eulerTo, float duration, Axes axes = Axes::All);
  // To a rotation along the great arc (a walker turning to face its next point).
  static TweenHandle Slerp(GameObject& target, Quat to, float duration);
  static TweenHandle SlerpLocal(GameObject& target, Quat to, float duration);
  static TweenHandle Scale(GameObject& target, Vec3 to, float duration, Axes axes = Axes::All);
  // Value tweens feed a setter; they end with `owner`.
  static TweenHandle Value(GameObject& owner, float from, float to, float duration, std::function<void(float)> set);
  static TweenHandle Value(GameObject& owner, Vec3 from, Vec3 to, float duration, std::function<void(Vec3)> set);
  static TweenHandle Value(GameObject& owner, Color from, Color to, float duration, std::function<void(Color)> set);
  // Ends every tween on the object, without completion callbacks.
  static void Kill(GameObject& target);

 private:
  static TweenHandle Start(GameObject& target, Tween tween);
};

}  // namespace cw
