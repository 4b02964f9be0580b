// The pause switch and its menu, and the debug panel's page navigator.
#include <gtest/gtest.h>

#include "engine_fixture.h"
#include "game/props/main_menu.h"
#include "game/props/menu1.h"
#include "game/props/menu_pause.h"
#include "platform/core/scene_manager.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "platform/ui/toggle.h"

namespace cw {
namespace {

// Runs the pause switch with its menu, and a panel that pages through child objects, in a small
// scene built before each test. The pause test goes in by the toggle and out by the menu, and
// checks time scale, switch and panel together because both ends share that state. The page tests
// move forward by name and back by a stack, which does not hold the open page itself.
class MenuPauseTest : public testing::EngineFixture {
 protected:
  Toggle* toggle = nullptr;
  game::MenuPause* pause = nullptr;
  game::MainMenu* menu = nullptr;
  GameObject* panel = nullptr;
  void SetUp() override {
    EngineFixture::SetUp();
    LoadScene([&](Scene& s) {
      GameObject* root = s.CreateObject("Menu");
      menu = root->AddComponent<game::MainMenu>();
      GameObject* button = s.CreateObject("Pause", &root->transform());
      toggle = button->AddComponent<Toggle>();
      pause = button->AddComponent<game::MenuPause>();
      panel = s.CreateObject("Panel", &root->transform());
      panel->SetActive(false);
      pause->menuPanel = panel;
    });
  }
};

TEST_F(MenuPauseTest, TheToggleFreezesTheGameAndTheMenuResumesIt) {
  // Half speed rather than 1, so the resume at the end has to put back the remembered value;
  // merely setting normal speed would fail.
  engine->time().timeScale = 0.5f;
  toggle->SetIsOnFromUser(true);
  EXPECT_TRUE(pause->paused);
  EXPECT_EQ(engine->time().timeScale, 0);
  EXPECT_TRUE(panel->activeSelf());
  // A second "on" changes nothing (the remembered speed stays 0.5).
  pause->OnMenuStatusChange();
  // Resuming goes through the menu, yet the toggle must follow to off, or the switch would
  // disagree with the running game.
  menu->Resume();
  EXPECT_FALSE(pause->paused);
  EXPECT_EQ(engine->time().timeScale, 0.5f);
  EXPECT_FALSE(toggle->isOn());
  EXPECT_FALSE(panel->activeSelf());
}

class Menu1Test : public testing::EngineFixture {
 protected:
  game::Menu1* menu = nullptr;
  Button* back = nullptr;
  Label* log = nullptr;
  std::vector<GameObject*> pages;
  void SetUp() override {
    EngineFixture::SetUp();
    LoadScene([&](Scene& s) {
      GameObject* root = s.CreateObject("Debug");
      GameObject* holder = s.CreateObject("Pages", &root->transform());
      for (const char* name : {"Main", "Cars", "Money"}) pages.push_back(s.CreateObject(name, &holder->transform()));
      back = s.CreateObject("Back", &root->transform())->AddComponent<Button>();
      log = s.CreateObject("Log", &root->transform())->AddComponent<Label>();
      menu = root->AddComponent<game::Menu1>();
      menu->_pages = holder;
      menu->_backBtn = back;
      menu->_log = log;
    });
  }
};

TEST_F(Menu1Test, NavigatesPagesAndBackOnAStack) {
  EXPECT_EQ(menu->currentPage(), pages[0]);
  EXPECT_FALSE(pages[1]->activeSelf());
  EXPECT_FALSE(back->interactable);
  // Opening Cars leaves Main on the stack and opening Money adds Cars, so two steps back show Cars
  // and then Main, where the button goes dead again.
  menu->NavToPage("Cars");
  menu->NavToPage("Money");
  EXPECT_TRUE(pages[2]->activeSelf());
  EXPECT_FALSE(pages[1]->activeSelf());
  EXPECT_TRUE(back->interactable);
  menu->OnBackBtnClick();
  EXPECT_EQ(menu->currentPage(), pages[1]);
  menu->OnBackBtnClick();
  EXPECT_EQ(menu->currentPage(), pages[0]);
  EXPECT_FALSE(back->interactable);
}

TEST_F(Menu1Test, BackOnTheFirstPageAndAMissingPageOnlyLog) {
  menu->OnBackBtnClick();
  menu->NavToPage("Nowhere");
  EXPECT_EQ(menu->currentPage(), pages[0]);
  EXPECT_TRUE(pages[0]->activeSelf());
  EXPECT_EQ(menu->stackDepth(), 0u);
  // Messages are kept in order and joined by a line break, with none after the last one.
  EXPECT_EQ(log->text, "ERR: On last page?\nERR: Missing page 'Nowhere'");
}

TEST_F(Menu1Test, MuteIsRemembered) {
  menu->OnToggleMuteBtnClick();
  EXPECT_TRUE(menu->muted());
  // The fallback 0 differs from the expected 1, so a key that was not written fails here.
  EXPECT_EQ(store.GetInt("muted", 0), 1);
  menu->OnToggleMuteBtnClick();
  EXPECT_EQ(store.GetInt("muted", 0), 0);
}

}  // namespace
}  // namespace cw
