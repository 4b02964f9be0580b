// The frame order every component relies on, pinned as a recorded sequence of callbacks.
#include <string>
#include <vector>

#include "engine_fixture.h"

namespace cw {
namespace {

// A Recorder writes its label and the callback's name to the global g_log, so the order of the
// lines is the order in which the engine made the calls. The tests build a scene, run frames or
// change an object, and compare the log with the expected lines. The log outlives a test, so each
// one clears it before it starts and again before a part it measures.
std::vector<std::string> g_log;

class Recorder : public Behaviour<Recorder> {
 public:
  static constexpr std::string_view kTypeName = "Recorder";
  std::string label;
  int order = 0;
  bool spawnInUpdate = false;
  Ref<GameObject> spawnTemplate;

  int ExecutionOrder() const override { return order; }
  void Awake() override { g_log.push_back(label + ".Awake"); }
  void OnEnable() override { g_log.push_back(label + ".OnEnable"); }
  void Start() override { g_log.push_back(label + ".Start"); }
  void FixedUpdate() override { g_log.push_back(label + ".FixedUpdate"); }
  void Update() override {
    g_log.push_back(label + ".Update");
    if (spawnInUpdate && spawnTemplate) {
      // Cleared before the copy is made, so A spawns once and not in every Update.
      spawnInUpdate = false;
      GameObject* copy = engine().Instantiate(*spawnTemplate);
      // Awake and OnEnable have already run inside Instantiate under the template's label, so the
      // new label first shows at Start. That is why the log has proto.Awake but spawned.Start.
      copy->GetComponent<Recorder>()->label = "spawned";
      g_log.push_back("instantiated");
    }
  }
  void LateUpdate() override { g_log.push_back(label + ".LateUpdate"); }
  void OnDisable() override { g_log.push_back(label + ".OnDisable"); }
  void OnDestroy() override { g_log.push_back(label + ".OnDestroy"); }
};

class LifecycleTest : public testing::EngineFixture {};

TEST_F(LifecycleTest, CallbackOrderAcrossCreateInstantiateDeactivateDestroy) {
  g_log.clear();
  GameObject* a = nullptr;
  GameObject* b = nullptr;
  engine->resources().RegisterTemplate("Proto", [] {
    auto proto = std::make_unique<GameObject>("Proto");
    proto->AddComponent<Recorder>()->label = "proto";
    return proto;
  });
  LoadScene([&](Scene& s) {
    a = s.CreateObject("A");
    auto* ra = a->AddComponent<Recorder>();
    ra->label = "A";
    ra->spawnInUpdate = true;
    ra->spawnTemplate = engine->resources().Load("Proto");
    b = s.CreateObject("B");
    auto* rb = b->AddComponent<Recorder>();
    rb->label = "B";
    // Lower orders run first, so B goes ahead of A, which has order 0, although A was created
    // earlier.
    rb->order = -1;  // declared to run first
  });
  // Creation callbacks wait for the whole scene, in execution order, then scene order.
  EXPECT_EQ(g_log, (std::vector<std::string>{"B.Awake", "B.OnEnable", "A.Awake", "A.OnEnable"}));

  g_log.clear();
  // The copy gets neither Update nor LateUpdate in the frame that made it, since it has not
  // started yet.
  engine->Frame(0.02f);  // exactly one physics step
  EXPECT_EQ(g_log, (std::vector<std::string>{"B.Start", "A.Start", "B.FixedUpdate", "A.FixedUpdate", "B.Update",
                                             "A.Update", "proto.Awake", "proto.OnEnable", "instantiated",
                                             "B.LateUpdate", "A.LateUpdate"}));
  // The copy made mid-frame starts before its first step of the next frame.
  g_log.clear();
  engine->Frame(0.02f);
  EXPECT_EQ(g_log.front(), "spawned.Start");

  g_log.clear();
  // OnDisable is called at once, inside SetActive, without waiting for a frame.
  a->SetActive(false);
  EXPECT_EQ(g_log, (std::vector<std::string>{"A.OnDisable"}));
  g_log.clear();
  engine->Frame(0.0f);
  // With a start position of 0, rfind can match only at the beginning, so this is a test for the
  // prefix. B and the copy may still log.
  for (auto& line : g_log) EXPECT_NE(line.rfind("A.", 0), 0u) << line;

  g_log.clear();
  Ref<GameObject> bref = b;
  engine->Destroy(b);
  EXPECT_TRUE(bref);  // destroy is deferred to the end of the frame
  engine->Frame(0.0f);
  EXPECT_FALSE(bref);
  // OnDestroy comes after all the frame's other callbacks, because the object lives until the
  // frame ends.
  EXPECT_EQ(g_log.back(), "B.OnDestroy");
}

TEST_F(LifecycleTest, InactiveObjectIsCreatedWhenFirstShown) {
  g_log.clear();
  GameObject* parent = nullptr;
  LoadScene([&](Scene& s) {
    parent = s.CreateObject("Parent");
    parent->SetActive(false);
    // The child is active itself, but its hidden parent holds back even Awake until it is shown.
    s.CreateObject("Child", &parent->transform())->AddComponent<Recorder>()->label = "child";
  });
  EXPECT_TRUE(g_log.empty());
  parent->SetActive(true);
  EXPECT_EQ(g_log, (std::vector<std::string>{"child.Awake", "child.OnEnable"}));
}

TEST_F(LifecycleTest, TimeScaleZeroStopsStepsButNotFrames) {
  g_log.clear();
  LoadScene([](Scene& s) { s.CreateObject("A")->AddComponent<Recorder>()->label = "A"; });
  engine->time().timeScale = 0;
  g_log.clear();
  Frames(5, 0.02f);
  int steps = 0, updates = 0;
  for (auto& l : g_log) {
    steps += l == "A.FixedUpdate";
    updates += l == "A.Update";
  }
  EXPECT_EQ(steps, 0);
  EXPECT_EQ(updates, 5);
  EXPECT_FLOAT_EQ(engine->time().time, 0.0f);

  engine->time().timeScale = 0.5f;
  g_log.clear();
  // At half speed each frame adds 0.01 s, half a step, so a step falls due every second frame.
  Frames(10, 0.02f);  // 0.1 s of game time: five steps
  steps = 0;
  for (auto& l : g_log) steps += l == "A.FixedUpdate";
  EXPECT_EQ(steps, 5);
}

}  // namespace
}  // namespace cw
