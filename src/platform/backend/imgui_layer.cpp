#include "platform/backend/imgui_layer.h"

#include <SDL.h>
#include <imgui.h>
#include <imgui_impl_opengl3.h>
#include <imgui_impl_sdl.h>

#include <filesystem>

#include "platform/backend/sdl_window.h"
#include "platform/core/log.h"

namespace cw {

namespace {
ImFont* LoadFont(const char* path, float pixels) {
  ImGuiIO& io = ImGui::GetIO();
  std::error_code ec;
  if (std::filesystem::exists(path, ec)) {
    // Latin with its supplement and extensions, general punctuation (…, ‰) and the currency signs.
    static const ImWchar ranges[] = {0x0020, 0x024F, 0x2000, 0x206F, 0x20A0, 0x20CF, 0x2190, 0x21FF, 0};
    ImFontConfig config;
    config.OversampleH = 2;
    if (ImFont* font = io.Fonts->AddFontFromFileTTF(path, pixels, &config, ranges)) return font;
  }
  LogOnce(LogLevel::Warning, path, "font {} is missing (package fonts-dejavu-core); using ImGui's built-in font", path);
  ImFontConfig config;
  config.SizePixels = pixels;
  return io.Fonts->AddFontDefault(&config);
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

  layer->debugFont_ = LoadFont(CW_FONT_PATH, 15.0f);
  layer->uiFont_ = LoadFont(CW_FONT_PATH, kUiFontPixels);
  layer->uiBoldFont_ = LoadFont(CW_FONT_BOLD_PATH, kUiFontPixels);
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

void ImGuiLayer::BeginFrame() {
  ImGui_ImplOpenGL3_NewFrame();
  ImGui_ImplSDL2_NewFrame();
  ImGui::NewFrame();
}

void ImGuiLayer::EndFrame() {
  ImGui::Render();
  ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
}

}  // namespace cw
