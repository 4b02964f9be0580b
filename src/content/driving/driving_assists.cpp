// The assist, view and gear buttons on the driving HUD (under the HUD buttons, top left), the
// cinematic fade, and the control-scheme and shifting choices of the pause menu.
#include <string>

#include "content/driving/driving_ui.h"
#include "content/ui/ui_kit.h"
#include "game/driving/menu_controller.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/toggle.h"

namespace cw::content {

using namespace ui;

namespace {

// Width plus gap is the step from one button to the next: 112 + 14 = 126, so slots 0 to 3 start at
// x 0, 126, 252 and 378.
constexpr Vec2 kAssistButton{112, 72};
constexpr float kAssistGap = 14;

// A small on/off lamp in a button's corner.
GameObject* Lamp(GameObject& button, std::string name, Color color) {
  // A radius of half the size makes the square panel a disc. The on and off lamps of a button
  // share this one spot, so they are meant to be shown one at a time.
  return &Panel(button, {.name = std::move(name),
                         .position = {-7, -7},
                         .size = {16, 16},
                         .color = color,
                         .radius = 8,
                         .anchor = kTopRight})
              ->gameObject();
}

// Places a button by its slot number, ties its click to an operation named by a string on
// ui.target, and enters it in the controller's list of gameplay buttons. The name has to match an
// operation the target knows.
Button* AssistButton(DrivingUi& ui, GameObject& row, std::string name, std::string caption, int slot,
                     std::string operation) {
  // These options go by position, so their order must follow the struct. The false switches the
  // icon off, and Icon::Play merely fills the place before the panel colour.
  Button* b = ActionButton(row,
                           {std::move(name),
                            std::move(caption),
                            {slot * (kAssistButton.x + kAssistGap), 0},
                            kAssistButton,
                            ButtonStyle::Secondary,
                            kLeft,
                            24,
                            false,
                            Icon::Play,
                            palette::kPanel,
                            std::nullopt,
                            20},
                           ui.target, std::move(operation));
  ui.menu.allGamePlayButtons.push_back(b);
  return b;
}

// The caption of a two-state button: both texts exist and one shows.
GameObject* StateCaption(GameObject& button, std::string name, std::string text, Color color) {
  // The text box is as large as the button, so DRIFT and GRIP lie centred on top of each other and
  // showing one means hiding the other.
  return &Text(button, {.name = std::move(name),
                        .text = std::move(text),
                        .position = {0, 0},
                        .size = kAssistButton,
                        .fontSize = 24,
                        .color = color,
                        .bold = true})
              ->gameObject();
}

}  // namespace

// Needs hud.assists to be set, since it is dereferenced without a check. The lamps, captions and
// fade are handed to the controller as pointers, which is how it switches them later.
void BuildAssistButtons(DrivingUi& ui, DrivingHud& hud) {
  game::MenuController& m = ui.menu;
  // The row is sized for four slots, 4 × 126 = 504 wide; a fifth button needs a larger factor
  // here.
  GameObject* row = Node(*hud.assists, "AssistButtons", {32, -136}, {4 * (kAssistButton.x + kAssistGap), 72}, kTopLeft);
  // The row goes in as one pivot, so a change to its transform carries over to the four buttons
  // beneath it.
  m.guiScalePivots.push_back(&row->transform());
  AssistButton(ui, *row, "CameraButton", "VIEW", 0, "ChangeCamera");
  Button* abs = AssistButton(ui, *row, "AbsButton", "ABS", 1, "AbsButton");
  m.absOnIcon = Lamp(abs->gameObject(), "OnIcon", palette::kGreen);
  m.absOffIcon = Lamp(abs->gameObject(), "OffIcon", palette::kTextDim);
  Button* esp = AssistButton(ui, *row, "EspButton", "ESP", 2, "EspButton");
  m.espOnIcon = Lamp(esp->gameObject(), "OnIcon", palette::kGreen);
  m.espOffIcon = Lamp(esp->gameObject(), "OffIcon", palette::kTextDim);
  // The caption stays empty because the two state captions below supply the text; a caption here
  // would show through behind them.
  Button* drift = AssistButton(ui, *row, "DriftGripButton", "", 3, "DriftGripButton");
  m.driftIcon = StateCaption(drift->gameObject(), "DriftIcon", "DRIFT", palette::kAccent);
  m.gripIcon = StateCaption(drift->gameObject(), "GripIcon", "GRIP", palette::kText);

  // The cinematic cut: black over the view while the camera jumps.
  GameObject* fadeObject = FullScreen(ui.canvas, "CinematicFade");
  auto* fade = fadeObject->AddComponent<Image>();
  fade->color = {0, 0, 0, 1};
  // The image spans the whole screen, so it must not take clicks meant for the buttons beneath it.
  fade->raycastTarget = false;
  AddFade(fade->gameObject(), 0, 1, 1);
  m.cinematicFade = &fade->gameObject();
  // Starts inactive, so the black image does not cover the view before the first cut.
  fade->gameObject().SetActive(false);
}

// A choice: a toggle with its caption and an amber frame shown while it is chosen. A click calls
// `operation`, which marks the chosen one (so a click on the chosen choice keeps it chosen).
Toggle* ChoiceToggle(DrivingUi& ui, GameObject& tab, std::string name, std::string caption, Vec2 at,
                     std::string operation) {
  // Face, caption and frame share this size so that they line up exactly.
  constexpr Vec2 kSize{172, 72};
  Image* face = Panel(tab, {.name = std::move(name),
                            .position = at,
                            .size = kSize,
                            .color = palette::kPanelLight,
                            .radius = 16,
                            .anchor = kTopLeft});
  GameObject& choice = face->gameObject();
  Text(choice, {.name = "Caption", .text = std::move(caption), .size = kSize, .fontSize = 24, .bold = true});
  GameObject* marker = ChosenFrame(choice, kSize);
  auto* toggle = choice.AddComponent<Toggle>();
  toggle->checkmark = marker;
  toggle->onValueChanged.AddAction(ui.target, std::move(operation));
  return toggle;
}

// The given y is that of the two headings; the choices sit 40 lower. Along x they step by 186, the
// 172 of a choice plus a gap of 14: 60, 246, 432 for steering and 700, 886 for gears.
void BuildControlChoices(DrivingUi& ui, GameObject& tab, float y) {
  game::MenuController& m = ui.menu;
  auto caption = [&](const char* text, float x) {
    Text(tab, {.name = "Caption",
               .text = text,
               .position = {x, y},
               .size = {480, 36},
               .fontSize = 24,
               .color = palette::kTextDim,
               .bold = true,
               .alignment = TextAlignment::MiddleLeft,
               .anchor = kTopLeft});
  };
  caption("STEERING", 60);
  // No group links the toggles and none is marked as chosen here; both are left to the controller,
  // which receives a pointer to each.
  m.arrowsToggle = ChoiceToggle(ui, tab, "ArrowsChoice", "ARROWS", {60, y - 40}, "ActivateArrowsController");
  m.wheelToggle = ChoiceToggle(ui, tab, "WheelChoice", "WHEEL", {246, y - 40}, "ActivateSteeringController");
  m.tiltToggle = ChoiceToggle(ui, tab, "TiltChoice", "TILT", {432, y - 40}, "ActivateTiltController");
  caption("GEARS", 700);
  m.automaticToggle = ChoiceToggle(ui, tab, "AutomaticChoice", "AUTO", {700, y - 40}, "AutomaticShiftingButton");
  m.manualToggle = ChoiceToggle(ui, tab, "ManualChoice", "MANUAL", {886, y - 40}, "ManualShiftingButton");
}

}  // namespace cw::content
