#include "content/market/market_template.h"

#include <string>
#include <utility>

#include "content/market/daily_reward_popup.h"
#include "content/market/market_preview_scene.h"
#include "content/market/market_widgets.h"
#include "game/driving/close_market_button.h"
#include "game/driving/market_parent.h"
#include "game/meta/exchange_offers.h"
#include "game/meta/shop_manager.h"
#include "platform/core/engine.h"
#include "platform/ui/alpha_group.h"
#include "platform/ui/alpha_tween.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/format.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/rect_transform.h"

namespace cw::content {

namespace {

namespace style = market_style;
using game::ShopManager;

constexpr int kSortOrder = 20;  // above the scenes' own UI
constexpr Vec2 kWindowSize{1280, 780};

// A balance read-out: icon and number on a dark pill.
Label* AddWallet(Resources& r, GameObject& parent, std::string name, MarketIcon icon, Vec2 at, float width) {
  Image* pill = AddPanel(r, parent, std::move(name), at, {width, 72}, {0.06f, 0.07f, 0.10f, 1}, 36);
  AddIcon(r, pill->gameObject(), "Icon", icon, {-width / 2 + 44, 0}, {60, 60});
  Label* value = AddText(pill->gameObject(), "Value", "0", {22, 0}, {width - 110, 60}, 36, true);
  value->alignment = TextAlignment::MiddleRight;
  return value;
}

Button* AddOfferCard(Resources& r, GameObject& window, ShopManager& shop, size_t index, float x) {
  const game::ExchangeOffer& offer = game::kExchangeOffers[index];
  const std::string n = std::to_string(index + 1);
  Image* card = AddPanel(r, window, "Offer" + n, {x, -70}, {360, 430}, style::kCard, 24);
  GameObject& c = card->gameObject();
  if (!offer.badge.empty()) {
    Image* badge = AddPanel(r, c, "Badge", {0, 215}, {200, 44}, style::kGold, 22);
    AddText(badge->gameObject(), "Text", std::string(offer.badge), {0, 0}, {200, 44}, 22, true, {0.2f, 0.14f, 0, 1});
  }
  AddIcon(r, c, "DiamondIcon", MarketIcon::Diamond, {-62, 110}, {96, 96});
  AddText(c, "Diamonds", FormatNumber(offer.requiredDiamond, "n0"), {80, 110}, {160, 80}, 60, true, style::kDiamond)
      ->alignment = TextAlignment::MiddleLeft;
  AddText(c, "For", "FOR", {0, 40}, {300, 40}, 26, true, style::kSoftText);
  AddIcon(r, c, "CashIcon", MarketIcon::Cash, {-112, -25}, {84, 84});
  AddText(c, "Cash", FormatNumber(offer.cashToBuy, "n0"), {54, -25}, {224, 80}, 54, true)->alignment =
      TextAlignment::MiddleLeft;
  AddText(c, "Rate", FormatNumber(offer.cashToBuy / offer.requiredDiamond, "n0") + " cash per diamond", {0, -90},
          {320, 36}, 24, false, style::kSoftText);
  return AddButton(r, c, "ExchangeButton", "EXCHANGE", {0, -160}, {280, 80}, style::kGreen, shop.gameObject(),
                   "AskOffer", static_cast<int>(index));
}

struct Dialog {
  GameObject* root;
  GameObject* box;
  Label* message;
};

// A modal question over the market: dim, box, title and message; the caller adds its buttons.
Dialog AddDialog(Resources& r, GameObject& panel, std::string name, std::string title) {
  GameObject* root = AddStretched(panel, std::move(name));
  AddStretched(*root, "Dim")->AddComponent<Image>()->color = {0, 0, 0, 0.6f};
  GameObject& box = AddPanel(r, *root, "Box", {0, 0}, {900, 440}, style::kWindow, 28)->gameObject();
  AddText(box, "Title", std::move(title), {0, 160}, {820, 60}, 44, true);
  Label* message = AddText(box, "Message", "", {0, 40}, {800, 150}, 34);
  root->SetActive(false);
  return {root, &box, message};
}

}  // namespace

std::unique_ptr<GameObject> BuildMarketTemplate(Resources& r) {
  auto root = std::make_unique<GameObject>("MarketParent");
  root->AddComponent<Canvas>()->sortOrder = kSortOrder;
  root->AddComponent<AlphaGroup>();
  auto* fade = root->AddComponent<AlphaTween>();
  fade->from = 0;
  fade->to = 1;
  fade->duration = 0.25f;
  fade->ease = Ease::OutCubic;
  fade->SetEnabled(false);  // played by each opening
  auto* market = root->AddComponent<game::MarketParent>();
  auto* shop = root->AddComponent<ShopManager>();

  // The driving scene's map view shows this behind the panel.
  GameObject* background = AddStretched(*root, "Background");
  background->AddComponent<Image>()->color = {0.05f, 0.06f, 0.09f, 1};
  background->SetActive(false);
  shop->background = background;

  GameObject* panel = AddStretched(*root, "Panel");
  market->panel = panel;
  AddStretched(*panel, "Dim")->AddComponent<Image>()->color = style::kDim;  // takes the touches meant for below

  Image* window = AddPanel(r, *panel, "Window", {0, 0}, kWindowSize, style::kWindow, 32);
  GameObject& w = window->gameObject();
  const float top = kWindowSize.y / 2;
  Image* header = AddPanel(r, w, "Header", {0, top - 60}, {kWindowSize.x - 16, 104}, style::kHeader, 26);
  AddText(header->gameObject(), "Title", "MARKET", {-420, 0}, {360, 80}, 58, true)->alignment =
      TextAlignment::MiddleLeft;
  shop->cashLabel = AddWallet(r, header->gameObject(), "CashWallet", MarketIcon::Cash, {110, 0}, 300);
  shop->diamondLabel = AddWallet(r, header->gameObject(), "DiamondWallet", MarketIcon::Diamond, {380, 0}, 210);

  AddText(w, "Subtitle", "EXCHANGE DIAMONDS FOR CASH", {0, top - 160}, {1100, 50}, 40, true);
  AddText(w, "Hint", "Bigger packs pay more cash for every diamond.", {0, top - 198}, {1100, 36}, 26, false,
          style::kSoftText);
  for (size_t i = 0; i < game::kExchangeOffers.size(); ++i)
    shop->allButtons.push_back(AddOfferCard(r, w, *shop, i, (static_cast<float>(i) - 1) * 400));
  AddText(w, "Footer", "Diamonds are found while driving. Collect them to trade them here.", {0, -top + 42}, {1100, 36},
          24, false, style::kSoftText);

  Image* closeFace = AddPanel(r, header->gameObject(), "CloseButton", {kWindowSize.x / 2 - 62, 0}, {76, 76},
                              {0.75f, 0.24f, 0.26f, 1}, 38);
  GameObject& closeObject = closeFace->gameObject();
  AddIcon(r, closeObject, "Icon", MarketIcon::Close, {0, 0}, {56, 56});
  closeObject.AddComponent<game::CloseMarketButton>();
  auto* close = closeObject.AddComponent<Button>();
  close->onClick.AddAction(closeObject, "OnClick");
  shop->allButtons.push_back(close);

  Dialog confirmation = AddDialog(r, *panel, "ConfirmationParent", "CONFIRM EXCHANGE");
  AddButton(r, *confirmation.box, "YesButton", "YES", {-170, -140}, {280, 90}, style::kGreen, *root, "Confirm");
  AddButton(r, *confirmation.box, "NoButton", "NO", {170, -140}, {280, 90}, style::kGrey, *root, "CloseConfirmation");
  shop->confirmationParent = confirmation.root;
  shop->confirmationLabel = confirmation.message;

  Dialog notEnough = AddDialog(r, *panel, "NotEnoughDiamondParent", "NOT ENOUGH DIAMONDS");
  notEnough.message->text = "You need more diamonds for this pack. Pick them up around the city while you drive.";
  AddButton(r, *notEnough.box, "OkayButton", "OKAY", {0, -140}, {320, 90}, style::kGreen, *root,
            "CloseNotEnoughDiamonds");
  shop->notEnoughDiamondParent = notEnough.root;
  return root;
}

void RegisterMarketContent(Engine& engine) {
  Resources& resources = engine.resources();
  resources.RegisterTemplate(std::string(game::MarketParent::kTemplatePath),
                             [&resources] { return BuildMarketTemplate(resources); });
  resources.RegisterTemplate(std::string(kDailyRewardTemplatePath),
                             [&resources] { return BuildDailyRewardTemplate(resources); });
  RegisterMarketPreviewScene(engine);
}

}  // namespace cw::content
