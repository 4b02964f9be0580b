// The pause menu: the General tab (distances, resume, restart, reset, repair, garage, steering and
// gears) and the
// Settings tab (graphics, units, sound, view distance, sensitivities, GUI size).
#include <array>
#include <string>

#include "content/driving/driving_ui.h"
#include "content/ui/key_bindings_screen.h"
#include "content/ui/ui_kit.h"
#include "game/driving/menu_controller.h"
#include "platform/ui/button.h"
#include "platform/ui/focus_navigator.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"

namespace cw::content {

using namespace ui;

namespace {

// Builds the pause overlay with two tabs in the same place, General open and Settings hidden, and
// leaves the whole overlay inactive. The controls send named operations to the controller's
// object, while the labels, sliders and choice frames that it must update are stored in
// MenuController fields. BuildPauseMenu creates the overlay and panel first, fills both tabs, then
// builds the key-binding screen and adds its button to the finished Settings tab. Positions inside
// a tab count from its top left corner, except for sliders, which SliderAt converts.
constexpr Vec2 kPanelSize{1280, 720};
constexpr Vec2 kChoice{172, 72};
constexpr Vec2 kTab{240, 72};
// The top 110 units of the panel hold the heading and tab buttons, which leaves 720 - 110 = 610
// for a tab. Both tab nodes are hung at -110 to match, so the two numbers change together.
constexpr Vec2 kTabSize{kPanelSize.x, kPanelSize.y - 110};
// The tab buttons are placed by their right edges, 324 and 60 from the panel's right. Half a
// button further left gives their centres: 1280 - 324 - 120 = 836 here and 1280 - 60 - 120 = 1100
// below.
constexpr float kGeneralTabX = kPanelSize.x - 324 - kTab.x * 0.5f;  // tab buttons' centres from the left
constexpr float kSettingsTabX = kPanelSize.x - 60 - kTab.x * 0.5f;

// The accent under the open tab's button; it belongs to the tab, so it shows with it.
void TabMark(GameObject& tab, float x) {
  // Anchored at the tab's top left but with its pivot in the middle, so x is the mark's centre.
  // Being 6 above the tab's top puts it 104 below the panel's top, just inside the lower edge of a
  // button that spans 40 to 112.
  Panel(tab, {.name = "TabMark",
              .position = {x, 6},
              .size = {kTab.x - 40, 6},
              .color = palette::kAccent,
              .radius = 3,
              .anchor = {{0, 1}, {0.5f, 0.5f}}});
}

// Every caption made here has the same object name, so a caller that needs one later has to keep
// the returned label.
Label* Caption(GameObject& panel, std::string text, Vec2 at) {
  return Text(panel, {.name = "Caption",
                      .text = std::move(text),
                      .position = at,
                      .size = {480, 36},
                      .fontSize = 24,
                      .color = palette::kTextDim,
                      .bold = true,
                      .alignment = TextAlignment::MiddleLeft,
                      .anchor = kTopLeft});
}

// A choice button with an amber frame that marks it chosen.
GameObject* Choice(DrivingUi& ui, GameObject& panel, std::string name, std::string caption, Vec2 at,
                   std::string operation) {
  Button* b =
      ActionButton(panel, {std::move(name), std::move(caption), at, kChoice, ButtonStyle::Secondary, kTopLeft, 24},
                   ui.target, std::move(operation));
  // Callers receive the frame, not the button, because the frame is what shows which choice is
  // active.
  return ChosenFrame(b->gameObject(), kChoice);
}

// A distance statistic: caption over a large value.
Label* Statistic(GameObject& panel, std::string name, std::string caption, float y) {
  // The caption is 36 high and the value starts 40 below its top, leaving 4 between them. The pair
  // takes 104 units, so the 150-unit step between statistics leaves 46 free.
  Caption(panel, std::move(caption), {60, y});
  Label* value = Text(panel, {.name = std::move(name),
                              .text = "0.00",
                              .position = {60, y - 40},
                              .size = {520, 64},
                              .fontSize = 52,
                              .color = palette::kText,
                              .bold = true,
                              .alignment = TextAlignment::MiddleLeft,
                              .anchor = kTopLeft});
  // A long distance stays on one line instead of breaking into the space of the next statistic.
  value->wrap = false;
  return value;
}

void BuildGeneralTab(DrivingUi& ui, GameObject& panel) {
  game::MenuController& m = ui.menu;
  // Unlike the Settings tab, this one is left active, so it is the tab seen when the menu first
  // opens.
  GameObject* tab = Node(panel, "PauseGeneral", {0, -110}, kTabSize, kTop);
  m.pauseGeneral = tab;
  GameObject& t = *tab;
  TabMark(t, kGeneralTabX);
  m.drivenDistanceLabel = Statistic(t, "DrivenDistanceLabel", "DISTANCE DRIVEN", -40);
  m.driftDistanceLabel = Statistic(t, "DriftDistanceLabel", "DRIFT DISTANCE", -190);
  m.jumpDistanceLabel = Statistic(t, "JumpDistanceLabel", "JUMP DISTANCE", -340);
  Label* jumpUnit = Text(t, {.name = "JumpUnit",
                             .text = "KM",
                             .position = {262, -340},
                             .size = {80, 36},
                             .fontSize = 24,
                             .color = palette::kAccent,
                             .bold = true,
                             .alignment = TextAlignment::MiddleLeft,
                             .anchor = kTopLeft});
  // KMLabels collects the distance unit words of both tabs, so a unit kept out of it would be
  // missed when the list is updated.
  m.KMLabels.push_back(jumpUnit);

  // The right column runs from 700 to 1220, which leaves a 60-unit margin. Reset and repair share
  // one row of it: 250 + 20 + 250 = 520.
  const float x = 700, w = 520;
  ActionButton(t, {"ResumeButton", "RESUME", {x, -40}, {w, 96}, ButtonStyle::Primary, kTopLeft, 34, true, Icon::Play},
               ui.target, "PlayGame");
  ActionButton(t,
               {"RestartButton", "RESTART", {x, -156}, {w, 80}, ButtonStyle::Secondary, kTopLeft, 28, true, Icon::Flag},
               ui.target, "RestartGameButton");
  ActionButton(
      t,
      {"PauseResetCarButton", "RESET CAR", {x, -256}, {250, 80}, ButtonStyle::Secondary, kTopLeft, 26, true, Icon::Car},
      ui.target, "ResetCar");
  ActionButton(t,
               {"PauseRepairButton",
                "REPAIR",
                {x + 270, -256},
                {250, 80},
                ButtonStyle::Secondary,
                kTopLeft,
                26,
                true,
                Icon::Wrench},
               ui.target, "RepairCar");
  ActionButton(
      t, {"GarageButton", "BACK TO GARAGE", {x, -356}, {w, 80}, ButtonStyle::Danger, kTopLeft, 28, true, Icon::Back},
      ui.target, "BackToGarageButton");
  // The garage button ends at 356 + 80 = 436, so this starts 30 below it and has 610 - 466 = 144
  // units down to the tab's edge.
  BuildControlChoices(ui, t, -466);
}

constexpr float kSliderWidth = 500;

// Sliders hang by their centre: a slider whose left end is at `left` (from the tab's top left).
Slider* SliderAt(DrivingUi& ui, GameObject& tab, std::string name, Vec2 left, std::string operation) {
  // Turns a point counted from the tab's top left into one counted from its centre. For the music
  // slider, left is (700, -76), so x is 700 + 250 - 640 = 310 and y is -76 + 305 = 229. The given
  // y is the slider's middle line, not its top.
  const Vec2 centre{left.x + kSliderWidth * 0.5f - kTabSize.x * 0.5f, left.y + kTabSize.y * 0.5f};
  return SliderControl(tab, std::move(name), centre, {kSliderWidth, 16}, ui.target, std::move(operation));
}

// For the right column only, as x is fixed at 700. The caption ends at y - 36 and the slider's
// upper edge is at y - 48, so 12 units lie between them; rows 110 apart do not touch.
Slider* SettingSlider(DrivingUi& ui, GameObject& tab, std::string name, std::string caption, float y,
                      std::string operation) {
  Caption(tab, std::move(caption), {700, y});
  return SliderAt(ui, tab, std::move(name), {700, y - 56}, std::move(operation));
}

void BuildSettingsTab(DrivingUi& ui, GameObject& panel) {
  game::MenuController& m = ui.menu;
  GameObject* tab = Node(panel, "PauseSettings", {0, -110}, kTabSize, kTop);
  m.pauseSettings = tab;
  GameObject& t = *tab;
  TabMark(t, kSettingsTabX);

  Caption(t, "GRAPHICS", {60, -20});
  // The three choices are 172 wide with gaps of 14, so they start at 60, 246 and 432 and end at
  // 604, the same right edge as the unit buttons below.
  m.enablelow = Choice(ui, t, "LowGraphicsButton", "LOW", {60, -60}, "LowGraphics");
  m.enablemidum = Choice(ui, t, "MediumGraphicsButton", "MEDIUM", {246, -60}, "MediumGraphics");
  m.enablehigh = Choice(ui, t, "HighGraphicsButton", "HIGH", {432, -60}, "HighGraphics");

  Caption(t, "UNITS", {60, -170});
  Button* km = ActionButton(t, {"KmButton", "KILOMETRES", {60, -210}, {264, 72}, ButtonStyle::Secondary, kTopLeft, 24},
                            ui.target, "UseKM");
  Button* mile = ActionButton(t, {"MileButton", "MILES", {340, -210}, {264, 72}, ButtonStyle::Secondary, kTopLeft, 24},
                              ui.target, "UseMile");
  // The result is used unchecked, so this depends on ActionButton placing an Image on the button's
  // own object.
  km->gameObject().GetComponent<Image>()->color = Color::White();
  mile->gameObject().GetComponent<Image>()->color = Color::White();
  m.kmButton = km;
  m.mileButton = mile;
  // Four labels make one line, "Speeds in KPH distances in KM". Splitting it lets the unit words
  // change through KMHLabels and KMLabels while the captions stay.
  Text(t, {.name = "UnitCaption",
           .text = "Speeds in",
           .position = {60, -300},
           .size = {130, 30},
           .fontSize = 20,
           .color = palette::kTextDim,
           .bold = false,
           .alignment = TextAlignment::MiddleLeft,
           .anchor = kTopLeft});
  m.KMHLabels.push_back(Text(t, {.name = "SpeedUnit",
                                 .text = "KPH",
                                 .position = {180, -300},
                                 .size = {90, 30},
                                 .fontSize = 20,
                                 .color = palette::kAccent,
                                 .bold = true,
                                 .alignment = TextAlignment::MiddleLeft,
                                 .anchor = kTopLeft}));
  Text(t, {.name = "DistanceCaption",
           .text = "distances in",
           .position = {270, -300},
           .size = {140, 30},
           .fontSize = 20,
           .color = palette::kTextDim,
           .bold = false,
           .alignment = TextAlignment::MiddleLeft,
           .anchor = kTopLeft});
  m.KMLabels.push_back(Text(t, {.name = "DistanceUnit",
                                .text = "KM",
                                .position = {400, -300},
                                .size = {80, 30},
                                .fontSize = 20,
                                .color = palette::kAccent,
                                .bold = true,
                                .alignment = TextAlignment::MiddleLeft,
                                .anchor = kTopLeft}));

  Caption(t, "INTERFACE SIZE", {60, -380});
  // Uses SliderAt directly because it stands in the left column, but keeps the 56-unit drop from
  // caption to slider that SettingSlider uses.
  m.guiSizeSlider = SliderAt(ui, t, "GuiSizeSlider", {60, -436}, "SetGuiSizeValue");

  m.audioVolumeSlider = SettingSlider(ui, t, "MusicSlider", "MUSIC VOLUME", -20, "SetAudioVolume");
  m.cameraViewDistanceSlider =
      SettingSlider(ui, t, "ViewDistanceSlider", "CAMERA DISTANCE", -130, "SetCameraViewDistance");
  m.arrowSensitivitySlider = SettingSlider(ui, t, "ArrowSlider", "ARROW SENSITIVITY", -240, "SetArrowSensitivity");
  m.steeringWheelSensitivitySlider =
      SettingSlider(ui, t, "WheelSlider", "WHEEL SENSITIVITY", -350, "SetSteeringWheelSensitivity");
  m.tiltSensitivitySlider = SettingSlider(ui, t, "TiltSlider", "TILT SENSITIVITY", -460, "SetTiltSensitivity");
  // Hidden so that the two tabs do not show on top of each other. Controls can still be added to
  // it, as BuildPauseMenu does at its end.
  t.SetActive(false);
}

}  // namespace

// Must run before AddDrivingMapView, which reaches the panel through the pauseUI stored here.
void BuildPauseMenu(DrivingUi& ui) {
  game::MenuController& m = ui.menu;
  GameObject* overlay = FullScreen(ui.canvas, "PauseUI");
  m.pauseUI = overlay;
  Shade(*overlay);
  // Keys and pads over the menu while it shows; Esc (and Start) stay the controller's own resume.
  auto* focus = overlay->AddComponent<FocusNavigator>();
  // Going back sends PlayGame, the same operation as the RESUME button, so both leave the menu the
  // same way.
  focus->backTarget = &ui.target;
  focus->backOperation = "PlayGame";
  focus->escapeBacks = false;
  // The object name is looked up by AddDrivingMapView; under another name the map and its button
  // would be left out with a warning.
  Image* panel =
      Panel(*overlay,
            {.name = "PausePanel", .position = {0, -30}, .size = kPanelSize, .color = palette::kPanel, .radius = 28});
  AddPop(panel->gameObject());
  GameObject& p = panel->gameObject();
  Text(p, {.name = "Heading",
           .text = "PAUSED",
           .position = {60, -44},
           .size = {400, 60},
           .fontSize = 52,
           .color = palette::kText,
           .bold = true,
           .alignment = TextAlignment::MiddleLeft,
           .anchor = kTopLeft});
  Panel(p, {.name = "HeadingAccent",
            .position = {62, -100},
            .size = {96, 7},
            .color = palette::kAccent,
            .radius = 3,
            .anchor = kTopLeft});
  // The tab buttons are 240 wide with 24 between them, hence -60 and -324, and the map view
  // continues the row at -588. The first two numbers are repeated in kSettingsTabX and
  // kGeneralTabX, so moving a button means changing its constant too.
  ActionButton(p, {"GeneralTabButton", "GENERAL", {-324, -40}, kTab, ButtonStyle::Ghost, kTopRight, 26}, ui.target,
               "OpenPauseGeneral");
  ActionButton(p,
               {"SettingsTabButton", "SETTINGS", {-60, -40}, kTab, ButtonStyle::Ghost, kTopRight, 26, true, Icon::Gear},
               ui.target, "OpenPauseSettings");
  BuildGeneralTab(ui, p);
  BuildSettingsTab(ui, p);
  overlay->SetActive(false);
  // The key-binding screen over the pause menu, opened from its settings tab.
  GameObject* keys = BuildKeyBindingsScreen(ui.canvas);
  // This button calls Open on the key-binding screen, not on the controller, so it can be made
  // only once that screen exists. Its width of 544 matches the unit buttons: 264 + 16 + 264.
  if (GameObject* tab = m.pauseSettings.Get())
    ActionButton(*tab,
                 {"KeyBindingsButton",
                  "KEYS AND CONTROLLER",
                  {60, -520},
                  {544, 72},
                  ButtonStyle::Secondary,
                  kTopLeft,
                  24,
                  true,
                  Icon::Wrench},
                 *keys, "Open");
}

}  // namespace cw::content
