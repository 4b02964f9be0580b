// UI tweens: values at chosen times for each curve and loop style, restarts, hidden panels,
// finished callbacks by name, real time while the game is paused.
#include "platform/ui/ui_tween.h"

#include <gtest/gtest.h>

#include "platform/ui/alpha_group.h"
#include "platform/ui/alpha_tween.h"
#include "platform/ui/color_tween.h"
#include "platform/ui/position_tween.h"
#include "platform/ui/rotation_tween.h"
#include "platform/ui/scale_tween.h"
#include "ui_fixture.h"

namespace cw {
namespace {

// Steps an alpha fade in fixed 0.05 s frames and compares the panel's alpha with hand-computed
// values. SetUp leaves the tween disabled, so nothing plays until a test calls Restart, either on
// the component or through the static lookup by object and kind. Curve, loop style and delay are
// set before that call; Run then turns seconds into frames and Alpha reads the result back. The
// expected numbers rely on the tween's default length of one second.
constexpr float kDt = 0.05f;  // 20 frames a second: chosen times fall on frame ends

// A finish callback that hides the very object the tween sits on, so the finish test also covers a
// panel going inactive while its tween is ending.
class Closer : public Behaviour<Closer> {
 public:
  static constexpr std::string_view kTypeName = "Closer";
  int calls = 0;
  void DisableMessage() {
    ++calls;
    gameObject().SetActive(false);
  }
  // The string here is the one onFinished is given in the test; the call is resolved by that name,
  // so the two must stay equal.
  static void BindOperations(OperationBinder<Closer>& b) { b.Add("DisableMessage", &Closer::DisableMessage); }
};

class UiTweenTest : public testing::UiFixture {
 protected:
  GameObject* panel = nullptr;
  AlphaTween* fade = nullptr;

  void SetUp() override {
    UiFixture::SetUp();
    LoadCanvas([&](GameObject& root) {
      panel = AddPanel(root, "Panel", {0, 0}, {400, 400});
      panel->AddComponent<AlphaGroup>();
      fade = panel->AddComponent<AlphaTween>();
      fade->from = 0;
      fade->to = 1;
      // Disabled so that frames run before Restart cannot move the alpha.
      fade->SetEnabled(false);
    });
  }
  // Adding 0.5 rounds to the nearest whole frame. Without it a quotient such as 0.45 / 0.05 could
  // land just under 9 and be cut to 8 frames, shifting every later sample.
  void Run(float seconds) {
    int n = static_cast<int>(seconds / kDt + 0.5f);
    for (int i = 0; i < n; ++i) engine->Frame(kDt);
  }
  float Alpha() { return GetUiAlpha(*panel); }
};

TEST_F(UiTweenTest, CurvesAtChosenTimes) {
  // Columns are the eased value at a quarter, half and three quarters of the way. InQuad squares
  // the time, so 0.25 gives 0.0625; OutQuad mirrors it, 1 - 0.75 * 0.75 = 0.4375.
  const struct {
    Ease ease;
    float at25, at50, at75;
  } cases[] = {
      {Ease::Linear, 0.25f, 0.5f, 0.75f},
      {Ease::InQuad, 0.0625f, 0.25f, 0.5625f},
      {Ease::OutQuad, 0.4375f, 0.75f, 0.9375f},
      {Ease::InOutQuad, 0.125f, 0.5f, 0.875f},
      {Ease::InCubic, 0.015625f, 0.125f, 0.421875f},
      {Ease::OutCubic, 0.578125f, 0.875f, 0.984375f},
      {Ease::InOutCubic, 0.0625f, 0.5f, 0.9375f},
      {Ease::InSine, 0.0761205f, 0.2928932f, 0.6173166f},
      {Ease::OutSine, 0.3826834f, 0.7071068f, 0.9238795f},
      {Ease::InOutSine, 0.1464466f, 0.5f, 0.8535534f},
  };
  for (auto c : cases) {
    fade->ease = c.ease;
    fade->Restart();
    // No frame has run since Restart, so the start value must be written by Restart itself.
    // Otherwise the 1 left by the previous curve would still show.
    EXPECT_EQ(Alpha(), 0) << static_cast<int>(c.ease);
    Run(0.25f);
    EXPECT_NEAR(Alpha(), c.at25, 1e-5f) << static_cast<int>(c.ease);
    Run(0.25f);
    EXPECT_NEAR(Alpha(), c.at50, 1e-5f) << static_cast<int>(c.ease);
    Run(0.25f);
    EXPECT_NEAR(Alpha(), c.at75, 1e-5f) << static_cast<int>(c.ease);
    Run(0.25f);
    EXPECT_NEAR(Alpha(), 1, 1e-6f) << static_cast<int>(c.ease);
    // A tween that plays once switches itself off at the end; Restart in the next pass has to
    // switch it on again.
    EXPECT_FALSE(fade->enabled()) << static_cast<int>(c.ease);
  }
}

TEST_F(UiTweenTest, LoopStylesAtChosenTimes) {
  // Times count from the restart. At exactly 1 s Restart has already wrapped to 0 while PingPong
  // stands at its peak of 1; at 2.25 s PingPong is a quarter into its third leg, so 0.25.
  const struct {
    LoopType style;
    float times[6];
    float alphas[6];
  } cases[] = {
      {LoopType::Once, {0.5f, 1.0f, 1.5f, 2.0f, 2.5f, 3.0f}, {0.5f, 1, 1, 1, 1, 1}},
      {LoopType::Restart, {0.5f, 1.0f, 1.5f, 2.0f, 2.25f, 3.0f}, {0.5f, 0, 0.5f, 0, 0.25f, 0}},
      {LoopType::PingPong, {0.5f, 1.0f, 1.5f, 2.0f, 2.25f, 3.0f}, {0.5f, 1, 0.5f, 0, 0.25f, 1}},
  };
  for (auto& c : cases) {
    fade->style = c.style;
    fade->Restart();
    float now = 0;
    for (int i = 0; i < 6; ++i) {
      // The times are absolute, so only the gap since the last sample is run: from 2.0 to 2.25 is
      // five frames.
      Run(c.times[i] - now);
      now = c.times[i];
      EXPECT_NEAR(Alpha(), c.alphas[i], 1e-4f) << static_cast<int>(c.style) << " at " << now;
    }
  }
}

TEST_F(UiTweenTest, DelayHoldsTheStartValue) {
  fade->delay = 0.5f;
  fade->Restart();
  // Nine frames end just inside the 0.5 s delay. The next eleven bring the total to 1 s, which is
  // 0.5 s of actual play and so half alpha.
  Run(0.45f);
  EXPECT_EQ(Alpha(), 0);
  Run(0.55f);
  EXPECT_NEAR(Alpha(), 0.5f, 1e-5f);
}

TEST_F(UiTweenTest, RestartedOnAHiddenPanelItPlaysOnceShown) {
  panel->SetActive(false);
  // Set to 1 first, so the 0 read after Restart can only come from the tween's start value.
  SetUiAlpha(*panel, 1);
  UiTween::Restart(*panel, UiTweenKind::Alpha);
  EXPECT_EQ(Alpha(), 0);  // `from` at once
  // Twice the tween's length: if time counted while hidden, the fade would already be over when
  // the panel is shown.
  Run(2);
  EXPECT_EQ(Alpha(), 0);  // hidden: nothing plays
  panel->SetActive(true);
  Run(0.5f);
  EXPECT_NEAR(Alpha(), 0.5f, 1e-5f);
  Run(0.5f);
  EXPECT_NEAR(Alpha(), 1, 1e-6f);
}

TEST_F(UiTweenTest, RestartingMidwayStartsOver) {
  fade->Restart();
  Run(0.5f);
  UiTween::Restart(*panel, UiTweenKind::Alpha);
  EXPECT_EQ(Alpha(), 0);
  Run(0.25f);
  EXPECT_NEAR(Alpha(), 0.25f, 1e-5f);
}

TEST_F(UiTweenTest, FinishedCallsTheOperationByName) {
  auto* closer = panel->AddComponent<Closer>();
  fade->from = 1;
  fade->to = 0;
  fade->onFinished.AddAction(*panel, "DisableMessage");
  fade->Restart();
  // Nineteen frames, one short of the end; the twentieth must fire the callback exactly once.
  Run(0.95f);
  EXPECT_EQ(closer->calls, 0);
  Run(0.05f);
  EXPECT_EQ(closer->calls, 1);
  EXPECT_FALSE(panel->activeSelf());
  EXPECT_FALSE(fade->enabled());
}

TEST_F(UiTweenTest, RunsOnRealTimeWhileThePlayIsPaused) {
  engine->time().timeScale = 0;
  fade->Restart();
  Run(0.5f);
  EXPECT_NEAR(Alpha(), 0.5f, 1e-5f);
  // From here the tween follows scaled time, which stands still at a scale of 0, so the alpha
  // stays where real time left it.
  fade->ignoreTimeScale = false;
  Run(0.5f);
  EXPECT_NEAR(Alpha(), 0.5f, 1e-5f);
}

TEST_F(UiTweenTest, EveryKindDrivesItsProperty) {
  auto* move = panel->AddComponent<PositionTween>();
  move->from = {0, -300, 0};
  move->to = {0, 100, 0};
  auto* scale = panel->AddComponent<ScaleTween>();
  scale->from = {0.1f, 0.1f, 0.1f};
  scale->to = {1.1f, 1.1f, 1.1f};
  auto* spin = panel->AddComponent<RotationTween>();
  spin->from = {0, 0, 0};
  spin->to = {0, 0, 360};  // one whole turn, not the shorter way to 0
  auto* tint = panel->AddComponent<ColorTween>();
  tint->from = {1, 1, 1, 1};
  tint->to = {0, 1, 0, 1};
  for (auto kind : {UiTweenKind::Position, UiTweenKind::Scale, UiTweenKind::Rotation, UiTweenKind::Color})
    ASSERT_NE(UiTween::Restart(*panel, kind), nullptr);
  Run(0.5f);
  Transform& t = panel->transform();
  // Halfway from -300 to 100 is -100; likewise the scale is 0.1 + 0.5 = 0.6 and red falls from 1
  // to 0.5.
  EXPECT_NEAR(t.localPosition().y, -100, 1e-3f);
  EXPECT_NEAR(t.localScale().x, 0.6f, 1e-5f);
  EXPECT_NEAR(t.localEulerAngles().z, 180, 1e-3f);
  EXPECT_NEAR(panel->GetComponent<Image>()->color.r, 0.5f, 1e-5f);
  Run(0.25f);
  // Three quarters of 360. The angles are blended as plain numbers; a blend of rotations would see
  // 0 and 360 as the same pose and not turn at all.
  EXPECT_NEAR(t.localEulerAngles().z, 270, 1e-3f);
}

TEST_F(UiTweenTest, RestartingAMissingKindIsLoggedAndHarmless) {
  // The panel carries no scale tween, so the lookup gives null and callers must allow for that.
  EXPECT_EQ(UiTween::Restart(*panel, UiTweenKind::Scale), nullptr);
}

TEST_F(UiTweenTest, AlphaOfAPanelCarriesDownToItsWidgets) {
  GameObject* child = AddPanel(*panel, "Child", {0, 0}, {100, 100});
  child->GetComponent<Image>()->color = {1, 0, 0, 0.8f};
  SetUiAlpha(*panel, 0.5f);
  std::vector<UiDrawItem> items;
  ui->CollectDrawItems(items);
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(items[0].graphic, panel->GetComponent<Image>());
  EXPECT_EQ(items[1].graphic, child->GetComponent<Image>());
  // The widget's own alpha times the panel's: 0.8 * 0.5 = 0.4.
  EXPECT_NEAR(items[1].color.a, 0.4f, 1e-6f);
  SetUiAlpha(*panel, 0);
  ui->CollectDrawItems(items);
  // The list still held two items before this call, so it must be emptied on collection, and fully
  // transparent graphics are left out rather than listed with alpha 0.
  EXPECT_TRUE(items.empty());
}

}  // namespace
}  // namespace cw
