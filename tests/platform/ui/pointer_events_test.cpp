// Touches go through the InputSystem and the UiSystem exactly as the window's do: pushed before a
// frame, turned into press, drag and click events at the start of it.
#include <gtest/gtest.h>

#include "platform/ui/alpha_group.h"
#include "platform/ui/scroll_view.h"
#include "ui_fixture.h"

namespace cw {
namespace {

using Log = std::vector<std::string>;

// One button, 200 by 100 units around (-400, 0), so it covers x from -500 to -300 and y from -50
// to 50.
class PointerEventsTest : public testing::UiFixture {
 protected:
  Button* play = nullptr;
  int clicks = 0;

  void SetUp() override {
    UiFixture::SetUp();
    LoadCanvas([&](GameObject& root) {
      play = AddButton(root, "Play", {-400, 0});
      play->onClick.AddListener([this] { ++clicks; });
    });
  }
};

TEST_F(PointerEventsTest, ATapClicksAButton) {
  Touch(1, Screen({-400, 0}), TouchPhase::Began);
  Frame();
  // Pushed touches wait until the next frame, so the pressed state can be read only because a
  // frame ran between down and up.
  EXPECT_TRUE(play->isPressed());
  // The finger lifts about 22 px from where it landed but still inside the button, which is enough
  // for a click.
  Touch(1, Screen({-380, 10}), TouchPhase::Ended);
  Frame();
  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(play->isPressed());
}

// Both phases wait in the queue for the same frame. They must be handled one by one and in order;
// looking only at the final state of the finger would lose the tap.
TEST_F(PointerEventsTest, DownAndUpWithinOneFrameStillClick) {
  Touch(1, Screen({-400, 0}), TouchPhase::Began);
  Touch(1, Screen({-400, 0}), TouchPhase::Ended);
  Frame();
  EXPECT_EQ(clicks, 1);
}

TEST_F(PointerEventsTest, ReleasingOffTheButtonDoesNotClick) {
  Touch(1, Screen({-400, 0}), TouchPhase::Began);
  Touch(1, Screen({0, 300}), TouchPhase::Moved);
  Touch(1, Screen({0, 300}), TouchPhase::Ended);
  Frame();
  EXPECT_EQ(clicks, 0);
  // A release elsewhere still has to clear the pressed state, or the button would stay down after
  // the finger has gone.
  EXPECT_FALSE(play->isPressed());
}

// The widget under the first contact decides who owns the touch, so sliding onto the button and
// lifting there does not click it.
TEST_F(PointerEventsTest, MissingTheButtonDoesNothing) {
  Touch(1, Screen({-200, 0}), TouchPhase::Began);  // just right of its right edge (-300)
  Touch(1, Screen({-400, 0}), TouchPhase::Moved);
  Touch(1, Screen({-400, 0}), TouchPhase::Ended);
  Frame();
  EXPECT_EQ(clicks, 0);
}

TEST(PointerEventsLayoutTest, TheCanvasScalesToTheScreen) {
  Canvas canvas;
  canvas.SetScreenSize({1280, 720});
  // The scale is 1280 / 1920, or two thirds, and 720 divided by that gives back the full 1080
  // units of height.
  EXPECT_FLOAT_EQ(canvas.scaleFactor(), 1280.0f / 1920.0f);
  EXPECT_FLOAT_EQ(canvas.size().x, 1920);
  EXPECT_FLOAT_EQ(canvas.size().y, 1080);
  canvas.SetScreenSize({1440, 1080});  // 4:3 matched on height: a narrower canvas
  EXPECT_FLOAT_EQ(canvas.size().x, 1440);
  EXPECT_FLOAT_EQ(canvas.size().y, 1080);
  // Canvas coordinates have their origin in the middle, so screen (0, 0) is minus half the size:
  // -1440 / 2 and -1080 / 2.
  Vec2 c = canvas.ScreenToCanvas({0, 0});
  EXPECT_FLOAT_EQ(c.x, -720);
  EXPECT_FLOAT_EQ(c.y, -540);
}

// Two panels that do not overlap, each logging its own events, so an event sent to the wrong
// finger's widget shows up in a log.
class TwoFingersTest : public testing::UiFixture {
 protected:
  testing::PointerLog* gas = nullptr;
  testing::PointerLog* wheel = nullptr;

  void SetUp() override {
    UiFixture::SetUp();
    LoadCanvas([&](GameObject& root) {
      gas = AddPanel(root, "Gas", {700, -300}, {200, 300})->AddComponent<testing::PointerLog>();
      wheel = AddPanel(root, "Wheel", {-600, -250}, {400, 400})->AddComponent<testing::PointerLog>();
    });
  }
};

TEST_F(TwoFingersTest, GasAndWheelHeldAtOnceEachSeeTheirOwnTouch) {
  const Vec2 gasAt = Screen({700, -300});
  const Vec2 wheelAt = Screen({-600, -150});
  Touch(1, gasAt, TouchPhase::Began);
  Frame();
  Touch(2, wheelAt, TouchPhase::Began);
  Frame();
  // The wheel turns while the gas stays held.
  Touch(2, wheelAt + Vec2{40, -30}, TouchPhase::Moved);
  Frame();
  Touch(2, wheelAt + Vec2{80, -90}, TouchPhase::Moved);
  Frame();
  EXPECT_EQ(gas->log, (Log{"press"}));
  // The first move is 50 px long, past the drag threshold, so it raises both dragstart and drag;
  // the second move adds one more drag.
  EXPECT_EQ(wheel->log, (Log{"press", "dragstart", "drag", "drag"}));
  // Every event carries, and publishes, the position of the finger that raised it.
  EXPECT_EQ(wheel->positions.back(), (wheelAt + Vec2{80, -90}));
  EXPECT_EQ(wheel->published.back(), (wheelAt + Vec2{80, -90}));
  EXPECT_EQ(gas->published.front(), gasAt);
  // The wheel finger raised the last event, at canvas (-520, -240). The canvas centre is the world
  // origin, so scaling that point gives the world position.
  Vec3 world = ui->lastTouchWorldPosition();
  EXPECT_NEAR(world.x, (-600 + 80) * Canvas::kWorldScale, 1e-5f);
  EXPECT_NEAR(world.y, (-150 - 90) * Canvas::kWorldScale, 1e-5f);

  Touch(1, gasAt, TouchPhase::Ended);
  Frame();
  // The gas finger did not move, so its release is followed by a click. The wheel's release
  // further down gives dragend and no click, because a drag had begun.
  EXPECT_EQ(gas->log, (Log{"press", "release", "click"}));
  EXPECT_EQ(wheel->log.size(), 4u);  // the wheel finger is still down
  Touch(2, wheelAt + Vec2{80, -90}, TouchPhase::Ended);
  Frame();
  EXPECT_EQ(wheel->log, (Log{"press", "dragstart", "drag", "drag", "release", "dragend"}));
}

TEST_F(TwoFingersTest, ATouchThatNeverPassesTheDragThresholdGetsNoDragEnd) {
  Vec2 at = Screen({-600, -250});
  Touch(3, at, TouchPhase::Began);
  Touch(3, at + Vec2{4, 3}, TouchPhase::Moved);  // 5 px: below the 10 px threshold
  Touch(3, at + Vec2{4, 3}, TouchPhase::Ended);
  Frame();
  EXPECT_EQ(wheel->log, (Log{"press", "release", "click"}));
}

TEST_F(TwoFingersTest, AHiddenWidgetTakesNoTouches) {
  wheel->gameObject().SetActive(false);
  Touch(1, Screen({-600, -250}), TouchPhase::Began);
  Touch(1, Screen({-600, -250}), TouchPhase::Ended);
  Frame();
  EXPECT_TRUE(wheel->log.empty());
}

// The touch stays with the widget it began on: the finger lifts at the screen centre, outside Gas,
// and Gas still gets release and dragend. There is no click.
TEST_F(TwoFingersTest, ReleaseReachesTheWidgetPressedEvenIfTheFingerLeftIt) {
  Touch(1, Screen({700, -300}), TouchPhase::Began);
  Touch(1, Screen({0, 0}), TouchPhase::Moved);
  Touch(1, Screen({0, 0}), TouchPhase::Ended);
  Frame();
  EXPECT_EQ(gas->log, (Log{"press", "dragstart", "drag", "release", "dragend"}));
}

// The cover spans x 100 to 700 and y -300 to 300, so it hides the whole button at (400, 0).
class CoveringTest : public testing::UiFixture {
 protected:
  Button* under = nullptr;
  GameObject* cover = nullptr;
  int clicks = 0;

  void SetUp() override {
    UiFixture::SetUp();
    LoadCanvas([&](GameObject& root) {
      under = AddButton(root, "Under", {400, 0});
      under->onClick.AddListener([this] { ++clicks; });
      cover = AddPanel(root, "Cover", {400, 0}, {600, 600});  // a later sibling: drawn on top
    });
  }
  void Tap(Vec2 canvasPoint) {
    Touch(1, Screen(canvasPoint), TouchPhase::Began);
    Touch(1, Screen(canvasPoint), TouchPhase::Ended);
    Frame();
  }
};

TEST_F(CoveringTest, ALaterSiblingOnTopTakesTheTouch) {
  Tap({400, 0});
  EXPECT_EQ(clicks, 0);
  // The cover has an Image and no pointer handler, yet it is what the ray hits. A plain picture on
  // top is enough to block the button.
  EXPECT_EQ(ui->Raycast(Screen({400, 0})).object, cover);
}

TEST_F(CoveringTest, ACoverThatIsNotARaycastTargetLetsTouchesThrough) {
  cover->GetComponent<Image>()->raycastTarget = false;
  Tap({400, 0});
  EXPECT_EQ(clicks, 1);
}

TEST_F(CoveringTest, AnAlphaGroupThatDoesNotBlockLetsTouchesThrough) {
  cover->AddComponent<AlphaGroup>()->blocksRaycasts = false;
  Tap({400, 0});
  EXPECT_EQ(clicks, 1);
}

TEST_F(CoveringTest, ANonInteractableButtonTakesTheTouchButDoesNothing) {
  // The cover has to go first; with it in place the click count would be zero whatever the button
  // did.
  cover->SetActive(false);
  under->interactable = false;
  Tap({400, 0});
  EXPECT_EQ(clicks, 0);
  Frame();
  EXPECT_EQ(under->gameObject().GetComponent<Image>()->tint, under->disabledColor);
}

TEST_F(CoveringTest, ALockedAlphaGroupStopsTheButtonsBelowIt) {
  cover->SetActive(false);
  // The group sits on the canvas object, an ancestor of the button, so the lock has to be passed
  // down the hierarchy.
  canvasObject->AddComponent<AlphaGroup>()->interactable = false;
  Tap({400, 0});
  EXPECT_EQ(clicks, 0);
}

TEST_F(CoveringTest, AZeroScaleWidgetIsNotHit) {
  cover->SetActive(false);
  // The object stays active, but with x and y scaled to zero its rect has no area for a touch to
  // land in.
  under->transform().SetLocalScale({0, 0, 1});  // a pop-up before its scale tween
  Tap({400, 0});
  EXPECT_EQ(clicks, 0);
}

// A card button inside a scroll view: a tap clicks it, a drag scrolls the row instead.
class ScrollClickTest : public testing::UiFixture {
 protected:
  ScrollView* view = nullptr;
  int clicks = 0;

  void SetUp() override {
    UiFixture::SetUp();
    LoadCanvas([&](GameObject& root) {
      GameObject* viewObject = AddPanel(root, "Scroll", {0, 0}, {1000, 400});
      view = viewObject->AddComponent<ScrollView>();
      // Without momentum the row moves exactly as far as the finger, which lets the test expect a
      // shift of exactly 150.
      view->momentumAmount = 0;
      GameObject* row = viewObject->CreateChild("Row");
      row->AddComponent<RectTransform>()->sizeDelta = {0, 0};
      for (int i = 0; i < 5; ++i) {
        // The cards are centred at x -400, 0, 400, 800 and 1200, while the viewport shows -500 to
        // 500.
        Button* card = AddButton(*row, "Card" + std::to_string(i), {i * 400.0f - 400, 0}, {300, 300});
        card->onClick.AddListener([this] { ++clicks; });
      }
    });
  }
};

TEST_F(ScrollClickTest, TapClicksDragScrolls) {
  Touch(1, Screen({0, 0}), TouchPhase::Began);
  Touch(1, Screen({0, 0}), TouchPhase::Ended);
  Frame();
  EXPECT_EQ(clicks, 1);

  GameObject* row = engine->Find("Canvas/Scroll/Row");
  float x0 = row->transform().localPosition().x;
  Touch(1, Screen({0, 0}), TouchPhase::Began);
  Frame();
  Touch(1, Screen({-150, 0}), TouchPhase::Moved);
  Frame();
  Touch(1, Screen({-150, 0}), TouchPhase::Ended);
  Frame();
  // Card1 follows the finger, so the finger is still over it when it lifts. The count stays at 1
  // because the drag cancels the click, not because the finger left the card.
  EXPECT_EQ(clicks, 1);
  EXPECT_FLOAT_EQ(row->transform().localPosition().x, x0 - 150);
}

// x 800 is the centre of Card3, so this ray misses only because the viewport clips the row.
TEST_F(ScrollClickTest, CardsOutsideTheViewportTakeNoTouches) {
  // Card4 sits at x 1200, beyond the viewport's right edge at 500.
  EXPECT_EQ(ui->Raycast(Screen({800, 0})).object, nullptr);
  // Card2 spans 250 to 550 and is cut by the edge at 500; the part that still shows must take
  // touches.
  EXPECT_EQ(ui->Raycast(Screen({400, 0})).object, engine->Find("Canvas/Scroll/Row/Card2"));
}

}  // namespace
}  // namespace cw
