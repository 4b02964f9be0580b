// Keys and pads on a screen's buttons: the focus goes to the nearest reachable button in the pressed
// direction, presses go through the touch path, Esc answers the top dialog before the screen.
#include "platform/ui/focus_navigator.h"

#include <gtest/gtest.h>

#include "platform/ui/widget_driver.h"
#include "ui_fixture.h"

namespace cw {
namespace {

// A grid of buttons:      TopLeft (-400, 200)    Top (0, 200)      Far (700, 260)
//                         Left (-400, 0)         Centre (0, 0)     Right (400, 20)
//                                                Bottom (0, -300)
// and a dialog (hidden until a test shows it) with Yes and No, whose shade covers everything else.
class FocusNavigatorTest : public testing::UiFixture {
 protected:
  FocusNavigator* nav = nullptr;
  GameObject* dialog = nullptr;
  std::vector<std::string> clicked;
  int backs = 0;

  class BackCounter : public Behaviour<BackCounter> {
   public:
    static constexpr std::string_view kTypeName = "FocusTestBackCounter";
    int* count = nullptr;
    void Back() { ++*count; }
    static void BindOperations(OperationBinder<BackCounter>& b) { b.Add("Back", &BackCounter::Back); }
  };

  void SetUp() override {
    UiFixture::SetUp();
    LoadCanvas([&](GameObject& root) {
      const std::pair<const char*, Vec2> buttons[] = {
          {"TopLeft", {-400, 200}}, {"Top", {0, 200}},    {"Far", {700, 260}},  {"Left", {-400, 0}},
          {"Centre", {0, 0}},       {"Right", {400, 20}}, {"Bottom", {0, -300}}};
      for (auto [name, at] : buttons) Add(root, name, at);
      dialog = AddPanel(root, "Dialog", {0, 0}, {1920, 1080});  // the shade
      auto* keys = dialog->AddComponent<DialogKeys>();
      keys->confirm = Add(*dialog, "Yes", {150, 0});
      keys->cancel = Add(*dialog, "No", {-150, 0});
      dialog->SetActive(false);
      GameObject* navObject = root.CreateChild("Navigator");
      nav = navObject->AddComponent<FocusNavigator>();
      navObject->AddComponent<BackCounter>()->count = &backs;
      nav->backTarget = navObject;
      nav->backOperation = "Back";
    });
    Frame();
  }
  Button* Add(GameObject& parent, const char* name, Vec2 at) {
    Button* b = AddButton(parent, name, at, {160, 80});
    b->onClick.AddListener([this, name] { clicked.push_back(name); });
    return b;
  }
  void Key(std::string_view key) {
    input->SetKey(key, true);
    Frame();
    input->SetKey(key, false);
    Frame();
  }
  void FocusOn(const char* name) { nav->Focus(engine->Find(name)->GetComponent<Button>()); }
};

TEST_F(FocusNavigatorTest, MovesToTheNearestButtonThatWay) {
  struct Case {
    const char* from;
    Vec2 direction;
    const char* to;  // "" : nothing that way, the focus stays
  };
  const Case cases[] = {
      {"Centre", {1, 0}, "Right"},  // straight ahead, though a little higher
      {"Centre", {0, 1}, "Top"},    // not TopLeft, which is as near but off to the side
      {"Centre", {-1, 0}, "Left"}, {"Centre", {0, -1}, "Bottom"},
      {"Top", {1, 0}, "Far"},                                // the only one to the right on that side
      {"Left", {0, 1}, "TopLeft"}, {"Bottom", {0, -1}, ""},  // the edge: the focus stays
      {"TopLeft", {-1, 0}, ""},
  };
  for (const Case& c : cases) {
    FocusOn(c.from);
    const bool moved = nav->Move(c.direction);
    EXPECT_EQ(moved, *c.to != '\0') << c.from;
    EXPECT_EQ(nav->focusedName(), *c.to ? c.to : c.from)
        << c.from << " (" << c.direction.x << ", " << c.direction.y << ")";
  }
}

TEST_F(FocusNavigatorTest, KeysAndPadMoveTheRingAndPressThroughTheTouchPath) {
  Key("right");  // nothing focused: the nearest to the screen's centre comes first
  EXPECT_EQ(nav->focusedName(), "Centre");
  EXPECT_TRUE(nav->ringShown());
  Key("pad up");
  EXPECT_EQ(nav->focusedName(), "Top");
  input->SetAxis("pad stick right", 0.9f);
  Key("pad stick right");
  EXPECT_EQ(nav->focusedName(), "Far");
  Key("pad a");
  Key("return");
  EXPECT_EQ(clicked, (std::vector<std::string>{"Far", "Far"}));
  // A finger takes over: the ring goes until the keys are used again.
  input->PushPointer(1, Screen({0, -480}), TouchPhase::Began);
  input->PushPointer(1, Screen({0, -480}), TouchPhase::Ended);
  Frame();
  EXPECT_FALSE(nav->ringShown());
  Key("tab");
  EXPECT_TRUE(nav->ringShown());
}

TEST_F(FocusNavigatorTest, ADialogKeepsTheFocusAndAnswersEnterAndEsc) {
  FocusOn("Centre");
  EXPECT_TRUE(nav->ringShown());
  dialog->SetActive(true);
  Frame();
  // What the shade covers cannot be reached (its ring goes with it), so the focus goes into the dialog.
  EXPECT_FALSE(FocusNavigator::IsReachable(*ui, *engine->Find("Centre")->GetComponent<Button>()));
  EXPECT_FALSE(nav->ringShown());
  EXPECT_TRUE(nav->Move({1, 0}));
  EXPECT_TRUE(nav->focusedName() == "Yes" || nav->focusedName() == "No") << nav->focusedName();
  Key("escape");
  EXPECT_EQ(clicked, (std::vector<std::string>{"No"}));
  EXPECT_EQ(backs, 0);  // the dialog answered, not the screen
  nav->Focus(nullptr);
  Key("return");  // nothing focused in the dialog: its confirm
  Key("pad b");
  EXPECT_EQ(clicked, (std::vector<std::string>{"No", "Yes", "No"}));
  dialog->SetActive(false);
  Frame();
  Key("escape");
  Key("pad b");
  EXPECT_EQ(backs, 2);
  Key("return");  // no dialog, nothing focused: Enter does nothing
  EXPECT_EQ(clicked.size(), 3u);
}

TEST_F(FocusNavigatorTest, StandsAsideWhileAScreenTakesTheKeys) {
  FocusOn("Centre");
  input->captureKeys = true;
  Key("right");
  Key("escape");
  Key("return");
  EXPECT_EQ(nav->focusedName(), "Centre");
  EXPECT_EQ(backs, 0);
  EXPECT_TRUE(clicked.empty());
}

}  // namespace
}  // namespace cw
