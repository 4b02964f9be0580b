// Culling and sorting, the CPU half of drawing: what one camera draws and in what order.
#include "platform/backend/render_queue.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine_fixture.h"
#include "platform/backend/render_math.h"
#include "platform/backend/scene_collector.h"
#include "platform/render/lod_group.h"
#include "platform/render/quality_settings.h"
#include "test_scene.h"

namespace cw::testing {
namespace {

// Collecting fills frame from the engine's scene, and the queue then culls and sorts it for one
// camera. A draw call only holds an index into frame.draws, so its name must be looked up before
// frame is collected again.
class RenderQueueTest : public EngineFixture {
 protected:
  SceneCollector collector;
  FrameScene frame;
  RenderQueue queue;
  MaterialCache materials;
  Camera* camera = nullptr;
  std::shared_ptr<Material> red = MakeMaterial("Red", {1, 0, 0, 1});
  std::shared_ptr<Material> blue = MakeMaterial("Blue", {0, 0, 1, 1});
  std::shared_ptr<Mesh> box = BuildBox({1, 1, 1});

  // Collects afresh on each call, so a test can move objects or change the quality level and build
  // again. Only the first gathered camera is used. A failed ASSERT leaves this helper but not the
  // test that called it.
  void Build(int qualityLevel = 2) {
    collector.Collect(*engine, frame);
    materials.BeginFrame(engine->time().frameCount);
    ASSERT_FALSE(frame.cameras.empty());
    CameraView view = CameraView::From(*frame.cameras[0], 1280, 720);
    queue.Build(frame, view, QualitySettings::Level(qualityLevel), materials);
  }
  // Keeps the order of the calls, so tests can check sorting as well as presence.
  std::vector<std::string> Drawn(const std::vector<DrawCall>& calls) const {
    std::vector<std::string> names;
    for (auto& c : calls) names.push_back(frame.draws[c.item].renderer->gameObject().name());
    return names;
  }
  static bool Has(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
  }
};

TEST_F(RenderQueueTest, CullsByLayerViewAndActivity) {
  LoadScene([&](Scene& s) {
    camera = AddCamera(s, {0, 0, -10}, {0, 0, 0});
    // Every layer but 5 stays visible, so the object put on that layer below is dropped by the
    // mask although it stands in view.
    camera->cullingMask = ~LayerMask::Bit(5);
    AddMesh(s, "InView", box, red, {0, 0, 0});
    AddMesh(s, "Behind", box, red, {0, 0, -20});
    AddMesh(s, "OnHiddenLayer", box, red, {1, 0, 0})->SetLayer(5);
    AddMesh(s, "Inactive", box, red, {-1, 0, 0})->SetActive(false);
    AddMesh(s, "Disabled", box, red, {0, 1, 0})->GetComponent<MeshRenderer>()->SetEnabled(false);
  });
  Build();
  EXPECT_EQ(Drawn(queue.opaque()), std::vector<std::string>{"InView"});
  // The two culled are "Behind" and "OnHiddenLayer".
  EXPECT_EQ(queue.culledCount(), 2);  // the inactive and disabled ones are never gathered
}

TEST_F(RenderQueueTest, LowerQualityDropsSmallFarThingsSooner) {
  LoadScene([&](Scene& s) {
    AddCamera(s, {0, 1, 0}, {0, 1, 10});
    // 0.43 m across at 120 m: 0.4 % of the view's height, about 3 pixels at 720 lines.
    GameObject* pebble = AddMesh(s, "Pebble", box, red, {0, 0, 120});
    pebble->transform().SetLocalScale({0.25f, 0.25f, 0.25f});
    // Stands at the pebble's distance but is about 30 times its size, so it shows that size on
    // screen decides and not distance alone.
    AddMesh(s, "House", BuildBox({8, 6, 8}), red, {0, 3, 120});
  });
  // Both builds see the same scene and camera; only the quality level differs.
  Build(3);
  EXPECT_TRUE(Has(Drawn(queue.opaque()), "Pebble"));
  Build(1);
  EXPECT_FALSE(Has(Drawn(queue.opaque()), "Pebble"));
  EXPECT_TRUE(Has(Drawn(queue.opaque()), "House"));
}

TEST_F(RenderQueueTest, ALodGroupShowsOneLevelByItsSizeOnScreen) {
  LoadScene([&](Scene& s) {
    AddCamera(s, {0, 0, -10}, {0, 0, 0});
    GameObject* car = s.CreateObject("Car");
    GameObject* detailed = AddMesh(s, "Detailed", box, red, {}, &car->transform());
    GameObject* rough = AddMesh(s, "Rough", box, red, {}, &car->transform());
    auto* group = car->AddComponent<LODGroup>();
    // Levels run from fine to coarse, each with the smallest share of the view's height at which
    // it is shown. Both meshes stand in the same place, so only the group can leave one out.
    group->lods = {{0.3f, {detailed->GetComponent<MeshRenderer>()}}, {0.01f, {rough->GetComponent<MeshRenderer>()}}};
  });
  Build();  // 1 m at 10 m fills about 9 % of a 60 degree view: the rough level
  EXPECT_EQ(Drawn(queue.opaque()), std::vector<std::string>{"Rough"});
  // At 1.2 m the 1 m box fills about 72 % of the view's height, above the 0.3 that the detailed
  // level asks for.
  engine->activeScene()->Find("Main Camera")->transform().SetPosition({0, 0, -1.2f});
  Build();
  EXPECT_EQ(Drawn(queue.opaque()), std::vector<std::string>{"Detailed"});
}

// The opaque boxes stand red, blue, red going away from the camera, so sorting by distance alone
// would part the two reds. Blended surfaces need far to near, because each one mixes with what is
// already drawn behind it: the far glass is 16 m along the view and the near one 10 m.
TEST_F(RenderQueueTest, OpaqueGroupsByMaterialAndSeeThroughGoesFarToNear) {
  auto glass = MakeMaterial("Glass", {1, 1, 1, 0.4f}, 0, 0.9f, "Transparent");
  LoadScene([&](Scene& s) {
    AddCamera(s, {0, 0, -10}, {0, 0, 0});
    AddMesh(s, "Red1", box, red, {0, 0, 1});
    AddMesh(s, "Blue1", box, blue, {0, 0, 2});
    AddMesh(s, "Red2", box, red, {0, 0, 3});
    AddMesh(s, "GlassNear", box, glass, {2, 0, 0});
    AddMesh(s, "GlassFar", box, glass, {2, 0, 6});
  });
  Build();
  auto opaque = Drawn(queue.opaque());
  ASSERT_EQ(opaque.size(), 3u);
  // One material's objects are drawn together, whichever material comes first.
  auto at = [&](const char* name) { return std::find(opaque.begin(), opaque.end(), name) - opaque.begin(); };
  EXPECT_EQ(std::abs(at("Red1") - at("Red2")), 1);
  EXPECT_EQ(Drawn(queue.blended()), (std::vector<std::string>{"GlassFar", "GlassNear"}));
}

TEST_F(RenderQueueTest, ADisabledCameraAskedToDrawIsGatheredForOneFrame) {
  LoadScene([&](Scene& s) {
    camera = AddCamera(s, {0, 0, -10}, {0, 0, 0});
    camera->SetEnabled(false);
  });
  collector.Collect(*engine, frame);
  EXPECT_TRUE(frame.cameras.empty());
  // The request is used up by the next Collect, so the one after it finds no camera again.
  camera->Render();
  collector.Collect(*engine, frame);
  EXPECT_EQ(frame.cameras.size(), 1u);
  collector.Collect(*engine, frame);
  EXPECT_TRUE(frame.cameras.empty());
}

TEST_F(RenderQueueTest, ShadowCastersLeaveOutWhatDoesNotCastAndSeeThroughSurfaces) {
  auto glass = MakeMaterial("Glass", {1, 1, 1, 0.4f}, 0, 0.9f, "Transparent");
  LoadScene([&](Scene& s) {
    AddCamera(s, {0, 0, -10}, {0, 0, 0});
    AddMesh(s, "Caster", box, red, {0, 0, 0});
    AddMesh(s, "NoCast", box, red, {1, 0, 0})->GetComponent<MeshRenderer>()->castShadows = false;
    AddMesh(s, "Glass", box, glass, {2, 0, 0});
  });
  collector.Collect(*engine, frame);
  materials.BeginFrame(1);
  // A box reaching 50 m each way holds all three objects, and the mask ~0u lets every layer
  // through. Neither can be why an object is missing, which leaves the castShadows flag and the
  // see-through material.
  Mat4 everything = Orthographic(-50, 50, -50, 50, -50, 50);
  queue.BuildCasters(frame, everything, ~0u, materials);
  ASSERT_EQ(queue.casters().size(), 1u);
  EXPECT_EQ(frame.draws[queue.casters()[0].item].renderer->gameObject().name(), "Caster");
}

}  // namespace
}  // namespace cw::testing
