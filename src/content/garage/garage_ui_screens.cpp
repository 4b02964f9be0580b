// The garage's screens: the car list, the upgrade panel, the drive choice, the look view and the
// customisation screens' frames.
#include <string>

#include "content/catalogue/car_catalogue.h"
#include "content/garage/car_tile_picture.h"
#include "content/garage/garage_ui.h"
#include "content/ui/ui_kit.h"
#include "game/garage/car_shop_arrows_button.h"
#include "game/garage/level_selection.h"
#include "game/garage/main_garage_manager.h"
#include "platform/ui/alpha_tween.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_view.h"

namespace cw::content {

using namespace ui;

namespace {

// Cards sit on a pitch of kCardWidth + kCardGap = 216 units. The row width, each card's x and the
// highlight frame are derived from these two, so a change here carries through the list; the card
// height of 126 is written out separately at the button and at the frame.
constexpr float kCardWidth = 200;
constexpr float kCardGap = 16;

// Makes a strip along the bottom of `parent` that follows its width. The anchors span the parent
// from left to right, so sizeDelta.x is a difference and not a width: an inset of 100 gives -200,
// which is 1720 units on a 1920-wide parent.
GameObject* BottomStrip(GameObject& parent, std::string name, float inset, float height, float lift) {
  GameObject* strip = parent.CreateChild(std::move(name));
  auto* rt = strip->AddComponent<RectTransform>();
  rt->anchorMin = {0, 0};
  rt->anchorMax = {1, 0};
  rt->pivot = {0.5f, 0};
  rt->sizeDelta = {-2 * inset, height};
  // The pivot is on the strip's bottom edge, so `lift` is the gap under it. Local y counts from
  // the parent's centre: on a 1080-high parent a lift of 162 gives -540 + 162 = -378. The parent's
  // height is read once, here, so it must have its size before the call.
  strip->transform().SetLocalPosition({0, -RectTransform::SizeOf(parent).y * 0.5f + lift, 0});
  return strip;
}

// Writes the price with a comma between groups of three digits. Expects a price of zero or more,
// as a minus sign would be counted as a digit.
std::string PriceText(const CarCatalogueEntry& car) {
  std::string digits = std::to_string(car.price);
  std::string out;
  for (size_t i = 0; i < digits.size(); ++i) {
    // digits.size() - i is the number of digits still to write, and a comma goes in wherever that
    // is a multiple of three. 1250000 has seven digits, so commas fall before index 1 (six left)
    // and index 4 (three left), giving 1,250,000. The i > 0 test keeps a six-digit price such as
    // 125000 from starting with a comma.
    if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
    out += digits[i];
  }
  return out;
}

std::string Upper(std::string_view s) {
  std::string out(s);
  // std::toupper is undefined for negative values other than EOF, and char may be signed, hence
  // the cast to unsigned char first. The change is made byte by byte, so it suits single-byte
  // letters and does not handle multi-byte characters.
  for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return out;
}

}  // namespace

// Builds the car screen hidden and hands its parts to the manager. Card i, its lock, its highlight
// and the argument of its SelectCar call share one index, the car's place in the catalogue. Locks
// and highlights are appended to the manager's lists, so a second call on the same manager would
// add a second set after the first and break that match.
void BuildCarList(GarageUi& ui) {
  game::MainGarageManager& g = ui.garage;
  GameObject* list = FullScreen(ui.canvas, "CarsMenu");
  list->SetActive(false);
  g.carsMenuParent = list;

  // With a lift of 162 and a height of 150 the strip covers 162 to 312 units above the bottom
  // edge, which leaves the space below it free for the main buttons and DONE.
  GameObject* strip = BottomStrip(*list, "SelectCar", 100, 150, 162);
  g.selectCarParent = strip;
  auto* backdrop = FullScreen(*strip, "Backdrop")->AddComponent<Image>();
  // The sprite is made for 1720 × 150, which is the strip's size on the 1920-wide reference canvas
  // (1920 - 2 × 100). Change it together with the inset and height passed to BottomStrip.
  backdrop->sprite = RoundedRect(ResourcesOf(*strip), {1720, 150}, 22);
  backdrop->color = palette::kPanel;

  GameObject* viewport = FullScreen(*strip, "Viewport");
  // Clear, so nothing is seen of it. Its raycastTarget is left as it comes, unlike that of the
  // highlight frames below, so that the viewport has a surface for drags that start between the
  // cards.
  viewport->AddComponent<Image>()->color = Color::Clear();
  auto* scroll = viewport->AddComponent<ScrollView>();
  g.carListScroll = scroll;
  const auto catalogue = CarCatalogue();
  // Caps the list at the showroom's size, so that a longer catalogue gives no card with an index
  // beyond it. A shorter catalogue simply gives fewer cards, and an empty one gives none.
  const size_t count = std::min<size_t>(catalogue.size(), game::MainGarageManager::kShowroomSize);
  // One gap before each card and one after the last. Seven cars need 7 × 216 + 16 = 1528 units and
  // fit the 1720-wide strip; eight need 1744 and have to scroll.
  const float rowWidth = static_cast<float>(count) * (kCardWidth + kCardGap) + kCardGap;
  // Anchored and pivoted at the left, so the row begins at the viewport's left edge and any excess
  // width runs off to the right. Card positions are counted from that same edge.
  GameObject* row = Node(*viewport, "Row", {0, 0}, {rowWidth, 140}, kLeft);
  scroll->content = row;
  for (size_t i = 0; i < count; ++i) {
    const CarCatalogueEntry& car = catalogue[i];
    // The left edge of the card, since it too hangs by kLeft: 16 for the first, 232 for the
    // second, 448 for the third.
    float x = kCardGap + static_cast<float>(i) * (kCardWidth + kCardGap);
    // The index travels as an int argument, so one operation serves all the cards. The caption is
    // left out because the card's own picture, name and price are laid on the button below.
    Button* card = ActionButton(
        *row, {"CarCard" + std::to_string(i), "", {x, 0}, {kCardWidth, 126}, ButtonStyle::Secondary, kLeft}, ui.target,
        "SelectCar", static_cast<int>(i));
    GameObject& c = card->gameObject();
    // A stripe in the car's stock colour along the card's top edge, 12 units short of each side
    // (200 - 24 = 176 wide).
    Panel(c, {.name = "Paint",
              .position = {0, -6},
              .size = {kCardWidth - 24, 10},
              .color = car.stockColor,
              .radius = 5,
              .anchor = kTop});
    // The tile's picture is the car itself, drawn once from its model; the silhouette if it has none.
    if (auto picture = CarTilePicture(ResourcesOf(c), car.carID, car.stockColor))
      Picture(c, "CarIcon", picture, {0, 16}, {132, 66});
    else
      IconImage(c, "CarIcon", Icon::Car, {0, 18}, 48, {1, 1, 1, 0.85f});
    Label* name = Text(c, {.name = "Name",
                           .text = Upper(car.carType),
                           .position = {0, -22},
                           .size = {kCardWidth - 10, 30},
                           .fontSize = 21,
                           .color = palette::kText,
                           .bold = true});
    // A long name must stay on its one line, because a second line would run into the price just
    // below it.
    name->wrap = false;
    // diamondPrice picks the icon alone; the figure beside it is taken from car.price in either
    // case. A free car keeps its icon next to the word FREE.
    IconImage(c, "Currency", car.diamondPrice ? Icon::Gem : Icon::Coin, {-40, -48}, 22);
    Text(c, {.name = "Price",
             .text = car.price == 0 ? "FREE" : PriceText(car),
             .position = {8, -48},
             .size = {110, 26},
             .fontSize = 20,
             .color = palette::kTextDim,
             .bold = true});
    Image* lock = IconImage(c, "Lock", Icon::Lock, {-10, -10}, 30, palette::kRed, kTopRight);
    // Pushed for every car, owned or not, so that the list stays in step with the card indices.
    // The lock is left active here, and showing the right ones is up to the manager.
    g.carsLockImage.push_back(&lock->gameObject());
    GameObject* highlight = c.CreateChild("OnShow");
    highlight->AddComponent<RectTransform>()->StretchToParent();
    auto* frame = highlight->AddComponent<Image>();
    frame->sprite = RoundedRect(ResourcesOf(c), {kCardWidth, 126}, 16, 6);
    frame->color = palette::kAccent;
    // The frame covers the whole card, so it must let touches through or the highlighted card
    // could no longer be clicked.
    frame->raycastTarget = false;
    highlight->SetActive(false);
    // Pushed once per card, in the same order as the locks. All highlights start hidden, so no
    // card is marked until one is switched on through this list.
    g.carListHighlights.push_back(highlight);
  }
  // Scroll buttons at the strip's ends (the row scrolls when it is wider than the screen).
  IconButton(*strip, "ScrollLeft", Icon::ChevronLeft, {-36, 0}, 56, ui.target, "leftcroll", {}, kLeft);
  // Operations are matched by their text, so the spelling and capitals of these two names have to
  // agree with the receiver's as they stand. Each button straddles an end of the strip: 36 of its
  // 56 units lie outside and 20 inside.
  IconButton(*strip, "ScrollRight", Icon::ChevronRight, {36, 0}, 56, ui.target, "Rightscroll", {}, kRight);

  // Arrows either side of the car on show.
  auto arrow = [&](const char* name, Icon icon, bool right, Vec2 at, Anchor anchor) {
    // IconButton wants a target at once, but the real one is the button itself, which does not
    // exist until the call returns. The list stands in for it and is replaced just below.
    Button* b = IconButton(*list, name, icon, at, 110, *list, "OnClick", {}, anchor);
    // Without this the click would still go to the list as well as to the button's own object.
    b->onClick.actions.clear();
    b->onClick.AddAction(b->gameObject(), "OnClick");
    // This component sits on the same object as the button, which is where the new OnClick action
    // is sent. left and right are set as opposites, so an arrow has exactly one direction.
    auto* shop = b->gameObject().AddComponent<game::CarShopArrowsButton>();
    shop->right = right;
    shop->left = !right;
    shop->mgm = &g;
  };
  // The car stands left of centre here, the card docked on the right.
  arrow("CarLeftArrow", Icon::ChevronLeft, false, {-640, 60}, kCentre);
  // Hung from the right edge so that it keeps its distance from the docked card on a wider canvas.
  // On the 1920 reference its centre is at 960 - 660 - 55 = 245, against -640 for the left arrow,
  // so the middle between them is about 198 units left of the screen's centre.
  arrow("CarRightArrow", Icon::ChevronRight, true, {-660, 60}, kRight);

  // Select (an owned car) and done, above and over the main buttons.
  GameObject* owned = Node(*list, "CarOwned", {0, -150}, {320, 92}, kTop);
  // The manager keeps the group and not the button, so hiding the group takes away everything in
  // it.
  g.carOwnedParent = owned;
  ActionButton(*owned,
               {"SelectCarButton", "SELECT", {0, 0}, {320, 92}, ButtonStyle::Success, kCentre, 32, true, Icon::Check},
               ui.target, "SelectCarButton");
  // On the 1920-wide canvas this spans x 590 to 770, and its top at 40 + 104 = 144 stays under the
  // car strip, which starts at 162.
  ActionButton(
      *list,
      {"CarListDoneButton", "DONE", {-1150, 40}, {180, 104}, ButtonStyle::Primary, kBottomRight, 30, true, Icon::Check},
      ui.target, "OpenFirstMenu");
}

// Builds the hidden upgrade screen from a table with one entry per upgrade, and then the flash
// that goes with a purchase. The manager's maximum levels must be set before this runs, because
// they are copied into label text.
void BuildUpgradePanel(GarageUi& ui) {
  game::MainGarageManager& g = ui.garage;
  GameObject* screen = FullScreen(ui.canvas, "Upgrade");
  screen->SetActive(false);
  g.upgradeParent = screen;
  Image* panel = Panel(*screen, {.name = "Panel",
                                 .position = {-40, -40},
                                 .size = {790, 820},
                                 .color = palette::kPanel,
                                 .radius = 24,
                                 .anchor = kRight});
  GameObject& p = panel->gameObject();
  Text(p, {.name = "Heading",
           .text = "PERFORMANCE",
           .position = {36, -30},
           .size = {500, 50},
           .fontSize = 40,
           .color = palette::kText,
           .bold = true,
           .alignment = TextAlignment::MiddleLeft,
           .anchor = kTopLeft});
  Text(p, {.name = "Subheading",
           .text = "One level at a time. Prices rise with each level and with the car's level.",
           .position = {36, -78},
           .size = {720, 34},
           .fontSize = 21,
           .color = palette::kTextDim,
           .bold = false,
           .alignment = TextAlignment::MiddleLeft,
           .anchor = kTopLeft});

  // Describes one upgrade line. The Ref pointers are addresses of the manager's own fields: the
  // loop writes each new widget through them, so adding an upgrade means a table entry and not
  // another copy of the layout code.
  struct Row {
    const char* name;
    const char* caption;
    Icon icon;
    const char* operation;
    Ref<Label>* level;
    Ref<Label>* price;
    Ref<Image>* fill;
    Ref<GameObject>* max;
    Ref<Button>* button;
    int* maxLevel;
  };
  // The order here is the order on screen, top to bottom. Within an entry the pointers must all
  // belong to the same upgrade; those of equal type could be swapped between upgrades and still
  // compile.
  const Row rows[] = {
      {"Engine", "ENGINE", Icon::Engine, "UpgradeEngine", &g.engineLevelLabel, &g.enginePriceLabel, &g.engineFillCircle,
       &g.engineMaxObject, &g.engineButton, &g.engineMaxLevel},
      {"Turbo", "TURBO", Icon::Turbo, "UpgradeTurbo", &g.turboLevelLabel, &g.turboPriceLabel, &g.turboFillCircle,
       &g.turboMaxObject, &g.turboButton, &g.turboMaxLevel},
      {"Tires", "TYRES", Icon::Tyre, "UpgradeTires", &g.tiresLevelLabel, &g.tiresPriceLabel, &g.tiresFillCircle,
       &g.tiresMaxObject, &g.tiresButton, &g.tiresMaxLevel},
      {"Transmission", "GEARBOX", Icon::Gearbox, "UpgradeTransmission", &g.transmissionLevelLabel,
       &g.transmissionPriceLabel, &g.transmissionFillCircle, &g.transmissionMaxObject, &g.transmissionButton,
       &g.transmissionMaxLevel},
      {"Nitro", "NITRO", Icon::Nitro, "UpgradeNitro", &g.nitroLevelLabel, &g.nitroPriceLabel, &g.nitroFillCircle,
       &g.nitroMaxObject, &g.nitroButton, &g.nitroMaxLevel},
      {"Suspension", "SUSPENSION", Icon::Spring, "UpgradeSuspension", &g.suspensionLevelLabel, &g.suspensionPriceLabel,
       &g.suspensionFillCircle, &g.suspensionMaxObject, &g.suspensionButton, &g.suspensionMaxLevel},
  };
  // The bound must equal the number of entries in the table above: a smaller one drops rows and
  // leaves their manager fields unset, a larger one reads past the array.
  for (int i = 0; i < 6; ++i) {
    const Row& r = rows[i];
    // Rows step by 112, the height of 100 plus a gap of 12. The sixth starts at -128 - 5 × 112 =
    // -688 and ends at -788, inside the panel's 820; a seventh would need a taller panel or a
    // smaller step.
    Image* rowPanel = Panel(p, {.name = r.name,
                                .position = {0, -128 - static_cast<float>(i) * 112},
                                .size = {740, 100},
                                .color = palette::kPanelLight,
                                .radius = 16,
                                .anchor = kTop});
    GameObject& row = rowPanel->gameObject();
    // Icon::Play is a placeholder that gets IconImage to make and place the image; the ring
    // replaces its sprite on the next line. The fill below is built in the same way.
    Image* track = IconImage(row, "Track", Icon::Play, {14, 0}, 84, palette::kTrack, kLeft);
    track->sprite = Ring(ResourcesOf(row), 0.12f);
    // Same place, size and ring as the track, and built after it, so the coloured arc lies exactly
    // over the pale full circle.
    Image* fill = IconImage(row, "Fill", Icon::Play, {14, 0}, 84, palette::kAccent, kLeft);
    fill->sprite = Ring(ResourcesOf(row), 0.12f);
    fill->type = Image::Type::Filled;
    fill->fillMethod = Image::FillMethod::Radial360;
    fill->fillOrigin = 2;
    fill->fillClockwise = true;
    // Starts as an empty ring. The manager receives the image itself and can set the share to show
    // on it later.
    fill->SetFillAmount(0);
    *r.fill = fill;
    // Centred in the ring: 36 + 40 / 2 = 56, the same as 14 + 84 / 2. Move or resize the two
    // together.
    IconImage(row, "Icon", r.icon, {36, 0}, 40, palette::kText, kLeft);
    Text(row, {.name = "Name",
               .text = r.caption,
               .position = {118, 18},
               .size = {260, 40},
               .fontSize = 30,
               .color = palette::kText,
               .bold = true,
               .alignment = TextAlignment::MiddleLeft,
               .anchor = kLeft});
    Text(row, {.name = "LevelCaption",
               .text = "LEVEL",
               .position = {118, -20},
               .size = {90, 30},
               .fontSize = 20,
               .color = palette::kTextDim,
               .bold = true,
               .alignment = TextAlignment::MiddleLeft,
               .anchor = kLeft});
    *r.level = Text(row, {.name = "Level",
                          .text = "0",
                          .position = {196, -20},
                          .size = {44, 30},
                          .fontSize = 22,
                          .color = palette::kAccent,
                          .bold = true,
                          .alignment = TextAlignment::MiddleLeft,
                          .anchor = kLeft});
    // The maximum is read once, at build time, and this label is not handed to the manager, so a
    // later change of maxLevel would not show here. A maximum of 5 reads as / 5.
    Text(row, {.name = "LevelMax",
               .text = "/ " + std::to_string(*r.maxLevel),
               .position = {236, -20},
               .size = {80, 30},
               .fontSize = 20,
               .color = palette::kTextDim,
               .bold = true,
               .alignment = TextAlignment::MiddleLeft,
               .anchor = kLeft});
    IconImage(row, "Coin", Icon::Coin, {356, 0}, 34, Color::White(), kLeft);
    *r.price = Text(row, {.name = "Price",
                          .text = "0",
                          .position = {400, 0},
                          .size = {160, 40},
                          .fontSize = 28,
                          .color = palette::kText,
                          .bold = true,
                          .alignment = TextAlignment::MiddleLeft,
                          .anchor = kLeft});
    *r.button = ActionButton(
        row, {std::string(r.name) + "Button", "UPGRADE", {-14, 0}, {176, 72}, ButtonStyle::Primary, kRight, 24},
        ui.target, r.operation);
    // Takes the same place and size as the UPGRADE button, as its replacement once there is
    // nothing left to buy. The two are meant to take turns, so whoever shows this should hide the
    // button.
    Image* max = Panel(row, {.name = "Max",
                             .position = {-14, 0},
                             .size = {176, 72},
                             .color = palette::kGreen,
                             .radius = 16,
                             .anchor = kRight});
    Text(max->gameObject(), {.name = "Caption",
                             .text = "MAX",
                             .position = {12, 0},
                             .size = {120, 60},
                             .fontSize = 30,
                             .color = {0.02f, 0.1f, 0.04f, 1},
                             .bold = true});
    IconImage(max->gameObject(), "Check", Icon::Check, {-48, 0}, 30, {0.02f, 0.1f, 0.04f, 1});
    // Hidden at first, since it would otherwise cover the button.
    max->gameObject().SetActive(false);
    *r.max = &max->gameObject();
  }

  // A warm flash over the screen as a level is bought.
  GameObject* flash = FullScreen(ui.canvas, "UpgradeEffect");
  auto* glow = flash->AddComponent<Image>();
  glow->color = {1, 0.6f, 0.1f, 1};
  glow->sprite = Vignette(ResourcesOf(*flash));
  // It fills the screen while it fades, so it has to let touches through to the buttons beneath.
  glow->raycastTarget = false;
  // Fades from 0.9 to nothing in half a second and then sends DisableUpgradeVisual to the target,
  // so the end of the flash is reported by the tween and needs no timer elsewhere.
  AddFade(*flash, 0.9f, 0, 0.5f)->onFinished.AddAction(ui.target, "DisableUpgradeVisual");
  flash->SetActive(false);
  g.upgradeEffectParent = flash;
}

// Builds the hidden drive choice: three modes, three stunt levels and two ways out, all reporting
// to the same target by operation name.
void BuildDrivePanel(GarageUi& ui) {
  game::MainGarageManager& g = ui.garage;
  GameObject* drive = FullScreen(ui.canvas, "Drive");
  drive->SetActive(false);
  g.driveParent = drive;
  // The pivot rests at the centre; the choice slides in from the right.
  GameObject* pivot = FullScreen(*drive, "DriveModesPivot");
  // The panel and all its buttons hang under this pivot, so moving the pivot moves the whole
  // choice while the screen itself stays put.
  g.driveModesPivot = pivot;
  Image* panel = Panel(*pivot, {.name = "DriveModes",
                                .position = {-40, -20},
                                .size = {640, 760},
                                .color = palette::kPanel,
                                .radius = 24,
                                .anchor = kRight});
  GameObject& p = panel->gameObject();
  Text(p, {.name = "Heading",
           .text = "CHOOSE A DRIVE",
           .position = {36, -34},
           .size = {560, 56},
           .fontSize = 42,
           .color = palette::kText,
           .bold = true,
           .alignment = TextAlignment::MiddleLeft,
           .anchor = kTopLeft});
  // The three mode buttons step down by 126, their height of 110 plus a gap of 16: tops at -150,
  // -276 and -402.
  ActionButton(p,
               {"FreeRoamButton", "FREE ROAM", {0, -150}, {560, 110}, ButtonStyle::Primary, kTop, 34, true, Icon::Flag},
               ui.target, "FreeModeButton");
  ActionButton(
      p, {"TrafficButton", "CITY TRAFFIC", {0, -276}, {560, 110}, ButtonStyle::Secondary, kTop, 34, true, Icon::Car},
      ui.target, "TrafficModeButton");
  ActionButton(p,
               {"StuntButton", "STUNT PARK", {0, -402}, {560, 110}, ButtonStyle::Secondary, kTop, 34, true, Icon::Star},
               ui.target, "StuntModeButton");
  Text(p, {.name = "LevelsCaption",
           .text = "STUNT LEVELS",
           .position = {36, -500},
           .size = {400, 36},
           .fontSize = 22,
           .color = palette::kTextDim,
           .bold = true,
           .alignment = TextAlignment::MiddleLeft,
           .anchor = kTopLeft});
  for (int i = 0; i < 3; ++i) {
    // The name and caption count from 1 while the argument counts from 0, so the tile marked 1 is
    // StuntLevel1 and sends 0. Tiles are 120 wide on a step of 136, putting their left edges at
    // 36, 172 and 308.
    Button* level = ActionButton(p,
                                 {"StuntLevel" + std::to_string(i + 1),
                                  std::to_string(i + 1),
                                  {36 + static_cast<float>(i) * 136, -540},
                                  {120, 96},
                                  ButtonStyle::Secondary,
                                  kTopLeft,
                                  36},
                                 ui.target, "SelectStuntLevels", i);
    level->gameObject().AddComponent<game::LevelSelection>();
    // A locked level stays a visible tile with its number, faded, and a padlock in its corner.
    level->disabledColor = {1, 1, 1, 0.45f};
    Image* lock = IconImage(level->gameObject(), "Lock", Icon::Lock, {34, 26}, 34, palette::kRed);
    // The button and its padlock go into two lists in the same pass, so one zero-based level index
    // finds both. Keep the pushes paired.
    g.levelsLocksBtn.push_back(level);
    g.levelsLocks.push_back(&lock->gameObject());
  }
  ActionButton(
      p, {"DriveBackButton", "GARAGE", {36, 36}, {220, 80}, ButtonStyle::Ghost, kBottomLeft, 28, true, Icon::Back},
      ui.target, "OpenCars");
  // The two bottom buttons take 36 + 220 and 300 + 36 of the panel's 640 units, which leaves 48
  // between them for longer captions.
  ActionButton(
      p, {"MapsButton", "ALL MAPS", {-36, 36}, {300, 80}, ButtonStyle::Primary, kBottomRight, 28, true, Icon::Flag},
      ui.target, "OpenMaps");
}

// Builds two independent screens, the look view and the body-parts card, both hidden. The labels
// and badges that change with the chosen part are stored in the manager; the rest is fixed.
void BuildScreenPlaceholders(GarageUi& ui) {
  game::MainGarageManager& g = ui.garage;

  // The look view: the orbit area under everything, a way back and a hint.
  GameObject* look = FullScreen(ui.canvas, "LookMenu");
  look->SetActive(false);
  g.lookMenuParent = look;
  ActionButton(
      *look, {"LookBackButton", "BACK", {40, -140}, {210, 76}, ButtonStyle::Secondary, kTopLeft, 28, true, Icon::Back},
      ui.target, "CloseLookView");
  Image* hint = Panel(*look, {.name = "Hint",
                              .position = {0, 60},
                              .size = {620, 72},
                              .color = palette::kPanel,
                              .radius = 36,
                              .anchor = kBottom});
  // The hint lies across the area the player drags on, so its panel must not catch a drag that
  // starts there.
  hint->raycastTarget = false;
  IconImage(hint->gameObject(), "Eye", Icon::Eye, {26, 0}, 40, palette::kAccent, kLeft);
  Text(hint->gameObject(), {.name = "Text",
                            .text = "DRAG TO LOOK AROUND YOUR CAR",
                            .position = {30, 0},
                            .size = {540, 60},
                            .fontSize = 26,
                            .color = palette::kText,
                            .bold = true});

  // The body-parts screen: spoilers or hoods of the car on show, one at a time, and INSTALL.
  GameObject* parts = FullScreen(ui.canvas, "Parts");
  parts->SetActive(false);
  // Brings the whole screen in from transparent over 0.35 seconds. Nothing is chained to its end.
  AddFade(*parts, 0, 1, 0.35f);
  g.partsParent = parts;
  Image* card = Panel(*parts, {.name = "Panel",
                               .position = {-40, -40},
                               .size = {560, 520},
                               .color = palette::kPanel,
                               .radius = 24,
                               .anchor = kRight});
  GameObject& c = card->gameObject();
  Text(c, {.name = "Heading",
           .text = "BODY PARTS",
           .position = {0, -30},
           .size = {500, 56},
           .fontSize = 40,
           .bold = true,
           .anchor = kTop});
  // The tabs are centred at -126 and 126 and are 236 wide, so each stops 8 units short of the
  // middle and the gap between them is 16.
  ActionButton(c, {"SpoilersTab", "SPOILERS", {-126, -110}, {236, 76}, ButtonStyle::Secondary, kTop, 26}, ui.target,
               "InstantiateSpoilers");
  ActionButton(c, {"HoodsTab", "HOODS", {126, -110}, {236, 76}, ButtonStyle::Secondary, kTop, 26}, ui.target,
               "InstantiateHoods");
  // The arrows send no argument, so the receiver has to keep track of which part is on show and
  // what lies before and after it.
  IconButton(c, "PreviousPartArrow", Icon::ChevronLeft, {60, 10}, 84, ui.target, "PreviousPart", {}, kLeft);
  IconButton(c, "NextPartArrow", Icon::ChevronRight, {-60, 10}, 84, ui.target, "NextPart", {}, kRight);
  // The text shown before a part is picked. The manager keeps this label and the price below it in
  // order to rewrite them.
  g.partNameLabel = Text(c, {.name = "PartName",
                             .text = "CHOOSE A PART",
                             .position = {0, 30},
                             .size = {300, 50},
                             .fontSize = 32,
                             .bold = true});
  g.partPriceLabel = Text(c, {.name = "PartPrice",
                              .text = "",
                              .position = {0, -24},
                              .size = {300, 44},
                              .fontSize = 30,
                              .color = palette::kAccent,
                              .bold = true});
  Button* install = ActionButton(
      c, {"InstallPartButton", "INSTALL", {0, 40}, {300, 92}, ButtonStyle::Primary, kBottom, 34, true, Icon::Wrench},
      ui.target, "InstallPart");
  // There is no part to install when the screen is built, so the button waits hidden.
  install->gameObject().SetActive(false);
  g.partInstallButton = &install->gameObject();
  // The same spot and size as INSTALL, so the two are alternatives and should not be shown
  // together. The colour is palette::kGreen at a quarter of its opacity, which keeps the solid
  // green tick and caption readable on it.
  Image* fitted = Panel(c, {.name = "PartInstalled",
                            .position = {0, 40},
                            .size = {300, 92},
                            .color = {0.2f, 0.82f, 0.42f, 0.25f},
                            .radius = 16,
                            .anchor = kBottom});
  IconImage(fitted->gameObject(), "Check", Icon::Check, {-90, 0}, 40, palette::kGreen);
  Text(fitted->gameObject(), {.name = "Caption",
                              .text = "FITTED",
                              .position = {20, 0},
                              .size = {200, 60},
                              .fontSize = 32,
                              .color = palette::kGreen,
                              .bold = true});
  // With INSTALL hidden as well, the foot of the card is empty until the manager shows one of the
  // two.
  fitted->gameObject().SetActive(false);
  g.partInstalledBadge = &fitted->gameObject();
}

}  // namespace cw::content
