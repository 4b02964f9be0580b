// What the window draws: only enabled parts of active objects, cameras in depth order.
#include "platform/render/render_world.h"

#include "engine_fixture.h"
#include "platform/render/camera.h"
#include "platform/render/layer_mask.h"
#include "platform/render/light.h"
#include "platform/render/mesh_builder.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/projector.h"

namespace cw {
namespace {

// Builds small scenes, collects them into a RenderWorld and checks which cameras, meshes, lights
// and projectors end up in its lists. Collect is called by hand after the objects are set up, and
// again after a change, since the lists are a snapshot. The remaining tests check renderer bounds,
// layer names and masks, and how the quality level limits a light's shadows; the last two need no
// engine.
class RenderWorldTest : public testing::EngineFixture {};

TEST_F(RenderWorldTest, CollectsEnabledPartsOfActiveObjectsFromBothScenesWithCamerasByDepth) {
  Scene& s = LoadScene();
  GameObject* ui = s.CreateObject("UICamera");
  // The depths are created in the order 5, -1, 2, so neither creation order nor its reverse would
  // pass for depth order.
  ui->AddComponent<Camera>()->depth = 5;
  GameObject* main = s.CreateObject("Main");
  main->AddComponent<Camera>()->depth = -1;
  GameObject* carCams = s.CreateObject("CarsCamera");
  carCams->AddComponent<Camera>()->depth = 2;

  GameObject* body = s.CreateObject("Body");
  body->AddComponent<MeshFilter>(BuildBox({1, 1, 1}));
  body->AddComponent<MeshRenderer>();
  GameObject* hiddenGroup = s.CreateObject("HeadLights");
  hiddenGroup->CreateChild("Lamp")->AddComponent<Light>();
  // The lamp itself stays active and only its parent is hidden, so the collection has to respect
  // the whole chain of parents.
  hiddenGroup->SetActive(false);
  GameObject* shadow = s.CreateObject("Shadow");
  // The opposite case to the lamp: the object is active but its component is disabled.
  shadow->AddComponent<Projector>()->SetEnabled(false);
  GameObject* sun = s.CreateObject("Sun");
  sun->AddComponent<Light>()->type = LightType::Directional;
  // Moves the sun out of the loaded scene, so it is found only if the objects kept across scenes
  // are collected too.
  engine->DontDestroyOnLoad(*sun);

  RenderWorld world;
  world.Collect(*engine);
  ASSERT_EQ(world.cameras.size(), 3u);
  EXPECT_EQ(&world.cameras[0]->gameObject(), main);
  EXPECT_EQ(&world.cameras[1]->gameObject(), carCams);
  EXPECT_EQ(&world.cameras[2]->gameObject(), ui);
  ASSERT_EQ(world.meshRenderers.size(), 1u);
  EXPECT_EQ(world.meshRenderers[0]->triangleCount(), 12);
  ASSERT_EQ(world.lights.size(), 1u);
  EXPECT_EQ(&world.lights[0]->gameObject(), sun);
  EXPECT_TRUE(world.projectors.empty());

  hiddenGroup->SetActive(true);
  // Exactly two lights are expected: the lists must be rebuilt, since appending to the old ones
  // would count the sun twice.
  world.Collect(*engine);
  EXPECT_EQ(world.lights.size(), 2u);
}

TEST_F(RenderWorldTest, RendererBoundsFollowTheObject) {
  Scene& s = LoadScene();
  GameObject* o = s.CreateObject("Crate");
  o->transform().SetPosition({10, 0, 0});
  o->transform().SetLocalScale({2, 2, 2});
  o->AddComponent<MeshFilter>(BuildBox({1, 1, 1}));
  auto* r = o->AddComponent<MeshRenderer>();
  // No frame runs after the object is placed, so the bounds must follow the transform directly:
  // the unit box scaled by 2 is 2 wide, centred at x = 10.
  EXPECT_EQ(r->bounds().center, (Vec3{10, 0, 0}));
  EXPECT_EQ(r->bounds().size(), (Vec3{2, 2, 2}));
}

TEST(LayerMaskTest, NamesMasksAndCulling) {
  // Layer names are set through a static call, not on an object of this test, so the name is not
  // tied to the test's lifetime.
  LayerMask::SetLayerName(9, "CarParts");
  EXPECT_EQ(LayerMask::NameToLayer("CarParts"), 9);
  EXPECT_EQ(LayerMask::NameToLayer("UI"), 5);
  EXPECT_EQ(LayerMask::NameToLayer("NoSuchLayer"), -1);
  // The unknown name gives layer -1, which must be skipped and not used as a shift. What remains
  // is 1 + 512 = 513.
  uint32_t mask = LayerMask::GetMask({"Default", "CarParts", "NoSuchLayer"});
  EXPECT_EQ(mask, (1u << 0) | (1u << 9));
  Camera cam;
  cam.cullingMask = ~LayerMask::Bit(9);
  // Culls is true when the layer's bit is missing from the mask, that is, when the camera leaves
  // the layer out.
  EXPECT_TRUE(cam.Culls(9));
  EXPECT_FALSE(cam.Culls(0));

  GameObject part("Spoiler");
  part.CreateChild("Blade")->CreateChild("Bolt");
  SetLayerRecursively(part, 9);
  // The bolt sits two levels below the part, so setting the direct children alone would not reach
  // it.
  EXPECT_EQ(part.transform().Find("Blade/Bolt")->gameObject().layer(), 9);
}

TEST(QualityTest, LevelsClampAndLimitLightShadows) {
  QualitySettings q;
  q.SetLevel(7);
  // Levels run from 0 to 3, and values outside are clamped: 7 becomes 3 and -1 becomes 0.
  EXPECT_EQ(q.level(), 3);
  q.SetLevel(-1);
  EXPECT_EQ(q.level(), 0);
  Light sun;
  sun.shadows = LightShadows::Soft;
  struct Case {
    int level;
    LightShadows cast;
  } cases[] = {{0, LightShadows::None}, {1, LightShadows::Hard}, {2, LightShadows::Soft}, {3, LightShadows::Soft}};
  // The result is the weaker of the light's own setting and what the level allows: a soft light
  // casts hard shadows at level 1, and a light set to None casts none even at level 3.
  for (auto c : cases) EXPECT_EQ(sun.EffectiveShadows(QualitySettings::Level(c.level)), c.cast) << "level " << c.level;
  sun.shadows = LightShadows::None;
  EXPECT_EQ(sun.EffectiveShadows(QualitySettings::Level(3)), LightShadows::None);
  EXPECT_LT(QualitySettings::Level(1).shadowDistance, QualitySettings::Level(3).shadowDistance);
}

}  // namespace
}  // namespace cw
