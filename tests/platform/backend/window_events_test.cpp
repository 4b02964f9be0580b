// The window's own event path: SDL events queued on the real window reach the toolkit and the car.
#include <SDL.h>

#include "image_checks.h"
#include "platform/ui/button.h"
#include "test_scene.h"
#include "window_fixture.h"

namespace cw::testing {
namespace {

class WindowEventsTest : public WindowFixture {
 protected:
  // Takes window pixels, with y running down from the top. The event is only queued: SDL copies
  // it, and it is handled at the next PumpEvents, so a WindowFrames call must follow.
  void PushMouse(uint32_t type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    e.button.windowID = SDL_GetWindowID(window->window().handle());
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.button.x = x, e.button.y = y;
    SDL_PushEvent(&e);
  }
  // Fills both the key code and the scan code, so a reader of either one sees the same key.
  void PushKey(SDL_Keycode key, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.windowID = SDL_GetWindowID(window->window().handle());
    e.key.keysym.sym = key;
    e.key.keysym.scancode = SDL_GetScancodeFromKey(key);
    e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    SDL_PushEvent(&e);
  }
};

TEST_F(WindowEventsTest, AMouseClickOnTheWindowClicksTheButtonUnderIt) {
  int clicks = 0;
  LoadScene([&](Scene& s) {
    AddCamera(s, {0, 0, -5}, {});
    GameObject* canvas = s.CreateObject("Canvas");
    canvas->AddComponent<Canvas>();
    // The right half of the screen.
    AddPanel(*canvas, "Button", {480, 0}, {960, 1080}, {1, 1, 1, 1})->AddComponent<Button>()->onClick.AddListener([&] {
      ++clicks;
    });
  });
  WindowFrames(1);
  PushMouse(SDL_MOUSEBUTTONDOWN, kWidth / 4, kHeight / 2);  // the left half: nothing there
  PushMouse(SDL_MOUSEBUTTONUP, kWidth / 4, kHeight / 2);
  WindowFrames(1);
  EXPECT_EQ(clicks, 0);
  // x = 360 is canvas x = 480, the middle of the button. Press and release go in separate frames
  // here, while the miss above queues both for one frame.
  PushMouse(SDL_MOUSEBUTTONDOWN, kWidth * 3 / 4, kHeight / 2);
  WindowFrames(1);
  PushMouse(SDL_MOUSEBUTTONUP, kWidth * 3 / 4, kHeight / 2);
  WindowFrames(1);
  EXPECT_EQ(clicks, 1);
}

TEST_F(WindowEventsTest, TheDeveloperOverlayStaysOutOfScreenshots) {
  ShowcaseScene scene;
  LoadScene([&](Scene& s) { scene.Build(s); });
  engine->time().timeScale = 0;  // the same picture twice: smoke frozen
  WindowFrames(2);
  RgbaImage plain = Capture("overlay-off");
  PushKey(SDLK_F1, true);
  PushKey(SDLK_F1, false);
  // The fixture turns the key help off when it opens the window, so it is turned on again to have
  // more on screen that the capture must leave out.
  window->display().SetKeyHelp(true);
  WindowFrames(1);
  EXPECT_TRUE(window->overlay().visible);
  RgbaImage withOverlay = Capture("overlay-on");
  long changed = 0;
  // Both captures come from the same window at one size, so one index fits both pixel arrays.
  for (size_t i = 0; i < plain.pixels.size(); ++i) changed += plain.pixels[i] != withOverlay.pixels[i];
  EXPECT_LT(changed, 50);
}

// PumpEvents returns true while the loop should go on and false once it has taken a quit event. No
// scene is loaded and no engine frame runs; Present is still called after each pump, as in
// WindowFrames.
TEST_F(WindowEventsTest, ClosingTheWindowEndsTheLoop) {
  EXPECT_TRUE(window->PumpEvents());
  window->Present();
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
  EXPECT_FALSE(window->PumpEvents());
  window->Present();
}

}  // namespace
}  // namespace cw::testing
