// The garage's modal dialogs, its rating and follow prompts, the permission panels and the faders.
#include <string>

#include "content/garage/garage_ui.h"
#include "content/ui/ui_kit.h"
#include "game/garage/ask_permission_button.h"
#include "game/garage/check_permission.h"
#include "game/garage/disable_object_button.h"
#include "game/garage/garage_texts.h"
#include "game/garage/main_garage_manager.h"
#include "platform/ui/alpha_tween.h"
#include "platform/ui/button.h"
#include "platform/ui/focus_navigator.h"
#include "platform/ui/image.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/scale_tween.h"

namespace cw::content {

using namespace ui;

namespace {

// The two objects a builder needs back from MakeDialog: the root is what gets shown and hidden,
// the panel is what the texts and buttons are parented to and what pops. It is a short-lived
// handle held by value; the objects themselves belong to the canvas tree, so dropping the struct
// at the end of a builder destroys nothing.
struct Dialog {
  GameObject* root;
  GameObject* panel;
};

// A dialog: a shade over everything (it takes the touches) and a panel that pops in.
Dialog MakeDialog(GameObject& canvas, std::string name, Vec2 size) {
  // The name is copied here, not moved, because it is used again for the panel: "Message" gives a
  // root "Message" and a panel "MessagePanel".
  GameObject* root = FullScreen(canvas, name);
  Shade(*root);
  Image* panel =
      Panel(*root, {.name = name + "Panel", .position = {0, 0}, .size = size, .color = palette::kPanel, .radius = 28});
  AddPop(panel->gameObject());
  // Hidden from the start, while callers go on adding children to it. A caller has to store the
  // root in the manager, or nothing outside the builder has a reference with which to show it.
  root->SetActive(false);
  return {root, &panel->gameObject()};
}

// Enter presses `confirm`, Esc and a pad's B press `cancel` while `dialog` shows.
void Keys(GameObject& dialog, Button* confirm, Button* cancel) {
  // The keys live on the object that is shown and hidden, so each dialog brings its own pair. A
  // dialog with one button passes it twice, so Enter and Esc do the same thing; the follow prompts
  // pass null for `confirm` because neither of their two links is the default.
  auto* keys = dialog.AddComponent<DialogKeys>();
  keys->confirm = confirm;
  keys->cancel = cancel;
}

// `y` counts from the panel's top edge, so more negative is lower. The default suits a panel that
// starts with its heading; panels with an icon on top pass about -170 to -190 to clear it.
Label* Heading(GameObject& panel, std::string text, float y = -56) {
  Label* l = Text(panel, {.name = "Heading",
                          .text = std::move(text),
                          .position = {0, y},
                          .size = {760, 64},
                          .fontSize = 44,
                          .color = palette::kText,
                          .bold = true,
                          .alignment = TextAlignment::MiddleCenter,
                          .anchor = kTop});
  // A heading stays on one line: the box is 64 high for 44 point text and has no room for a second
  // one.
  l->wrap = false;
  return l;
}

// The text is aligned to the top of its box, so a short text stays close to the heading however
// large `height` is. Callers pass a smaller height for one line (50 or 60) and a larger one for
// longer text (130 in the market panel).
Label* Body(GameObject& panel, std::string text, float y, float height = 110) {
  return Text(panel, {.name = "Body",
                      .text = std::move(text),
                      .position = {0, y},
                      .size = {700, height},
                      .fontSize = 26,
                      .color = palette::kTextDim,
                      .bold = false,
                      .alignment = TextAlignment::UpperCenter,
                      .anchor = kTop});
}

// A button that hides `object` (a DisableObjectButton on the button itself).
Button* CloseButton(GameObject& parent, const ButtonLayout& layout, GameObject& object) {
  // ActionButton wants a target at once, but the real target is the button itself, which does not
  // exist until the call returns. The parent stands in for it and the action is then cleared;
  // without the clear, a click would also be sent to the parent.
  Button* b = ActionButton(parent, layout, parent, "OnClick");
  b->onClick.actions.clear();
  b->onClick.AddAction(b->gameObject(), "OnClick");
  // Only `object` is hidden, and the controller is not called. A button whose closing has to do
  // more than that is made with ActionButton and a method of `ui.target` instead, as the market's
  // CLOSE is.
  b->gameObject().AddComponent<game::DisableObjectButton>()->objectToDisable = &object;
  return b;
}

// Two price rows, "PRICE" and the balance, in one currency.
void PriceRows(GameObject& parent, Icon currency, const char* bankCaption, Ref<Label>& price, Ref<Label>& bank) {
  const char* captions[] = {"PRICE", bankCaption};
  // Pointers to the caller's two fields, in the same order as the captions, so one index picks
  // both: 0 is the price, 1 the balance. Swapping one array without the other would put the
  // balance under "PRICE".
  Ref<Label>* fields[] = {&price, &bank};
  for (int i = 0; i < 2; ++i) {
    // The first row sits at y = 20 and the second at 20 - 64 = -44.
    float y = 20 - static_cast<float>(i) * 64;
    Text(parent, {.name = "Caption",
                  .text = captions[i],
                  .position = {-250, y},
                  .size = {300, 44},
                  .fontSize = 26,
                  .color = palette::kTextDim,
                  .bold = true,
                  .alignment = TextAlignment::MiddleLeft});
    IconImage(parent, "Currency", currency, {70, y}, 40);
    *fields[i] = Text(parent, {.name = "Amount",
                               .text = "0",
                               .position = {214, y},
                               .size = {220, 50},
                               .fontSize = 34,
                               .color = palette::kText,
                               .bold = true,
                               .alignment = TextAlignment::MiddleLeft});
  }
}

// A prompt step: a panel that fades and slides in.
// One part of the shared confirmation dialog: its question and, under it, the name of what is
// about to be bought (returned). `field` holds the part, shown for its kind of purchase.
Label* ConfirmationPart(GameObject& panel, std::string name, std::string question, std::string labelName,
                        Ref<GameObject>& field, bool shown) {
  // The part is an empty node as large as the dialog's panel, so the heading and the label, both
  // placed from its top edge, land in the same spot for every kind of purchase. The parts lie on
  // top of each other, which is why only one may be shown at a time.
  GameObject* part = Node(panel, std::move(name), {0, 0}, {880, 560});
  field = part;
  Heading(*part, std::move(question));
  Label* label = Text(*part, {.name = std::move(labelName),
                              .text = "",
                              .position = {0, -118},
                              .size = {760, 50},
                              .fontSize = 34,
                              .color = palette::kAccent,
                              .bold = true,
                              .alignment = TextAlignment::MiddleCenter,
                              .anchor = kTop});
  part->SetActive(shown);
  return label;
}

// A step has no shade of its own, unlike a dialog: several steps share one full-screen parent that
// carries the shade, and each starts hidden. To show a step, both the step and its parent have to
// be active.
GameObject* PromptStep(GameObject& parent, std::string name, std::string heading, std::string body) {
  Image* panel =
      Panel(parent, {.name = name, .position = {0, 0}, .size = {860, 460}, .color = palette::kPanel, .radius = 28});
  GameObject& p = panel->gameObject();
  AddFade(p, 0, 1, 0.3f);
  // The panel rises from 120 below its place. The fade takes 0.3 s and the slide 0.4 s, so when
  // they start together the panel is already fully opaque for the last 0.1 s of the movement.
  AddSlide(p, {0, -120, 0}, {0, 0, 0}, 0.4f);
  Heading(p, std::move(heading), -64);
  Body(p, std::move(body), -120);
  p.SetActive(false);
  return &p;
}

// `from` and `to` are alphas. An opening fader goes from 1 to 0 and hides itself at the end; a
// closing one goes from 0 to 1 and stays, so the screen remains covered until someone else takes
// over.
GameObject* Fader(GameObject& canvas, std::string name, Color color, float from, float to, float seconds, float delay,
                  bool hideWhenDone) {
  GameObject* fader = FullScreen(canvas, std::move(name));
  auto* image = fader->AddComponent<Image>();
  image->color = color;
  // The image covers the whole screen, so as a raycast target it would take every touch, even when
  // nearly transparent.
  image->raycastTarget = false;
  AlphaTween* fade = AddFade(*fader, from, to, seconds, delay);
  if (hideWhenDone) {
    // DisableObjectButton is used here without a button: the end of the tween sends "OnClick" to
    // the fader, and the component answers by hiding the fader it sits on.
    fader->AddComponent<game::DisableObjectButton>()->objectToDisable = fader;
    fade->onFinished.AddAction(*fader, "OnClick");
  }
  fader->SetActive(false);
  return fader;
}

}  // namespace

// Builds each dialog under the canvas and stores the objects the manager has to show, hide or fill
// in its fields. Buttons reach the controller through `ui.target` by method name. The compiler
// does not check these strings, so renaming a method there means changing the string here too,
// including those with an unusual spelling.
void BuildDialogs(GarageUi& ui) {
  game::MainGarageManager& g = ui.garage;
  GameObject& canvas = ui.canvas;

  // The shared confirmation dialog, with the car purchase part in it.
  Dialog buy = MakeDialog(canvas, "BuyConfirmation", {880, 560});
  // One dialog serves three kinds of purchase and two currencies by switching its parts and price
  // rows. The buttons are shared and carry no argument: YES sends the same "ConfirmYes" for a car,
  // a customisation step or a map, so the controller has to know by itself what is being bought.
  g.buyConfirmationParent = buy.root;
  g.buyConfirmationPivot = buy.panel;
  g.buyCarNameLabel = ConfirmationPart(*buy.panel, "BuyCarPart", "BUY THIS CAR?", "CarName", g.buyconfirmcaryes, true);
  // The customisation part: what is about to be bought (the step's name).
  g.customizationDialogLabel = ConfirmationPart(*buy.panel, "BuyCustomizationPart", "APPLY TO YOUR CAR?", "StepName",
                                                g.customizationDialogPart, false);
  // The map part: which map the price unlocks.
  g.buyMapNameLabel = ConfirmationPart(*buy.panel, "BuyMapPart", "UNLOCK THIS MAP?", "MapName", g.buyMapPart, false);
  GameObject* cashRows = Node(*buy.panel, "CashPriceConfirmation", {0, 0}, {880, 200});
  g.cashPriceConfirmationParent = cashRows;
  PriceRows(*cashRows, Icon::Coin, "YOUR CASH", g.buyPriceLabel, g.buyBankLabel);
  GameObject* diamondRows = Node(*buy.panel, "DiamondPriceConfirmation", {0, 0}, {880, 200});
  g.diamondPriceConfirmationParent = diamondRows;
  PriceRows(*diamondRows, Icon::Gem, "YOUR DIAMONDS", g.diamondConfirmPriceLabel, g.diamondConfirmBankLabel);
  // Both sets of rows occupy the same place, so one has to be hidden whenever the other is shown.
  // The dialog starts out as a car purchase in cash.
  diamondRows->SetActive(false);
  Button* buyNo =
      ActionButton(*buy.panel, {"BuyNoButton", "NO", {-150, 52}, {250, 90}, ButtonStyle::Secondary, kBottom, 32},
                   ui.target, "BuyNo");
  Button* buyYes = ActionButton(
      *buy.panel,
      {"BuyYesButton", "YES, BUY", {150, 52}, {250, 90}, ButtonStyle::Primary, kBottom, 32, true, Icon::Check},
      ui.target, "ConfirmYes");
  Keys(*buy.root, buyYes, buyNo);

  // Messages: pop in, fade out, then hide.
  Dialog message = MakeDialog(canvas, "Message", {900, 440});
  g.messageParent = message.root;
  g.messagePivot = message.panel;
  // This relies on MakeDialog having put a ScaleTween on the panel through AddPop; the result is
  // used without a null check. The pop then starts at a hundredth of full size.
  message.panel->GetComponent<ScaleTween>()->from = {0.01f, 0.01f, 0.01f};
  // The fade sits on the root, so it is separate from the pop on the panel. Closing takes two
  // steps: OK sends "CloseMessage", while "DisableMessage" is sent only when this fade has
  // finished.
  AddFade(*message.root, 1, 0, 0.25f)->onFinished.AddAction(ui.target, "DisableMessage");
  IconImage(*message.panel, "Icon", Icon::Wrench, {0, -70}, 64, palette::kAccent, kTop);
  g.messageLabel = Text(*message.panel, {.name = "Text",
                                         .text = "",
                                         .position = {0, 10},
                                         .size = {780, 190},
                                         .fontSize = 30,
                                         .color = palette::kText,
                                         .bold = false,
                                         .alignment = TextAlignment::MiddleCenter});
  Button* messageOk =
      ActionButton(*message.panel, {"MessageOkButton", "OK", {0, 48}, {240, 86}, ButtonStyle::Primary, kBottom, 32},
                   ui.target, "CloseMessage");
  Keys(*message.root, messageOk, messageOk);

  // Warnings sit at the top and do not block the garage.
  Image* warning = Panel(canvas, {.name = "MainWarning",
                                  .position = {0, -150},
                                  .size = {1040, 190},
                                  .color = {0.32f, 0.08f, 0.06f, 0.95f},
                                  .radius = 24,
                                  .anchor = kTop});
  // The panel hangs directly on the canvas, with no full-screen root, shade or key handling, so
  // touches outside it still reach the garage.
  GameObject& w = warning->gameObject();
  AddPop(w);
  IconImage(w, "Icon", Icon::Warning, {30, 0}, 64, {1, 0.8f, 0.3f, 1}, kLeft);
  g.mainWarningLabel = Text(w, {.name = "Text",
                                .text = "",
                                .position = {-30, 0},
                                .size = {760, 160},
                                .fontSize = 26,
                                .color = palette::kText,
                                .bold = false,
                                .alignment = TextAlignment::MiddleLeft});
  // `w` is passed twice: it is the button's parent and also the object to hide, so the button
  // closes the very panel it sits on.
  CloseButton(w, {"WarningOkButton", "OK", {-30, 0}, {130, 76}, ButtonStyle::Secondary, kRight, 28}, w);
  w.SetActive(false);
  g.mainWarningParent = &w;

  // Leaving the game.
  Dialog exit = MakeDialog(canvas, "ExitGame", {800, 420});
  g.exitGameConfirmation = exit.root;
  g.exitGamePivot = exit.panel;
  Heading(*exit.panel, "LEAVE THE GAME?");
  // The label is kept in the manager as well, so the text given here is only its starting value.
  g.exitGameLabel = Body(*exit.panel, std::string(game::garage_texts::kExitSaved), -126, 60);
  Button* stay = CloseButton(
      *exit.panel, {"StayButton", "STAY", {-140, 52}, {240, 90}, ButtonStyle::Secondary, kBottom, 32}, *exit.root);
  Button* quit = ActionButton(
      *exit.panel,
      {"QuitConfirmButton", "QUIT", {140, 52}, {240, 90}, ButtonStyle::Danger, kBottom, 32, true, Icon::Power},
      ui.target, "ExitGame");
  // Enter quits and Esc stays, so pressing Esc again while this question is open does not leave
  // the game.
  Keys(*exit.root, quit, stay);

  // The market panel: the shop's own replaces this one when it is there.
  Dialog store = MakeDialog(canvas, "StorePanel", {900, 520});
  // The whole root, shade included, fades in over 0.2 s while the panel pops.
  AddFade(*store.root, 0, 1, 0.2f);
  g.storePanel = store.root;
  IconImage(*store.panel, "Coin", Icon::Coin, {-60, -82}, 80, Color::White(), kTop);
  IconImage(*store.panel, "Gem", Icon::Gem, {60, -82}, 80, Color::White(), kTop);
  Heading(*store.panel, "MARKET", -170);
  Body(*store.panel, "The market is not open yet. Earn cash by driving, with free videos and from the daily calendar.",
       -226, 130);
  Button* closeStore =
      ActionButton(*store.panel, {"CloseMarketButton", "CLOSE", {0, 52}, {260, 90}, ButtonStyle::Primary, kBottom, 32},
                   ui.target, "CloseMarket");
  Keys(*store.root, closeStore, closeStore);

  // Rewarded video.
  Dialog ad = MakeDialog(canvas, "AdLoading", {860, 500});
  g.adLoadingParent = ad.root;
  IconImage(*ad.panel, "Play", Icon::Play, {0, -82}, 76, palette::kGreen, kTop);
  Heading(*ad.panel, "FREE CASH", -168);
  // The 500 here and in "+500 CASH" below is plain text. Neither sets the amount that is paid out,
  // so both have to be kept in step with it by hand.
  Body(*ad.panel, "Watch a short video and get 500 cash. If it is not ready yet, try again in a moment.", -240, 110);
  Button* later = CloseButton(
      *ad.panel, {"AdCloseButton", "LATER", {-150, 52}, {250, 90}, ButtonStyle::Secondary, kBottom, 30}, *ad.root);
  // The method name is spelled this way on purpose of matching: it has to be the controller's name
  // letter for letter. LATER, by contrast, only hides the dialog and tells the controller nothing.
  Button* watch = ActionButton(
      *ad.panel,
      {"WatchVideoButton", "WATCH", {150, 52}, {250, 90}, ButtonStyle::Success, kBottom, 32, true, Icon::Play},
      ui.target, "rEWARDVIEDO");
  Keys(*ad.root, watch, later);

  Dialog reward = MakeDialog(canvas, "RewardAdSuccess", {760, 440});
  g.rewardAdSuccesParent = reward.root;
  IconImage(*reward.panel, "Coin", Icon::Coin, {0, -90}, 96, Color::White(), kTop);
  Heading(*reward.panel, "+500 CASH", -190);
  Body(*reward.panel, "Added to your wallet.", -252, 50);
  Button* great =
      ActionButton(*reward.panel, {"RewardOkButton", "GREAT", {0, 48}, {260, 90}, ButtonStyle::Primary, kBottom, 32},
                   ui.target, "CloseRewardedAdSucces");
  Keys(*reward.root, great, great);

  Dialog purchased = MakeDialog(canvas, "PurchasedCar", {760, 400});
  g.purchasedCarParent = purchased.root;
  Heading(*purchased.panel, "NEW CAR!");
  Body(*purchased.panel, "It is waiting for you in the garage.", -126, 60);
  Button* purchasedOk =
      ActionButton(*purchased.panel, {"PurchasedOkButton", "OK", {0, 48}, {240, 86}, ButtonStyle::Primary, kBottom, 32},
                   ui.target, "ClosePurchased");
  Keys(*purchased.root, purchasedOk, purchasedOk);

  Dialog career = MakeDialog(canvas, "NewCareerCreated", {900, 460});
  g.newCareerCreatedParent = career.root;
  Heading(*career.panel, "WELCOME TO YOUR GARAGE");
  Body(*career.panel, "Your first car is ready on the platform.", -130, 60);
  // The two buttons send different messages: SKIP sends "DisableCareerCreatedParent", while TELL
  // ME MORE sends "CloseCareerCreatedParent". Enter takes the second, Esc the first.
  Button* skip = ActionButton(*career.panel,
                              {"CareerSkipButton", "SKIP", {-150, 52}, {250, 90}, ButtonStyle::Secondary, kBottom, 30},
                              ui.target, "DisableCareerCreatedParent");
  Button* more = ActionButton(
      *career.panel, {"CareerOkButton", "TELL ME MORE", {150, 52}, {250, 90}, ButtonStyle::Primary, kBottom, 26},
      ui.target, "CloseCareerCreatedParent");
  Keys(*career.root, more, skip);

  // The storage permission (screenshots).
  GameObject* required = FullScreen(canvas, "PermissionRequired");
  // This panel is put together by hand because it differs from a dialog: the shade is almost
  // opaque (0.96), nothing pops, and there is neither a close button nor an Esc key. ALLOW is the
  // only control on it.
  Shade(*required, {0.02f, 0.02f, 0.03f, 0.96f});
  Image* requiredPanel = Panel(
      *required, {.name = "Panel", .position = {0, 0}, .size = {900, 440}, .color = palette::kPanel, .radius = 28});
  Heading(requiredPanel->gameObject(), "STORAGE ACCESS NEEDED");
  Body(requiredPanel->gameObject(), "The garage needs to read its files. Allow access to go on.", -130, 80);
  Button* allowFirst =
      ActionButton(requiredPanel->gameObject(),
                   {"AllowStorageButton", "ALLOW", {0, 52}, {260, 90}, ButtonStyle::Primary, kBottom, 32},
                   requiredPanel->gameObject(), "OnClick");
  allowFirst->onClick.actions.clear();
  allowFirst->onClick.AddAction(allowFirst->gameObject(), "OnClick");
  auto* asker = allowFirst->gameObject().AddComponent<game::AskPermissionButton>();
  asker->mgm = &g;
  // The component holds a reference to itself, which can be set only once it exists. The manager
  // gets this first one in `g.apb`; the second ALLOW button further down has its own component and
  // is not stored there.
  asker->apb = asker;
  g.apb = asker;
  required->SetActive(false);
  // The check runs on its first frame, so it lives on an object that is shown: the controller's.
  auto* check = ui.target.AddComponent<game::CheckPermission>();
  // Both fields are filled right after the component is added, in the same call, so they are in
  // place before its first frame. The panel has to be built before this point for the same reason.
  check->PermissionRequiredParent = required;
  check->mgm = &g;

  Dialog window = MakeDialog(canvas, "PermissionWindow", {900, 460});
  g.permissionRequiredWindowParent = window.root;
  // "Ask" and "Denied" are two pages of the same size in one window, and one replaces the other.
  // The buttons belong to the window's panel, not to a page, so ALLOW and LATER remain usable
  // after a refusal.
  GameObject* ask = Node(*window.panel, "Ask", {0, 0}, {900, 460});
  Heading(*ask, "ALLOW STORAGE ACCESS");
  Body(*ask, "Screenshots are saved to your device.", -130, 60);
  g.permissionAskParent = ask;
  GameObject* denied = Node(*window.panel, "Denied", {0, 0}, {900, 460});
  Heading(*denied, "ACCESS REFUSED");
  Body(*denied, "Without storage access no screenshot can be saved. You can allow it at any time.", -130, 90);
  denied->SetActive(false);
  g.permissionDeniedParent = denied;
  Button* allowAgain = ActionButton(
      *window.panel, {"AllowAgainButton", "ALLOW", {150, 52}, {250, 90}, ButtonStyle::Primary, kBottom, 32},
      *window.panel, "OnClick");
  allowAgain->onClick.actions.clear();
  allowAgain->onClick.AddAction(allowAgain->gameObject(), "OnClick");
  auto* asker2 = allowAgain->gameObject().AddComponent<game::AskPermissionButton>();
  asker2->mgm = &g;
  asker2->apb = asker2;
  Button* permissionLater = CloseButton(
      *window.panel, {"PermissionLaterButton", "LATER", {-150, 52}, {250, 90}, ButtonStyle::Secondary, kBottom, 30},
      *window.root);
  Keys(*window.root, allowAgain, permissionLater);

  Dialog thanks = MakeDialog(canvas, "ThanksForPermission", {700, 300});
  g.thanksForPermissionParent = thanks.root;
  // This dialog has no button and no keys, so the player cannot dismiss it from here; hiding it is
  // up to the code that shows it.
  Heading(*thanks.panel, "THANK YOU!", -120);
}

// Builds two groups of prompts, one for rating and one for following. In each group the
// full-screen parent with its shade fades in once and the steps change on top of it. The steps do
// not know each other: each button only reports to the controller, which decides what comes next.
void BuildPrompts(GarageUi& ui) {
  game::MainGarageManager& g = ui.garage;
  GameObject& canvas = ui.canvas;

  GameObject* rating = FullScreen(canvas, "AskForEnying");
  Shade(*rating);
  AddFade(*rating, 0, 1, 0.35f);
  rating->SetActive(false);
  g.askForEnyingParent = rating;

  GameObject* ask =
      PromptStep(*rating, "AskForEnyingPivot", "ENJOYING THE GARAGE?", "Tell us how your first drives went.");
  Button* notReally =
      ActionButton(*ask, {"NotEnyingButton", "NOT REALLY", {-160, 56}, {270, 90}, ButtonStyle::Secondary, kBottom, 28},
                   ui.target, "NotEnyingButton");
  Button* yes = ActionButton(
      *ask, {"EnyingButton", "YES!", {160, 56}, {270, 90}, ButtonStyle::Primary, kBottom, 32, true, Icon::Star},
      ui.target, "EnyingButton");
  // The keys go on the step, not on the shared parent: five steps live under `rating`, and Enter
  // or Esc has to press a button of the one being shown.
  Keys(*ask, yes, notReally);
  g.askForEnyingPivot = ask;

  GameObject* enjoying =
      PromptStep(*rating, "EnyingPivot", "GREAT TO HEAR!", "Would you rate the game in the store? It helps a lot.");
  Button* noReview =
      ActionButton(*enjoying, {"NoReviewButton", "LATER", {-160, 56}, {270, 90}, ButtonStyle::Secondary, kBottom, 28},
                   ui.target, "NoReviewButton");
  Button* review = ActionButton(
      *enjoying, {"ReviewButton", "RATE", {160, 56}, {270, 90}, ButtonStyle::Primary, kBottom, 32, true, Icon::Star},
      ui.target, "ReviewButton");
  Keys(*enjoying, review, noReview);
  g.enyingPivot = enjoying;

  GameObject* notEnjoying =
      PromptStep(*rating, "NotEnyingPivot", "SORRY TO HEAR THAT", "We read every note: tell us what to make better.");
  // The closing buttons of this step, of the follow step and of the thanks step all send
  // "DisableEnyingAsk", so the prompt ends the same way from each of them.
  Button* sorryClose = ActionButton(
      *notEnjoying, {"NotEnyingCloseButton", "CLOSE", {0, 56}, {270, 90}, ButtonStyle::Primary, kBottom, 30}, ui.target,
      "DisableEnyingAsk");
  Keys(*notEnjoying, sorryClose, sorryClose);
  g.notEnyingPivot = notEnjoying;

  GameObject* follow =
      PromptStep(*rating, "EnyingFollowPivot", "FOLLOW US", "New cars and events are shown first on our pages.");
  // Both links call one method, and the number at the end tells it which was pressed. The three
  // buttons just fit in a row: they span -350 to -110, -100 to 140 and 160 to 360 in a panel that
  // reaches from -430 to 430.
  ActionButton(*follow, {"EnyingFollow1Button", "COMMUNITY", {-230, 56}, {240, 90}, ButtonStyle::Primary, kBottom, 26},
               ui.target, "EnyingFollowButton", 1);
  ActionButton(*follow, {"EnyingFollow2Button", "NEWS", {20, 56}, {240, 90}, ButtonStyle::Primary, kBottom, 26},
               ui.target, "EnyingFollowButton", 2);
  Button* followSkip = ActionButton(
      *follow, {"EnyingFollowSkipButton", "SKIP", {260, 56}, {200, 90}, ButtonStyle::Secondary, kBottom, 26}, ui.target,
      "DisableEnyingAsk");
  Keys(*follow, nullptr, followSkip);
  g.enyingFollowPivot = follow;

  GameObject* thanks = PromptStep(*rating, "ThanksForEnyingPivot", "THANK YOU!", "See you on the road.");
  Button* thanksClose =
      ActionButton(*thanks, {"ThanksEnyingCloseButton", "CLOSE", {0, 56}, {270, 90}, ButtonStyle::Primary, kBottom, 30},
                   ui.target, "DisableEnyingAsk");
  Keys(*thanks, thanksClose, thanksClose);
  g.thanksForEnyingPivot = thanks;

  GameObject* following = FullScreen(canvas, "AskForFollowing");
  Shade(*following);
  AddFade(*following, 0, 1, 0.3f);
  following->SetActive(false);
  g.askForFollowingParent = following;
  // The same words as the follow step of the rating prompt, but under another parent and with
  // other methods ("FollowButton", "DisableFollowAsk"), so this prompt can be shown without the
  // rating one.
  GameObject* askFollow =
      PromptStep(*following, "AskForFollowingPivot", "FOLLOW US", "New cars and events are shown first on our pages.");
  ActionButton(*askFollow, {"Follow1Button", "COMMUNITY", {-230, 56}, {240, 90}, ButtonStyle::Primary, kBottom, 26},
               ui.target, "FollowButton", 1);
  ActionButton(*askFollow, {"Follow2Button", "NEWS", {20, 56}, {240, 90}, ButtonStyle::Primary, kBottom, 26}, ui.target,
               "FollowButton", 2);
  Button* followClose = ActionButton(
      *askFollow, {"FollowCloseButton", "CLOSE", {260, 56}, {200, 90}, ButtonStyle::Secondary, kBottom, 26}, ui.target,
      "DisableFollowAsk");
  Keys(*askFollow, nullptr, followClose);
  g.askForFollowingPivot = askFollow;
  GameObject* thanksFollow =
      PromptStep(*following, "ThanksForFollowingPivot", "THANKS FOR FOLLOWING!", "See you there.");
  Button* thanksFollowClose = ActionButton(
      *thanksFollow, {"ThanksFollowCloseButton", "CLOSE", {0, 56}, {270, 90}, ButtonStyle::Primary, kBottom, 30},
      ui.target, "DisableFollowAsk");
  Keys(*thanksFollow, thanksFollowClose, thanksFollowClose);
  g.thanksForFollowingPivot = thanksFollow;
}

void BuildFaders(GarageUi& ui) {
  game::MainGarageManager& g = ui.garage;
  GameObject& canvas = ui.canvas;
  GameObject* still = FullScreen(canvas, "RenderedTexture");
  // No texture is set here; the manager gets the hidden object, and a picture has to be assigned
  // before showing it is of use. Like the faders, it lets touches through.
  still->AddComponent<RawImage>()->raycastTarget = false;
  still->SetActive(false);
  g.renderedTextureObject = still;

  // With a 0.1 s delay and a 0.9 s fade, the black is gone after 1 s. The loading fader below
  // takes 0.25 + 0.6 = 0.85 s.
  g.fadeStart = Fader(canvas, "FadeStart", {0, 0, 0, 1}, 1, 0, 0.9f, 0.1f, true);
  GameObject* loading = Fader(canvas, "FadeLoading", {0.03f, 0.035f, 0.045f, 1}, 1, 0, 0.6f, 0.25f, true);
  // The text is a child of the fader, so it disappears with it when the fade is done.
  Text(*loading, {.name = "Text",
                  .text = "LOADING",
                  .position = {0, 0},
                  .size = {600, 80},
                  .fontSize = 40,
                  .color = palette::kTextDim,
                  .bold = true});
  g.fadeLoading = loading;
  // The last three faders end fully black and do not hide themselves. Hiding them at the end would
  // bring the garage back into view for a moment, just when it should stay covered.
  g.fadeClose = Fader(canvas, "FadeClose", {0, 0, 0, 1}, 0, 1, 0.3f, 0, false);
  g.nextFade = Fader(canvas, "NextFade", {0, 0, 0, 1}, 0, 1, 0.25f, 0, false);
  g.restartSceneFirstFader = Fader(canvas, "RestartFader", {0, 0, 0, 1}, 0, 1, 0.3f, 0, false);
}

}  // namespace cw::content
