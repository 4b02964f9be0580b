// The race controller without physics: start lights, positions, laps, cameras, speed digits.
#include "game/race/ui_manager.h"

#include <gtest/gtest.h>

#include "engine_fixture.h"
#include "game/race/car_engine.h"
#include "game/race/track_manager.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/texture.h"
#include "platform/ui/label.h"

namespace cw {
namespace {

using game::UiManager;

// Puts a UiManager in charge of four cars, three lamps, three cameras and a few labels, then
// checks what it makes of inputs written by hand. SetUp builds that scene and keeps pointers to
// its parts. A test sets progress on the trackers or a velocity on a body, runs frames or calls
// the manager itself, and reads the result from the manager's fields, the label texts and the
// objects' active flags. Car 0 is the player's, so lap, position, speed and interior are judged on
// it. The lamps depend on game time alone and need frames to run until the moment checked.
class UiManagerTest : public testing::EngineFixture {
 protected:
  UiManager* manager = nullptr;
  std::array<game::CarEngine*, 4> cars{};
  std::array<game::TrackManager*, 4> trackers{};
  std::array<GameObject*, 3> lamps{};
  std::vector<GameObject*> cameras;
  Label* speed = nullptr;
  Label* position = nullptr;
  Label* result = nullptr;
  GameObject* results = nullptr;
  GameObject* speedometer = nullptr;

  void SetUp() override {
    EngineFixture::SetUp();
    LoadScene([&](Scene& s) {
      manager = s.CreateObject("UiManager")->AddComponent<UiManager>();
      // One index serves the car, its tracker and the manager's slot, so entry i of a progress
      // list and RankOf(i) speak of the same car.
      for (size_t i = 0; i < 4; ++i) {
        GameObject* car = s.CreateObject("Car" + std::to_string(i));
        car->AddComponent<Rigidbody>();
        cars[i] = car->AddComponent<game::CarEngine>();
        trackers[i] = car->AddComponent<game::TrackManager>();
        manager->car[i] = cars[i];
      }
      for (size_t i = 0; i < 3; ++i) lamps[i] = s.CreateObject("Lamp" + std::to_string(i));
      for (size_t i = 0; i < 3; ++i) manager->startLights[i] = lamps[i];
      for (const char* name : {"Chase Camera", "Driver Camera", "TV Camera"}) {
        cameras.push_back(s.CreateObject(name));
        // With the cameras switched off here, one found active later was switched on by the
        // manager.
        cameras.back()->SetActive(false);
        manager->cameras.push_back(cameras.back());
      }
      for (int i = 0; i < 6; ++i) manager->sptGear.push_back(std::make_shared<Texture>("Gear", 1, 1));
      auto label = [&s](const char* name) { return s.CreateObject(name)->AddComponent<Label>(); };
      speed = label("txtSpeed");
      position = label("pos1");
      result = label("txtFinal");
      manager->txtSpeed = speed;
      manager->pos1 = position;
      manager->txtFinal = result;
      results = s.CreateObject("finalMenu");
      results->SetActive(false);
      manager->finalMenu = results;
      speedometer = s.CreateObject("speedometer");
      manager->speedometer = speedometer;
      // Two laps of 1,860 m put the finish at 3,720 m of progress.
      manager->totalLaps = 2;
    });
  }
  // Entry 0 is the player's. The values go straight to the trackers, which have no circuit
  // assigned here, so a test can place cars at distances that would take minutes to drive.
  void SetProgress(std::array<float, 4> d) {
    for (size_t i = 0; i < 4; ++i) trackers[i]->_progressDistance = d[i];
  }
};

TEST_F(UiManagerTest, LampsComeOnInTurnAndGreenReleasesTheCars) {
  Frames(2);
  for (game::CarEngine* c : cars) EXPECT_FALSE(c->_start);
  struct Step {
    float at;  // s of game time
    bool lamp0, lamp1, lamp2, running;
  };
  // Rows must rise in time, because the clock runs on from one to the next. Lamp 0 comes on
  // between 4.9 and 5.1 s, and the later rows find a new state every 2 s. At 11.1 s lamp 2 is
  // still lit, so `running` is what tells the start from the row before.
  for (const Step& s : {Step{4.9f, false, false, false, false}, Step{5.1f, true, false, false, false},
                        Step{7.1f, false, true, false, false}, Step{9.1f, false, false, true, false},
                        Step{11.1f, false, false, true, true}}) {
    while (engine->time().time < s.at) Frames(1);
    EXPECT_EQ(lamps[0]->activeSelf(), s.lamp0) << s.at;
    EXPECT_EQ(lamps[1]->activeSelf(), s.lamp1) << s.at;
    EXPECT_EQ(lamps[2]->activeSelf(), s.lamp2) << s.at;
    EXPECT_EQ(manager->running, s.running) << s.at;
  }
  for (game::CarEngine* c : cars) EXPECT_TRUE(c->_start);
}

// Ties count against the player, so at the start everyone shows 4th; a car a lap ahead ranks
// first whatever its place on the lap.
TEST_F(UiManagerTest, PositionRanksByProgressLapsIncluded) {
  struct Case {
    std::array<float, 4> progress;
    int position;
    const char* sentence;
  };
  // The last two rows tell total progress from place on the lap. 1870 is only 10 m into lap 2, yet
  // it beats 1850 on lap 1. 1961 is 101 m into lap 2 and puts the player's 100 in second.
  const Case cases[] = {
      {{0, 0, 0, 0}, 4, "You finished 4th."},
      {{10, 5, 6, 7}, 1, "You finished 1st."},
      {{10, 20, 6, 7}, 2, "You finished 2nd."},
      {{10, 20, 30, 7}, 3, "You finished 3rd."},
      {{10, 20, 30, 40}, 4, "You finished 4th."},
      {{10, 10, 6, 7}, 4, "You finished 4th."},
      {{1870, 1800, 1850, 100}, 1, "You finished 1st."},
      {{100, 1961, 50, 60}, 2, "You finished 2nd."},
  };
  Frames(1);
  for (const Case& c : cases) {
    SetProgress(c.progress);
    // Called directly, so the field, both labels and the player's tracker must agree as soon as it
    // returns, with no frame in between.
    manager->Posicao();
    EXPECT_EQ(manager->position, c.position);
    EXPECT_EQ(position->text, std::to_string(c.position));
    EXPECT_EQ(result->text, c.sentence);
    EXPECT_EQ(trackers[0]->_startPosition, c.position);
  }
  // Every car's rank is a place of its own.
  SetProgress({10, 1961, 30, 20});
  // RankOf takes a car index from 0 and gives a place from 1. Sorted by progress the cars run 1,
  // 2, 3, 0.
  EXPECT_EQ(manager->RankOf(0), 4);
  EXPECT_EQ(manager->RankOf(1), 1);
  EXPECT_EQ(manager->RankOf(2), 2);
  EXPECT_EQ(manager->RankOf(3), 3);
}

TEST_F(UiManagerTest, ResultsShowOnceThePlayerHasDoneTheLaps) {
  Frames(2);
  // At 3,719 m the player is still on lap 2 of 2. One metre more makes the lap 3, which is past
  // totalLaps and ends the race.
  trackers[0]->_progressDistance = 2 * game::TrackManager::kLapLength - 1;
  Frames(1);
  EXPECT_EQ(manager->lap, 2);
  EXPECT_FALSE(results->activeSelf());
  trackers[0]->_progressDistance = 2 * game::TrackManager::kLapLength;
  Frames(1);
  EXPECT_EQ(manager->lap, 3);
  EXPECT_TRUE(manager->finished);
  EXPECT_TRUE(results->activeSelf());
}

TEST_F(UiManagerTest, SpeedReadsInThreeDigits) {
  struct Case {
    float kph;  // the model's km/h
    const char* text;
  };
  Frames(1);
  Rigidbody* body = cars[0]->body();
  // Fractions are cut off, not rounded: 42.9 reads 042. A car rolling backwards reads 000, with no
  // minus sign.
  for (const Case& c : {Case{0, "000"}, Case{7.5f, "007"}, Case{42.9f, "042"}, Case{123.4f, "123"}, Case{-20, "000"}}) {
    // Dividing by the engine's own factor gives the velocity that the model reads back as `kph`.
    // The label is read after a frame has run.
    body->SetVelocity({0, 0, c.kph / game::CarEngine::kKphFactor});
    Frames(1);
    EXPECT_EQ(speed->text, c.text) << c.kph;
  }
}

TEST_F(UiManagerTest, CamerasSwitchInTurnAndWrapTheCockpitFollowingTheName) {
  Frames(1);
  // The list starts at the second camera because the first press moves on from the first one. The
  // third press wraps round.
  const char* names[] = {"Driver Camera", "TV Camera", "Chase Camera", "Driver Camera"};
  for (const char* name : names) {
    manager->NextCamera();
    // Checking the whole list also proves that the camera left behind was switched off.
    for (GameObject* cam : cameras) EXPECT_EQ(cam->activeSelf(), cam->name() == name);
    const bool cockpit = std::string(name) == "Driver Camera";
    EXPECT_EQ(cars[0]->interiorActive, cockpit ? 1 : 0);
    EXPECT_EQ(speedometer->activeSelf(), !cockpit);
  }
}

}  // namespace
}  // namespace cw
