#include "platform/backend/imgui_layer.h"

#include <SDL.h>
#include <epoxy/gl.h>
#include <imgui.h>
#include <imgui_impl_opengl3.h>
#include <imgui_impl_sdl.h>

#include <algorithm>
#include <fstream>
#include <iterator>

#include "platform/backend/sdl_window.h"
#include "platform/core/log.h"
#include "platform/resources/free_memory.h"

namespace cw {

namespace {
// ImGui's OpenGL backend uploads the atlas as RGBA: white, with the glyphs' coverage as alpha, four
// bytes a texel for one byte of information. The same texture is given the coverage alone, read
// back as white with that alpha, so the text draws the same from a quarter of the memory (a
// software renderer's textures are in our memory).
void NarrowFontTexture() {
  ImFontAtlas& atlas = *ImGui::GetIO().Fonts;
  auto texture = static_cast<GLuint>(reinterpret_cast<intptr_t>(atlas.TexID));
  unsigned char* coverage = nullptr;
  int width = 0, height = 0;
  atlas.GetTexDataAsAlpha8(&coverage, &width, &height);  // kept from the RGBA bake
  if (!texture || !coverage) return;
  GLint bound = 0, alignment = 4;
  glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
  glGetIntegerv(GL_UNPACK_ALIGNMENT, &alignment);
  glBindTexture(GL_TEXTURE_2D, texture);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, width, height, 0, GL_RED, GL_UNSIGNED_BYTE, coverage);
  const GLint swizzle[] = {GL_ONE, GL_ONE, GL_ONE, GL_RED};
  glTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_RGBA, swizzle);
  glPixelStorei(GL_UNPACK_ALIGNMENT, alignment);
  glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(bound));
}
}  // namespace

const std::vector<char>& ImGuiLayer::FontFile(const std::string& path) {
  auto [file, fresh] = fontFiles_.try_emplace(path);
  if (fresh) {
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (std::streamoff size = in ? static_cast<std::streamoff>(in.tellg()) : 0; size > 0) {
      file->second.resize(static_cast<size_t>(size));
      in.seekg(0);
      if (!in.read(file->second.data(), size)) file->second.clear();
    }
  }
  return file->second;
}

void ImGuiLayer::LoadFontFiles() {
  for (ImFontConfig& config : ImGui::GetIO().Fonts->ConfigData)
    if (auto path = fontPaths_.find(config.DstFont); path != fontPaths_.end()) {
      const std::vector<char>& file = FontFile(path->second);
      config.FontData = const_cast<char*>(file.data());
      config.FontDataSize = static_cast<int>(file.size());
    }
}

void ImGuiLayer::ReleaseFontFiles() {
  for (ImFontConfig& config : ImGui::GetIO().Fonts->ConfigData)
    if (fontPaths_.count(config.DstFont)) config.FontData = nullptr;  // read again before the next bake
  fontFiles_.clear();
}

ImFont* ImGuiLayer::AddFont(const char* path, float pixels, const ImWchar* ranges) {
  ImGuiIO& io = ImGui::GetIO();
  // Every size of a face is baked from one copy of its file: ImGui copies the file for each font
  // added (0.7 MiB a size), so its copy gives way to the one read here. Between bakes (rare: a
  // new size or character) the files are not kept at all.
  const std::vector<char>& file = FontFile(path);
  if (!file.empty()) {
    ImFontConfig config;
    config.OversampleH = 1;
    config.OversampleV = 1;
    config.FontDataOwnedByAtlas = false;
    auto* data = const_cast<char*>(file.data());
    if (ImFont* font = io.Fonts->AddFontFromMemoryTTF(data, static_cast<int>(file.size()), pixels, &config, ranges)) {
      ImFontConfig& added = io.Fonts->ConfigData.back();
      if (added.FontDataOwnedByAtlas && added.FontData != data) ImGui::MemFree(added.FontData);
      added.FontData = data;
      added.FontDataOwnedByAtlas = false;
      fontPaths_[font] = path;
      return font;
    }
  }
  LogOnce(LogLevel::Warning, path, "font {} is missing (package fonts-dejavu-core); using ImGui's built-in font", path);
  ImFontConfig config;
  config.SizePixels = pixels;
  return io.Fonts->AddFontDefault(&config);
}

namespace {
// The next code point of UTF-8 `text` from `i` (bad bytes read as U+FFFD).
unsigned NextCodePoint(std::string_view text, size_t& i) {
  auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
  unsigned c = byte(i++);
  if (c < 0x80) return c;
  int more = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : -1;
  if (more < 0) return 0xFFFD;
  unsigned cp = c & (0x3Fu >> more);
  for (int k = 0; k < more; ++k) {
    if (i >= text.size() || (byte(i) & 0xC0) != 0x80) return 0xFFFD;
    cp = (cp << 6) | (byte(i++) & 0x3F);
  }
  return cp;
}
}  // namespace

std::unique_ptr<ImGuiLayer> ImGuiLayer::Create(SdlWindow& window, std::string& error) {
  IMGUI_CHECKVERSION();
  std::unique_ptr<ImGuiLayer> layer(new ImGuiLayer());
  layer->context_ = ImGui::CreateContext();
  ImGuiIO& io = ImGui::GetIO();
  io.IniFilename = nullptr;  // the overlay keeps no files in the working folder
  io.LogFilename = nullptr;
  io.ConfigFlags |= ImGuiConfigFlags_NavEnableKeyboard | ImGuiConfigFlags_NoMouseCursorChange;
  ImGui::StyleColorsDark();

  static const ImWchar kDebugRanges[] = {0x0020, 0x00FF, 0};
  layer->debugFont_ = layer->AddFont(CW_FONT_PATH, 15.0f, kDebugRanges);
  for (auto& sizes : layer->fonts_)
    for (int i = 0; i < kSizeCount; ++i) sizes[i].baseLast = BaseLast(kSizes[i]);
  // One small size to draw with before the sizes the UI asks for are baked.
  for (int b = 0; b < 2; ++b) layer->Bake(layer->fonts_[b][1], b ? CW_FONT_BOLD_PATH : CW_FONT_PATH, kSizes[1]);
  io.FontDefault = layer->debugFont_;

  layer->sdlReady_ = ImGui_ImplSDL2_InitForOpenGL(window.handle(), window.glContext());
  layer->glReady_ = layer->sdlReady_ && ImGui_ImplOpenGL3_Init("#version 330 core");
  if (!layer->glReady_) {
    error = "Dear ImGui could not start on this window";
    return nullptr;
  }
  return layer;
}

ImGuiLayer::~ImGuiLayer() {
  if (glReady_) ImGui_ImplOpenGL3_Shutdown();
  if (sdlReady_) ImGui_ImplSDL2_Shutdown();
  if (context_) ImGui::DestroyContext(context_);
}

void ImGuiLayer::ProcessEvent(const SDL_Event& event) { ImGui_ImplSDL2_ProcessEvent(&event); }

bool ImGuiLayer::WantsMouse() const { return ImGui::GetIO().WantCaptureMouse; }
bool ImGuiLayer::WantsKeyboard() const { return ImGui::GetIO().WantCaptureKeyboard; }

ImFont* ImGuiLayer::Bake(Baked& baked, const char* path, float pixels) {
  baked.baseLast = BaseLast(pixels);
  auto ranges = std::make_unique<std::vector<unsigned short>>(std::vector<unsigned short>{0x0020, baked.baseLast});
  for (unsigned c : baked.extra) {
    ranges->push_back(static_cast<unsigned short>(c));
    ranges->push_back(static_cast<unsigned short>(c));
  }
  ranges->push_back(0);
  if (!baked.font) {
    baked.font = AddFont(path, pixels, ranges->data());
  } else {
    // ImGui bakes again from the font files it keeps; only the character list changes.
    for (ImFontConfig& config : ImGui::GetIO().Fonts->ConfigData)
      if (config.DstFont == baked.font) config.GlyphRanges = ranges->data();
  }
  if (baked.ranges) retiredRanges_.push_back(std::move(baked.ranges));
  baked.ranges = std::move(ranges);
  baked.wanted = false;
  return baked.font;
}

void ImGuiLayer::AskForCharacters(Baked& baked, std::string_view text) {
  for (size_t i = 0; i < text.size();) {
    unsigned c = NextCodePoint(text, i);
    if ((c >= 0x20 && c <= baked.baseLast) || c < 0x20 || c > 0xFFFF) continue;
    if (baked.font && baked.font->FindGlyphNoFallback(static_cast<ImWchar>(c))) continue;
    auto at = std::lower_bound(baked.extra.begin(), baked.extra.end(), c);
    if (at != baked.extra.end() && *at == c) continue;
    baked.extra.insert(at, c);
    baked.wanted = true;
    wantsBake_ = true;
  }
}

ImFont* ImGuiLayer::Font(bool bold, float pixels, std::string_view text) {
  int b = bold ? 1 : 0;
  int want = 0;
  while (want < kSizeCount - 1 && kSizes[want] < pixels) ++want;
  Baked& baked = fonts_[b][want];
  if (!text.empty()) AskForCharacters(baked, text);
  if (baked.font) return baked.font;
  if (!baked.wanted) {
    baked.wanted = true;
    wantsBake_ = true;
  }
  for (int i = want + 1; i < kSizeCount; ++i)
    if (fonts_[b][i].font) return fonts_[b][i].font;
  for (int i = want - 1; i >= 0; --i)
    if (fonts_[b][i].font) return fonts_[b][i].font;
  return debugFont_;
}

void ImGuiLayer::BakeRequestedFonts() {
  if (!wantsBake_) return;
  wantsBake_ = false;
  for (int b = 0; b < 2; ++b)
    for (int i = 0; i < kSizeCount; ++i)
      if (fonts_[b][i].wanted) Bake(fonts_[b][i], b ? CW_FONT_BOLD_PATH : CW_FONT_PATH, kSizes[i]);
  // Before the first frame the atlas is only described: that frame's start bakes and uploads it.
  if (!glReady_ || !texDataFreed_) return;
  // The whole atlas is baked again and the CPU copy let go.
  ImGui_ImplOpenGL3_DestroyFontsTexture();
  LoadFontFiles();
  ImGui_ImplOpenGL3_CreateFontsTexture();
  NarrowFontTexture();
  ImGui::GetIO().Fonts->ClearTexData();
  ReleaseFontFiles();
  retiredRanges_.clear();
  ReturnFreedMemory();  // the bake's CPU atlases (several MiB) would stay in the resident set
}

void ImGuiLayer::BeginFrame() {
  if (!texDataFreed_) LoadFontFiles();  // the first NewFrame bakes the atlas
  ImGui_ImplOpenGL3_NewFrame();
  if (!texDataFreed_) {
    // The atlas is on the GPU now (the first NewFrame uploads it): the CPU copy can go.
    texDataFreed_ = true;
    NarrowFontTexture();
    ImGui::GetIO().Fonts->ClearTexData();
    ReleaseFontFiles();
    ReturnFreedMemory();
  }
  ImGui_ImplSDL2_NewFrame();
  ImGui::NewFrame();
}

void ImGuiLayer::EndFrame() {
  ImGui::Render();
  ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
}

}  // namespace cw
