// Camera projection, screen mapping, aspect and the main-camera lookup.
#include "platform/render/camera.h"

#include <cmath>
#include <functional>

#include "engine_fixture.h"
#include "platform/render/render_system.h"

namespace cw {
namespace {

class CameraTest : public testing::EngineFixture {
 protected:
  // The camera comes back untagged, so Main ignores it until the test sets the tag.
  Camera* MakeCamera(Vec3 position, Quat rotation) {
    GameObject* o = engine->activeScene()->CreateObject("Cam");
    o->transform().SetPositionAndRotation(position, rotation);
    return o->AddComponent<Camera>();
  }
};

TEST_F(CameraTest, ViewportMapsTheViewAxisToTheCentreAndTheFieldOfViewToTheEdges) {
  LoadScene();
  Camera* cam = MakeCamera({0, 2, -10}, Quat::Euler(0, 90, 0));  // looking along +x
  cam->fieldOfView = 60;
  Vec3 centre = cam->WorldToViewportPoint({20, 2, -10});
  EXPECT_NEAR(centre.x, 0.5f, 1e-5f);
  EXPECT_NEAR(centre.y, 0.5f, 1e-5f);
  // The z of a viewport point is the distance ahead of the camera in metres, not a 0 to 1 depth.
  EXPECT_NEAR(centre.z, 20, 1e-4f);
  // 30 degrees up at 10 m ahead is the top edge; +z is to the camera's left when it faces +x.
  Vec3 top = cam->WorldToViewportPoint({10, 2 + 10 * std::tan(30 * kDeg2Rad), -10});
  // The field of view is vertical: half of 60 degrees lies above the view axis.
  EXPECT_NEAR(top.y, 1, 1e-4f);
  EXPECT_LT(cam->WorldToViewportPoint({10, 2, -9}).x, 0.5f);
}

TEST_F(CameraTest, ScreenRaysGoBackThroughTheProjectedPoint) {
  LoadScene();
  auto* render = engine->AddSystem(std::make_unique<RenderSystem>());
  render->screen = {1920, 1080};
  Camera* cam = MakeCamera({1, 3, -4}, Quat::Euler(15, 30, 0));
  for (bool ortho : {false, true}) {
    cam->orthographic = ortho;
    Vec3 world{4, 2, 6};
    Vec3 screen = cam->WorldToScreenPoint(world);
    ViewRay ray = cam->ScreenPointToRay({screen.x, screen.y});
    Vec3 toPoint = world - ray.origin;
    // Drops a perpendicular from the point onto the ray, so the check holds wherever along its
    // line the ray starts. It relies on the direction having unit length.
    float along = Dot(toPoint, ray.direction);
    EXPECT_LT((ray.origin + ray.direction * along - world).Length(), 1e-3f) << (ortho ? "ortho" : "perspective");
    // The way back needs the depth that WorldToViewportPoint leaves in z; x and y alone would only
    // fix a line.
    Vec3 back = cam->ViewportToWorldPoint(cam->WorldToViewportPoint(world));
    EXPECT_LT((back - world).Length(), 1e-3f);
  }
}

TEST_F(CameraTest, ProjectionPutsNearAndFarPlanesAtTheClipDepthLimits) {
  LoadScene();
  Camera* cam = MakeCamera({}, Quat::Identity());
  cam->nearClipPlane = 0.5f;
  cam->farClipPlane = 250;
  Mat4 p = cam->projectionMatrix();
  // Takes a point on the view axis, so the x and y terms drop out, and divides clip z by clip w.
  // The matrix is stored by columns, and depth ahead of the camera is positive.
  auto ndcDepth = [&](float z) { return (p.m[10] * z + p.m[14]) / (p.m[11] * z + p.m[15]); };
  EXPECT_NEAR(ndcDepth(0.5f), -1, 1e-4f);
  EXPECT_NEAR(ndcDepth(250), 1, 1e-4f);
}

TEST_F(CameraTest, AspectComesFromTheTargetTextureElseTheScreen) {
  LoadScene();
  Camera* cam = MakeCamera({}, Quat::Identity());
  EXPECT_NEAR(cam->aspect(), 16.0f / 9, 1e-5f);  // no render system: a 1280 x 720 stand-in
  engine->AddSystem(std::make_unique<RenderSystem>())->screen = {800, 600};
  EXPECT_NEAR(cam->aspect(), 4.0f / 3, 1e-5f);
  // Half the width of 800 x 600 is 400 x 600, hence 2/3.
  cam->viewport = {0, 0, 0.5f, 1};
  EXPECT_NEAR(cam->aspect(), 2.0f / 3, 1e-5f);
  cam->targetTexture = std::make_shared<RenderTexture>("mirror", 512, 256);
  // The texture replaces the screen, but the half-width viewport still applies: 256 x 256 pixels,
  // hence an aspect of 1.
  EXPECT_EQ(cam->pixelWidth(), 256);
  EXPECT_NEAR(cam->aspect(), 1, 1e-5f);
}

TEST_F(CameraTest, MainIsTheFirstEnabledTaggedCameraAndRenderRequestsCountDown) {
  LoadScene();
  Camera* untagged = MakeCamera({}, Quat::Identity());
  Camera* off = MakeCamera({}, Quat::Identity());
  off->gameObject().SetTag("MainCamera");
  off->SetEnabled(false);
  Camera* main = MakeCamera({}, Quat::Identity());
  main->gameObject().SetTag("MainCamera");
  EXPECT_EQ(Camera::Main(*engine), main);
  main->gameObject().SetActive(false);
  // Neither the untagged camera nor the disabled tagged one steps in.
  EXPECT_EQ(Camera::Main(*engine), nullptr);
  (void)untagged;

  // A disabled camera can still be asked to render. One request is good for one
  // ConsumeRenderRequest, and the second call finds none left.
  off->Render();
  EXPECT_TRUE(off->ConsumeRenderRequest());
  EXPECT_FALSE(off->ConsumeRenderRequest());
}

// The main camera is kept between calls: every change that can pick another one must be seen.
TEST_F(CameraTest, MainFollowsEveryChangeThatCanPickAnotherCamera) {
  struct Case {
    const char* change;
    std::function<void(Camera& first, Camera& second, Camera& untagged)> apply;
    int expected;  // 0 first, 1 second, 2 the untagged one, -1 none
  };
  const Case cases[] = {
      {"nothing", [](Camera&, Camera&, Camera&) {}, 0},
      {"first disabled", [](Camera& a, Camera&, Camera&) { a.SetEnabled(false); }, 1},
      {"first disabled and enabled again",
       [](Camera& a, Camera&, Camera&) {
         // Main is asked while the first camera is off, so the second becomes the kept answer.
         // Enabling the first again must replace it, although the kept camera is still valid.
         a.SetEnabled(false);
         (void)Camera::Main(a.engine());
         a.SetEnabled(true);
       },
       0},
      {"first's object deactivated", [](Camera& a, Camera&, Camera&) { a.gameObject().SetActive(false); }, 1},
      {"first's parent deactivated",
       [](Camera& a, Camera&, Camera&) { a.transform().parent()->gameObject().SetActive(false); }, 1},
      {"first untagged", [](Camera& a, Camera&, Camera&) { a.gameObject().SetTag("Untagged"); }, 1},
      {"an earlier camera tagged", [](Camera&, Camera&, Camera& u) { u.gameObject().SetTag("MainCamera"); }, 2},
      {"second moved before the first", [](Camera&, Camera& b, Camera& u) { b.transform().SetParent(&u.transform()); },
       1},
      {"first's object destroyed",
       [](Camera& a, Camera&, Camera&) {
         // Main is asked only after a whole frame has run, so this case says nothing about the
         // time between Destroy and that frame.
         a.engine().Destroy(&a.gameObject());
         a.engine().Frame(1.0f / 60);
       },
       1},
      {"first camera component destroyed",
       [](Camera& a, Camera&, Camera&) {
         // The engine is fetched beforehand so that nothing is read through the destroyed
         // component.
         Engine& e = a.engine();
         e.Destroy(&a);
         e.Frame(1.0f / 60);
       },
       1},
      {"both disabled",
       [](Camera& a, Camera& b, Camera&) {
         a.SetEnabled(false);
         b.SetEnabled(false);
       },
       -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.change);
    LoadScene();
    // Created ahead of the other two, so tagging it puts it before the first camera, and moving
    // the second under it does the same for the second.
    Camera* untagged = MakeCamera({}, Quat::Identity());
    GameObject* holder = engine->activeScene()->CreateObject("Holder");
    Camera* first = MakeCamera({}, Quat::Identity());
    // The extra parent lets a case deactivate the first camera from above without touching its own
    // object.
    first->transform().SetParent(&holder->transform());
    first->gameObject().SetTag("MainCamera");
    Camera* second = MakeCamera({}, Quat::Identity());
    second->gameObject().SetTag("MainCamera");
    // Also fills the kept answer before the change. Without this call a stale one could never show
    // up.
    ASSERT_EQ(Camera::Main(*engine), first);
    c.apply(*first, *second, *untagged);
    // In the order that Case::expected counts.
    Camera* want[] = {first, second, untagged};
    EXPECT_EQ(Camera::Main(*engine), c.expected < 0 ? nullptr : want[c.expected]);
  }
  // A scene loaded in place of the one kept: its camera, not a dangling one.
  LoadScene([](Scene& s) { s.CreateObject("Other")->AddComponent<Camera>()->gameObject().SetTag("MainCamera"); },
            "Other");
  Camera* other = Camera::Main(*engine);
  ASSERT_NE(other, nullptr);
  EXPECT_EQ(other->gameObject().name(), "Other");
}

}  // namespace
}  // namespace cw
