// SDL's events as the input system sees them. Events are made by hand, so no window is needed.
#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/backend/sdl_input_mapper.h"
#include "platform/input/input_system.h"

namespace cw {
namespace {

class InputMappingTest : public ::testing::Test {
 protected:
  // Declared before the mapper, which is built from it: members are constructed in this order and
  // destroyed in reverse.
  InputSystem input;
  SdlInputMapper mapper{input};

  // A 640 x 360 point window drawn at 2 pixels a point.
  void SetUp() override { mapper.SetMetrics({640, 360, 2}); }

  // Positions are in window points from the top left, as SDL reports them. The device in which is
  // 0 for an ordinary mouse; SDL_TOUCH_MOUSEID marks a mouse event that SDL made from a finger.
  void MouseButton(bool down, int x, int y, uint8_t button = SDL_BUTTON_LEFT, uint32_t which = 0) {
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.button = button;
    e.button.x = x, e.button.y = y, e.button.which = which;
    mapper.Handle(e);
  }
  void MouseMove(int x, int y) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x, e.motion.y = y;
    mapper.Handle(e);
  }
  // Unlike the mouse, a finger's x and y are fractions of the window from 0 to 1, again from the
  // top left, so the point size does not enter into them.
  void Finger(uint32_t type, int64_t id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x, e.tfinger.y = y;
    mapper.Handle(e);
  }
  void Key(SDL_Keycode key, bool down, bool repeat = false) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.keysym.sym = key;
    e.key.repeat = repeat;
    mapper.Handle(e);
  }
};

// Three SDL events give one touch with three phases. The end at (120, 80) becomes (120 × 2, (360 -
// 80) × 2) = (240, 560). No EndFrame runs in between, so all the events and the button's release
// can still be read together.
TEST_F(InputMappingTest, TheLeftButtonIsATouchInPixelsFromTheBottomLeft) {
  MouseButton(true, 100, 60);
  MouseMove(120, 80);
  MouseButton(false, 120, 80);
  const auto& events = input.pointerEvents();
  ASSERT_EQ(events.size(), 3u);
  EXPECT_EQ(events[0].id, InputSystem::kMousePointerId);
  EXPECT_EQ(events[0].phase, TouchPhase::Began);
  EXPECT_EQ(events[0].position, (Vec2{200, 600}));  // (100, 360 - 60) points × 2
  EXPECT_EQ(events[1].phase, TouchPhase::Moved);
  EXPECT_EQ(events[2].phase, TouchPhase::Ended);
  EXPECT_EQ(events[2].position, (Vec2{240, 560}));
  EXPECT_TRUE(input.GetMouseButtonUp(0));
  EXPECT_EQ(input.screenSize(), (Vec2{1280, 720}));
}

TEST_F(InputMappingTest, OtherButtonsAndPlainMotionAreNoTouch) {
  MouseMove(10, 10);
  MouseButton(true, 10, 10, SDL_BUTTON_RIGHT);
  EXPECT_TRUE(input.pointerEvents().empty());
  // SDL numbers the right button 3, while the input system counts from 0 and has it as 1. The
  // press is recorded as a button although it makes no pointer event.
  EXPECT_TRUE(input.GetMouseButton(1));
}

// SDL's finger ids can be any number, so the mapper hands out the lowest free one: 9001 gets 0 and
// 42 gets 1. Lifting 9001 frees 0 for finger 77. The mouse copy adds nothing, hence four events
// and not five.
TEST_F(InputMappingTest, FingersTakeSmallIdsAndTheMouseCopiesOfThemAreDropped) {
  Finger(SDL_FINGERDOWN, 9001, 0.25f, 0.5f);
  Finger(SDL_FINGERDOWN, 42, 0.75f, 0.5f);
  MouseButton(true, 160, 180, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID);  // SDL's mouse copy of a finger
  Finger(SDL_FINGERUP, 9001, 0.25f, 0.5f);
  Finger(SDL_FINGERDOWN, 77, 0.5f, 0.0f);  // takes the freed id
  const auto& events = input.pointerEvents();
  ASSERT_EQ(events.size(), 4u);
  EXPECT_EQ(events[0].id, 0);
  // 0.25 × 1280 = 320 across and (1 - 0.5) × 720 = 360 up. The last finger's y of 0 is the top
  // edge, so it lands at 720.
  EXPECT_EQ(events[0].position, (Vec2{320, 360}));
  EXPECT_EQ(events[1].id, 1);
  EXPECT_EQ(events[2].id, 0);
  EXPECT_EQ(events[2].phase, TouchPhase::Ended);
  EXPECT_EQ(events[3].id, 0);
  EXPECT_EQ(events[3].position, (Vec2{640, 720}));
}

TEST_F(InputMappingTest, KeysGoByTheirLowerCaseNamesAndRepeatsAreIgnored) {
  Key(SDLK_LSHIFT, true);
  Key(SDLK_w, true);
  Key(SDLK_w, true, true);
  Key(SDLK_F9, true);
  EXPECT_TRUE(input.GetKey("left shift"));
  EXPECT_TRUE(input.GetKeyDown("f9"));
  EXPECT_EQ(input.GetAxis("Vertical"), 1);
  // EndFrame clears the "went down this frame" state but leaves w held. The repeat that follows
  // must not count as a new press.
  input.EndFrame();
  Key(SDLK_w, true, true);
  EXPECT_FALSE(input.GetKeyDown("w"));
  Key(SDLK_w, false);
  EXPECT_TRUE(input.GetKeyUp("w"));
}

// The mapper tracks the keyboard and the controller separately for each key, and the key is up
// only when neither holds it. Passing releases straight through would drop the controller's press
// on the keyboard's key-up.
TEST_F(InputMappingTest, AKeyHeldByKeyboardAndControllerStaysDownUntilBothLetGo) {
  Key(SDLK_SPACE, true);
  mapper.SetKey("space", SdlInputMapper::Source::Controller, true);
  Key(SDLK_SPACE, false);
  EXPECT_TRUE(input.GetKey("space"));
  mapper.SetKey("space", SdlInputMapper::Source::Controller, false);
  EXPECT_FALSE(input.GetKey("space"));
}

TEST_F(InputMappingTest, LosingFocusLetsGoOfKeysAndCancelsTouches) {
  Key(SDLK_UP, true);
  MouseButton(true, 50, 50);
  Finger(SDL_FINGERDOWN, 5, 0.1f, 0.1f);
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  mapper.Handle(e);
  EXPECT_FALSE(input.GetKey("up"));
  EXPECT_FALSE(input.GetMouseButton(0));
  // Events 0 and 1 are the mouse and finger going down. Each then gets its own cancel, a phase
  // distinct from Ended, so an interrupted touch can be told from a finished one.
  const auto& events = input.pointerEvents();
  ASSERT_EQ(events.size(), 4u);
  EXPECT_EQ(events[2].phase, TouchPhase::Canceled);
  EXPECT_EQ(events[3].phase, TouchPhase::Canceled);
}

TEST_F(InputMappingTest, TheWheelAddsScrollSteps) {
  SDL_Event e{};
  e.type = SDL_MOUSEWHEEL;
  // Only the fractional field is set, and the whole-number y stays 0, so the result shows that the
  // mapper reads preciseY.
  e.wheel.preciseY = 2;
  mapper.Handle(e);
  EXPECT_FLOAT_EQ(input.GetAxis("Mouse ScrollWheel"), 2 * input.scrollAxisScale);
}

}  // namespace
}  // namespace cw
