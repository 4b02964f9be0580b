// The chase camera following the stock car.
#include "platform/render/camera.h"
#include "vehicle_world.h"

namespace cw {
namespace {

// Puts the chase camera rig behind a real car in a small world and checks where it stands, where
// it looks and how wide its view is. BuildWithCamera has to come first in each test: it builds the
// car, points the rig at a child of it and runs one frame so the camera takes its place. After
// that the tests change the car, the mode or the clock, run frames and read the transforms. The
// rig moves as a whole, while field of view and shake are read from the gameplay camera object it
// refers to.
class ChaseCameraTest : public testing::VehicleWorld {
 protected:
  ChaseCamera* cam = nullptr;
  Transform* target = nullptr;

  void BuildWithCamera() {
    BuildWorld();
    GameObject* rig = engine->activeScene()->Instantiate(*BuildChaseCameraRig());
    cam = rig->GetComponent<ChaseCamera>();
    // The target is looked up under the car, so the world must already be built.
    target = car->transform().Find("c");
    cam->SetTarget(target);
    Frames(1, kStep);
  }
  Camera* GameplayCamera() const { return cam->gameplayCamera->GetComponent<Camera>(); }
  // Heading of the camera's view, degrees.
  float ViewHeading() const {
    // Taken from x and z only, so pitch does not matter: looking along +z gives 0 and along +x
    // gives 90.
    Vec3 f = cam->transform().forward();
    return std::atan2(f.x, f.z) * kRad2Deg;
  }
};

TEST_F(ChaseCameraTest, SitsBehindAndAboveTheCarLookingAtIt) {
  BuildWithCamera();
  Vec3 behind = target->position() - car->transform().forward() * cam->distance;
  Vec3 p = cam->transform().position();
  EXPECT_NEAR(p.x, behind.x, 1e-3f);
  EXPECT_NEAR(p.z, behind.z, 1e-3f);
  EXPECT_NEAR(p.y, target->position().y + cam->height, 1e-3f);
  Vec3 toTarget = (target->position() - p).Normalized();
  // A dot product above 0.9999 allows less than one degree between the view and the line to the
  // target.
  EXPECT_GT(Dot(cam->transform().forward(), toTarget), 0.9999f);
  EXPECT_TRUE(cam->pivot);
  EXPECT_EQ(cam->pivot->gameObject().name(), "Pivot");
}

TEST_F(ChaseCameraTest, FieldOfViewWidensWithSpeedAndBoost) {
  BuildWithCamera();
  EXPECT_NEAR(GameplayCamera()->fieldOfView, cam->TPSMinimumFOV, 0.1f);
  vc->gasInput = 1;
  Drive(8);
  // Kept as the baseline for the boost, which has to widen the view by more than 2 degrees beyond
  // what speed alone gave.
  float fast = cam->CurrentFOV();
  EXPECT_GT(fast, cam->TPSMinimumFOV + 3);
  EXPECT_LE(fast, cam->TPSMaximumFOV);
  EXPECT_FLOAT_EQ(GameplayCamera()->fieldOfView, fast);
  vc->useNitro = true;
  vc->boostInput = 2;
  Drive(1);
  EXPECT_GT(cam->CurrentFOV(), fast + 2);
  EXPECT_TRUE(cam->IsShaking());
  // Takes effect at once, with no frame run before the next check.
  cam->StopShake();
  EXPECT_FALSE(cam->IsShaking());
}

TEST_F(ChaseCameraTest, AirborneCarKeepsTheCameraHeading) {
  BuildWithCamera();
  float heading = ViewHeading();
  cam->SetGrounded(false);
  // The car is turned by hand while marked airborne; the view may drift by no more than a degree
  // until the camera is told it is grounded again.
  car->transform().SetRotation(Quat::Euler(0, 60, 0));
  Frames(30, kStep);
  // DeltaAngle compares across the 360 degree wrap, where a plain difference could be off by a
  // whole turn.
  EXPECT_NEAR(DeltaAngle(heading, ViewHeading()), 0, 1.0f);
  cam->SetGrounded(true);
  Frames(150, kStep);
  EXPECT_NEAR(DeltaAngle(60, ViewHeading()), 0, 3.0f);
}

TEST_F(ChaseCameraTest, FirstPersonHangsUnderTheMountAndThirdPersonComesBack) {
  BuildWithCamera();
  Transform* hood = &car->CreateChild("HoodMount")->transform();
  hood->SetLocalPosition({0, 1, 1});
  cam->SetMode(ChaseCamera::Mode::FirstPerson, hood);
  // Set after the mode change and then left for five frames, to show that first person does not
  // overwrite a local offset under the mount.
  cam->transform().SetLocalPosition({0, 0, 3});
  Frames(5, kStep);
  EXPECT_EQ(cam->transform().parent(), hood);
  EXPECT_EQ(cam->transform().localPosition(), (Vec3{0, 0, 3}));
  cam->SetMode(ChaseCamera::Mode::ThirdPerson);
  Frames(1, kStep);
  // Leaving first person must detach the camera from the car, and one frame is enough to put it
  // back behind the target.
  EXPECT_EQ(cam->transform().parent(), nullptr);
  Vec3 behind = target->position() - car->transform().forward() * cam->distance;
  EXPECT_NEAR(cam->transform().position().z, behind.z, 1e-2f);
}

TEST_F(ChaseCameraTest, FrozenTimeLeavesAShotTheGameSetUp) {
  BuildWithCamera();
  engine->time().timeScale = 0;
  Quat shot = Quat::Euler(5, 200, 0);
  cam->transform().SetRotation(shot);
  // The pivot is moved as well as the rig, because the following code could overwrite either; with
  // the time scale at 0 both must stay exactly as posed.
  cam->pivot->SetLocalPosition({0, -0.5f, 0.7f});
  Frames(10);
  EXPECT_LT(Angle(cam->transform().rotation(), shot), 1e-3f);
  EXPECT_EQ(cam->pivot->localPosition(), (Vec3{0, -0.5f, 0.7f}));
}

TEST_F(ChaseCameraTest, CarConfigurationSetsDistanceAndHeight) {
  BuildWithCamera();
  auto* config = car->GetComponent<VehicleCameraConfig>();
  config->distance = 7.5f;
  config->height = 2.4f;
  // Copies the distance and height kept on the car into the camera's own fields, the ones its
  // position is worked out from.
  cam->ApplyCarConfiguration();
  EXPECT_FLOAT_EQ(cam->distance, 7.5f);
  EXPECT_FLOAT_EQ(cam->height, 2.4f);
}

TEST_F(ChaseCameraTest, CrashesShakeTheCamera) {
  BuildWithCamera();
  Collision hit;
  hit.relativeVelocity = {0, 0, -15};
  hit.contacts.push_back({target->position(), {0, 0, -1}, 0});
  // The hit goes to the vehicle and not to the camera, so the shake also proves that crashes are
  // passed on.
  vc->OnCollisionEnter(hit);
  Frames(1, kStep);
  EXPECT_TRUE(cam->IsShaking());
  Frames(60, kStep);
  EXPECT_FALSE(cam->IsShaking());
  // When the shake runs out, the gameplay camera must return to no local rotation, or each crash
  // would leave the view slightly tilted.
  EXPECT_LT(Angle(cam->gameplayCamera->transform().localRotation(), Quat::Identity()), 1e-3f);
}

}  // namespace
}  // namespace cw
