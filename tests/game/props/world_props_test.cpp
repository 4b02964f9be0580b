// The moving, turning, switching and self-destroying world props.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "engine_fixture.h"
#include "game/core/the_manager.h"
#include "game/props/animationtexture.h"
#include "game/props/basic_turner.h"
#include "game/props/distance_disable_object.h"
#include "game/props/event_icon_rotator.h"
#include "game/props/exhaust_particle_spawner.h"
#include "game/props/hammer_mover.h"
#include "game/props/mesh_from_height_map.h"
#include "game/props/object_rotator.h"
#include "game/props/platform_mover.h"
#include "game/props/rigidbody_rotator.h"
#include "game/props/timed_destroyer.h"
#include "platform/core/transform.h"
#include "platform/physics/physics_system.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/camera.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_filter.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/texture.h"
#include "platform/tween/tween_system.h"

namespace cw {
namespace {

// Puts world props in small scenes, lets a set amount of time pass and compares the pose,
// material, mesh or existence they end with. The fixture adds the tween and physics systems before
// a scene loads, and clears the shared driving statics on both sides of a test, so one test's
// camera cannot affect the next. This step length goes to the tests that count physics steps; the
// others run on the fixture's own frame length. A time scale of zero separates game time from real
// time.
constexpr float kStep = Time::kFixedDeltaTime;

class WorldPropsTest : public testing::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    engine->AddSystem(std::make_unique<TweenSystem>());
    engine->AddSystem(std::make_unique<PhysicsSystem>());
    game::TheManager::ResetAll();
  }
  void TearDown() override {
    game::TheManager::ResetAll();
    EngineFixture::TearDown();
  }
  // Belongs to the loaded scene; a later Build points it at the new object.
  GameObject* prop = nullptr;
  // A scene with one object "Prop" given its components by `setup`.
  void Build(const std::function<void(GameObject&)>& setup) {
    LoadScene([&](Scene& s) {
      prop = s.CreateObject("Prop");
      setup(*prop);
    });
  }
};

// Each prop's motion over time: the pose after `seconds` of game time (50 physics steps a second).
struct MotionCase {
  const char* name;
  std::function<void(GameObject&)> setup;
  float seconds;
  Vec3 position;
  Vec3 euler;  // expected rotation as Euler angles
};

TEST_F(WorldPropsTest, EachPropMovesByItsRuleOverTime) {
  const MotionCase cases[] = {
      // One way takes movingTime × 1.5 s with cubic ease-in-out: a quarter of the time covers a
      // sixteenth of the way (linear motion would cover a quarter).
      {"platform at its far end",
       [](GameObject& o) {
         o.AddComponent<game::PlatformMover>()->moveDistance = {0, 4, 0};
       },
       1.5f,
       {0, 4, 0},
       {}},
      {"platform eased in",
       [](GameObject& o) {
         // 0.375 s is a quarter of the 1.5 s way; cubic ease-in-out gives 4 × 0.25³ = 1/16, and
         // 1/16 of 4 m is 0.25 m.
         o.AddComponent<game::PlatformMover>()->moveDistance = {0, 4, 0};
       },
       0.375f,
       {0, 0.25f, 0},
       {}},
      {"platform back home",
       [](GameObject& o) {
         // Two ways of 1.5 s each, out and home, so the offset is zero again.
         o.AddComponent<game::PlatformMover>()->moveDistance = {0, 4, 0};
       },
       3.0f,
       {},
       {}},
      {"hammer at its swing's end",
       [](GameObject& o) { o.AddComponent<game::HammerMover>()->rotateZ = 60; },
       3.0f,
       {},
       {0, 0, 60}},
      {"hammer back", [](GameObject& o) { o.AddComponent<game::HammerMover>()->rotateZ = 60; }, 6.0f, {}, {}},
      {"fan, 1 degree a step",
       [](GameObject& o) { o.AddComponent<game::BasicTurner>()->speed = 1; },
       0.6f,
       {},
       {30, 0, 0}},
      {"sign about the world y",
       [](GameObject& o) { o.AddComponent<game::ObjectRotator>()->rot_speed_y = 90; },
       0.5f,
       {},
       {0, 45, 0}},
  };
  for (const MotionCase& c : cases) {
    SCOPED_TRACE(c.name);
    Build(c.setup);
    // One frame per physics step: 0.6 s is 30 steps, so the fan at 1 degree a step reaches 30
    // degrees, and the sign at 90 degrees a second for 0.5 s reaches 45.
    Seconds(c.seconds, kStep);
    EXPECT_NEAR(Distance(prop->transform().localPosition(), c.position), 0, 0.06f);  // a frame at most
    EXPECT_LT(Angle(prop->transform().localRotation(), Quat::Euler(c.euler)), 1.0f);
  }
}

TEST_F(WorldPropsTest, AWindmillBodyTurnsAtSevenTenthsOfItsVelocity) {
  Build([](GameObject& o) {
    auto* body = o.AddComponent<Rigidbody>();
    body->isKinematic = true;
    // 100 degrees a second × 0.7 gives 70 after the second; a single step is 1.4 degrees, so the
    // tolerance of 1.5 allows one step of difference.
    o.AddComponent<game::RigidbodyRotator>()->velocity = {0, 0, 100};
  });
  Seconds(1.0f, kStep);
  EXPECT_LT(Angle(prop->transform().rotation(), Quat::Euler(0, 0, 70)), 1.5f);
}

TEST_F(WorldPropsTest, ARotatorAboutItsOwnAxesKeepsTurningWhileThePauseHoldsTheGame) {
  game::ObjectRotator* world = nullptr;
  GameObject* other = nullptr;
  LoadScene([&](Scene& s) {
    prop = s.CreateObject("Local");
    auto* r = prop->AddComponent<game::ObjectRotator>();
    r->rot_speed_y = 90;
    r->local = true;
    other = s.CreateObject("World");
    world = other->AddComponent<game::ObjectRotator>();
    world->rot_speed_y = 90;
  });
  engine->time().timeScale = 0;
  Seconds(0.5f);
  // 90 degrees a second for 0.5 s of real time makes 45, while the world rotator runs on scaled
  // time and stays at zero.
  EXPECT_LT(Angle(prop->transform().rotation(), Quat::Euler(0, 45, 0)), 1.0f);
  EXPECT_LT(Angle(other->transform().rotation(), Quat::Identity()), 0.01f);
  // The flag is taken up while running: the world rotator, still at zero, now gains its own 45
  // degrees although the game is still held.
  world->useUnscaledTime = true;
  Seconds(0.5f);
  EXPECT_LT(Angle(other->transform().rotation(), Quat::Euler(0, 45, 0)), 1.0f);
}

TEST_F(WorldPropsTest, DistanceDisableShowsTheClusterOnlyStrictlyNearerThanItsDistance) {
  GameObject* cluster = nullptr;
  GameObject* cam = nullptr;
  LoadScene([&](Scene& s) {
    prop = s.CreateObject("Houses");
    cluster = s.CreateObject("Detail", &prop->transform());
    // The component sits on the parent and switches the child, so hiding the cluster does not
    // switch off the object that has to show it again.
    auto* d = prop->AddComponent<game::DistanceDisableObject>();
    d->distance = 50;
    d->objectToDisable = cluster;
    cam = s.CreateObject("Cam");
  });
  // Outside a driving scene there is no gameplay camera: the cluster stays as it is.
  cluster->SetActive(false);
  Frames(2);
  EXPECT_FALSE(cluster->activeSelf());
  game::TheManager::mainGamePlayCam = cam->AddComponent<Camera>();
  // The prop stands at the origin, so z is the distance. Exactly 50 counts as too far, and the
  // last case brings the cluster back after two hidden ones.
  const std::pair<float, bool> cases[] = {{49.9f, true}, {50.0f, false}, {80.0f, false}, {10.0f, true}};
  for (auto [z, shown] : cases) {
    cam->transform().SetPosition({0, 0, z});
    Frames(1);
    EXPECT_EQ(cluster->activeSelf(), shown) << z;
  }
}

TEST_F(WorldPropsTest, ATimedDestroyerRemovesItsObjectAfterItsGameTime) {
  Build([](GameObject& o) { o.AddComponent<game::TimedDestroyer>()->time = 1; });
  // A Ref turns false once its object is destroyed, which a raw pointer could not tell.
  Ref<GameObject> effect = prop;
  Seconds(0.5f);
  engine->time().timeScale = 0;  // paused: the wait stands still
  Seconds(2.0f);
  EXPECT_TRUE(effect);
  engine->time().timeScale = 1;
  // 0.5 + 0.4 = 0.9 s of game time, still short of 1; the next 0.2 makes 1.1. Had the 2 s pause
  // counted, the object would be gone already.
  Seconds(0.4f);
  EXPECT_TRUE(effect);
  Seconds(0.2f);
  EXPECT_FALSE(effect);
}

TEST_F(WorldPropsTest, TwoScrollersOnASharedMaterialEachScrollTheirOwnCopy) {
  auto shared = std::make_shared<Material>("Chevrons");
  std::vector<game::Animationtexture*> scrollers;
  LoadScene([&](Scene& s) {
    for (const char* name : {"A", "B"}) {
      GameObject* o = s.CreateObject(name);
      o->AddComponent<MeshRenderer>()->SetMaterial(shared);
      scrollers.push_back(o->AddComponent<game::Animationtexture>());
    }
  });
  Seconds(1.0f);
  // Scrolling the shared material itself would move both objects together, and twice as fast with
  // two scrollers adding to one offset.
  EXPECT_EQ(shared->mainTextureOffset().x, 0);
  for (auto* s : scrollers) {
    ASSERT_TRUE(s->material());
    EXPECT_NE(s->material(), shared);
    EXPECT_EQ(s->gameObject().GetComponent<MeshRenderer>()->material(), s->material());
    // Half a texture a second, towards negative x, from a start of zero.
    EXPECT_NEAR(s->material()->mainTextureOffset().x, -0.5f, 0.02f);
  }
}

TEST_F(WorldPropsTest, AHeightMapGridHasAVertexPerPixelAndTwoTrianglesPerCell) {
  Texture two("Two", 2, 2, Color::Black());
  // Red alone is full, so the height of 30 × 1 = 30 below means the red channel is not averaged
  // with green and blue.
  two.SetPixel(1, 1, Color{1, 0, 0, 1});
  auto mesh = game::MeshFromHeightMap::BuildMesh(two, 30, {});
  EXPECT_EQ(mesh->vertexCount(), 4);
  // One cell: corners 0 to 3 are numbered row by row, and the two triangles share the edge from 0
  // to 3.
  EXPECT_EQ(mesh->indices(), (std::vector<uint32_t>{2, 0, 3, 0, 1, 3}));
  EXPECT_EQ(mesh->vertices()[3].y, 30);  // pixel (1, 1)
  EXPECT_EQ(mesh->vertices()[1].z, 0);   // column 1 lies along z: -h/2 + 1
  Texture wide("Wide", 5, 3, Color::Black());
  mesh = game::MeshFromHeightMap::BuildMesh(wide, 30, {});
  EXPECT_EQ(mesh->vertexCount(), 15);
  EXPECT_EQ(mesh->triangleCount(), 4 * 2 * 2);

  auto map = std::make_shared<Texture>("Hills", 4, 4, Color{0.5f, 0.5f, 0.5f, 1});
  game::MeshFromHeightMap* terrain = nullptr;
  Build([&](GameObject& o) {
    terrain = o.AddComponent<game::MeshFromHeightMap>();
    terrain->HeightMap = map;
  });
  Frames(1);
  EXPECT_EQ(terrain->VertCount, 16);
  ASSERT_TRUE(prop->GetComponent<MeshFilter>());
  auto first = prop->GetComponent<MeshFilter>()->sharedMesh;
  // A one-time request: the component builds a fresh mesh on the next frame and clears the flag,
  // so later frames do not rebuild again.
  terrain->RebuildTerrain = true;
  Frames(1);
  EXPECT_FALSE(terrain->RebuildTerrain);
  EXPECT_NE(prop->GetComponent<MeshFilter>()->sharedMesh, first);
}

TEST_F(WorldPropsTest, PropsReadingDrivingStaticsDoNothingOutsideADrivingScene) {
  GameObject* puff = nullptr;
  game::ExhaustParticleSpawner* exhaust = nullptr;
  LoadScene([&](Scene& s) {
    puff = s.CreateObject("Puff");
    puff->SetActive(false);
    prop = s.CreateObject("Icon");
    prop->AddComponent<game::EventIconRotator>();
    exhaust = prop->AddComponent<game::ExhaustParticleSpawner>();
    exhaust->exhaustParticle = puff;
  });
  // Cleared by hand, as another test may have left a transform in this static.
  game::EventIconRotator::ct = Ref<Transform>();
  prop->transform().SetRotation(Quat::Euler(0, 30, 0));
  Frames(2);
  EXPECT_LT(Angle(prop->transform().rotation(), Quat::Euler(0, 30, 0)), 0.01f);
  EXPECT_EQ(exhaust->SpawnParticle(), nullptr);  // no car, no chassis
}

}  // namespace
}  // namespace cw
