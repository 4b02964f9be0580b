#include "content/market/market_preview_scene.h"

#include "content/market/daily_reward_popup.h"
#include "content/market/market_preview_garage.h"
#include "content/market/market_widgets.h"
#include "game/meta/daily_reward.h"
#include "platform/core/engine.h"
#include "platform/core/scene.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/rect_transform.h"

namespace cw::content {

namespace style = market_style;

void BuildMarketPreviewScene(Scene& scene) {
  Resources& r = scene.engine().resources();
  GameObject* canvas = scene.CreateObject("PreviewCanvas");
  canvas->AddComponent<Canvas>();
  AddStretched(*canvas, "Backdrop")->AddComponent<Image>()->color = {0.22f, 0.24f, 0.28f, 1};
  AddPanel(r, *canvas, "Floor", {0, -330}, {4000, 420}, {0.15f, 0.16f, 0.19f, 1});
  AddPanel(r, *canvas, "Platform", {0, -240}, {900, 60}, {0.30f, 0.32f, 0.37f, 1}, 30);

  GameObject* menu = AddStretched(*canvas, "MainMenu");
  auto* garage = canvas->AddComponent<MarketPreviewGarage>();
  garage->mainMenu = menu;
  GameObject* topBar = AddRect(*menu, "TopBar", {0, 0}, {0, 0});
  topBar->GetComponent<RectTransform>()->anchorMin = {0.5f, 1};
  topBar->GetComponent<RectTransform>()->anchorMax = {0.5f, 1};
  topBar->transform().SetLocalPosition({0, -60, 0});
  AddText(*topBar, "Title", "GARAGE", {-560, 0}, {500, 80}, 56, true)->alignment = TextAlignment::MiddleLeft;
  Image* cash = AddPanel(r, *topBar, "Cash", {180, 0}, {300, 72}, {0.06f, 0.07f, 0.10f, 0.9f}, 36);
  AddIcon(r, cash->gameObject(), "Icon", MarketIcon::Cash, {-106, 0}, {60, 60});
  garage->cashLabel = AddText(cash->gameObject(), "Value", "0", {22, 0}, {190, 60}, 36, true);
  garage->cashLabel->alignment = TextAlignment::MiddleRight;
  Image* diamonds = AddPanel(r, *topBar, "Diamonds", {450, 0}, {210, 72}, {0.06f, 0.07f, 0.10f, 0.9f}, 36);
  AddIcon(r, diamonds->gameObject(), "Icon", MarketIcon::Diamond, {-61, 0}, {60, 60});
  garage->diamondLabel = AddText(diamonds->gameObject(), "Value", "0", {22, 0}, {100, 60}, 36, true);
  garage->diamondLabel->alignment = TextAlignment::MiddleRight;
  AddButton(r, *topBar, "MarketButton", "+", {600, 0}, {72, 72}, style::kGreen, *canvas, "OpenMarket");

  game::DailyReward* reward = AddDailyReward(scene, *canvas, {menu, nullptr});
  AddButton(r, *topBar, "CalendarButton", "DAILY", {-220, 0}, {180, 72}, style::kGold, reward->gameObject(),
            "ShowRewardUI1");
}

void RegisterMarketPreviewScene(Engine& engine) { engine.scenes().Register("MarketPreview", BuildMarketPreviewScene); }

}  // namespace cw::content
