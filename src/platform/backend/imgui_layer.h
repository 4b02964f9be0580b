#pragma once
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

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

  // Glyph atlases at the sizes drawn, without oversampling: a label asks for its pixel size and
  // gets the nearest size baked so far at or above it (drawn at most 1.5× smaller, so it stays
  // sharp); a size not baked yet is baked before the next frame. Each size holds Latin-1 (ASCII
  // from 64 px up) and whatever other characters `text` (when given) brings.
  ImFont* Font(bool bold, float pixels, std::string_view text = {});
  // Bakes the sizes asked for since the last bake and uploads the atlas; outside an ImGui frame.
  void BakeRequestedFonts();
  ImFont* debugFont() const { return debugFont_; }
  static constexpr float kSizes[] = {16, 24, 32, 48, 64, 96, 128};
  static constexpr int kSizeCount = 7;

 private:
  ImGuiLayer() = default;
  ImGuiContext* context_ = nullptr;
  bool sdlReady_ = false, glReady_ = false;
  bool texDataFreed_ = false;
  bool wantsBake_ = false;
  struct Baked {
    ImFont* font = nullptr;
    bool wanted = false;
    unsigned short baseLast = 0xFF;                       // baked from U+0020 to this
    std::vector<unsigned> extra;                          // characters beyond that, sorted
    std::unique_ptr<std::vector<unsigned short>> ranges;  // what ImGui bakes (it keeps the pointer)
  };
  // Big sizes hold printable ASCII (plus what labels bring), smaller ones all of Latin-1: a big
  // glyph costs its area in baking time and atlas memory, and big text is mostly titles.
  static unsigned short BaseLast(float pixels) { return pixels >= 64 ? 0x7E : 0xFF; }
  void AskForCharacters(Baked& baked, std::string_view text);
  ImFont* Bake(Baked& baked, const char* path, float pixels);
  ImFont* AddFont(const char* path, float pixels, const unsigned short* ranges);
  // The font files, read for a bake and let go after it; which file each font is baked from.
  const std::vector<char>& FontFile(const std::string& path);
  void LoadFontFiles();
  void ReleaseFontFiles();
  std::map<std::string, std::vector<char>> fontFiles_;
  std::map<const ImFont*, std::string> fontPaths_;
  Baked fonts_[2][kSizeCount];
  std::vector<std::unique_ptr<std::vector<unsigned short>>> retiredRanges_;
  ImFont* debugFont_ = nullptr;
};

}  // namespace cw
