#pragma once
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine_fixture.h"
#include "platform/audio/audio_mixer.h"
#include "platform/backend/rgba_image.h"
#include "platform/backend/window_backend.h"
#include "platform/input/input_system.h"
#include "platform/render/render_system.h"
#include "platform/ui/ui_system.h"

namespace cw::testing {

// A real window on SDL's offscreen driver (no display needed) over an engine with the platform's
// input, UI, render and audio systems. Pictures land in the build folder's "backend-test" folder.
class WindowFixture : public EngineFixture {
 protected:
  static constexpr int kWidth = 480, kHeight = 270;
  int width = kWidth, height = kHeight;  // a test may ask for a bigger window before SetUp

  InputSystem* input = nullptr;
  UiSystem* ui = nullptr;
  RenderSystem* render = nullptr;
  std::unique_ptr<WindowBackend> window;

  void SetUp() override {
    // Forced, so a developer's desktop does not get windows and a card does not play sounds.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    EngineFixture::SetUp();
    input = engine->AddSystem(std::make_unique<InputSystem>());
    ui = engine->AddSystem(std::make_unique<UiSystem>(input));
    render = engine->AddSystem(std::make_unique<RenderSystem>());
    engine->AddSystem(std::make_unique<AudioMixer>());
    OpenWindow();
  }
  // A window of its own GL context: what was uploaded to the one before is gone.
  void OpenWindow() {
    window.reset();
    WindowBackendOptions options;
    options.window.width = width;
    options.window.height = height;
    options.window.hidden = true;
    options.window.vsync = false;
    options.paced = false;
    options.controllers = false;
    std::string error;
    window = WindowBackend::Open(*engine, options, error);
    ASSERT_TRUE(window) << error;
    window->display().SetKeyHelp(false);
  }
  void TearDown() override {
    window.reset();
    EngineFixture::TearDown();
  }

  // Frames through the window: events, the engine's frame (which draws), present.
  void WindowFrames(int n) {
    for (int i = 0; i < n; ++i) {
      window->PumpEvents();
      engine->Frame(1.0f / 60.0f);
      window->Present();
    }
  }

  static std::filesystem::path OutputDir() {
    auto dir = std::filesystem::current_path() / "backend-test";
    std::filesystem::create_directories(dir);
    return dir;
  }
  RgbaImage Capture(const std::string& name) {
    std::string path = (OutputDir() / (name + ".png")).string(), error;
    EXPECT_TRUE(window->SaveScreenshot(path, error)) << error;
    auto image = LoadPng(path);
    EXPECT_TRUE(image.has_value()) << path;
    return image.value_or(RgbaImage{});
  }
};

}  // namespace cw::testing
