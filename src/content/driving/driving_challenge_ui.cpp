// The challenge and speed-camera panels of the driving HUD: the offer, the bet panel, one
// dashboard per kind, the countdown, loading and leave, the result screen, the speed capture
// with its flash, the too-slow panel and the quick info. Names are stable for scripted runs.
#include <string>

#include "content/driving/driving_ui.h"
#include "content/ui/ui_kit.h"
#include "game/driving/menu_controller.h"
#include "platform/ui/alpha_tween.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/position_tween.h"
#include "platform/ui/scale_tween.h"
#include "platform/ui/slider.h"

namespace cw::content {

using namespace ui;

namespace {

// Marks cash amounts throughout these panels; diamond amounts use palette::market::kDiamond
// instead.
constexpr Color kGold{1.0f, 0.8f, 0.2f, 1};
// Partly transparent, so the road stays visible behind the dashboards and the smash popup.
constexpr Color kDashBack{0.05f, 0.06f, 0.08f, 0.78f};

// Returns the label so that callers can keep a pointer to texts that change during play and ignore
// the result for fixed captions. Wrapping is off, so a long number stays on one line instead of
// breaking inside its box.
Label* Line(GameObject& parent, std::string name, std::string text, Vec2 position, Vec2 size, float font,
            Color color = palette::kText, bool bold = false, TextAlignment align = TextAlignment::MiddleCenter) {
  return Text(parent, {.name = std::move(name),
                       .text = std::move(text),
                       .position = position,
                       .size = size,
                       .fontSize = font,
                       .color = color,
                       .bold = bold,
                       .alignment = align,
                       .wrap = false});
}

Image* Card(GameObject& parent, std::string name, Vec2 position, Vec2 size, Color color = palette::kPanel,
            Anchor anchor = kCentre) {
  Image* card = Panel(
      parent,
      {.name = std::move(name), .position = position, .size = size, .color = color, .radius = 24, .anchor = anchor});
  // The card is only a background and takes no clicks; the buttons placed on it still do.
  card->raycastTarget = false;
  return card;
}

// Uses a Slider as a gauge: just the fill image is connected, and the value starts at 0 so the bar
// is empty until points come in.
Slider* ProgressBar(GameObject& parent, std::string name, Vec2 position, Vec2 size, Color color) {
  GameObject* bar = Node(parent, std::move(name), position, size);
  Image* fill = Bar(*bar, "Fill", {0, 0}, size, color);
  auto* slider = bar->AddComponent<Slider>();
  slider->fillImage = fill;
  slider->SetValue(0);
  return slider;
}

// Passes a null button through as null. AddExtraTime asks for the caption after hiding the button,
// so the search has to include inactive objects, which the true argument asks for.
Label* CaptionOf(Button* button) { return button ? button->gameObject().GetComponentInChildren<Label>(true) : nullptr; }

// Returns the object it was given, so a widget can be switched off and stored in one statement.
// The controller gets a finished but inactive object and only has to activate it.
GameObject* Hidden(GameObject* object) {
  object->SetActive(false);
  return object;
}

// ---- Offer and bet ---------------------------------------------------------------------------

void BuildOffer(DrivingUi& ui, GameObject& slot) {
  game::ChallengeWidgets& w = ui.menu.challengeUi;
  Image* card = Card(slot, "ChallengeOffer", {60, -40}, {640, 230}, palette::kPanel, kLeft);
  GameObject& c = card->gameObject();
  w.offerTitle = Line(c, "OfferTitle", "TIME TRIAL", {0, 70}, {660, 70}, 52, palette::kAccent, true);
  Line(c, "OfferWinText", "WIN", {-170, 0}, {200, 50}, 34, palette::kTextDim, true);
  IconImage(c, "Coin", Icon::Coin, {-50, 0}, 48);
  w.offerCashLabel = Line(c, "OfferCash", "0", {90, 0}, {240, 56}, 44, kGold, true, TextAlignment::MiddleLeft);
  // PLAY does not start the challenge yet. It calls the operation for the bet panel, and the
  // ACCEPT button there calls StartEvent.
  ActionButton(c,
               {.name = "OfferAccept",
                .caption = "PLAY",
                .position = {0, -72},
                .size = {300, 76},
                .style = ButtonStyle::Primary},
               ui.target, "ActivateAcceptBetParent");
  AddFade(c, 0, 1, 0.25f);
  w.offerPanel = Hidden(&c);
}

void BuildBetPanel(DrivingUi& ui, GameObject& slot) {
  game::ChallengeWidgets& w = ui.menu.challengeUi;
  // The shade colour is read from the controller here, so it has to be set before the panels are
  // built.
  Image* shade = Shade(slot, ui.menu.loseBackgroundColor, "BetPanel");
  GameObject& s = shade->gameObject();
  // Tall enough for the video offer under the two buttons.
  Image* card = Card(s, "BetCard", {0, 0}, {960, 680});
  GameObject& c = card->gameObject();
  // The card rises 80 units into place. The end point repeats the card's own position {0, 0}; if
  // the card is moved, both have to change or the slide will leave it in the old place.
  AddSlide(c, {0, -80, 0}, {0, 0, 0}, 0.3f);
  Line(c, "BetTitle", "PLACE YOUR BET", {0, 262}, {900, 80}, 60, palette::kText, true);
  Image* win = Card(c, "WinBox", {-220, 70}, {380, 200}, palette::kPanelLight);
  Line(win->gameObject(), "WinText", "YOU WIN", {0, 55}, {360, 50}, 34, palette::kGreen, true);
  IconImage(win->gameObject(), "Coin", Icon::Coin, {-110, -25}, 54);
  w.betWinLabel = Line(win->gameObject(), "BetWin", "0", {40, -25}, {260, 70}, 56, kGold, true);
  Image* lose = Card(c, "LoseBox", {220, 70}, {380, 200}, palette::kPanelLight);
  Line(lose->gameObject(), "LoseText", "YOUR BET", {0, 55}, {360, 50}, 34, palette::kRed, true);
  IconImage(lose->gameObject(), "Coin", Icon::Coin, {-110, -25}, 54);
  w.betLoseLabel = Line(lose->gameObject(), "BetLose", "0", {40, -25}, {260, 70}, 56, kGold, true);
  w.betTip = Line(c, "BetTip", "BIGGER RISKS MEANS BIGGER REWARDS!", {0, -80}, {900, 50}, 30, palette::kTextDim);
  // Centres at 150 and -150 with a width of 280 leave a gap of 20 between ACCEPT and CANCEL. Both
  // buttons are kept as Button pointers, so the controller can reach the component as well as the
  // object.
  w.acceptBetButton = ActionButton(c,
                                   {.name = "AcceptBet",
                                    .caption = "ACCEPT",
                                    .position = {150, -180},
                                    .size = {280, 90},
                                    .style = ButtonStyle::Success},
                                   ui.target, "StartEvent");
  w.cancelBetButton = ActionButton(c,
                                   {.name = "CancelBet",
                                    .caption = "CANCEL",
                                    .position = {-150, -180},
                                    .size = {280, 90},
                                    .style = ButtonStyle::Secondary},
                                   ui.target, "DisableAcceptBetParent");
  // The buttons above end at -180 - 45 = -225 and this one starts at -282 + 35 = -247. Its lower
  // edge at -317 stays inside the card, whose half height is 340.
  Button* video = ActionButton(c,
                               {.name = "VideoButton",
                                .caption = "ONCE PER GAME DAY OFFER",
                                .position = {0, -282},
                                .size = {520, 70},
                                .style = ButtonStyle::Ghost,
                                .fontSize = 26,
                                .hasIcon = true,
                                .icon = Icon::Play},
                               ui.target, "ZeroBetVideo");
  // Object and caption are stored separately, so the offer can be hidden as a whole or just
  // reworded.
  w.videoButton = &video->gameObject();
  w.videoLabel = CaptionOf(video);
  AddFade(s, 0, 1, 0.25f);
  w.betPanel = Hidden(&s);
  ui.menu.eventOfferPanel = w.betPanel;  // what the market hides and gives back over a challenge menu
}

// ---- Dashboards ------------------------------------------------------------------------------

game::ChallengeDashboard Dashboard(DrivingUi& ui, GameObject& slot, const char* name, const char* title) {
  // The struct is a set of pointers, returned by value. The Add helpers fill in further members,
  // and the caller copies the result into the controller's widgets at the end. Members that a kind
  // of challenge does not use keep their defaults.
  game::ChallengeDashboard d;
  Image* card = Card(slot, name, {0, -96}, {640, 190}, kDashBack, kTop);
  GameObject& c = card->gameObject();
  d.root = &c;
  d.title = Line(c, "Title", title, {0, 64}, {600, 44}, 32, palette::kAccent, true);
  (void)ui;
  return d;
}

// Draws on d.root, so it can be called only on a struct that came from Dashboard.
void AddTimer(game::ChallengeDashboard& d, Vec2 at) {
  d.timerLabel = Line(*d.root, "Timer", "00:00:00", at, {360, 80}, 64, palette::kText, true);
}

// The parent is passed separately from the dashboard because the count may sit in a group that is
// switched on and off. The positions are offsets from at: with {0, 0} the caption is centred at
// -110, the completed number at 40, the slash at 80 and the total at 120.
void AddCheckpointCount(game::ChallengeDashboard& d, GameObject& parent, Vec2 at) {
  Line(parent, "CheckpointsText", "CHECKPOINT", {at.x - 110, at.y}, {220, 40}, 26, palette::kTextDim, false);
  d.completedLabel = Line(parent, "Completed", "0", {at.x + 40, at.y}, {70, 44}, 34, palette::kText, true);
  Line(parent, "Of", "/", {at.x + 80, at.y}, {20, 44}, 30, palette::kTextDim);
  d.totalLabel = Line(parent, "Total", "0", {at.x + 120, at.y}, {70, 44}, 34, palette::kText, true);
}

// The button hangs from the slot, not from the dashboard's root, so hiding the dashboard does not
// hide it; it needs to be switched through extraTimeButton. The operation name differs per
// challenge, which is why it is a parameter.
void AddExtraTime(DrivingUi& ui, game::ChallengeDashboard& d, GameObject& slot, const char* name, const char* op) {
  Button* b = ActionButton(slot,
                           {.name = name,
                            .caption = "+5 secs",
                            // Left of the speed dial and clear of the manual gear buttons.
                            .position = {-460, -300},
                            .size = {240, 80},
                            .style = ButtonStyle::Primary,
                            .anchor = kTopRight,
                            .fontSize = 28},
                           ui.target, op);
  d.extraTimeButton = Hidden(&b->gameObject());
  d.extraTimeLabel = CaptionOf(b);
}

// The points are right-aligned and the requirement left-aligned, so both numbers stay next to the
// slash as they gain digits. The bar lies 36 below: with at.y of -44 it is centred at -80, just
// inside the card's lower edge at -95.
void AddPoints(game::ChallengeDashboard& d, Vec2 at, Color bar) {
  GameObject& c = *d.root;
  d.pointsLabel =
      Line(c, "Points", "0", {at.x - 90, at.y}, {200, 44}, 36, palette::kGreen, true, TextAlignment::MiddleRight);
  Line(c, "Of", "/", {at.x + 20, at.y}, {20, 44}, 30, palette::kTextDim);
  d.requiredLabel =
      Line(c, "Required", "0", {at.x + 120, at.y}, {200, 44}, 36, palette::kText, true, TextAlignment::MiddleLeft);
  d.slider = ProgressBar(c, "PointsSlider", {0, at.y - 36}, {520, 14}, bar);
}

void BuildDashboards(DrivingUi& ui, GameObject& slot) {
  game::ChallengeWidgets& w = ui.menu.challengeUi;

  game::ChallengeDashboard tt = Dashboard(ui, slot, "TimeTrialDashboard", "TIME TRIAL");
  AddTimer(tt, {0, 8});
  // This group and LapGroup occupy the same place, for routes without and with laps. LapGroup is
  // switched off below, so the plain checkpoint count is the default.
  GameObject* noLap = Node(*tt.root, "NoLapGroup", {0, -64}, {600, 50});
  AddCheckpointCount(tt, *noLap, {0, 0});
  GameObject* lap = Node(*tt.root, "LapGroup", {0, -64}, {600, 50});
  Line(*lap, "LapText", "LAP", {-150, 0}, {100, 40}, 26, palette::kTextDim);
  tt.currentLapLabel = Line(*lap, "CurrentLap", "0", {-80, 0}, {60, 44}, 34, palette::kText, true);
  tt.totalLapLabel = Line(*lap, "TotalLaps", "0", {-20, 0}, {60, 44}, 34, palette::kTextDim, true);
  game::ChallengeDashboard lapCount;
  AddCheckpointCount(lapCount, *lap, {120, 0});
  lap->SetActive(false);
  tt.noLapGroup = noLap;
  tt.lapGroup = lap;
  AddExtraTime(ui, tt, slot, "ExtraTimeButton", "ExtraTime");
  // This copies the pointers as they are now, so it has to follow all the Add calls; a member set
  // on tt afterwards would not reach the controller. Hiding the root on the next line still works,
  // because both copies point to the same object.
  w.timeTrial = tt;
  tt.root->SetActive(false);

  // This kind gets no timer, so the checkpoint count takes the middle of the card.
  game::ChallengeDashboard pk = Dashboard(ui, slot, "ParkourDashboard", "PARKOUR CHALLENGE");
  AddCheckpointCount(pk, *pk.root, {0, 0});
  // RETURN and SKIP are children of the slot and start hidden one by one, since hiding the parkour
  // dashboard does not affect them. With a height of 80, the step from -240 to -340 leaves 20
  // between them.
  Button* ret = ActionButton(slot,
                             {.name = "ReturnParkourButton",
                              .caption = "RETURN",
                              .position = {-40, -240},
                              .size = {240, 80},
                              .anchor = kTopRight,
                              .fontSize = 28,
                              .hasIcon = true,
                              .icon = Icon::Back},
                             ui.target, "ReturnParkour");
  AddPop(ret->gameObject(), 0.4f);
  pk.returnButton = Hidden(&ret->gameObject());
  Button* next = ActionButton(slot,
                              {.name = "NextCheckpointButton",
                               .caption = "SKIP  1",
                               .position = {-40, -340},
                               .size = {240, 80},
                               .style = ButtonStyle::Primary,
                               .anchor = kTopRight,
                               .fontSize = 28,
                               .hasIcon = true,
                               .icon = Icon::Gem},
                              ui.target, "NextParkourCheckpoint");
  pk.nextCheckpointButton = Hidden(&next->gameObject());
  // This label is the button's entire caption, "SKIP  1", so whoever writes a new price has to
  // write the word again too.
  pk.nextCheckpointPrice = CaptionOf(next);
  // The label's object is stored rather than the label, because this text is fixed and is only
  // shown or hidden.
  pk.returnAdvisor =
      Hidden(&Line(slot, "ReturnAdvisor", "FELL OFF? TAP RETURN", {0, 260}, {800, 60}, 40, palette::kAccent, true)
                  ->gameObject());
  w.parkour = pk;
  pk.root->SetActive(false);

  game::ChallengeDashboard ss = Dashboard(ui, slot, "StreetShowDashboard", "SMASH-X");
  AddTimer(ss, {0, 12});
  AddPoints(ss, {0, -44}, palette::kGreen);
  AddExtraTime(ui, ss, slot, "ExtraTimeSmashButton", "ExtraTimeSmash");
  Image* popup = Card(slot, "SmashPopup", {0, -300}, {460, 80}, kDashBack, kTop);
  // The popup object and its text are kept apart: one is switched on and off, the other receives
  // the number of points. The popup is outside the dashboard's root and has to be hidden on its
  // own.
  ss.smashPopup = Hidden(&popup->gameObject());
  ss.smashPopupLabel =
      Line(popup->gameObject(), "SmashText", "Smash:  +0", {0, 0}, {440, 60}, 40, palette::kGreen, true);
  w.streetShow = ss;
  ss.root->SetActive(false);

  game::ChallengeDashboard dx = Dashboard(ui, slot, "DriftExtremeDashboard", "DRIFT-X");
  // Time and checkpoints share the same spot in this dashboard, one group visible at a time. The
  // timer is built by hand because AddTimer would attach it to the root, where it would stay
  // visible beside the checkpoint count.
  GameObject* timeGroup = Node(*dx.root, "TimeGroup", {0, 12}, {600, 80});
  dx.timerLabel = Line(*timeGroup, "Timer", "00:00:00", {0, 0}, {360, 80}, 64, palette::kText, true);
  GameObject* cpGroup = Node(*dx.root, "CheckpointGroup", {0, 12}, {600, 80});
  AddCheckpointCount(dx, *cpGroup, {0, 0});
  dx.timeGroup = timeGroup;
  // The time group is left active, which makes the timed form the default until the controller
  // swaps the two.
  dx.checkpointGroup = Hidden(cpGroup);
  AddPoints(dx, {0, -44}, palette::kCyan);
  dx.wrongWaySign =
      Hidden(&Line(slot, "WrongWay", "WRONG WAY!", {0, 200}, {700, 90}, 70, palette::kRed, true)->gameObject());
  w.driftExtreme = dx;
  dx.root->SetActive(false);
}

// ---- Countdown, loading, leave ----------------------------------------------------------------

void BuildRunningWidgets(DrivingUi& ui, GameObject& slot, GameObject& modal) {
  game::ChallengeWidgets& w = ui.menu.challengeUi;
  GameObject* start = Node(slot, "StartPanel", {0, 80}, {600, 300});
  w.countdownLabel = Line(*start, "Countdown", "3", {0, 0}, {600, 300}, 220, palette::kAccent, true);
  // The pop is on the panel, not on the label, so the number scales together with its parent.
  AddPop(*start, 0.3f);
  w.startPanel = Hidden(start);

  // Loading goes into the modal slot, while the countdown and the leave button go into the
  // challenge slot, so the HUD can switch them separately.
  Image* loading = Shade(modal, {0, 0, 0, 0.85f}, "LoadingPanel");
  Line(loading->gameObject(), "LoadingText", "LOADING...", {0, 0}, {800, 100}, 60, palette::kText, true);
  w.loadingPanel = Hidden(&loading->gameObject());

  // Calls the same LeaveButton operation as the LEAVE button of the failure panel, so that
  // operation has to cope with both a running challenge and a lost one.
  Button* leave = ActionButton(slot,
                               {.name = "LeaveChallengeButton",
                                .caption = "LEAVE",
                                // Below the row of view and assist buttons, which stays usable in a challenge.
                                .position = {40, -230},
                                .size = {200, 72},
                                .style = ButtonStyle::Danger,
                                .anchor = kTopLeft,
                                .fontSize = 28},
                               ui.target, "LeaveButton");
  w.leaveButton = Hidden(&leave->gameObject());
}

// ---- Results ---------------------------------------------------------------------------------

void BalancePair(game::ChallengeWidgets& w, GameObject& parent, size_t i, Vec2 at) {
  // The index picks the places in cashLabels and diamondLabels and also ends the object's name,
  // giving "Balances0" and "Balances1". A repeated index would overwrite the earlier pointers.
  Image* pill = Card(parent, "Balances" + std::to_string(i), at, {520, 70}, palette::kPanelLight);
  GameObject& p = pill->gameObject();
  IconImage(p, "Coin", Icon::Coin, {-220, 0}, 44);
  w.cashLabels[i] = Line(p, "Cash", "0", {-70, 0}, {220, 50}, 36, kGold, true, TextAlignment::MiddleLeft);
  IconImage(p, "Gem", Icon::Gem, {90, 0}, 44);
  w.diamondLabels[i] =
      Line(p, "Diamond", "0", {190, 0}, {140, 50}, 36, palette::market::kDiamond, true, TextAlignment::MiddleLeft);
}

void BuildResults(DrivingUi& ui, GameObject& modal) {
  game::ChallengeWidgets& w = ui.menu.challengeUi;
  Image* shade = Shade(modal, {0, 0, 0, 0.66f}, "ChallengeResults");
  GameObject& r = shade->gameObject();
  // The group is hidden before its children exist, and the finish and failure panels are hidden
  // separately below. Showing a result therefore takes two steps: activate the group, then one of
  // its panels.
  w.resultsGroup = Hidden(&r);

  Image* finish = Card(r, "FinishPanel", {0, 0}, {900, 620});
  GameObject& f = finish->gameObject();
  Line(f, "FinishTitle", "CHALLENGE COMPLETE!", {0, 240}, {860, 90}, 64, palette::kGreen, true);
  Line(f, "RewardText", "REWARD", {0, 150}, {400, 50}, 32, palette::kTextDim, true);
  Label* reward = Line(f, "Reward", "0", {30, 80}, {400, 90}, 80, kGold, true);
  IconImage(f, "RewardCoin", Icon::Coin, {-170, 80}, 70);
  AddPop(reward->gameObject(), 0.4f);
  w.rewardLabel = reward;
  GameObject* pivot = Node(f, "CashPivot", {0, -40}, {540, 80});
  // As with the bet card, the slide has to end at the pivot's own position, here y -40, so that
  // the balances come to rest where they were laid out.
  AddSlide(*pivot, {0, -100, 0}, {0, -40, 0}, 0.35f);
  BalancePair(w, *pivot, 0, {0, 0});
  w.cashPivot = pivot;
  // This pair belongs to the group and not to the finish card, so it is visible with either result
  // panel.
  BalancePair(w, r, 1, {0, -40});
  // The label's parent is the pill that holds the pair, so moving it moves icons and numbers
  // together. At y 420 with a half height of 35, the pill's lower edge is at 385, above the finish
  // card's top edge at 310.
  if (GameObject* second = w.cashLabels[1] ? w.cashLabels[1]->gameObject().parentObject() : nullptr) {
    second->transform().SetLocalPosition({0, 420, 0});
  }
  Button* cont = ActionButton(f,
                              {.name = "ContinueButton",
                               .caption = "CONTINUE",
                               .position = {170, -210},
                               .size = {300, 96},
                               .style = ButtonStyle::Success},
                              ui.target, "FinishedContinue");
  AddFade(cont->gameObject(), 0, 1, 0.3f);
  // Hidden inside the finish panel, so the panel can appear with its reward before the player is
  // able to continue.
  w.continueButton = Hidden(&cont->gameObject());
  // The market's double-cash offer on the same screen.
  Button* twice = ActionButton(f,
                               {.name = "DoubleCashButton",
                                .caption = "x2 CASH",
                                .position = {-170, -210},
                                .size = {300, 96},
                                .style = ButtonStyle::Primary,
                                .hasIcon = true,
                                .icon = Icon::Play},
                               ui.target, "DoubleCashAD");
  // The controller also holds the reward, the first cash label and the pivot directly. These are
  // second pointers to the same widgets, not copies, so a text set through one shows through the
  // other.
  ui.menu.doubleCashButton = Hidden(&twice->gameObject());
  ui.menu.resultRewardLabel = w.rewardLabel;
  ui.menu.resultCashLabel = w.cashLabels[0];
  ui.menu.cashPivot = w.cashPivot;
  // Needs BalancePair to have run for index 0. The background is the pill around the label, found
  // as the label's parent; wrapping the label in another node would change what is stored here.
  if (Label* cash = w.cashLabels[0].Get()) ui.menu.cashBackground = cash->gameObject().parentObject();
  w.finishPanel = Hidden(&f);

  // Lies on the same centre as the finish card and is lower, 520 against 620, so just one of the
  // two should be active.
  Image* failure = Card(r, "FailurePanel", {0, 0}, {900, 520});
  GameObject& x = failure->gameObject();
  Line(x, "FailureTitle", "CHALLENGE FAILED", {0, 170}, {860, 90}, 64, palette::kRed, true);
  Line(x, "FailureText", "THE BET IS LOST. TRY AGAIN?", {0, 60}, {860, 50}, 32, palette::kTextDim);
  // RETRY and LEAVE need no stored pointers: they are visible whenever the failure panel is, and
  // act through their operations alone.
  ActionButton(x,
               {.name = "RetryButton",
                .caption = "RETRY",
                .position = {160, -130},
                .size = {300, 96},
                .style = ButtonStyle::Primary,
                .hasIcon = true,
                .icon = Icon::Play},
               ui.target, "RetryButton");
  ActionButton(x,
               {.name = "LeaveButton",
                .caption = "LEAVE",
                .position = {-160, -130},
                .size = {300, 96},
                .style = ButtonStyle::Secondary},
               ui.target, "LeaveButton");
  w.failurePanel = Hidden(&x);
}

// ---- Speed cameras and quick info --------------------------------------------------------------

void BuildSpeedCameraPanels(DrivingUi& ui, GameObject& slot, GameObject& modal) {
  game::ChallengeWidgets& w = ui.menu.challengeUi;
  // The node spans the full 1920 × 1080 layout and carries the fade, so the card at the bottom
  // fades in with it.
  GameObject* capture = Node(modal, "CapturePanel", {0, 0}, {1920, 1080});
  Image* card = Card(*capture, "CaptureCard", {0, 60}, {760, 260}, palette::kPanel, kBottom);
  GameObject& c = card->gameObject();
  Line(c, "CaptureTitle", "SPEED CAPTURED!", {0, 90}, {720, 70}, 52, palette::kAccent, true);
  w.captureSpeedLabel =
      Line(c, "CaptureSpeed", "0", {-120, 5}, {260, 100}, 90, palette::kText, true, TextAlignment::MiddleRight);
  // The unit is a label of its own and joins the controller's KMHLabels, so it is handled together
  // with the other unit texts, and the measured number can be set without it.
  ui.menu.KMHLabels.push_back(
      Line(c, "CaptureUnit", "KPH", {75, -10}, {120, 50}, 30, palette::kTextDim, true, TextAlignment::MiddleLeft));
  IconImage(c, "Coin", Icon::Coin, {180, 5}, 50);
  w.captureCashLabel = Line(c, "CaptureCash", "0", {290, 5}, {160, 60}, 44, kGold, true, TextAlignment::MiddleLeft);
  ActionButton(c,
               {.name = "CaptureClose",
                .caption = "CONTINUE",
                .position = {0, -85},
                .size = {300, 76},
                .style = ButtonStyle::Success},
               ui.target, "DisableCapturedSpeed");
  AddFade(*capture, 0, 1, 0.3f);
  w.capturePanel = Hidden(capture);

  Image* flash = Panel(modal, {.name = "Flash", .size = {1920, 1080}, .color = Color::White(), .radius = 0});
  // Without this the white image would catch clicks meant for the capture card while it fades.
  flash->raycastTarget = false;
  // Goes from full white to clear in half a second; the finish event then calls DisableFlash on
  // the target, so no timer is needed elsewhere.
  AddFade(flash->gameObject(), 1, 0, 0.5f)->onFinished.AddAction(ui.target, "DisableFlash");
  w.flash = Hidden(&flash->gameObject());

  Image* slow = Card(slot, "TooSlowPanel", {0, -300}, {700, 250}, palette::kPanel, kTop);
  GameObject& s = slow->gameObject();
  Line(s, "TooSlowTitle", "TOO SLOW!", {0, 80}, {660, 70}, 56, palette::kRed, true);
  Line(s, "RequiredText", "REQUIRED", {-160, 15}, {260, 40}, 26, palette::kTextDim, true);
  w.tooSlowRequiredLabel = Line(s, "Required", "0", {-160, -40}, {260, 70}, 60, palette::kText, true);
  Label* measured = Line(s, "MeasuredText", "YOURS", {160, 15}, {260, 40}, 26, palette::kTextDim, true);
  (void)measured;
  Label* yours = Line(s, "Measured", "0", {160, -40}, {260, 70}, 60, palette::kRed, true);
  // The pop is on the player's own speed alone, which draws the eye to it rather than to the
  // required one.
  AddPop(yours->gameObject(), 0.35f);
  w.tooSlowMeasuredLabel = yours;
  IconImage(s, "Gem", Icon::Gem, {-30, -100}, 30);
  w.tooSlowPriceLabel = Line(s, "DiamondPrice", "1", {10, -100}, {60, 36}, 28, palette::market::kDiamond, true);
  // This panel has no close button. It goes away through its fade, whose finish event calls
  // DisableTooSlow.
  AddFade(s, 1, 0, 0.5f, 3)->onFinished.AddAction(ui.target, "DisableTooSlow");
  w.tooSlowPanel = Hidden(&s);

  Image* info = Card(slot, "EventInfoPanel", {-40, 120}, {420, 200}, palette::kPanel, kRight);
  GameObject& i = info->gameObject();
  w.eventInfoName = Line(i, "InfoName", "SPEED CAMERA", {0, 60}, {400, 50}, 36, palette::kAccent, true);
  // Here the unit is part of the text, "0 KPH", and the label is not in KMHLabels, so whoever
  // fills it has to write number and unit together.
  w.eventInfoPurpose = Line(i, "InfoPurpose", "0 KPH", {0, 5}, {400, 60}, 48, palette::kText, true);
  IconImage(i, "Coin", Icon::Coin, {-60, -60}, 40);
  w.eventInfoCash = Line(i, "InfoCash", "0", {40, -60}, {160, 50}, 36, kGold, true, TextAlignment::MiddleLeft);
  // Closes itself in the same way as the too-slow panel, through DisableEventInfo.
  AddFade(i, 1, 0, 0.5f, 4)->onFinished.AddAction(ui.target, "DisableEventInfo");
  w.eventInfoPanel = Hidden(&i);
}

}  // namespace

// Spreads the panels over three parts of the HUD: the offer goes under eventTriggers, the
// dashboards and other widgets used while driving under challenge, and the bet, loading, capture
// and result screens under modal.
void BuildChallengePanels(DrivingUi& ui, DrivingHud& hud) {
  // If one of the three parents is missing, nothing at all is built and the challenge widgets keep
  // the values they had. The builders below rely on this check and dereference their parents
  // freely.
  if (!hud.challenge || !hud.modal || !hud.eventTriggers) return;
  BuildOffer(ui, *hud.eventTriggers);
  BuildDashboards(ui, *hud.challenge);
  BuildRunningWidgets(ui, *hud.challenge, *hud.modal);
  BuildSpeedCameraPanels(ui, *hud.challenge, *hud.modal);
  BuildBetPanel(ui, *hud.modal);
  BuildResults(ui, *hud.modal);
}

}  // namespace cw::content
