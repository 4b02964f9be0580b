/*
 * Draws a small table of key bindings with Dear ImGui, rebuilt from a constant list on each call.
 * Draw must run inside an ImGui frame; the window takes no input and keeps no state here.
 */
#include "platform/backend/help_panel.h"

#include <imgui.h>

namespace cw {

void HelpPanel::Draw() {
  // The pivot {0, 1} pins the window's bottom-left corner, so extra rows grow upward: with a
  // viewport 720 high, the corner sits at (10, 710).
  const ImGuiViewport* viewport = ImGui::GetMainViewport();
  // Bottom left: clear of DRIVE, LOOK and the wallet in the garage, and of the driving pedals.
  ImGui::SetNextWindowPos({10, viewport->Size.y - 10}, ImGuiCond_Always, {0, 1});
  ImGui::SetNextWindowBgAlpha(0.7f);
  ImGuiWindowFlags flags = ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_AlwaysAutoResize |
                           ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoFocusOnAppearing |
                           ImGuiWindowFlags_NoNav | ImGuiWindowFlags_NoInputs;
  if (ImGui::Begin("Keys", nullptr, flags)) {
    // The default bindings (the settings' KEYS screen changes the driving ones).
    static constexpr const char* kLines[][2] = {
        {"arrows / W A S D", "drive: steer, gas, brake; walk"},
        {"space / shift", "handbrake / nitro (shift runs on foot)"},
        {"E Q", "gear up, down (manual); turn the view on foot"},
        {"C  H  R  F", "view, headlights, reset the car, get out or in"},
        {"Esc", "back, pause; the exit dialog in the garage"},
        {"Enter", "confirm a dialog; press the focused button"},
        {"arrows, Tab", "move the focus over a menu's buttons"},
        {"controller", "triggers, stick; A B X Y, shoulders, Start"},
        {"", "in menus: d-pad/stick focus, A press, B back"},
        {"F9", "screenshot to ~/Pictures/Carwright"},
        {"F11 / F1", "full screen / developer overlay"},
        {"F2", "show or hide these keys"},
    };
    for (auto& line : kLines) {
      ImGui::TextUnformatted(line[0]);
      // A fixed offset lines up the second column whatever the width of the key names.
      ImGui::SameLine(150);
      ImGui::TextDisabled("%s", line[1]);
    }
  }
  // ImGui needs End even when Begin returns false, so this stays outside the if.
  ImGui::End();
}

}  // namespace cw
