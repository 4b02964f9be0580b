// The model viewer and the mesh-boolean demo.
#include "game/props/viewer.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine_fixture.h"
#include "game/props/runtime_csg.h"
#include "platform/core/transform.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_builder.h"
#include "platform/render/mesh_filter.h"
#include "platform/render/mesh_renderer.h"
#include "platform/ui/button.h"

namespace cw {
namespace {

using ViewerTest = testing::EngineFixture;

// Checks a viewer that shows tagged models one at a time, and a demo that subtracts one mesh from
// another. This helper makes a model the viewer can find by its tag and measure by its mesh; the
// tests load a scene, run a frame, then step with the viewer's methods or the overlay's button.
// The demo is checked through the result object it names.
GameObject* Model(Scene& s, const char* name, float x, Vec3 boxSize) {
  GameObject* o = s.CreateObject(name);
  o->transform().SetPosition({x, 0, 0});
  o->SetTag("ObjectOfInterest");
  o->AddComponent<MeshFilter>(BuildBox(boxSize));
  o->AddComponent<MeshRenderer>();
  return o;
}

TEST_F(ViewerTest, WithNoTaggedObjectsItShowsNothingAndItsButtonsDoNothing) {
  game::Viewer* viewer = nullptr;
  LoadScene([&](Scene& s) { viewer = s.CreateObject("Viewer")->AddComponent<game::Viewer>(); });
  Frames(3);
  // -1 stands for no selection; stepping must keep it, since wrapping over a count of zero has no
  // valid index.
  EXPECT_EQ(viewer->current, -1);
  viewer->Next();
  viewer->Previous();
  EXPECT_EQ(viewer->current, -1);
  EXPECT_EQ(viewer->shown(), nullptr);
  GameObject* overlay = engine->activeScene()->Find("ViewerOverlay");
  ASSERT_TRUE(overlay);
  EXPECT_FALSE(overlay->activeSelf());
}

TEST_F(ViewerTest, StepsThroughTheModelsByXWithWrapAroundAndRestoresEachRotation) {
  game::Viewer* viewer = nullptr;
  GameObject* far = nullptr;
  LoadScene([&](Scene& s) {
    // Creation order is Far, Left, Mid, but x gives -2, 1, 5, that is Left, Mid, Far, so a list in
    // creation order would fail the first name check.
    far = Model(s, "Far", 5, {1, 1, 1});
    Model(s, "Left", -2, {2, 2, 2});
    Model(s, "Mid", 1, {1, 2, 2});
    GameObject* cam = s.CreateObject("Cam");
    cam->SetTag("MainCamera");
    cam->AddComponent<Camera>();
    viewer = s.CreateObject("Viewer")->AddComponent<game::Viewer>();
  });
  Frames(1);
  ASSERT_EQ(viewer->objectCount(), 3);
  EXPECT_EQ(viewer->shown()->name(), "Left");
  // For the 2 x 2 x 2 box this is sqrt(4 + 4 + 4), about 3.46.
  EXPECT_NEAR(viewer->size, std::sqrt(12.0f), 1e-3f);  // the box's diagonal
  EXPECT_EQ(viewer->lodCount, 1);
  EXPECT_EQ(viewer->meshCount, 1);
  // Six box faces of two triangles each.
  EXPECT_EQ(viewer->totalTris, 12);
  // Stepping back from index 0 wraps to index 2, the model at x = 5.
  viewer->Previous();
  EXPECT_EQ(viewer->shown(), far);
  Frames(30);  // turns while shown
  EXPECT_GT(Angle(far->transform().rotation(), Quat::Identity()), 10);
  GameObject* next = engine->activeScene()->Find("ViewerOverlay/Next");
  ASSERT_TRUE(next);
  next->GetComponent<Button>()->onClick.Invoke();  // wraps to the first again
  EXPECT_EQ(viewer->shown()->name(), "Left");
  EXPECT_LT(Angle(far->transform().rotation(), Quat::Identity()), 0.01f);
}

TEST_F(ViewerTest, TheCsgDemoCutsTheSphereOutOfTheCubeAndHidesBoth) {
  game::RuntimeCSG* csg = nullptr;
  GameObject *cube = nullptr, *sphere = nullptr;
  LoadScene([&](Scene& s) {
    cube = s.CreateObject("Cube");
    cube->AddComponent<MeshFilter>(BuildBox({2, 2, 2}));
    cube->AddComponent<MeshRenderer>();
    sphere = s.CreateObject("Sphere");
    // The cube reaches 1 along each axis, so the sphere is centred on its corner and overlaps it
    // partly; the cut opens the surface instead of leaving a closed hollow inside.
    sphere->transform().SetPosition({1, 1, 1});
    sphere->AddComponent<MeshFilter>(BuildSphere(0.7f, 12, 8));
    sphere->AddComponent<MeshRenderer>();
    csg = s.CreateObject("CSG")->AddComponent<game::RuntimeCSG>();
  });
  Frames(1);
  ASSERT_FALSE(csg->resultName.empty());
  GameObject* result = engine->activeScene()->Find(csg->resultName);
  ASSERT_TRUE(result);
  EXPECT_FALSE(cube->activeSelf());
  EXPECT_FALSE(sphere->activeSelf());
  auto mesh = result->GetComponent<MeshFilter>()->sharedMesh;
  EXPECT_EQ(mesh->subMeshCount(), 2);
  EXPECT_EQ(result->GetComponent<MeshRenderer>()->sharedMaterials.size(), 2u);
  // An uncut box has 12 triangles, so a higher count shows that the corner was really cut.
  EXPECT_GT(mesh->triangleCount(), 12);
}

TEST_F(ViewerTest, TheCsgDemoWithoutItsSourcesChangesNothing) {
  game::RuntimeCSG* csg = nullptr;
  LoadScene([&](Scene& s) { csg = s.CreateObject("CSG")->AddComponent<game::RuntimeCSG>(); });
  Frames(1);
  EXPECT_TRUE(csg->resultName.empty());
}

}  // namespace
}  // namespace cw
