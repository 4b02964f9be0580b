#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "platform/core/game_object.h"
#include "platform/core/math.h"
#include "platform/core/object.h"
#include "platform/core/operations.h"
#include "platform/tween/ease.h"
#include "platform/tween/tween_progress.h"

namespace cw {

// Which axes of a vector a tween drives; the others keep the value they have.
enum class Axes : uint8_t { X = 1, Y = 2, Z = 4, XY = 3, XZ = 5, YZ = 6, All = 7 };

enum class TweenProperty : uint8_t {
  Position,
  LocalPosition,
  EulerAngles,       // world Euler angles, each axis the shorter way
  LocalEulerAngles,  // local Euler angles, each axis the shorter way
  Rotation,          // world rotation, spherical
  LocalRotation,     // local rotation, spherical
  LocalScale,
  Float,
  Vector,
  Colour,
};

// One running tween, as the tween system stores it. Game code holds a TweenHandle instead.
struct Tween {
  uint32_t generation = 1;
  bool alive = false;
  bool started = false;   // the delay is over and the start value is taken
  uint64_t sequence = 0;  // creation order: the newer of two conflicting tweens wins
  Ref<GameObject> target;
  TweenProperty property = TweenProperty::LocalPosition;
  uint8_t axes = 7;
  bool fromGiven = false;
  Vec4 from, to;  // vectors use x, y, z; colours use all four
  Quat fromRotation, toRotation;
  float duration = 1;  // s
  float delay = 0;     // s, before the first play
  double elapsed = 0;  // s of play, delay excluded
  double delayElapsed = 0;
  Ease ease = Ease::Linear;
  LoopType loop = LoopType::Once;
  int plays = 1;
  bool ignoreTimeScale = false;

  std::function<void(float)> setFloat;
  std::function<void(Vec3)> setVector;
  std::function<void(Color)> setColour;
  std::function<void()> onComplete;
  Ref<GameObject> completeTarget;
  std::string completeOperation;
  OpArg completeArgument;
};

}  // namespace cw
