// The open world's map view over the pause menu (WorldMapView and the map icons' components).
#include "content/driving/driving_map_view.h"

#include <memory>
#include <string>

#include "content/driving/map_picture_frame.h"
#include "content/ui/ui_kit.h"
#include "content/ui/ui_sprites.h"
#include "game/driving/challenge_map_info_button.h"
#include "game/driving/cursor_properties.h"
#include "game/driving/locked_map_keeper.h"
#include "game/driving/map_properties.h"
#include "game/driving/menu_controller.h"
#include "game/driving/shop_icon_spawner.h"
#include "game/driving/shop_map_info_button.h"
#include "game/driving/world_map_view.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/scene.h"
#include "platform/render/texture.h"
#include "platform/resources/resources.h"
#include "platform/ui/alpha_group.h"
#include "platform/ui/alpha_tween.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/scale_tween.h"

namespace cw::content {

using namespace ui;

namespace {

// Builds a full-screen city map inside the pause overlay and leaves it hidden until its MAP button
// is used. AddDrivingMapView first checks that the picture, its frame and the pause panel exist,
// then stacks picture, pins, player marker and pop-ups and hands the parts to the WorldMapView.
// Shops and locked borders get pins that pair an object with a world position, while challenges
// get only a prototype to copy. The scale from metres to canvas units is set later, in the prepare
// callback. Buttons name their operations as text, such as ClosePopups or OnClick, so those
// strings must match the receiving components.
constexpr Vec2 kPanelSize{1600, 930};
constexpr Vec2 kPictureSize{820, 820};  // square, as the picture
// Counted from the panel's centre, the picture spans x -750 to 70, and the legend, 560 wide around
// 430, starts at 150. Widening either one eats into that 80-unit gap.
constexpr Vec2 kPictureAt{-340, -45};
constexpr float kIcon = 46;
constexpr int kHeatBars = 5;  // challenge levels 0..4
constexpr Vec2 kPopupPanel{440, 160};
// The panel is 160 high, so its lower edge is 112 - 80 = 32 above the icon's centre. The icon
// reaches 23 up, which leaves 9 units clear.
constexpr float kPopupRise = 112;  // the pop-up's panel stands above its icon

// The object name does two jobs: it is looked up in the scene, and it is the prefix of the names
// made for the map, as in TuningShopMapIcon.
struct ShopLook {
  const char* object;  // the world's shop entrance
  const char* title;
  Icon icon;
  Color colour;
};
// BuildLegend reads these rows by index, 0 for the tuning shop and 1 for the car shop. A new row
// belongs at the end and needs its own legend entry.
constexpr ShopLook kShops[] = {
    {"TuningShop", "TUNING SHOP", Icon::Wrench, palette::kCyan},
    {"CarShop", "CAR SHOP", Icon::Car, {0.4f, 0.55f, 1.0f, 1}},
};
// The locked maps beyond the city's edges, and which way their banner stands off the border so it
// covers none of the icons along the edge (canvas units, north up).
struct LockedBorder {
  // Must equal the border's LockedMapKeeper::mapName exactly; it is also the first word on the
  // banner.
  const char* name;
  Vec2 bannerOffset;
};
// The banner is 42 high, so an offset of 38 puts its near edge 38 - 21 = 17 units from the
// border's point, below it for PORT and above it for COUNTRYSIDE.
constexpr LockedBorder kLockedBorders[] = {{"PORT", {0, -38}}, {"COUNTRYSIDE", {0, 38}}};

// The view gets a copy of the table and BuildLegend picks colours from it by index, so swapping
// two rows would put the wrong colours beside the legend's captions.
const game::WorldMapView::KindColour kKindColours[] = {
    {"TimeTrial", {0.2f, 0.82f, 0.42f, 1}},
    {"Parkour", {1.0f, 0.8f, 0.15f, 1}},
    {"DriftExtreme", {0.72f, 0.4f, 1.0f, 1}},
    {"StreetShow", {0.95f, 0.3f, 0.25f, 1}},
};

Image* Dot(GameObject& parent, std::string name, Vec2 at, float size, Color colour) {
  GameObject* o = Node(parent, std::move(name), at, {size, size});
  auto* image = o->AddComponent<Image>();
  image->sprite = Disc(ResourcesOf(parent));
  image->color = colour;
  // Discs are only for looks. If they took taps, a disc lying over a tap area would keep the tap
  // from reaching the button.
  image->raycastTarget = false;
  return image;
}

// A transparent tap target over `parent`, sending the map's ClosePopups first and then `operation`
// to `target`.
Button* TapArea(GameObject& parent, GameObject& view, GameObject& target, std::string operation) {
  GameObject* o = FullScreen(parent, "Tap");
  auto* image = o->AddComponent<Image>();
  image->color = {1, 1, 1, 0};
  auto* button = o->AddComponent<Button>();
  button->targetGraphic = image;
  // Actions are added in the order they should run. If ClosePopups came second, it would close the
  // pop-up that the icon's own operation had just opened.
  button->onClick.AddAction(view, "ClosePopups");
  if (!operation.empty()) button->onClick.AddAction(target, std::move(operation));
  return button;
}

// A pop-up: a parent at the icon's place whose first child, the panel, scales in from 0.1 and fades in.
GameObject* Popup(GameObject& layer, std::string name, GameObject& view) {
  // The small parent marks the place on the map and the panel hangs off it, so moving the parent
  // carries the whole pop-up along.
  GameObject* popup = Node(layer, std::move(name), {0, 0}, {10, 10});
  Image* panel = Panel(*popup, {.name = "Panel",
                                .position = {0, kPopupRise},
                                .size = kPopupPanel,
                                .color = {0.13f, 0.15f, 0.18f, 1},
                                .radius = 20});
  GameObject& p = panel->gameObject();
  auto* pop = p.AddComponent<ScaleTween>();
  pop->from = {0.1f, 0.1f, 1};
  pop->to = {1, 1, 1};
  pop->duration = 0.25f;
  pop->ease = Ease::OutCubic;
  // Left off so that building the pop-up does not start the animation; it has to be enabled for
  // the panel to grow.
  pop->SetEnabled(false);
  AddFade(p, 0, 1, 0.2f);
  IconButton(p, "CloseButton", Icon::Close, {-14, -14}, 48, view, "ClosePopups", {}, kTopRight);
  popup->SetActive(false);
  return popup;
}

// The width leaves 120 units for margins and the close button. A line from x 28 ends at 28 + 320 =
// 348, while the button, 48 wide and 14 from the right edge, starts at 378.
Label* PopupLine(GameObject& panel, std::string name, std::string text, Vec2 at, float size, Color colour, bool bold) {
  return Text(panel, {.name = std::move(name),
                      .text = std::move(text),
                      .position = at,
                      .size = {kPopupPanel.x - 120, size + 14},
                      .fontSize = size,
                      .color = colour,
                      .bold = bold,
                      .alignment = TextAlignment::MiddleLeft,
                      .anchor = kTopLeft});
}

// Relies on Popup making the panel the first child. Anything inserted before it would be returned
// instead, and a parent without children must not be passed.
GameObject& PanelOf(GameObject& popup) { return *popup.children().front(); }

// Icon and pop-up live in separate layers but enter the pins with the same world position, so they
// stay together on the map. The pop-up is also listed in popups, apart from the pins.
void AddShop(game::WorldMapView& view, GameObject& viewObject, GameObject& pins, GameObject& popups,
             const ShopLook& look, Vec3 world) {
  GameObject* icon = Node(pins, std::string(look.object) + "MapIcon", {0, 0}, {kIcon, kIcon});
  Dot(*icon, "Marker", {0, 0}, kIcon, look.colour);
  IconImage(*icon, "Symbol", look.icon, {0, 0}, kIcon * 0.55f, palette::kPanel);
  GameObject* info = Popup(popups, std::string(look.object) + "Info", viewObject);
  GameObject& panel = PanelOf(*info);
  PopupLine(panel, "Title", look.title, {28, -22}, 34, palette::kText, true);
  PopupLine(panel, "Hint", "Drive in at its entrance.", {28, -88}, 24, palette::kTextDim, false);
  // This component sits on the icon itself because the tap area below sends OnClick to the icon,
  // not to the tap object.
  auto* button = icon->AddComponent<game::ShopMapInfoButton>();
  button->infoParent = info;
  TapArea(*icon, viewObject, *icon, "OnClick")->gameObject().SetName(std::string(look.object) + "MapButton");
  view.pins.push_back({icon, world});
  view.pins.push_back({info, world});
  view.popups.emplace_back(info);
}

// A border gets a banner but no tap area or pop-up. The pin marks the border's point and the
// banner is moved off it by bannerOffset.
void AddLockedBorder(game::WorldMapView& view, GameObject& pins, const LockedBorder& border, Vec3 world) {
  const std::string name = border.name;
  GameObject* pin = Node(pins, name + "MapBorder", {0, 0}, {1, 1});
  Image* pill = Panel(
      *pin,
      {.name = "Banner", .position = border.bannerOffset, .size = {360, 42}, .color = {0, 0, 0, 0.72f}, .radius = 21});
  // Lets a tap on the banner go through to what lies beneath, such as the picture's own tap area.
  pill->raycastTarget = false;
  GameObject& p = pill->gameObject();
  IconImage(p, "Padlock", Icon::Padlock, {-154, 0}, 30);
  Text(p, {.name = "Caption",
           .text = name + " · COMING SOON",
           .position = {16, 0},
           .size = {316, 36},
           .fontSize = 18,
           .color = palette::kText,
           .bold = true});
  pin->AddComponent<game::LockedMapKeeper>()->mapName = name;
  view.pins.push_back({pin, world});
}

// The prototype challenge icon, copied once per start each time the map opens.
GameObject* ChallengePrototype(GameObject& parent, GameObject& viewObject) {
  GameObject* icon = Node(parent, "ChallengeIcon", {0, 0}, {kIcon, kIcon});
  auto* cursor = icon->AddComponent<game::CursorProperties>();
  // Made before the marker so that it lies behind it. At 46 * 1.45 = 66.7 across, it shows as a
  // ring about 10 units wide around the disc.
  Image* glow = Dot(*icon, "FullHeatGlow", {0, 0}, kIcon * 1.45f, {palette::kAccent.r, 0.75f, 0.2f, 0.55f});
  cursor->fullHeatGlow = &glow->gameObject();
  cursor->cursorIcon = Dot(*icon, "Marker", {0, 0}, kIcon, palette::kAccent);
  IconImage(*icon, "Symbol", Icon::Flag, {0, 0}, kIcon * 0.5f, palette::kPanel);
  constexpr float kBar = 7, kGap = 3;
  // Centre of the leftmost bar. Five bars and four gaps are 47 wide, so this is -23.5 + 3.5 = -20,
  // and the bars stand at -20, -10, 0, 10 and 20.
  const float left = -(kHeatBars * kBar + (kHeatBars - 1) * kGap) / 2 + kBar / 2;
  for (int i = 0; i < kHeatBars; ++i) {
    Image* bar = Panel(*icon, {.name = "HeatBar" + std::to_string(i),
                               .position = {left + static_cast<float>(i) * (kBar + kGap), -kIcon / 2 - 9},
                               .size = {kBar, 11},
                               .color = palette::kAccent,
                               .radius = 0});
    bar->raycastTarget = false;
    cursor->heatBars.emplace_back(&bar->gameObject());
  }
  // With an empty operation the button gets only ClosePopups. OnClick is added afterwards because
  // its target is the tap object, which does not exist before this call, and so it still runs
  // second.
  Button* tap = TapArea(*icon, viewObject, *icon, "");
  tap->gameObject().SetName("Button");
  tap->gameObject().AddComponent<game::ChallengeMapInfoButton>();
  tap->onClick.AddAction(tap->gameObject(), "OnClick");
  return icon;
}

// One pop-up is built for the challenges, with an empty name and a zero bet, and the view keeps
// both labels for filling in. Unlike a shop's pop-up it gets no pin here, as no world position is
// given.
void BuildChallengePopup(game::WorldMapView& view, GameObject& popups, GameObject& viewObject) {
  GameObject* popup = Popup(popups, "ChallengeInfo", viewObject);
  GameObject& panel = PanelOf(*popup);
  view.challengeNameLabel = PopupLine(panel, "ChallengeName", "", {28, -22}, 34, palette::kText, true);
  PopupLine(panel, "WinCaption", "WIN", {28, -96}, 24, palette::kTextDim, true);
  IconImage(panel, "Cash", Icon::Cash, {110, -112}, 40, Color::White(), kTopLeft);
  Label* bet = PopupLine(panel, "ChallengeBet", "0", {164, -92}, 34, palette::market::kGold, true);
  view.challengeBetLabel = bet;
  view.challengeInfoParent = popup;
  view.popups.emplace_back(popup);
}

// "You are here": over every icon, under the pop-ups; its arrow points north until the map turns it.
void MarkerLook(GameObject& marker) {
  Dot(marker, "Halo", {0, 0}, kIcon * 1.25f, {1, 1, 1, 0.95f});
  Dot(marker, "Disc", {0, 0}, kIcon, {0.15f, 0.45f, 1.0f, 1});
  Image* arrow = IconImage(marker, "Arrow", Icon::Play, {0, 2}, kIcon * 0.62f, Color::White());
  // The quarter turn brings the sideways Play triangle upright, which is north on the map.
  arrow->gameObject().transform().SetLocalEulerAngles({0, 0, 90});
}

// The legend's YOU row uses the same MarkerLook, so a change there alters both.
GameObject* PlayerMarker(GameObject& picture) {
  GameObject* marker = Node(picture, "PlayerMapIcon", {0, 0}, {kIcon, kIcon});
  MarkerLook(*marker);
  return marker;
}

// What the icons stand for, right of the picture.
void BuildLegend(GameObject& panel) {
  GameObject* legend = Node(panel, "Legend", {430, -45}, {560, 820});
  auto line = [legend](std::string name, std::string text, float y, float size, Color colour, bool bold) {
    Text(*legend, {.name = std::move(name),
                   .text = std::move(text),
                   .position = {100, y},
                   .size = {480, size + 16},
                   .fontSize = size,
                   .color = colour,
                   .bold = bold,
                   .alignment = TextAlignment::MiddleLeft,
                   .anchor = kTopLeft});
  };
  line("LegendHeading", "ON THE MAP", -30, 30, palette::kAccent, true);
  struct Entry {
    const char* caption;
    Color colour;
    Icon icon;
  };
  const Entry entries[] = {
      {"TIME TRIAL", kKindColours[0].colour, Icon::Flag}, {"PARKOUR", kKindColours[1].colour, Icon::Flag},
      {"DRIFT", kKindColours[2].colour, Icon::Flag},      {"STREET-X", kKindColours[3].colour, Icon::Flag},
      {"TUNING SHOP", kShops[0].colour, kShops[0].icon},  {"CAR SHOP", kShops[1].colour, kShops[1].icon},
  };
  // Rows go down by 70 from here: the six entries run from -110 to -460, YOU stands at -530, and
  // the two closing lines at -620 and -660.
  float y = -110;
  for (const Entry& e : entries) {
    // The extra 2 lines up the centres: an icon 46 high at y + 2 and a caption 42 high at y are
    // both centred on y - 21.
    GameObject* row = Node(*legend, std::string("Legend") + e.caption, {40, y + 2}, {kIcon, kIcon}, kTopLeft);
    Dot(*row, "Marker", {0, 0}, kIcon, e.colour);
    IconImage(*row, "Symbol", e.icon, {0, 0}, kIcon * 0.55f, palette::kPanel);
    line(std::string("LegendText") + e.caption, e.caption, y, 26, palette::kText, true);
    y -= 70;
  }
  GameObject* you = Node(*legend, "LegendYOU", {40, y + 2}, {kIcon, kIcon}, kTopLeft);
  MarkerLook(*you);
  line("LegendTextYOU", "YOU", y, 26, palette::kText, true);
  y -= 70;
  line("LegendHeat", "Bars under a challenge: its level", y - 20, 22, palette::kTextDim, false);
  line("LegendDrive", "Drive to an icon to start it", y - 60, 22, palette::kTextDim, false);
}

}  // namespace

void AddDrivingMapView(Scene& scene, const DrivingRig& rig, std::string mapID) {
  Resources& resources = scene.engine().resources();
  const std::string path = std::string(kMapViewsFolder) + mapID;
  std::shared_ptr<Texture> picture = resources.LoadAsset<Texture>(path);
  std::shared_ptr<MapPictureFrame> frame = resources.LoadAsset<MapPictureFrame>(path + "Frame");
  // A missing menu, overlay or panel each ends as a null pausePanel, so the single check below
  // covers them all. The pause menu must already be built, since the panel is found by its object
  // name.
  GameObject* pauseUI = rig.menu ? rig.menu->pauseUI.Get() : nullptr;
  Transform* panelTransform = pauseUI ? pauseUI->transform().Find("PausePanel") : nullptr;
  GameObject* pausePanel = panelTransform ? &panelTransform->gameObject() : nullptr;
  // Tested before anything is created, so a world without a map gets no half-built view and no
  // button.
  if (!picture || !frame || !pausePanel) {
    LogWarning("driving scene \"{}\": no map picture \"{}\" or pause panel; no map view", scene.name(), path);
    return;
  }

  GameObject* viewObject = scene.CreateObject("WorldMap");
  auto* view = viewObject->AddComponent<game::WorldMapView>();
  auto* map = viewObject->AddComponent<game::MapProperties>();
  map->mapID = mapID;
  view->pausePanel = pausePanel;
  view->kindColours.assign(std::begin(kKindColours), std::end(kKindColours));
  // The callback holds shared pointers of its own, which keep the picture and its frame alive
  // after this function returns.
  view->prepare = [picture, frame](game::WorldMapView& v) {
    // Drawn on the first opening; later openings need only its frame (a window lets the pixels
    // go once uploaded, and asking for them again would draw the whole town again).
    if (!frame->drawn()) (void)picture->pixels();
    // Without a drawn frame the view keeps the centre and scale it had, and the width test guards
    // the division below.
    if (!frame->drawn() || frame->width <= 0) return;
    v.worldCentre = frame->centre;
    // Picture pixels are scaled to canvas units. At 2 pixels per metre and a width of 2050, this
    // gives 2 * 820 / 2050 = 0.8 units per metre. One factor serves both axes because the picture
    // is square.
    v.unitsPerMetre = frame->pixelsPerMetre * kPictureSize.x / static_cast<float>(frame->width);
  };

  // A child of the pause overlay rather than of its panel, so it can cover the panel and still
  // disappears with the menu.
  GameObject* root = FullScreen(*pauseUI, "MapView");
  view->mapParent = root;
  Shade(*root, {0, 0, 0, 0.35f});
  Image* panel = Panel(*root, {.name = "MapPanel", .position = {0, -55}, .size = kPanelSize, .radius = 28});
  GameObject& p = panel->gameObject();
  Text(p, {.name = "Heading",
           .text = "CITY MAP",
           .position = {60, -22},
           .size = {600, 56},
           .fontSize = 44,
           .bold = true,
           .alignment = TextAlignment::MiddleLeft,
           .anchor = kTopLeft});
  Text(p, {.name = "Hint",
           .text = "Tap an icon for what is there",
           .position = {400, -22},
           .size = {700, 56},
           .fontSize = 24,
           .color = palette::kTextDim,
           .alignment = TextAlignment::MiddleLeft,
           .anchor = kTopLeft});
  IconButton(p, "CloseMapButton", Icon::Close, {-24, -18}, 64, *viewObject, "CloseMap", {}, kTopRight);

  GameObject* pictureObject = Picture(p, "MapPicture", picture, kPictureAt, kPictureSize);
  BuildLegend(p);
  // Lies under the pins and has no operation of its own, so a tap on empty map only closes open
  // pop-ups.
  TapArea(*pictureObject, *viewObject, *viewObject, "")->gameObject().SetName("MapPictureTap");
  // Later siblings draw on top, so pins, player marker and pop-ups must be created in this order.
  // Both layers have the picture's size and centre, so a position means the same in each.
  GameObject* pins = Node(*pictureObject, "Pins", {0, 0}, kPictureSize);
  view->playerIcon = PlayerMarker(*pictureObject);
  GameObject* popups = Node(*pictureObject, "Popups", {0, 0}, kPictureSize);
  view->pinsParent = pins;

  GameObject* prototypes = Node(p, "Prototypes", {0, 0}, {1, 1});
  view->challengeIcon = ChallengePrototype(*prototypes, *viewObject);
  // The parent is switched off, not the prototype, so a copy placed under an active parent shows
  // at once.
  prototypes->SetActive(false);

  // A shop needs both the name and a ShopIconSpawner to get an icon; a world without it just goes
  // without. The position is read once, here.
  for (const ShopLook& look : kShops)
    if (GameObject* shop = scene.Find(look.object); shop && shop->GetComponent<game::ShopIconSpawner>())
      AddShop(*view, *viewObject, *pins, *popups, look, shop->transform().position());
  // A keeper with another name gets no banner, and two with the same name get one each. The search
  // is made once, before the new pins receive keepers of their own.
  for (game::LockedMapKeeper* border : scene.FindObjectsOfType<game::LockedMapKeeper>(true))
    for (const LockedBorder& locked : kLockedBorders)
      if (border->mapName == locked.name) AddLockedBorder(*view, *pins, locked, border->transform().position());
  BuildChallengePopup(*view, *popups, *viewObject);
  root->SetActive(false);

  // Beside the pause panel's tabs.
  ActionButton(*pausePanel,
               {"PauseMapButton", "MAP", {-588, -40}, {240, 72}, ButtonStyle::Ghost, kTopRight, 26, true, Icon::Flag},
               *viewObject, "OpenMap");
  game::WorldMapView::PublishState(scene.engine());
}

}  // namespace cw::content
