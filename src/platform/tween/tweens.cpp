/*
 * Builds a Tween for each kind of call and hands it to the TweenSystem of the target's engine. The
 * public starters all end in Tweens::Start, which finds the system, sets the target and adds the
 * tween. Transform tweens carry just their end value, and the system reads the start from the
 * object once the delay is over; value tweens carry both ends and a setter.
 */
#include "platform/tween/tweens.h"

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/tween/tween_system.h"

namespace cw {

namespace {

// The engine is reached through the scene, so an object outside a scene gives null just as a
// missing system does.
TweenSystem* SystemOf(GameObject& target) {
  Scene* scene = target.scene();
  TweenSystem* system = scene ? scene->engine().GetSystem<TweenSystem>() : nullptr;
  if (!system)
    LogOnce(LogLevel::Error, "tween without system",
            "a tween on \"{}\" did not start: the object is not in a scene, or the engine has no TweenSystem",
            target.name());
  return system;
}

Tween Make(TweenProperty property, Vec3 to, float duration, Axes axes) {
  Tween t;
  t.property = property;
  t.to = {to.x, to.y, to.z, 0};
  t.duration = duration;
  // Stored as the bit mask that the system tests per axis and shrinks when a newer tween takes
  // axes over.
  t.axes = static_cast<uint8_t>(axes);
  return t;
}

// Takes no axes: a slerp turns the object as a whole, and the system treats it as sharing all axes
// with any other rotation tween on the target.
Tween MakeRotation(TweenProperty property, Quat to, float duration) {
  Tween t;
  t.property = property;
  t.toRotation = to;
  t.duration = duration;
  return t;
}

}  // namespace

TweenHandle Tweens::Start(GameObject& target, Tween tween) {
  TweenSystem* system = SystemOf(target);
  // The tween is dropped here together with its setter, which is then never called.
  if (!system) return {};
  tween.target = &target;
  return system->Add(std::move(tween));
}

TweenHandle Tweens::Move(GameObject& target, Vec3 to, float duration, Axes axes) {
  return Start(target, Make(TweenProperty::Position, to, duration, axes));
}
TweenHandle Tweens::MoveLocal(GameObject& target, Vec3 to, float duration, Axes axes) {
  return Start(target, Make(TweenProperty::LocalPosition, to, duration, axes));
}
TweenHandle Tweens::Rotate(GameObject& target, Vec3 eulerTo, float duration, Axes axes) {
  return Start(target, Make(TweenProperty::EulerAngles, eulerTo, duration, axes));
}
TweenHandle Tweens::RotateLocal(GameObject& target, Vec3 eulerTo, float duration, Axes axes) {
  return Start(target, Make(TweenProperty::LocalEulerAngles, eulerTo, duration, axes));
}
TweenHandle Tweens::Slerp(GameObject& target, Quat to, float duration) {
  return Start(target, MakeRotation(TweenProperty::Rotation, to, duration));
}
TweenHandle Tweens::SlerpLocal(GameObject& target, Quat to, float duration) {
  return Start(target, MakeRotation(TweenProperty::LocalRotation, to, duration));
}
TweenHandle Tweens::Scale(GameObject& target, Vec3 to, float duration, Axes axes) {
  return Start(target, Make(TweenProperty::LocalScale, to, duration, axes));
}

// The owner becomes the tween's target, so destroying it ends the tween. The number travels in x,
// the one component passed to the setter.
TweenHandle Tweens::Value(GameObject& owner, float from, float to, float duration, std::function<void(float)> set) {
  Tween t;
  t.property = TweenProperty::Float;
  t.fromGiven = true;
  t.from = {from, 0, 0, 0};
  t.to = {to, 0, 0, 0};
  t.duration = duration;
  t.setFloat = std::move(set);
  return Start(owner, std::move(t));
}

TweenHandle Tweens::Value(GameObject& owner, Vec3 from, Vec3 to, float duration, std::function<void(Vec3)> set) {
  Tween t;
  t.property = TweenProperty::Vector;
  t.fromGiven = true;
  t.from = {from.x, from.y, from.z, 0};
  t.to = {to.x, to.y, to.z, 0};
  t.duration = duration;
  t.setVector = std::move(set);
  return Start(owner, std::move(t));
}

// Alpha travels in w and is interpolated like the other channels: halfway from alpha 1 to 0 with a
// linear ease, the setter gets 0.5.
TweenHandle Tweens::Value(GameObject& owner, Color from, Color to, float duration, std::function<void(Color)> set) {
  Tween t;
  t.property = TweenProperty::Colour;
  t.fromGiven = true;
  t.from = {from.r, from.g, from.b, from.a};
  t.to = {to.r, to.g, to.b, to.a};
  t.duration = duration;
  t.setColour = std::move(set);
  return Start(owner, std::move(t));
}

void Tweens::Kill(GameObject& target) {
  Scene* scene = target.scene();
  // SystemOf is not used because it would log an error about a tween that did not start; here a
  // missing system means there is nothing to end.
  if (TweenSystem* system = scene ? scene->engine().GetSystem<TweenSystem>() : nullptr) system->KillAll(target);
}

}  // namespace cw
