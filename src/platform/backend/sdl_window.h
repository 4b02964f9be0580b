#pragma once
#include <memory>
#include <string>

struct SDL_Window;

namespace cw {

struct WindowConfig {
  std::string title = "Carwright";
  int width = 1280, height = 720;  // window points (a high-DPI screen draws more pixels)
  bool vsync = true;
  bool fullscreen = false;
  bool hidden = false;  // tests and benchmarks: a context without showing anything
};

// The SDL window and its OpenGL 3.3 core context. Owns SDL's video subsystem for its lifetime.
class SdlWindow {
 public:
  // Null with `error` filled when no display or no GL 3.3 context is available.
  static std::unique_ptr<SdlWindow> Open(const WindowConfig& config, std::string& error);
  // "1280x720 points, 1280x720 pixels, video driver x11, OpenGL 4.5 on …", for the log.
  std::string Description() const;
  ~SdlWindow();
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;

  SDL_Window* handle() const { return window_; }
  void* glContext() const { return context_; }
  // Size of the framebuffer in pixels, and of the window in points.
  int pixelWidth() const;
  int pixelHeight() const;
  int pointWidth() const;
  int pointHeight() const;
  float pixelsPerPoint() const;

  void SetFullscreen(bool on);  // the desktop's resolution, or the window as it was
  bool IsFullscreen() const;
  void SetVsync(bool on);
  bool vsync() const { return vsync_; }
  void Swap();
  void Show();  // a window opened hidden
  const std::string& driverName() const { return driver_; }
  const std::string& glRenderer() const { return renderer_; }

 private:
  SdlWindow() = default;
  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
  bool vsync_ = false;
  std::string driver_;
  std::string renderer_;
};

}  // namespace cw
