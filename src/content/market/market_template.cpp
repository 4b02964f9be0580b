/*
 * Builds the market window as a template tree and registers it, the calendar's template and the
 * preview scene with the engine. The root carries the canvas, the fade, MarketParent and
 * ShopManager; below it come a hidden background, then a panel with the window and two hidden
 * dialogs. As widgets are made, pointers to them are stored in the two components. Presses travel
 * back by operation name: an offer asks with its index, and the dialog buttons answer on the root.
 * Later siblings lie over earlier ones, so the dialogs are added after the window.
 */
#include "content/market/market_template.h"

#include <string>
#include <utility>

#include "content/market/daily_reward_popup.h"
#include "content/market/market_preview_scene.h"
#include "content/ui/ui_kit.h"
#include "game/driving/close_market_button.h"
#include "game/driving/market_parent.h"
#include "game/meta/exchange_offers.h"
#include "game/meta/shop_manager.h"
#include "platform/core/engine.h"
#include "platform/ui/alpha_group.h"
#include "platform/ui/alpha_tween.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/focus_navigator.h"
#include "platform/ui/format.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/rect_transform.h"

namespace cw::content {

namespace {

using namespace ui;
namespace style = ui::palette::market;
using game::ShopManager;

constexpr int kSortOrder = 20;  // above the scenes' own UI
constexpr Vec2 kWindowSize{1280, 780};

// A balance read-out: icon and number on a dark pill.
Label* AddWallet(GameObject& parent, std::string name, Icon icon, Vec2 at, float width) {
  Image* pill = Panel(parent, {.name = std::move(name),
                               .position = at,
                               .size = {width, 72},
                               .color = {0.06f, 0.07f, 0.10f, 1},
                               .radius = 36,
                               .edge = PanelEdge::Solid});
  // A width of 300 puts the icon at -106 and one of 210 at -61, so its middle is 44 units from the
  // left end either way. The number gets the width less 110 and is right-aligned, so it grows
  // towards the icon.
  IconImage(pill->gameObject(), "Icon", icon, {-width / 2 + 44, 0}, 60);
  Label* value = Text(pill->gameObject(), {.name = "Value",
                                           .text = "0",
                                           .position = {22, 0},
                                           .size = {width - 110, 60},
                                           .fontSize = 36,
                                           .color = style::kText,
                                           .bold = true});
  value->alignment = TextAlignment::MiddleRight;
  return value;
}

// Builds one offer's card and returns its exchange button for the shop's list. The texts are fixed
// here from the offer table, so index has to lie within that table.
Button* AddOfferCard(GameObject& window, ShopManager& shop, size_t index, float x) {
  const game::ExchangeOffer& offer = game::kExchangeOffers[index];
  const std::string n = std::to_string(index + 1);
  Image* card = Panel(window, {.name = "Offer" + n,
                               .position = {x, -70},
                               .size = {360, 430},
                               .color = style::kCard,
                               .radius = 24,
                               .edge = PanelEdge::Solid});
  GameObject& c = card->gameObject();
  // An empty badge text leaves the card without a badge. Otherwise it is centred on y 215, half
  // the card's 430, so it straddles the top edge.
  if (!offer.badge.empty()) {
    Image* badge = Panel(c, {.name = "Badge",
                             .position = {0, 215},
                             .size = {200, 44},
                             .color = style::kGold,
                             .radius = 22,
                             .edge = PanelEdge::Solid});
    Text(badge->gameObject(), {.name = "Text",
                               .text = std::string(offer.badge),
                               .position = {0, 0},
                               .size = {200, 44},
                               .fontSize = 22,
                               .color = {0.2f, 0.14f, 0, 1},
                               .bold = true});
  }
  IconImage(c, "DiamondIcon", Icon::Diamond, {-62, 110}, 96);
  Text(c, {.name = "Diamonds",
           .text = FormatNumber(offer.requiredDiamond, "n0"),
           .position = {80, 110},
           .size = {160, 80},
           .fontSize = 60,
           .color = style::kDiamond,
           .bold = true})
      ->alignment = TextAlignment::MiddleLeft;
  Text(c, {.name = "For",
           .text = "FOR",
           .position = {0, 40},
           .size = {300, 40},
           .fontSize = 26,
           .color = style::kSoftText,
           .bold = true});
  IconImage(c, "CashIcon", Icon::Cash, {-112, -25}, 84);
  Text(c, {.name = "Cash",
           .text = FormatNumber(offer.cashToBuy, "n0"),
           .position = {54, -25},
           .size = {224, 80},
           .fontSize = 54,
           .color = style::kText,
           .bold = true})
      ->alignment = TextAlignment::MiddleLeft;
  // Divides by the offer's diamond price, so no offer may ask for zero diamonds; n0 shows the rate
  // without decimals.
  Text(c, {.name = "Rate",
           .text = FormatNumber(offer.cashToBuy / offer.requiredDiamond, "n0") + " cash per diamond",
           .position = {0, -90},
           .size = {320, 36},
           .fontSize = 24,
           .color = style::kSoftText,
           .bold = false});
  // The press calls AskOffer on the shop's object with the index counted from 0, although the
  // card's name counts from 1. The order of the offer table thus decides which trade is asked for.
  return ActionButton(c,
                      {.name = "ExchangeButton",
                       .caption = "EXCHANGE",
                       .position = {0, -160},
                       .size = {280, 80},
                       .fontSize = 33.6f,
                       .face = style::kGreen,
                       .captionColor = style::kText,
                       .radius = 40,
                       .edge = PanelEdge::Solid},
                      shop.gameObject(), "AskOffer", static_cast<int>(index));
}

// Borrowed pointers: the tree under the panel owns these objects, so this struct can be dropped
// once the wiring is done.
struct Dialog {
  GameObject* root;
  GameObject* box;
  Label* title;
  Label* message;
};

// A modal question over the market: dim, box, title and message; the caller adds its buttons.
Dialog AddDialog(GameObject& panel, std::string name, std::string title) {
  // Added under the panel, so a dialog is hidden along with it. The full-screen dim goes in first
  // to lie beneath the box.
  GameObject* root = FullScreen(panel, std::move(name));
  FullScreen(*root, "Dim")->AddComponent<Image>()->color = {0, 0, 0, 0.6f};
  GameObject& box = Panel(*root, {.name = "Box",
                                  .position = {0, 0},
                                  .size = {900, 440},
                                  .color = style::kWindow,
                                  .radius = 28,
                                  .edge = PanelEdge::Solid})
                        ->gameObject();
  Label* titleLabel = Text(box, {.name = "Title",
                                 .text = std::move(title),
                                 .position = {0, 160},
                                 .size = {820, 60},
                                 .fontSize = 44,
                                 .color = style::kText,
                                 .bold = true});
  Label* message = Text(
      box,
      {.name = "Message", .text = "", .position = {0, 40}, .size = {800, 150}, .fontSize = 34, .color = style::kText});
  root->SetActive(false);
  return {root, &box, titleLabel, message};
}

}  // namespace

// The caller receives ownership of the whole tree. The raw pointers stored in the components lead
// into that tree and don't keep anything alive.
std::unique_ptr<GameObject> BuildMarketTemplate(Resources& resources) {
  // Needs a name even though nothing below mentions it: it lives until the function returns, where
  // an unnamed temporary would be gone at the end of this statement.
  TemplateResources art(resources);
  auto root = std::make_unique<GameObject>("MarketParent");
  root->AddComponent<Canvas>()->sortOrder = kSortOrder;
  root->AddComponent<AlphaGroup>();
  auto* fade = root->AddComponent<AlphaTween>();
  fade->from = 0;
  fade->to = 1;
  fade->duration = 0.25f;
  fade->ease = Ease::OutCubic;
  fade->SetEnabled(false);  // played by each opening
  // Both sit on the root, which is why the dialog buttons below send Confirm and the two closing
  // calls to *root.
  auto* market = root->AddComponent<game::MarketParent>();
  auto* shop = root->AddComponent<ShopManager>();

  // The driving scene's map view shows this behind the panel.
  GameObject* background = FullScreen(*root, "Background");
  background->AddComponent<Image>()->color = {0.05f, 0.06f, 0.09f, 1};
  // Starts hidden, and is a sibling of the panel rather than its child, so the shop can show it
  // independently.
  background->SetActive(false);
  shop->background = background;

  GameObject* panel = FullScreen(*root, "Panel");
  market->panel = panel;
  FullScreen(*panel, "Dim")->AddComponent<Image>()->color = style::kDim;  // takes the touches meant for below

  Image* window = Panel(*panel, {.name = "Window",
                                 .position = {0, 0},
                                 .size = kWindowSize,
                                 .color = style::kWindow,
                                 .radius = 32,
                                 .edge = PanelEdge::Solid});
  GameObject& w = window->gameObject();
  // Half the height, 390, since positions are measured from the window's middle. The header's
  // centre at 330 and height of 104 take it up to 382, and its width is 16 less than the window's,
  // so an 8-unit rim shows above and on both sides.
  const float top = kWindowSize.y / 2;
  Image* header = Panel(w, {.name = "Header",
                            .position = {0, top - 60},
                            .size = {kWindowSize.x - 16, 104},
                            .color = style::kHeader,
                            .radius = 26,
                            .edge = PanelEdge::Solid});
  Text(header->gameObject(), {.name = "Title",
                              .text = "MARKET",
                              .position = {-420, 0},
                              .size = {360, 80},
                              .fontSize = 58,
                              .color = style::kText,
                              .bold = true})
      ->alignment = TextAlignment::MiddleLeft;
  // The wallets span -40 to 260 and 275 to 485, which leaves room for the close button, whose left
  // edge is at 540.
  shop->cashLabel = AddWallet(header->gameObject(), "CashWallet", Icon::Cash, {110, 0}, 300);
  shop->diamondLabel = AddWallet(header->gameObject(), "DiamondWallet", Icon::Diamond, {380, 0}, 210);

  Text(w, {.name = "Subtitle",
           .text = "EXCHANGE DIAMONDS FOR CASH",
           .position = {0, top - 160},
           .size = {1100, 50},
           .fontSize = 40,
           .color = style::kText,
           .bold = true});
  Text(w, {.name = "Hint",
           .text = "Bigger packs pay more cash for every diamond.",
           .position = {0, top - 198},
           .size = {1100, 36},
           .fontSize = 26,
           .color = style::kSoftText,
           .bold = false});
  // With three offers the cards centre on -400, 0 and 400 and, being 360 wide, stand 40 apart. The
  // cast comes before the - 1 because an unsigned 0 - 1 would wrap to a huge number.
  for (size_t i = 0; i < game::kExchangeOffers.size(); ++i)
    shop->allButtons.push_back(AddOfferCard(w, *shop, i, (static_cast<float>(i) - 1) * 400));
  Text(w, {.name = "Footer",
           .text = "Diamonds are found while driving. Collect them to trade them here.",
           .position = {0, -top + 42},
           .size = {1100, 36},
           .fontSize = 24,
           .color = style::kSoftText,
           .bold = false});

  Image* closeFace = Panel(header->gameObject(), {.name = "CloseButton",
                                                  .position = {kWindowSize.x / 2 - 62, 0},
                                                  .size = {76, 76},
                                                  .color = {0.75f, 0.24f, 0.26f, 1},
                                                  .radius = 38,
                                                  .edge = PanelEdge::Solid});
  GameObject& closeObject = closeFace->gameObject();
  IconImage(closeObject, "Icon", Icon::Close, {0, 0}, 56);
  // The click is sent to OnClick on the button's own object, where this component sits, rather
  // than to the root like the dialog buttons.
  closeObject.AddComponent<game::CloseMarketButton>();
  auto* close = closeObject.AddComponent<Button>();
  close->onClick.AddAction(closeObject, "OnClick");
  // Goes in after the offers, so an offer's index is also its index in allButtons and the close
  // button comes last. The dialog buttons stay out of the list.
  shop->allButtons.push_back(close);
  panel->AddComponent<DialogKeys>()->cancel = close;  // Esc and a pad's B close the market

  Dialog confirmation = AddDialog(*panel, "ConfirmationParent", "CONFIRM EXCHANGE");
  // Each dialog has keys of its own on its root, separate from the panel's: here confirm stands
  // for YES and cancel for NO.
  auto* confirmationKeys = confirmation.root->AddComponent<DialogKeys>();
  confirmationKeys->confirm = ActionButton(*confirmation.box,
                                           {.name = "YesButton",
                                            .caption = "YES",
                                            .position = {-170, -140},
                                            .size = {280, 90},
                                            .fontSize = 37.8f,
                                            .face = style::kGreen,
                                            .captionColor = style::kText,
                                            .radius = 45,
                                            .edge = PanelEdge::Solid},
                                           *root, "Confirm");
  confirmationKeys->cancel = ActionButton(*confirmation.box,
                                          {.name = "NoButton",
                                           .caption = "NO",
                                           .position = {170, -140},
                                           .size = {280, 90},
                                           .fontSize = 37.8f,
                                           .face = style::kGrey,
                                           .captionColor = style::kText,
                                           .radius = 45,
                                           .edge = PanelEdge::Solid},
                                          *root, "CloseConfirmation");
  shop->confirmationParent = confirmation.root;
  // Only the message label is handed over, still empty; the confirmation's title stays as built.
  shop->confirmationLabel = confirmation.message;

  // Title and message start with ShopManager's own constants, and both labels are handed to it
  // further down, so the wording has one source.
  Dialog notEnough = AddDialog(*panel, "NotEnoughDiamondParent", std::string(game::ShopManager::kNotEnoughTitle));
  notEnough.message->text = std::string(game::ShopManager::kNotEnoughMessage);
  auto* notEnoughKeys = notEnough.root->AddComponent<DialogKeys>();
  // One button serves both keys: the assignment runs from right to left, so confirm and cancel
  // hold the same pointer and either one means OKAY.
  notEnoughKeys->confirm = notEnoughKeys->cancel = ActionButton(*notEnough.box,
                                                                {.name = "OkayButton",
                                                                 .caption = "OKAY",
                                                                 .position = {0, -140},
                                                                 .size = {320, 90},
                                                                 .fontSize = 37.8f,
                                                                 .face = style::kGreen,
                                                                 .captionColor = style::kText,
                                                                 .radius = 45,
                                                                 .edge = PanelEdge::Solid},
                                                                *root, "CloseNotEnoughDiamonds");
  shop->notEnoughDiamondParent = notEnough.root;
  shop->notEnoughTitle = notEnough.title;
  shop->notEnoughMessage = notEnough.message;
  return root;
}

void RegisterMarketContent(Engine& engine) {
  Resources& resources = engine.resources();
  // Only the recipe is registered; the tree is built when the lambda is called. The lambda refers
  // to the engine's own resources object, not a copy, so it stays usable after this function
  // returns for as long as that object exists.
  resources.RegisterTemplate(std::string(game::MarketParent::kTemplatePath),
                             [&resources] { return BuildMarketTemplate(resources); });
  resources.RegisterTemplate(std::string(kDailyRewardTemplatePath),
                             [&resources] { return BuildDailyRewardTemplate(resources); });
  RegisterMarketPreviewScene(engine);
}

}  // namespace cw::content
