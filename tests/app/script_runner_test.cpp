// Scripted runs: commands in, one JSON object a line out.
#include "app/script_runner.h"

#include <gtest/gtest.h>

#include <sstream>

#include "content/content.h"
#include "engine_fixture.h"

namespace cw::app {
namespace {

// Runs small scripts against a test engine and checks the JSON lines they print, with no game
// hooks unless a test passes some. Each Run builds a new runner, so nothing held carries over, but
// the engine and its scene do. The output stream is a fixture member that Run does not clear: a
// second Run in the same test returns the first one's lines as well. Word splitting is tested on
// its own at the end.
class ScriptRunnerTest : public cw::testing::EngineFixture {
 protected:
  std::ostringstream out;
  std::vector<std::string> Run(const std::string& script, ScriptHooks hooks = {}) {
    ScriptRunner runner(*engine, std::move(hooks), out);
    runner.LoadText(script);
    for (int i = 0; i < 100000 && !runner.Finished() && !runner.QuitRequested(); ++i) {
      runner.Step();
      if (runner.Finished() || runner.QuitRequested()) break;
      engine->Frame(1.0f / 60.0f);
    }
    // Copied out because the runner is local to this call.
    failures = runner.Failures();
    std::vector<std::string> lines;
    std::istringstream in(out.str());
    for (std::string l; std::getline(in, l);) lines.push_back(l);
    return lines;
  }
  int failures = 0;
};

TEST_F(ScriptRunnerTest, BootReachesTheGarageAfterTheSplash) {
  content::RegisterContent(*engine);
  engine->LoadSceneNow("Splash");
  auto lines = Run("scene\nwait 3s\nscene\n");
  // The wait prints a line too, so the second scene record is at index 2.
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0], R"({"scene": "Splash"})");
  EXPECT_EQ(lines[2], R"({"scene": "MainGarage"})");
}

TEST_F(ScriptRunnerTest, StoreValuesRoundTripAndErrorsAreReportedButTheRunGoesOn) {
  LoadScene([](Scene& s) { s.CreateObject("Panel")->CreateChild("Label"); });
  auto lines =
      Run("set int Cash 1500\nget int Cash\nset string CurrentCarID \"0 10\"\nget string CurrentCarID\n"
          "get float Missing\nnonsense\nactive Panel/Label\nactive Nowhere\nquit\nget int Cash\n");
  // Ten commands but nine lines: quit prints its own and ends the run before the last get.
  ASSERT_EQ(lines.size(), 9u);
  EXPECT_EQ(lines[1], R"({"key": "Cash", "value": 1500})");
  EXPECT_EQ(lines[3], R"({"key": "CurrentCarID", "value": "0 10"})");
  EXPECT_EQ(lines[4], R"({"key": "Missing", "value": 0})");
  EXPECT_EQ(lines[5], R"({"error": "unknown command: nonsense"})");
  EXPECT_EQ(lines[6], R"({"path": "Panel/Label", "active": true})");
  EXPECT_NE(lines[7].find("error"), std::string::npos);
  // The unknown command and the missing object. Reading a key that was never set gives 0 and is no
  // failure.
  EXPECT_EQ(failures, 2);
}

class Counter : public Behaviour<Counter> {
 public:
  static constexpr std::string_view kTypeName = "Counter";
  int value = 0;
  static void BindOperations(OperationBinder<Counter>& b) { b.Add("AddAmount", &Counter::AddAmount); }
  void AddAmount(int n) { value += n; }
};

TEST_F(ScriptRunnerTest, CallsOperationsByNameOnAPathOrTheOnlyComponentOfItsType) {
  Counter* c = nullptr;
  LoadScene([&](Scene& s) { c = s.CreateObject("Box")->AddComponent<Counter>(); });
  // The lambda reads the counter when asked, so the state command at the end sees 5 + 2 = 7; the
  // refused call adds nothing.
  engine->inspector().Publish("Counter.value", [&] { return InspectValue{c->value}; });
  auto lines =
      Run("call Box Counter.AddAmount 5\ncall * Counter.AddAmount 2\ncall * Counter.Nope\nstate Counter.value\n");
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_NE(lines[2].find("error"), std::string::npos);
  EXPECT_EQ(lines[3], R"({"state": "Counter.value", "value": 7})");
}

TEST_F(ScriptRunnerTest, WaitsCountTheirOwnClocks) {
  LoadScene();
  // With game time stopped, only a wait on unscaled time can end. Half a second is 30 frames, and
  // the 0.02 tolerance allows about one frame more or less.
  engine->time().timeScale = 0;
  Run("wait 0.5rs\n");
  EXPECT_NEAR(engine->time().unscaledTime, 0.5f, 0.02f);
  EXPECT_FLOAT_EQ(engine->time().time, 0.0f);
  engine->time().timeScale = 1;
  int64_t before = engine->time().frameCount;
  Run("wait 30f\n");
  // Exact because Run plays no frame after the script has finished.
  EXPECT_EQ(engine->time().frameCount - before, 30);
}

TEST(SplitWordsTest, QuotedWordsKeepSpaces) {
  EXPECT_EQ(SplitWords(R"(call "Main Garage/Button" X.Y)"),
            (std::vector<std::string>{"call", "Main Garage/Button", "X.Y"}));
  // Leading, trailing and repeated spaces produce no empty words.
  EXPECT_EQ(SplitWords("  wait   3s "), (std::vector<std::string>{"wait", "3s"}));
}

}  // namespace
}  // namespace cw::app
