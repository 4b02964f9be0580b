// Routines and named calls: their clocks, their owners, and stopping them.
#include "platform/routine/routine.h"

#include <vector>

#include "engine_fixture.h"

namespace cw {
namespace {

// Checks coroutines and calls by name that belong to a component. The waiter logs each step its
// routines reach and counts its ticks, so a test starts something, runs a known number of frames
// and reads how far it got. The fixture makes a new waiter for each test and runs one frame before
// the test begins.
class Waiter : public Behaviour<Waiter> {
 public:
  static constexpr std::string_view kTypeName = "Waiter";
  std::vector<std::string> log;
  int ticks = 0;

  // Makes Tick reachable by its name; the invoke tests depend on this entry.
  static void BindOperations(OperationBinder<Waiter>& b) { b.Add("Tick", &Waiter::Tick); }
  void Tick() { ++ticks; }

  Routine GameWait(float s) {
    log.push_back("start");
    co_await Seconds{s};
    log.push_back("game");
  }
  Routine RealWait(float s) {
    co_await RealSeconds{s};
    log.push_back("real");
  }
  Routine Frames2() {
    co_await NextFrame{};
    log.push_back("frame1");
    co_await NextFrame{};
    log.push_back("frame2");
  }
};

class RoutineTest : public testing::EngineFixture {
 protected:
  Waiter* w = nullptr;
  void SetUp() override {
    // Comes first, because loading the scene needs the engine the base fixture sets up.
    EngineFixture::SetUp();
    LoadScene([this](Scene& s) { w = s.CreateObject("W")->AddComponent<Waiter>(); });
    Frames(1);
  }
};

TEST_F(RoutineTest, RunsToFirstWaitAtOnceThenResumesOnItsClock) {
  w->StartRoutine(w->GameWait(0.5f));
  EXPECT_EQ(w->log, (std::vector<std::string>{"start"}));
  // 29 frames of 1/60 s make about 0.483 s, just short of the 0.5 s wait; two more make about
  // 0.517 s.
  Frames(29, 1.0f / 60);
  EXPECT_EQ(w->log.size(), 1u);
  Frames(2, 1.0f / 60);
  EXPECT_EQ(w->log.back(), "game");
}

TEST_F(RoutineTest, TimeScaleZeroFreezesGameWaitsButNotRealOnesOrFrames) {
  engine->time().timeScale = 0;
  w->StartRoutine(w->GameWait(0.1f));
  w->StartRoutine(w->RealWait(0.1f));
  w->StartRoutine(w->Frames2());
  Frames(10, 0.02f);
  // Ten frames of 0.02 s are 0.2 s of real time, enough for the real wait of 0.1 s, while the game
  // clock stood still.
  EXPECT_EQ(w->log, (std::vector<std::string>{"start", "frame1", "frame2", "real"}));
  engine->time().timeScale = 1;
  Frames(10, 0.02f);
  EXPECT_EQ(w->log.back(), "game");
}

TEST_F(RoutineTest, StoppedByHandleAndByDeactivation) {
  RoutineHandle h = w->StartRoutine(w->GameWait(0.1f));
  w->StopRoutine(h);
  w->StartRoutine(w->RealWait(0.1f));
  w->gameObject().SetActive(false);
  // Reactivating must not revive the routine that deactivation stopped, so "real" never gets
  // logged.
  w->gameObject().SetActive(true);
  Frames(30, 0.02f);
  EXPECT_EQ(w->log, (std::vector<std::string>{"start"}));
}

TEST_F(RoutineTest, NamedCallsRepeatPauseWhileHiddenAndCancelByName) {
  w->InvokeRepeating("Tick", 0, 1);
  Frames(1, 0.02f);
  EXPECT_EQ(w->ticks, 1);  // the first call comes at once
  // 50 frames of 0.02 s make the one second between calls.
  Frames(50, 0.02f);
  EXPECT_EQ(w->ticks, 2);
  w->gameObject().SetActive(false);
  Frames(100, 0.02f);
  EXPECT_EQ(w->ticks, 2);
  w->gameObject().SetActive(true);
  w->CancelInvoke("Tick");
  Frames(100, 0.02f);
  EXPECT_EQ(w->ticks, 2);
  EXPECT_FALSE(w->IsInvoking("Tick"));
}

TEST_F(RoutineTest, UnknownOperationDoesNothing) {
  EXPECT_FALSE(Operations::Call(*w, "NoSuchThing"));
  w->Invoke("NoSuchThing", 0);
  Frames(2);
  EXPECT_TRUE(Operations::Call(*w, "Tick"));
  // Exactly one tick: the named call just made, and none from the unknown name.
  EXPECT_EQ(w->ticks, 1);
}

}  // namespace
}  // namespace cw
