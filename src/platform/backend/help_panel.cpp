#include "platform/backend/help_panel.h"

#include <imgui.h>

namespace cw {

void HelpPanel::Draw(float realSeconds) {
  if (!touched_ && realSeconds > autoHideSeconds) visible = false;
  if (!visible) return;
  const ImGuiViewport* viewport = ImGui::GetMainViewport();
  // Bottom left: clear of DRIVE, LOOK and the wallet in the garage.
  ImGui::SetNextWindowPos({10, viewport->Size.y - 10}, ImGuiCond_Always, {0, 1});
  ImGui::SetNextWindowBgAlpha(0.7f);
  ImGuiWindowFlags flags = ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_AlwaysAutoResize |
                           ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoFocusOnAppearing |
                           ImGuiWindowFlags_NoNav | ImGuiWindowFlags_NoInputs;
  if (ImGui::Begin("Keys", nullptr, flags)) {
    static constexpr const char* kLines[][2] = {
        {"arrows / W A S D", "steer, gas and brake"},
        {"space", "handbrake"},
        {"shift", "nitro"},
        {"C", "camera"},
        {"Esc", "pause"},
        {"mouse / touch", "press the buttons"},
        {"controller", "stick, triggers, B, A, Y, Start"},
        {"F9", "screenshot to ~/Pictures/Carwright"},
        {"F11", "full screen"},
        {"F1", "developer overlay"},
        {"F2", "show or hide these keys"},
    };
    for (auto& line : kLines) {
      ImGui::TextUnformatted(line[0]);
      ImGui::SameLine(150);
      ImGui::TextDisabled("%s", line[1]);
    }
  }
  ImGui::End();
}

}  // namespace cw
