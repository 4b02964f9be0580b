// Every catalogue car built by the assembly, for driving and for display, and driven.
#include <gtest/gtest.h>

#include <string>

#include "content/cars/arena_scene.h"
#include "content_car_fixture.h"
#include "game/car/arena_manager.h"
#include "game/car/car_assembly.h"
#include "game/car/car_keeper.h"
#include "game/car/catalogue_record.h"
#include "game/car/front_lens.h"
#include "game/car/lens_flares_array.h"
#include "game/car/mesh_shadow_editor.h"
#include "game/car/part_keeper_simple.h"
#include "game/car/performance_manager.h"
#include "game/car/rear_lens_flare.h"
#include "game/car/stock_car_properties.h"
#include "game/core/profile_store.h"
#include "game/core/the_manager.h"
#include "game/onfoot/cutscene.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/wheel_collider.h"
#include "platform/render/light.h"
#include "platform/render/particle_system.h"
#include "platform/render/projector.h"
#include "platform/vehicle/chase_camera.h"
#include "platform/vehicle/vehicle_controller.h"

namespace cw::content {
namespace {

using game::CarAssembly;
using M = game::TheManager;

// Builds catalogue cars through the real assembly and inspects the result. In the usual path a
// test puts a car and its settings in the store, loads a scene whose manager builds the car, and
// reads the outcome from the statics of TheManager, which the next build replaces. The arena scene
// gives a drivable car, the showroom scene a display model. Settings must be stored before the
// scene loads, because the build reads them then, and values to be compared across two builds must
// be copied out before the second.
class CarBuild : public cw::testing::CarContentFixture {
 protected:
  // Reads the manager anew on each call, as every build brings a new controller; a pointer fetched
  // before a scene load must not be used after it.
  VehicleController* Controller() const { return M::vehicleController.Get(); }

  // The drivable car in the arena; a few frames let it settle on its wheels.
  VehicleController* BuildForPlay(std::string_view id) {
    OwnCar(id);
    // Loading the scene runs the build, so the store must name the car by now.
    engine->LoadSceneNow(kArenaScene);
    Frames(30);
    return Controller();
  }

  // A scene that only shows the current car's display model.
  void BuildForDisplay(std::string_view id) {
    OwnCar(id);
    // The scene is made on the spot with just the performance manager and the place for the car.
    // There is no ground and no arena manager, so this car can be looked at but not driven.
    LoadScene(
        [](Scene& s) {
          GameObject* at = s.CreateObject("CarPosition");
          s.CreateObject("Performance")->AddComponent<game::PerformanceManager>()->carPosition = at;
        },
        "Showroom");
  }
};

TEST_F(CarBuild, EveryCarIsBuiltForPlayWithAllItsParts) {
  for (const CarCatalogueEntry& car : CarCatalogue()) {
    SCOPED_TRACE(std::string(car.carID));
    VehicleController* controller = BuildForPlay(car.carID);
    ASSERT_NE(controller, nullptr);
    GameObject& model = controller->gameObject();
    EXPECT_EQ(model.GetComponent<game::StockCarProperties>()->carID, car.carID);
    EXPECT_EQ(M::carObject.Get(), &model);
    ASSERT_TRUE(M::chaseCamera);
    EXPECT_EQ(M::chaseCamera->playerCar.Get(), model.transform().Find("c"));
    // The factor is 0.13 × 1.5 + 1 = 1.195, so a stock view distance of 5 puts the chase camera at
    // 5.975.
    EXPECT_FLOAT_EQ(M::chaseCamera->distance, car.stockCarViewDistance * ((1.0f - 0.87f) * 1.5f + 1));

    // Wheels: the stock rim and tyre on all four anchors, left-hand models turned for the right.
    for (size_t i = 0; i < 4; ++i) {
      // Asserted, since the lines below dereference the rim and the tyre.
      ASSERT_TRUE(M::rims[i]) << i;
      ASSERT_TRUE(M::tires[i]) << i;
      EXPECT_EQ(M::rims[i]->transform().parent(), &M::currentWheelPositions[i]->transform());
      EXPECT_EQ(M::tires[i]->name(), std::string(car.stockTireSizeID) + "_Tire");
      float s = CarAssembly::CurrentRimSize(car.stockTireSizeID);
      // The tyre size scales the rim in y and z, its round face; x, the width along the axle,
      // stays 1.
      EXPECT_EQ(M::rims[i]->transform().localScale(), (Vec3{1, s, s}));
    }
    // Calipers come back from the tag search front left to rear right; the right ones mirrored.
    ASSERT_GE(M::calipers.size(), 4u);
    const char* corners[] = {"CaliperFL", "CaliperFR", "CaliperRL", "CaliperRR"};
    for (size_t i = 0; i < 4; ++i) {
      const VehicleWheel& w = controller->wheels[i];
      ASSERT_TRUE(w.caliper);
      EXPECT_EQ(w.caliper->name(), corners[i]);
      // Even indices are the left wheels and odd ones the right, in step with the corner names
      // above.
      EXPECT_EQ(w.isLeftSide, i % 2 == 0);
      EXPECT_TRUE(w.handleCaliper);
      // One caliper model serves both sides: -1 along x mirrors it for the right.
      EXPECT_FLOAT_EQ(w.caliper->transform().localScale().x, i % 2 == 0 ? 1.0f : -1.0f);
      EXPECT_FLOAT_EQ(w.collider->suspensionSpring.damper, 3000);
    }
    // Lights and effects.
    auto* flares = model.GetComponent<game::LensFlaresArray>();
    ASSERT_TRUE(flares->headlights && flares->brakelights);
    EXPECT_GE(flares->headlights->transform().childCount(), 1);
    EXPECT_FALSE(flares->brakelights->activeSelf());
    EXPECT_TRUE(flares->backlights->activeSelf());
    // There is one entry in nosLights for each child of the brake lights, counted even though the
    // brake lights are switched off.
    EXPECT_EQ(M::nosLights.size(), static_cast<size_t>(flares->brakelights->transform().childCount()));
    for (auto& nos : M::nosLights) EXPECT_TRUE(nos);
    ASSERT_TRUE(M::nosLightEffectParent);
    EXPECT_FALSE(M::nosLightEffectParent->activeSelf());
    EXPECT_EQ(M::nosLightEffectParent->transform().parent(), &controller->chassis->transform());
    ASSERT_TRUE(M::headLightsParent && M::headLight);
    EXPECT_EQ(M::headLightsParent->name(), "HeadLight");
    // An x of 0 keeps the light's parent on the car's centre line, halfway between left and right.
    EXPECT_NEAR(M::headLightsParent->transform().localPosition().x, 0, 1e-5f);
    EXPECT_NEAR(M::headLightsParent->transform().localEulerAngles().x, 10, 1e-3f);
    EXPECT_TRUE(M::cinematicCameraPositionsParent);
    ASSERT_TRUE(M::offroadAudioSource);
    EXPECT_FALSE(M::offroadAudioSource->gameObject().activeSelf());
    EXPECT_TRUE(M::skidMat);
    // Engine pitch for the loaded engine level (a new car: level 0).
    EXPECT_FLOAT_EQ(controller->maxEngineSoundPitch, car.enginePitchIdle);
    // The lens pivots ahead of and behind the car.
    ASSERT_TRUE(M::carKeeper->headLensPivot && M::carKeeper->rearLensPivot);
    EXPECT_EQ(M::carKeeper->headLensPivot->localPosition(), (Vec3{0, 1, 4.5f}));
    // The pivots are statics, so they must be this car's own; one left from an earlier build would
    // belong to a car that is gone.
    EXPECT_EQ(game::FrontLens::pivot.Get(), M::carKeeper->headLensPivot.Get());
    EXPECT_EQ(game::RearLensFlare::pivot.Get(), M::carKeeper->rearLensPivot.Get());
    // What hangs on the parts anchor when the build mounts it sits on the car-parts layer; the
    // lens pivots come after.
    EXPECT_EQ(M::cinematicCameraPositionsParent->layer(), CarAssembly::kCarPartsLayer);
    for (auto& child : M::currentPartsPosition->children()) {
      bool pivot = &child->transform() == M::carKeeper->headLensPivot.Get() ||
                   &child->transform() == M::carKeeper->rearLensPivot.Get();
      if (!pivot) {
        EXPECT_EQ(child->layer(), CarAssembly::kCarPartsLayer) << child->name();
      }
    }
    EXPECT_TRUE(M::carInstantiated);
    // The stored stance.
    EXPECT_FLOAT_EQ(controller->wheels[0].camber, car.stockCamber);
    // std::max repeats the build's lower limit, so the expectation would still hold for a row with
    // a smaller height.
    EXPECT_FLOAT_EQ(controller->wheels[0].collider->suspensionDistance, std::max(car.stockSuspensionHeight, 0.06f));
    // Standing on its wheels.
    EXPECT_TRUE(controller->AllWheelsGrounded());
  }
}

// One fallback for a stored car ID: an empty or unknown ID builds the starter car and takes the
// starter's brake-light material (so its brake lights glow), while the stored ID is kept.
TEST_F(CarBuild, AnUnknownCarIDBuildsTheStarterWithTheStartersBrakeLights) {
  // The starter's own material is fetched first, as the reference for the fallback.
  store.SetString("CurrentCarID", "010");
  CarAssembly::GetMaterials(*engine);
  const std::shared_ptr<Material> starter = M::brakeLightMat;
  ASSERT_TRUE(starter);
  for (const char* stored : {"", "999", "abc"}) {
    SCOPED_TRACE(stored);
    // Cleared so that the material left by the previous pass can't satisfy the comparison.
    M::brakeLightMat.reset();
    store.SetString("CurrentCarID", stored);
    CarAssembly::GetMaterials(*engine);
    EXPECT_EQ(M::brakeLightMat, starter);
    // The manager takes the ID of the car it falls back to, while the store keeps what it held.
    // Writing the fallback back would change the player's saved choice.
    M::GetCurrentCarValues(*engine, true);
    EXPECT_EQ(M::currentCarID, "010");
    EXPECT_EQ(store.GetString("CurrentCarID"), stored);
  }
  store.SetString("CurrentCarID", "020");
  CarAssembly::GetMaterials(*engine);
  EXPECT_NE(M::brakeLightMat, starter);  // a known car keeps its own
}

// The body-paint step: with no garage material handed over, the current car's own shared paint takes
// the stored body colour, vinyl colour, softness and metallic.
TEST_F(CarBuild, SetPartColorsPaintsTheCarsOwnMaterialFromTheProfile) {
  OwnCar("020");
  game::ProfileStore p(store);
  namespace k = game::keys;
  // The four stored values differ from one another, so a value that lands in the wrong property is
  // noticed.
  p.SetForCar("020", k::CurrentBodyColor, Color{0.1f, 0.6f, 0.3f, 1});
  p.SetForCar("020", k::CurrentVinylColor, Color{0.9f, 0.2f, 0.1f, 1});
  p.SetForCar("020", k::CurrentBodySoftness, 0.5f);
  p.SetForCar("020", k::CurrentBodyMetallic, 0.75f);
  // An empty scene, so no manager builds a car and the paint step runs alone.
  LoadScene({}, "PaintTest");
  // Clears the manager's statics, so no material from an earlier build is handed over. The current
  // car ID is then set by hand, because no build does it here.
  M::ResetAll();
  M::currentCarID = "020";
  CarAssembly::SetPartColors(*engine);
  game::StockCarProperties* record = game::FindCatalogueRecord(engine->resources(), "020");
  ASSERT_TRUE(record && record->mat);
  // The same object as in the catalogue record: the shared material itself is painted, not a copy,
  // so the colours stay on it for its next user.
  EXPECT_EQ(M::carMainMaterial, record->mat);
  EXPECT_EQ(record->mat->color(), (Color{0.1f, 0.6f, 0.3f, 1}));
  EXPECT_EQ(record->mat->GetColor("_OverlayColor"), (Color{0.9f, 0.2f, 0.1f, 1}));
  // Softness feeds two properties: the gloss is scaled by the manager's multiplier, while the
  // reflection gloss takes the stored 0.5 as it is.
  EXPECT_FLOAT_EQ(record->mat->GetFloat("_Glossiness"), 0.5f * M::softnessMultiplier);
  EXPECT_FLOAT_EQ(record->mat->GetFloat("_ReflectionGlossiness"), 0.5f);
  EXPECT_FLOAT_EQ(record->mat->GetFloat("_Metallic"), 0.75f);
}

// Every part is placed in the car's own frame: a car built at a start turned 90° has its wheels,
// rims, tyres and body parts where the same car built facing +z has them, relative to the car.
TEST_F(CarBuild, ACarBuiltAtATurnedStartHasEveryPartInPlace) {
  // Builds car 010 facing the given yaw and returns the positions of its rims, tyres and parts in
  // the car's own frame, where the heading should make no difference.
  auto build = [this](float yaw) {
    OwnCar("010");
    LoadScene(
        [yaw](Scene& s) {
          AddGround(s);
          GameObject* start = s.CreateObject("CarPosition");
          // The start lies off the origin, so a part left at the world's zero point or placed in
          // world axes shows up as a difference between the two builds.
          start->transform().SetPosition({5, 1, -3});
          start->transform().SetRotation(Quat::Euler(0, yaw, 0));
          s.CreateObject("ArenaManager")->AddComponent<game::ArenaManager>()->carPosition = start;
        },
        "ArenaTest");
    std::vector<Vec3> local;
    GameObject* car = M::carObject.Get();
    // An EXPECT with a return of its own, since ASSERT can't be used in a function that returns a
    // value.
    EXPECT_NE(car, nullptr);
    if (!car) return local;
    EXPECT_NEAR(DeltaAngle(car->transform().eulerAngles().y, yaw), 0, 0.01f);
    const Transform& frame = car->transform();
    for (size_t i = 0; i < 4; ++i) {
      // The rim comes first, then the tyre. A missing part is entered as (99, 99, 99), which keeps
      // later entries at the same index in both lists.
      for (const Ref<GameObject>* part : {&M::rims[i], &M::tires[i]})
        local.push_back(*part ? frame.InverseTransformPoint((*part)->transform().position()) : Vec3{99, 99, 99});
    }
    // The parts follow in child order; both builds have to mount them in the same order for the
    // lists to match index by index.
    if (GameObject* parts = M::currentPartsPosition.Get())
      for (auto& child : parts->children()) local.push_back(frame.InverseTransformPoint(child->transform().position()));
    return local;
  };
  const std::vector<Vec3> straight = build(0);
  // The second build replaces the first car, which is why build returns plain positions and no
  // pointers.
  const std::vector<Vec3> turned = build(90);
  ASSERT_EQ(straight.size(), turned.size());
  // Four rims and four tyres make 8 the least length.
  ASSERT_GE(straight.size(), 8u);
  for (size_t i = 0; i < straight.size(); ++i) {
    EXPECT_NEAR(straight[i].x, turned[i].x, 1e-3f) << i;
    EXPECT_NEAR(straight[i].y, turned[i].y, 1e-3f) << i;
    EXPECT_NEAR(straight[i].z, turned[i].z, 1e-3f) << i;
  }
}

TEST_F(CarBuild, EveryCarDrivesFiveSecondsWithTheGasHeld) {
  for (const CarCatalogueEntry& car : CarCatalogue()) {
    SCOPED_TRACE(std::string(car.carID));
    VehicleController* controller = BuildForPlay(car.carID);
    ASSERT_NE(controller, nullptr);
    Vec3 start = controller->transform().position();
    // The input stays as set, so one write holds the pedal down for all five seconds.
    controller->gasInput = 1;
    Seconds(5);
    Vec3 end = controller->transform().position();
    // Straight ahead, upright and on its wheels at a good pace.
    EXPECT_GT(end.z - start.z, 25) << "moved " << Distance(start, end) << " m";
    // Nothing steers, so a larger sideways drift would mean that the car pulls to one side.
    EXPECT_LT(std::fabs(end.x - start.x), 3);
    EXPECT_GT(controller->Speed(), 40);
    EXPECT_LT(controller->Speed(), 160);
    // The y of the up vector is the cosine of the lean, so 0.95 allows about 18 degrees.
    EXPECT_GT(controller->transform().up().y, 0.95f);
    EXPECT_TRUE(controller->IsGrounded());
  }
}

TEST_F(CarBuild, EveryCarIsBuiltForDisplay) {
  for (const CarCatalogueEntry& car : CarCatalogue()) {
    SCOPED_TRACE(std::string(car.carID));
    BuildForDisplay(car.carID);
    GameObject* holder = M::carPartsSimple.Get();
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(holder->name(), std::string(car.carID) + "_PartsSimple");
    // The manager must point at the keeper on this very holder, not at one from the car before.
    EXPECT_EQ(M::currentPartKeeperSimple.Get(), holder->GetComponent<game::PartKeeperSimple>());
    for (size_t i = 0; i < 4; ++i) {
      ASSERT_TRUE(M::rims[i]) << i;
      ASSERT_TRUE(M::tires[i]) << i;
      EXPECT_EQ(M::rims[i]->transform().parent(), &M::currentWheelPositions[i]->transform());
    }
    EXPECT_NE(holder->transform().Find(car.carID), nullptr) << "the display shadow";
    // This frame gives the shadow editor its single run and its removal; before it, the component
    // may still be there.
    Frames(1);
    EXPECT_EQ(holder->GetComponent<game::MeshShadowEditor>(), nullptr) << "run once, then removed";
    // Holds when the effect's parent is absent or hangs elsewhere; only one beneath the display
    // model is wrong.
    EXPECT_FALSE(M::nosLightEffectParent && M::nosLightEffectParent->transform().IsChildOf(holder->transform()))
        << "no driving effects on a display car";
  }
}

// A stored pair of part numbers and the names of the copies expected on the car.
struct BodyPartCase {
  const char* spoiler;
  const char* hood;
  const char* expectSpoiler;  // the mounted copy's name, or null for none
  const char* expectHood;
};

// The stored spoiler and hood are on the parts anchor of the car built for play and for display,
// in the car's own axes even though the drivable car is turned to its start afterwards.
TEST_F(CarBuild, TheStoredSpoilerAndHoodAreMountedOnTheBuiltCar) {
  const BodyPartCase cases[] = {
      {"020", "030", "050_Spoiler_020", "050_Hood_030"},
      {"010", "", "050_Spoiler_010", nullptr},  // a new car: the free spoiler, no add-on hood
      {"999", "777", nullptr, nullptr},         // numbers the car does not offer: nothing
  };
  for (const BodyPartCase& c : cases) {
    for (bool display : {false, true}) {
      SCOPED_TRACE(std::string(c.spoiler) + "/" + c.hood + (display ? " display" : " play"));
      OwnCar("050");
      // Stored under the car's ID followed by the setting's name, ahead of the load that reads
      // them.
      store.SetString("050CurrentSpoilerID", c.spoiler);
      store.SetString("050CurrentHoodID", c.hood);
      if (display) {
        BuildForDisplay("050");
      } else {
        engine->LoadSceneNow(kArenaScene);
      }
      GameObject* anchor = M::currentPartsPosition.Get();
      ASSERT_NE(anchor, nullptr);
      int mounted = 0;
      for (const char* name : {c.expectSpoiler, c.expectHood}) {
        if (!name) continue;
        // A copy is named after its car and its part number, so spoiler 020 on car 050 is
        // "050_Spoiler_020".
        Transform* part = anchor->transform().Find(name);
        ASSERT_NE(part, nullptr) << name;
        EXPECT_EQ(part->parent(), &anchor->transform());
        // No offset and no turn relative to the anchor, so the part follows the car wherever it is
        // placed. A part mounted in world axes would show a rotation here once the car had been
        // turned.
        EXPECT_EQ(part->localPosition(), Vec3::Zero());
        EXPECT_EQ(part->localRotation(), Quat::Identity());
        ++mounted;
      }
      // Counts every spoiler and hood on the anchor, wanted or not. For "999" and "777" mounted is
      // 0, so a substitute part would be caught here; for "010" and an empty hood exactly one is
      // allowed.
      int found = 0;
      for (int i = 0; i < anchor->transform().childCount(); ++i) {
        const std::string& n = anchor->transform().GetChild(i)->gameObject().name();
        if (n.find("_Spoiler_") != std::string::npos || n.find("_Hood_") != std::string::npos) ++found;
      }
      EXPECT_EQ(found, mounted);
    }
  }
}

// A stored tyre size and the scale it must give the rims.
struct RimSizeCase {
  const char* tireSize;
  float scale;
};

TEST_F(CarBuild, TheStoredTyreSizeScalesTheRims) {
  // The rim gets smaller as the size number rises: 1.09 for 030, 1 for 040 and 0.75 for 070.
  for (const RimSizeCase& c : {RimSizeCase{"030", 1.09f}, RimSizeCase{"040", 1.0f}, RimSizeCase{"070", 0.75f}}) {
    OwnCar("020");
    store.SetString("020CurrentTireSizeID", c.tireSize);
    engine->LoadSceneNow(kArenaScene);
    for (size_t i = 0; i < 4; ++i) {
      ASSERT_TRUE(M::rims[i]);
      EXPECT_EQ(M::rims[i]->transform().localScale(), (Vec3{1, c.scale, c.scale})) << c.tireSize;
      // Only the rim is scaled. The tyre is a different model for each size and stays at 1.
      EXPECT_EQ(M::tires[i]->transform().localScale(), Vec3::One());
      EXPECT_EQ(M::tires[i]->name(), std::string(c.tireSize) + "_Tire");
    }
  }
}

// A stored suspension height and the distance the built wheels must have.
struct RideHeightCase {
  float stored;
  float built;
};

TEST_F(CarBuild, TheStoredRideHeightIsKeptWithinItsRange) {
  // One value on either side of the range and one inside it: 0.03 is raised to 0.06, 0.9 is cut to
  // 0.5 and 0.2 is kept.
  for (const RideHeightCase& c :
       {RideHeightCase{0.03f, 0.06f}, RideHeightCase{0.9f, 0.5f}, RideHeightCase{0.2f, 0.2f}}) {
    OwnCar("030");
    store.SetFloat("030CurrentSuspensionHeightValue", c.stored);
    engine->LoadSceneNow(kArenaScene);
    for (const VehicleWheel& w : Controller()->wheels)
      EXPECT_FLOAT_EQ(w.collider->suspensionDistance, c.built) << c.stored;
  }
}

TEST_F(CarBuild, CamberEightMovesTheFrontWheelsTwoCentimetresAndTheRearFour) {
  OwnCar("040");
  // The first build, with camber 0, gives the reference. Wheels 1 and 3 are on the right, at
  // positive x, so the left ones are expected at the same distance with the sign reversed.
  store.SetFloat("040CurrentCamberValue", 0);
  engine->LoadSceneNow(kArenaScene);
  float front = Controller()->wheels[1].collider->transform().localPosition().x;
  float rear = Controller()->wheels[3].collider->transform().localPosition().x;
  store.SetFloat("040CurrentCamberValue", 8);
  engine->LoadSceneNow(kArenaScene);
  const auto& w = Controller()->wheels;
  // The wheels move outwards. With front at 0.75, camber 8 puts the left wheel at -0.77 and the
  // right one at 0.77; the rear pair moves twice as far.
  EXPECT_NEAR(w[0].collider->transform().localPosition().x, -front - 0.02f, 1e-5f);
  EXPECT_NEAR(w[1].collider->transform().localPosition().x, front + 0.02f, 1e-5f);
  EXPECT_NEAR(w[2].collider->transform().localPosition().x, -rear - 0.04f, 1e-5f);
  EXPECT_NEAR(w[3].collider->transform().localPosition().x, rear + 0.04f, 1e-5f);
  // Taken after the shift, the stock position would be 0.02 too large, and later camber changes
  // would start from a wheel already moved.
  EXPECT_FLOAT_EQ(M::stockFrontPositionX, front) << "measured before the camber moved the wheels";
}

TEST_F(CarBuild, WithLedsTheCarHasAnUnderglowInsteadOfAShadow) {
  OwnCar("060");
  engine->LoadSceneNow(kArenaScene);
  // The first build has no LEDs and supplies the shadow's size and place for comparison.
  GameObject* shadow = M::carKeeper->shadowProjector.Get();
  ASSERT_NE(shadow, nullptr);
  // Copied as a value, because the next load replaces this car and its projector.
  const Vec3 shadowAt = shadow->transform().position();
  const float shadowSize = shadow->GetComponentInChildren<Projector>()->orthographicSize;

  store.SetInt("060CarLedEnabled", 1);
  engine->LoadSceneNow(kArenaScene);
  // Removals that wait for the end of a frame have happened once this frame has run, so the counts
  // below can rely on them.
  Frames(1);
  game::CarKeeper* keeper = M::carKeeper.Get();
  EXPECT_FALSE(keeper->shadowProjector) << "the shadow projector is gone";
  ASSERT_TRUE(keeper->ledProjector);
  // Inactive projectors are counted too, so the shadow's must really be gone and not just switched
  // off.
  EXPECT_EQ(M::carObject->GetComponentsInChildren<Projector>(true).size(), 1u);
  auto* led = keeper->ledProjector->GetComponentInChildren<Projector>();
  ASSERT_NE(led, nullptr);
  // The glow is 15% larger than the shadow: a size of 2 becomes 2.3.
  EXPECT_FLOAT_EQ(led->orthographicSize, shadowSize * 1.15f);
  EXPECT_EQ(led->material, M::carLedMat);
  // The car now faces the start's rotation, which is unturned in the arena.
  Vec3 ledAt = keeper->ledProjector->transform().position();
  // The glow sits 0.1 lower than the shadow did. This car has run a frame and the first had not,
  // so a small difference in height has to be allowed.
  EXPECT_NEAR(ledAt.y, shadowAt.y - 0.1f, 0.02f);
  EXPECT_EQ(keeper->ledProjector->transform().parent(), &M::carObject->transform());
}

TEST_F(CarBuild, DrivingBackwardsWhileBrakingShowsTheReverseLights) {
  VehicleController* controller = BuildForPlay("010");
  controller->brakeInput = 1;  // at a standstill the automatic box takes reverse
  Seconds(2);
  // Asserted because the lights checked below are chosen by direction; -1 is reverse.
  ASSERT_EQ(controller->Direction(), -1);
  EXPECT_LT(controller->LocalVelocity().z, -0.5f) << "rolling backwards";
  // The brake is held, yet the reverse lights must come on and the brake lights stay off, since
  // the car is moving backwards. The call with false puts them out again.
  CarAssembly::SetActiveLensFlares(true);
  EXPECT_TRUE(M::reverseLensFlares->activeSelf());
  EXPECT_FALSE(M::brakeLensFlares->activeSelf());
  CarAssembly::SetActiveLensFlares(false);
  EXPECT_FALSE(M::reverseLensFlares->activeSelf());
}

TEST_F(CarBuild, TheDriversDoorOpens) {
  VehicleController* controller = BuildForPlay("070");
  auto* door = controller->gameObject().GetComponent<game::StockCarProperties>()->door.Get();
  ASSERT_NE(door, nullptr);
  // The door is worked through its animator's parameter and swings over several frames, so the
  // angle is read a second later.
  door->SetBool("Door", true);
  Seconds(1);
  EXPECT_NEAR(door->transform().localEulerAngles().y, 68, 0.5f);
  door->SetBool("Door", false);
  Seconds(1);
  // A closed door may read 359.8 as well as 0.2; DeltaAngle turns either into a small difference
  // from 0.
  EXPECT_NEAR(DeltaAngle(door->transform().localEulerAngles().y, 0), 0, 0.5f);
}

// The cutscene's flag and the car ID it must lead to. Neither ID is the stored car, 050, so a
// build that simply followed the store would fail both cases.
struct StoryCase {
  bool ownCar;
  const char* built;
};

TEST_F(CarBuild, TheStorySceneBuildsTheCarItsCutsceneAsksFor) {
  for (const StoryCase& c : {StoryCase{true, "010"}, StoryCase{false, "190"}}) {
    OwnCar("050");
    // The lambda takes its own copy of c, so it doesn't depend on the loop variable when the scene
    // is built. The second pass registers the same name again and relies on the newer builder
    // being used.
    engine->scenes().Register("Freeroam2 2", [c](Scene& s) {
      s.CreateObject("Cutscene")->AddComponent<game::Cutscene>()->instantiatecar = c.ownCar;
      AddGround(s);
      GameObject* at = s.CreateObject("CarPosition");
      s.CreateObject("Arena")->AddComponent<game::ArenaManager>()->carPosition = at;
    });
    engine->LoadSceneNow("Freeroam2 2");
    ASSERT_TRUE(M::carObject);
    EXPECT_EQ(M::carObject->GetComponent<game::StockCarProperties>()->carID, c.built);
    // The manager's current ID follows the car that was built, while the stored choice stays as it
    // was for later scenes.
    EXPECT_EQ(M::currentCarID, c.built);
    EXPECT_EQ(store.GetString("CurrentCarID"), "050") << "the stored car is not changed";
  }
}

}  // namespace
}  // namespace cw::content
