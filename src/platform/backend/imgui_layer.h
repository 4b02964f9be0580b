#pragma once
#include <memory>
#include <string>

union SDL_Event;
struct ImFont;
struct ImGuiContext;

namespace cw {

class SdlWindow;

// Dear ImGui on the window: its SDL2 and OpenGL3 backends and the fonts (DejaVu from Debian).
// The game's UI and the debug overlay both draw through it.
class ImGuiLayer {
 public:
  static std::unique_ptr<ImGuiLayer> Create(SdlWindow& window, std::string& error);
  ~ImGuiLayer();
  ImGuiLayer(const ImGuiLayer&) = delete;
  ImGuiLayer& operator=(const ImGuiLayer&) = delete;

  void ProcessEvent(const SDL_Event& event);
  // True when ImGui's own windows (the debug overlay) want the mouse or keyboard.
  bool WantsMouse() const;
  bool WantsKeyboard() const;
  void BeginFrame();
  void EndFrame();  // renders into the bound framebuffer

  // Fonts are baked large and scaled down when drawn, so labels stay sharp at any window size.
  ImFont* uiFont() const { return uiFont_; }
  ImFont* uiBoldFont() const { return uiBoldFont_; }
  ImFont* debugFont() const { return debugFont_; }
  static constexpr float kUiFontPixels = 48.0f;

 private:
  ImGuiLayer() = default;
  ImGuiContext* context_ = nullptr;
  bool sdlReady_ = false, glReady_ = false;
  ImFont* uiFont_ = nullptr;
  ImFont* uiBoldFont_ = nullptr;
  ImFont* debugFont_ = nullptr;
};

}  // namespace cw
