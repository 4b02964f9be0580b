/*
 * Builds the rebinding dialog as one hidden object tree with its controller on the root. The rows
 * come from DefaultDrivingActions, so the table follows that list in content and order. Each slot
 * button carries a number that encodes its row and slot, and the label inside it goes into the
 * menu's slotLabels at the same row and slot, which ties a press to its caption. Buttons name
 * their operations as strings with the overlay as target, so the compiler does not notice when one
 * is renamed.
 */
#include "content/ui/key_bindings_screen.h"

#include <string>

#include "content/ui/ui_kit.h"
#include "game/core/key_bindings_menu.h"
#include "platform/core/engine.h"
#include "platform/core/scene.h"
#include "platform/input/driving_actions.h"
#include "platform/ui/button.h"
#include "platform/ui/focus_navigator.h"
#include "platform/ui/image.h"

namespace cw::content {

using namespace ui;

namespace {
constexpr Vec2 kPanelSize{1320, 960};
// One x per binding slot. The columns are 250 apart and the slots 236 wide, which leaves a gap of
// 14.
constexpr float kColumnX[] = {560, 810, 1060};  // key, second key, controller
constexpr Vec2 kSlotSize{236, 48};
// Rows run down from the panel's top, so y is negative: row 0 is at −170, row 1 at −226. A step of
// 56 leaves 8 between slots 48 high.
constexpr float kFirstRowY = -170, kRowStep = 56;

Label* ColumnHeading(GameObject& panel, std::string text, float x, float width) {
  return Text(panel, {.name = "Column",
                      .text = std::move(text),
                      .position = {x, -118},
                      .size = {width, 36},
                      .fontSize = 22,
                      .color = palette::kTextDim,
                      .bold = true,
                      .alignment = TextAlignment::MiddleLeft,
                      .anchor = kTopLeft});
}
}  // namespace

GameObject* BuildKeyBindingsScreen(GameObject& canvas) {
  GameObject* overlay = FullScreen(canvas, "KeyBindings");
  Shade(*overlay);
  Image* panelImage = Panel(
      *overlay, {.name = "Panel", .position = {0, -10}, .size = kPanelSize, .color = palette::kPanel, .radius = 28});
  GameObject& p = panelImage->gameObject();
  auto* menu = overlay->AddComponent<game::KeyBindingsMenu>();
  menu->screen = overlay;
  // Known before its first showing (the object wakes only when shown); the newest scene's screen is
  // the one (a scene is built before the one it replaces goes).
  game::KeyBindingsMenu::_instance = menu;

  Text(p, {.name = "Heading",
           .text = "KEYS AND CONTROLLER",
           .position = {44, -40},
           .size = {800, 60},
           .fontSize = 44,
           .color = palette::kText,
           .bold = true,
           .alignment = TextAlignment::MiddleLeft,
           .anchor = kTopLeft});
  Button* back = IconButton(p, "KeyBindingsBackButton", Icon::Back, {-44, -44}, 76, *overlay, "Close", {}, kTopRight);
  auto* keys = overlay->AddComponent<DialogKeys>();
  // Cancel is given the back button itself, so leaving by key takes the same Close operation as a
  // click.
  keys->cancel = back;

  ColumnHeading(p, "DRIVING", 44, 400);
  ColumnHeading(p, "KEY", kColumnX[0], kSlotSize.x);
  ColumnHeading(p, "SECOND KEY", kColumnX[1], kSlotSize.x);
  ColumnHeading(p, "CONTROLLER", kColumnX[2], kSlotSize.x);

  const std::vector<ActionDefinition> actions = DefaultDrivingActions();
  for (size_t row = 0; row < actions.size(); ++row) {
    const float y = kFirstRowY - static_cast<float>(row) * kRowStep;
    Text(p, {.name = actions[row].id + "Label",
             .text = actions[row].label,
             .position = {44, y},
             .size = {480, kSlotSize.y},
             .fontSize = 26,
             .color = palette::kText,
             .bold = true,
             .alignment = TextAlignment::MiddleLeft,
             .anchor = kTopLeft});
    // Room for three labels: kBindingSlots must not exceed this, nor the number of columns in
    // kColumnX.
    std::array<Ref<Label>, 3> labels;
    for (int slot = 0; slot < kBindingSlots; ++slot) {
      // The last argument packs row and slot into one number: with three slots, row 2 and slot 1
      // give 2 × 3 + 1 = 7. The dash is only the first caption; the menu gets the label so that it
      // can replace it.
      Button* b = ActionButton(p,
                               {.name = actions[row].id + std::to_string(slot),
                                .caption = "—",
                                .position = {kColumnX[slot], y},
                                .size = kSlotSize,
                                .style = ButtonStyle::Secondary,
                                .anchor = kTopLeft,
                                .fontSize = 22,
                                .radius = 12},
                               *overlay, "StartRebindSlot", static_cast<int>(row) * kBindingSlots + slot);
      labels[static_cast<size_t>(slot)] = b->gameObject().GetComponentInChildren<Label>();
    }
    // Pushed once per action, in order, so the index in slotLabels equals the row number packed
    // into the buttons' argument.
    menu->slotLabels.push_back(labels);
  }
  menu->hintLabel = Text(p, {.name = "Hint",
                             .text = "",
                             .position = {44, 48},
                             .size = {860, 64},
                             .fontSize = 22,
                             .color = palette::kAccent,
                             .bold = false,
                             .alignment = TextAlignment::MiddleLeft,
                             .anchor = kBottomLeft});
  ActionButton(p,
               {.name = "ResetBindingsButton",
                .caption = "RESET TO DEFAULTS",
                .position = {-44, 36},
                .size = {340, 72},
                .style = ButtonStyle::Danger,
                .anchor = kBottomRight,
                .fontSize = 24},
               *overlay, "ResetBindings");
  // Hidden only after every part is in place, so the caller receives a complete but inactive
  // screen.
  overlay->SetActive(false);
  return overlay;
}

}  // namespace cw::content
