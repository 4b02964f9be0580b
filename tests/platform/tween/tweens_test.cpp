// Object tweens: curves and loops at chosen times, axes, the shorter way round, replacement,
// lifetime, clocks and callbacks.
#include "platform/tween/tweens.h"

#include <gtest/gtest.h>

#include "engine_fixture.h"
#include "platform/tween/tween_system.h"

namespace cw {
namespace {

// Drives tweens in fixed steps of 0.05 s. The first tests check the curve and loop arithmetic
// alone. The fixture tests then start tweens on objects in a loaded scene, run a whole number of
// frames and compare the transform, the handle and the completion counts. State moves only when a
// frame runs or a handle is told to complete or stop, so changes made between two Run calls show
// what a tween reads anew.
constexpr float kDt = 0.05f;

// The string given to Add is what OnComplete(*rig, "Arrived") looks up, so the two must match.
class Recorder : public Behaviour<Recorder> {
 public:
  static constexpr std::string_view kTypeName = "TweenRecorder";
  int arrived = 0;
  void Arrived() { ++arrived; }
  static void BindOperations(OperationBinder<Recorder>& b) { b.Add("Arrived", &Recorder::Arrived); }
};

class TweensTest : public testing::EngineFixture {
 protected:
  TweenSystem* system = nullptr;
  GameObject* pivot = nullptr;
  GameObject* rig = nullptr;

  void SetUp() override {
    EngineFixture::SetUp();
    // The engine takes over the unique_ptr; the raw pointer is kept to read ActiveCount later.
    system = engine->AddSystem(std::make_unique<TweenSystem>());
    // The rig sits at world x 10 so that local and world positions of its child differ. A test
    // that mixed them up would be off by 10.
    LoadScene([&](Scene& s) {
      rig = s.CreateObject("Rig");
      rig->transform().SetLocalPosition({10, 0, 0});
      pivot = rig->CreateChild("Pivot");
    });
  }
  void Run(float seconds) {
    // Adding 0.5 rounds to the nearest frame. A quotient such as 0.15 / 0.05 may land just under
    // 3, and a plain cast would then drop a frame.
    int n = static_cast<int>(seconds / kDt + 0.5f);
    for (int i = 0; i < n; ++i) engine->Frame(kDt);
  }
  Vec3 Local() { return pivot->transform().localPosition(); }
};

TEST(EaseTest, CurvesAtChosenPoints) {
  const struct {
    Ease ease;
    float values[5];  // at 0, 0.25, 0.5, 0.75, 1
  } cases[] = {
      {Ease::Linear, {0, 0.25f, 0.5f, 0.75f, 1}},
      {Ease::InQuad, {0, 0.0625f, 0.25f, 0.5625f, 1}},
      {Ease::OutQuad, {0, 0.4375f, 0.75f, 0.9375f, 1}},
      {Ease::InOutQuad, {0, 0.125f, 0.5f, 0.875f, 1}},
      {Ease::InCubic, {0, 0.015625f, 0.125f, 0.421875f, 1}},
      {Ease::OutCubic, {0, 0.578125f, 0.875f, 0.984375f, 1}},
      {Ease::InOutCubic, {0, 0.0625f, 0.5f, 0.9375f, 1}},
      {Ease::InSine, {0, 0.0761205f, 0.2928932f, 0.6173166f, 1}},
      {Ease::OutSine, {0, 0.3826834f, 0.7071068f, 0.9238795f, 1}},
      {Ease::InOutSine, {0, 0.1464466f, 0.5f, 0.8535534f, 1}},
  };
  // Column i holds the value at i * 0.25. For example, InOutCubic at 0.25 is 4 * 0.25³ = 0.0625.
  for (auto& c : cases)
    for (int i = 0; i < 5; ++i) EXPECT_NEAR(Evaluate(c.ease, i * 0.25f), c.values[i], 1e-6f) << int(c.ease) << " " << i;
  // Times outside 0 to 1 are clamped before the curve applies: unclamped, OutCubic at -1 would
  // give 1 - 2³ = -7, and InQuad at 2 would give 4.
  EXPECT_EQ(Evaluate(Ease::OutCubic, -1), 0);
  EXPECT_EQ(Evaluate(Ease::InQuad, 2), 1);
}

TEST(TweenProgressTest, LoopsAtChosenTimes) {
  const struct {
    LoopType loop;
    int plays;
    double at;
    float factor;
    bool finished;
  } cases[] = {
      {LoopType::Once, 1, 0.5, 0.5f, false},
      {LoopType::Once, 1, 1.0, 1, true},
      {LoopType::Once, 5, 1.5, 1, true},
      {LoopType::Restart, 3, 1.25, 0.25f, false},
      {LoopType::Restart, 3, 2.5, 0.5f, false},
      {LoopType::Restart, 3, 3.2, 1, true},
      {LoopType::Restart, -1, 7.75, 0.75f, false},
      {LoopType::PingPong, 2, 0.25, 0.25f, false},
      {LoopType::PingPong, 2, 1.25, 0.75f, false},
      {LoopType::PingPong, 2, 2.5, 0, true},
      {LoopType::PingPong, 3, 3.5, 1, true},
      {LoopType::PingPong, -1, 5.5, 0.5f, false},
      {LoopType::PingPong, -1, 6.25, 0.25f, false},
  };
  for (auto& c : cases) {
    // With a duration of 1 the time counts plays. PingPong at 1.25 is a quarter into the backward
    // play, so 1 - 0.25 = 0.75. It rests at 0 after an even number of plays and at 1 after an odd
    // one. Restart ends at 1 instead of wrapping to 0, and Once ignores the play count.
    TweenProgress p = ProgressAt(c.at, 1.0f, c.loop, c.plays);
    EXPECT_NEAR(p.factor, c.factor, 1e-6f) << int(c.loop) << " x" << c.plays << " at " << c.at;
    EXPECT_EQ(p.finished, c.finished) << int(c.loop) << " x" << c.plays << " at " << c.at;
  }
  EXPECT_TRUE(ProgressAt(0, 0, LoopType::Once, 1).finished);  // zero duration: at the end at once
}

TEST_F(TweensTest, MoveLocalFollowsItsCurve) {
  TweenHandle h = Tweens::MoveLocal(*pivot, {0, -300, 0}, 0.5f).SetEase(Ease::InOutCubic);
  Run(0.1f);
  // Two frames are 0.1 of 0.5 s, so the curve is read at 0.2: 4 * 0.2³ = 0.032, or y = -9.6.
  EXPECT_NEAR(Local().y, -300 * Evaluate(Ease::InOutCubic, 0.2f), 1e-3f);
  Run(0.15f);
  EXPECT_NEAR(Local().y, -150, 1e-3f);
  EXPECT_TRUE(h.IsActive());
  Run(0.25f);
  EXPECT_NEAR(Local().y, -300, 1e-4f);
  EXPECT_FALSE(h.IsActive());
}

TEST_F(TweensTest, PingPongLoopsForEverRestartLoopsCount) {
  // One play lasts 1 s, so a full there-and-back takes 2 s. At 2.75 s the third play, forward
  // again, is at 0.75, which gives z = 1.5.
  TweenHandle h = Tweens::MoveLocal(*pivot, {0, 0, 2}, 1.0f).SetLoops(-1, LoopType::PingPong);
  const float expected[] = {0.5f, 2, 1, 0, 1.5f};  // at 0.25, 1, 1.5, 2, 2.75 s
  const float times[] = {0.25f, 1, 1.5f, 2, 2.75f};
  float now = 0;
  for (int i = 0; i < 5; ++i) {
    Run(times[i] - now);
    now = times[i];
    EXPECT_NEAR(Local().z, expected[i], 1e-4f) << "at " << now;
  }
  EXPECT_TRUE(h.IsActive());
  h.Kill();

  int done = 0;
  pivot->transform().SetLocalPosition({});
  Tweens::MoveLocal(*pivot, {1, 0, 0}, 0.5f).SetLoops(2, LoopType::Restart).OnComplete([&] { ++done; });
  Run(0.75f);
  EXPECT_NEAR(Local().x, 0.5f, 1e-4f);
  // At 0.75 s the second play is half done. The end of the first play must not count as
  // completion.
  EXPECT_EQ(done, 0);
  Run(0.25f);
  EXPECT_NEAR(Local().x, 1, 1e-5f);
  EXPECT_EQ(done, 1);
}

TEST_F(TweensTest, SomeAxesMoveTheOthersKeepTheirValue) {
  pivot->transform().SetLocalPosition({1, 2, 3});
  // The parent stands at x 10, so world x -0.56 is local x -10.56. The two 99s lie outside the
  // mask and must have no effect.
  Tweens::Move(*pivot, {-0.56f, 99, 99}, 1.0f, Axes::X);  // world x only
  Run(0.5f);
  // The tween must write x alone on each frame. Writing back a whole position saved at its start
  // would return y to 2.
  pivot->transform().SetLocalPosition({pivot->transform().localPosition().x, 5, 3});  // someone else moves y
  Run(0.5f);
  EXPECT_NEAR(pivot->transform().position().x, -0.56f, 1e-4f);
  EXPECT_NEAR(Local().y, 5, 1e-6f);
  EXPECT_NEAR(Local().z, 3, 1e-6f);
}

TEST_F(TweensTest, EulerTargetsGoTheShorterWayAndReadBackInRange) {
  const struct {
    float start, target, atHalf, atEnd;
  } cases[] = {
      {0, -140, 290, 220},    // -70 is read back as 290
      {350, 10, 0, 10},       // across 360, not back through 180
      {220, -140, 220, 220},  // the same angle: no turn
      {10, 200, 285, 200},    // 190 the long way, so -170 the short way
  };
  // The turn is the difference brought into half a circle. From 10 to 200 is 190, taken as -170:
  // halfway is 10 - 85 = -75, read as 285, and the end is -160, read as 200.
  for (auto c : cases) {
    rig->transform().SetEulerAngles({0, c.start, 0});
    Tweens::Rotate(*rig, {0, c.target, 0}, 1.0f, Axes::Y);
    Run(0.5f);
    EXPECT_NEAR(rig->transform().eulerAngles().y, c.atHalf, 1e-2f) << c.start << " -> " << c.target;
    Run(0.5f);
    EXPECT_NEAR(rig->transform().eulerAngles().y, c.atEnd, 1e-2f) << c.start << " -> " << c.target;
  }
}

TEST_F(TweensTest, RotatingOneAxisKeepsTheOthers) {
  rig->transform().SetEulerAngles({5, 220, 0});
  // The target -145 is the same angle as 215, so y turns by only -5 from 220. The x of 0 is
  // outside the mask, so 5 stays.
  Tweens::Rotate(*rig, {0, -145, -10}, 1.0f, Axes::YZ);
  Run(1);
  Vec3 e = rig->transform().eulerAngles();
  EXPECT_NEAR(e.x, 5, 1e-2f);
  EXPECT_NEAR(e.y, 215, 1e-2f);
  EXPECT_NEAR(e.z, 350, 1e-2f);
}

TEST_F(TweensTest, SlerpTurnsAlongTheGreatArc) {
  Quat to = Quat::Euler(0, 90, 0);
  Tweens::Slerp(*rig, to, 1.0f);
  Run(0.5f);
  EXPECT_NEAR(rig->transform().eulerAngles().y, 45, 1e-2f);
  Run(0.5f);
  EXPECT_NEAR(Angle(rig->transform().rotation(), to), 0, 1e-2f);
}

TEST_F(TweensTest, ANewerTweenOfTheSamePropertyTakesOver) {
  int firstDone = 0, secondDone = 0;
  TweenHandle first = Tweens::RotateLocal(*pivot, {0, 90, 0}, 1.0f).OnComplete([&] { ++firstDone; });
  // Started before any frame has run, this already claims the local rotation, so the first tween
  // ends without calling its callback.
  Tweens::RotateLocal(*pivot, {5, -140, 0}, 1.0f).OnComplete([&] { ++secondDone; });
  Run(1);
  EXPECT_FALSE(first.IsActive());
  EXPECT_EQ(firstDone, 0);  // replaced, not completed
  EXPECT_EQ(secondDone, 1);
  EXPECT_NEAR(pivot->transform().localEulerAngles().y, 220, 1e-2f);
  EXPECT_NEAR(pivot->transform().localEulerAngles().x, 5, 1e-2f);
}

TEST_F(TweensTest, TweensOnOtherAxesOrPropertiesRunSideBySide) {
  TweenHandle x = Tweens::MoveLocal(*pivot, {4, 0, 0}, 1.0f, Axes::X);
  TweenHandle y = Tweens::MoveLocal(*pivot, {0, 8, 0}, 1.0f, Axes::Y);
  // Scale is a separate property, so it conflicts with neither move even though it covers all
  // axes.
  TweenHandle s = Tweens::Scale(*pivot, {2, 2, 2}, 1.0f);
  Run(0.5f);
  EXPECT_TRUE(x.IsActive());
  EXPECT_TRUE(y.IsActive());
  EXPECT_TRUE(s.IsActive());
  Run(0.5f);
  EXPECT_EQ(Local(), (Vec3{4, 8, 0}));
  EXPECT_EQ(pivot->transform().localScale(), (Vec3{2, 2, 2}));
  // A full move over a running single-axis one takes its axis: the older one ends.
  TweenHandle older = Tweens::MoveLocal(*pivot, {0, 0, 0}, 1.0f, Axes::Z);
  Run(0.1f);
  // The older tween came from MoveLocal and this one from Move. World and local moves count as the
  // same property, so the takeover works across both.
  TweenHandle newer = Tweens::Move(*pivot, {0, 0, 0}, 1.0f);
  Run(0.1f);
  EXPECT_FALSE(older.IsActive());
  EXPECT_TRUE(newer.IsActive());
}

TEST_F(TweensTest, ADelayedTweenStartsFromWhereTheObjectIsThen) {
  Tweens::MoveLocal(*pivot, {10, 0, 0}, 1.0f).SetDelay(0.5f);
  Run(0.25f);
  // Moved during the delay, so the start must be read when the delay ends. Halfway from 6 to 10 is
  // 8; a start taken at creation would give 5.
  pivot->transform().SetLocalPosition({6, 0, 0});
  Run(0.25f);
  EXPECT_NEAR(Local().x, 6, 1e-5f);
  Run(0.5f);
  EXPECT_NEAR(Local().x, 8, 1e-4f);
}

TEST_F(TweensTest, TweensDieWithTheirTarget) {
  int done = 0;
  TweenHandle h = Tweens::MoveLocal(*pivot, {1, 1, 1}, 1.0f).OnComplete([&] { ++done; });
  // Destroys the parent, so the tween on the child has to go as well, and without its completion
  // call.
  engine->Destroy(rig);
  Run(0.5f);
  EXPECT_FALSE(h.IsActive());
  EXPECT_EQ(system->ActiveCount(), 0);
  Run(1);
  EXPECT_EQ(done, 0);
}

TEST_F(TweensTest, GameTimeStopsRealTimeGoesOn) {
  engine->time().timeScale = 0;
  Tweens::MoveLocal(*pivot, {1, 0, 0}, 1.0f);
  // Runs from scale 1 to 3 on real time, so it reaches 2 after half a second while the plain move
  // stands still.
  Tweens::Scale(*pivot, {3, 3, 3}, 1.0f).IgnoreTimeScale();
  Run(0.5f);
  EXPECT_EQ(Local().x, 0);
  EXPECT_NEAR(pivot->transform().localScale().x, 2, 1e-4f);
  engine->time().timeScale = 1;
  Run(0.5f);
  // The stopped half second is not caught up: the move has had 0.5 s of game time.
  EXPECT_NEAR(Local().x, 0.5f, 1e-4f);
}

TEST_F(TweensTest, CompletionCallsByNameAndChainsTheNextStep) {
  auto* recorder = rig->AddComponent<Recorder>();
  // The second OnComplete adds to the first, and both must run. The lambda starts a tween on the
  // very property that is just finishing, from inside the completion call.
  Tweens::MoveLocal(*pivot, {0, 0, 1}, 0.5f).OnComplete(*rig, "Arrived").OnComplete([&] {
    // The walker's next step starts from the completion of the last one.
    Tweens::MoveLocal(*pivot, {0, 0, 3}, 0.5f);
  });
  Run(0.5f);
  EXPECT_EQ(recorder->arrived, 1);
  EXPECT_NEAR(Local().z, 1, 1e-5f);
  Run(0.25f);
  // The chained tween starts at z 1 and is halfway to 3.
  EXPECT_NEAR(Local().z, 2, 1e-4f);
}

TEST_F(TweensTest, ValueTweensFeedTheirSetters) {
  float f = 0;
  Vec3 v;
  Color c;
  // Three value tweens on one object run together; none replaces another.
  Tweens::Value(*rig, 10.0f, 20.0f, 1.0f, [&](float x) { f = x; });
  Tweens::Value(*rig, Vec3{}, Vec3{2, 4, 6}, 1.0f, [&](Vec3 x) { v = x; });
  Tweens::Value(*rig, Color::Black(), Color::White(), 1.0f, [&](Color x) { c = x; }).SetEase(Ease::InQuad);
  Run(0.5f);
  EXPECT_NEAR(f, 15, 1e-4f);
  EXPECT_NEAR(v.z, 3, 1e-4f);
  // InQuad at half time gives 0.5² = 0.25. Alpha is 1 at both ends, so it stays 1.
  EXPECT_NEAR(c.g, 0.25f, 1e-4f);
  EXPECT_NEAR(c.a, 1, 1e-6f);
}

TEST_F(TweensTest, KillAndComplete) {
  int done = 0;
  TweenHandle a = Tweens::MoveLocal(*pivot, {4, 0, 0}, 1.0f).OnComplete([&] { ++done; });
  Run(0.5f);
  // Takes effect at once, with no frame in between: the end value is written and the callback
  // runs.
  a.Complete();
  EXPECT_EQ(Local().x, 4);
  EXPECT_EQ(done, 1);
  EXPECT_FALSE(a.IsActive());
  a.Kill();  // a stale handle does nothing
  TweenHandle b = Tweens::MoveLocal(*pivot, {0, 0, 0}, 1.0f);
  // Ends the object's tween without its handle. Unlike Complete, it leaves the position alone, so
  // x is still 4 after further frames.
  Tweens::Kill(*pivot);
  EXPECT_FALSE(b.IsActive());
  Run(0.5f);
  EXPECT_EQ(Local().x, 4);
}

TEST(TweensWithoutSceneTest, ATemplateGetsNoTween) {
  GameObject templateObject("Template");
  // The object was built outside any scene. SetEase is still chained on the result, so an inactive
  // handle has to accept such calls.
  TweenHandle h = Tweens::MoveLocal(templateObject, {1, 1, 1}, 1.0f).SetEase(Ease::OutQuad);
  EXPECT_FALSE(h.IsActive());
}

}  // namespace
}  // namespace cw
