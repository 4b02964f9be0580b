// A paced window's first picture is drawn before the rest of the window has started (the scene's
// shaders, game controllers, the coming scenes' warm-ups): it is still the whole picture, and what
// starts after it still works.
#include <SDL.h>

#include "image_checks.h"
#include "platform/resources/resources.h"
#include "platform/ui/canvas.h"
#include "test_scene.h"
#include "window_fixture.h"

namespace cw::testing {
namespace {

constexpr Color kBackdrop{0.2f, 0.4f, 0.8f, 1};

class FirstPictureTest : public WindowFixture {
 protected:
  // As the game opens its window: paced, with controllers.
  void OpenPaced() {
    window.reset();
    WindowBackendOptions options;
    options.window = {"test", kWidth, kHeight, false, false, true};
    options.controllers = true;
    std::string error;
    window = WindowBackend::Open(*engine, options, error);
    ASSERT_TRUE(window) << error;
    window->display().SetKeyHelp(false);
  }

  // A splash-like screen of UI only: a backdrop over the whole screen and a white title.
  void LoadTitleScreen() {
    LoadScene([](Scene& s) {
      GameObject* canvas = s.CreateObject("Canvas");
      canvas->AddComponent<Canvas>();
      AddPanel(*canvas, "Backdrop", {0, 0}, {1920, 1080}, kBackdrop);
      AddLabel(*canvas, "CARWRIGHT", {0, 0}, {1800, 400}, 200);
    });
  }

  static int InkPixels(const RgbaImage& image) {
    int n = 0;
    for (int y = 0; y < image.height; ++y)
      for (int x = 0; x < image.width; ++x)
        if (image.At(x, y)[0] > 200 && image.At(x, y)[1] > 200) ++n;
    return n;
  }
};

TEST_F(FirstPictureTest, TheFirstPictureOfAScreenOfUiIsTheWholePictureAsLaterFramesShowIt) {
  OpenPaced();
  LoadTitleScreen();
  WindowFrames(1);
  RgbaImage first = Capture("first-picture");
  WindowFrames(1);
  RgbaImage second = Capture("second-picture");

  const Rgb backdrop{51, 102, 204};
  for (const RgbaImage* image : {&first, &second}) {
    EXPECT_LT(ColorDistance(MeanColor(*image, 10, 10), backdrop), 12);
    EXPECT_LT(ColorDistance(MeanColor(*image, kWidth - 10, kHeight - 10), backdrop), 12);
    EXPECT_GT(InkPixels(*image), 500);  // the title is drawn
  }
  EXPECT_NEAR(InkPixels(first), InkPixels(second), InkPixels(second) / 20);
}

TEST_F(FirstPictureTest, AFirstFrameWithACameraDrawsTheScene) {
  OpenPaced();
  LoadScene([](Scene& s) {
    Camera* camera = AddCamera(s, {0, 2, -5}, {});
    camera->clearFlags = CameraClear::SolidColor;
    camera->backgroundColor = {0.9f, 0.3f, 0.1f, 1};
    AddMesh(s, "Box", BuildBox({1, 1, 1}), MakeMaterial("Box", {0.1f, 0.8f, 0.2f, 1}, 0, 0, "Unlit"), {0, 0, 0});
  });
  WindowFrames(1);
  RgbaImage first = Capture("first-picture-camera");
  EXPECT_GT(MeanColor(first, 10, 10).r, 150);                   // the camera's clear colour
  EXPECT_GT(MeanColor(first, kWidth / 2, kHeight / 2).g, 120);  // the box, through the scene's shaders
}

TEST_F(FirstPictureTest, WarmUpsWaitForTheFirstPictureThenBuild) {
  int built = 0;
  engine->resources().RegisterTemplate("Warm/One", [&built] {
    ++built;
    return std::make_unique<GameObject>();
  });
  engine->scenes().SetWarmUp("Next", {"Warm/One"});
  engine->scenes().Register("Next", [](Scene&) {});
  OpenPaced();
  LoadTitleScreen();
  window->PumpEvents();
  engine->scenes().Prepare("Next");
  engine->Frame(1.0f / 60);
  EXPECT_EQ(built, 0);  // not before the first picture
  window->Present();
  WindowFrames(1);
  EXPECT_EQ(built, 1);
}

TEST_F(FirstPictureTest, ControllersPluggedInBeforeAndAfterTheStartAreSeen) {
  // The offscreen window never has the focus, without which SDL drops a pad's presses.
  SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
  const int before = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, 6, 15, 0);
  ASSERT_GE(before, 0) << SDL_GetError();
  OpenPaced();
  LoadTitleScreen();
  WindowFrames(3);
  EXPECT_EQ(window->info().controllers, 1);

  const int after = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, 6, 15, 0);
  ASSERT_GE(after, 0) << SDL_GetError();
  WindowFrames(2);
  EXPECT_EQ(window->info().controllers, 2);

  SDL_Joystick* pad = SDL_JoystickOpen(after);
  ASSERT_TRUE(pad) << SDL_GetError();
  SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_A, 1);
  WindowFrames(1);
  EXPECT_TRUE(input->GetKey("pad a"));
  SDL_JoystickClose(pad);
  window.reset();  // closing the controllers' subsystem detaches the virtual pads
}

}  // namespace
}  // namespace cw::testing
