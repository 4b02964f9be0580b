// The driving HUD: the speed dial (speed, unit, gear, rev needle), the nitro gauge, the top bar, the
// HUD buttons and the empty slots later parts of the scene fill.
#include <string>

#include "content/driving/driving_ui.h"
#include "content/ui/ui_kit.h"
#include "game/driving/menu_controller.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

namespace cw::content {

using namespace ui;

namespace {

constexpr float kDialSize = 250;
// Neighbouring HUD buttons start 88 + 18 = 106 apart, and the row's width and each button's offset
// both use that step.
constexpr float kHudButton = 88;
constexpr Vec2 kNosSegment{96, 18};

GameObject* Slot(GameObject& parent, std::string name) { return FullScreen(parent, std::move(name)); }

// Adds a picture that is no touch target, so the dial's face and ring don't take presses meant for
// something else.
Image* Sprite(GameObject& parent, std::string name, std::shared_ptr<Texture> sprite, Vec2 position, Vec2 size,
              Color color, Anchor anchor = kCentre) {
  GameObject* o = Node(parent, std::move(name), position, size, anchor);
  auto* image = o->AddComponent<Image>();
  image->sprite = std::move(sprite);
  image->color = color;
  image->raycastTarget = false;
  return image;
}

// Builds the dial, its labels, the needle and the nitro gauge under one pivot, so they scale
// together. The dial's centre is raised by 30 to leave room below: its edge ends at 30 − 125 =
// −95, while the 40-high gauge fills −155 to −115 at the bottom of the 310-high node.
void BuildDial(DrivingUi& ui, GameObject& hud) {
  game::MenuController& m = ui.menu;
  // Right, above the pedals: off the car, which sits low in the middle of the view.
  GameObject* pivot = Node(hud, "DialPivot", {-40, 130}, {kDialSize + 20, kDialSize + 60}, kRight);
  m.guiScalePivots.push_back(&pivot->transform());
  GameObject& p = *pivot;
  Sprite(p, "DialFace", Disc(ResourcesOf(p)), {0, 30}, {kDialSize, kDialSize}, palette::kPanel);
  Sprite(p, "DialRing", Ring(ResourcesOf(p), 0.06f), {0, 30}, {kDialSize - 16, kDialSize - 16}, palette::kPanelEdge);
  // Rev ticks every 1,000 rpm along the needle's sweep, the last two in red.
  for (int k = 0; k <= 7; ++k) {
    // Each tick hangs from its own pivot of zero size at the dial's centre. The mark sits 125 − 30
    // = 95 above it, so turning the pivot carries the mark round the circle and keeps it pointing
    // outwards.
    GameObject* tickPivot = Node(p, "Tick" + std::to_string(k), {0, 30}, {0, 0});
    // The menu's range acts as rpm per degree, so it must be set and non-zero before the dial is
    // built. With a range of 40, for example, tick 0 stands at 135 degrees and tick 4 at 135 −
    // 4000 / 40 = 35. Positive angles turn anticlockwise, so higher revs lie further clockwise.
    tickPivot->transform().SetLocalEulerAngles({0, 0, 135 - 1000.0f * static_cast<float>(k) / m.range});
    Panel(*tickPivot, {.name = "Mark",
                       .position = {0, kDialSize * 0.5f - 30},
                       .size = {6, 22},
                       .color = k >= 6 ? palette::kRed : palette::kTextDim,
                       .radius = 3});
  }

  Label* speed = Text(p, {.name = "SpeedLabel",
                          .text = "0",
                          .position = {0, 42},
                          .size = {220, 96},
                          .fontSize = 90,
                          .color = palette::kText,
                          .bold = true});
  // Without wrapping, a reading wider than the label stays on one line instead of breaking between
  // digits.
  speed->wrap = false;
  m.speedLabel = speed;
  Label* unit = Text(p, {.name = "SpeedUnit",
                         .text = "KPH",
                         .position = {0, -12},
                         .size = {160, 32},
                         .fontSize = 25,
                         .color = palette::kTextDim,
                         .bold = true});
  m.KMHLabels.push_back(unit);

  Image* gearBadge =
      Panel(p, {.name = "GearBadge", .position = {0, -52}, .size = {66, 52}, .color = palette::kAccent, .radius = 12});
  // The gear label is a child of the badge, so it moves and scales with it.
  Label* gear = Text(gearBadge->gameObject(), {.name = "GearLabel",
                                               .text = "1",
                                               .position = {0, 0},
                                               .size = {66, 52},
                                               .fontSize = 36,
                                               .color = {0.08f, 0.08f, 0.1f, 1},
                                               .bold = true});
  gear->wrap = false;
  m.gearLabel = gear;

  // The needle points down-left at idle and turns clockwise with the rpm.
  GameObject* needlePivot = Node(p, "RevNeedle", {0, 30}, {0, 0});
  // The menu gets the outer pivot, while the fixed 135 degrees sit on the arm inside it. A
  // rotation of zero on revNeedle therefore means idle, and setting that rotation outright can't
  // lose the offset.
  m.revNeedle = &needlePivot->transform();
  GameObject* needleArm = Node(*needlePivot, "Arm", {0, 0}, {0, 0});
  // This is the angle of tick 0, so the resting needle lines up with the zero mark; change both
  // together.
  needleArm->transform().SetLocalEulerAngles({0, 0, 135});
  // Only the outer part of the needle shows, so the speed stays readable.
  Image* needle = Panel(*needleArm, {.name = "Needle",
                                     .position = {0, 90},
                                     .size = {8, kDialSize * 0.5f - 103},
                                     .color = palette::kAccent,
                                     .radius = 4,
                                     .anchor = {{0.5f, 0.5f}, {0.5f, 0}}});
  // The needle is 125 − 103 = 22 long and grows outwards from 90 to 112, across the ticks at 84 to
  // 106.
  needle->raycastTarget = false;

  // Nitro: three segments under the dial, one per 100 units of the tank.
  GameObject* nos = Node(p, "NosGauge", {0, 0}, {3 * kNosSegment.x + 2 * 10 + 60, 40}, kBottom);
  m.nosParent = nos;
  IconImage(*nos, "NosIcon", Icon::Nitro, {0, 0}, 34, palette::kCyan, kLeft);
  for (int k = 0; k < 3; ++k) {
    GameObject* segment =
        Node(*nos, "NosSegment" + std::to_string(k), {48 + k * (kNosSegment.x + 10), 0}, kNosSegment, kLeft);
    // A segment and the bar inside it share the same index, with 0 at the left, so code that
    // handles both can rely on the pairing.
    m.nosSegments[static_cast<size_t>(k)] = segment;
    m.nosBars[static_cast<size_t>(k)] = Bar(*segment, "Bar", {0, 0}, kNosSegment, palette::kCyan);
  }
}

void BuildHudButtons(DrivingUi& ui, GameObject& hud) {
  game::MenuController& m = ui.menu;
  GameObject* row = Node(hud, "HudButtons", {32, -28}, {5 * (kHudButton + 18), kHudButton}, kTopLeft);
  m.guiScalePivots.push_back(&row->transform());
  // Builds one button in the numbered place, counted from 0 at the left, and adds it to the menu's
  // list of gameplay buttons. The operation is passed as a string, so the compiler can't catch a
  // name that no longer matches its handler.
  auto button = [&](const char* name, Icon icon, int slot, const char* operation) {
    Button* b =
        IconButton(*row, name, icon, {slot * (kHudButton + 18.0f), 0}, kHudButton, ui.target, operation, {}, kLeft);
    m.allGamePlayButtons.push_back(b);
    return b;
  };
  Button* pause = button("PauseButton", Icon::Play, 0, "PauseGame");
  // Two bars instead of the play arrow.
  if (Transform* icon = pause->gameObject().transform().Find("Icon")) icon->gameObject().SetActive(false);
  // The bars are 10 wide and centred 10 to either side, so they cover −15 to −5 and 5 to 15 with a
  // gap of 10 between them.
  Panel(pause->gameObject(),
        {.name = "BarLeft", .position = {-10, 0}, .size = {10, 34}, .color = palette::kText, .radius = 3});
  Panel(pause->gameObject(),
        {.name = "BarRight", .position = {10, 0}, .size = {10, 34}, .color = palette::kText, .radius = 3});
  button("ResetCarButton", Icon::Car, 1, "ResetCar");
  button("RepairButton", Icon::Wrench, 2, "RepairCar");
  Button* lights = button("HeadLightsButton", Icon::Eye, 3, "HeadLightsButton");
  m.headLightsButtonImage = lights->gameObject().GetComponent<Image>();
  m.headLightsOnIcon = &Panel(lights->gameObject(), {.name = "OnIcon",
                                                     .position = {-8, 8},
                                                     .size = {18, 18},
                                                     .color = palette::kGreen,
                                                     .radius = 9,
                                                     .anchor = kBottomRight})
                            ->gameObject();
  // This dot has the same place and size as the green one, so showing one and hiding the other
  // looks like a change of colour. While both are active, this later one draws on top.
  m.headLightsOffIcon = &Panel(lights->gameObject(), {.name = "OffIcon",
                                                      .position = {-8, 8},
                                                      .size = {18, 18},
                                                      .color = palette::kTextDim,
                                                      .radius = 9,
                                                      .anchor = kBottomRight})
                             ->gameObject();
  button("MarketButton", Icon::Gem, 4, "OpenMarket");
}

// Manual gears: up and down left of the dial, shown with manual shifting.
void BuildGearButtons(DrivingUi& ui, GameObject& hud) {
  game::MenuController& m = ui.menu;
  // At −340 the group clears the dial, whose node reaches from −40 to −310, by 30. Two buttons of
  // 120 in a height of 270 leave 30 between them.
  GameObject* gears = Node(hud, "GearButtons", {-340, 130}, {120, 270}, kRight);
  m.manualGearButtons = gears;
  m.guiScalePivots.push_back(&gears->transform());
  m.allGamePlayButtons.push_back(ActionButton(
      *gears, {"GearUpButton", "+", {0, 0}, {120, 120}, ButtonStyle::Secondary, kTop, 60}, ui.target, "GearUp"));
  m.allGamePlayButtons.push_back(ActionButton(
      *gears, {"GearDownButton", "-", {0, 0}, {120, 120}, ButtonStyle::Secondary, kBottom, 60}, ui.target, "GearDown"));
  // Hidden only after the buttons are built and listed, so they are already in allGamePlayButtons
  // and the scale pivots while out of sight.
  gears->SetActive(false);
}

}  // namespace

// Builds the bar directly on the canvas, not under GamePlayUI, so hiding the gameplay root leaves
// it showing. BuildDrivingHud doesn't call this, so the caller decides when it is made.
GameObject* BuildTopBar(DrivingUi& ui) {
  GameObject* bar = Node(ui.canvas, "TopBar", {-32, -34}, {640, 70}, kTopRight);
  ui.menu.topBar = bar;
  // The offsets build on the widths with gaps of 20: 0 + 230 + 20 = 250 for the cash pill, then
  // 250 + 300 + 20 = 570 for the free cash button. Widening a pill means moving what follows it.
  ui.menu.diamondLabel = CurrencyPill(*bar, "DiamondPill", Icon::Gem, 0, 230);
  ui.menu.cashLabel = CurrencyPill(*bar, "CashPill", Icon::Coin, 250, 300);
  // The pill is looked up by the name given to CurrencyPill above; if the two differ, the plus
  // button is silently left out.
  if (Transform* pill = bar->transform().Find("DiamondPill"))
    IconButton(pill->gameObject(), "TopBarMarketButton", Icon::Plus, {-9, 0}, 50, ui.target, "OpenMarket", {}, kRight);
  ActionButton(
      *bar, {"FreeCashButton", "+200 FREE", {-570, 0}, {250, 66}, ButtonStyle::Success, kRight, 26, true, Icon::Play},
      ui.target, "RewardeVideo");
  return bar;
}

// Makes the slots, then fills some of them, and returns pointers to them so that other builders
// can add their parts. Creation order is draw order here, so moving a call changes what covers
// what.
DrivingHud BuildDrivingHud(DrivingUi& ui) {
  game::MenuController& m = ui.menu;
  DrivingHud hud;
  GameObject* root = FullScreen(ui.canvas, "GamePlayUI");
  m.gamePlayUI = root;
  hud.root = root;

  // Slots first, so the dial and buttons draw over whatever fills them.
  hud.overlay = Slot(*root, "OverlaySlot");
  hud.worldLabels = Slot(*root, "WorldLabelSlot");
  hud.eventTriggers = Slot(*root, "EventTriggerParent");
  m.eventTriggerParent = hud.eventTriggers;
  // The steering groups sit inside this slot and BuildPedals adds the pedals to it, so hiding it
  // hides every driving control at once.
  hud.controls = Slot(*root, "ControlsSlot");
  hud.arrows = Slot(*hud.controls, "ArrowControls");
  hud.steeringWheel = Slot(*hud.controls, "SteeringWheelControls");
  hud.tilt = Slot(*hud.controls, "TiltControls");
  m.arrowControlsParent = hud.arrows;
  m.steeringWheelParent = hud.steeringWheel;
  m.tiltParent = hud.tilt;
  // Arrows are the starting scheme. The wheel and tilt groups are hidden but still filled below,
  // so a later switch only has to activate them.
  hud.steeringWheel->SetActive(false);
  hud.tilt->SetActive(false);
  hud.assists = Slot(*root, "AssistsSlot");
  hud.score = Slot(*root, "ScoreSlot");
  hud.challenge = Slot(*root, "ChallengeSlot");
  hud.onFoot = Slot(*root, "OnFootSlot");

  // Needs the control slots made above, as it builds into them and reads their children.
  BuildDrivingControls(ui, hud);
  BuildAssistButtons(ui, hud);
  BuildDial(ui, *root);
  BuildHudButtons(ui, *root);
  BuildGearButtons(ui, *root);
  // Made last and on the canvas itself, so it draws above the whole gameplay root and stays
  // visible when that root is hidden.
  hud.modal = Slot(ui.canvas, "ModalSlot");
  return hud;
}

}  // namespace cw::content
