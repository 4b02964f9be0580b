// Device state as a frame sees it: what was filled before the frame, what lasts one frame only.
#include "platform/input/input_system.h"

#include <gtest/gtest.h>

#include "engine_fixture.h"
#include "platform/input/drive_input.h"

namespace cw {
namespace {

// The engine owns the system it is given; the fixture keeps only the raw pointer AddSystem
// returns, so it is good for as long as that engine lives.
class InputSystemTest : public testing::EngineFixture {
 protected:
  InputSystem* input = nullptr;
  void SetUp() override {
    // The base SetUp comes first because it provides the engine the next line uses. The scene is
    // loaded last, with the input system already in place.
    EngineFixture::SetUp();
    input = engine->AddSystem(std::make_unique<InputSystem>());
    LoadScene();
  }
};

TEST_F(InputSystemTest, KeysAreDownForOneFrameAndHeldUntilReleased) {
  input->SetKey("f9", true);
  EXPECT_TRUE(input->GetKeyDown("f9"));
  EXPECT_TRUE(input->GetKey("f9"));
  // Running a frame ends the press edge but not the hold, so GetKeyDown turns false while GetKey
  // stays true.
  engine->Frame(0.02f);
  EXPECT_FALSE(input->GetKeyDown("f9"));
  EXPECT_TRUE(input->GetKey("f9"));
  input->SetKey("f9", true);  // a repeat from the device is not a new press
  EXPECT_FALSE(input->GetKeyDown("f9"));
  input->SetKey("f9", false);
  EXPECT_TRUE(input->GetKeyUp("f9"));
  EXPECT_FALSE(input->GetKey("f9"));
  engine->Frame(0.02f);
  EXPECT_FALSE(input->GetKeyUp("f9"));
  // A key that was never set reads as up.
  EXPECT_FALSE(input->GetKey("left shift"));
}

TEST_F(InputSystemTest, BuiltInAxes) {
  const struct {
    const char* keys[2];
    float horizontal, vertical;
  } cases[] = {
      {{"right", nullptr}, 1, 0}, {{"a", nullptr}, -1, 0}, {{"left", "d"}, 0, 0},
      {{"w", "down"}, 0, 0},      {{"up", "right"}, 1, 1},
  };
  for (auto& c : cases) {
    for (const char* k : c.keys)
      if (k) input->SetKey(k, true);
    EXPECT_EQ(input->GetAxis("Horizontal"), c.horizontal) << c.keys[0];
    EXPECT_EQ(input->GetAxis("Vertical"), c.vertical) << c.keys[0];
    // No frame runs between cases, so keys left held here would add to the axes of the next case.
    for (const char* k : c.keys)
      if (k) input->SetKey(k, false);
  }
  input->SetMousePosition({100, 100});
  // The first position only sets a starting point. The move of (30, -10) from there reads as 3 and
  // -1, a tenth of the distance; counted from (0, 0) it would read 13 and 9.
  input->SetMousePosition({130, 90});
  input->AddScroll(2);
  EXPECT_FLOAT_EQ(input->GetAxis("Mouse X"), 3);
  EXPECT_FLOAT_EQ(input->GetAxis("Mouse Y"), -1);
  EXPECT_FLOAT_EQ(input->GetAxis("Mouse ScrollWheel"), 0.2f);
  // Mouse movement and scroll belong to one frame, so both read 0 after it without any further
  // call.
  engine->Frame(0.02f);
  EXPECT_EQ(input->GetAxis("Mouse X"), 0);
  EXPECT_EQ(input->GetAxis("Mouse ScrollWheel"), 0);
  EXPECT_EQ(input->GetAxis("Jump"), 0);
  input->SetKey("space", true);
  EXPECT_EQ(input->GetAxis("Jump"), 1);
  EXPECT_EQ(input->GetAxis("Throttle"), 0);  // unknown axes read 0
}

TEST_F(InputSystemTest, AnExplicitAxisWinsUntilCleared) {
  input->SetKey("right", true);
  input->SetAxis("Horizontal", -0.4f);  // a gamepad stick or a touch pad
  EXPECT_FLOAT_EQ(input->GetAxis("Horizontal"), -0.4f);
  // Unlike mouse movement, an explicit axis outlives the frame and holds until ClearAxis.
  engine->Frame(0.02f);
  EXPECT_FLOAT_EQ(input->GetAxis("Horizontal"), -0.4f);
  input->ClearAxis("Horizontal");
  // The right key has been held all along, so clearing the override uncovers its 1 at once.
  EXPECT_EQ(input->GetAxis("Horizontal"), 1);
}

TEST_F(InputSystemTest, TouchPhasesAcrossFrames) {
  input->PushPointer(7, {10, 20}, TouchPhase::Began);
  ASSERT_EQ(input->touchCount(), 1);
  EXPECT_EQ(input->touches()[0].phase, TouchPhase::Began);
  EXPECT_EQ(input->pointerEvents().size(), 1u);
  // The frame empties the event list but keeps the touch, which becomes Stationary because nothing
  // moved it since.
  engine->Frame(0.02f);
  EXPECT_EQ(input->touches()[0].phase, TouchPhase::Stationary);
  EXPECT_TRUE(input->pointerEvents().empty());
  input->PushPointer(7, {15, 20}, TouchPhase::Moved);
  input->PushPointer(7, {18, 24}, TouchPhase::Moved);
  const Touch* t = input->FindTouch(7);
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->phase, TouchPhase::Moved);
  // Moves within one frame add up: (10, 20) to (15, 20) to (18, 24) gives (8, 4), not just the
  // last step of (3, 4). The event list still holds both moves separately.
  EXPECT_EQ(t->delta, (Vec2{8, 4}));
  EXPECT_EQ(input->pointerEvents().size(), 2u);
  input->PushPointer(7, {18, 24}, TouchPhase::Ended);
  EXPECT_EQ(input->touches()[0].phase, TouchPhase::Ended);
  // An ended touch stays readable for the rest of its frame, so its end can be seen, and is
  // dropped when the frame runs.
  engine->Frame(0.02f);
  EXPECT_EQ(input->touchCount(), 0);
  // A move for a touch that never began is kept as an event only.
  input->PushPointer(9, {1, 1}, TouchPhase::Moved);
  EXPECT_EQ(input->touchCount(), 0);
}

TEST_F(InputSystemTest, MouseButtons) {
  input->SetMouseButton(0, true);
  EXPECT_TRUE(input->GetMouseButtonDown(0));
  engine->Frame(0.02f);
  EXPECT_TRUE(input->GetMouseButton(0));
  EXPECT_FALSE(input->GetMouseButtonDown(0));
  input->SetMouseButton(0, false);
  EXPECT_TRUE(input->GetMouseButtonUp(0));
  EXPECT_FALSE(input->GetMouseButton(5));
}

TEST(DriveInputTest, ReleasedStateHasNoNitro) {
  DriveInput in{0.5f, 1, 0, 1, 2.5f};
  in.Release();
  EXPECT_EQ(in.steer, 0);
  EXPECT_EQ(in.throttle, 0);
  EXPECT_EQ(in.handbrake, 0);
  // Boost rests at 1 where the other checked fields rest at 0, so clearing the whole struct to
  // zero would fail here.
  EXPECT_EQ(in.boost, 1);
}

}  // namespace
}  // namespace cw
