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
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/slider.h"
#include "platform/ui/toggle.h"

namespace cw::content::race {

namespace palette = ui::palette;

namespace {

constexpr float kMaxRpm = 5500;

// A small dark card with a dim caption above a big value and a dim suffix ("/4").
Label* Counter(GameObject& parent, std::string name, std::string caption, std::string initial, Vec2 at,
              std::string suffix, Label*& suffixOut) {
  Image* card = ui::Panel(parent, {.name = name,
                                   .position = at,
                                   .size = {220, 130},
                                   .color = palette::kPanel,
                                   .radius = 18,
                                   .anchor = ui::kTopLeft});
  card->raycastTarget = false;
  ui::Text(card->gameObject(), {.name = "Caption",
                                .text = std::move(caption),
                                .position = {0, 38},
                                .size = {200, 36},
                                .fontSize = 24,
                                .color = palette::kTextDim,
                                .bold = true});
  Label* value = ui::Text(card->gameObject(), {.name = "Value",
                                               .text = std::move(initial),
                                               .position = {-40, -14},
                                               .size = {100, 76},
                                               .fontSize = 64,
                                               .color = palette::kText,
                                               .bold = true,
                                               .alignment = TextAlignment::MiddleRight});
  suffixOut = ui::Text(card->gameObject(), {.name = "Suffix",
                                            .text = std::move(suffix),
                                            .position = {46, -22},
                                            .size = {80, 50},
                                            .fontSize = 34,
                                            .color = palette::kAccent,
                                            .bold = true,
                                            .alignment = TextAlignment::MiddleLeft});
  return value;
}

void BuildSpeedometer(GameObject& canvas, game::UiManager& m) {
  Image* group = ui::Panel(canvas, {.name = "Speedometer",
                                    .position = {-40, 40},
                                    .size = {520, 250},
                                    .color = palette::kPanel,
                                    .radius = 26,
                                    .anchor = ui::kBottomRight});
  group->raycastTarget = false;
  GameObject& g = group->gameObject();
  m.speedometer = &g;
  m.txtSpeed = ui::Text(g, {.name = "txtSpeed",
                            .text = "000",
                            .position = {-50, 36},
                            .size = {300, 130},
                            .fontSize = 112,
                            .color = palette::kText,
                            .bold = true});
  m.txtKm = ui::Text(g, {.name = "txtKm",
                         .text = "Km/h",
                         .position = {-50, -40},
                         .size = {200, 40},
                         .fontSize = 28,
                         .color = palette::kTextDim,
                         .bold = true});
  // The gear: a digit drawn like a dashboard's, in the accent colour.
  ui::Text(g, {.name = "GearCaption",
               .text = "GEAR",
               .position = {175, 78},
               .size = {120, 30},
               .fontSize = 22,
               .color = palette::kTextDim,
               .bold = true});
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
  Image* panel = ui::Panel(canvas, {.name = "InfoPanel",
                                    .position = {-40, 300},
                                    .size = {300, 96},
                                    .color = palette::kPanelLight,
                                    .radius = 18,
                                    .anchor = ui::kBottomRight});
  panel->raycastTarget = false;
  m.txtSpeedPainel = ui::Text(panel->gameObject(), {.name = "txtSpeedPainel",
                                                    .text = "000 Km/h",
                                                    .position = {0, 20},
                                                    .size = {280, 40},
                                                    .fontSize = 28,
                                                    .color = palette::kText,
                                                    .bold = true});
  m.txtRPMPainel = ui::Text(panel->gameObject(), {.name = "txtRPMPainel",
                                                  .text = "0",
                                                  .position = {0, -22},
                                                  .size = {280, 36},
                                                  .fontSize = 24,
                                                  .color = palette::kCyan,
                                                  .bold = true});
}

void BuildResults(GameObject& canvas, game::UiManager& m) {
  GameObject* final = ui::FullScreen(canvas, "finalMenu");
  ui::Shade(*final);
  Image* card = ui::Panel(
      *final, {.name = "Card", .position = {0, 0}, .size = {820, 520}, .color = palette::kPanel, .radius = 30});
  GameObject& c = card->gameObject();
  ui::IconImage(c, "Flag", ui::Icon::Flag, {0, 170}, 90, palette::kAccent);
  ui::Text(c, {.name = "Title",
               .text = "RACE FINISHED",
               .position = {0, 90},
               .size = {760, 60},
               .fontSize = 46,
               .color = palette::kText,
               .bold = true});
  m.txtFinal = ui::Text(c, {.name = "txtFinal",
                            .text = "You finished 4th.",
                            .position = {0, 10},
                            .size = {760, 70},
                            .fontSize = 54,
                            .color = palette::kAccent,
                            .bold = true});
  GameObject& target = m.gameObject();
  ui::ActionButton(c, {"BtnRestart", "RACE AGAIN", {-250, -150}, {230, 90}, ui::ButtonStyle::Primary}, target, "SceneLoad");
  ui::ActionButton(c, {"BtnGarage", "GARAGE", {0, -150}, {230, 90}, ui::ButtonStyle::Secondary}, target, "Garage");
  ui::ActionButton(c, {"BtnQuit", "QUIT", {250, -150}, {230, 90}, ui::ButtonStyle::Danger}, target, "Quit");
  final->SetActive(false);
  m.finalMenu = final;
}

}  // namespace

std::unique_ptr<GameObject> BuildRaceMenu(Resources& resources) {
  ui::TemplateResources art(resources);
  auto root = std::make_unique<GameObject>("RaceMenu");
  root->AddComponent<Canvas>()->sortOrder = 10;
  auto* menu = root->AddComponent<game::MainMenu>();
  (void)menu;

  // The pause switch, top centre.
  GameObject* pause = ui::Node(*root, "PauseToggle", {0, -30}, {96, 96}, ui::kTop);
  auto* image = pause->AddComponent<Image>();
  image->sprite = ui::Disc(ui::ResourcesOf(*pause));
  image->color = palette::kPanelLight;
  auto* toggle = pause->AddComponent<Toggle>();
  toggle->targetGraphic = image;
  ui::Text(*pause, {.name = "Bars",
                    .text = "II",
                    .position = {0, 0},
                    .size = {80, 80},
                    .fontSize = 40,
                    .color = palette::kText,
                    .bold = true});
  auto* pauseSwitch = pause->AddComponent<game::MenuPause>();

  GameObject* panel = ui::FullScreen(*root, "PausePanel");
  ui::Shade(*panel);
  Image* card = ui::Panel(
      *panel, {.name = "Card", .position = {0, 0}, .size = {560, 640}, .color = palette::kPanel, .radius = 30});
  GameObject& c = card->gameObject();
  ui::Text(c, {.name = "Title",
               .text = "PAUSED",
               .position = {0, 240},
               .size = {500, 70},
               .fontSize = 52,
               .color = palette::kText,
               .bold = true});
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
  Button* camButton = ui::ActionButton(
      *cams, {"Button", "", {0, 0}, {380, 96}, ui::ButtonStyle::Secondary, ui::kCentre, 28, true, ui::Icon::Eye},
      m.gameObject(), "NextCamera");
  m.txtCamName = ui::Text(camButton->gameObject(), {.name = "txtCamName",
                                                    .text = "Change camera",
                                                    .position = {30, 0},
                                                    .size = {300, 80},
                                                    .fontSize = 28,
                                                    .color = palette::kText,
                                                    .bold = true});
  cams->SetActive(false);
  m.btoCams = cams;

  BuildSpeedometer(*canvas, m);
  BuildPanel(*canvas, m);
  BuildResults(*canvas, m);
}

}  // namespace cw::content::race
