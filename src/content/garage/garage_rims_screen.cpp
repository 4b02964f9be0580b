// The rim and stance steps of the customisation screen: the rim list down the left (one entry per
// rim of the car, made by the controller from a template), the tyre size bar with its − and +
// above the apply area, and the stance card with its camber and ride-height sliders. The entry
// selector, the apply area and its EQUIP/FITTED widgets are the customisation screen's.
#include <string>

#include "content/garage/garage_ui.h"
#include "content/ui/ui_kit.h"
#include "game/garage/main_garage_manager.h"
#include "game/garage/tuning_stance_setter.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"

namespace cw::content {

using namespace ui;

namespace {

constexpr float kListWidth = 420;
constexpr float kEntryHeight = 66;
constexpr float kEntrySpacing = 76;
constexpr int kListRows = 5;             // the catalogue's cars offer five rims each
constexpr float kCardWidth = 560;        // as the customisation screen's right-docked panels
constexpr Vec2 kCardPosition{-40, 382};  // above the apply area, bottom right
constexpr float kStanceCardHeight = 240;

Label* Caption(GameObject& parent, std::string name, std::string text, Vec2 at, Anchor anchor,
               TextAlignment alignment = TextAlignment::MiddleLeft, Color color = palette::kTextDim) {
  return Text(parent, {.name = std::move(name),
                       .text = std::move(text),
                       .position = at,
                       .size = {300, 34},
                       .fontSize = 22,
                       .color = color,
                       .bold = true,
                       .alignment = alignment,
                       .anchor = anchor});
}

// The rim list: a heading and the entry template the controller copies, one per rim.
GameObject* BuildRimList(GarageUi& ui, GameObject& visual) {
  game::MainGarageManager& g = ui.garage;
  Resources& resources = ResourcesOf(visual);
  Image* panel = Panel(visual, {.name = "RimList",
                                .position = {40, -232},
                                .size = {kListWidth, 110 + kListRows * kEntrySpacing},
                                .color = palette::kPanel,
                                .radius = 24,
                                .anchor = kTopLeft});
  GameObject& list = panel->gameObject();
  list.SetActive(false);
  Caption(list, "Heading", "CHOOSE A RIM", {28, -20}, kTopLeft);
  GameObject* entries = Node(list, "RimEntries", {0, -104}, {kListWidth - 40, kEntryHeight}, kTop);
  g.rimEntriesParent = entries;
  g.rimEntrySpacing = kEntrySpacing;

  Button* entry = ActionButton(*entries,
                               {.name = "RimEntryTemplate",
                                .caption = "",
                                .position = {0, 0},
                                .size = {kListWidth - 40, kEntryHeight},
                                .style = ButtonStyle::Secondary,
                                .fontSize = 24},
                               ui.target, "SelectRims", 0);
  GameObject& e = entry->gameObject();
  Image* lit = Panel(e, {.name = "OnShow",
                         .size = {kListWidth - 40, kEntryHeight},
                         .color = palette::kAccent,
                         .radius = 16,
                         .border = 4});
  lit->raycastTarget = false;
  lit->gameObject().SetActive(false);
  Image* ring = IconImage(e, "Ring", Icon::Play, {18, 0}, 40, palette::kText, kLeft);
  ring->sprite = Ring(resources, 0.3f);
  Text(e, {.name = "PartNo",
           .text = "R00",
           .position = {74, 0},
           .size = {120, 50},
           .fontSize = 28,
           .color = palette::kText,
           .bold = true,
           .alignment = TextAlignment::MiddleLeft,
           .anchor = kLeft});
  Text(e, {.name = "Price",
           .text = "",
           .position = {-20, 0},
           .size = {180, 50},
           .fontSize = 24,
           .color = palette::kAccent,
           .bold = true,
           .alignment = TextAlignment::MiddleRight,
           .anchor = kRight});
  e.SetActive(false);
  g.rimEntryTemplate = &e;
  return &list;
}

// The tyre size: − and + either side of a bar filled by the size level.
void BuildSizeSetter(GarageUi& ui, GameObject& visual) {
  game::MainGarageManager& g = ui.garage;
  Image* card = Panel(visual, {.name = "RimSizeSetter",
                               .position = kCardPosition,
                               .size = {kCardWidth, 130},
                               .color = palette::kPanel,
                               .radius = 20,
                               .anchor = kBottomRight});
  GameObject& c = card->gameObject();
  c.SetActive(false);
  g.rimSizeSetterParent = &c;
  Caption(c, "Caption", "TYRE SIZE", {28, -14}, kTopLeft);
  g.rimSizeLabel = Caption(c, "Size", "SIZE 040", {-28, -14}, kTopRight, TextAlignment::MiddleRight, palette::kAccent);
  g.smallerRimButton =
      IconButton(c, "SmallerRimButton", Icon::Minus, {24, -22}, 64, ui.target, "SmallerRimButton", {}, kLeft);
  g.largerRimButton =
      IconButton(c, "LargerRimButton", Icon::Plus, {-24, -22}, 64, ui.target, "LargerRimButton", {}, kRight);
  g.rimSizeBar = Bar(c, "RimSizeBar", {0, -22}, {kCardWidth - 220, 18}, palette::kAccent);
}

// The stance card: camber and ride height, each a caption, a read-out and a slider; the setter on
// the card moves the car while it is shown.
void BuildStance(GarageUi& ui, GameObject& visual) {
  game::MainGarageManager& g = ui.garage;
  Image* card = Panel(visual, {.name = "TuningStance",
                               .position = kCardPosition,
                               .size = {kCardWidth, kStanceCardHeight},
                               .color = palette::kPanel,
                               .radius = 20,
                               .anchor = kBottomRight});
  GameObject& c = card->gameObject();
  c.SetActive(false);
  g.tuningStanceParent = &c;
  auto* setter = c.AddComponent<game::TuningStanceSetter>();
  setter->mgm = &g;
  g.tuningStanceSetter = setter;

  struct Row {
    const char* caption;
    const char* slider;
    Ref<Slider>* field;
    Ref<Label>* readOut;
  };
  const Row rows[] = {
      {"CAMBER", "CamberSlider", &setter->camberSlider, &setter->camberLabel},
      {"RIDE HEIGHT", "HeightSlider", &setter->heightSlider, &setter->heightLabel},
  };
  float top = -14;
  for (const Row& row : rows) {
    Caption(c, std::string(row.slider) + "Caption", row.caption, {28, top}, kTopLeft);
    *row.readOut = Caption(c, std::string(row.slider) + "Value", "", {-28, top}, kTopRight, TextAlignment::MiddleRight,
                           palette::kAccent);
    // The setter reads the sliders every frame: they need no event of their own.
    *row.field = SliderControl(c, row.slider, {0, kStanceCardHeight / 2 + top - 60}, {kCardWidth - 80, 14}, c, "");
    top -= 112;
  }
}

}  // namespace

void BuildRimsAndStanceScreen(GarageUi& ui) {
  game::MainGarageManager& g = ui.garage;
  GameObject* visual = g.visualParent.Get();
  if (!visual) return;
  GameObject* rimList = BuildRimList(ui, *visual);
  BuildSizeSetter(ui, *visual);
  BuildStance(ui, *visual);

  // The stance's hint along the bottom, while the car follows the sliders.
  Image* hint = Panel(*visual, {.name = "StanceHint",
                                .position = {0, 40},
                                .size = {640, 72},
                                .color = palette::kPanel,
                                .radius = 36,
                                .anchor = kBottom});
  hint->raycastTarget = false;
  IconImage(hint->gameObject(), "Spring", Icon::Spring, {26, 0}, 40, palette::kAccent, kLeft);
  Text(hint->gameObject(), {.name = "Text",
                            .text = "SLIDE TO SET CAMBER AND RIDE HEIGHT",
                            .position = {30, 0},
                            .size = {560, 60},
                            .fontSize = 24,
                            .color = palette::kText,
                            .bold = true});
  hint->gameObject().SetActive(false);

  // B[2] is the stance step's own widget, B[3] the rim step's; the camouflage step's B[4] is none.
  g.allPartButtons.resize(5);
  g.allPartButtons[2] = &hint->gameObject();
  g.allPartButtons[3] = rimList;
}

}  // namespace cw::content
