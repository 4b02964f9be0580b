// The world's triggers and pickups as the player's car meets them (through the physics' trigger
// seam, as a scripted run does): restart zones, diamonds, boosts, explosives, zero gravity, score
// boxes, shops, locked maps and the tyre and repair stations.
#include <gtest/gtest.h>

#include <string>

#include "driving_fixture.h"
#include "game/car/car_collision.h"
#include "game/core/profile_keys.h"
#include "game/core/profile_store.h"
#include "game/core/scene_opener_button.h"
#include "game/driving/diamond_properties.h"
#include "game/driving/event_icon_keeper.h"
#include "game/driving/event_properties.h"
#include "game/driving/locked_map_keeper.h"
#include "game/driving/restart_car_positions.h"
#include "game/driving/speed_booster.h"
#include "game/driving/speed_camera_keeper.h"
#include "platform/audio/audio_source.h"
#include "platform/input/input_system.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/ui/label.h"
#include "platform/vehicle/chase_camera.h"

namespace cw::content {
namespace {

using game::MenuController;
using M = game::TheManager;

// Checks what the world's trigger volumes do to the car, the profile and the HUD. Most tests
// create a tagged object, hand it to the car's contact component through the simulated enter and
// exit operations, and let a frame pass; the tag selects the effect. Others call the menu
// controller directly, and the street prop test really drives the car. A scene must be open before
// volumes or the contact are used, and stored amounts are set before the scene opens.
class WorldTriggers : public cw::testing::DrivingFixture {
 protected:
  void SetUp() override {
    DrivingFixture::SetUp();
    UseLightFreeroam();
  }
  game::ProfileStore Profile() { return game::ProfileStore(store); }
  // Dereferences the shared reference without a check, so it may be used only after Open has
  // loaded a scene with a car.
  game::CarCollision& Contact() { return *M::carCollision.Get(); }

  // A trigger volume somewhere out of the car's way, tagged as the world tags it.
  GameObject* Volume(const std::string& name, const std::string& tag, Vec3 at = {300, 5, 300}) {
    // The name matters to callers: once a pickup may have been destroyed they look it up by name
    // and do not touch the returned pointer.
    GameObject* o = engine->activeScene()->CreateObject(name);
    o->transform().SetPosition(at);
    o->SetTag(tag);
    auto* box = o->AddComponent<BoxCollider>();
    box->isTrigger = true;
    box->size = {4, 4, 4};
    Frames(1);  // the collider joins the world
    return o;
  }
  void Enter(GameObject* trigger) {
    // The operation runs the enter handling at once, and the frame after it lets removals and
    // per-frame effects take hold. The trigger may no longer exist when this returns.
    Operations::Call(Contact(), "SimulateTriggerEnter", OpArg(trigger));
    Frames(1);
  }
  void Exit(GameObject* trigger) {
    Operations::Call(Contact(), "SimulateTriggerExit", OpArg(trigger));
    Frames(1);
  }
};

TEST_F(WorldTriggers, ARestartZonePutsTheCarAboveTheNearestPlaceAndIgnoresASecondZone) {
  MenuController& m = Open("Freeroam2");
  Scene& scene = *engine->activeScene();
  const Vec3 car = M::carObject->transform().position();
  auto zone = [&](const std::string& name, std::initializer_list<Vec3> places) {
    GameObject* z = Volume(name, "restartZone");
    auto* keeper = z->AddComponent<game::RestartCarPositions>();
    int k = 0;
    for (Vec3 at : places) {
      GameObject* p = scene.CreateObject(name + "Pos" + std::to_string(k++));
      // Places are offsets from the car's position at the start, turned by 90 degrees so that the
      // test can see the car take over the rotation as well as the position.
      p->transform().SetPositionAndRotation(car + at, Quat::Euler(0, 90, 0));
      keeper->restartPositions.push_back(&p->transform());
    }
    return z;
  };
  // The nearest place, 30 metres off, is in the middle of the list, so picking simply the first or
  // the last one would fail.
  GameObject* first = zone("ZoneA", {{80, 0, 0}, {0, 0, 30}, {-60, 0, 0}});
  // This place is only about 7 metres away, nearer than those of the first zone. If the second
  // zone were accepted during the move, the car would end up here.
  GameObject* second = zone("ZoneB", {{5, 0, 5}});
  Enter(first);
  EXPECT_TRUE(m.restartingCar);
  EXPECT_TRUE(Contact().touched);
  Enter(second);  // during the move: nothing
  Seconds(1.05f);
  const Vec3 placed = M::carObject->transform().position();
  EXPECT_NEAR(placed.x, car.x, 0.05f);
  EXPECT_NEAR(placed.z, car.z + 30, 0.05f);
  // The car is set 3 metres above the place. Gravity is on again by now, so the tolerance leaves
  // room for the start of a fall.
  EXPECT_NEAR(placed.y, car.y + 3, 0.3f);
  EXPECT_NEAR(M::carObject->transform().eulerAngles().y, 90, 0.5f);
  EXPECT_TRUE(M::vehicleController->Body()->useGravity);
  EXPECT_LT(Distance(m.lastCarPosition, placed), 0.5f) << "the move is no distance driven";
}

TEST_F(WorldTriggers, ARestartZoneWithoutPlacesLeavesTheCarAlone) {
  MenuController& m = Open("Freeroam2");
  GameObject* zone = Volume("Empty", "restartZone");
  zone->AddComponent<game::RestartCarPositions>();
  // With an empty list there is no nearest place to go to, so the restart must not begin at all.
  Enter(zone);
  EXPECT_FALSE(m.restartingCar);
}

TEST_F(WorldTriggers, ACollectedDiamondIsGoneTheNextTimeTheSceneLoads) {
  Profile().SetForPlayer(M::currentPlayerName, game::keys::Diamond, 3);
  Open("Freeroam2");
  auto diamond = [&] {
    GameObject* d = Volume("TestDiamond", "diamond");
    d->AddComponent<game::DiamondProperties>()->diamondID = "D77";
    return d;
  };
  Enter(diamond());
  EXPECT_EQ(Profile().GetForPlayer(M::currentPlayerName, game::keys::Diamond), 4);
  // The record is kept per player and per diamond ID, which is how a later load can tell that this
  // one is taken.
  EXPECT_EQ(store.GetInt(game::DiamondCollectedKey(M::currentPlayerName, "D77")), 1);
  EXPECT_EQ(engine->Find("TestDiamond"), nullptr);
  EXPECT_TRUE(Menu().diamondPanel->activeSelf());

  Open("Freeroam2");
  // A Ref is used because the object is expected to destroy itself, and a raw pointer could not be
  // tested afterwards. Volume runs its frame before the ID is attached, so the removal is left to
  // the next frame.
  Ref<GameObject> again = diamond();
  Frames(1);
  EXPECT_FALSE(again) << "a taken diamond removes itself";
}

TEST_F(WorldTriggers, CashIsPaidOnceAndTheCoinIsGone) {
  Profile().SetForPlayer(M::currentPlayerName, game::keys::Cash, 10);
  Open("Freeroam2");
  GameObject* coin = Volume("TestCoin", "cash");
  // The handler is called directly because Enter would run a frame in between and the coin would
  // be gone before the second call.
  Contact().OnTriggerEnter(*coin);
  Contact().OnTriggerEnter(*coin);  // a second collider's enter in the same step
  Frames(1);
  // One coin is worth 200, so 10 becomes 210. Counting both enters would give 410.
  EXPECT_EQ(Profile().GetForPlayer(M::currentPlayerName, game::keys::Cash), 210);
  EXPECT_EQ(engine->Find("TestCoin"), nullptr);
}

TEST_F(WorldTriggers, ABoostEnteredTwiceAndLeftOnceWidensTwiceNarrowsOnceAndLeavesOneBooster) {
  Open("Freeroam2");
  ChaseCamera* chase = M::chaseCamera.Get();
  ASSERT_NE(chase, nullptr);
  const float min = chase->TPSMinimumFOV, max = chase->TPSMaximumFOV;
  GameObject* a = Volume("PadA", "speedBoost");
  GameObject* b = Volume("PadB", "speedBoost", {320, 5, 300});
  Enter(a);
  Enter(b);
  // Each pad entered widens both limits by 7 degrees, so two give 14, and the single exit below
  // takes back only one step of 7.
  EXPECT_FLOAT_EQ(chase->TPSMinimumFOV, min + 14);
  EXPECT_FLOAT_EQ(chase->TPSMaximumFOV, max + 14);
  // The second pad must not add a booster of its own beside the first.
  EXPECT_EQ(engine->activeScene()->FindObjectsOfType<game::SpeedBooster>().size(), 1u);
  Exit(a);
  EXPECT_FLOAT_EQ(chase->TPSMinimumFOV, min + 7);
  EXPECT_TRUE(engine->activeScene()->FindObjectsOfType<game::SpeedBooster>().empty())
      << "no booster pushes once the car has left";
}

TEST_F(WorldTriggers, ABoosterEndsItselfWhenItsPadIsHiddenUnderTheCar) {
  Open("Freeroam2");
  ChaseCamera* chase = M::chaseCamera.Get();
  const float min = chase->TPSMinimumFOV;
  GameObject* pad = Volume("Pad", "speedBoost");
  Enter(pad);
  pad->SetActive(false);  // a challenge layout taken away: no exit comes
  // With no exit event the booster itself has to notice that its pad is inactive, and it must also
  // undo its widening of the view.
  Frames(3);
  EXPECT_TRUE(engine->activeScene()->FindObjectsOfType<game::SpeedBooster>().empty());
  EXPECT_FLOAT_EQ(chase->TPSMinimumFOV, min);
}

TEST_F(WorldTriggers, TntPlaysACrashVoiceAndBigTntDoesNot) {
  MenuController& m = Open("Freeroam2");
  ASSERT_FALSE(m.crashHumanClips.empty());
  AudioSource* voice = m.effectsSource.Get();
  ASSERT_NE(voice, nullptr);
  const Vec3 car = M::carObject->transform().position();
  const float before = M::vehicleController->Body()->velocity().Length();
  GameObject* big = Volume("BigTnt", "bigTnt", car + Vec3{0, 0, -12});
  Enter(big);
  // The big charge runs first, while the count is still zero, so the single sound found later can
  // only belong to the small one.
  EXPECT_EQ(voice->oneShotCount(), 0);
  EXPECT_EQ(engine->Find("BigTnt"), nullptr);
  EXPECT_GT(M::vehicleController->Body()->velocity().Length(), before + 1) << "the blast throws the car";
  GameObject* tnt = Volume("Tnt", "tnt", car + Vec3{0, 0, -12});
  Enter(tnt);
  ASSERT_EQ(voice->oneShotCount(), 1);
  bool crashVoice = false;
  // Which crash clip is played is left open; it only has to be one from the scene's list.
  for (const auto& clip : m.crashHumanClips) crashVoice |= voice->oneShot(0).clip == clip;
  EXPECT_TRUE(crashVoice);
}

TEST_F(WorldTriggers, ZeroGravityOnAndOffAndLeavingWithGravityOnChangesNothing) {
  MenuController& m = Open("Freeroam2");
  Rigidbody* body = M::vehicleController->Body();
  // An exit with no enter before it must be harmless: gravity stays on and the overlay stays
  // hidden.
  m.ExitNoGravityZone();
  EXPECT_TRUE(body->useGravity);
  EXPECT_FALSE(m.gravityOverlay->activeSelf());
  m.EnterNoGravityZone();
  EXPECT_FALSE(body->useGravity);
  EXPECT_TRUE(m.gravityOverlay->activeSelf());
  // The sound object is read only after a second has passed, while gravity and the overlay change
  // within the call itself.
  Seconds(1);
  ASSERT_NE(m.gravitySoundObject.Get(), nullptr);
  EXPECT_TRUE(m.gravitySoundObject->activeSelf());
  m.ExitNoGravityZone();
  EXPECT_TRUE(body->useGravity);
  EXPECT_FALSE(m.gravitySoundObject->activeSelf());
}

TEST_F(WorldTriggers, AScoreBoxScoresOnceAndIsGone) {
  Open("Freeroam2");
  GameObject* box = Volume("PointBox", "pointbox");
  Enter(box);
  EXPECT_EQ(engine->Find("PointBox"), nullptr);
  // The box is replaced by a separate object, found by its own name, so the pickup can vanish
  // while its pieces remain.
  EXPECT_NE(engine->Find("PointBoxRigidbody"), nullptr) << "its debris";
}

TEST_F(WorldTriggers, BurningTheTyresTwiceKeepsTheHealthyGripAndTheStationRestoresIt) {
  MenuController& m = Open("Freeroam2");
  VehicleController* car = M::vehicleController.Get();
  // A grip of 0.9 differs from both the burned value, 0.5, and the 1 expected on the other wheel,
  // so getting it back proves that the wheel's own value was remembered.
  car->wheels[2].sidewaysStiffness = 0.9f;
  m.BurnedTires();
  // The second burn must not store the already reduced 0.5 as the healthy grip, nor add two more
  // sparks to the first two.
  m.BurnedTires();
  EXPECT_FLOAT_EQ(car->wheels[2].sidewaysStiffness, 0.5f);
  EXPECT_EQ(m.tireSparks.size(), 2u);
  EXPECT_TRUE(M::burnedTires);
  GameObject* station = Volume("TireStation", "Untagged");
  // The station is untagged and passed straight to the menu controller, so this checks the repair
  // itself and not the choice by tag.
  m.TireTrigger(station);
  EXPECT_FLOAT_EQ(car->wheels[2].sidewaysStiffness, 0.9f);
  EXPECT_FLOAT_EQ(car->wheels[3].forwardStiffness, 1);
  EXPECT_TRUE(m.tireSparks.empty());
  EXPECT_FALSE(m.burnedTires);
  EXPECT_FALSE(station->activeSelf());
  EXPECT_TRUE(m.tireEffect->activeSelf());
}

TEST_F(WorldTriggers, ShopEntrancesAndLockedBordersShowTheirTexts) {
  MenuController& m = Open("Freeroam2");
  GameObject* shop = Volume("TuningShop", "ShopTrigger");
  Enter(shop);
  EXPECT_TRUE(m.shopEntrancePanel->activeSelf());
  EXPECT_EQ(m.shopTitleLabel->text, "TUNING SHOP");
  EXPECT_EQ(m.shopInfoLabel->text, "Enter to install better car parts.");
  EXPECT_EQ(m.shopOpenerButton->GetComponent<game::SceneOpenerButton>()->sceneName, "TuningShop");
  Exit(shop);
  EXPECT_FALSE(m.shopEntrancePanel->activeSelf());

  struct Case {
    const char* map;
    const char* info;
  };
  // The order of the rows matters: "ELSEWHERE" has no text of its own and is expected to keep what
  // "PORT" wrote before it, although the title does change.
  const Case cases[] = {
      {"PORT", "  New maps are coming soon! Wait for the next update!"},
      {"ELSEWHERE", "  New maps are coming soon! Wait for the next update!"},  // keeps the previous text
      {"BUY A CAR",
       "  You need to buy a car to explore the rest of the world! Complete the available challenges and drive to the "
       "CAR SHOP. Remember, you are driving your TEST car right now!"}};
  for (const Case& c : cases) {
    GameObject* border = Volume(std::string("Border") + c.map, "lockedMap");
    border->AddComponent<game::LockedMapKeeper>()->mapName = c.map;
    Enter(border);
    EXPECT_EQ(m.lockedMapInfo->text, c.info) << c.map;
    EXPECT_EQ(m.lockedMapTitle->text, c.map);
    EXPECT_TRUE(m.lockedMapPanel->activeSelf());
    Exit(border);
    EXPECT_FALSE(m.lockedMapPanel->activeSelf());
  }
}

TEST_F(WorldTriggers, AStreetPropTheCarRunsIntoComesLoose) {
  Open("Freeroam2");
  const Transform& car = M::carObject->transform();
  GameObject* bin = engine->activeScene()->CreateObject("TestBin");
  // The bin stands 8 metres ahead in the car's own direction, so full gas alone brings the car to
  // it. This test relies on real contact and not on the simulated enter.
  bin->transform().SetPosition(car.position() + car.forward() * 8 + Vec3{0, 0.5f, 0});
  bin->SetTag("prop");
  bin->AddComponent<BoxCollider>()->size = {1, 1, 1};
  engine->GetSystem<InputSystem>()->SetAxis("Vertical", 1);  // the gas pedal writes the car every frame
  Seconds(2.5f);
  // The bin was created with a collider only, so having a Rigidbody now is the sign that the hit
  // turned it loose.
  EXPECT_NE(bin->GetComponent<Rigidbody>(), nullptr);
}

TEST_F(WorldTriggers, ASpeedCameraIconShowsItsSpeedInTheShownUnitAndItsReward) {
  Open("Freeroam2");
  // The requirement is stored in KPH and converted for display: 100 * 0.62 = 62. The unit has to
  // be set before the icon's first frame, which fills the labels.
  M::mileMultiplier = 0.62f;
  M::currentSpeedUnit = "MPH";
  Scene& scene = *engine->activeScene();
  GameObject* start = scene.CreateObject("CameraStart");
  GameObject* trigger = scene.CreateObject("Trigger", &start->transform());
  auto* event = trigger->AddComponent<game::EventProperties>();
  event->eventType = "SpeedCamera";
  event->cashReward = 1500;
  trigger->AddComponent<game::SpeedCameraKeeper>()->requiredSpeed = 100;
  // The icon and the trigger are both children of CameraStart. That shared parent is the only link
  // the test gives them.
  GameObject* icon = scene.CreateObject("Icon", &start->transform());
  Label* labels[3];
  for (Label*& l : labels) l = scene.CreateObject("Label", &icon->transform())->AddComponent<Label>();
  auto* keeper = icon->AddComponent<game::EventIconKeeper>();
  keeper->eventNameLabel = labels[0];
  keeper->eventPurposeLabel = labels[1];
  keeper->eventCashLabel = labels[2];
  // The label fields are assigned before this frame because the keeper writes its texts into them
  // as the frame runs.
  Frames(1);
  EXPECT_EQ(labels[0]->text, "SPEED CAMERA");
  EXPECT_EQ(labels[1]->text, "62 MPH");
  EXPECT_EQ(labels[2]->text, "1,500");
}

}  // namespace
}  // namespace cw::content
