/*
 * Builds a plain garage screen from code: a backdrop and stage, a top bar with balances, and
 * buttons for the market and the calendar. One canvas holds it all and also carries the garage
 * component, whose references are filled in as the widgets are made. Buttons name an object and an
 * operation, so the objects they target are made before them. The builder itself is registered
 * under a scene name.
 */
#include "content/market/market_preview_scene.h"

#include "content/market/daily_reward_popup.h"
#include "content/market/market_preview_garage.h"
#include "content/ui/ui_kit.h"
#include "game/meta/daily_reward.h"
#include "platform/core/engine.h"
#include "platform/core/scene.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/rect_transform.h"

namespace cw::content {

using namespace ui;
namespace style = ui::palette::market;

void BuildMarketPreviewScene(Scene& scene) {
  GameObject* canvas = scene.CreateObject("PreviewCanvas");
  canvas->AddComponent<Canvas>();
  FullScreen(*canvas, "Backdrop")->AddComponent<Image>()->color = {0.22f, 0.24f, 0.28f, 1};
  // The 420 units of floor centred at -330 run from -540 up to -120, so the platform's -270 to
  // -210 lies within them; it is added later to lie over the floor.
  Panel(*canvas, {.name = "Floor",
                  .position = {0, -330},
                  .size = {4000, 420},
                  .color = {0.15f, 0.16f, 0.19f, 1},
                  .radius = 0,
                  .edge = PanelEdge::Solid});
  Panel(*canvas, {.name = "Platform",
                  .position = {0, -240},
                  .size = {900, 60},
                  .color = {0.30f, 0.32f, 0.37f, 1},
                  .radius = 30,
                  .edge = PanelEdge::Solid});

  GameObject* menu = FullScreen(*canvas, "MainMenu");
  // Sits on the canvas, not on the menu: OpenMarket turns the menu off, and the market button
  // below calls OpenMarket on the canvas.
  auto* garage = canvas->AddComponent<MarketPreviewGarage>();
  garage->mainMenu = menu;
  GameObject* topBar = Node(*menu, "TopBar", {0, 0}, {0, 0});
  // Both anchors at x 0.5, y 1 pin the bar to the middle of the top edge, so the -60 below is
  // measured from there whatever the screen height.
  topBar->GetComponent<RectTransform>()->anchorMin = {0.5f, 1};
  topBar->GetComponent<RectTransform>()->anchorMax = {0.5f, 1};
  topBar->transform().SetLocalPosition({0, -60, 0});
  Text(*topBar, {.name = "Title",
                 .text = "GARAGE",
                 .position = {-560, 0},
                 .size = {500, 80},
                 .fontSize = 56,
                 .color = style::kText,
                 .bold = true})
      ->alignment = TextAlignment::MiddleLeft;
  Image* cash = Panel(*topBar, {.name = "Cash",
                                .position = {180, 0},
                                .size = {300, 72},
                                .color = {0.06f, 0.07f, 0.10f, 0.9f},
                                .radius = 36,
                                .edge = PanelEdge::Solid});
  // Half of 300 less 44 gives the -106: the icon's middle is 44 units in from the pill's left end.
  // The diamond pill repeats this with 105 - 44 = 61.
  IconImage(cash->gameObject(), "Icon", Icon::Cash, {-106, 0}, 60);
  // The zero stands until the garage wakes and fills the label from the store.
  garage->cashLabel = Text(cash->gameObject(), {.name = "Value",
                                                .text = "0",
                                                .position = {22, 0},
                                                .size = {190, 60},
                                                .fontSize = 36,
                                                .color = style::kText,
                                                .bold = true});
  garage->cashLabel->alignment = TextAlignment::MiddleRight;
  Image* diamonds = Panel(*topBar, {.name = "Diamonds",
                                    .position = {450, 0},
                                    .size = {210, 72},
                                    .color = {0.06f, 0.07f, 0.10f, 0.9f},
                                    .radius = 36,
                                    .edge = PanelEdge::Solid});
  IconImage(diamonds->gameObject(), "Icon", Icon::Diamond, {-61, 0}, 60);
  garage->diamondLabel = Text(diamonds->gameObject(), {.name = "Value",
                                                       .text = "0",
                                                       .position = {22, 0},
                                                       .size = {100, 60},
                                                       .fontSize = 36,
                                                       .color = style::kText,
                                                       .bold = true});
  garage->diamondLabel->alignment = TextAlignment::MiddleRight;
  // The diamond pill ends at 450 + 105 = 555 and this button starts at 600 - 36 = 564, so the two
  // don't touch.
  ActionButton(*topBar,
               {.name = "MarketButton",
                .caption = "+",
                .position = {600, 0},
                .size = {72, 72},
                .fontSize = 30.24f,
                .face = style::kGreen,
                .captionColor = style::kText,
                .radius = 36,
                .edge = PanelEdge::Solid},
               *canvas, "OpenMarket");

  // Made before the calendar button, which calls ShowRewardUI1 on the object returned here.
  game::DailyReward* reward = AddDailyReward(scene, *canvas, {menu, nullptr});
  ActionButton(*topBar,
               {.name = "CalendarButton",
                .caption = "DAILY",
                .position = {-220, 0},
                .size = {180, 72},
                .fontSize = 30.24f,
                .face = style::kGold,
                .captionColor = style::kText,
                .radius = 36,
                .edge = PanelEdge::Solid},
               reward->gameObject(), "ShowRewardUI1");
}

void RegisterMarketPreviewScene(Engine& engine) { engine.scenes().Register("MarketPreview", BuildMarketPreviewScene); }

}  // namespace cw::content
