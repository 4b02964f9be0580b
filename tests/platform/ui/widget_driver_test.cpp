// The script's click/press/release/drag land on a widget's centre through the real hit test, and
// say why when a finger there would do nothing.
#include "platform/ui/widget_driver.h"

#include <gtest/gtest.h>

#include "platform/ui/slider.h"
#include "ui_fixture.h"

namespace cw {
namespace {

using Log = std::vector<std::string>;

// One canvas with a widget for each outcome: a working button, an inactive one, one beneath a
// panel, two panels that log pointer events and one that handles none. The driver calls return
// nullopt when the touch went through and otherwise a sentence naming the widget and the reason.
class WidgetDriverTest : public testing::UiFixture {
 protected:
  Button* play = nullptr;
  Button* hidden = nullptr;
  Button* under = nullptr;
  testing::PointerLog* gas = nullptr;
  testing::PointerLog* wheel = nullptr;
  int clicks = 0;

  void SetUp() override {
    UiFixture::SetUp();
    LoadCanvas([&](GameObject& root) {
      play = AddButton(root, "Play", {-400, 200});
      play->onClick.AddListener([this] { ++clicks; });
      hidden = AddButton(root, "Hidden", {0, 200});
      hidden->gameObject().SetActive(false);
      under = AddButton(root, "Under", {400, 200});
      // Same centre as Under and added after it, so the hit test at that point meets Cover first.
      AddPanel(root, "Cover", {400, 200}, {300, 300});
      gas = AddPanel(root, "Gas", {700, -300}, {200, 300})->AddComponent<testing::PointerLog>();
      wheel = AddPanel(root, "Wheel", {-600, -250}, {400, 400})->AddComponent<testing::PointerLog>();
      AddPanel(root, "Plain", {0, -400}, {100, 100});
    });
  }
};

TEST_F(WidgetDriverTest, ClickRunsTheButton) {
  EXPECT_EQ(ClickWidget(play->gameObject()), std::nullopt);
  EXPECT_EQ(clicks, 1);
}

TEST_F(WidgetDriverTest, TouchesThatWouldDoNothingAreReported) {
  EXPECT_EQ(ClickWidget(hidden->gameObject()), "Hidden is hidden");
  EXPECT_EQ(ClickWidget(under->gameObject()), "Under is covered by Cover");
  play->interactable = false;
  EXPECT_EQ(ClickWidget(play->gameObject()), "Play is not interactable");
  // None of the refused touches may reach the listener, including the one on Play itself.
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(ClickWidget(*engine->Find("Canvas/Plain")), "Plain takes no clicks");
  EXPECT_EQ(ReleaseWidget(gas->gameObject()), "Gas is not pressed");
  // The target is only 5 units above the wheel's centre at (-600, -250), too short to count as a
  // drag.
  EXPECT_EQ(DragWidget(wheel->gameObject(), {-600, -245}), "Wheel drag is shorter than the drag threshold");
}

TEST_F(WidgetDriverTest, PressHoldsUntilRelease) {
  EXPECT_EQ(PressWidget(gas->gameObject()), std::nullopt);
  // The refused second press must leave no trace: the log below still holds a single press.
  EXPECT_EQ(PressWidget(gas->gameObject()), "Gas is already pressed");
  Frame();
  EXPECT_EQ(gas->log, (Log{"press"}));
  // A second finger works the wheel while the gas is held.
  EXPECT_EQ(DragWidget(wheel->gameObject(), {-500, -100}), std::nullopt);
  // The drag comes in four moves, with release before dragend. There is no click, because the
  // finger has travelled.
  EXPECT_EQ(wheel->log, (Log{"press", "dragstart", "drag", "drag", "drag", "drag", "release", "dragend"}));
  EXPECT_EQ(wheel->positions.back(), Screen({-500, -100}));
  EXPECT_EQ(ReleaseWidget(gas->gameObject()), std::nullopt);
  // The gas finger never moved, so its release does count as a click, and the wheel's drag in
  // between added nothing to this log.
  EXPECT_EQ(gas->log, (Log{"press", "release", "click"}));
  EXPECT_EQ(gas->positions.back(), Screen({700, -300}));
}

TEST_F(WidgetDriverTest, DragMovesASlider) {
  auto* slider = AddPanel(*canvasObject, "Volume", {0, 0}, {400, 40})->AddComponent<Slider>();
  EXPECT_EQ(DragWidget(slider->gameObject(), {100, 0}), std::nullopt);
  // The slider is 400 wide and centred on 0, so it spans -200 to 200; x = 100 lies (100 + 200) /
  // 400 = 0.75 along it.
  EXPECT_FLOAT_EQ(slider->value(), 0.75f);
}

TEST_F(WidgetDriverTest, AWidgetScaledAwayTakesNoTouches) {
  // Zero width and height leave nothing to hit even at the centre, which is reported differently
  // from being covered.
  play->transform().SetLocalScale({0, 0, 1});
  EXPECT_EQ(ClickWidget(play->gameObject()), "Play takes no touches at its centre");
}

}  // namespace
}  // namespace cw
