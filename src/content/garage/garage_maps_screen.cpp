// The map screen: a carousel of map cards (picture, title, price or the map's bests), the arrows,
// "DRIVE HERE", the way back, and the celebration when a map is bought.
#include <cmath>
#include <memory>
#include <numbers>

#include "content/garage/garage_ui.h"
#include "content/ui/ui_kit.h"
#include "game/garage/main_garage_manager.h"
#include "game/garage/map_keeper.h"
#include "platform/render/texture.h"
#include "platform/resources/resources.h"
#include "platform/ui/button.h"
#include "platform/ui/color_tween.h"
#include "platform/ui/image.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/rotation_tween.h"
#include "platform/ui/scale_tween.h"
#include "platform/ui/scroll_view.h"

namespace cw::content {

using namespace ui;

namespace {

constexpr Vec2 kCardSize{640, 440};
constexpr Vec2 kPictureSize{600, 300};
// 1.35 × 540 = 729, at 540 canvas units to a world unit. From centre to centre this leaves 89
// units between cards 640 wide.
constexpr float kCardSpacing = 729;  // canvas units: 1.35 world units

// Rays round a bright centre, for the celebration behind a bought map.
std::shared_ptr<Texture> Sunburst(Resources& resources) {
  constexpr std::string_view kPath = "UI/Kit/MapSunburst";
  // The first call stores the texture under this path and later calls return that same one.
  if (auto t = resources.LoadAsset<Texture>(kPath)) return t;
  constexpr int kSize = 256, kRays = 16;
  // The pixel function captures nothing, so it does not depend on this call's locals and can run
  // after the call has returned.
  auto texture = Texture::Deferred(std::string(kPath), kSize, kSize, [] {
    std::vector<Color32> pixels(kSize * kSize);
    for (int y = 0; y < kSize; ++y)
      for (int x = 0; x < kSize; ++x) {
        // Pixel centres mapped to −1…1: x = 0 gives −0.996 and x = 255 gives 0.996. The half-pixel
        // offset keeps r above zero, so the angle is defined for every pixel.
        const float dx = (x + 0.5f) / kSize * 2 - 1, dy = (y + 0.5f) / kSize * 2 - 1;
        const float r = std::sqrt(dx * dx + dy * dy);
        const float a = std::atan2(dy, dx);
        // The cosine peaks 16 times round the circle, once per ray. Cubing narrows the rays:
        // halfway down a flank 0.5 becomes 0.125.
        const float ray = std::pow(0.5f + 0.5f * std::cos(a * kRays), 3.0f);
        const float fall = std::clamp(1 - r, 0.0f, 1.0f);
        // Brightness falls to nothing at r = 1, so the corners are clear and no square edge shows.
        // Between rays a quarter of it remains: at r = 0.5 a ray has alpha 0.5 and a gap 0.125.
        // Inside r = 0.35 the second term adds up to 0.7, which merges the rays into a solid core;
        // the sum can pass 1 there, hence the clamp.
        const float alpha = std::clamp(fall * (0.25f + 0.75f * ray) + std::max(0.0f, 0.35f - r) * 2, 0.0f, 1.0f);
        // White throughout, with the shape in alpha alone, so the Image that shows it sets the
        // colour.
        pixels[static_cast<size_t>(y * kSize + x)] = ToColor32({1, 1, 1, alpha});
      }
    return pixels;
  });
  resources.AddAsset(std::string(kPath), texture);
  return texture;
}

// The card template: a MapKeeper wired to its own widgets, and a MapButton its face calls.
GameObject* BuildMapCardTemplate(GameObject& parent) {
  GameObject* card = Node(parent, "MapCard", {0, 0}, kCardSize);
  auto* keeper = card->AddComponent<game::MapKeeper>();
  card->AddComponent<game::MapButton>();
  Image* face = Panel(*card, {.name = "Face", .size = kCardSize, .color = palette::kPanelLight, .radius = 26});
  auto* tap = face->gameObject().AddComponent<Button>();
  // The click goes to the card, not the face, because MapButton sits on the card. The method is
  // named as text, so renaming OnClick means changing it here too.
  tap->onClick.AddAction(*card, "OnClick");
  // Starts without a texture; the keeper holds the RawImage so that each card can be given its
  // own. The margins are 20 at the top and sides, which leaves 120 units below for the title and
  // figures.
  GameObject* picture = Picture(face->gameObject(), "Picture", nullptr, {0, -20}, kPictureSize, kTop);
  keeper->mapTexture = picture->GetComponent<RawImage>();
  keeper->titleLabel = Text(face->gameObject(), {.name = "Title",
                                                 .text = "MAP",
                                                 .position = {20, 84},
                                                 .size = {400, 56},
                                                 .fontSize = 40,
                                                 .bold = true,
                                                 .alignment = TextAlignment::MiddleLeft,
                                                 .anchor = kBottomLeft});

  // Locked and Unlocked are two full-card layers over the same face, reached through the keeper's
  // two parent fields. Both are left active here, so whoever fills a card has to show one and hide
  // the other.
  GameObject* locked = Node(face->gameObject(), "Locked", {0, 0}, kCardSize);
  keeper->lockedParent = locked;
  // Same place and size as the picture, so it darkens the picture and leaves the title below at
  // full brightness.
  Image* veil = Panel(*locked, {.name = "Veil",
                                .position = {0, -20},
                                .size = kPictureSize,
                                .color = {0, 0, 0, 0.55f},
                                .radius = 0,
                                .anchor = kTop});
  // Kept out of hit tests, so it does not take the tap meant for the face's button; the price
  // plate is treated the same way.
  veil->raycastTarget = false;
  IconImage(*locked, "Lock", Icon::Lock, {0, 40}, 90, palette::kText);
  Image* price = Panel(*locked, {.name = "Price",
                                 .position = {-20, 24},
                                 .size = {250, 64},
                                 .color = palette::kAccent,
                                 .radius = 32,
                                 .anchor = kBottomRight});
  price->raycastTarget = false;
  IconImage(price->gameObject(), "Coin", Icon::Coin, {12, 0}, 44, Color::White(), kLeft);
  keeper->costLabel = Text(price->gameObject(), {.name = "Cost",
                                                 .text = "0",
                                                 .position = {26, 0},
                                                 .size = {180, 56},
                                                 .fontSize = 32,
                                                 .color = {0.1f, 0.06f, 0.02f, 1},
                                                 .bold = true});
  Text(*locked, {.name = "Hint",
                 .text = "TAP TO UNLOCK",
                 .position = {20, 40},
                 .size = {360, 36},
                 .fontSize = 22,
                 .color = palette::kTextDim,
                 .bold = true,
                 .alignment = TextAlignment::MiddleLeft,
                 .anchor = kBottomLeft});

  GameObject* open = Node(face->gameObject(), "Unlocked", {0, 0}, kCardSize);
  keeper->unlockedParent = open;
  // Makes a fixed caption with its figure beneath and returns the figure's label alone, as the
  // caption text does not change.
  auto stat = [&](const char* name, const char* caption, float x) {
    Text(*open, {.name = std::string(name) + "Caption",
                 .text = caption,
                 .position = {x, 54},
                 .size = {200, 28},
                 .fontSize = 20,
                 .color = palette::kTextDim,
                 .bold = true,
                 .alignment = TextAlignment::MiddleLeft,
                 .anchor = kBottomLeft});
    return Text(*open, {.name = name,
                        .text = "0",
                        .position = {x, 20},
                        .size = {150, 40},
                        .fontSize = 30,
                        .bold = true,
                        .alignment = TextAlignment::MiddleLeft,
                        .anchor = kBottomLeft});
  };
  keeper->bestScoreLabel = stat("BestScore", "BEST SCORE", 20);
  keeper->totalDriftLabel = stat("TotalDrift", "TOTAL DRIFT", 330);
  keeper->totalDriftKMLabel = Text(*open, {.name = "TotalDriftUnit",
                                           .text = "KM",
                                           .position = {470, 20},
                                           .size = {80, 40},
                                           .fontSize = 24,
                                           .color = palette::kTextDim,
                                           .bold = true,
                                           .alignment = TextAlignment::MiddleLeft,
                                           .anchor = kBottomLeft});
  // The card shows no car-best figure, but the keeper's field still points at a real label, kept
  // inactive so that nothing is drawn.
  keeper->carBestLabel = Text(*open, {.name = "CarBest", .size = {10, 10}, .fontSize = 1});
  keeper->carBestLabel->gameObject().SetActive(false);
  // The template itself stays hidden; it is there to be copied.
  card->SetActive(false);
  return card;
}

// Builds the celebration from back to front: a dark shade, the turning rays, then the card with
// its button. Each layer is handed to the controller separately so it can be started on its own,
// and the whole group begins hidden.
void BuildMapUnlocked(GarageUi& ui, GameObject& screen) {
  game::MainGarageManager& g = ui.garage;
  GameObject* parent = FullScreen(screen, "MapUnlocked");
  AddFade(*parent, 0, 1, 0.3f);
  g.mapUnlockedParent = parent;
  Image* background = Shade(*parent, {0, 0, 0, 0.75f}, "MapUnlockedBackground");
  auto* tint = background->gameObject().AddComponent<ColorTween>();
  tint->from = {0.4f, 0.22f, 0, 0.85f};
  // The same colour the shade was created with, so the amber flash settles into the resting look.
  // The tween is disabled and does not run until it is enabled.
  tint->to = {0, 0, 0, 0.75f};
  tint->duration = 0.8f;
  tint->SetEnabled(false);
  g.mapUnlockedBackground = &background->gameObject();

  // Shares its centre with the card and is 900 square against 760 by 300, so the rays reach 300
  // units above and below it.
  GameObject* vortex = Node(*parent, "MapUnlockedVortex", {0, 40}, {900, 900});
  auto* rays = vortex->AddComponent<Image>();
  rays->sprite = Sunburst(ResourcesOf(*vortex));
  rays->color = {1, 0.72f, 0.2f, 0.8f};
  rays->raycastTarget = false;
  AddFade(*vortex, 0, 1, 0.5f);
  AddPop(*vortex, 0.5f);
  auto* spin = vortex->AddComponent<RotationTween>();
  spin->from = {0, 0, 0};
  // A full turn ends where it began, so restarting the loop shows no jump. 360 degrees in 12 s
  // averages 30 degrees a second.
  spin->to = {0, 0, 360};
  spin->duration = 12;
  spin->style = LoopType::Restart;
  spin->SetEnabled(false);
  g.mapUnlockedVortex = vortex;

  GameObject* pivot = Node(*parent, "MapUnlockedPivot", {0, 40}, {760, 300});
  // The pop is on the pivot, the parent of the card, so the panel, star, heading and button move
  // as one.
  AddPop(*pivot, 0.35f);
  g.mapUnlockedPivot = pivot;
  Image* card = Panel(*pivot, {.name = "Card", .size = {760, 300}, .color = palette::kPanel, .radius = 26});
  IconImage(card->gameObject(), "Star", Icon::Star, {0, -34}, 70, palette::kAccent, kTop);
  Text(
      card->gameObject(),
      {.name = "Heading", .text = "MAP UNLOCKED", .position = {0, 8}, .size = {700, 70}, .fontSize = 54, .bold = true});
  ActionButton(card->gameObject(),
               {.name = "MapUnlockedOk",
                .caption = "GREAT",
                .position = {0, 30},
                .size = {240, 76},
                .style = ButtonStyle::Primary,
                .anchor = kBottom},
               ui.target, "CloseMapUnlocked");
  parent->SetActive(false);
}

}  // namespace

// Builds the map screen hidden and fills the controller's map fields. It makes one card template
// and an empty row, not the cards themselves. The buttons call methods on the shared target by
// name, so those names have to match the controller's.
void BuildMapsScreen(GarageUi& ui) {
  game::MainGarageManager& g = ui.garage;
  GameObject* screen = FullScreen(ui.canvas, "Maps");
  screen->SetActive(false);
  g.mapsMenuParent = screen;
  // The showroom and its camera are off while the maps are up: the screen has its own backdrop.
  Image* backdrop = Shade(*screen, {0.05f, 0.06f, 0.08f, 1}, "Backdrop");
  backdrop->sprite = Vignette(ResourcesOf(*screen));
  Panel(*screen, {.name = "Band", .position = {0, 10}, .size = {1920, 560}, .color = {1, 1, 1, 0.03f}, .radius = 0});

  Text(*screen, {.name = "Heading",
                 .text = "CHOOSE A MAP",
                 .position = {60, -40},
                 .size = {800, 80},
                 .fontSize = 60,
                 .bold = true,
                 .alignment = TextAlignment::MiddleLeft,
                 .anchor = kTopLeft});

  GameObject* viewport = Node(*screen, "MapScroll", {0, 20}, {1920, 560});
  // Draws nothing, but gives the viewport a surface for the pointer, so a drag can also begin in
  // the gaps between cards.
  viewport->AddComponent<Image>()->color = Color::Clear();
  auto* scroll = viewport->AddComponent<ScrollView>();
  scroll->centerOnChild = true;
  scroll->momentumAmount = 6;
  g.mapScroll = scroll;
  // One card spacing wide at first, as the row is still empty of cards.
  GameObject* row = Node(*viewport, "Row", {0, 0}, {kCardSpacing, kCardSize.y});
  scroll->content = row;
  g.mapScrollContent = row;
  // A child of the row, so it travels with the content as it scrolls.
  g.mapMenuPivot = Node(*row, "MapMenuPivot", {0, 0}, {10, 10});
  // Parented to the screen, not the row, which keeps the template out of the scrolled content.
  g.mapMenuObject = BuildMapCardTemplate(*screen);
  viewport->AddComponent<game::MapParentSizeSetter>()->mgm = &g;

  // Level with the viewport's centre at y = 20 and mirrored left and right, so the arrows line up
  // with the middle of the cards.
  g.leftMapArrow = IconButton(*screen, "LeftMapArrow", Icon::ChevronLeft, {90, 20}, 110, ui.target,
                              "ClickedMapArrowLeft", {}, kLeft);
  g.rightMapArrow = IconButton(*screen, "RightMapArrow", Icon::ChevronRight, {-90, 20}, 110, ui.target,
                               "ClickedMapArrowRight", {}, kRight);
  // Kept in the controller along with the arrows, whereas the back button below is not stored, as
  // its action is all it needs.
  g.nextMapButton = ActionButton(*screen,
                                 {.name = "NextMapButton",
                                  .caption = "DRIVE HERE",
                                  .position = {-60, 60},
                                  .size = {380, 104},
                                  .style = ButtonStyle::Primary,
                                  .anchor = kBottomRight,
                                  .fontSize = 36,
                                  .hasIcon = true,
                                  .icon = Icon::Play},
                                 ui.target, "SelectMap");
  ActionButton(*screen,
               {.name = "MapsBackButton",
                .caption = "GARAGE",
                .position = {60, 60},
                .size = {240, 90},
                .style = ButtonStyle::Ghost,
                .anchor = kBottomLeft,
                .fontSize = 30,
                .hasIcon = true,
                .icon = Icon::Back},
               ui.target, "BackToCarsButton");
  // Comes last so that the celebration is the screen's final child and lies over the carousel and
  // buttons. Being a child, it is also hidden whenever the map screen is.
  BuildMapUnlocked(ui, *screen);
}

}  // namespace cw::content
