// The follow cameras: aerial orbit, fixed look-at, mini-map and mirror.
#include <memory>

#include "camera_fixture.h"
#include "game/cameras/ariel_cam.h"
#include "game/cameras/gps_cam.h"
#include "game/cameras/mirror_cam.h"
#include "game/cameras/static_cam.h"
#include "platform/render/camera.h"

namespace cw::game {
namespace {

using testing::AngleNear;
using testing::VecNear;

class FollowCamTest : public testing::CameraFixture {};

TEST_F(FollowCamTest, ArielCamCirclesItsTargetAndWrapsItsAngle) {
  ArielCam* cam = nullptr;
  Transform* target = nullptr;
  LoadScene([&](Scene& s) {
    target = &Make(s, "Car", {1, 0, 1})->transform();
    cam = Make(s, "AerialCamera")->AddComponent<ArielCam>();
    cam->Target = target;
    cam->Offset = {0, 2, -5};
    cam->InitialAngle = 350;
    cam->OrbitSpeed = 50;  // one degree per 0.02 s frame
  });
  Step();
  // The angle advances before the camera is placed, so the first frame already shows 351 rather
  // than the initial 350.
  EXPECT_NEAR(cam->angle(), 351, 1e-3f);
  // The offset is turned about the up axis by the current angle and then added to the target's
  // position, so height 2 stays the same all the way round.
  Vec3 expected = target->position() + Quat::AngleAxis(351, Vec3::Up()) * Vec3{0, 2, -5};
  EXPECT_TRUE(VecNear(cam->transform().position(), expected));
  Vec3 towards = (target->position() - cam->transform().position()).Normalized();
  EXPECT_TRUE(VecNear(cam->transform().forward(), towards));
  Step(10);
  EXPECT_NEAR(cam->angle(), 1, 1e-3f);  // 361 became 1

  // Now two degrees back per frame, to cross zero in the other direction: 1, then -1, then 357.
  cam->OrbitSpeed = -100;
  Step(2);
  EXPECT_NEAR(cam->angle(), 357, 1e-3f);  // -1 became 359, then 357
}

TEST_F(FollowCamTest, ArielCamWithoutTargetStaysPut) {
  ArielCam* cam = nullptr;
  LoadScene([&](Scene& s) { cam = Make(s, "AerialCamera", {3, 3, 3})->AddComponent<ArielCam>(); });
  // The target is left unset; the frames must run through without moving the camera.
  Step(5);
  EXPECT_TRUE(VecNear(cam->transform().position(), {3, 3, 3}));
}

TEST_F(FollowCamTest, StaticCamTurnsToItsTarget) {
  StaticCam* cam = nullptr;
  Transform* target = nullptr;
  LoadScene([&](Scene& s) {
    target = &Make(s, "Car", {10, 0, 0})->transform();
    cam = Make(s, "FixedCamera", {0, 0, 0})->AddComponent<StaticCam>();
    cam->target = target;
  });
  Step();
  EXPECT_TRUE(VecNear(cam->transform().forward(), {1, 0, 0}));
  target->SetPosition({0, 0, -10});
  Step();
  EXPECT_TRUE(VecNear(cam->transform().forward(), {0, 0, -1}));
  // This camera only turns. Its position is compared exactly, since nothing may write to it.
  EXPECT_EQ(cam->transform().position(), (Vec3{0, 0, 0}));

  Quat facing = cam->transform().rotation();
  // The vector to the target has zero length here, so the camera has to keep its last rotation.
  target->SetPosition({0, 0, 0});  // on the camera itself: no direction to look in
  Step();
  EXPECT_EQ(cam->transform().rotation(), facing);
  // With tracking off the target moves to a place that does have a direction, and the rotation
  // must still not change.
  cam->TrackTarget = false;
  target->SetPosition({0, 10, 0});
  Step();
  EXPECT_EQ(cam->transform().rotation(), facing);
}

TEST_F(FollowCamTest, GpsCamLightsItsMapWhileOnAndFollowsItsTarget) {
  auto map = std::make_shared<Material>("MiniMap");
  GpsCam* gps = nullptr;
  Transform* follower = nullptr;
  Transform* above = nullptr;
  LoadScene([&](Scene& s) {
    above = &Make(s, "MapPoint", {5, 50, 5}, {90, 30, 0})->transform();
    follower = &Make(s, "MapCamera")->transform();
    gps = Make(s, "Gps")->AddComponent<GpsCam>();
    // The component and the test share one material, so its colour changes can be read through
    // map.
    gps->MiniMapMaterial = map;
    gps->mapTarget = above;
    gps->cameraTransform = follower;
  });
  // Checked before the first frame: the map is lit by the time the scene is loaded, without
  // waiting for an update.
  EXPECT_EQ(map->color(), (Color{0.5f, 0.5f, 0.5f, 1}));
  Step();
  EXPECT_EQ(follower->position(), above->position());
  EXPECT_EQ(follower->rotation(), above->rotation());
  // The followed pose goes to the separate camera transform; the object that carries GpsCam stays
  // at the origin.
  EXPECT_EQ(gps->transform().position(), (Vec3{}));
  gps->SetEnabled(false);
  EXPECT_EQ(map->color(), (Color{0, 0, 0, 1}));
  gps->SetEnabled(true);
  EXPECT_EQ(map->color(), gps->MiniMapOnColor);
  // Deactivating the object must darken the map just as disabling the component does. It was
  // switched on again above, so the off colour here is a new change.
  gps->gameObject().SetActive(false);
  EXPECT_EQ(map->color(), gps->MiniMapOffColor);
}

TEST_F(FollowCamTest, MirrorCamDrawsALastPictureWhenSwitchedOffWithItsCameraOn) {
  auto mirror = std::make_shared<Material>("RearView");
  MirrorCam* cam = nullptr;
  Transform* rear = nullptr;
  LoadScene([&](Scene& s) {
    rear = &Make(s, "RearPoint", {0, 1, -2}, {0, 180, 0})->transform();
    GameObject* o = s.CreateObject("MirrorCamera");
    o->AddComponent<Camera>();
    cam = o->AddComponent<MirrorCam>();
    cam->RearViewMaterial = mirror;
    cam->mirrorTarget = rear;
  });
  Camera* camera = cam->gameObject().GetComponent<Camera>();
  // As with the map, the mirror is lit before any frame has run.
  EXPECT_EQ(mirror->color(), cam->RearViewOnColor);
  Step();
  EXPECT_EQ(cam->transform().position(), rear->position());
  EXPECT_TRUE(AngleNear(cam->transform().eulerAngles().y, 180));

  cam->SetEnabled(false);
  EXPECT_EQ(mirror->color(), cam->RearViewOffColor);
  // Switching off asks the camera for exactly one more picture. Reading the request clears it, so
  // the second read must be false.
  EXPECT_TRUE(camera->ConsumeRenderRequest());
  EXPECT_FALSE(camera->ConsumeRenderRequest());

  // Hiding the whole object turns its camera off too: nothing to draw.
  cam->SetEnabled(true);
  // The mirror was switched on again first, so the dark colour comes from this call. The earlier
  // request has been consumed, so a true result below would mean a new one was made.
  cam->gameObject().SetActive(false);
  EXPECT_EQ(mirror->color(), cam->RearViewOffColor);
  EXPECT_FALSE(camera->ConsumeRenderRequest());
}

}  // namespace
}  // namespace cw::game
