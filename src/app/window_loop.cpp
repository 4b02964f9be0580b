#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <iostream>
#include <memory>

#include "app/headless_loop.h"
#include "app/script_hooks.h"
#include "app/script_runner.h"
#include "app/start_clock.h"
#include "content/ui/toast.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/input/input_system.h"
#include "platform/services/display_settings.h"

#if defined(CW_HAS_BACKEND)
#include "platform/backend/window_backend.h"
#endif

namespace cw::app {

#if defined(CW_HAS_BACKEND)

bool WindowBackendAvailable() { return true; }

struct EarlyWindow {
  std::unique_ptr<SdlWindow> window;
  std::string error;  // why there is none
};
void EarlyWindowDeleter::operator()(EarlyWindow* window) const { delete window; }

EarlyWindowPtr OpenWindowEarly(const Options& options) {
  EarlyWindowPtr early(new EarlyWindow);
  WindowConfig config;
  config.width = options.windowWidth;
  config.height = options.windowHeight;
  early->window = WindowBackend::OpenHidden(config, early->error);
  return early;
}

namespace {
// $XDG_PICTURES_DIR/Carwright, else ~/Pictures/Carwright (made when missing).
std::filesystem::path PicturesFolder() {
  const char* xdg = std::getenv("XDG_PICTURES_DIR");
  std::filesystem::path base;
  if (xdg && xdg[0] == '/') {
    base = xdg;
  } else {
    const char* home = std::getenv("HOME");
    base = std::filesystem::path(home && home[0] == '/' ? home : "/tmp") / "Pictures";
  }
  return base / "Carwright";
}

// F9: the frame just shown, as carwright-YYYYMMDD-HHMMSS.png, and a toast naming the file.
void SaveScreenshotToPictures(Engine& engine, WindowBackend& window) {
  const std::filesystem::path folder = PicturesFolder();
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char name[64];
  std::strftime(name, sizeof name, "carwright-%Y%m%d-%H%M%S", &local);
  std::filesystem::path path = folder / (std::string(name) + ".png");
  for (int n = 2; std::filesystem::exists(path, ec); ++n)
    path = folder / (std::string(name) + "-" + std::to_string(n) + ".png");
  std::string error;
  if (window.SaveScreenshot(path.string(), error)) {
    LogInfo("screenshot saved: {}", path.string());
    content::ShowToast(engine, "Screenshot saved: " + path.filename().string());
  } else {
    LogWarning("screenshot {} not saved: {}", path.string(), error);
    content::ShowToast(engine, "The screenshot could not be saved: " + error);
  }
}
}  // namespace

int RunWindowed(Engine& engine, GameServices& services, const Options& options, EarlyWindowPtr early) {
  WindowBackendOptions config;
  config.window.width = options.windowWidth;
  config.window.height = options.windowHeight;
  // A run that ends in a picture steps a fixed 1/60 s and runs as fast as it can, so the picture
  // after S seconds is the same on every machine.
  const bool fixedStep = !options.screenshot.empty();
  config.paced = !fixedStep;
  // The player's stored choices (the game put them in the display settings at start).
  if (const DisplaySettings* display = engine.services().display) {
    config.window.vsync = display->vSync();
    config.window.fullscreen = display->fullScreen();
  }
  if (fixedStep) config.window.vsync = false;

  std::string error;
  std::unique_ptr<WindowBackend> window;
  if (early && !early->window)
    error = early->error;
  else
    window = WindowBackend::Open(engine, config, error, early ? std::move(early->window) : nullptr);
  if (!window) {
    // A display was named (DISPLAY, WAYLAND_DISPLAY, SDL_VIDEODRIVER) and cannot be used: an
    // invisible run would only look like success.
    std::fprintf(stderr, "carwright: cannot open a window: %s\n", error.c_str());
    return 1;
  }

  std::unique_ptr<ScriptRunner> script;
  if (!options.script.empty()) {
    script = std::make_unique<ScriptRunner>(engine, MakeScriptHooks(engine, services), std::cout);
    if (!script->LoadFile(options.script, error)) {
      std::fprintf(stderr, "carwright: %s\n", error.c_str());
      return 2;
    }
  }
  // A paced run builds a coming scene's resources a slice a frame, so the scene on screen keeps its
  // frame rate; a fixed-step run builds them at once, so its pictures do not depend on the machine.
  if (!fixedStep) engine.scenes().SetWarmUpSlice(ResourceWarmUp::kDefaultSlice);
  engine.scenes().SetWarmUpMakesContent(true);
  engine.LoadSceneNow(options.startScene);

  const float maxSeconds = options.seconds.value_or(INFINITY);
  const long maxFrames = options.frames.value_or(-1);
  const float step = 1.0f / static_cast<float>(std::max(engine.time().targetFrameRate, 1));
  // --bench: the swaps that show the first picture and the garage's first interactive frame.
  double firstImageMs = -1, garageMs = -1;
  // The garage's arrival in two parts: the frame that builds it (the splash's last) and its first
  // frame, drawn and shown.
  double buildFrameMs = -1, firstGarageFrameMs = -1;
  // A picture is on screen once its swap returns: what the window starts after its first picture,
  // and the pacing sleep after a swap, come after it.
  auto msAtLastSwap = [&window] {
    return std::chrono::duration<double, std::milli>(window->lastSwap() - kProcessStart).count();
  };
  while (!engine.QuitRequested()) {
    if (!window->PumpEvents()) break;
    if (script) {
      script->Step();
      if (script->QuitRequested() || script->Finished() || script->TimeLimitReached(options.timeLimit)) break;
    }
    if (maxFrames >= 0 && engine.time().frameCount >= maxFrames) break;
    if (engine.time().unscaledTime + 1e-4f >= maxSeconds) break;
    // The frame that starts in the garage runs its first step and draws it.
    const bool inGarage = options.bench && garageMs < 0 && engine.activeSceneName() == "MainGarage";
    const double frameStartMs = MillisecondsSinceStart();
    const bool willBuildGarage = options.bench && buildFrameMs < 0 && engine.activeSceneName() != "MainGarage";
    engine.Frame(fixedStep ? step : window->FrameSeconds());
    if (willBuildGarage && engine.activeSceneName() == "MainGarage")
      buildFrameMs = MillisecondsSinceStart() - frameStartMs;
    window->Present();
    if (inGarage) firstGarageFrameMs = msAtLastSwap() - frameStartMs;
    if (InputSystem* input = engine.GetSystem<InputSystem>(); input && input->GetKeyDown("f9"))
      SaveScreenshotToPictures(engine, *window);
    if (options.bench) {
      if (firstImageMs < 0) firstImageMs = msAtLastSwap();
      if (inGarage) garageMs = msAtLastSwap();
    }
  }
  engine.CommitStore();
  if (!window->error().empty()) {
    std::fprintf(stderr, "carwright: %s\n", window->error().c_str());
    return 1;
  }
  if (options.bench) {
    std::printf("start -> first image %.1f ms\n", firstImageMs);
    if (garageMs >= 0) {
      std::printf("start -> garage interactive %.1f ms\n", garageMs);
      std::printf("  frame that builds the garage %.1f ms, first garage frame %.1f ms\n", buildFrameMs,
                  firstGarageFrameMs);
    }
  }

  int status = script && script->Failures() > 0 ? 1 : 0;
  if (!options.screenshot.empty()) {
    if (!window->SaveScreenshot(options.screenshot, error)) {
      std::fprintf(stderr, "carwright: screenshot %s not saved: %s\n", options.screenshot.c_str(), error.c_str());
      status = 1;
    }
  }
  return status;
}

#else

// Built without the window backend: every run is headless.
bool WindowBackendAvailable() { return false; }
struct EarlyWindow {};
void EarlyWindowDeleter::operator()(EarlyWindow* window) const { delete window; }
EarlyWindowPtr OpenWindowEarly(const Options&) { return nullptr; }
int RunWindowed(Engine& engine, GameServices& services, const Options& options, EarlyWindowPtr) {
  return RunHeadless(engine, services, options);
}

#endif

}  // namespace cw::app
