// The scoring widgets of the driving HUD: the drift and jump popup with its praise, the best-score
// popup, the "+N" nitro label, the cash-bonus and pickup-cash panels, the double-drift button and
// its boost bar, and the short effect banners (double score, repaired, new tyres).
#include <string>

#include "content/driving/driving_ui.h"
#include "content/ui/ui_kit.h"
#include "game/driving/menu_controller.h"
#include "game/driving/slider_decrease_value_over_time.h"
#include "platform/ui/alpha_tween.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/position_tween.h"
#include "platform/ui/scale_tween.h"
#include "platform/ui/slider.h"

namespace cw::content {

using namespace ui;

namespace {

constexpr Color kGold{1.0f, 0.8f, 0.2f, 1};
constexpr Color kNitroBlue{0.35f, 0.75f, 1.0f, 1};

// A panel that rises and fades away, then runs `done` on the controller.
void RiseAndFade(DrivingUi& ui, GameObject& object, float rise, float seconds, const char* done) {
  // The slide starts from the place the object has now, so the object must be positioned before
  // this is called.
  const Vec3 at = object.transform().localPosition();
  AddSlide(object, at, at + Vec3{0, rise, 0}, seconds);
  // The fade waits for 40% of the time and runs for the other 60%, so it ends together with the
  // slide. For 1.4 s that is a wait of 0.56 s and a fade of 0.84 s.
  AlphaTween* fade = AddFade(object, 1, 0, seconds * 0.6f, seconds * 0.4f);
  // The operation is found by its name on the controller's object, so the string must match the
  // name used there. It runs when the fade ends, which is also when the slide ends. With a null
  // `done` the object just stays faded out.
  if (done) fade->onFinished.AddAction(ui.target, done);
}

Image* Backing(GameObject& parent, Vec2 size, Color color = palette::kPanel) {
  // A radius of half the height rounds the ends fully: a panel 84 high gets a radius of 42.
  Image* back = Panel(parent, {.name = "Panel", .size = size, .color = color, .radius = size.y / 2});
  // The backing takes no touches, so it can lie over the driving controls without blocking them.
  back->raycastTarget = false;
  return back;
}

// The labels hang under the backing panel and not directly under the popup, so their positions are
// measured from the panel. The controller keeps pointers to the popup and its three labels and
// changes them while driving; the texts set here are just starting values.
void BuildScorePopup(DrivingUi& ui, GameObject& slot) {
  game::MenuController& m = ui.menu;
  GameObject* popup = Node(slot, "ScorePopup", {0, -150}, {720, 170}, kTop);
  m.scorePopup = popup;
  Image* back = Backing(*popup, {720, 170}, {0.05f, 0.06f, 0.08f, 0.72f});
  m.scoreTypeLabel = Text(back->gameObject(), {.name = "ScoreType",
                                               .text = "DRIFT",
                                               .position = {0, 34},
                                               .size = {700, 80},
                                               .fontSize = 62,
                                               .bold = true,
                                               .wrap = false});
  m.scoreLabel = Text(back->gameObject(), {.name = "Score",
                                           .text = "0 m",
                                           .position = {0, -40},
                                           .size = {500, 60},
                                           .fontSize = 46,
                                           .bold = true,
                                           .wrap = false});
  Label* multiplier = Text(back->gameObject(), {.name = "Multiplier",
                                                .text = "x1",
                                                .position = {-40, -40},
                                                .size = {140, 60},
                                                .fontSize = 44,
                                                .color = palette::kAccent,
                                                .bold = true,
                                                .anchor = kRight});
  // The multiplier has its own active flag and starts off, so showing the popup does not show "x1"
  // as well. It has to be switched on separately.
  multiplier->gameObject().SetActive(false);
  m.multiplierLabel = multiplier;
  // This fade has no finish action, unlike the best-score popup's. Nothing in this builder
  // switches the popup off again once it has faded.
  AddFade(*popup, 1, 0, 0.4f);
  AddPop(*popup, 0.25f);
  popup->SetActive(false);
}

void BuildBestScorePopup(DrivingUi& ui, GameObject& slot) {
  game::MenuController& m = ui.menu;
  GameObject* popup = Node(slot, "BestScorePopup", {0, -340}, {520, 130}, kTop);
  m.bestScorePopup = popup;
  Image* back = Backing(*popup, {520, 130}, {0.12f, 0.09f, 0.02f, 0.85f});
  m.bestScoreText = Text(back->gameObject(), {.name = "BestText",
                                              .text = "BEST DRIFT!",
                                              .position = {30, 24},
                                              .size = {420, 60},
                                              .fontSize = 40,
                                              .color = kGold,
                                              .bold = true,
                                              .wrap = false});
  m.bestScoreLabel = Text(back->gameObject(), {.name = "BestValue",
                                               .text = "0",
                                               .position = {30, -30},
                                               .size = {420, 50},
                                               .fontSize = 38,
                                               .bold = true,
                                               .wrap = false});
  // The popup holds for 2.2 s and fades for 0.8 s, so "DisableBestScore" runs 3 s after the fade
  // starts.
  AddFade(*popup, 1, 0, 0.8f, 2.2f)->onFinished.AddAction(ui.target, "DisableBestScore");
  // The star is a sibling of the popup and not a child. It therefore has its own active flag and
  // its own fade, and must be shown in its own right.
  GameObject* effect = Node(slot, "BestScoreEffect", {-200, -405}, {120, 120}, kTop);
  IconImage(*effect, "Star", Icon::Star, {0, 0}, 110, kGold);
  AddFade(*effect, 1, 0, 0.9f, 0.6f);
  // The star grows from 0.2 to 1.3 of its size in 0.5 s, while its fade waits 0.6 s. It reaches
  // full size before it begins to vanish.
  ScaleTween* burst = AddPop(*effect, 0.5f);
  burst->from = {0.2f, 0.2f, 1};
  burst->to = {1.3f, 1.3f, 1};
  m.bestScoreEffect = effect;
  effect->SetActive(false);
  popup->SetActive(false);
}

void BuildRewardLabels(DrivingUi& ui, GameObject& slot) {
  game::MenuController& m = ui.menu;
  // "+N" nitro, over the nitro gauge at the bottom.
  GameObject* nos = Node(slot, "ExtraNosPanel", {0, 330}, {260, 70}, kBottom);
  IconImage(*nos, "Icon", Icon::Nitro, {-70, 0}, 56, kNitroBlue);
  m.extraNosLabel = Text(*nos, {.name = "ExtraNosLabel",
                                .text = "+0",
                                .position = {40, 0},
                                .size = {180, 70},
                                .fontSize = 46,
                                .color = kNitroBlue,
                                .bold = true,
                                .wrap = false});
  // The tweens are added after Node has placed the panel, because the slide reads the resting
  // position. The panel rises 90 units from there over 1.4 s.
  RiseAndFade(ui, *nos, 90, 1.4f, "DisableExtraNosLabel");
  m.extraNosPanel = nos;
  nos->SetActive(false);

  // The running cash bonus, under the score popup; it flies up and fades as it is paid.
  GameObject* bonus = Node(slot, "BonusPanel", {0, 0}, {360, 84});
  // The slide below moves the outer node from zero, which would wipe out an offset set on that
  // node. The 120 units of layout offset therefore sit on this inner body, which rides along with
  // it.
  GameObject* bonusBody = Node(*bonus, "Body", {0, 120}, {360, 84});
  Backing(*bonusBody, {360, 84}, {0.05f, 0.2f, 0.08f, 0.8f});
  IconImage(*bonusBody, "Icon", Icon::Cash, {-120, 0}, 60);
  m.bonusLabel = Text(*bonusBody, {.name = "BonusLabel",
                                   .text = "0",
                                   .position = {30, 0},
                                   .size = {240, 70},
                                   .fontSize = 46,
                                   .color = palette::kGreen,
                                   .bold = true,
                                   .wrap = false});
  // The slide takes 0.9 s. The fade waits 0.3 s and lasts 0.6 s, so the two end at the same
  // moment.
  AddSlide(*bonus, {}, {0, 260, 0}, 0.9f);
  AddFade(*bonus, 1, 0, 0.6f, 0.3f);
  m.bonusPanel = bonus;
  bonus->SetActive(false);

  // Cash picked up in the street.
  GameObject* cash = Node(slot, "GeneralCashPanel", {0, -520}, {300, 80}, kTop);
  Backing(*cash, {300, 80}, {0.05f, 0.2f, 0.08f, 0.8f});
  IconImage(*cash, "Icon", Icon::Cash, {-100, 0}, 56);
  // The plus sign is a label of its own, so the value label beside it holds the bare number. The
  // nitro label differs: its text carries the sign, as in "+0".
  Text(*cash, {.name = "Plus", .text = "+", .position = {-50, 0}, .size = {40, 70}, .fontSize = 44, .bold = true});
  m.generalCashLabel = Text(*cash, {.name = "GeneralCashLabel",
                                    .text = "0",
                                    .position = {40, 0},
                                    .size = {160, 70},
                                    .fontSize = 44,
                                    .color = palette::kGreen,
                                    .bold = true,
                                    .wrap = false});
  // With 1.5 s in total, the cash stays solid for 0.6 s and then fades for 0.9 s while it still
  // rises.
  RiseAndFade(ui, *cash, 80, 1.5f, "DisableGeneralCash");
  m.generalCashPanel = cash;
  cash->SetActive(false);
}

// Double drift: a diamond buys 10 s of doubled drift distance; the bar drains while it runs.
void BuildDoubleDrift(DrivingUi& ui, GameObject& hud) {
  game::MenuController& m = ui.menu;
  GameObject* holder = Node(hud, "DoubleDrift", {-40, -120}, {240, 150}, kTopRight);
  // The holder is registered and not the button, so that whatever is done to this pivot reaches
  // both the button and the boost panel inside it.
  m.guiScalePivots.push_back(&holder->transform());
  Button* button = ActionButton(*holder,
                                {.name = "DoubleDriftButton",
                                 .caption = "x2 DRIFT",
                                 .position = {0, 20},
                                 .size = {220, 80},
                                 .style = ButtonStyle::Primary,
                                 .fontSize = 30},
                                ui.target, "DoubleDrift");
  // The button joins a list shared with the controller, so it is appended and entries already
  // there are kept.
  m.allGamePlayButtons.push_back(button);
  // The price is a child of the button and so disappears with it when the button is hidden.
  GameObject* price = Node(button->gameObject(), "Price", {0, -62}, {140, 40});
  IconImage(*price, "Gem", Icon::Diamond, {-26, 0}, 36);
  Text(*price,
       {.name = "PriceLabel", .text = "1", .position = {18, 0}, .size = {60, 40}, .fontSize = 30, .bold = true});
  // The controller gets the button's own object, not the holder. Hiding the holder would take the
  // boost panel away too.
  m.doubleDriftButton = &button->gameObject();

  // The panel has the same centre as the button, {0, 20}, and starts hidden while the button
  // starts visible. The two are meant to take turns in this place.
  GameObject* boost = Node(*holder, "BoostPanel", {0, 20}, {240, 100});
  Backing(*boost, {240, 100});
  Text(*boost, {.name = "Title",
                .text = "DRIFT x2",
                .position = {0, 18},
                .size = {220, 44},
                .fontSize = 32,
                .color = palette::kAccent,
                .bold = true,
                .wrap = false});
  GameObject* bar = Node(*boost, "BoostSlider", {0, -24}, {190, 14});
  Image* fill = Bar(*bar, "Fill", {0, 0}, {190, 14}, palette::kAccent);
  auto* slider = bar->AddComponent<Slider>();
  slider->fillImage = fill;
  // A value of 1 is a full bar, the state from which it drains.
  slider->SetValue(1);
  // The draining component sits on the slider's own object. No running time is set here, so a
  // change to the length of the boost does not belong in this builder.
  bar->AddComponent<game::SliderDecreaseValueOverTime>();
  m.boostSlider = slider;
  m.boostPanel = boost;
  boost->SetActive(false);
}

// Builds one hidden banner and returns it for the caller to store in the controller, since each
// banner goes to a different field.
GameObject* Banner(DrivingUi& ui, GameObject& slot, const char* name, const char* text, Icon icon, Color color,
                   float y) {
  GameObject* banner = Node(slot, name, {0, y}, {560, 96});
  Backing(*banner, {560, 96});
  IconImage(*banner, "Icon", icon, {-210, 0}, 64, color);
  Text(*banner, {.name = "Label",
                 .text = text,
                 .position = {40, 0},
                 .size = {440, 80},
                 .fontSize = 44,
                 .color = color,
                 .bold = true,
                 .wrap = false});
  // The banner holds for 1.2 s and fades for 0.6 s. After 1.8 s it calls "DisableEffects", the
  // same operation for all three banners, so that operation is not told which one finished.
  AddFade(*banner, 1, 0, 0.6f, 1.2f)->onFinished.AddAction(ui.target, "DisableEffects");
  banner->SetActive(false);
  return banner;
}

}  // namespace

// Needs the HUD from BuildDrivingHud: `score` and `root` are used without a null check. The
// double-drift button goes under the root because it is a standing control, while the popups share
// the score slot.
void BuildScoreWidgets(DrivingUi& ui, DrivingHud& hud) {
  game::MenuController& m = ui.menu;
  BuildScorePopup(ui, *hud.score);
  BuildBestScorePopup(ui, *hud.score);
  BuildRewardLabels(ui, *hud.score);
  BuildDoubleDrift(ui, *hud.root);
  // The three banners use the same place, 160 units above the slot's centre, and differ in text,
  // icon and colour.
  m.doubleScoreEffect = Banner(ui, *hud.score, "DoubleScoreEffect", "SCORE x2", Icon::Star, kGold, 160);
  m.repairedEffect = Banner(ui, *hud.score, "RepairedEffect", "REPAIRED", Icon::Wrench, palette::kGreen, 160);
  m.tireEffect = Banner(ui, *hud.score, "TireEffect", "NEW TYRES", Icon::Tyre, palette::kCyan, 160);
}

}  // namespace cw::content
