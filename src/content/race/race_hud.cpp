/*
 * Builds the race's two separate interfaces from the shared ui kit: the HUD canvas, made directly
 * in a scene, and the pause menu, made as a template that is instantiated later. BuildRaceHud lays
 * out the widgets and stores pointers to them in the UiManager, which must already be on an object
 * and have its lap total set. Buttons carry a receiver and a message name: the HUD's go to the
 * manager's object, the pause menu's to the menu's own root. The panels that are not wanted at the
 * start are built in full and then switched off.
 */
#include "content/race/race_hud.h"

#include <string>

#include "content/race/race_sprites.h"
#include "content/ui/ui_kit.h"
#include "game/props/main_menu.h"
#include "game/props/menu_pause.h"
#include "game/race/ui_manager.h"
#include "platform/core/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/focus_navigator.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/slider.h"
#include "platform/ui/toggle.h"

namespace cw::content::race {

namespace palette = ui::palette;

namespace {

// Full scale of the rev bar, so 2750 fills half of it.
constexpr float kMaxRpm = 5500;
// Shared by the HUD's top row and the pause switch, which live on different canvases; one constant
// keeps them level with each other.
constexpr float kTopInset = 110;  // canvas units

Image* Card(GameObject& parent, std::string name, Vec2 at, Vec2 size, Color color, float radius, ui::Anchor anchor) {
  Image* card = ui::Panel(
      parent,
      {.name = std::move(name), .position = at, .size = size, .color = color, .radius = radius, .anchor = anchor});
  // Cards are background, so they must not catch pointer input meant for something else.
  card->raycastTarget = false;
  return card;
}

Label* Line(GameObject& parent, std::string name, std::string text, Vec2 at, Vec2 size, float fontSize, Color color,
            TextAlignment alignment = TextAlignment::MiddleCenter) {
  return ui::Text(parent, {.name = std::move(name),
                           .text = std::move(text),
                           .position = at,
                           .size = size,
                           .fontSize = fontSize,
                           .color = color,
                           .bold = true,
                           .alignment = alignment});
}

// A small dark card with a dim caption above a big value and its suffix ("/4").
Label* Counter(GameObject& parent, std::string name, std::string caption, std::string initial, Vec2 at,
               std::string suffix) {
  GameObject& card = Card(parent, std::move(name), at, {220, 130}, palette::kPanel, 18, ui::kTopLeft)->gameObject();
  Line(card, "Caption", std::move(caption), {0, 38}, {200, 36}, 24, palette::kTextDim);
  Label* value =
      Line(card, "Value", std::move(initial), {-40, -14}, {100, 76}, 64, palette::kText, TextAlignment::MiddleRight);
  Line(card, "Suffix", std::move(suffix), {46, -22}, {80, 50}, 34, palette::kAccent, TextAlignment::MiddleLeft);
  return value;
}

void BuildSpeedometer(GameObject& canvas, game::UiManager& m) {
  GameObject& g =
      Card(canvas, "Speedometer", {-40, 40}, {520, 250}, palette::kPanel, 26, ui::kBottomRight)->gameObject();
  m.speedometer = &g;
  m.txtSpeed = Line(g, "txtSpeed", "000", {-50, 36}, {300, 130}, 112, palette::kText);
  m.txtKm = Line(g, "txtKm", "Km/h", {-50, -40}, {200, 40}, 28, palette::kTextDim);
  // The gear: a digit drawn like a dashboard's, in the accent colour.
  Line(g, "GearCaption", "GEAR", {175, 78}, {120, 30}, 22, palette::kTextDim);
  Resources& art = ui::ResourcesOf(canvas);
  GameObject* gear = ui::Node(g, "imgGear", {175, 8}, {72, 108});
  auto* gearImage = gear->AddComponent<Image>();
  gearImage->sprite = DigitSprite(art, 1);
  gearImage->color = palette::kAccent;
  gearImage->raycastTarget = false;
  m.imgGear = gearImage;
  // Gear n is stored at index n - 1: first gear at 0, sixth at 5. The vector is appended to, so
  // calling this twice on one manager would leave twelve entries.
  for (int i = 1; i <= 6; ++i) m.sptGear.push_back(DigitSprite(art, i));

  // The rev bar: display only.
  GameObject* bar = ui::Node(g, "rpmSlider", {0, -92}, {460, 18});
  Image* fill = ui::Bar(*bar, "Track", {0, 0}, {460, 18}, palette::kAccent);
  auto* slider = bar->AddComponent<Slider>();
  // The slider serves as a gauge: its value drives the fill image, while input from the player is
  // refused.
  slider->interactable = false;
  slider->fillImage = fill;
  slider->minValue = 0;
  slider->maxValue = kMaxRpm;
  m.rpmSlider = slider;
}

void BuildPanel(GameObject& canvas, game::UiManager& m) {
  GameObject& p =
      Card(canvas, "InfoPanel", {-40, 300}, {300, 96}, palette::kPanelLight, 18, ui::kBottomRight)->gameObject();
  m.txtSpeedPainel = Line(p, "txtSpeedPainel", "000 Km/h", {0, 20}, {280, 40}, 28, palette::kText);
  m.txtRPMPainel = Line(p, "txtRPMPainel", "0", {0, -22}, {280, 36}, 24, palette::kCyan);
}

void BuildResults(GameObject& canvas, game::UiManager& m) {
  GameObject* final = ui::FullScreen(canvas, "finalMenu");
  ui::Shade(*final);
  GameObject& c = Card(*final, "Card", {0, 0}, {820, 520}, palette::kPanel, 30, ui::kCentre)->gameObject();
  ui::IconImage(c, "Flag", ui::Icon::Flag, {0, 170}, 90, palette::kAccent);
  Line(c, "Title", "RACE FINISHED", {0, 90}, {760, 60}, 46, palette::kText);
  m.txtFinal = Line(c, "txtFinal", "You finished 4th.", {0, 10}, {760, 70}, 54, palette::kAccent);
  // The three buttons below name their operation by string, so each string must match a handler on
  // the manager's object exactly; the compiler cannot catch a misspelling.
  GameObject& target = m.gameObject();
  ui::ActionButton(c,
                   {.name = "BtnRestart",
                    .caption = "RACE AGAIN",
                    .position = {-250, -150},
                    .size = {230, 90},
                    .style = ui::ButtonStyle::Primary},
                   target, "SceneLoad");
  ui::ActionButton(c, {.name = "BtnGarage", .caption = "GARAGE", .position = {0, -150}, .size = {230, 90}}, target,
                   "Garage");
  ui::ActionButton(c,
                   {.name = "BtnQuit",
                    .caption = "QUIT",
                    .position = {250, -150},
                    .size = {230, 90},
                    .style = ui::ButtonStyle::Danger},
                   target, "Quit");
  // Switched off once its contents are complete; the manager keeps the pointer in finalMenu to
  // show the panel at the end of the race.
  final->SetActive(false);
  m.finalMenu = final;
}

}  // namespace

std::unique_ptr<GameObject> BuildRaceMenu(Resources& resources) {
  // Nothing below refers to it by name, but it lives until the function returns and so spans the
  // ui calls, which work here on a root that belongs to no scene.
  ui::TemplateResources art(resources);
  auto root = std::make_unique<GameObject>("RaceMenu");
  // Canvases with a higher order are drawn over lower ones, which lets the menu cover what lies
  // beneath it.
  root->AddComponent<Canvas>()->sortOrder = 10;
  root->AddComponent<game::MainMenu>();

  // The pause switch, top centre.
  GameObject* pause = ui::Node(*root, "PauseToggle", {0, -kTopInset}, {96, 96}, ui::kTop);
  auto* image = pause->AddComponent<Image>();
  image->sprite = ui::Disc(resources);
  image->color = palette::kPanelLight;
  auto* toggle = pause->AddComponent<Toggle>();
  toggle->targetGraphic = image;
  Line(*pause, "Bars", "II", {0, 0}, {80, 80}, 40, palette::kText);
  // Created before the panel it controls, so its menuPanel is filled in at the end of the
  // function.
  auto* pauseSwitch = pause->AddComponent<game::MenuPause>();

  GameObject* panel = ui::FullScreen(*root, "PausePanel");
  ui::Shade(*panel);
  // Keys and pads over the menu while it shows; Esc (and Start) stay the menu's own resume.
  auto* focus = panel->AddComponent<FocusNavigator>();
  // Going back sends "Resume" to the root, the same receiver and message as the RESUME button, so
  // both routes leave the pause in the same way.
  focus->backTarget = root.get();
  focus->backOperation = "Resume";
  focus->escapeBacks = false;
  GameObject& c = Card(*panel, "Card", {0, 0}, {560, 640}, palette::kPanel, 30, ui::kCentre)->gameObject();
  Line(c, "Title", "PAUSED", {0, 240}, {500, 70}, 52, palette::kText);
  ui::ActionButton(c,
                   {.name = "BtnResume",
                    .caption = "RESUME",
                    .position = {0, 120},
                    .size = {400, 92},
                    .style = ui::ButtonStyle::Primary},
                   *root, "Resume");
  ui::ActionButton(c, {.name = "BtnPauseRestart", .caption = "RESTART", .position = {0, 10}, .size = {400, 92}}, *root,
                   "SceneLoad");
  ui::ActionButton(c, {.name = "BtnPauseGarage", .caption = "GARAGE", .position = {0, -100}, .size = {400, 92}}, *root,
                   "Garage");
  ui::ActionButton(c,
                   {.name = "BtnPauseQuit",
                    .caption = "QUIT",
                    .position = {0, -210},
                    .size = {400, 92},
                    .style = ui::ButtonStyle::Danger},
                   *root, "Quit");
  panel->SetActive(false);
  // The switch sits outside the panel, directly under the root. Inside it, the switch would vanish
  // along with the hidden panel and could not open it.
  pauseSwitch->menuPanel = panel;
  return root;
}

void BuildRaceHud(Scene& scene, game::UiManager& m) {
  GameObject* canvas = ui::CanvasRoot(scene, "RaceCanvas");
  // The top row sits below the strip an advertisement banner may take.
  m.pos1 = Counter(*canvas, "Position", "POSITION", "4", {40, -kTopInset}, "/4");
  // Reads totalLaps at this moment: with the 2 that BuildRaceScene sets, the card shows "1" and
  // "/2". Changing the total afterwards does not alter the suffix. The card starts at x = 280, 20
  // units clear of the 220-wide position card at 40.
  m.txtLap = Counter(*canvas, "Lap", "LAP", "1", {280, -kTopInset}, "/" + std::to_string(m.totalLaps));

  GameObject* cams = ui::Node(*canvas, "btoCams", {-40, -kTopInset}, {380, 96}, ui::kTopRight);
  Button* camButton = ui::ActionButton(
      *cams, {.name = "Button", .size = {380, 96}, .fontSize = 28, .hasIcon = true, .icon = ui::Icon::Eye},
      m.gameObject(), "NextCamera");
  // The button is made without a caption and this label stands in its place, so the manager can
  // change the text through txtCamName. It is set 30 units to the right to leave room for the eye
  // icon.
  m.txtCamName = Line(camButton->gameObject(), "txtCamName", "Change camera", {30, 0}, {300, 80}, 28, palette::kText);
  cams->SetActive(false);
  m.btoCams = cams;

  // These three hang their cards on the same canvas and fill different fields of the manager; none
  // reads what another has set, so their order affects drawing alone.
  BuildSpeedometer(*canvas, m);
  BuildPanel(*canvas, m);
  BuildResults(*canvas, m);
}

}  // namespace cw::content::race
