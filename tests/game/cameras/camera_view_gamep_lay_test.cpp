// The garage view camera: the glide between view points and the touch-pad orbit.
#include "game/cameras/camera_view_gamep_lay.h"

#include <vector>

#include "camera_fixture.h"
#include "game/cameras/touch_pad.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/physics_system.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_system.h"

namespace cw::game {
namespace {

using testing::AngleNear;
using testing::VecNear;

struct Pose {
  Vec3 position;
  Vec3 euler;
};

class ViewCameraTest : public testing::CameraFixture {
 protected:
  CameraViewGamepLay* view = nullptr;
  std::vector<Transform*> points;

  void SetUp() override {
    CameraFixture::SetUp();
    engine->AddSystem(std::make_unique<UiSystem>());
    CameraViewGamepLay::_instance = nullptr;
  }

  // Four view points; the camera starts at `start` and glides to points[3] first.
  void Build(Pose start, Pose startView, float transitionSpeed = 2) {
    LoadScene([&](Scene& s) {
      Pose poses[4] = {{{0, 1, -3}, {10, 0, 0}}, {{3, 1, 0}, {10, 270, 0}}, {{0, 5, 0}, {90, 0, 0}}, startView};
      points.clear();
      for (int i = 0; i < 4; ++i) {
        points.push_back(&Make(s, "View", poses[i].position, poses[i].euler)->transform());
      }
      view = Make(s, "ViewCamera", start.position, start.euler)->AddComponent<CameraViewGamepLay>();
      for (Transform* t : points) view->Target.push_back(t);
      view->transitionSpeed = transitionSpeed;
    });
  }
  Transform& camera() const { return view->transform(); }
};

TEST_F(ViewCameraTest, StartsGlidingToTheFourthViewPoint) {
  Build({{0, 0, 0}, {}}, {{1, 2, 3}, {0, 45, 0}}, 1000);
  view->currentTransitionNumber = 2;  // the first frame sets it back
  Step();
  EXPECT_EQ(view->currentView(), points[3]);
  EXPECT_EQ(view->currentTransitionNumber, 0);
  EXPECT_EQ(CameraViewGamepLay::_instance.Get(), view);
  EXPECT_TRUE(VecNear(camera().position(), {1, 2, 3}));
  EXPECT_TRUE(AngleNear(camera().eulerAngles().y, 45));
}

TEST_F(ViewCameraTest, GlideFactorIsFrameTimeTimesSpeedClampedToOne) {
  struct Case {
    float speed;
    float share;  // of the way covered in one 0.02 s frame
  } cases[] = {{25, 0.5f}, {10, 0.2f}, {50, 1}, {1000, 1}, {0, 0}, {-30, 0}};
  for (const Case& c : cases) {
    Build({{0, 0, 0}, {0, 0, 0}}, {{10, 0, 0}, {0, 40, 0}}, c.speed);
    Step();
    EXPECT_TRUE(VecNear(camera().position(), {10 * c.share, 0, 0})) << "speed " << c.speed;
    EXPECT_TRUE(AngleNear(camera().eulerAngles().y, 40 * c.share)) << "speed " << c.speed;
  }
}

TEST_F(ViewCameraTest, GlidesTheShorterWayThroughZero) {
  Build({{0, 0, 0}, {10, 350, 0}}, {{0, 0, 0}, {-20, 10, 0}}, 25);  // half way each frame
  Step();
  // Yaw 350 -> 10 goes up through 360, pitch 10 -> -20 (read back as 340) down through 0.
  Vec3 a = camera().eulerAngles();
  EXPECT_TRUE(AngleNear(a.y, 0));
  EXPECT_TRUE(AngleNear(a.x, 355));
  EXPECT_GE(a.x, 0);
  EXPECT_LT(a.x, 360);
  EXPECT_GE(a.y, 0);
  EXPECT_LT(a.y, 360);
  Step();
  EXPECT_TRUE(AngleNear(camera().eulerAngles().y, 5));
  EXPECT_TRUE(AngleNear(camera().eulerAngles().x, 347.5f));
  for (int i = 0; i < 20; ++i) {
    Step();
    float y = camera().eulerAngles().y;
    EXPECT_TRUE(y <= 10.01f || y >= 349.99f) << "went the long way round: " << y;
  }
  EXPECT_TRUE(AngleNear(camera().eulerAngles().y, 10));
  EXPECT_TRUE(AngleNear(camera().eulerAngles().x, 340));
  // The orbit would continue from the glided view, its pitch signed.
  EXPECT_TRUE(AngleNear(view->rotationYAxis(), 10));
  EXPECT_NEAR(view->rotationXAxis(), -20, 0.01f);
}

TEST_F(ViewCameraTest, MoveToTargetPicksTheViewAndIgnoresBadIndices) {
  Build({{0, 0, 0}, {}}, {{0, 0, 0}, {}}, 1000);
  Step();
  view->MoveToTarget(1);
  EXPECT_EQ(view->currentTransitionNumber, 1);
  Step();
  EXPECT_TRUE(VecNear(camera().position(), {3, 1, 0}));
  EXPECT_TRUE(AngleNear(camera().eulerAngles().y, 270));
  view->MoveToTarget(4);
  view->MoveToTarget(-1);
  EXPECT_EQ(view->currentTransitionNumber, 1);
  EXPECT_EQ(view->currentView(), points[1]);
  // Also by name, as the garage's UI bindings call it.
  view->gameObject().SendMessage("MoveToTarget", 0);
  EXPECT_EQ(view->currentView(), points[0]);
}

TEST_F(ViewCameraTest, TooFewViewPointsLeavesTheCameraWhereItIs) {
  LoadScene([&](Scene& s) {
    view = Make(s, "ViewCamera", {1, 1, 1})->AddComponent<CameraViewGamepLay>();
    view->Target.push_back(&Make(s, "View", {5, 5, 5})->transform());
  });
  Step(3);
  EXPECT_EQ(view->currentView(), nullptr);
  EXPECT_TRUE(VecNear(camera().position(), {1, 1, 1}));
}

// Orbit with the touch pad: a pad over the whole screen, pressed by one touch.
class ViewOrbitTest : public ViewCameraTest {
 protected:
  TouchPad* pad = nullptr;
  Transform* centre = nullptr;
  static constexpr Vec2 kPress{960, 540};

  // The camera starts at its view point `distance` behind the centre, looking at it.
  void BuildOrbit(float distance, float pitch = 0) {
    Quat r = Quat::Euler(pitch, 0, 0);
    Vec3 at = r * Vec3{0, 0, -distance};
    Build({at, {pitch, 0, 0}}, {at, {pitch, 0, 0}}, 2);
    Scene& s = *engine->activeScene();
    centre = &Make(s, "Car")->transform();
    GameObject* canvas = s.CreateObject("Canvas");
    canvas->AddComponent<Canvas>();
    GameObject* padObject = canvas->CreateChild("TouchPad");
    padObject->AddComponent<RectTransform>()->StretchToParent();
    pad = padObject->AddComponent<TouchPad>();
    view->touchPad = pad;
    view->Orbittarget = centre;
    view->distance = distance;
    view->RotationSpeed = 10;
    Step();
  }
  void Press() {
    input->PushPointer(1, kPress, TouchPhase::Began);
    Step();
    ASSERT_TRUE(pad->pressed());
  }
  void MoveFinger(Vec2 to) { input->PushPointer(1, to, TouchPhase::Moved); }
};

TEST_F(ViewOrbitTest, PadMovementSpinsTheOrbitAndTheSpinDecays) {
  BuildOrbit(1.5f);
  Press();
  MoveFinger({kPress.x + 100, kPress.y});  // drag threshold passed: "Mouse X" 10 this frame
  Step();
  // velocityX = xSpeed × 10 × distance × 0.02 = 0.3 degrees per frame, then 4 % is lost per frame.
  EXPECT_NEAR(view->rotationYAxis(), 0.3f, 1e-4f);
  Step();
  EXPECT_NEAR(view->rotationYAxis(), 0.3f + 0.288f, 1e-4f);
  EXPECT_TRUE(AngleNear(camera().eulerAngles().y, 0.588f, 1e-3f));
  // Releasing the pad hands the camera back to the glide.
  input->PushPointer(1, {kPress.x + 100, kPress.y}, TouchPhase::Ended);
  Step(200);
  EXPECT_FALSE(pad->pressed());
  EXPECT_TRUE(AngleNear(camera().eulerAngles().y, 0, 0.01f));
}

TEST_F(ViewOrbitTest, PitchStaysWithinItsLimits) {
  BuildOrbit(2);
  Press();
  for (int i = 0; i < 40; ++i) {
    MoveFinger({kPress.x, kPress.y + 20.0f * float(i + 1)});  // finger keeps going up
    Step();
  }
  EXPECT_FLOAT_EQ(view->rotationXAxis(), view->yMinLimit);
  EXPECT_TRUE(AngleNear(camera().eulerAngles().x, 340));
}

TEST_F(ViewOrbitTest, AViewLookingSlightlyUpKeepsItsPitchWhenTheOrbitStarts) {
  BuildOrbit(2, -10);  // reads back as 350
  Press();
  Step();
  EXPECT_NEAR(view->rotationXAxis(), -10, 1e-3f);
  EXPECT_TRUE(AngleNear(camera().eulerAngles().x, 350, 1e-3f));
}

TEST_F(ViewOrbitTest, TheWheelZoomsWithinTheDistanceLimits) {
  BuildOrbit(1.5f);
  Press();
  input->AddScroll(5);  // "Mouse ScrollWheel" 0.5: five units of distance in
  Step();
  EXPECT_FLOAT_EQ(view->distance, view->distanceMin);
  input->AddScroll(-3);
  Step();
  EXPECT_FLOAT_EQ(view->distance, 2.5f);
  input->AddScroll(-30);
  Step();
  EXPECT_FLOAT_EQ(view->distance, view->distanceMax);
}

class ViewOrbitCollisionTest : public ViewOrbitTest {
 protected:
  void SetUp() override {
    ViewOrbitTest::SetUp();
    engine->AddSystem(std::make_unique<PhysicsSystem>());
  }
};

TEST_F(ViewOrbitCollisionTest, AColliderBetweenCentreAndCameraPullsTheCameraIn) {
  BuildOrbit(4);
  // A wall between the car and the camera; its face towards the car is 1.9 m from it.
  GameObject* wall = Make(*engine->activeScene(), "Wall", {0, 0, -2});
  wall->AddComponent<BoxCollider>()->size = {3, 3, 0.2f};
  Step();
  Press();
  EXPECT_NEAR(view->distance, 1.9f, 1e-3f);
  Step(200);
  // In front of the wall now: the line is clear and the distance stays.
  EXPECT_NEAR(view->distance, 1.9f, 1e-3f);
  EXPECT_NEAR(Distance(camera().position(), centre->position()), 1.9f, 1e-2f);
}

TEST_F(ViewOrbitCollisionTest, ANearWallIsAvoidedToo) {
  BuildOrbit(4);
  GameObject* wall = Make(*engine->activeScene(), "Wall", {0, 0, -1.3f});
  wall->AddComponent<BoxCollider>()->size = {3, 3, 0.2f};
  Step();
  Press();
  Step(200);
  // Subtracting the hit distance would leave the camera at 2.8 m, behind the wall.
  EXPECT_NEAR(view->distance, 1.2f, 1e-3f);
  EXPECT_GT(camera().position().z, -1.2f - 1e-2f);
}

TEST_F(ViewOrbitCollisionTest, AClearLineKeepsTheDistance) {
  BuildOrbit(4);
  GameObject* wall = Make(*engine->activeScene(), "Wall", {0, 0, 2});  // behind the car
  wall->AddComponent<BoxCollider>()->size = {3, 3, 0.2f};
  Step();
  Press();
  Step(20);
  EXPECT_FLOAT_EQ(view->distance, 4);
}

}  // namespace
}  // namespace cw::game
