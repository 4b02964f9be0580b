// Scoring driven the way a scripted run drives: held inputs on the real worlds, read back through
// the published state. Nothing here sets a score.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "../content/driving_fixture.h"
#include "app/script_runner.h"
#include "game/core/wallet.h"

namespace cw::app {
namespace {

class ScriptedScoring : public cw::testing::DrivingFixture {
 protected:
  // Runs the script and returns what it printed, one JSON object a line.
  std::string Run(const std::string& script) {
    std::ostringstream out;
    ScriptHooks hooks;
    // The game's hook, less its axis fallback: held values go to the player's car every frame.
    hooks.input = [](const HeldInput& now, const HeldInput&) -> std::optional<std::string> {
      VehicleController* car = game::TheManager::vehicleController.Get();
      if (!car) return std::string("no car");
      if (now.gas) car->gasInput = *now.gas;
      if (now.brake) car->brakeInput = *now.brake;
      if (now.steer) car->steerInput = *now.steer;
      if (now.handbrake) car->handbrakeInput = *now.handbrake;
      return std::nullopt;
    };
    ScriptRunner runner(*engine, std::move(hooks), out);
    runner.LoadText(script);
    for (int i = 0; i < 20000 && !runner.Finished() && !runner.QuitRequested(); ++i) {
      runner.Step();
      if (runner.Finished() || runner.QuitRequested()) break;
      engine->Frame(1.0f / 60.0f);
    }
    EXPECT_EQ(runner.Failures(), 0) << out.str();
    return out.str();
  }
  static bool Has(const std::string& out, const std::string& line) { return out.find(line) != std::string::npos; }
};

TEST_F(ScriptedScoring, AHandbrakeTurnInTheOpenWorldScoresADriftAndPays) {
  const std::string out =
      Run("load Freeroam2\nwait 60f\nset int Cash 1000\n"
          "input gas 1\nwait 5s\n"
          "input steer -1\ninput handbrake 1\ninput gas 0.4\nwait 2s\n"
          "state MenuController.scoreTypeText\nstate MenuController.cashBonusActive\n"
          "input handbrake 0\ninput steer 0\ninput gas 0\ninput brake 1\nwait 3s\n"
          "state MenuController.driftActivated\nget int Cash\n");
  EXPECT_TRUE(Has(out, R"({"state": "MenuController.scoreTypeText", "value": "GOOD DRIFT!"})")) << out;
  EXPECT_TRUE(Has(out, R"({"state": "MenuController.cashBonusActive", "value": true})")) << out;
  EXPECT_TRUE(Has(out, R"({"state": "MenuController.driftActivated", "value": false})")) << out;
  EXPECT_GT(Menu().driftKM, 0.02f);
  EXPECT_GT(game::Wallet(store, game::TheManager::currentPlayerName).Balance(game::Wallet::kCash), 1000)
      << "the bonus was paid";
}

TEST_F(ScriptedScoring, AFullGasRunOffTheStuntKickerScoresAJump) {
  Run("load Stunt\nwait 60f\ninput gas 1\nwait 12s\ninput gas 0\ninput brake 1\nwait 2s\n");
  game::MenuController& m = Menu();
  EXPECT_GT(m.totalJumpScore, 10) << "more than 10 m in the air";
  EXPECT_GT(m.bestJumpScore, 10);
  EXPECT_GT(m.jumpKM, 0.01f);
  EXPECT_FALSE(m.jumpActivated);
}

}  // namespace
}  // namespace cw::app
