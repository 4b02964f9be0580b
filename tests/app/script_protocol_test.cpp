// The script protocol through the real runner and the game's hooks: held inputs and fingers,
// object arguments, seeds, tilt, and what each command says when it cannot do its job.
#include <gtest/gtest.h>

#include <sstream>

#include "app/game_services.h"
#include "app/json.h"
#include "app/script_hooks.h"
#include "app/script_runner.h"
#include "content/content.h"
#include "engine_fixture.h"
#include "game/core/player_input_route.h"
#include "game/core/the_manager.h"
#include "platform/input/input_system.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/physics_system.h"
#include "platform/physics/rigidbody.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/slider.h"
#include "platform/ui/ui_system.h"
#include "platform/vehicle/vehicle_controller.h"

namespace cw::app {
namespace {

// Plays short scripts through a real ScriptRunner with the game's own hooks and compares the
// printed JSON lines and the engine's state with what each command should do. Recorder notes every
// operation call that reaches it, so a test can tell a refused call from one that ran. The
// fixture's Run keeps one runner for the whole test, so an input held or a finger pressed in one
// script is still down in the next. The JSON string test at the end needs neither engine nor
// runner.
class Recorder : public Behaviour<Recorder> {
 public:
  static constexpr std::string_view kTypeName = "Recorder";
  std::vector<std::string> calls;
  // The parameter types bound here decide what the script's words must convert to, and the
  // refusals in the command table name them, as in "takes a string and a bool".
  static void BindOperations(OperationBinder<Recorder>& b) {
    b.Add("SelectCar", &Recorder::SelectCar);
    b.Add("ShopTrigger", &Recorder::ShopTrigger);
    b.Add("Follow", &Recorder::Follow);
    b.Add("Weigh", &Recorder::Weigh);
  }
  void SelectCar(int id) { calls.push_back("SelectCar " + std::to_string(id)); }
  void ShopTrigger(std::string name, bool inside) {
    calls.push_back("ShopTrigger " + name + (inside ? " in" : " out"));
  }
  // Uses the target without a null check: a name that finds no object has to be refused before the
  // call gets here.
  void Follow(GameObject* target) { calls.push_back("Follow " + target->name()); }
  // The cast to int keeps the record short: a mass of 1400 reads "Weigh 1400", without the
  // decimals to_string gives a float.
  void Weigh(Rigidbody* body) { calls.push_back("Weigh " + std::to_string(static_cast<int>(body->mass))); }
};

class ScriptProtocolTest : public cw::testing::EngineFixture {
 protected:
  Options options;
  std::unique_ptr<GameServices> services;
  std::unique_ptr<ScriptRunner> runner;
  std::ostringstream out;
  InputSystem* input = nullptr;

  // The base class goes first because the systems are added to its engine. The input system comes
  // before the UI system, which takes its pointer.
  void SetUp() override {
    EngineFixture::SetUp();
    options.profile = ":memory:";
    services = std::make_unique<GameServices>(options);
    input = engine->AddSystem(std::make_unique<InputSystem>());
    engine->AddSystem(std::make_unique<UiSystem>(input));
    engine->AddSystem(std::make_unique<PhysicsSystem>());
  }
  void TearDown() override {
    // The runner goes first, since its hooks were made from the engine and the services. The
    // statics cleared after it outlive a test, and a car or axis reader left there would leak into
    // the next one.
    runner.reset();
    game::TheManager::ResetAll();
    game::PlayerInputRoute::axisReader = nullptr;
    EngineFixture::TearDown();
  }

  // Plays `script` to its end, a frame between steps; returns the lines printed meanwhile.
  std::vector<std::string> Run(const std::string& script) {
    // Made on first use and then reused. A fresh runner per script would forget held inputs and
    // fingers, which several tests carry from one Run to the next.
    if (!runner) runner = std::make_unique<ScriptRunner>(*engine, MakeScriptHooks(*engine, *services), out);
    // Empties the stream so that the lines returned belong to this script alone.
    out.str("");
    runner->LoadText(script);
    // The bound stops a script that never finishes: 100000 frames at 1/60 s are about 28 minutes
    // of play. Past it, Run returns what was printed so far.
    for (int i = 0; i < 100000; ++i) {
      runner->Step();
      // Tested between the step and the frame, so no extra frame plays once the script has ended.
      if (runner->Finished() || runner->QuitRequested()) break;
      engine->Frame(1.0f / 60.0f);
    }
    std::vector<std::string> lines;
    std::istringstream in(out.str());
    for (std::string l; std::getline(in, l);) lines.push_back(l);
    return lines;
  }
  // For commands that print exactly one line. Any other count comes back as text such as "(0
  // lines)", which equals no JSON record, so the comparison fails with the count instead of
  // indexing an empty vector.
  std::string One(const std::string& command) {
    auto lines = Run(command + "\n");
    return lines.size() == 1 ? lines[0] : "(" + std::to_string(lines.size()) + " lines)";
  }
};

TEST_F(ScriptProtocolTest, EachCommandPrintsItsRecordOrItsError) {
  Recorder* recorder = nullptr;
  LoadScene([&](Scene& s) {
    recorder = s.CreateObject("Garage")->AddComponent<Recorder>();
    s.CreateObject("Car")->AddComponent<Rigidbody>()->mass = 1400;
    s.CreateObject("Box");
  });
  // The cases run in order on one scene and one runner. Success echoes the whole command, with
  // inner quotes escaped. A word starting with @ names an object: plain Car is refused by Follow,
  // @Nowhere finds nothing, and @Box is found but has no Rigidbody for Weigh.
  const struct {
    const char* command;
    const char* printed;
  } cases[] = {
      {"seed 42", R"({"ok": "seed 42"})"},
      {"seed -1", R"({"error": "seed takes a whole number: seed -1"})"},
      {"clock 2200-12-31T23:59:00", R"({"ok": "clock 2200-12-31T23:59:00"})"},
      {"clock 9999-03-30T00:00:00", R"({"error": "clock takes a year from 1970 to 2200: clock 9999-03-30T00:00:00"})"},
      {"clock 1969-12-31T23:59:59", R"({"error": "clock takes a year from 1970 to 2200: clock 1969-12-31T23:59:59"})"},
      {"tilt 0.1 -0.9 0.2", R"({"ok": "tilt 0.1 -0.9 0.2"})"},
      {"tilt 0 1", R"({"error": "tilt takes X Y Z: tilt 0 1"})"},
      {"wait 2x", R"({"error": "wait takes 30f, 1.5s or 0.3rs: wait 2x"})"},
      {"wait -1s", R"({"error": "wait takes 30f, 1.5s or 0.3rs: wait -1s"})"},
      {"input fuel 1", R"({"error": "input takes gas|brake|steer|handbrake|boost VALUE|release: input fuel 1"})"},
      {"input gas lots", R"({"error": "input takes gas|brake|steer|handbrake|boost VALUE|release: input gas lots"})"},
      {"move Box 10 10", R"({"error": "Box is not pressed"})"},
      {"release Box", R"({"error": "Box is not pressed"})"},
      {"call * Recorder.SelectCar 7", R"({"ok": "call * Recorder.SelectCar 7"})"},
      {"call * Recorder.SelectCar banana", R"({"error": "SelectCar takes an int"})"},
      {"call * Recorder.SelectCar 2.5", R"({"error": "SelectCar takes an int"})"},
      {"call * Recorder.SelectCar", R"({"error": "SelectCar takes an int"})"},
      {"call * Recorder.SelectCar 1 2", R"({"error": "SelectCar takes an int"})"},
      {"call * Recorder.ShopTrigger \"Tuning Shop\" true",
       R"({"ok": "call * Recorder.ShopTrigger \"Tuning Shop\" true"})"},
      {"call * Recorder.ShopTrigger Shop maybe", R"({"error": "ShopTrigger takes a string and a bool"})"},
      {"call * Recorder.Follow @Car", R"({"ok": "call * Recorder.Follow @Car"})"},
      {"call * Recorder.Follow Car", R"({"error": "Follow takes an object"})"},
      {"call * Recorder.Follow @Nowhere", R"({"error": "no object named Nowhere"})"},
      {"call * Recorder.Weigh @Car", R"({"ok": "call * Recorder.Weigh @Car"})"},
      {"call * Recorder.Weigh @Box", R"({"error": "Weigh takes a Rigidbody"})"},
  };
  for (const auto& c : cases) EXPECT_EQ(One(c.command), c.printed) << c.command;
  // The refused "seed -1" and "tilt 0 1" came after the good ones, so these values also show that
  // a refused command leaves the earlier setting alone.
  EXPECT_EQ(engine->scenes().seed(), 42u);
  EXPECT_FLOAT_EQ(input->acceleration().y, -0.9f);
  // Only the calls that converted ran; none ran with a default.
  EXPECT_EQ(recorder->calls,
            (std::vector<std::string>{"SelectCar 7", "ShopTrigger Tuning Shop in", "Follow Car", "Weigh 1400"}));
}

TEST_F(ScriptProtocolTest, ASeedPinsTheNextScenesRandomSource) {
  float drawn = 0;
  engine->scenes().Register("Dice", [&](Scene& s) { drawn = s.random().Value(); });
  // The seed has to be given before the load, because the scene draws its number while it is being
  // built.
  auto first = [&](const std::string& seed) {
    Run("seed " + seed + "\n");
    engine->LoadSceneNow("Dice");
    return drawn;
  };
  float seven = first("7");
  EXPECT_NE(first("8"), seven);
  // Seed 7 is repeated after 8, so an equal draw depends on the seed and not on how many scenes
  // were loaded. The exact comparison is intended: the same source must give the same float.
  EXPECT_EQ(first("7"), seven);
}

// The test track's driver rewrites the car's inputs from the keys every frame, as on-screen
// pedals do; a held input still drives.
TEST_F(ScriptProtocolTest, AHeldInputKeepsDrivingWhileTheControlsRewriteTheCar) {
  content::RegisterContent(*engine);
  engine->LoadSceneNow("TestTrack");
  VehicleController* car = engine->activeScene()->FindObjectOfType<VehicleController>();
  ASSERT_NE(car, nullptr);
  // Held inputs reach the car through this static.
  game::TheManager::vehicleController = car;
  // 120 frames at 1/60 s are two seconds of full gas; the speed checked next is in km/h.
  Run("input gas 1\nwait 120f\n");
  EXPECT_GT(car->Speed(), 20.0f);
  float held = car->Speed();
  Run("input gas release\nwait 60f\n");
  EXPECT_LT(car->Speed(), held);  // handed back: the driver's idle keys let it coast
}

// Gas and brake share one axis, gas minus brake: 1 − 0.25 gives 0.75. Steering passes through
// unchanged and the handbrake becomes "Jump". Boost has no axis to fall back on, so it reports an
// error.
TEST_F(ScriptProtocolTest, WithoutAVehicleControllerInputsDriveTheAxes) {
  LoadScene();
  Run("input gas 1\ninput brake 0.25\ninput steer -0.5\ninput handbrake 1\nwait 2f\n");
  EXPECT_FLOAT_EQ(input->GetAxis("Vertical"), 0.75f);
  EXPECT_FLOAT_EQ(input->GetAxis("Horizontal"), -0.5f);
  EXPECT_FLOAT_EQ(input->GetAxis("Jump"), 1.0f);
  auto lines = Run("input gas release\ninput brake release\ninput boost 2\n");
  EXPECT_EQ(input->GetAxis("Vertical"), 0.0f);  // back to the (idle) keys
  // The second script never mentions steering; the value is still held from the first.
  EXPECT_FLOAT_EQ(input->GetAxis("Horizontal"), -0.5f);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_NE(lines[2].find("boost needs a vehicle-controller car"), std::string::npos);
}

TEST_F(ScriptProtocolTest, AnAxisReaderInControlTakesTheInputFromTheCar) {
  GameObject* walker = nullptr;
  VehicleController* car = nullptr;
  LoadScene([&](Scene& s) {
    walker = s.CreateObject("Walker");
    car = s.CreateObject("Car")->AddComponent<VehicleController>();
  });
  game::TheManager::vehicleController = car;
  // Recorder reads no axes. It only has to be a component on an object that can be switched off.
  game::PlayerInputRoute::axisReader = walker->AddComponent<Recorder>();
  Run("input gas 1\n");
  EXPECT_FLOAT_EQ(input->GetAxis("Vertical"), 1.0f);
  EXPECT_EQ(car->gasInput, 0.0f);
  // The gas is not sent again: the held value moves over to the car once the reader's object is
  // inactive, within the single frame waited.
  walker->SetActive(false);  // the player got back in
  Run("wait 1f\n");
  EXPECT_EQ(car->gasInput, 1.0f);
}

TEST_F(ScriptProtocolTest, AHeldFingerMovesAWidgetThatFollowsIt) {
  Slider* slider = nullptr;
  LoadScene([&](Scene& s) {
    GameObject* canvas = s.CreateObject("Canvas");
    canvas->AddComponent<Canvas>();
    GameObject* wheel = canvas->CreateChild("Wheel");
    // Width 400 sets the numbers below: 100 right of the centre is (200 + 100) / 400 = 0.75.
    wheel->AddComponent<RectTransform>()->sizeDelta = {400, 40};
    wheel->AddComponent<Image>();
    slider = wheel->AddComponent<Slider>();
  });
  auto lines = Run("press Wheel\nmove Wheel 100 0\nwait 1f\n");
  EXPECT_FLOAT_EQ(slider->value(), 0.75f);
  ASSERT_EQ(input->touchCount(), 1);  // the finger is down for touch readers too
  EXPECT_FLOAT_EQ(input->touches()[0].position.x, 960 + 100);
  // Offsets count from the wheel's centre, not from the finger's last place: −200 is the left
  // edge, value 0, whereas going on from +100 would give 0.25.
  Run("move Wheel -200 0\nrelease Wheel\nwait 1f\n");
  EXPECT_FLOAT_EQ(slider->value(), 0.0f);
  EXPECT_EQ(input->touchCount(), 0);
  EXPECT_EQ(One("release Wheel"), R"({"error": "Wheel is not pressed"})");
}

TEST_F(ScriptProtocolTest, ATimeLimitFailsARunThatIsStillGoing) {
  LoadScene();
  engine->time().timeScale = 0;  // a modal panel: game-time waits never end
  // Steps the runner by hand because the fixture's Run has no time limit and would play all its
  // frames on this wait.
  runner = std::make_unique<ScriptRunner>(*engine, MakeScriptHooks(*engine, *services), out);
  runner->LoadText("wait 1s\nscene\n");
  int frames = 0;
  for (; frames < 1000; ++frames) {
    runner->Step();
    if (runner->Finished() || runner->TimeLimitReached(2.0f)) break;
    engine->Frame(1.0f / 60.0f);
  }
  // The limit runs on although game time stands still: 2 s × 60 frames is 120. Reaching it prints
  // the error and counts as one failure; the scene command never starts.
  EXPECT_EQ(frames, 120);
  EXPECT_EQ(runner->Failures(), 1);
  EXPECT_NE(out.str().find(R"({"error": "time limit of 2 s reached after 1 of 2 commands"})"), std::string::npos);
}

TEST(JsonStringTest, EveryLineIsValidUtf8) {
  const struct {
    std::string in, out;
  } cases[] = {
      {"plain", R"("plain")"},
      {"quote \" back \\ tab \t", R"("quote \" back \\ tab \t")"},
      {"\x01", R"("\u0001")"},
      {"caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x9a\x97", "\"caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x9a\x97\""},  // kept
      {"a\xff"
       "b",
       R"("a\ufffdb")"},                                      // a stray byte
      {"\xc3", R"("\ufffd")"},                                // cut short
      {"\xc0\xaf", R"("\ufffd\ufffd")"},                      // overlong
      {"\xed\xa0\x80", R"("\ufffd\ufffd\ufffd")"},            // a surrogate
      {"\xf4\x90\x80\x80", R"("\ufffd\ufffd\ufffd\ufffd")"},  // past U+10FFFF
  };
  for (const auto& c : cases) EXPECT_EQ(JsonString(c.in), c.out) << c.out;
}

}  // namespace
}  // namespace cw::app
