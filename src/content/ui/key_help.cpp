/*
 * Keeps an on-screen list of keys in step with the display setting, the active scene and the
 * current bindings. After each late update it decides whether the list is wanted, hides it if not,
 * and otherwise builds it when there is none or the bindings have changed. Build makes the whole
 * panel anew, so no label is edited in place, and bindings_ records the generation the text was
 * made from. The panel belongs to the scene, so panel_ is looked up afresh each time and may give
 * null.
 */
#include "content/ui/key_help.h"

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "content/ui/ui_kit.h"
#include "game/core/key_bindings_menu.h"
#include "game/core/scene_names.h"
#include "platform/core/engine.h"
#include "platform/core/inspector.h"
#include "platform/core/scene.h"
#include "platform/input/driving_actions.h"
#include "platform/input/input_system.h"
#include "platform/services/display_settings.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace cw::content {

using namespace ui;

namespace {
// Under the scene's own canvases: the pause menu, dialogs and screens opened over the view cover
// it, so it never hides a button.
constexpr int kSortOrder = -10;
// Holds ten lines: the last starts at 52 + 9 × 24 = 268 and ends at 292 of 312. An eleventh would
// run over the bottom edge, so the height has to grow with the list.
constexpr Vec2 kSize{560, 312};
constexpr float kLineHeight = 24, kKeyColumn = 236;

// The first keys of `actions`, "UP DOWN", and their second keys, "W S" (empty when none has one).
std::pair<std::string, std::string> Keys(const InputSystem& input, std::initializer_list<std::string_view> actions) {
  std::string first, second;
  for (std::string_view action : actions) {
    const ActionControls* c = input.actions().Controls(action);
    if (!c) continue;
    for (auto [slot, text] : {std::pair{BindingSlot::Key, &first}, std::pair{BindingSlot::AltKey, &second}}) {
      // An unbound slot leaves no gap in the text, so the two strings can hold different numbers
      // of keys.
      if ((*c)[slot].empty()) continue;
      if (!text->empty()) *text += "  ";
      *text += game::ControlCaption((*c)[slot]);
    }
  }
  return {first, second};
}

std::pair<std::string, std::string> Line(const InputSystem& input, std::initializer_list<std::string_view> actions,
                                         std::string what) {
  auto [first, second] = Keys(input, actions);
  // With W and S as second keys, "gears" would become "gears (also W  S)".
  if (!second.empty()) what += " (also " + second + ")";
  return {first, what};
}
}  // namespace

KeyHelpSystem::KeyHelpSystem(Engine& engine) {
  // The callback captures this, so the system must live as long as the inspector may call it.
  engine.inspector().Publish("KeyHelp.shown", [this] { return InspectValue(shown()); });
}

bool KeyHelpSystem::shown() const {
  GameObject* p = panel_.Get();
  return p && p->activeInHierarchy();
}

void KeyHelpSystem::OnAfterLateUpdate(Engine& engine) {
  const DisplaySettings* display = engine.services().display;
  const InputSystem* input = engine.GetSystem<InputSystem>();
  const bool wanted = display && display->keyHelp() && input && engine.activeScene();
  GameObject* panel = panel_.Get();
  if (!wanted) {
    // Hidden, not destroyed, so it can come back without a rebuild. A rebinding made meanwhile is
    // noticed once the list is wanted again, since that check comes after this return.
    if (panel) panel->SetActive(false);
    return;
  }
  // A scene change takes the panel with it; a rebinding changes what it says.
  if (panel && input->actions().generation() != bindings_) {
    engine.Destroy(panel);
    // Clearing the local pointer makes the block below build the replacement in the same frame,
    // and Build then overwrites panel_.
    panel = nullptr;
  }
  if (!panel) {
    Build(engine);
    bindings_ = input->actions().generation();
    panel = panel_.Get();
  }
  if (panel) panel->SetActive(true);
}

void KeyHelpSystem::Build(Engine& engine) {
  namespace a = driving_actions;
  // Dereferenced unchecked, like the scene below: the caller must have made sure that both exist.
  const InputSystem& input = *engine.GetSystem<InputSystem>();
  Scene& scene = *engine.activeScene();
  GameObject* root = scene.CreateObject(std::string(kObjectName));
  root->AddComponent<Canvas>()->sortOrder = kSortOrder;
  const bool showroom = game::scenes::IsShowroomScene(scene.name());
  Image* back = Panel(*root, {.name = "Panel",
                              .position = showroom ? Vec2{16, 16} : Vec2{30, -232},
                              .size = kSize,
                              .color = {0.05f, 0.06f, 0.08f, 0.82f},
                              .radius = 18,
                              .anchor = showroom ? kBottomLeft : kTopLeft});
  // Keeps the background from catching clicks meant for what lies beneath it.
  back->raycastTarget = false;
  GameObject& p = back->gameObject();
  // The first five lines follow the bindings; the last five are fixed text and have to be edited
  // by hand if those keys change.
  const std::vector<std::pair<std::string, std::string>> lines = {
      Line(input, {a::kGas, a::kBrake, a::kSteerLeft, a::kSteerRight}, "drive; walk"),
      Line(input, {a::kHandbrake, a::kNitro}, "handbrake, nitro"),
      Line(input, {a::kGearUp, a::kGearDown}, "gears"),
      Line(input, {a::kChangeView, a::kHeadlights, a::kResetCar}, "view, lights, reset"),
      Line(input, {a::kLeaveCar}, "get out, get in"),
      {"ESC  ENTER", "back, pause; confirm"},
      {"ARROWS  TAB", "focus in menus"},
      {"CONTROLLER", "drives; menus: d-pad, A, B"},
      {"F9  F11", "screenshot, full screen"},
      {"F2", "hide these keys"},
  };

  Text(p, {.name = "Title",
           .text = "KEYS  (SETTINGS: KEYS AND CONTROLLER)",
           .position = {22, -14},
           .size = {kSize.x - 44, 34},
           .fontSize = 20,
           .color = palette::kAccent,
           .bold = true,
           .alignment = TextAlignment::MiddleLeft,
           .anchor = kTopLeft});
  for (size_t i = 0; i < lines.size(); ++i) {
    const float y = -52 - static_cast<float>(i) * kLineHeight;
    Text(p, {.name = "Key",
             .text = lines[i].first,
             .position = {22, y},
             .size = {kKeyColumn, kLineHeight},
             .fontSize = 16,
             .color = palette::kText,
             .bold = true,
             .alignment = TextAlignment::MiddleLeft,
             .anchor = kTopLeft,
             .wrap = false});
    // Starts at 22 + 236 + 12 = 270 and is 268 wide, so it ends at 538 and leaves the same margin
    // of 22 on the right as on the left.
    Text(p, {.name = "What",
             .text = lines[i].second,
             .position = {22 + kKeyColumn + 12, y},
             .size = {kSize.x - kKeyColumn - 56, kLineHeight},
             .fontSize = 16,
             .color = palette::kTextDim,
             .bold = false,
             .alignment = TextAlignment::MiddleLeft,
             .anchor = kTopLeft,
             .wrap = false});
  }
  panel_ = root;
}

}  // namespace cw::content
