/*
 * Gives camera tests an engine that takes simulated input and runs in fixed 0.02 s frames, plus
 * comparisons for angles and positions. Set-up puts the input system into the engine, which owns
 * it and lends the pointer. A test builds objects with Make, sets axes or keys and then calls
 * Step.
 */
#pragma once
#include "engine_fixture.h"
#include "platform/core/engine.h"
#include "platform/input/input_system.h"

namespace cw::game::testing {

// An engine with device input, frames of 0.02 s (one physics step each).
class CameraFixture : public cw::testing::EngineFixture {
 protected:
  static constexpr float kDt = 0.02f;
  InputSystem* input = nullptr;

  void SetUp() override {
    EngineFixture::SetUp();
    input = engine->AddSystem(std::make_unique<InputSystem>());
  }
  void Step(int n = 1) { Frames(n, kDt); }
  static GameObject* Make(Scene& s, const char* name, Vec3 position = {}, Vec3 euler = {}) {
    GameObject* o = s.CreateObject(name);
    o->transform().SetPositionAndRotation(position, Quat::Euler(euler));
    return o;
  }
};

// Angles compared on the circle, so 359.99 and 0 are 0.01 apart.
inline ::testing::AssertionResult AngleNear(float actual, float expected, float tolerance = 0.01f) {
  float d = DeltaAngle(expected, actual);
  // d is signed, so both bounds are needed: actual 350 against expected 10 gives -20, which the
  // first test alone would pass.
  if (d <= tolerance && d >= -tolerance) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << actual << " is " << d << " degrees from " << expected;
}

inline ::testing::AssertionResult VecNear(Vec3 actual, Vec3 expected, float tolerance = 1e-3f) {
  if (Distance(actual, expected) <= tolerance) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") is not ("
                                       << expected.x << ", " << expected.y << ", " << expected.z << ")";
}

}  // namespace cw::game::testing
