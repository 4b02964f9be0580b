// The customisation screen ("Visual"): the step row and the area, finish and family rows that
// replace it, the colour panel with its picker and sliders, the entry selector, and the apply area
// with the step's name and price. Rows sit bottom right where the main buttons are, panels dock
// right, so the car stays in view while it is restyled.
#include <algorithm>
#include <cmath>
#include <string>

#include "content/garage/garage_ui.h"
#include "content/ui/sdf_painter.h"
#include "content/ui/ui_kit.h"
#include "game/garage/customization_controls.h"
#include "game/garage/install_button.h"
#include "game/garage/main_garage_manager.h"
#include "game/garage/tuning_color_setter.h"
#include "platform/render/texture.h"
#include "platform/ui/button.h"
#include "platform/ui/color_hsv.h"
#include "platform/ui/color_hue_picker.h"
#include "platform/ui/color_picker.h"
#include "platform/ui/color_saturation_brightness_picker.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/slider.h"

namespace cw::content {

using namespace ui;

namespace {

constexpr float kColumnWidth = 560;    // the right-docked panels
constexpr float kRowHeight = 104;      // a row of step buttons
constexpr Vec2 kRowPosition{-40, 40};  // bottom right, where the main buttons are
// Space between buttons in a row; ButtonRow counts it into both the offsets and the row's width.
constexpr float kButtonGap = 14;

// ---- Picker art ----------------------------------------------------------------------------------

std::shared_ptr<Texture> HueStrip(Resources& resources) {
  // Paints hue along x at full saturation and value, from 0 at the left to nearly 1 at the right;
  // x = 128 gives hue 0.5, cyan. The cache key makes later calls share the one texture, so a
  // different picture needs a different key.
  return CachedTexture(resources, "UI/Kit/HueStrip", [] {
    SdfPainter p(256, 8, 1, {0, 0});
    p.Paint([](Vec2 at) { return HsvToRgb(at.x / 256.0f, 1, 1); });
    return p.Finish("HueStrip");
  });
}
// White fading out to the right: over the hue, saturation falls from right to left.
std::shared_ptr<Texture> SaturationFade(Resources& resources) {
  // Alpha is 1 at the left, where the white hides the hue altogether, and falls evenly: at x = 16
  // it is 0.75, which leaves a quarter of the hue showing.
  return CachedTexture(resources, "UI/Kit/SaturationFade", [] {
    SdfPainter p(64, 64, 1, {0, 0});
    p.Paint([](Vec2 at) { return Color{1, 1, 1, 1 - at.x / 64.0f}; });
    return p.Finish("SaturationFade");
  });
}
// Black fading out upwards: brightness rises from bottom to top.
std::shared_ptr<Texture> BrightnessFade(Resources& resources) {
  // At y = 48 the alpha is 0.25, so the colours under it keep three quarters of their brightness;
  // at the bottom edge the black covers them.
  return CachedTexture(resources, "UI/Kit/BrightnessFade", [] {
    SdfPainter p(64, 64, 1, {0, 0});
    p.Paint([](Vec2 at) { return Color{0, 0, 0, 1 - at.y / 64.0f}; });
    return p.Finish("BrightnessFade");
  });
}
// A soft highlight over a finish swatch, so metals read as metals.
std::shared_ptr<Texture> SwatchShine(Resources& resources) {
  return CachedTexture(resources, "UI/Kit/SwatchShine", [] {
    SdfPainter p(32, 32, 1, {0, 0});
    p.Paint([](Vec2 at) {
      // Distance from the highlight's centre at (11, 21), up and left of the middle, in units of
      // 16 texels.
      const Vec2 d{(at.x - 11) / 16, (at.y - 21) / 16};
      const float r = std::sqrt(d.x * d.x + d.y * d.y);
      // Cuts the highlight off at the disc's edge. Its centre is about 7 texels from the middle
      // and it reaches 12 further, so without this it would spill past the round swatch.
      const float inside = std::sqrt((at.x - 16) * (at.x - 16) + (at.y - 16) * (at.y - 16)) < 15.5f ? 1.0f : 0.0f;
      // Falls off evenly from 0.75 * 0.9 = 0.675 at the highlight's centre to 0 at r = 0.75, which
      // is 12 texels out. The max keeps the alpha from going negative beyond that.
      return Color{1, 1, 1, inside * std::max(0.0f, 0.75f - r) * 0.9f};
    });
    return p.Finish("SwatchShine");
  });
}

// A purely decorative image: it takes no touches, so layers put over a picker leave the picker
// usable. With `stretch` it fills the parent; without it the rect stays as the component makes it.
Image* Art(GameObject& parent, std::string name, std::shared_ptr<Texture> sprite, Color color, bool stretch) {
  GameObject* o = parent.CreateChild(std::move(name));
  auto* rt = o->AddComponent<RectTransform>();
  if (stretch) rt->StretchToParent();
  auto* image = o->AddComponent<Image>();
  image->sprite = std::move(sprite);
  image->color = color;
  image->raycastTarget = false;
  return image;
}

// The ring that shows the picked spot. Its band is a fifth of the diameter, so 8 units at size 40.
// Raycasts are off, so a touch that lands on the marker still reaches the picker beneath.
GameObject* Marker(GameObject& piece, float size) {
  GameObject* marker = Node(piece, "Marker", {0, 0}, {size, size});
  auto* ring = marker->AddComponent<Image>();
  ring->sprite = Ring(ResourcesOf(piece), 0.2f);
  ring->color = Color::White();
  ring->raycastTarget = false;
  return marker;
}

// ---- Rows ----------------------------------------------------------------------------------------

struct RowEntry {
  const char* name;
  const char* caption;
  Icon icon;
  const char* operation;
};

// A full-screen group with a pivot and a row of buttons on it (docked bottom right), and a hint
// above the row. Returns the hint first, then the buttons, as the screens' lists hold them.
std::vector<Ref<GameObject>> ButtonRow(GarageUi& ui, GameObject& pivot, std::string name, std::string hint,
                                       const std::vector<RowEntry>& entries, float width) {
  std::vector<Ref<GameObject>> list;
  // Counts one gap for each button, so there is a spare 14 at the left end: seven steps of 176
  // give 7 * 190 = 1330.
  const float rowWidth = static_cast<float>(entries.size()) * (width + kButtonGap);
  Label* hintLabel = Text(pivot, {.name = name + "Hint",
                                  .text = std::move(hint),
                                  .position = {kRowPosition.x, kRowPosition.y + kRowHeight + 8},
                                  .size = {rowWidth, 36},
                                  .fontSize = 22,
                                  .color = palette::kTextDim,
                                  .bold = true,
                                  .alignment = TextAlignment::MiddleRight,
                                  .anchor = kBottomRight});
  // The hint has to be in the list before the loop, which inserts the buttons right behind it.
  list.push_back(&hintLabel->gameObject());
  // `name` is moved from here, so the hint, which builds its own name out of it, must be made
  // earlier.
  GameObject* row = Node(pivot, std::move(name), kRowPosition, {rowWidth, kRowHeight}, kBottomRight);
  float offset = 0;
  // Goes from the last entry to the first because offsets grow leftwards from the right edge.
  // Testing before the decrement keeps the unsigned index from wrapping, and an empty list runs no
  // pass.
  for (size_t i = entries.size(); i-- > 0;) {
    const RowEntry& e = entries[i];
    Button* b = ActionButton(
        *row, {e.name, e.caption, {-offset, 0}, {width, kRowHeight}, ButtonStyle::Secondary, kRight, 24, true, e.icon},
        ui.target, e.operation);
    offset += width + kButtonGap;
    // Inserting at index 1 turns the backward walk round again. For entries A, B, C the list grows
    // as hint C, then hint B C, then hint A B C, the order on screen.
    list.insert(list.begin() + 1, &b->gameObject());
  }
  return list;
}

// Makes two nested full-screen layers: the returned group is what gets switched on and off, and
// the pivot, stored through the reference, carries the row. ButtonRow needs that pivot, so call
// this first.
GameObject* RowGroup(GameObject& parent, std::string name, Ref<GameObject>& pivotField) {
  GameObject* group = FullScreen(parent, std::move(name));
  GameObject* pivot = FullScreen(*group, "Pivot");
  pivotField = pivot;
  return group;
}

// A labelled slider card: caption left, value right, the track under them. The card is the
// slider, so showing or hiding the slider shows or hides the card.
Slider* SliderCard(GameObject& parent, std::string name, std::string caption) {
  // Stands 16 above the apply area, which starts at 200 and is 166 high: 200 + 166 + 16 = 382.
  // Both slider cards are made at this spot, so no more than one should be showing.
  GameObject* card = Node(parent, name, {-40, 382}, {kColumnWidth, 110}, kBottomRight);
  auto* face = card->AddComponent<Image>();
  face->sprite = RoundedRect(ResourcesOf(parent), {kColumnWidth, 110}, 20);
  face->color = palette::kPanel;
  Text(*card, {.name = "Caption",
               .text = std::move(caption),
               .position = {28, -14},
               .size = {300, 34},
               .fontSize = 22,
               .color = palette::kTextDim,
               .bold = true,
               .alignment = TextAlignment::MiddleLeft,
               .anchor = kTopLeft});
  Label* value = Text(*card, {.name = "Percent",
                              .text = "0%",
                              .position = {-28, -14},
                              .size = {120, 34},
                              .fontSize = 22,
                              .color = palette::kAccent,
                              .bold = true,
                              .alignment = TextAlignment::MiddleRight,
                              .anchor = kTopRight});
  // The track spans the card (less a margin), so a touch maps onto it as the slider reads it.
  Image* fill = Bar(*card, "Track", {0, -24}, {kColumnWidth - 40, 14}, palette::kAccent);
  auto* slider = card->AddComponent<Slider>();
  // The card's face is the slider's graphic and still takes touches, while the knob below has
  // raycasts off, so a touch on the knob goes to the slider too.
  slider->targetGraphic = face;
  slider->fillImage = fill;
  GameObject* handle = Node(*card, "Handle", {0, -24}, {34, 34});
  auto* knob = handle->AddComponent<Image>();
  knob->sprite = Disc(ResourcesOf(parent));
  knob->color = palette::kText;
  knob->raycastTarget = false;
  slider->handle = handle;
  // Sits on the value label and is given the slider, so the "0%" written above is just a starting
  // text.
  auto* percent = value->gameObject().AddComponent<game::SliderPercentage>();
  percent->slider = slider;
  card->SetActive(false);
  return slider;
}

// Makes a green "already done" mark and stores it in `field`. It sits where the install and equip
// buttons go, at the right end and 230 wide, so it starts hidden and the garage must show one of
// them at a time.
void Badge(GameObject& parent, std::string name, std::string caption, Ref<GameObject>& field) {
  Image* badge = Panel(parent, {.name = std::move(name),
                                .position = {-24, 0},
                                .size = {230, 76},
                                .color = {0.12f, 0.36f, 0.2f, 1},
                                .radius = 38,
                                .anchor = kRight});
  IconImage(badge->gameObject(), "Check", Icon::Check, {22, 0}, 30, palette::kGreen, kLeft);
  Text(badge->gameObject(), {.name = "Caption",
                             .text = std::move(caption),
                             .position = {24, 0},
                             .size = {170, 60},
                             .fontSize = 21,
                             .color = palette::kText,
                             .bold = true});
  // It looks like a button but isn't one, so it takes no touches.
  badge->raycastTarget = false;
  badge->gameObject().SetActive(false);
  field = &badge->gameObject();
}

// A step's panel docked right under the top bar, with its caption along the top; hidden until the
// step opens.
GameObject& StepPanel(GameObject& visual, std::string name, float height, std::string caption, Ref<GameObject>& field) {
  // The top edge is 150 down, 26 below the 124 of the top bar, and the right edge lines up with
  // the button rows at 40 in.
  Image* panel = Panel(visual, {.name = std::move(name),
                                .position = {-40, -150},
                                .size = {kColumnWidth, height},
                                .color = palette::kPanel,
                                .radius = 24,
                                .anchor = kTopRight});
  GameObject& p = panel->gameObject();
  p.SetActive(false);
  field = &p;
  Text(p, {.name = "Caption",
           .text = std::move(caption),
           .position = {28, -18},
           .size = {400, 36},
           .fontSize = 22,
           .color = palette::kTextDim,
           .bold = true,
           .alignment = TextAlignment::MiddleLeft,
           .anchor = kTopLeft});
  return p;
}

// Puts back on, for free, what was bought before; in the apply button's place, hidden until offered.
void EquipFreeButton(GarageUi& ui, GameObject& applyArea, std::string name, std::string operation,
                     Ref<GameObject>& field) {
  // The operation goes to the controller's object, not to the button, and the button is handed
  // back through `field` so that the controller can offer it.
  Button* equip = ActionButton(
      applyArea,
      {std::move(name), "EQUIP FREE", {-24, 0}, {230, 84}, ButtonStyle::Success, kRight, 26, true, Icon::Check},
      ui.target, std::move(operation));
  equip->gameObject().SetActive(false);
  field = &equip->gameObject();
}

// One metallic finish: the look given to the car and what it does to the price. The "x5" in a name
// is separate text, while the multiplier on the button is written from the number, so change the
// two together.
struct Finish {
  const char* name;
  const char* caption;
  Color color;
  float metallic;
  int multiplier;
};
// Shown left to right in this order. The panel is filled to its margins by five swatches, so a
// sixth needs a new spacing or a wider panel.
constexpr Finish kFinishes[] = {
    {"Finish_Chrome_x5", "CHROME", {0.9f, 0.9f, 0.92f, 1}, 1.0f, 5},
    {"Finish_Gold_x4", "GOLD", {0.83f, 0.69f, 0.22f, 1}, 0.9f, 4},
    {"Finish_Candy_x3", "CANDY", {0.6f, 0.05f, 0.05f, 1}, 0.7f, 3},
    {"Finish_Gunmetal_x2", "GUNMETAL", {0.25f, 0.26f, 0.28f, 1}, 0.8f, 2},
    {"Finish_Pearl_x1", "PEARL", {0.95f, 0.95f, 0.97f, 1}, 0.5f, 1},
};

}  // namespace

// Builds the screen under one hidden object, "Visual", and stores its parts in the garage for the
// controller to switch. The colour setter is made before the sliders and finishes because they
// keep a pointer to it; most groups start hidden, and later ones draw over earlier ones.
void BuildCustomizationScreen(GarageUi& ui) {
  game::MainGarageManager& g = ui.garage;
  Resources& resources = ResourcesOf(ui.canvas);
  GameObject* visual = FullScreen(ui.canvas, "Visual");
  visual->SetActive(false);
  AddFade(*visual, 0, 1, 0.3f);
  g.visualParent = visual;

  // The whole-car colour steps darken the screen's edges a little more.
  Image* back = Art(*visual, "Back", Vignette(resources), {0.2f, 0.2f, 0.3f, 1}, true);
  // Off until a step asks for it; Art has already turned its raycasts off, so it blocks no touches
  // when shown.
  back->gameObject().SetActive(false);
  g.back = &back->gameObject();
  // A bare node with no image: it draws nothing and gives the garage's field an object to hold.
  g.bgImage = Node(*visual, "Background", {0, 0}, {10, 10});

  // ---- The step row ----
  GameObject* stepsPivot = FullScreen(*visual, "VisualButtonsPivot");
  g.visualButtonsPivot = stepsPivot;
  // Entries run left to right on screen. The operations are plain strings called on `ui.target`,
  // so a spelling here has to match the controller's.
  const std::vector<RowEntry> steps = {
      {"PaintStepButton", "PAINT", Icon::Brush, "OpenPaint"},
      {"VinylsStepButton", "VINYLS", Icon::Star, "OpenVinyls"},
      {"MetalStepButton", "METAL", Icon::Gear, "OpenMetal"},
      {"LedsStepButton", "LEDS", Icon::Power, "OpenLeds"},
      {"WindowTintStepButton", "TINT", Icon::Eye, "OpenWindowTint"},
      {"RimsStepButton", "RIMS", Icon::Tyre, "OpenRims"},
      {"StanceStepButton", "STANCE", Icon::Spring, "OpenTuningStance"},
  };
  // The row itself is V[0]; its hint V[1].
  std::vector<Ref<GameObject>> stepRow =
      ButtonRow(ui, *stepsPivot, "VisualSteps", "CHOOSE WHAT TO RESTYLE", steps, 176);
  // ButtonRow returns the hint and the buttons but not the row, so the row is found by the name
  // given in the call above; the two strings must stay the same. If it isn't found, the entry is
  // null.
  GameObject* rowObject = stepsPivot->transform().Find("VisualSteps")
                              ? &stepsPivot->transform().Find("VisualSteps")->gameObject()
                              : nullptr;
  // The buttons aren't listed, as they are the row's children and hide with it. The hint hangs on
  // the pivot beside the row and so needs an entry of its own.
  g.allVisualButtons = {rowObject, stepRow.front()};

  // ---- Paint areas, metal areas, vinyl families ----
  const std::vector<RowEntry> paintAreas = {
      {"FullPaintButton", "BODY", Icon::Car, "OpenFullPaint"},
      {"RimPaintButton", "RIMS", Icon::Tyre, "OpenRimPaint"},
      {"CaliperPaintButton", "CALIPERS", Icon::Engine, "OpenCaliperPaint"},
      {"HoodPaintButton", "HOOD", Icon::Brush, "OpenHoodPaint"},
      {"RoofPaintButton", "ROOF", Icon::Brush, "OpenRoofPaint"},
      {"SpoilerPaintButton", "SPOILER", Icon::Flag, "OpenSpoilerPaint"},
  };
  // Fills `g.paintButtonsPivot`, which the next line dereferences, so these two lines can't change
  // places.
  GameObject* paintGroup = RowGroup(*visual, "PaintButtons", g.paintButtonsPivot);
  g.allPaintButtons = ButtonRow(ui, *g.paintButtonsPivot.Get(), "PaintAreas", "PICK A PART TO PAINT", paintAreas, 190);
  paintGroup->SetActive(false);
  g.paintButtonsParent = paintGroup;

  // The same six parts as the paint areas, with operations of their own, so a part added to one
  // list probably belongs in the other as well.
  const std::vector<RowEntry> metalAreas = {
      {"FullMetalButton", "BODY", Icon::Car, "OpenFullMetal"},
      {"RimMetalButton", "RIMS", Icon::Tyre, "OpenRimMetal"},
      {"CaliperMetalButton", "CALIPERS", Icon::Engine, "OpenCaliperMetal"},
      {"HoodMetalButton", "HOOD", Icon::Brush, "OpenHoodMetal"},
      {"RoofMetalButton", "ROOF", Icon::Brush, "OpenRoofMetal"},
      {"SpoilerMetalButton", "SPOILER", Icon::Flag, "OpenSpoilerMetal"},
  };
  // As with paint, this stores the pivot that the row is then built on.
  GameObject* metalGroup = RowGroup(*visual, "MetalButtons", g.metalButtonsPivot);
  g.allMetalButtons =
      ButtonRow(ui, *g.metalButtonsPivot.Get(), "MetalAreas", "PICK A PART FOR A METAL FINISH", metalAreas, 190);
  metalGroup->SetActive(false);
  g.metalButtonsParent = metalGroup;

  const std::vector<RowEntry> families = {
      {"PlainVinylsButton", "PLAIN", Icon::Brush, "OpenPlainVinyls"},
      {"ColorfulVinylsButton", "COLORFUL", Icon::Star, "OpenColorfulVinyls"},
      {"CamouflageVinylsButton", "CAMO", Icon::Flag, "OpenCamouflageVinyls"},
  };
  GameObject* vinylGroup = RowGroup(*visual, "VinylButtons", g.vinylButtonsPivot);
  std::vector<Ref<GameObject>> familyRow =
      ButtonRow(ui, *g.vinylButtonsPivot.Get(), "VinylFamilies", "PICK A STYLE", families, 220);
  // Laid out like the paint and metal lists: the hint at index 0, then the families in the order
  // above.
  g.allVinylButtons = familyRow;
  vinylGroup->SetActive(false);
  g.vinylButtonsParent = vinylGroup;

  // ---- The colour panel ----
  GameObject& cp = StepPanel(*visual, "ColorSetter", 420, "PICK A COLOUR", g.colorSetterParent);
  // The price again, where the eye is while a colour is picked.
  g.customizationCostLabel1 = Text(cp, {.name = "Price",
                                        .text = "",
                                        .position = {-28, -18},
                                        .size = {200, 36},
                                        .fontSize = 22,
                                        .color = palette::kAccent,
                                        .bold = true,
                                        .alignment = TextAlignment::MiddleRight,
                                        .anchor = kTopRight});
  // 56 less than the panel leaves a margin of 28 on both sides. It starts 64 down, under the
  // caption, and ends at 394 of 420. Inside, the square takes 250 and the hue strip 40, with 40
  // between them.
  GameObject* pickerObject = Node(cp, "ColorPicker", {0, -64}, {kColumnWidth - 56, 330}, kTop);
  g.colorPicker = pickerObject;
  auto* picker = pickerObject->AddComponent<ColorPicker>();
  // Shares the picker's object and reads its colour through `color`. The sliders and the finishes
  // further down are all given this same setter, so the whole screen works through one.
  auto* setter = pickerObject->AddComponent<game::TuningColorSetter>();
  setter->color = picker;
  g.tuningColorSetter = setter;

  GameObject* square = Node(*pickerObject, "SaturationBrightness", {0, 0}, {kColumnWidth - 56, 250}, kTop);
  auto* hueBackground = square->AddComponent<Image>();
  hueBackground->sprite = RoundedRect(resources, {kColumnWidth - 56, 250}, 12);
  // Hue 0 at full strength, pure red, to start with. The image is handed to the picker as its
  // background, the layer that the two fades below are laid over.
  hueBackground->color = HsvToRgb(0, 1, 1);
  auto* sb = square->AddComponent<ColorSaturationBrightnessPicker>();
  sb->background = hueBackground;
  // White goes on before black, and the order matters: black on top makes the whole bottom edge
  // black, as zero brightness should be. The other way round, the bottom left corner would be
  // white.
  Art(*square, "White", SaturationFade(resources), Color::White(), true);
  Art(*square, "Black", BrightnessFade(resources), Color::White(), true);
  // Made after both fades so that it is drawn over them.
  sb->marker = Marker(*square, 40);
  GameObject* hue = Node(*pickerObject, "Hue", {0, 0}, {kColumnWidth - 56, 40}, kBottom);
  auto* hueStrip = hue->AddComponent<Image>();
  hueStrip->sprite = HueStrip(resources);
  auto* huePicker = hue->AddComponent<ColorHuePicker>();
  huePicker->marker = Marker(*hue, 48);
  picker->huePicker = huePicker;
  picker->saturationBrightnessPicker = sb;
  // The square and the strip take touches separately, so both get the component that links them to
  // the controller.
  for (GameObject* piece : {square, hue}) piece->AddComponent<game::ColorPickerButton>()->mgm = &g;

  // ---- The sliders: gloss for paint and finishes, darkness for the windows ----
  Slider* softness = SliderCard(*visual, "SoftnessSlider", "GLOSS");
  GameObject& softnessCard = softness->gameObject();
  // Lives on the slider's own card, next to the slider, and joins it to the shared colour setter.
  auto* softnessSetter = softnessCard.AddComponent<game::ColorSoftnessSetter>();
  softnessSetter->slider = softness;
  softnessSetter->tcs = setter;
  // The action names an object and an operation, so the setter with UpdateValue has to be on this
  // very card.
  softness->onValueChanged.AddAction(softnessCard, "UpdateValue");
  softnessCard.AddComponent<game::SoftnessSliderButton>()->mgm = &g;
  g.softnessSlider = softness;

  Slider* tint = SliderCard(*visual, "TintSlider", "TINT");
  // The tint slider runs in the setter's own scale rather than 0 to 1, so both ends of the range
  // are written as multiples of it.
  tint->maxValue = game::WindowTransparencySetter::kSliderScale;
  // Windows never turn invisible: the lightest tint still shows glass.
  tint->minValue = 0.15f * game::WindowTransparencySetter::kSliderScale;
  GameObject& tintCard = tint->gameObject();
  auto* tintSetter = tintCard.AddComponent<game::WindowTransparencySetter>();
  tintSetter->slider = tint;
  tintSetter->tcs = setter;
  // The same wiring as the gloss slider, with the operation that belongs to the window setter on
  // this card.
  tint->onValueChanged.AddAction(tintCard, "UpdateTransparencyValue");
  tintCard.AddComponent<game::TransparencySliderButton>()->mgm = &g;
  g.tintSlider = tint;

  // ---- Metallic finishes ----
  GameObject& fp = StepPanel(*visual, "MetalSelector", 250, "CHOOSE A FINISH", g.metalSelectorParent);
  for (size_t i = 0; i < std::size(kFinishes); ++i) {
    const Finish& f = kFinishes[i];
    // Buttons start at 28, 130, 232, 334 and 436. At 96 wide they are 6 apart, and the last ends
    // at 532, which leaves the same margin of 28 on the right of the 560.
    const float x = 28 + static_cast<float>(i) * 102;
    Button* b = ActionButton(fp,
                             {f.name,
                              "",
                              {x, -66},
                              {96, 150},
                              ButtonStyle::Ghost,
                              kTopLeft,
                              18,
                              false,
                              Icon::Play,
                              palette::kPanelLight,
                              std::nullopt,
                              16},
                             fp, "OnClick");
    // The press should go to the button's own object, which doesn't exist until ActionButton
    // returns, so the panel stood in for it as target. Without the clear, a press would call
    // OnClick on the panel as well.
    b->onClick.actions.clear();
    b->onClick.AddAction(b->gameObject(), "OnClick");
    GameObject& bo = b->gameObject();
    // IconImage wants an icon, so Play is passed and replaced by a plain disc on the next line;
    // the finish's colour tints the white disc.
    Image* swatch = IconImage(bo, "Swatch", Icon::Play, {0, 22}, 70, f.color);
    swatch->sprite = Disc(resources);
    // Same place and size as the swatch and made after it, so it lies on top. White leaves the
    // highlight untinted.
    IconImage(bo, "Shine", Icon::Play, {0, 22}, 70, Color::White())->sprite = SwatchShine(resources);
    Text(bo, {.name = "Name",
              .text = f.caption,
              .position = {0, -32},
              .size = {96, 26},
              .fontSize = 16,
              .color = palette::kText,
              .bold = true});
    Text(bo, {.name = "Multiplier",
              .text = "x" + std::to_string(f.multiplier),
              .position = {0, -56},
              .size = {96, 24},
              .fontSize = 16,
              .color = palette::kAccent,
              .bold = true});
    // The component that the button's OnClick is meant for, so it goes on the same object. It
    // carries the finish's values, and the setter and the controller to pass them to.
    auto* finish = bo.AddComponent<game::MetallicButton>();
    finish->metallicColor = f.color;
    finish->metallic = f.metallic;
    finish->priceMultiplier = f.multiplier;
    finish->tcs = setter;
    finish->mgm = &g;
  }

  // ---- The entry selector: arrows and a column of dots sliding past a ring ----
  GameObject* selector = Node(*visual, "SelectorDots", {-660, 20}, {120, 720}, kRight);
  // Hidden as a whole: the track, the dots, the ring and both arrows are its children.
  selector->SetActive(false);
  g.selectorDotsParent = selector;
  constexpr float kTrackHeight = 560, kDotSize = 44;
  Image* window =
      Panel(*selector,
            {.name = "Track", .position = {0, 0}, .size = {84, kTrackHeight}, .color = palette::kPanel, .radius = 42});
  // How many dots fit above or below the middle one. Half the track less half a dot is (560 - 44)
  // / 2 = 258; with a spacing of 60 that gives 4.3, cut to 4. Taking off the dot's size keeps the
  // last one inside the track. The spacing must not be 0.
  g.dotsShownEachSide = static_cast<int>((kTrackHeight - kDotSize) / 2 / static_cast<float>(g.dotDistance));
  window->raycastTarget = false;
  // Parent of the dots, apart from the track and the ring, so that moving this one node slides all
  // the dots while the rest stays still.
  GameObject* column = Node(*selector, "PartSelectorDots", {0, 0}, {60, 60});
  g.partSelectorDots = column;
  // A child of the selector, not of the column, so it stays in the middle as the dots move past.
  // Play is a stopgap icon again; the ring sprite replaces it.
  Image* current = IconImage(*selector, "OnShowRing", Icon::Play, {0, 0}, 56, palette::kAccent);
  current->sprite = Ring(resources, 0.14f);
  auto arrow = [&](const char* name, Icon icon, float y, bool up) {
    Button* b = IconButton(*selector, name, icon, {0, y}, 84, *selector, "OnClick");
    // As with the finishes, the action is moved from the parent to the button's own object, where
    // PartSelector is added below.
    b->onClick.actions.clear();
    b->onClick.AddAction(b->gameObject(), "OnClick");
    // A quarter turn anticlockwise makes the right chevron point up and the left one point down,
    // so no upright icons are needed.
    b->gameObject().transform().SetLocalEulerAngles({0, 0, 90});
    auto* step = b->gameObject().AddComponent<game::PartSelector>();
    step->mgm = &g;
    step->arrayDown = up;  // the upper arrow goes back through the list
    step->arrayUp = !up;
    return b;
  };
  g.selectorUpArrow = arrow("SelectorUpArrow", Icon::ChevronRight, 320, true);
  g.selectorDownArrow = arrow("SelectorDownArrow", Icon::ChevronLeft, -320, false);
  // The dot template: a disc, its entry's number, lit while it is the entry on show; a touch picks it.
  Button* dot = ActionButton(*column,
                             {"SelectorDot",
                              "",
                              {0, 0},
                              {kDotSize, kDotSize},
                              ButtonStyle::Ghost,
                              kCentre,
                              16,
                              false,
                              Icon::Play,
                              palette::kTrack,
                              std::nullopt,
                              22},
                             ui.target, "SelectRims", 0);
  // Larger than the plain disc, 30 against 22, and made first, so when lit it shows as a rim 4
  // wide round the plain one.
  Image* lit = IconImage(dot->gameObject(), "OnShow", Icon::Play, {0, 0}, 30, palette::kAccent);
  lit->sprite = Disc(resources);
  Image* plain = IconImage(dot->gameObject(), "Dot", Icon::Play, {0, 0}, 22, palette::kText);
  plain->sprite = Disc(resources);
  // The template itself stays switched off in the column; the garage keeps it in `selectorDot` as
  // the pattern for the dots it shows.
  dot->gameObject().SetActive(false);
  g.selectorDot = &dot->gameObject();

  // ---- The apply area: the step's name and price, and what to do with it ----
  Image* apply = Panel(*visual, {.name = "CustomizationPanel",
                                 .position = {-40, 200},
                                 .size = {kColumnWidth, 166},
                                 .color = palette::kPanel,
                                 .radius = 24,
                                 .anchor = kBottomRight});
  GameObject& ap = apply->gameObject();
  ap.SetActive(false);
  g.customizationPanel = &ap;
  g.customizationTitleLabel = Text(ap, {.name = "StepName",
                                        .text = "",
                                        .position = {28, -16},
                                        .size = {500, 40},
                                        .fontSize = 28,
                                        .color = palette::kText,
                                        .bold = true,
                                        .alignment = TextAlignment::MiddleLeft,
                                        .anchor = kTopLeft});
  // 110 high and 28 below the middle, so its bottom meets the panel's: 28 + 55 = 83, half of 166.
  // That leaves 56 at the top, which is where the step's name ends (16 + 40).
  GameObject* normal = Node(ap, "NormalCustomization", {0, -28}, {kColumnWidth, 110});
  g.normalCustomizationParent = normal;
  // Ends at 28 + 240 = 268, clear of the button at the right end, which starts at 560 - 24 - 230 =
  // 306.
  GameObject* cost = Node(*normal, "Cost", {28, 0}, {240, 60}, kLeft);
  cost->SetActive(false);
  g.customizationCostParent = cost;
  IconImage(*cost, "Coin", Icon::Coin, {0, 0}, 40, Color::White(), kLeft);
  g.customizationCostLabel = Text(*cost, {.name = "Price",
                                          .text = "0",
                                          .position = {52, 0},
                                          .size = {190, 50},
                                          .fontSize = 34,
                                          .color = palette::kText,
                                          .bold = true,
                                          .alignment = TextAlignment::MiddleLeft,
                                          .anchor = kLeft});
  // The second read-out: the price over the apply button's caption.
  Button* install =
      ActionButton(*normal, {"InstallButton", "PAINT", {-24, 0}, {230, 84}, ButtonStyle::Primary, kRight, 30},
                   ui.target, "ConfirmationAskCustomization");
  install->gameObject().AddComponent<game::InstallButton>();
  // ActionButton makes its own caption and returns just the button, so the label is looked up by
  // the child's name, for the controller to change the text.
  if (Transform* caption = install->gameObject().transform().Find("Caption"))
    g.installTextLabel = caption->gameObject().GetComponent<Label>();
  // Falls back to a new label if there is no such child or it holds no Label, so the garage has
  // one to write to either way.
  if (!g.installTextLabel)
    g.installTextLabel = Text(install->gameObject(), {.name = "InstallCaption",
                                                      .text = "PAINT",
                                                      .position = {16, 0},
                                                      .size = {170, 60},
                                                      .fontSize = 28,
                                                      .color = palette::kText,
                                                      .bold = true});
  install->gameObject().SetActive(false);
  g.installButton = &install->gameObject();
  // These badges, the install button and the two equip buttons share one spot at the right end.
  // All start hidden, and which one shows depends on the state of the step's entry, so a new state
  // needs the others switched off.
  Badge(*normal, "InstalledSprite", "ON YOUR CAR", g.installedSprite);
  Badge(*normal, "PaintedSprite", "CURRENT FINISH", g.paintedSprite);
  Badge(*normal, "AppliedBtnTexture", "EQUIPPED", g.appliedBtnTexture);
  // The operation's odd spelling is part of the binding: it is passed on as text, so it can't be
  // tidied here alone.
  EquipFreeButton(ui, *normal, "EquipButtonTexture", "Textureeqip", g.equipButtonTexture);
  // The same for a bought rim.
  Badge(*normal, "AppliedBtnRim", "FITTED", g.appliedBtnRim);
  EquipFreeButton(ui, *normal, "EquipButton", "RimEquip", g.equipButton);

  // Comes last, when the garage's fields for this screen are filled. It gets `ui`, whose canvas is
  // the parent of "Visual" and not "Visual" itself.
  BuildRimsAndStanceScreen(ui);
}

}  // namespace cw::content
