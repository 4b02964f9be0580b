#pragma once
#include <chrono>
#include <cstdint>
#include <future>
#include <memory>
#include <string>
#include <vector>

#include "platform/backend/debug_overlay.h"
#include "platform/backend/sdl_window.h"
#include "platform/services/display_settings.h"
#include "platform/ui/ui_draw_item.h"

struct ImDrawList;
union SDL_Event;

namespace cw {

class BackendHooks;
class DeviceAudio;
class Engine;
class GameControllers;
class ImGuiLayer;
class RenderTarget;
class SceneRenderer;
class ScreenshotService;
class SdlAudioOutput;
class SdlInputMapper;
class UiPainter;
class WindowScreenshots;

struct WindowBackendOptions {
  WindowConfig window;
  bool audio = true;
  bool controllers = true;
  // Sleep to the engine's target frame rate when vsync does not pace the frames.
  bool paced = true;
};

// The game in a window: SDL2 for the window, input and sound, OpenGL 3.3 for the scene, Dear
// ImGui for the UI toolkit's drawing and the developer overlay. A run is a handful of calls:
//
//   auto window = WindowBackend::Open(engine, options, error);  // null: stay headless
//   while (window->PumpEvents()) { engine.Frame(window->FrameSeconds()); window->Present(); }
//
// Inside Engine::Frame the window draws the scene and the UI (at the render step) and feeds the
// sound device (at the end of the frame). Opening installs what the window needs and the app did
// not (input, UI-free rendering state, the keyboard driving) and points the engine's screenshot
// service at the window while it is open.
class WindowBackend {
 public:
  // `opened`: the window opened hidden by OpenHidden (null: opened here). It is shown with the
  // options' full screen and V-Sync unless they say hidden.
  static std::unique_ptr<WindowBackend> Open(Engine& engine, const WindowBackendOptions& options, std::string& error,
                                             std::unique_ptr<SdlWindow> opened = nullptr);
  // The window and its GL context before the engine exists, hidden: the app opens its profile
  // meanwhile (each takes tens of milliseconds) and learns the player's display choices from it.
  static std::unique_ptr<SdlWindow> OpenHidden(const WindowConfig& config, std::string& error);
  // The window open on `engine`, or null (headless).
  static WindowBackend* Find(const Engine& engine);
  ~WindowBackend();
  WindowBackend(const WindowBackend&) = delete;
  WindowBackend& operator=(const WindowBackend&) = delete;

  // Takes the window's events into the input system; false once the window was closed.
  bool PumpEvents();
  // Real seconds since the previous frame, at most 0.1 (a stall is not simulated all at once).
  float FrameSeconds();
  // Shows the frame: overlay, pending screenshots, swap, pacing.
  void Present();

  // Saves the last complete picture (scene, UI and ads, without the developer overlay) as PNG.
  bool SaveScreenshot(const std::string& path, std::string& error);
  ScreenshotService& screenshots();
  SdlWindow& window() { return *window_; }
  const WindowInfo& info() const { return info_; }
  DebugOverlay& overlay() { return overlay_; }
  // The player's display choices: the engine's (services().display) or, without one, the window's own.
  DisplaySettings& display();
  int64_t presentedFrames() const { return presented_; }
  // When the last Present's swap returned: its picture is on screen from then.
  std::chrono::steady_clock::time_point lastSwap() const { return lastSwap_; }
  // Why the window cannot go on (its scene shaders do not build on this driver), or empty. The
  // window closes itself then: PumpEvents returns false.
  const std::string& error() const { return error_; }

 private:
  friend class BackendHooks;
  explicit WindowBackend(Engine& engine);
  void Draw();        // Engine's render step
  void EndOfFrame();  // Engine's end of frame
  bool HandleShortcut(const SDL_Event& event);
  void ApplyDisplay();  // full screen and V-Sync as the display settings say, when they changed
  bool DrawsStraightToWindow();
  // What waits until the first picture is shown: the scene's shaders, game controllers, warm-ups.
  void AfterFirstPicture();
  // Takes the sound device once the thread opening it is done (probing can take 100 ms or more).
  void AdoptAudioWhenReady();
  struct OpenedAudio {
    std::unique_ptr<SdlAudioOutput> output;
    std::string error;
  };

  Engine* engine_;
  WindowBackendOptions options_;
  std::unique_ptr<SdlWindow> window_;
  std::unique_ptr<ImGuiLayer> imgui_;
  std::unique_ptr<SceneRenderer> renderer_;
  std::unique_ptr<RenderTarget> frame_;
  std::unique_ptr<UiPainter> painter_;
  std::unique_ptr<SdlInputMapper> input_;
  std::unique_ptr<GameControllers> controllers_;
  std::unique_ptr<SdlAudioOutput> audioOutput_;
  std::unique_ptr<DeviceAudio> audio_;
  std::future<OpenedAudio> audioOpening_;
  std::unique_ptr<WindowScreenshots> screenshots_;
  std::unique_ptr<::ImDrawList> uiList_;
  std::vector<UiDrawItem> uiItems_;
  BackendHooks* hooks_ = nullptr;
  std::string fontsScene_;  // the scene whose label sizes were last asked for
  ScreenshotService* previousScreenshots_ = nullptr;
  DebugOverlay overlay_;
  DisplaySettings ownDisplay_;
  uint64_t appliedDisplay_ = ~uint64_t{0};
  WindowInfo info_;
  uint64_t lastCounter_ = 0;
  uint64_t frameStartCounter_ = 0;
  float engineSeconds_ = 0;
  bool drawn_ = false;
  bool drawnToWindow_ = false;  // this frame's picture went straight into the window
  std::string error_;
  bool imguiFrameOpen_ = false;
  int64_t presented_ = 0;
  std::chrono::steady_clock::time_point lastSwap_;
};

}  // namespace cw
