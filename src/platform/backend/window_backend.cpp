#include "platform/backend/window_backend.h"

#include <SDL.h>
#include <imgui.h>
#include <imgui_impl_opengl3.h>

#include <algorithm>
#include <chrono>
#include <filesystem>

#include "platform/backend/ad_panel.h"
#include "platform/backend/device_audio.h"
#include "platform/backend/device_driving.h"
#include "platform/backend/game_controllers.h"
#include "platform/backend/imgui_layer.h"
#include "platform/backend/rgba_image.h"
#include "platform/backend/scene_renderer.h"
#include "platform/backend/sdl_audio_output.h"
#include "platform/backend/sdl_input_mapper.h"
#include "platform/backend/ui_painter.h"
#include "platform/backend/window_screenshots.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/input/input_system.h"
#include "platform/render/render_system.h"
#include "platform/services/null_screenshots.h"
#include "platform/ui/ui_system.h"

namespace cw {

// The window's part of the engine's frame. It outlives the window (the engine owns its systems),
// so it goes quiet once the window is closed.
class BackendHooks : public EngineSystem {
 public:
  explicit BackendHooks(WindowBackend& backend) : backend_(&backend) {}
  void OnRender(Engine&) override {
    if (backend_) backend_->Draw();
  }
  void OnEndOfFrame(Engine&) override {
    if (backend_) backend_->EndOfFrame();
  }
  void Attach(WindowBackend& backend) { backend_ = &backend; }
  void Detach() { backend_ = nullptr; }
  WindowBackend* backend() const { return backend_; }

 private:
  WindowBackend* backend_;
};

namespace {
constexpr float kMaxFrameSeconds = 0.1f;

double ElapsedSeconds(uint64_t from, uint64_t to) {
  return static_cast<double>(to - from) / static_cast<double>(SDL_GetPerformanceFrequency());
}
}  // namespace

WindowBackend::WindowBackend(Engine& engine) : engine_(&engine) {}

namespace {
std::unique_ptr<SdlWindow> OpenSdlWindow(const WindowConfig& config, std::string& error) {
  // Touches arrive as finger events and the mouse as the mouse: no synthesised duplicates.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  return SdlWindow::Open(config, error);
}
}  // namespace

std::unique_ptr<SdlWindow> WindowBackend::OpenHidden(const WindowConfig& config, std::string& error) {
  WindowConfig hidden = config;
  hidden.hidden = true;
  hidden.fullscreen = false;  // applied before it is shown
  return OpenSdlWindow(hidden, error);
}

std::unique_ptr<WindowBackend> WindowBackend::Open(Engine& engine, const WindowBackendOptions& options,
                                                   std::string& error, std::unique_ptr<SdlWindow> opened) {
  auto* hooks = engine.GetSystem<BackendHooks>();
  if (hooks && hooks->backend()) {
    error = "a window is already open on this engine";
    return nullptr;
  }
  std::unique_ptr<WindowBackend> b(new WindowBackend(engine));
  b->options_ = options;
  if (opened) {
    b->window_ = std::move(opened);
    b->window_->SetVsync(options.window.vsync);
    b->window_->SetFullscreen(options.window.fullscreen);
    if (!options.window.hidden) b->window_->Show();
  } else {
    b->window_ = OpenSdlWindow(options.window, error);
    if (!b->window_) return nullptr;
  }
  LogInfo("window: {}", b->window_->Description());
  b->imgui_ = ImGuiLayer::Create(*b->window_, error);
  if (!b->imgui_) return nullptr;
  // The scene's shader programs are built once the first picture is shown (or by the first frame
  // with a camera): a splash of UI only needs none of them.
  b->renderer_ = SceneRenderer::CreateWithoutShaders();
  b->frame_ = std::make_unique<RenderTarget>();
  ImGuiLayer* imgui = b->imgui_.get();
  b->painter_ = std::make_unique<UiPainter>(
      b->renderer_->textures(),
      [imgui](bool bold, float pixels, std::string_view text) { return imgui->Font(bold, pixels, text); });

  // What the window feeds and reads, where the app has not installed it.
  auto* input = engine.GetSystem<InputSystem>();
  if (!input) input = engine.AddSystem(std::make_unique<InputSystem>());
  if (!engine.GetSystem<RenderSystem>()) engine.AddSystem(std::make_unique<RenderSystem>());
  if (!engine.GetSystem<DeviceDriving>()) engine.AddSystem(std::make_unique<DeviceDriving>());
  b->input_ = std::make_unique<SdlInputMapper>(*input);
  // Game controllers start after the first picture (SDL enumerates devices through udev); those
  // already plugged in arrive then as "added" events.
  // A paced window holds the coming scenes' warm-ups until its first picture is shown.
  if (options.paced) engine.scenes().HoldWarmUps(true);

  // The sound device opens beside the first frames; until it is there the mixer's positions run
  // on alone, so the sound starts where the game is.
  if (options.audio)
    b->audioOpening_ = std::async(std::launch::async, [] {
      OpenedAudio opened;
      opened.output = SdlAudioOutput::Open(opened.error);
      return opened;
    });
  else
    b->audio_ = std::make_unique<DeviceAudio>(nullptr);

  // Screenshots go where the game's free-name search looks.
  b->previousScreenshots_ = engine.services().screenshots;
  std::filesystem::path folder = ".";
  if (auto* null = dynamic_cast<NullScreenshots*>(b->previousScreenshots_)) folder = null->folder().directory();
  b->screenshots_ = std::make_unique<WindowScreenshots>(*b, folder);
  engine.services().screenshots = b->screenshots_.get();

  // An engine keeps its systems: a window opened again reuses the hooks of the one before.
  b->hooks_ = hooks ? hooks : engine.AddSystem(std::make_unique<BackendHooks>(*b));
  b->hooks_->Attach(*b);
  b->info_.videoDriver = b->window_->driverName();
  b->info_.glRenderer = b->window_->glRenderer();
  b->info_.audioDriver = options.audio ? "opening" : "off";
  b->lastCounter_ = SDL_GetPerformanceCounter();
  b->display().SetOnScreen(true);
  b->appliedDisplay_ = b->display().generation();  // the window opened as the options say
  return b;
}

WindowBackend* WindowBackend::Find(const Engine& engine) {
  // The engine may hold hooks of windows closed earlier; the open one is the live one.
  auto* hooks = engine.GetSystem<BackendHooks>();
  return hooks ? hooks->backend() : nullptr;
}

WindowBackend::~WindowBackend() {
  if (presented_ == 0 && options_.paced) engine_->scenes().HoldWarmUps(false);
  display().SetOnScreen(false);
  if (hooks_) hooks_->Detach();
  if (screenshots_ && engine_->services().screenshots == screenshots_.get())
    engine_->services().screenshots = previousScreenshots_;
  if (imguiFrameOpen_) ImGui::EndFrame();
  if (audioOpening_.valid()) audioOpening_.wait();
  AdoptAudioWhenReady();
  // GL objects go while the context still exists; the window (and its context) last.
  uiList_.reset();
  painter_.reset();
  frame_.reset();
  renderer_.reset();
  imgui_.reset();
  audio_.reset();
  audioOutput_.reset();
  controllers_.reset();
  window_.reset();
}

ScreenshotService& WindowBackend::screenshots() { return *screenshots_; }

bool WindowBackend::HandleShortcut(const SDL_Event& e) {
  if (e.type != SDL_KEYDOWN || e.key.repeat) return false;
  switch (e.key.keysym.sym) {
    case SDLK_F11:
      display().SetFullScreen(!display().fullScreen());
      return true;
    case SDLK_F1:
      overlay_.visible = !overlay_.visible;
      return true;
    case SDLK_F2:
      display().SetKeyHelp(!display().keyHelp());
      return true;
    default:
      return false;
  }
}

DisplaySettings& WindowBackend::display() {
  DisplaySettings* shared = engine_->services().display;
  return shared ? *shared : ownDisplay_;
}

void WindowBackend::ApplyDisplay() {
  const DisplaySettings& d = display();
  if (d.generation() == appliedDisplay_) return;
  appliedDisplay_ = d.generation();
  window_->SetFullscreen(d.fullScreen());
  if (d.vSync() != window_->vsync()) window_->SetVsync(d.vSync());
}

bool WindowBackend::PumpEvents() {
  frameStartCounter_ = SDL_GetPerformanceCounter();
  ScreenMetrics metrics{static_cast<float>(window_->pointWidth()), static_cast<float>(window_->pointHeight()),
                        window_->pixelsPerPoint()};
  input_->SetMetrics(metrics);
  bool open = error_.empty();
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    imgui_->ProcessEvent(e);
    if (e.type == SDL_QUIT || (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_CLOSE &&
                               e.window.windowID == SDL_GetWindowID(window_->handle()))) {
      open = false;
      continue;
    }
    if (controllers_ && controllers_->Handle(e)) continue;
    HandleShortcut(e);
    // While the overlay has the mouse or a text field, the game does not see those events.
    bool mouse = e.type == SDL_MOUSEMOTION || e.type == SDL_MOUSEBUTTONDOWN || e.type == SDL_MOUSEBUTTONUP ||
                 e.type == SDL_MOUSEWHEEL;
    bool keys = e.type == SDL_KEYDOWN || e.type == SDL_KEYUP;
    if (overlay_.visible && ((mouse && imgui_->WantsMouse()) || (keys && imgui_->WantsKeyboard()))) continue;
    input_->Handle(e);
  }
  if (controllers_) controllers_->Update();
  ApplyDisplay();

  info_.pixelWidth = window_->pixelWidth();
  info_.pixelHeight = window_->pixelHeight();
  info_.vsync = window_->vsync();
  info_.controllers = controllers_ ? controllers_->count() : 0;
  if (auto* render = engine_->GetSystem<RenderSystem>()) render->screen = {info_.pixelWidth, info_.pixelHeight};

  if (!imguiFrameOpen_) {
    // A new screen's labels get their sizes baked before its first picture; later sizes (a
    // label grown by a tween) are baked before the frame after they are first drawn.
    if (Scene* scene = engine_->activeScene(); scene && scene->name() != fontsScene_) {
      fontsScene_ = scene->name();
      if (auto* ui = engine_->GetSystem<UiSystem>()) {
        // Laid out for this window, so the sizes asked for are the sizes drawn.
        if (auto* input = engine_->GetSystem<InputSystem>()) ui->SetScreenSize(input->screenSize());
        ui->CollectDrawItems(uiItems_);
        painter_->RequestFonts(uiItems_);
      }
    }
    imgui_->BakeRequestedFonts();
    imgui_->BeginFrame();
    imguiFrameOpen_ = true;
  }
  drawn_ = false;
  return open;
}

float WindowBackend::FrameSeconds() {
  uint64_t now = SDL_GetPerformanceCounter();
  float dt = static_cast<float>(ElapsedSeconds(lastCounter_, now));
  lastCounter_ = now;
  if (presented_ == 0) return 1.0f / 60.0f;
  return std::clamp(dt, 0.0f, kMaxFrameSeconds);
}

bool WindowBackend::DrawsStraightToWindow() {
  // The first picture of a paced window, when it is of UI only (a splash) and no screenshot waits
  // for it: drawn into the window itself, it needs no screen-sized target, no copy into the window
  // and none of the scene's shaders, whose first use a software renderer pays in compiles.
  return options_.paced && presented_ == 0 && !screenshots_->HasPending() && !renderer_->HasCameras(*engine_);
}

void WindowBackend::Draw() {
  int w = window_->pixelWidth(), h = window_->pixelHeight();
  drawnToWindow_ = DrawsStraightToWindow();
  if (drawnToWindow_) {
    RenderTarget::BindScreen(w, h);
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 1);  // as the scene renderer clears a frame without cameras
    glClear(GL_COLOR_BUFFER_BIT);
  } else {
    if (!frame_->Resize(w, h, true)) return;
    renderer_->Render(*engine_, *frame_, engine_->time().frameCount);
  }

  // The UI and the ads go into the same picture, through a draw list of our own so the
  // developer overlay (ImGui's own windows) stays out of screenshots.
  if (!uiList_) uiList_ = std::make_unique<ImDrawList>(ImGui::GetDrawListSharedData());
  ImDrawList& list = *uiList_;
  list._ResetForNewFrame();
  list.PushTextureID(ImGui::GetIO().Fonts->TexID);
  list.PushClipRect({0, 0}, {static_cast<float>(w), static_cast<float>(h)});
  if (auto* ui = engine_->GetSystem<UiSystem>()) {
    ui->CollectDrawItems(uiItems_);
    painter_->Paint(uiItems_, list, static_cast<float>(h), engine_->time().frameCount);
  }
  // The break's font is asked for only while a break shows, so no frame bakes it for nothing.
  if (AdsService* ads = engine_->services().ads; ads && ads->Showing() == AdFormat::RewardedVideo)
    AdPanel{}.Paint(*ads, list, imgui_->Font(true, 64), static_cast<float>(w), static_cast<float>(h));
  list.PopClipRect();
  list.PopTextureID();

  if (!list.CmdBuffer.empty() && list.VtxBuffer.Size > 0) {
    ImDrawList* lists[] = {&list};
    ImDrawData data;
    data.Valid = true;
    data.CmdLists = lists;
    data.CmdListsCount = 1;
    data.TotalVtxCount = list.VtxBuffer.Size;
    data.TotalIdxCount = list.IdxBuffer.Size;
    data.DisplayPos = {0, 0};
    data.DisplaySize = {static_cast<float>(w), static_cast<float>(h)};
    data.FramebufferScale = {1, 1};
    if (drawnToWindow_)
      RenderTarget::BindScreen(w, h);
    else
      frame_->Bind();
    ImGui_ImplOpenGL3_RenderDrawData(&data);
  }
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  drawn_ = true;
}

void WindowBackend::AdoptAudioWhenReady() {
  if (!audioOpening_.valid() || audioOpening_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
  OpenedAudio opened = audioOpening_.get();
  audioOutput_ = std::move(opened.output);
  if (!audioOutput_) LogWarning("sound is off: {}", opened.error);
  audio_ = std::make_unique<DeviceAudio>(audioOutput_.get());
  info_.audioDriver = audioOutput_ ? audioOutput_->driverName() : "off";
}

void WindowBackend::EndOfFrame() {
  AdoptAudioWhenReady();
  if (audio_) audio_->Mix(*engine_, engine_->time().unscaledDeltaTime);
}

void WindowBackend::Present() {
  int w = window_->pixelWidth(), h = window_->pixelHeight();
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(0, 0, w, h);
  if (drawn_ && drawnToWindow_) {
    // Already in the window.
  } else if (drawn_ && frame_->valid()) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, frame_->framebuffer());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, frame_->width(), frame_->height(), 0, 0, w, h, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    screenshots_->SavePending();
  } else {
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
  }

  overlay_.Draw(*engine_, renderer_->stats(), info_);
  imgui_->EndFrame();
  imguiFrameOpen_ = false;
  window_->Swap();
  lastSwap_ = std::chrono::steady_clock::now();
  ++presented_;
  if (presented_ == 1) AfterFirstPicture();

  uint64_t end = SDL_GetPerformanceCounter();
  engineSeconds_ = static_cast<float>(ElapsedSeconds(frameStartCounter_, end));
  int fps = engine_->time().targetFrameRate;
  if (options_.paced && !window_->vsync() && fps > 0) {
    // Sleep what is left of the frame, to a millisecond; the next frame's time absorbs the rest.
    double left = 1.0 / fps - ElapsedSeconds(lastCounter_, end);
    if (left > 0.001) SDL_Delay(static_cast<uint32_t>(left * 1000));
  }
  overlay_.RecordFrame(static_cast<float>(ElapsedSeconds(lastCounter_, SDL_GetPerformanceCounter())), engineSeconds_);
}

void WindowBackend::AfterFirstPicture() {
  if (options_.paced) engine_->scenes().HoldWarmUps(false);
  std::string error;
  if (!renderer_->BuildShaders(error)) {
    LogError("{}", error);
    error_ = error;
  }
  if (options_.controllers && !controllers_)
    controllers_ = std::make_unique<GameControllers>(*engine_->GetSystem<InputSystem>(), *input_);
}

bool WindowBackend::SaveScreenshot(const std::string& path, std::string& error) {
  if (drawn_ && drawnToWindow_) {
    // The last picture went straight into the window (the first one, of UI only): read it there.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    RgbaImage image = RgbaImage::FromFramebuffer(window_->pixelWidth(), window_->pixelHeight());
    return WritePng(path, image, error);
  }
  if (!frame_ || !frame_->valid() || (presented_ == 0 && !drawn_)) {
    error = "no frame has been drawn yet";
    return false;
  }
  glBindFramebuffer(GL_READ_FRAMEBUFFER, frame_->framebuffer());
  RgbaImage image = RgbaImage::FromFramebuffer(frame_->width(), frame_->height());
  glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
  return WritePng(path, image, error);
}

}  // namespace cw
