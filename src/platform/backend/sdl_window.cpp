#include "platform/backend/sdl_window.h"

#include <SDL.h>
#include <epoxy/gl.h>

#include "platform/core/log.h"

namespace cw {

namespace {
// The game's icon, drawn here so the window needs no file: a red car on a dark rounded tile (the
// same picture as data/carwright.svg, simplified).
void SetIcon(SDL_Window* window) {
  constexpr int kSize = 64;
  SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormat(0, kSize, kSize, 32, SDL_PIXELFORMAT_RGBA32);
  if (!icon) return;
  auto* px = static_cast<uint32_t*>(icon->pixels);
  auto rgba = [icon](int r, int g, int b, int a) { return SDL_MapRGBA(icon->format, r, g, b, a); };
  auto inCircle = [](int x, int y, int cx, int cy, int r) {
    return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r;
  };
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x) {
      // Rounded tile: corners of radius 12 cut away.
      const int cx = x < 12 ? 12 : x > 51 ? 51 : x, cy = y < 12 ? 12 : y > 51 ? 51 : y;
      uint32_t c = inCircle(x, y, cx, cy, 12) ? rgba(30, 34, 44, 255) : rgba(0, 0, 0, 0);
      if (y >= 26 && y <= 43 && x >= 10 && x <= 54 && !(y < 32 && (x < 18 || x > 46))) c = rgba(232, 57, 47, 255);
      if (y >= 28 && y <= 32 && ((x >= 21 && x <= 30) || (x >= 34 && x <= 43))) c = rgba(159, 211, 255, 255);
      if (inCircle(x, y, 21, 44, 6) || inCircle(x, y, 44, 44, 6)) c = rgba(21, 23, 29, 255);
      if (y >= 53 && y <= 55 && x >= 10 && x <= 54) c = rgba(255, 153, 20, 255);
      px[y * (icon->pitch / 4) + x] = c;
    }
  SDL_SetWindowIcon(window, icon);
  SDL_FreeSurface(icon);
}
}  // namespace

std::unique_ptr<SdlWindow> SdlWindow::Open(const WindowConfig& config, std::string& error) {
  // Without a display SDL falls back to its offscreen driver on its own. A player asked for a
  // screen, so that fallback counts only when chosen (SDL_VIDEODRIVER=offscreen: CI and tests).
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    error = std::string("no display could be opened: ") + SDL_GetError();
    return nullptr;
  }
  // Once loaded, the GL library stays until the process ends (SDL would unload it with each
  // window): an unloaded Mesa driver leaves what it still held without names for the leak
  // checker, and a window opened again starts faster.
  static const bool kKeptForTheProcess = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0 && SDL_GL_LoadLibrary(nullptr) == 0;
  (void)kKeptForTheProcess;
  std::unique_ptr<SdlWindow> w(new SdlWindow());
  w->driver_ = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  const char* chosen = SDL_getenv("SDL_VIDEODRIVER");
  if (w->driver_ == "offscreen" && !(chosen && SDL_strcasecmp(chosen, "offscreen") == 0)) {
    error = "no display could be opened (set SDL_VIDEODRIVER=offscreen to render without one)";
    return nullptr;
  }

  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_FLAGS, SDL_GL_CONTEXT_FORWARD_COMPATIBLE_FLAG);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  // The window only receives finished pictures and the interface (neither tests depth); the
  // scene draws into targets with depths of their own, so the window has none to keep.
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
  SDL_GL_SetAttribute(SDL_GL_FRAMEBUFFER_SRGB_CAPABLE, 0);

  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  flags |= config.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
  if (config.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  w->window_ = SDL_CreateWindow(config.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, config.width,
                                config.height, flags);
  if (!w->window_) {
    error = std::string("the window could not be created: ") + SDL_GetError();
    return nullptr;
  }
  SDL_SetWindowMinimumSize(w->window_, 320, 180);
  SetIcon(w->window_);
  w->context_ = SDL_GL_CreateContext(w->window_);
  if (!w->context_) {
    error = std::string("no OpenGL 3.3 core context: ") + SDL_GetError();
    return nullptr;
  }
  SDL_GL_MakeCurrent(w->window_, w->context_);
  if (epoxy_gl_version() < 33) {
    error = "OpenGL 3.3 is needed, the driver gives " + std::to_string(epoxy_gl_version() / 10) + "." +
            std::to_string(epoxy_gl_version() % 10);
    return nullptr;
  }
  const char* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  w->renderer_ = renderer ? renderer : "";
  w->SetVsync(config.vsync);
  return w;
}

std::string SdlWindow::Description() const {
  return fmt::format("{}x{} points, {}x{} pixels, video driver {}, OpenGL {} on {}", pointWidth(), pointHeight(),
                     pixelWidth(), pixelHeight(), driver_, epoxy_gl_version() / 10.0, renderer_);
}

SdlWindow::~SdlWindow() {
  if (context_) SDL_GL_DeleteContext(context_);
  if (window_) SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

int SdlWindow::pixelWidth() const {
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(window_, &w, &h);
  return w;
}

int SdlWindow::pixelHeight() const {
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(window_, &w, &h);
  return h;
}

int SdlWindow::pointWidth() const {
  int w = 0, h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  return w;
}

int SdlWindow::pointHeight() const {
  int w = 0, h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  return h;
}

float SdlWindow::pixelsPerPoint() const {
  int points = pointWidth();
  return points > 0 ? static_cast<float>(pixelWidth()) / static_cast<float>(points) : 1.0f;
}

void SdlWindow::SetFullscreen(bool on) {
  if (on != IsFullscreen()) SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

bool SdlWindow::IsFullscreen() const { return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0; }

void SdlWindow::SetVsync(bool on) {
  // Adaptive sync first (tears instead of stalling when a frame is late), then plain vsync.
  if (on && (SDL_GL_SetSwapInterval(-1) == 0 || SDL_GL_SetSwapInterval(1) == 0)) {
    vsync_ = true;
  } else {
    SDL_GL_SetSwapInterval(0);
    vsync_ = false;
  }
}

void SdlWindow::Swap() { SDL_GL_SwapWindow(window_); }

void SdlWindow::Show() { SDL_ShowWindow(window_); }

}  // namespace cw
