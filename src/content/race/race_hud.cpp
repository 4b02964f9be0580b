#include "content/race/race_hud.h"

#include <string>

#include "content/garage/garage_ui_kit.h"
#include "content/race/race_sprites.h"
#include "game/props/main_menu.h"
#include "game/props/menu_pause.h"
#include "game/race/ui_manager.h"
#include "platform/core/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/slider.h"
#include "platform/ui/toggle.h"

namespace cw::content::race {

namespace ui = garage_ui;
namespace palette = garage_ui::palette;

namespace {

constexpr float kMaxRpm = 5500;

// A small dark card with a dim caption above a big value and a dim suffix ("/4").
Label* Counter(GameObject& parent, std::string name, std::string caption, std::string initial, Vec2 at,
              std::string suffix, Label*& suffixOut) {
  Image* card = ui::Panel(parent, name, at, {220, 130}, palette::kPanel, 18, ui::kTopLeft);
  card->raycastTarget = false;
  ui::Text(card->gameObject(), "Caption", std::move(caption), {0, 38}, {200, 36}, 24, palette::kTextDim, true);
  Label* value = ui::Text(card->gameObject(), "Value", std::move(initial), {-40, -14}, {100, 76}, 64, palette::kText,
                          true, TextAlignment::MiddleRight);
  suffixOut = ui::Text(card->gameObject(), "Suffix", std::move(suffix), {46, -22}, {80, 50}, 34, palette::kAccent,
                       true, TextAlignment::MiddleLeft);
  return value;
}

void BuildSpeedometer(GameObject& canvas, game::UiManager& m) {
  Image* group = ui::Panel(canvas, "Speedometer", {-40, 40}, {520, 250}, palette::kPanel, 26, ui::kBottomRight);
  group->raycastTarget = false;
  GameObject& g = group->gameObject();
  m.speedometer = &g;
  m.txtSpeed = ui::Text(g, "txtSpeed", "000", {-50, 36}, {300, 130}, 112, palette::kText, true);
  m.txtKm = ui::Text(g, "txtKm", "Km/h", {-50, -40}, {200, 40}, 28, palette::kTextDim, true);
  // The gear: a digit drawn like a dashboard's, in the accent colour.
  ui::Text(g, "GearCaption", "GEAR", {175, 78}, {120, 30}, 22, palette::kTextDim, true);
  GameObject* gear = ui::Node(g, "imgGear", {175, 8}, {72, 108});
  auto* gearImage = gear->AddComponent<Image>();
  gearImage->sprite = DigitSprite(1);
  gearImage->color = palette::kAccent;
  gearImage->raycastTarget = false;
  m.imgGear = gearImage;
  for (int i = 1; i <= 6; ++i) m.sptGear.push_back(DigitSprite(i));

  // The rev bar: display only.
  GameObject* bar = ui::Node(g, "rpmSlider", {0, -92}, {460, 18});
  Image* fill = ui::Bar(*bar, "Track", {0, 0}, {460, 18}, palette::kAccent);
  auto* slider = bar->AddComponent<Slider>();
  slider->interactable = false;
  slider->fillImage = fill;
  slider->minValue = 0;
  slider->maxValue = kMaxRpm;
  m.rpmSlider = slider;
}

void BuildPanel(GameObject& canvas, game::UiManager& m) {
  Image* panel = ui::Panel(canvas, "InfoPanel", {-40, 300}, {300, 96}, palette::kPanelLight, 18, ui::kBottomRight);
  panel->raycastTarget = false;
  m.txtSpeedPainel = ui::Text(panel->gameObject(), "txtSpeedPainel", "000 Km/h", {0, 20}, {280, 40}, 28, palette::kText,
                              true);
  m.txtRPMPainel = ui::Text(panel->gameObject(), "txtRPMPainel", "0", {0, -22}, {280, 36}, 24, palette::kCyan, true);
}

void BuildResults(GameObject& canvas, game::UiManager& m) {
  GameObject* final = ui::FullScreen(canvas, "finalMenu");
  ui::Shade(*final);
  Image* card = ui::Panel(*final, "Card", {0, 0}, {820, 520}, palette::kPanel, 30);
  GameObject& c = card->gameObject();
  ui::IconImage(c, "Flag", garage_sprites::Icon::Flag, {0, 170}, 90, palette::kAccent);
  ui::Text(c, "Title", "RACE FINISHED", {0, 90}, {760, 60}, 46, palette::kText, true);
  m.txtFinal = ui::Text(c, "txtFinal", "You finished 4th.", {0, 10}, {760, 70}, 54, palette::kAccent, true);
  GameObject& target = m.gameObject();
  ui::ActionButton(c, {"BtnRestart", "RACE AGAIN", {-250, -150}, {230, 90}, ui::ButtonStyle::Primary}, target, "SceneLoad");
  ui::ActionButton(c, {"BtnGarage", "GARAGE", {0, -150}, {230, 90}, ui::ButtonStyle::Secondary}, target, "Garage");
  ui::ActionButton(c, {"BtnQuit", "QUIT", {250, -150}, {230, 90}, ui::ButtonStyle::Danger}, target, "Quit");
  final->SetActive(false);
  m.finalMenu = final;
}

}  // namespace

std::unique_ptr<GameObject> BuildRaceMenu() {
  auto root = std::make_unique<GameObject>("RaceMenu");
  root->AddComponent<Canvas>()->sortOrder = 10;
  auto* menu = root->AddComponent<game::MainMenu>();
  (void)menu;

  // The pause switch, top centre.
  GameObject* pause = ui::Node(*root, "PauseToggle", {0, -30}, {96, 96}, ui::kTop);
  auto* image = pause->AddComponent<Image>();
  image->sprite = garage_sprites::Disc();
  image->color = palette::kPanelLight;
  auto* toggle = pause->AddComponent<Toggle>();
  toggle->targetGraphic = image;
  ui::Text(*pause, "Bars", "II", {0, 0}, {80, 80}, 40, palette::kText, true);
  auto* pauseSwitch = pause->AddComponent<game::MenuPause>();

  GameObject* panel = ui::FullScreen(*root, "PausePanel");
  ui::Shade(*panel);
  Image* card = ui::Panel(*panel, "Card", {0, 0}, {560, 640}, palette::kPanel, 30);
  GameObject& c = card->gameObject();
  ui::Text(c, "Title", "PAUSED", {0, 240}, {500, 70}, 52, palette::kText, true);
  ui::ActionButton(c, {"BtnResume", "RESUME", {0, 120}, {400, 92}, ui::ButtonStyle::Primary}, *root, "Resume");
  ui::ActionButton(c, {"BtnRestart", "RESTART", {0, 10}, {400, 92}}, *root, "SceneLoad");
  ui::ActionButton(c, {"BtnGarage", "GARAGE", {0, -100}, {400, 92}}, *root, "Garage");
  ui::ActionButton(c, {"BtnQuit", "QUIT", {0, -210}, {400, 92}, ui::ButtonStyle::Danger}, *root, "Quit");
  panel->SetActive(false);
  pauseSwitch->menuPanel = panel;
  return root;
}

void BuildRaceHud(Scene& scene, game::UiManager& m) {
  GameObject* canvas = scene.CreateObject("RaceCanvas");
  canvas->AddComponent<Canvas>();

  Label* suffix = nullptr;
  m.pos1 = Counter(*canvas, "Position", "POSITION", "4", {40, -40}, "/4", suffix);
  m.txtLap = Counter(*canvas, "Lap", "LAP", "1", {280, -40}, "/" + std::to_string(m.totalLaps), suffix);

  GameObject* cams = ui::Node(*canvas, "btoCams", {-40, -40}, {380, 96}, ui::kTopRight);
  Button* camButton = ui::ActionButton(*cams, {"Button", "", {0, 0}, {380, 96}, ui::ButtonStyle::Secondary,
                                                ui::kCentre, 28, true, garage_sprites::Icon::Eye},
                                       m.gameObject(), "NextCamera");
  m.txtCamName = ui::Text(camButton->gameObject(), "txtCamName", "Change camera", {30, 0}, {300, 80}, 28,
                          palette::kText, true);
  cams->SetActive(false);
  m.btoCams = cams;

  BuildSpeedometer(*canvas, m);
  BuildPanel(*canvas, m);
  BuildResults(*canvas, m);
}

}  // namespace cw::content::race
