// The garage's drag orbit: drag factors, the pitch band with its re-based drag, and `reset`.
#include "game/cameras/camera_rotate_around_object.h"

#include "camera_fixture.h"
#include "game/cameras/camera_rotate_button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_system.h"

namespace cw::game {
namespace {

using testing::AngleNear;

class PivotTest : public testing::CameraFixture {
 protected:
  CameraRotateAroundObject* pivot = nullptr;
  GameObject* gate = nullptr;  // stands for the garage screen whose presence allows the orbit

  void Build(Vec3 startEuler) {
    LoadScene([&](Scene& s) {
      gate = s.CreateObject("OrbitScreen");
      pivot = Make(s, "Pivot", {}, startEuler)->AddComponent<CameraRotateAroundObject>();
      pivot->b = gate;
    });
  }
  Vec3 Angles() const { return pivot->transform().eulerAngles(); }
  void PressAt(float x, float y) {
    pivot->SetTouchPosition(x, y);
    pivot->Press(true);
  }
  // Lets the pivot ease for `frames` and checks every frame that the pitch stayed in its band.
  void StepInBand(int frames) {
    for (int i = 0; i < frames; ++i) {
      Step();
      float x = Angles().x;
      ASSERT_TRUE(x <= CameraRotateAroundObject::kLowerPitchStop + 1e-3f ||
                  x >= CameraRotateAroundObject::kUpperPitchStop - 1e-3f)
          << "pitch " << x << " after frame " << i;
    }
  }
};

TEST_F(PivotTest, DragTurnsFiftyDegreesAndThirtyDegreesPerUnit) {
  Build({20, 10, 0});
  PressAt(0.2f, 0.1f);
  EXPECT_FLOAT_EQ(pivot->xStartedPivot, 20);
  EXPECT_FLOAT_EQ(pivot->yStartedPivot, 10);
  pivot->SetTouchPosition(0.2f + 0.4f, 0.1f - 0.5f);  // right 0.4, down 0.5
  Step();
  EXPECT_FLOAT_EQ(pivot->xDifference, 0.4f);
  EXPECT_FLOAT_EQ(pivot->yDifference, -0.5f);
  // A tenth of the way per frame.
  Vec3 first = Angles();
  EXPECT_NEAR(first.y, 10 + 2.0f, 0.3f);
  EXPECT_NEAR(first.x, 20 + 1.5f, 0.3f);
  Step(150);
  EXPECT_TRUE(AngleNear(Angles().x, 35, 0.05f));  // 20 + 30 × 0.5
  EXPECT_TRUE(AngleNear(Angles().y, 30, 0.05f));  // 10 + 50 × 0.4
  EXPECT_TRUE(AngleNear(Angles().z, 0, 0.05f));
}

TEST_F(PivotTest, KeepsEasingToTheLastGoalAfterRelease) {
  Build({10, 0, 0});
  PressAt(0, 0);
  pivot->SetTouchPosition(1, 0);
  Step();
  pivot->Press(false);
  pivot->SetTouchPosition(3, 3);  // ignored once released
  Step(150);
  EXPECT_FALSE(pivot->touched);
  EXPECT_TRUE(AngleNear(Angles().y, 50, 0.05f));
  EXPECT_TRUE(AngleNear(Angles().x, 10, 0.05f));
}

TEST_F(PivotTest, DraggingDownSnapsTo49Point9AndRebasesTheDrag) {
  Build({40, 30, 0});
  PressAt(0, 0);
  pivot->SetTouchPosition(0, -1);  // goal pitch 70: past the band
  StepInBand(60);
  EXPECT_NEAR(Angles().x, 49.9f, 1e-3f);
  EXPECT_FLOAT_EQ(pivot->yStarted, -1);  // the drag now starts at the limit
  EXPECT_NEAR(pivot->xStartedPivot, 49.9f, 1e-3f);

  pivot->SetTouchPosition(0, -2);  // further down keeps it at the limit
  StepInBand(60);
  EXPECT_NEAR(Angles().x, 49.9f, 1e-3f);
  EXPECT_TRUE(AngleNear(Angles().y, 30, 0.05f));

  // Re-based, so a small drag back up turns the pivot up at once (without the re-base the goal
  // would still lie far past the limit).
  pivot->SetTouchPosition(0, -1.9f);
  StepInBand(60);
  EXPECT_NEAR(Angles().x, 49.9f - 3.0f, 0.05f);
}

TEST_F(PivotTest, DraggingUpSnapsTo357Point1ReadBackInZeroTo360) {
  Build({5, 0, 0});
  PressAt(0, 0);
  pivot->SetTouchPosition(0, 1);  // goal pitch 5 - 30 = -25
  StepInBand(80);
  // Read back in 0..360: the stop is 357.1, not -2.9.
  EXPECT_NEAR(Angles().x, 357.1f, 1e-3f);
  EXPECT_FLOAT_EQ(pivot->yStarted, 1);
  pivot->SetTouchPosition(0, 2);
  StepInBand(60);
  EXPECT_NEAR(Angles().x, 357.1f, 1e-3f);
  // Back down through 0: the band is continuous across 360/0.
  pivot->SetTouchPosition(0, 1.5f);  // goal 357.1 + 15 = 372.1, i.e. 12.1
  StepInBand(150);
  EXPECT_NEAR(Angles().x, 12.1f, 0.05f);
}

TEST_F(PivotTest, ResetFreezesTheOrbitUntilTheNextPress) {
  Build({10, 0, 0});
  PressAt(0, 0);
  pivot->SetTouchPosition(1, 0);
  Step(5);
  pivot->reset = true;  // a garage screen takes the camera
  Quat frozen = pivot->transform().rotation();
  pivot->SetTouchPosition(2, 0.5f);
  Step(30);
  EXPECT_EQ(pivot->transform().rotation(), frozen);
  pivot->Press(false);  // a release does not unfreeze it
  Step(30);
  EXPECT_TRUE(pivot->reset);
  EXPECT_EQ(pivot->transform().rotation(), frozen);

  // The next press unfreezes it and starts a fresh drag from where the pivot is: no jump to the
  // goal of the old drag.
  Vec3 before = Angles();
  PressAt(2, 0.5f);
  EXPECT_FALSE(pivot->reset);
  Step(30);
  EXPECT_TRUE(AngleNear(Angles().y, before.y, 0.01f));
  EXPECT_TRUE(AngleNear(Angles().x, before.x, 0.01f));
  pivot->SetTouchPosition(2.2f, 0.5f);
  Step(150);
  EXPECT_TRUE(AngleNear(Angles().y, before.y + 10, 0.05f));
}

TEST_F(PivotTest, WorksOnlyWhileOneOfItsScreensIsActive) {
  Build({10, 0, 0});
  PressAt(0, 0);
  pivot->SetTouchPosition(1, 0);
  gate->SetActive(false);
  Quat still = pivot->transform().rotation();
  Step(20);
  EXPECT_EQ(pivot->transform().rotation(), still);

  GameObject* other = engine->activeScene()->CreateObject("OtherScreen");
  pivot->bi = other;
  Step(150);
  EXPECT_TRUE(AngleNear(Angles().y, 50, 0.05f));
}

// The orbit button drives the pivot with the position of its own touch, in the UI's world units.
class PivotButtonTest : public PivotTest {
 protected:
  void SetUp() override {
    PivotTest::SetUp();
    engine->AddSystem(std::make_unique<UiSystem>());
  }
};

TEST_F(PivotButtonTest, TheTouchHoldingTheButtonTurnsThePivot) {
  Build({10, 0, 0});
  GameObject* canvas = engine->activeScene()->CreateObject("Canvas");
  canvas->AddComponent<Canvas>();
  GameObject* buttonObject = canvas->CreateChild("CameraRotateButton");
  buttonObject->AddComponent<RectTransform>()->sizeDelta = {800, 1080};  // left part of the screen
  buttonObject->transform().SetLocalPosition({-560, 0, 0});
  buttonObject->AddComponent<CameraRotateButton>()->pivot = pivot;
  Step();

  // 1080 canvas units are 2 world units; the reference screen is 1920 × 1080 pixels.
  input->PushPointer(1, {400, 540}, TouchPhase::Began);
  input->PushPointer(2, {1600, 540}, TouchPhase::Began);  // another finger, off the button
  Step();
  EXPECT_TRUE(pivot->touched);
  input->PushPointer(1, {400 + 270, 540}, TouchPhase::Moved);  // half a world unit right
  input->PushPointer(2, {1000, 900}, TouchPhase::Moved);
  Step(150);
  EXPECT_NEAR(pivot->xDifference, 0.5f, 1e-4f);
  EXPECT_TRUE(AngleNear(Angles().y, 25, 0.05f));
  input->PushPointer(1, {670, 540}, TouchPhase::Ended);
  Step();
  EXPECT_FALSE(pivot->touched);
}

}  // namespace
}  // namespace cw::game
