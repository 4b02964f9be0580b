// The garage's canvas and its always-there parts: the orbit areas, the top bar with the title and
// the wallet, the car card and the main buttons.
#include "content/garage/garage_ui.h"

#include "content/ui/key_bindings_screen.h"
#include "content/ui/ui_kit.h"
#include "game/cameras/camera_rotate_around_object.h"
#include "game/cameras/camera_rotate_button.h"
#include "game/garage/look_button.h"
#include "game/garage/main_garage_button_properties.h"
#include "game/garage/main_garage_manager.h"
#include "platform/core/scene.h"
#include "platform/ui/alpha_group.h"
#include "platform/ui/alpha_tween.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/focus_navigator.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

namespace cw::content {

using namespace ui;

namespace {

// Makes a child as wide as its parent, hung from the parent's top edge by its own top edge.
// Nothing is drawn here; the caller adds the images and labels.
GameObject* TopStrip(GameObject& parent, std::string name, float height) {
  GameObject* strip = parent.CreateChild(std::move(name));
  auto* rt = strip->AddComponent<RectTransform>();
  rt->anchorMin = {0, 1};
  rt->anchorMax = {1, 1};
  rt->pivot = {0.5f, 1};
  // The two anchors already span the parent's width, so 0 adds nothing to it. Both lie on the top
  // edge, so the height counts in full.
  rt->sizeDelta = {0, height};
  // The top edge is half the parent's height above its centre: a parent 1080 tall gives y = 540.
  // The size is read once, here, so the parent needs its rect before the call.
  strip->transform().SetLocalPosition({0, RectTransform::SizeOf(parent).y * 0.5f, 0});
  return strip;
}

// A wallet pill: currency icon, amount and a "+" that opens the market.
Label* WalletPill(GarageUi& ui, GameObject& bar, std::string name, Icon icon, float rightOffset, float width,
                  Button** plusButton) {
  // Room kept free at the pill's right end for the plus button: 50 wide and 9 in from the edge, it
  // takes 59 of the 64 units and leaves 5 before the amount.
  constexpr float kPlusRoom = 64;
  Label* amount = CurrencyPill(bar, name, icon, rightOffset, width, kPlusRoom);
  GameObject& pill = amount->gameObject().transform().parent()->gameObject();  // the amount sits on the pill
  Button* plus = IconButton(pill, "Plus", Icon::Plus, {-9, 0}, 50, ui.target, "OpenMarket", {}, kRight);
  plus->gameObject().GetComponent<Image>()->color = palette::kAccent;
  // The out pointer is optional. BuildTopBar passes null for the gem pill, and an address for the
  // cash pill because it goes on to use that button.
  if (plusButton) *plusButton = plus;
  return amount;
}

// A locked car's price in one currency, on the tile under its "LOCKED" caption: the currency's
// icon and the amount (returned); `field` holds the whole row.
Label* LockedCarPrice(GameObject& tile, std::string name, std::string iconName, Icon icon, Ref<GameObject>& field) {
  // The row is as large as the tile, 292 by 112, so the cash and the gem price lie in exactly the
  // same place. `field` gets the row rather than the label, so one switch hides icon and amount
  // together.
  GameObject* row = Node(tile, std::move(name), {0, 0}, {292, 112});
  field = row;
  IconImage(*row, std::move(iconName), icon, {20, -20}, 38, Color::White(), kLeft);
  return Text(*row, {.name = "Price",
                     .text = "0",
                     .position = {68, -20},
                     .size = {210, 44},
                     .fontSize = 32,
                     .color = palette::kText,
                     .bold = true,
                     .alignment = TextAlignment::MiddleLeft,
                     .anchor = kLeft});
}

// One main button as BuildMainButtons lays it out. The strings are literals, so the bare pointers
// stay valid; the name also decides which extra wiring the button gets.
struct ActionEntry {
  const char* name;
  const char* caption;
  Icon icon;
  float offset;  // from the right edge of the row
  float width;
  ButtonStyle style;
  const char* operation;
};

}  // namespace

// Builds the whole interface in drawing order. The order also carries data: builders leave their
// objects in `garage`, and BuildMainButtons reads the group that BuildCarCard stored there, so
// those two can't be swapped.
void BuildGarageUi(Scene& scene, game::MainGarageManager& garage, GameObject& target) {
  GameObject* canvasObject = scene.CreateObject("GarageCanvas");
  canvasObject->AddComponent<Canvas>();
  GarageUi ui{*canvasObject, garage, target};

  // A soft dark edge over the 3D view keeps the eye on the car and the panels readable.
  auto* vignette = FullScreen(*canvasObject, "Vignette")->AddComponent<Image>();
  vignette->sprite = Vignette(ResourcesOf(*canvasObject));
  vignette->raycastTarget = false;

  // First of the widgets, so the orbit areas lie under the panels and buttons and get the drags
  // that nothing above them takes.
  BuildOrbitAreas(ui);
  GameObject* mainMenu = FullScreen(*canvasObject, "MainMenu");
  garage.mainMenuParent = mainMenu;
  // Same garage and target, but with MainMenu as the canvas. Parts built with `menu` hide along
  // with that object; those built with `ui`, such as the maps, the settings and the dialogs, hang
  // on the root canvas and don't.
  GarageUi menu{*mainMenu, garage, target};
  BuildTopBar(menu);
  BuildCarCard(menu);
  BuildMainButtons(menu);
  BuildCarList(menu);
  BuildUpgradePanel(menu);
  BuildDrivePanel(menu);
  BuildScreenPlaceholders(menu);
  BuildMapsScreen(ui);
  BuildCustomizationScreen(menu);
  BuildSettingsPanel(ui);
  BuildDialogs(ui);
  BuildPrompts(ui);
  BuildFaders(ui);
  BuildKeyBindingsScreen(*canvasObject);  // over the settings

  // Keys and pads over every screen: Esc and B take the back button's step (BackKey).
  auto* focus = canvasObject->AddComponent<FocusNavigator>();
  focus->backTarget = &target;
  focus->backOperation = "BackKey";
}

// Makes two full-screen touch areas for one orbit camera, one for the garage and one for the look
// view, which starts switched off. The camera is taken from `garage.cameraRotateAround`, so that
// field has to be filled before the interface is built.
void BuildOrbitAreas(GarageUi& ui) {
  auto area = [&](const char* name) {
    GameObject* o = FullScreen(ui.canvas, name);
    // The clear image draws nothing; it gives touches something to hit.
    o->AddComponent<Image>()->color = Color::Clear();
    o->AddComponent<game::CameraRotateButton>()->pivot = ui.garage.cameraRotateAround;
    return o;
  };
  GameObject* garageArea = area("OrbitArea");
  GameObject* lookArea = area("LookOrbitArea");
  lookArea->SetActive(false);
  ui.garage.cameraRotateButton = garageArea;
  ui.garage.cameraAroundButton = lookArea;
  // Without an orbit camera the areas are still made and stored in the garage; just the links back
  // from the camera are left out.
  if (game::CameraRotateAroundObject* orbit = ui.garage.cameraRotateAround.Get()) {
    orbit->b = garageArea;
    orbit->bi = lookArea;
  }
}

void BuildTopBar(GarageUi& ui) {
  GameObject* bar = TopStrip(ui.canvas, "UpBar", 124);
  ui.garage.upBarParent = bar;
  // Black at 0.8 times the sprite's own alpha: 0.8 at the top of the bar, 0 at its bottom, so the
  // strip has no visible lower edge. With raycasts off, touches between the buttons go on to the
  // orbit area.
  auto* shade = FullScreen(*bar, "Shade")->AddComponent<Image>();
  shade->sprite = VerticalFade(ResourcesOf(*bar));
  shade->color = {0, 0, 0, 0.8f};
  shade->raycastTarget = false;

  Label* title = Text(*bar, {.name = "Title",
                             .text = "GARAGE",
                             .position = {48, 8},
                             .size = {520, 90},
                             .fontSize = 64,
                             .color = palette::kText,
                             .bold = true,
                             .alignment = TextAlignment::MiddleLeft,
                             .anchor = kLeft});
  // One line whatever the text, as the bar has no height for a second line at this font size.
  title->wrap = false;
  // The title fades in as its text changes: hidden for the change, then back.
  AddFade(title->gameObject(), 0, 1, 0.3f, 0.25f);
  ui.garage.mainTitleLabel = title;
  Panel(*bar, {.name = "TitleAccent",
               .position = {50, -40},
               .size = {96, 7},
               .color = palette::kAccent,
               .radius = 3,
               .anchor = kLeft});

  // The right side is laid out by hand from the edge inwards: exit takes 36 to 110, settings 124
  // to 198, the gem pill 226 to 466 and the cash pill 484 to 784. Widening one means moving all
  // those to its left.
  IconButton(*bar, "ExitButton", Icon::Power, {-36, 0}, 74, ui.target, "ExitGameButton", {}, kRight);
  IconButton(*bar, "SettingsButton", Icon::Gear, {-124, 0}, 74, ui.target, "OpenSettings", {}, kRight);
  // Filled by the cash pill's call below, which has to come before the rename that dereferences
  // it.
  Button* market = nullptr;
  ui.garage.diamondLabel = WalletPill(ui, *bar, "DiamondPill", Icon::Gem, 226, 240, nullptr);
  ui.garage.cashLabel = WalletPill(ui, *bar, "CashPill", Icon::Coin, 484, 300, &market);
  // WalletPill names both buttons "Plus"; the rename gives the one that the garage keeps a name of
  // its own.
  market->gameObject().SetName("OpenMarketButton");
  ui.garage.openMarketButton = market;
}

// Builds the group that holds the card and the main buttons, then the card with its name, level,
// performance bars and lower strip. The strip exists twice in one place, as records and as lock
// with price, and starts on the records. Has to run before BuildMainButtons.
void BuildCarCard(GarageUi& ui) {
  // The main buttons' group fades out for the look view; the card is part of it.
  GameObject* group = FullScreen(ui.canvas, "MainButtons");
  AddFade(*group, 1, 0, 0.4f);
  ui.garage.mainButtonsParent = group;

  // Docks hold the card by their centre, so moving it between them is a change of parent.
  GameObject* dockLeft = Node(*group, "CarCardDockLeft", {40 + 260, -232 - 250}, {520, 500}, {{0, 1}, {0.5f, 0.5f}});
  ui.garage.carCardDockLeft = dockLeft;
  // The left dock mirrored. The centre is 40 + 260 = 300 in from the side and 232 + 250 = 482
  // down, which puts the 520 by 500 card 40 off the screen's edge with its top 232 down.
  ui.garage.carCardDockRight =
      Node(*group, "CarCardDockRight", {-40 - 260, -232 - 250}, {520, 500}, {{1, 1}, {0.5f, 0.5f}});
  // Position 0 in the dock: the card carries no offset of its own, so it fits either dock after a
  // change of parent.
  Image* card = Panel(
      *dockLeft, {.name = "CarCard", .position = {0, 0}, .size = {520, 500}, .color = palette::kPanel, .radius = 22});
  AddFade(card->gameObject(), 0, 1, 0.3f);
  ui.garage.carCardParent = &card->gameObject();
  GameObject& c = card->gameObject();
  Panel(
      c,
      {.name = "Edge", .position = {0, 0}, .size = {6, 420}, .color = palette::kAccent, .radius = 3, .anchor = kLeft});
  Label* name = Text(c, {.name = "CarName",
                         .text = "",
                         .position = {34, -26},
                         .size = {460, 64},
                         .fontSize = 50,
                         .color = palette::kText,
                         .bold = true,
                         .alignment = TextAlignment::MiddleLeft,
                         .anchor = kTopLeft});
  name->wrap = false;
  ui.garage.carNameLabel = name;
  Image* chip = Panel(c, {.name = "LevelChip",
                          .position = {34, -98},
                          .size = {150, 40},
                          .color = palette::kAccentDark,
                          .radius = 20,
                          .anchor = kTopLeft});
  ui.garage.carLevelLabel = Text(chip->gameObject(), {.name = "Level",
                                                      .text = "",
                                                      .position = {0, 0},
                                                      .size = {150, 40},
                                                      .fontSize = 22,
                                                      .color = palette::kText,
                                                      .bold = true});

  GameObject* dashboard = Node(c, "PerformanceDashboard", {0, -150}, {520, 190}, kTopLeft);
  ui.garage.performanceDashboardParent = dashboard;
  GameObject* bars = FullScreen(*dashboard, "PerformanceBars");
  ui.garage.performanceBarsParent = bars;
  // `field` points at the garage's own member, so the loop can store the bar it makes without a
  // branch for each caption.
  struct BarEntry {
    const char* caption;
    Color color;
    Ref<Image>* field;
  };
  const BarEntry barEntries[] = {{"ACCELERATION", palette::kCyan, &ui.garage.accelerationBar},
                                 {"HANDLING", palette::kGreen, &ui.garage.handlingBar},
                                 {"OFF-ROAD", palette::kAccent, &ui.garage.offroadBar}};
  for (int i = 0; i < 3; ++i) {
    // Rows at -28, -86 and -144. The last caption, 40 high, ends at -184, inside the 190 of the
    // dashboard. The bar is 16 high and starts 12 lower than its caption, so both are centred on y
    // - 20.
    float y = -28 - static_cast<float>(i) * 58;
    Text(*bars, {.name = "Caption",
                 .text = barEntries[i].caption,
                 .position = {34, y},
                 .size = {200, 40},
                 .fontSize = 22,
                 .color = palette::kTextDim,
                 .bold = true,
                 .alignment = TextAlignment::MiddleLeft,
                 .anchor = kTopLeft});
    *barEntries[i].field = Bar(*bars, barEntries[i].caption, {-34, y - 12}, {250, 16}, barEntries[i].color, kTopRight);
  }

  // Owned: the car's records. Not owned: the lock, the price and the buy button.
  GameObject* stats = Node(c, "CarDashboard", {0, -352}, {520, 130}, kTopLeft);
  ui.garage.carDashboardParent = stats;
  struct StatEntry {
    const char* caption;
    Ref<Label>* field;
  };
  const StatEntry statEntries[] = {{"TOTAL DRIVE", &ui.garage.totalDriveLabel},
                                   {"BEST DRIFT", &ui.garage.bestDriftLabel},
                                   {"BEST JUMP", &ui.garage.bestJumpLabel}};
  for (int i = 0; i < 3; ++i) {
    // Tiles start at 34, 188 and 342. At 142 wide they leave gaps of 12, and the last ends at 484
    // of the card's 520.
    Image* tile = Panel(*stats, {.name = statEntries[i].caption,
                                 .position = {34 + static_cast<float>(i) * 154, -6},
                                 .size = {142, 112},
                                 .color = palette::kPanelLight,
                                 .radius = 14,
                                 .anchor = kTopLeft});
    Text(tile->gameObject(), {.name = "Caption",
                              .text = statEntries[i].caption,
                              .position = {0, 28},
                              .size = {136, 30},
                              .fontSize = 18,
                              .color = palette::kTextDim,
                              .bold = true});
    Label* value = Text(tile->gameObject(), {.name = "Value",
                                             .text = "0",
                                             .position = {0, -14},
                                             .size = {136, 44},
                                             .fontSize = 28,
                                             .color = palette::kText,
                                             .bold = true});
    value->wrap = false;
    *statEntries[i].field = value;
  }

  // The same rectangle as CarDashboard, so the two must not show together. It starts switched off,
  // to match the records being on.
  GameObject* locked = Node(c, "CarLocked", {0, -352}, {520, 130}, kTopLeft);
  AddFade(*locked, 0, 1, 0.3f);
  locked->SetActive(false);
  ui.garage.carLockedParent = locked;
  // The tile runs from 34 to 326 and the buy button from 336 to 486, both 112 high, so tile and
  // button read as one strip with a gap of 10.
  Image* lockTile = Panel(*locked, {.name = "LockTile",
                                    .position = {34, -6},
                                    .size = {292, 112},
                                    .color = palette::kPanelLight,
                                    .radius = 14,
                                    .anchor = kTopLeft});
  IconImage(lockTile->gameObject(), "Lock", Icon::Lock, {22, 22}, 34, palette::kRed, kLeft);
  Text(lockTile->gameObject(), {.name = "Caption",
                                .text = "LOCKED",
                                .position = {68, 22},
                                .size = {200, 34},
                                .fontSize = 22,
                                .color = palette::kTextDim,
                                .bold = true,
                                .alignment = TextAlignment::MiddleLeft,
                                .anchor = kLeft});
  ui.garage.priceLabel =
      LockedCarPrice(lockTile->gameObject(), "CashPrice", "Coin", Icon::Coin, ui.garage.cashPriceParent);
  ui.garage.diamondPriceLabel =
      LockedCarPrice(lockTile->gameObject(), "DiamondPrice", "Gem", Icon::Gem, ui.garage.diamondPriceParent);
  // The two price rows overlap, so one has to be off from the start; cash is the one that shows.
  if (GameObject* diamonds = ui.garage.diamondPriceParent.Get()) diamonds->SetActive(false);
  ActionButton(*locked, {"BuyButton", "BUY", {-34, -6}, {150, 112}, ButtonStyle::Primary, kTopRight, 34}, ui.target,
               "BuyCar");
}

// Builds the row of main buttons, the free cash and follow buttons, and the back button. The group
// is dereferenced unchecked, so BuildCarCard must have stored it first.
void BuildMainButtons(GarageUi& ui) {
  GameObject& group = *ui.garage.mainButtonsParent.Get();
  // The pivot rests at the centre; the look view slides it down off the screen.
  GameObject* pivot = FullScreen(group, "MainButtonsPivot");
  ui.garage.mainButtonsPivot = pivot;
  GameObject* row = Node(*pivot, "MainButtonsRow", {-40, 40}, {1290, 104}, kBottomRight);
  // Paint and parts get a parent of their own so they can be hidden as a pair. It fills the row,
  // so offsets from the right edge mean the same in both parents.
  GameObject* customise = FullScreen(*row, "CustomizationButtons");
  ui.garage.customizationButtonsParent = customise;

  // Listed left to right, with offsets counted from the right. An offset is the right-hand
  // neighbour's offset plus its width plus 14: 0 + 290 + 14 = 304 for LOOK, 304 + 180 + 14 = 498
  // for PARTS. CARS ends at 1110 + 180 = 1290, the row's width.
  const ActionEntry actions[] = {
      {"CarsButton", "CARS", Icon::Car, 1110, 180, ButtonStyle::Secondary, "OpenCars"},
      {"UpgradeButton", "UPGRADE", Icon::Wrench, 886, 210, ButtonStyle::Secondary, "OpenUpgrade"},
      {"CustomizeButton", "PAINT", Icon::Brush, 692, 180, ButtonStyle::Secondary, "OpenVisual"},
      {"PartsButton", "PARTS", Icon::Gear, 498, 180, ButtonStyle::Secondary, "OpenParts"},
      {"LookButton", "LOOK", Icon::Eye, 304, 180, ButtonStyle::Secondary, "LookButton"},
      {"DriveButton", "DRIVE", Icon::Flag, 0, 290, ButtonStyle::Primary, "DriveButton"},
  };
  for (const ActionEntry& a : actions) {
    // Compared as string_view, since == on two const char* would compare addresses. The names in
    // the table are keys for this and the checks below, so rename them together.
    const bool customisation =
        std::string_view(a.name) == "CustomizeButton" || std::string_view(a.name) == "PartsButton";
    GameObject& parent = customisation ? *customise : *row;
    OpArg argument;
    Button* b =
        ActionButton(parent, {a.name, a.caption, {-a.offset, 0}, {a.width, 104}, a.style, kRight, 28, true, a.icon},
                     ui.target, a.operation, argument);
    if (std::string_view(a.name) == "UpgradeButton") ui.garage.upgradeButton = &b->gameObject();
    if (std::string_view(a.name) == "DriveButton") ui.garage.openMapsButton = &b->gameObject();
    if (std::string_view(a.name) == "LookButton") b->gameObject().AddComponent<game::LookButton>();
    // Takes the caption, such as "CARS", and not the object's name "CarsButton".
    b->gameObject().AddComponent<game::MainGarageButtonProperties>()->buttonName = a.caption;
  }

  // Free cash and the follow prompt, top left.
  GameObject* topLeft = Node(ui.canvas, "TopLeftButtons", {40, -140}, {600, 76}, kTopLeft);
  // Hangs on the canvas rather than on the group or the pivot, so it neither fades nor slides with
  // the main buttons and has to be hidden on its own.
  ui.garage.topLeftButtonsParent = topLeft;
  ActionButton(*topLeft,
               {"FreeCashButton", "+500 FREE", {0, 0}, {270, 76}, ButtonStyle::Success, kLeft, 28, true, Icon::Play},
               ui.target, "ShowRewardedVideo");
  ui.garage.followButton =
      &ActionButton(*topLeft,
                    {"FollowButton", "FOLLOW", {286, 0}, {200, 76}, ButtonStyle::Ghost, kLeft, 26, true, Icon::Star},
                    ui.target, "AskForFollowing")
           ->gameObject();

  // The back button of the other screens, in the same corner.
  Button* back = ActionButton(
      ui.canvas, {"BackButton", "BACK", {40, -140}, {210, 76}, ButtonStyle::Secondary, kTopLeft, 28, true, Icon::Back},
      ui.target, "BackButton");
  // It has the same corner position as TopLeftButtons, {40, -140}, so the two would overlap if
  // both showed. This one starts hidden.
  back->gameObject().SetActive(false);
  ui.garage.backButtonObject = &back->gameObject();
}

}  // namespace cw::content
