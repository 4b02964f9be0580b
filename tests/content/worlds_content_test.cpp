// The driving worlds' resources and named objects: every path the driving set-up and the
// challenges load resolves for every level, the starters keep their invariants, and the stunt
// map's levels pay what their starts promise.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "content/worlds/challenge_catalogue.h"
#include "content/worlds/freeroam_layout.h"
#include "content/worlds/stunt_world.h"
#include "content_car_fixture.h"
#include "game/core/the_manager.h"
#include "game/driving/check_point_keeper.h"
#include "game/driving/checkpoint_rotator.h"
#include "game/driving/diamond_properties.h"
#include "game/driving/event_properties.h"
#include "game/driving/game_play_manager.h"
#include "game/driving/interactive_trigger.h"
#include "game/driving/locked_map_keeper.h"
#include "game/driving/restart_car_positions.h"
#include "game/driving/speed_camera_keeper.h"
#include "game/driving/timer_object.h"
#include "platform/audio/audio_clip.h"
#include "platform/input/input_system.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/mesh_collider.h"
#include "platform/physics/sphere_collider.h"
#include "platform/render/layer_mask.h"
#include "platform/render/mesh_filter.h"
#include "platform/ui/alpha_tween.h"
#include "platform/ui/scale_tween.h"
#include "platform/vehicle/vehicle_controller.h"

namespace cw::testing {
namespace {

using namespace content;
using M = game::TheManager;

// Resource tests need no scene: they look prefabs up by path, or build challenge plans straight
// from the road graph. The scene tests at the end use the same fixture to load "Freeroam2" or
// "Stunt" and inspect the live objects.
class WorldContent : public CarContentFixture {
 protected:
  // The result is a plain pointer the tests do not delete. It is null when the path names nothing,
  // so a caller asserts on it before reading through it.
  GameObject* Load(const std::string& path) { return engine->resources().Load(path); }
};

// Walks kind, then level, then index. The level bound is inclusive, so the top level is covered
// too. A failed ASSERT ends the whole walk, while a failed EXPECT lets the remaining starters be
// checked.
TEST_F(WorldContent, EveryStarterResolvesForEveryLevelAndKeepsItsInvariants) {
  for (const ChallengeKind& kind : kChallengeKinds)
    for (int level = 0; level <= kMaxChallengeLevel; ++level)
      for (int i = 0; i < kind.count; ++i) {
        std::string path = StarterPath(kind, level, i);
        SCOPED_TRACE(path);
        GameObject* start = Load(path);
        ASSERT_NE(start, nullptr);
        // The level is left out of the object's name: index 2 of a kind whose type is "StreetShow"
        // is "StreetShowStart2" at each level. Only the path tells the levels apart.
        EXPECT_EQ(start->name(), std::string(kind.type) + "Start" + std::to_string(i));
        // Looked up before it is dereferenced, so a starter without a trigger fails the assertion
        // below with its path in the trace instead of crashing the run.
        GameObject* trigger =
            start->transform().Find("Trigger") ? &start->transform().Find("Trigger")->gameObject() : nullptr;
        ASSERT_NE(trigger, nullptr);
        bool camera = kind.type == kSpeedCamera.type;
        EXPECT_EQ(trigger->tag(), camera ? "speedCamera" : "event");
        auto* e = trigger->GetComponent<game::EventProperties>();
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->eventNo, std::to_string(i));  // the level key is eventType + "Level" + eventNo
        EXPECT_EQ(e->eventType, kind.type);
        EXPECT_GT(e->winCash, 0);
        // The placement point (the trigger's origin) stands outside its box, in front of it.
        auto* box = trigger->GetComponent<BoxCollider>();
        ASSERT_NE(box, nullptr);
        EXPECT_TRUE(box->isTrigger);
        // The sum is the box's front face along the trigger's local z, so the origin must lie more
        // than 3 units beyond it. A centre of -8 with a depth of 6 puts the face at -5 and passes;
        // a centre of -5 with the same depth gives -2 and fails.
        EXPECT_LT(box->center.z + box->size.z / 2, -3);
        ASSERT_NE(start->transform().Find("InfoTrigger"), nullptr);
        EXPECT_EQ(start->transform().Find("InfoTrigger")->gameObject().tag(), "eventInfoTrigger");
        // Speed cameras have no checkpoint layout, so the iteration ends here. The order of the
        // trigger's children matters: the icon's rotator has to be the first one, whatever else
        // hangs below the trigger.
        if (camera) {
          ASSERT_NE(trigger->GetComponent<game::SpeedCameraKeeper>(), nullptr);
          ASSERT_FALSE(trigger->children().empty());
          EXPECT_EQ(trigger->children()[0]->name(), "IconRotator");
          continue;
        }
        // A layout shares its starter's kind, level and index, so adding a starter means adding a
        // matching layout.
        GameObject* layout = Load(LayoutPath(kind, level, i));
        ASSERT_NE(layout, nullptr) << LayoutPath(kind, level, i);
        auto* keeper = layout->GetComponent<game::CheckPointKeeper>();
        ASSERT_NE(keeper, nullptr);
        EXPECT_FALSE(keeper->checkpoints.empty());
        // A list of the right length can still hold empty references, which the check for an empty
        // list would let through.
        for (auto& c : keeper->checkpoints) EXPECT_TRUE(c);
      }
  EXPECT_EQ(Load("Events/EventStarters/5/TimeTrial/0"), nullptr);  // the challenge code clamps to 4
}

// Compares neighbouring levels of plans computed from the graph. The loop stops one short of the
// top level because each pass also asks for level + 1.
TEST_F(WorldContent, HigherLevelsAskForMorePaceAndPayMore) {
  RoadGraph g = freeroam::BuildRoadGraph();
  for (int i = 0; i < kTimeTrial.count; ++i)
    for (int level = 0; level < kMaxChallengeLevel; ++level) {
      ChallengePlan a = FreeroamChallenge(g, kTimeTrial, i, level), b = FreeroamChallenge(g, kTimeTrial, i, level + 1);
      EXPECT_EQ(b.checkpoints.size(), a.checkpoints.size() + 2) << i << "/" << level;
      // Time is measured per unit of route, because the next level has two more checkpoints and
      // its total time may well rise. If 100 s covers a 2000 unit route, that is 0.05 per unit,
      // and the next level must stay under 0.048: less than 115.2 s on a 2400 unit route.
      EXPECT_LT(b.values.time / b.routeLength, a.values.time / a.routeLength * 0.96f) << i << "/" << level;
      EXPECT_GT(b.values.winCash, a.values.winCash);
      EXPECT_GT(b.values.loseCash, a.values.loseCash);
    }
  for (int i = 0; i < kSpeedCamera.count; ++i)
    EXPECT_GT(FreeroamChallenge(g, kSpeedCamera, i, 1).values.requiredSpeed,
              FreeroamChallenge(g, kSpeedCamera, i, 0).values.requiredSpeed);
  // No two starts of the world share a place.
  std::vector<Vec3> places;
  for (const ChallengeKind& kind : kChallengeKinds)
    for (int i = 0; i < kind.count; ++i) places.push_back(FreeroamChallenge(g, kind, i, 0).start.position);
  // Starting b at a + 1 tests each pair once and no place against itself; four places give six
  // comparisons. Places come from level 0 plans, speed cameras included.
  for (size_t a = 0; a < places.size(); ++a)
    for (size_t b = a + 1; b < places.size(); ++b) EXPECT_GT(Distance(places[a], places[b]), 10) << a << "," << b;
}

TEST_F(WorldContent, TheLoadedHelpersEffectsAndSoundsResolve) {
  for (const char* path : {"Events/CheckpointCollider", "Events/CheckpointColliderParkour", "Events/DriftCheckpoint"}) {
    GameObject* c = Load(path);
    ASSERT_NE(c, nullptr) << path;
    EXPECT_EQ(c->tag(), "checkpoint");
    ASSERT_NE(c->GetComponent<game::CheckpointRotator>(), nullptr);
    // The tweens are looked for on the object the rotator points to, not on the checkpoint itself,
    // so this reference has to be wired up in the prefab.
    GameObject* panel = c->GetComponent<game::CheckpointRotator>()->panelObject.Get();
    ASSERT_NE(panel, nullptr);
    EXPECT_NE(panel->GetComponent<ScaleTween>(), nullptr);
    EXPECT_NE(panel->GetComponent<AlphaTween>(), nullptr);
    EXPECT_TRUE(c->GetComponent<BoxCollider>()->isTrigger);
  }
  ASSERT_NE(Load("TimerObject"), nullptr);
  EXPECT_NE(Load("TimerObject")->GetComponent<game::TimerObject>(), nullptr);
  for (const ChallengeKind& kind : kChallengeKinds)
    EXPECT_NE(Load("Events/Icons/" + std::string(kind.type) + "Icon"), nullptr) << kind.type;
  for (const char* path : {"Misc/PointBoxRigidbody", "Misc/AntiBoxRigidbody", "Misc/SpeedBooster", "Misc/TntEffect",
                           "Misc/EngineCrashedSmoke", "Misc/NavArrow", "Misc/GravitySound", "Misc/TuningShopIcon",
                           "Misc/CarShopIcon", "Misc/PropDebris"})
    EXPECT_NE(Load(path), nullptr) << path;
  GameObject* cash = Load("CashParents/0");
  ASSERT_NE(cash, nullptr);
  ASSERT_GT(cash->children().size(), 10u);
  for (auto& coin : cash->children()) {
    EXPECT_EQ(coin->tag(), "cash");
    ASSERT_NE(coin->GetComponent<SphereCollider>(), nullptr);
    EXPECT_TRUE(coin->GetComponent<SphereCollider>()->isTrigger);
  }
  // This path names a folder, not a single clip: at least one sound must exist below it, and their
  // names are free.
  EXPECT_FALSE(engine->resources().LoadAllAssets<AudioClip>("Audios/CrashHuman/").empty());
  for (const char* path : {"Audios/GeneralClick", "Audios/Three", "Audios/Two", "Audios/One", "Audios/Go",
                           "Audios/SpeedCaptured", "Audios/GravityLoopUp", "Audios/GravityDown", "Audios/GravityLoop",
                           "Audios/TireBlow", "Audios/Repaired", "Audios/TireStation"}) {
    auto clip = engine->resources().LoadAsset<AudioClip>(path);
    ASSERT_NE(clip, nullptr) << path;
    // Guards against a clip that resolves but holds next to no sound.
    EXPECT_GT(clip->sampleCount(), 100) << path;
  }
  EXPECT_GT(engine->resources().LoadAsset<AudioClip>("Audios/Go")->length(),
            engine->resources().LoadAsset<AudioClip>("Audios/Three")->length());
}

TEST_F(WorldContent, FreeroamHoldsEveryNamedObjectOnce) {
  OwnCar("010");
  engine->LoadSceneNow("Freeroam2");
  Scene& scene = *engine->activeScene();
  // A slash walks from parent to child, so moving an object under another parent breaks its lookup
  // just as renaming it does. The checks are not fatal, so one run lists all the missing names.
  for (const char* name : {"CarStart",
                           "EventsParent",
                           "Traffic",
                           "Sun",
                           "TuningShop",
                           "CarShop",
                           "Reverb",
                           "Zones/RestartZone_0",
                           "Zones/NoGravity_0",
                           "Zones/CashBonus_0",
                           "Zones/Tunnel_0",
                           "Zones/LockedMap_PORT",
                           "Zones/LockedMap_COUNTRYSIDE",
                           "Zones/LockedMap_BUYACAR",
                           "Stations/Repair_0",
                           "Stations/Tire_0",
                           "Stations/DoubleScore_0",
                           "Items/Map_0",
                           "Diamonds/Diamond_D00",
                           "EventsParent/StreetShowStart0",
                           "EventsParent/StreetShowStart2"})
    EXPECT_NE(scene.Find(name), nullptr) << name;
  EXPECT_EQ(scene.Find("TuningShop")->tag(), "ShopTrigger");
  // Traffic ignores itself and the trigger volumes; a wreck collides with everything.
  auto* physics = engine->GetSystem<PhysicsSystem>();
  int traffic = LayerMask::NameToLayer("Traffic"), wreck = LayerMask::NameToLayer("TrafficWreck"),
      triggers = LayerMask::NameToLayer("Triggers");
  // These numbers index the collision checks below, so the test stops here if a layer is not set
  // up as expected.
  ASSERT_GT(traffic, 9);
  ASSERT_GT(wreck, 9);
  ASSERT_GT(triggers, 9);
  EXPECT_FALSE(physics->GetLayerCollision(traffic, traffic));
  EXPECT_FALSE(physics->GetLayerCollision(traffic, triggers));
  for (int other : {0, traffic, wreck, triggers}) EXPECT_TRUE(physics->GetLayerCollision(wreck, other));
  // Sitting on this layer is what lets traffic drive through the tunnel zone, since the pair is
  // switched off above.
  EXPECT_EQ(scene.Find("Zones/Tunnel_0")->layer(), triggers);
  // The object's name drops the spaces that the map's name keeps, so one cannot stand in for the
  // other.
  EXPECT_EQ(scene.Find("Zones/LockedMap_BUYACAR")->GetComponent<game::LockedMapKeeper>()->mapName, "BUY A CAR");
  EXPECT_EQ(scene.Find("Zones/NoGravity_0")->GetComponent<game::InteractiveTrigger>()->voidEnterName,
            "EnterNoGravityZone");
  // Find returns inactive objects as well, which is why "Reverb" can be found while it is still
  // switched off.
  EXPECT_FALSE(scene.Find("Reverb")->activeSelf());
  EXPECT_GE(scene.Find("Zones/RestartZone_0")->GetComponent<game::RestartCarPositions>()->restartPositions.size(), 3u);
  std::set<std::string> ids;
  // Inserting an id that is already in the set reports false, so two diamonds with the same id
  // fail here.
  for (auto* d : scene.FindObjectsOfType<game::DiamondProperties>()) EXPECT_TRUE(ids.insert(d->diamondID).second);
  EXPECT_GE(ids.size(), 10u);
  // The town's merged meshes are only drawn (a window lets their arrays go once uploaded): the
  // ground and the roads collide through triangle meshes of their own.
  int drawnTiles = 0, colliders = 0;
  // Only meshes directly below a tile count. The parent is tested first because a root object has
  // none, and rfind with position 0 is a prefix test: "Tile_3" matches, "OldTile_3" does not.
  for (auto* filter : scene.FindObjectsOfType<MeshFilter>())
    if (filter->gameObject().transform().parent() &&
        filter->gameObject().transform().parent()->gameObject().name().rfind("Tile_", 0) == 0) {
      EXPECT_TRUE(filter->sharedMesh->renderOnly()) << filter->gameObject().name();
      ++drawnTiles;
    }
  for (auto* collider : scene.FindObjectsOfType<MeshCollider>()) {
    ASSERT_TRUE(collider->mesh) << collider->gameObject().name();
    EXPECT_GT(collider->mesh->triangleCount(), 0) << collider->gameObject().name();
    ++colliders;
  }
  // Without these totals the loops above would pass on a scene that holds no tiles or colliders at
  // all.
  EXPECT_GT(drawnTiles, 100);
  EXPECT_GT(colliders, 10);
  // Speed boosts never overlap: a car in one is never in another.
  auto boosts = scene.FindObjectsWithTag("speedBoost");
  ASSERT_GE(boosts.size(), 4u);
  // The distance is taken between the boosts' origins, not their edges, so a boost made much
  // larger needs this limit looked at again.
  for (size_t a = 0; a < boosts.size(); ++a)
    for (size_t b = a + 1; b < boosts.size(); ++b)
      EXPECT_GT(Distance(boosts[a]->transform().position(), boosts[b]->transform().position()), 20);
}

TEST_F(WorldContent, StuntLevelsPayTheirRewardsAndLevelZeroHasAKickerAheadWithACoinOnTheLine) {
  for (int level = 0; level < kStuntLevels; ++level) {
    SCOPED_TRACE(level);
    // Must be stored before the load, since the scene picks the level it activates from this
    // value.
    store.SetInt("LevelStunt", level);
    engine->LoadSceneNow("Stunt");
    Scene& scene = *engine->activeScene();
    // Exactly one level may be active: with level 1 stored, "Level1" is on and its siblings are
    // off.
    for (int l = 0; l < kStuntLevels; ++l)
      EXPECT_EQ(scene.Find("Levels/Level" + std::to_string(l))->activeSelf(), l == level);
    std::string no = StuntEventNo(level);
    GameObject* start = scene.Find("Levels/Level" + std::to_string(level) + "/ParkourStart" + no);
    ASSERT_NE(start, nullptr);
    auto* e = start->transform().Find("Trigger")->gameObject().GetComponent<game::EventProperties>();
    EXPECT_EQ(e->eventNo, no);
    EXPECT_EQ(e->winCash, kStuntRewards[static_cast<size_t>(level)]);
    // The manager's instance is read after a frame has run, not straight after the load.
    Frames(1);
    ASSERT_NE(game::GamePlayManager::_instnace.Get(), nullptr);
    const auto& rewards = game::GamePlayManager::_instnace->rewards;
    ASSERT_EQ(rewards.size(), 3u);
    // The same reward lives in three places, the table, the starter's trigger and the manager's
    // list, and they have to be changed together.
    EXPECT_EQ(rewards[static_cast<size_t>(level)], e->winCash);
    // Stunt layouts are told apart by index, not by challenge level: stunt level 2 asks for level
    // 0, index 102.
    auto* layout = engine->resources().Load(LayoutPath(kParkour, 0, 100 + level));
    ASSERT_NE(layout, nullptr);
    size_t checkpoints = layout->GetComponent<game::CheckPointKeeper>()->checkpoints.size();
    EXPECT_GE(checkpoints, 6u);
    EXPECT_LE(checkpoints, 10u);
    ASSERT_NE(scene.Find("Levels/Level" + std::to_string(level) + "/Zones/RestartZone_0"), nullptr);
  }
  // The loop leaves the last level stored, so level 0 is selected and loaded again before its deck
  // is probed.
  store.SetInt("LevelStunt", 0);
  engine->LoadSceneNow("Stunt");
  Frames(1);
  Vec3 s = StuntStartPoint(0);
  auto* physics = engine->GetSystem<PhysicsSystem>();
  RaycastHit hit;
  // The ray starts 10 above the start point's height, 120 ahead of it, and reaches 20 down, so it
  // covers 10 units either side of that height.
  ASSERT_TRUE(physics->Raycast(s + Vec3{0, 10, 120}, {0, -1, 0}, hit, 20));
  EXPECT_GT(hit.point.y, kStuntDeckHeight + 0.5f);  // the kicker's slope, not the bare deck
  GameObject* coin = engine->activeScene()->Find("Levels/Level0/Coins/Coin0");
  ASSERT_NE(coin, nullptr);
  EXPECT_EQ(coin->tag(), "cash");
  // The coin must be straight ahead of the start and short of the spot just probed, so a car that
  // simply drives forward meets it on the way to the kicker.
  EXPECT_NEAR(coin->transform().position().x, s.x, 0.01f);
  EXPECT_GT(coin->transform().position().z, s.z);
  EXPECT_LT(coin->transform().position().z, s.z + 120);
}

TEST_F(WorldContent, TheCarDrivesAlongEachStuntDeckWithoutFallingThrough) {
  OwnCar("010");
  for (int level = 0; level < kStuntLevels; ++level) {
    SCOPED_TRACE(level);
    store.SetInt("LevelStunt", level);
    engine->LoadSceneNow("Stunt");
    // Gives the car time to appear and settle on the deck before its position is taken as the
    // start.
    Frames(30);
    VehicleController* car = M::vehicleController.Get();
    ASSERT_NE(car, nullptr);
    // The level's parkour start 20 m ahead would offer its challenge, in slow motion.
    if (GameObject* starter = engine->Find("ParkourStart" + std::to_string(100 + level))) starter->SetActive(false);
    Vec3 start = car->transform().position();
    EXPECT_NEAR(start.x, StuntStartPoint(level).x, 0.5f);
    engine->GetSystem<InputSystem>()->SetAxis("Vertical", 0.4f);  // the pedals write the car every frame
    // The lowest point is tracked on each frame, because a height read only at the end would miss
    // a car that fell and was put back.
    float lowest = start.y;
    for (int f = 0; f < 300; ++f) {
      Frames(1);
      lowest = std::min(lowest, car->transform().position().y);
    }
    // Shows that the car really moved; one standing still would pass the height check below
    // without testing the deck.
    EXPECT_GT(car->transform().position().z - start.z, 25);
    EXPECT_GT(lowest, kStuntDeckHeight - 0.5f);
  }
}

}  // namespace
}  // namespace cw::testing
