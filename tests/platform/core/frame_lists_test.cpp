// The per-callback frame lists: they hold only what has work to do and follow enable, disable,
// destroy, activation and re-parenting as a walk over the whole scene would.
#include <functional>
#include <string>
#include <vector>

#include "engine_fixture.h"

namespace cw {
namespace {

// Ticker and Fixed append to one shared log, g_calls, from their callbacks, and the tests compare
// that log with the exact sequence a walk over the scene would give. Frame() empties the log, runs
// one engine frame and returns what was called. Scene changes are injected through a Ticker's
// onUpdate, so they land while the update pass is still going through its list. The order of the
// labels therefore shows both who was listed and where the pass stood when the change came.
std::vector<std::string> g_calls;

// Runs `onUpdate` once from its Update, to change the scene in the middle of the pass.
class Ticker : public Behaviour<Ticker> {
 public:
  static constexpr std::string_view kTypeName = "Ticker";
  std::string label;
  std::function<void()> onUpdate;
  void Update() override {
    g_calls.push_back(label);
    // The callback is moved out and the member emptied before the call, so a change runs once and
    // the following pass shows only its lasting effect.
    if (auto fn = std::exchange(onUpdate, nullptr)) fn();
  }
};

class Fixed : public Behaviour<Fixed> {
 public:
  static constexpr std::string_view kTypeName = "Fixed";
  void FixedUpdate() override { g_calls.push_back("fixed"); }
};

class Still : public Behaviour<Still> {
 public:
  static constexpr std::string_view kTypeName = "Still";
  int awakened = 0;
  void Awake() override { ++awakened; }
};

class FrameListsTest : public testing::EngineFixture {
 protected:
  Ticker* Add(Scene& s, const std::string& name, Transform* parent = nullptr) {
    auto* t = s.CreateObject(name, parent)->AddComponent<Ticker>();
    t->label = name;
    return t;
  }
  std::vector<std::string> Frame() {
    g_calls.clear();
    // Time left over from a short frame carries into the next one: 0.01 s here and a later 0.02 s
    // make 0.03 s, which is one 0.02 s step with 0.01 s to spare.
    engine->Frame(0.01f);  // no physics step
    return g_calls;
  }
  using Calls = std::vector<std::string>;
};

TEST_F(FrameListsTest, OnlyComponentsWithAFrameCallbackAreListed) {
  Scene& s = LoadScene([&](Scene& s) {
    for (int i = 0; i < 300; ++i) s.CreateObject("prop")->AddComponent<Still>();
    Add(s, "mover");
    s.CreateObject("wheel")->AddComponent<Fixed>();
  });
  // Of 302 components only two are listed. Neither overrides Start, so having a frame callback is
  // enough to wait here, while the 300 Still components, with nothing but Awake, stay out.
  EXPECT_EQ(s.ListedCount(0), 2u);  // waiting to start
  Frame();
  EXPECT_EQ(s.ListedCount(0), 0u);
  EXPECT_EQ(s.ListedCount(1), 1u);  // fixed step
  EXPECT_EQ(s.ListedCount(2), 1u);  // frame
  EXPECT_EQ(s.ListedCount(3), 0u);  // after frame
  // Awake does not depend on the lists: a component that is in none of them still gets it once.
  EXPECT_EQ(s.FindObjectOfType<Still>()->awakened, 1);
  g_calls.clear();
  engine->Frame(0.02f);
  EXPECT_EQ(g_calls, (Calls{"fixed", "mover"}));
}

// What the scene change does during the pass, and what that pass and the next one then call.
struct MidPassCase {
  const char* name;
  // Runs inside A's Update, so A is already in the log while B and C are still to come in that
  // pass.
  std::function<void(Ticker& a, Ticker& b, Ticker& c)> change;
  std::vector<std::string> samePass, nextPass;
  // B is disabled after the first frame, not at creation, so it has already started and enabling
  // it again can take effect in the same pass.
  bool bStartsDisabled = false;
};

TEST_F(FrameListsTest, ChangesDuringAPassMatchAWalkOfTheWholeScene) {
  const MidPassCase cases[] = {
      {"a later one enabled runs in the same pass",
       [](Ticker&, Ticker& b, Ticker&) { b.SetEnabled(true); },
       {"A", "B", "C"},
       {"A", "B", "C"},
       true},
      {"an earlier one enabled waits for the next pass",
       [](Ticker& a, Ticker&, Ticker& c) {
         // A switches itself off during its own Update and C, last in the pass, switches it on
         // again. The pass is beyond A's place by then, so A is logged once and runs again next
         // time.
         a.SetEnabled(false);
         c.onUpdate = [&a] { a.SetEnabled(true); };
       },
       {"A", "B", "C"},
       {"A", "B", "C"}},
      {"a later one disabled is skipped",
       [](Ticker&, Ticker&, Ticker& c) { c.SetEnabled(false); },
       {"A", "B"},
       {"A", "B"}},
      {"a later object deactivated is skipped",
       [](Ticker&, Ticker&, Ticker& c) { c.gameObject().SetActive(false); },
       {"A", "B"},
       {"A", "B"}},
      {"a destroyed one runs until the end of the frame",
       [](Ticker& a, Ticker&, Ticker& c) { a.engine().Destroy(&c.gameObject()); },
       {"A", "B", "C"},
       {"A", "B"}},
      {"a destroyed component runs until the end of the frame",
       [](Ticker& a, Ticker&, Ticker& c) { a.engine().Destroy(&c); },
       {"A", "B", "C"},
       {"A", "B"}},
      {"a later object re-parented under an inactive one is skipped",
       [](Ticker&, Ticker&, Ticker& c) {
         // C stays active itself; only its new parent is hidden. Being inactive through an
         // ancestor must take it out of the running pass as well.
         GameObject* hidden = c.gameObject().scene()->CreateObject("hidden");
         hidden->SetActive(false);
         c.transform().SetParent(&hidden->transform());
       },
       {"A", "B"},
       {"A", "B"}},
      {"re-parenting keeps this pass's order and sets the next one's",
       [](Ticker& a, Ticker&, Ticker& c) { c.transform().SetParent(&a.transform()); },
       {"A", "B", "C"},
       {"A", "C", "B"}},
  };
  // A fresh scene for each case keeps one change from reaching the next. In the last case C moves
  // under A: the running pass keeps A, B, C, and the next walk, depth first, gives A, C, B.
  for (const MidPassCase& tc : cases) {
    Ticker *a = nullptr, *b = nullptr, *c = nullptr;
    LoadScene([&](Scene& s) {
      a = Add(s, "A");
      b = Add(s, "B");
      c = Add(s, "C");
    });
    Frame();  // all started
    if (tc.bStartsDisabled) b->SetEnabled(false);
    a->onUpdate = [&] { tc.change(*a, *b, *c); };
    EXPECT_EQ(Frame(), tc.samePass) << tc.name;
    EXPECT_EQ(Frame(), tc.nextPass) << tc.name;
  }
}

// Showing the object puts it among those waiting to start, and starts are handled at the head of a
// frame, so it misses the rest of this pass.
TEST_F(FrameListsTest, AnObjectShownDuringAPassStartsInTheNextFrame) {
  Ticker* late = nullptr;
  Ticker* a = nullptr;
  LoadScene([&](Scene& s) {
    a = Add(s, "A");
    late = Add(s, "late");
    late->gameObject().SetActive(false);
  });
  Frame();
  a->onUpdate = [&] { late->gameObject().SetActive(true); };
  EXPECT_EQ(Frame(), (Calls{"A"}));  // shown mid-frame: not started before its first step
  EXPECT_EQ(Frame(), (Calls{"A", "late"}));
}

TEST_F(FrameListsTest, ExecutionOrderAndDepthFirstOrderSurviveReparenting) {
  Ticker *a = nullptr, *b = nullptr, *child = nullptr;
  LoadScene([&](Scene& s) {
    a = Add(s, "A");
    b = Add(s, "B");
    child = Add(s, "child", &b->transform());
  });
  EXPECT_EQ(Frame(), (Calls{"A", "B", "child"}));
  // The tree becomes B, then child, then A, each inside the one before, so A now runs last
  // although it was created first.
  a->transform().SetParent(&child->transform());
  EXPECT_EQ(Frame(), (Calls{"B", "child", "A"}));
  // The log is the same as before but for another reason: A is appended behind B as a root and
  // does not return to its old first place.
  a->transform().SetParent(nullptr);
  EXPECT_EQ(Frame(), (Calls{"B", "child", "A"}));  // a new root goes last
}

TEST_F(FrameListsTest, AnObjectKeptAcrossScenesKeepsRunning) {
  Ticker* kept = nullptr;
  LoadScene([&](Scene& s) {
    kept = Add(s, "kept");
    Add(s, "gone");
  });
  engine->DontDestroyOnLoad(kept->gameObject());
  EXPECT_EQ(Frame(), (Calls{"kept", "gone"}));  // the persistent scene runs first
  LoadScene({}, "Next");
  EXPECT_EQ(Frame(), (Calls{"kept"}));
  // The kept object ran in this frame, yet the active scene lists nobody: its entry moved with it
  // to the persistent scene.
  EXPECT_EQ(engine->activeScene()->ListedCount(2), 0u);
}

}  // namespace
}  // namespace cw
