// The "Race" scene: what it holds, a whole race run by the computer drivers, and repeatability.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "content/race/race_circuit.h"
#include "content_car_fixture.h"
#include "game/props/main_menu.h"
#include "game/props/menu_pause.h"
#include "game/race/ai_control.h"
#include "game/race/car_engine.h"
#include "game/race/track_manager.h"
#include "game/race/ui_manager.h"
#include "game/race/waypoint_manager.h"
#include "platform/core/inspector.h"
#include "platform/core/log.h"
#include "platform/input/input_system.h"
#include "platform/ui/toggle.h"
#include "platform/ui/ui_system.h"

namespace cw {
namespace {

using game::UiManager;

class RaceSceneTest : public testing::CarContentFixture {
 protected:
  UiManager* manager = nullptr;
  game::WaypointManager* circuit = nullptr;

  void Load() {
    engine->LoadSceneNow("Race");
    Frames(1);
    manager = engine->FindObjectOfType<UiManager>();
    circuit = engine->FindObjectOfType<game::WaypointManager>();
    ASSERT_NE(manager, nullptr);
    ASSERT_NE(circuit, nullptr);
  }
  void RaceToTheFinish(float fps, float bestLap);
  // How far a car's centre is from the centre line, on the ground.
  float OffCentre(const game::CarEngine& car, const std::vector<Vec3>& line) const {
    const Vec3 p = car.transform().position();
    float best = 1e9f;
    for (const Vec3& s : line) best = std::min(best, Vec3{p.x - s.x, 0, p.z - s.z}.Length());
    return best;
  }
};

TEST_F(RaceSceneTest, HoldsFourCarsOnTheCircuitWithCamerasAndGearPictures) {
  Load();
  EXPECT_EQ(circuit->numNodes, 24);
  EXPECT_NEAR(circuit->Length, content::race::kCircuitLength, 0.05f);
  for (int i = 0; i < UiManager::kCars; ++i) {
    game::CarEngine* car = manager->car[static_cast<size_t>(i)].Get();
    ASSERT_NE(car, nullptr);
    EXPECT_NE(manager->tracker(i), nullptr);
    EXPECT_EQ(car->_isPlayer, i == 0);
    EXPECT_FALSE(car->_start) << "held on the grid";
    // Each has its own target object, shared by its tracker and driver.
    auto* ai = car->gameObject().GetComponent<game::AiControl>();
    ASSERT_NE(ai, nullptr);
    EXPECT_EQ(ai->_target.Get(), manager->tracker(i)->_target.Get());
    EXPECT_EQ(ai->enabled(), i != 0);
  }
  ASSERT_EQ(manager->cameras.size(), 4u);
  for (const auto& cam : manager->cameras) EXPECT_FALSE(cam->activeSelf());
  EXPECT_EQ(manager->cameras[1]->name(), UiManager::kDriverCameraName);
  EXPECT_GE(manager->sptGear.size(), 6u);
  EXPECT_NE(manager->instMenuUi(), nullptr);
  EXPECT_TRUE(engine->inspector().Has("RaceCar3.finished"));
}

// The whole race with the player's car on its autopilot: every car laps fast, stays on the road,
// finishes, and the laps and places agree with the distances; at a slow machine's 5 frames a
// second too, where ten physics steps run between two frames.
TEST_F(RaceSceneTest, ComputerDriversRaceToTheFinish) {
  SetMinLogLevel(LogLevel::Warning);
  struct Case {
    float fps;
    float bestLap;  // s, the slowest best lap allowed
  };
  for (const Case& c : {Case{60, 75}, Case{5, 80}}) {
    SCOPED_TRACE(::testing::Message() << c.fps << " fps");
    RaceToTheFinish(c.fps, c.bestLap);
  }
}

void RaceSceneTest::RaceToTheFinish(float fps, float bestLap) {
  Load();
  manager->Autopilot();
  std::vector<Vec3> line;
  for (float d = 0; d < circuit->Length; d += 2) line.push_back(circuit->GetRoutePosition(d));
  std::array<float, 4> worst{};
  int frames = 0;
  auto allDone = [&] {
    for (int i = 0; i < 4; ++i)
      if (manager->finishTime(i) == 0) return false;
    return true;
  };
  while (!allDone() && frames < 200 * fps) {
    Frames(1, 1 / fps);
    if (++frames % static_cast<int>(fps / 2) == 0 && manager->running)
      for (size_t i = 0; i < 4; ++i) worst[i] = std::max(worst[i], OffCentre(*manager->car[i], line));
  }
  ASSERT_TRUE(allDone());
  EXPECT_TRUE(manager->finished);
  EXPECT_EQ(manager->lap, manager->totalLaps + 1);
  std::array<int, 4> ranks{};
  for (int i = 0; i < 4; ++i) {
    EXPECT_LT(manager->bestLapTime(i), bestLap) << "car " << i;
    EXPECT_LT(worst[static_cast<size_t>(i)], 7.5f) << "car " << i << " left the road";
    EXPECT_EQ(manager->tracker(i)->CurrentLap(), 3);
    ranks[static_cast<size_t>(i)] = manager->RankOf(i);
  }
  std::array<int, 4> sorted = ranks;
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(sorted, (std::array<int, 4>{1, 2, 3, 4}));
  EXPECT_EQ(manager->position, ranks[0]);
  // The first across the line leads on distance too.
  int first = 0;
  for (int i = 1; i < 4; ++i)
    if (manager->finishTime(i) < manager->finishTime(first)) first = i;
  EXPECT_EQ(ranks[static_cast<size_t>(first)], 1);
}

// Neither the results nor the pause menu is a dead end: both lead to the garage through the loader,
// and a paused game runs again there.
TEST_F(RaceSceneTest, ResultsAndPauseMenuLeaveForTheGarage) {
  SetMinLogLevel(LogLevel::Warning);
  for (bool fromPause : {false, true}) {
    Load();
    if (fromPause) {
      auto* menu = engine->FindObjectOfType<game::MainMenu>();
      auto* toggle = engine->FindObjectOfType<Toggle>();
      ASSERT_NE(menu, nullptr);
      ASSERT_NE(toggle, nullptr);
      toggle->SetIsOnFromUser(true);
      ASSERT_EQ(engine->time().timeScale, 0);
      menu->Garage();
    } else {
      manager->Garage();
    }
    for (int i = 0; i < 600 && engine->activeSceneName() != "MainGarage"; ++i) Frames(1);
    EXPECT_EQ(engine->activeSceneName(), "MainGarage") << (fromPause ? "from the pause menu" : "from the results");
    EXPECT_EQ(engine->time().timeScale, 1);
  }
}

TEST_F(RaceSceneTest, EscPausesAndResumesAndThePadMovesThroughThePauseMenu) {
  InputSystem* input = engine->GetSystem<InputSystem>();
  engine->AddSystem(std::make_unique<UiSystem>(input));  // the menu's buttons, reached by the pad
  Load();
  auto* pause = engine->FindObjectOfType<game::MenuPause>();
  ASSERT_NE(pause, nullptr);
  auto key = [&](std::string_view k) {
    input->SetKey(k, true);
    Frames(1);
    input->SetKey(k, false);
    Frames(1);
  };
  key("escape");
  EXPECT_TRUE(pause->paused);
  EXPECT_EQ(engine->time().timeScale, 0);
  EXPECT_TRUE(pause->menuPanel->activeInHierarchy());
  EXPECT_TRUE(pause->toggle->isOn()) << "the switch shows the pause";
  key("escape");
  EXPECT_FALSE(pause->paused);
  EXPECT_EQ(engine->time().timeScale, 1);

  // A pad: Start (Esc) pauses, the d-pad walks the menu, B resumes.
  key("escape");
  key("pad down");
  EXPECT_FALSE(std::get<std::string>(engine->inspector().Read("FocusNavigator.focused")).empty());
  key("pad b");
  EXPECT_FALSE(pause->paused);
  EXPECT_FALSE(pause->menuPanel->activeInHierarchy());

  // A window left for another program pauses, and stays paused on coming back.
  input->windowFocused = false;
  Frames(1);
  EXPECT_TRUE(pause->paused);
  input->windowFocused = true;
  Frames(2);
  EXPECT_TRUE(pause->paused);
}

// Two runs of the game (the drivers' wander follows the game clock, so each starts afresh).
TEST_F(RaceSceneTest, TheSameRaceTwiceIsTheSameRace) {
  SetMinLogLevel(LogLevel::Warning);
  std::array<std::array<float, 4>, 2> progress{};
  for (auto& run : progress) {
    TearDown();
    SetUp();
    Load();
    manager->Autopilot();
    Seconds(40);
    for (int i = 0; i < 4; ++i) run[static_cast<size_t>(i)] = manager->tracker(i)->_progressDistance;
  }
  EXPECT_GT(progress[0][1], 500.0f);
  EXPECT_EQ(progress[0], progress[1]);
}

}  // namespace
}  // namespace cw
