// Challenges after "GO": checkpoint progress, smash and drift points, extra time, the parkour
// helpers, winning (reward, level, next start, league), losing, the result screen and the ways
// out (continue, retry, leave, cancel).
#include <algorithm>
#include <cmath>
#include <string>

#include "game/controls/gas_button.h"
#include "game/core/profile_keys.h"
#include "game/core/profile_store.h"
#include "game/core/scene_names.h"
#include "game/core/stored_keys.h"
#include "game/driving/challenge_rules.h"
#include "game/driving/checkpoint_rotator.h"
#include "game/driving/event_properties.h"
#include "game/driving/game_play_manager.h"
#include "game/driving/menu_controller.h"
#include "game/driving/menu_controller_parts.h"
#include "game/driving/timer_object.h"
#include "platform/core/engine.h"
#include "platform/physics/rigidbody.h"
#include "platform/resources/resources.h"
#include "platform/ui/format.h"
#include "platform/ui/label.h"
#include "platform/ui/slider.h"
#include "platform/ui/ui_tween.h"
#include "platform/vehicle/chase_camera.h"
#include "platform/vehicle/vehicle_controller.h"

namespace cw::game {

using namespace menu_parts;

namespace {
constexpr Color kPointsGreen{0.2f, 0.82f, 0.42f, 1};
constexpr Color kPointsRed{0.9f, 0.22f, 0.2f, 1};
constexpr float kSmashPopupSeconds = 2;
constexpr float kParkourReturnLift = 3;

void SetText(const Ref<Label>& label, std::string text) {
  if (Label* l = label.Get()) l->text = std::move(text);
}

void Replay(const Ref<GameObject>& object, UiTweenKind kind) {
  if (GameObject* o = object.Get())
    if (UiTween* t = UiTween::Find(*o, kind)) t->Restart();
}

// The reference is cleared even when its object is already gone, so later tests of it read as
// empty.
void Remove(Engine& e, Ref<GameObject>& object) {
  if (GameObject* o = object.Get()) {
    o->SetActive(false);
    e.Destroy(o);
  }
  object = nullptr;
}
}  // namespace

// ---- Checkpoints ---------------------------------------------------------------------------------

void MenuController::ShowCheckpointIndex(int index) {
  if (ChallengeDashboard* d = DashboardOf(runningEvent.eventType)) SetText(d->completedLabel, std::to_string(index));
}

void MenuController::MoveCheckpointCollider() {
  if (!eventRunning || eventFinished || checkpoints.empty()) return;
  const std::string& kind = runningEvent.eventType;
  const int last = static_cast<int>(checkpoints.size()) - 1;
  // The stored number can lie one past the end after the last move, so it is brought back into
  // range before it is used as an index.
  const int at = std::clamp(currentCheckpointNumber, 0, last);
  // The return point is taken before the marker moves on, so it is the checkpoint just passed and
  // not the next one.
  if (GameObject* point = checkpoints[static_cast<size_t>(at)].Get()) {
    lastCheckpointPosition = point->transform().position();
    lastCheckpointRotation = point->transform().rotation();
  }
  if (CheckpointRotator* rotator = cr.Get()) {
    Replay(rotator->panelObject, UiTweenKind::Alpha);
    Replay(rotator->panelObject, UiTweenKind::Scale);
  }
  // With five checkpoints, passing index 0 moves the marker to 1 and shows "1" as completed. The
  // number shown is therefore both the count passed and the next index.
  auto next = [&] {
    MoveColliderTo(at + 1);
    ShowCheckpointIndex(at + 1);
  };
  if (kind == "TimeTrial") {
    if (at < last) return next();
    TimerObject* timer = timerClass.Get();
    // A challenge without a timer always has time left. With one, the object must be active and
    // above zero, otherwise the last checkpoint counts neither as a lap nor as a win.
    const bool timeLeft = !timer || !timerObject || (timerObject->activeSelf() && timer->time > 0);
    if (!timeLeft) return;
    // With three laps, the first two passes of the last checkpoint send the marker back to 0, and
    // the third falls through to the win. With lap at 0 the first pass wins.
    if (runningEvent.lap != 0) {
      ++currentLap;
      SetText(challengeUi.timeTrial.currentLapLabel, std::to_string(currentLap));
      if (currentLap < runningEvent.lap) {
        MoveColliderTo(0);
        ShowCheckpointIndex(0);
        return;
      }
    }
    SetShown(checkpointCollider, false);
    FinishedEvent();
  } else if (kind == "Parkour") {
    if (at < last) return next();
    SetShown(checkpointCollider, false);
    FinishedEvent();
  } else if (kind == "DriftExtreme") {
    SetShown(challengeUi.driftExtreme.wrongWaySign, false);
    if (at < last) return next();
    // Called before the total is compared, so any change it makes to currentDriftPoints still
    // decides the result.
    FinishedScore();
    SetShown(checkpointCollider, false);
    // In this mode the points are judged only here, at the last checkpoint. Reaching the goal
    // earlier does not end the run, and arriving short of it loses.
    if (currentDriftPoints >= static_cast<float>(requiredPointsToComplete))
      FinishedEvent();
    else
      FailedEvent();
  }
}

// ---- Smash and drift points ----------------------------------------------------------------------

void MenuController::StreetShowPointUp(int points) { SmashPoints(points); }
void MenuController::StreetShowPointDown(int points) { SmashPoints(-points); }

void MenuController::SmashPoints(int delta) {
  if (!eventRunning || eventFinished || runningEvent.eventType != "StreetShow") return;
  ChallengeDashboard& d = challengeUi.streetShow;
  SetShown(d.smashPopup, true);
  // The sum is formed in 64 bits and then cut back to range, so a long run of points cannot
  // overflow the int.
  smashPoints = static_cast<int>(Wallet::Saturate(int64_t{smashPoints} + delta));
  tempSmashPoints = static_cast<int>(Wallet::Saturate(int64_t{tempSmashPoints} + delta));
  if (Label* l = d.smashPopupLabel.Get()) {
    // A negative sum brings its own minus sign, so only a positive one needs the plus: "Smash:
    // +30" against "Smash:  -20". A sum of exactly 0 has no sign and is shown in red.
    l->text = (tempSmashPoints > 0 ? "Smash:  +" : "Smash:  ") + std::to_string(tempSmashPoints);
    l->color = tempSmashPoints > 0 ? kPointsGreen : kPointsRed;
  }
  // The goal is at least 1, which keeps the division below defined when nothing is required. With
  // 150 of 600 points the slider stands at 0.25, and a negative total holds it at 0.
  const float goal = static_cast<float>(std::max(requiredPointsToComplete, 1));
  if (Slider* s = d.slider.Get()) s->SetValue(std::clamp(static_cast<float>(smashPoints) / goal, 0.0f, 1.0f));
  if (Label* l = d.pointsLabel.Get()) {
    l->text = FormatNumber(smashPoints, "n0");
    l->color = smashPoints < 0 ? kPointsRed : kPointsGreen;
  }
  // Each change starts its own timer, and only the newest may close the popup. With hits at 0 s
  // and 1.5 s, the first timer wakes at 2 s, finds a newer number and gives up; the second closes
  // the popup at 3.5 s.
  StartRoutine(SmashPopupTimer(++smashGeneration_));
  if (smashPoints >= requiredPointsToComplete) {
    // FinishedEvent tests eventRunning and not this flag, so setting it beforehand does not block
    // the win.
    eventFinished = true;
    FinishedEvent();
  }
}

Routine MenuController::SmashPopupTimer(int generation) {
  co_await Seconds{kSmashPopupSeconds};
  if (generation != smashGeneration_) co_return;  // a later change restarted the popup's time
  SetShown(challengeUi.streetShow.smashPopup, false);
  // The next hit begins a new sum in the popup, while smashPoints goes on counting.
  tempSmashPoints = 0;
}

void MenuController::SetDriftExtremeDashboard() {
  if (!eventRunning || eventFinished || runningEvent.eventType != "DriftExtreme") return;
  ChallengeDashboard& d = challengeUi.driftExtreme;
  const float goal = static_cast<float>(std::max(requiredPointsToComplete, 1));
  if (Slider* s = d.slider.Get()) s->SetValue(std::clamp(currentDriftPoints / goal, 0.0f, 1.0f));
  SetText(d.pointsLabel, FormatNumber(currentDriftPoints, "n0"));
  // Only drift without checkpoints can be won here, at the moment the goal is reached. With
  // checkpoints the decision waits for the last one.
  if (!runningEvent.driftCheckpointMode && currentDriftPoints >= static_cast<float>(requiredPointsToComplete)) {
    eventFinished = true;
    FinishedEvent();
  }
}

// ---- Extra time and the parkour helpers ----------------------------------------------------------

void MenuController::ExtraTime() {
  TimerObject* timer = timerClass.Get();
  // Nothing to add to once time has run out or before "go": no diamond is taken.
  if (!eventRunning || eventFinished || !timer || !timerObject || !timerObject->activeInHierarchy()) return;
  // The diamond is taken before any time is added; a player without one is sent to the market and
  // the timer stays as it was.
  if (!Money().TryPurchase(Wallet::kDiamond, 1)) return OpenMarket();
  const int seconds = eventLevelNoZero * 5;
  timer->time += static_cast<float>(seconds);
  OpenMessage("EXTRA TIME:  +" + std::to_string(seconds) + " SECONDS!");
  UpdateTopBar();
}

void MenuController::ExtraTimeSmash() { ExtraTime(); }

void MenuController::NextParkourCheckpoint() {
  if (!eventRunning || eventFinished || runningEvent.eventType != "Parkour" || checkpoints.empty()) return;
  if (!Money().TryPurchase(Wallet::kDiamond, 1)) return OpenMarket();
  // This does what driving through the marker would do, including saving the passed checkpoint as
  // the return point. ReturnParkour below then places the car there.
  MoveCheckpointCollider();
  if (!eventRunning) return;  // that was the last checkpoint
  ReturnParkour();
  OpenMessage("MOVED TO THE NEXT CHECKPOINT!");
  UpdateTopBar();
}

void MenuController::ReturnParkour() {
  if (runningEvent.eventType != "Parkour") return;
  resetingCar = true;
  // The lift drops the car onto the checkpoint from above, so it does not start inside the ground.
  PlaceCar(lastCheckpointPosition + Vec3{0, kParkourReturnLift, 0}, lastCheckpointRotation);
  SetShown(challengeUi.parkour.returnAdvisor, false);
}

void MenuController::ActivateReturnParkourAdvisor() { SetShown(challengeUi.parkour.returnAdvisor, true); }
void MenuController::DisableReturnParkourAdvisor() { SetShown(challengeUi.parkour.returnAdvisor, false); }
// This only replays the return button's tween to draw attention to it; the car is moved when
// ReturnParkour is called.
void MenuController::FalledFromParkour() { Replay(challengeUi.parkour.returnButton, UiTweenKind::Scale); }

// ---- Winning -------------------------------------------------------------------------------------

void MenuController::SaveEvent() {
  const RunningEvent& r = runningEvent;
  Money().Add(Wallet::kCash, r.winCash);
  KeyValueStore& store = Store();
  const std::string key = EventLevelKey(r.eventType, r.eventNo);
  // The level is raised in 64 bits and capped, so at INT32_MAX it stays there and does not wrap to
  // a negative number.
  store.SetInt(key, static_cast<int32_t>(std::min<int64_t>(int64_t{store.GetInt(key, 0)} + 1, INT32_MAX)));
  // A won stunt level opens the next one in the garage.
  if (engine().activeSceneName() == scenes::kStunt)
    if (GamePlayManager* g = gpm.Get(); g && !g->Levels.empty()) {
      ProfileStore profile(store);
      // The next level stops at the last index: with ten levels, winning index 9 gives 9 again.
      // The comparison below means that replaying an early level never lowers the stored progress.
      const int next = std::min(g->stuntLevel + 1, static_cast<int>(g->Levels.size()) - 1);
      if (profile.Get(keys::Currentlevel) < next) profile.Set(keys::Currentlevel, next);
    }
  // This must follow the raised level above, because the path to the next start is looked up from
  // the stored value.
  SpawnNextStarter(r.eventType, r.eventNo);
}

void MenuController::SpawnNextStarter(const std::string& type, const std::string& no) {
  Engine& e = engine();
  const std::string path = challenge::StarterPath(e.resources(), type, StoredLevelOf(type, no), no);
  GameObject* original = path.empty() ? nullptr : e.resources().Load(path);
  if (!original) return;  // a missing next start is skipped
  // Without an event parent the new start is created with no parent transform.
  GameObject* parent = M::currentEventParent.Get();
  e.Instantiate(*original, parent ? &parent->transform() : nullptr);
}

void MenuController::RemoveStart(EventProperties* start) {
  if (!start) return;
  // The start component may sit on a child, so its parent is removed with it when there is one.
  GameObject* root = start->gameObject().parentObject();
  if (!root) root = &start->gameObject();
  root->SetActive(false);
  engine().Destroy(root);
  // With no start left, RetryButton returns at once, as do the offer and the bet panel.
  eventProperties = nullptr;
}

void MenuController::FinishedEvent() {
  if (!eventRunning) return;  // one reward per attempt
  Engine& e = engine();
  eventRunning = false;
  eventFinished = true;
  SetDownforceOff(false);
  SetActiveAllButtons(false);
  SaveEvent();
  SetShown(gamePlayUI, false);
  RemoveStart(eventProperties.Get());
  // Every timed kind stops its timer, so a won challenge cannot run out of time afterwards.
  SetShown(timerObject, false);
  const std::string& kind = runningEvent.eventType;
  // These branches only hide things and clear modes. The objects themselves are destroyed by
  // CleanUpChallenge once the player continues.
  if (kind == "TimeTrial") {
    SetShown(checkpointCollider, false);
    SetShown(timeTrialParent, false);
    ShowDashboard(kind, false);
    SetShown(challengeUi.timeTrial.extraTimeButton, false);
  } else if (kind == "Parkour") {
    SetShown(checkpointCollider, false);
    SetShown(challengeUi.parkour.returnButton, false);
    SetShown(challengeUi.parkour.nextCheckpointButton, false);
    ShowDashboard(kind, false);
  } else if (kind == "StreetShow") {
    SetShown(challengeUi.streetShow.extraTimeButton, false);
  } else if (kind == "DriftExtreme") {
    M::driftExtremeMode = M::driftMode = false;
    SetShown(challengeUi.driftExtreme.wrongWaySign, false);
    SetShown(doubleDriftButton, false);
    driftEventMode = false;
  }
  SetShown(challengeUi.leaveButton, false);
  ProfileStore profile(Store());
  const std::string& player = M::currentPlayerName;
  // This reverses the loss StartEvent booked. A player with 7 losses and 4 wins stands at 8 and 4
  // during the run, and at 7 and 5 after winning.
  profile.SetForPlayer(player, keys::TotalLose, profile.GetForPlayer(player, keys::TotalLose) - 1);
  profile.SetForPlayer(player, keys::TotalWin, profile.GetForPlayer(player, keys::TotalWin) + 1);
  StopRoutine(resultCo_);
  resultCo_ = StartRoutine(ResultRoutine(true));
  (void)e;
}

void MenuController::CheckForNextLeague() {
  Engine& e = engine();
  ProfileStore profile(Store());
  const std::string& player = M::currentPlayerName;
  const int stored = profile.GetForPlayer(player, keys::CurrentEventLevel);
  // Level 10 is final: once stored, it is not worked out again and cannot fall.
  if (stored == 10) return;
  const int level = M::currentEventLevel(e, M::currentLeague(M::currentCup(e)));
  if (level == stored) return;
  profile.SetForPlayer(player, keys::CurrentEventLevel, level);
  // NextLeague derives its value from eventLevel, so the new level has to be in place before the
  // call.
  eventLevel = level;
  NextLeague();
}

// The lower bound keeps level 0 from giving nothing where this value is multiplied, as in the five
// seconds per level of extra time.
void MenuController::NextLeague() { eventLevelNoZero = std::clamp(eventLevel, 1, 10); }

// ---- Losing and the result screen ----------------------------------------------------------------

void MenuController::FailedEvent() {
  if (!eventRunning) return;
  eventRunning = false;
  eventFinished = true;  // progress after the failure no longer counts
  SetShown(timerObject, false);
  StopRoutine(resultCo_);
  // The start, the layout and the booked loss are all left alone here, so RetryButton can begin
  // again from the same start.
  resultCo_ = StartRoutine(ResultRoutine(false));
}

Routine MenuController::ResultRoutine(bool won) {
  ChallengeWidgets& w = challengeUi;
  for (const Ref<Label>& l : w.cashLabels) SetText(l, "0");
  for (const Ref<Label>& l : w.diamondLabels) SetText(l, "0");
  SetText(w.rewardLabel, "0");
  SetShown(gamePlayUI, false);
  totalReward = runningEvent.winCash;
  if (engine().activeSceneName() == scenes::kStunt)
    if (GamePlayManager* g = gpm.Get(); g && static_cast<size_t>(g->stuntLevel) < g->rewards.size())
      totalReward = g->rewards[static_cast<size_t>(g->stuntLevel)];
  resultReward = totalReward;
  doubleCashPaid = false;
  SetShown(doubleCashButton, false);
  co_await RealSeconds{0.1f};

  ResetCarInputs();
  // ResetCarInputs releases the handbrake, so it is applied only afterwards; in the other order
  // the car could roll behind the results.
  if (VehicleController* car = vehicleController.Get()) car->handbrakeInput = 1;
  SetShown(w.resultsGroup, true);
  // The button stays hidden until the count-up has ended. The loss branch returns before it is
  // shown.
  SetShown(w.continueButton, false);
  const Wallet money = Money();
  // SaveEvent has already paid the win into this balance, so the display starts at the balance
  // less the reward. With 1,500 in the wallet and a reward of 500, it counts from 1,000 up to
  // 1,500.
  const int cash = money.Balance(Wallet::kCash);
  const int reward = won ? totalReward : 0;
  // The wallet bar over the results shows on a loss too, so it reads the balance rather than zeros.
  for (const Ref<Label>& l : w.cashLabels) SetText(l, FormatNumber(int64_t{cash} - reward, "n0"));
  for (const Ref<Label>& l : w.diamondLabels) SetText(l, FormatNumber(money.Balance(Wallet::kDiamond), "n0"));
  if (!won) {
    SetShown(w.finishPanel, false);
    SetShown(w.failurePanel, true);
    co_return;
  }
  SetShown(w.failurePanel, false);
  SetShown(w.finishPanel, true);
  co_await RealSeconds{0.2f};
  Replay(w.cashPivot, UiTweenKind::Position);
  co_await RealSeconds{1};
  if (reward > 0) {
    if (GameObject* label = w.rewardLabel ? &w.rewardLabel->gameObject() : nullptr) {
      Replay(label, UiTweenKind::Scale);
      Replay(label, UiTweenKind::Color);
    }
    for (float a = 0; a < 1;) {
      // Half a unit per unscaled second makes the count-up last about two seconds, whatever the
      // time scale. The last step can overshoot 1, hence the clamp below.
      a += engine().time().unscaledDeltaTime * 0.5f;
      const float shown = std::clamp(a, 0.0f, 1.0f) * static_cast<float>(reward);
      SetText(w.rewardLabel, FormatNumber(shown, "n0"));
      for (const Ref<Label>& l : w.cashLabels)
        SetText(l, FormatNumber(static_cast<float>(cash - reward) + shown, "n0"));
      co_await NextFrame{};
    }
    // The end values are written from the integers, since a float cannot hold every whole number
    // above 16,777,216.
    SetText(w.rewardLabel, FormatNumber(reward, "n0"));
    for (const Ref<Label>& l : w.cashLabels) SetText(l, FormatNumber(cash, "n0"));
  }
  SetShown(w.continueButton, true);
  Replay(w.continueButton, UiTweenKind::Alpha);
  SetShown(doubleCashButton, reward > 0);
}

// ---- The ways out --------------------------------------------------------------------------------

void MenuController::FinishedContinue() { StartRoutine(FinishedContinueCo()); }

Routine MenuController::FinishedContinueCo() {
  co_await RealSeconds{0.2f};
  Engine& e = engine();
  // Continuing during the count-up would otherwise let the routine go on writing labels and
  // showing buttons after the results are closed.
  StopRoutine(resultCo_);
  eventMenu = zeroLose = false;
  EnableCarSounds(true);
  UseTPSCamera();
  SetShown(topBar, false);
  e.time().timeScale = 1;
  SetActiveAllButtons(true);
  Remove(e, checkpointCollider);
  cr = nullptr;
  SetShown(gamePlayUI, true);
  if (VehicleController* car = vehicleController.Get()) {
    car->handbrakeInput = 0;
    car->SetEnabled(true);
    car->canControl = true;
  }
  SetShown(challengeUi.resultsGroup, false);
  SetShown(M::currentEventParent, true);
  CleanUpChallenge(true);
  // This follows the clean-up because it refreshes the wheels from the drift flags, which the
  // clean-up clears after a drift challenge.
  ResetCarInputs();
  // The layout has been given up by now, so its assets can be released along with the rest.
  e.resources().ReleaseUnusedAssets();
}

// Removes what the running kind left in the world and on the HUD.
void MenuController::CleanUpChallenge(bool destroyLayout) {
  Engine& e = engine();
  const std::string& kind = runningEvent.eventType;
  if (kind != "Parkour") Remove(e, timerObject), timerClass = nullptr;
  if (Ref<GameObject>* layout = LayoutParentOf(kind); layout && destroyLayout) Remove(e, *layout);
  ShowDashboard(kind, false);
  ChallengeWidgets& w = challengeUi;
  // The helper widgets of all four dashboards are hidden, not just those of the kind played, so
  // nothing left over from another run stays on screen.
  for (ChallengeDashboard* d : {&w.timeTrial, &w.parkour, &w.streetShow, &w.driftExtreme}) {
    SetShown(d->extraTimeButton, false);
    SetShown(d->wrongWaySign, false);
    SetShown(d->returnButton, false);
    SetShown(d->returnAdvisor, false);
    SetShown(d->nextCheckpointButton, false);
    SetShown(d->smashPopup, false);
  }
  if (kind == "DriftExtreme") {
    M::driftExtremeMode = M::driftMode = false;
    driftEventMode = false;
    SetShown(doubleDriftButton, false);
  }
  SetDownforceOff(false);
  // The points belonged to the layout, so the list must not outlive it.
  checkpoints.clear();
}

void MenuController::RetryButton() {
  // After a win the start is gone: there is nothing to retry.
  EventProperties* start = eventProperties.Get();
  if (!start || eventRunning) return;
  // Time stands still until ChallengeRoutine starts it again, or until the bet panel opened below
  // is closed.
  engine().time().timeScale = 0;
  EnableCarSounds(true);
  UseTPSCamera();
  SetShown(challengeUi.resultsGroup, false);
  SetShown(challengeUi.failurePanel, false);
  // Set before the bet panel can open, because closing that panel reads it to decide whether the
  // old challenge must be cancelled.
  fromRetry = true;
  SetShown(challengeUi.offerPanel, false);
  // The bet panel's check: a short balance opens it instead of starting.
  if (!zeroLose && start->loseCash > 0 && !Money().CanAfford(Wallet::kCash, start->loseCash)) {
    ActivateAcceptBetParent();
    return;
  }
  StartEvent();
}

void MenuController::LeaveButton() { StartRoutine(LeaveChallenge()); }

Routine MenuController::LeaveChallenge() {
  SetShown(faderEvent, false);
  SetShown(flashEventContinue, true);
  Replay(flashEventContinue, UiTweenKind::Alpha);
  // The wait is in real time, so it ends even when the time scale is 0.
  co_await RealSeconds{0.2f};
  if (VehicleController* car = vehicleController.Get()) car->SetEnabled(true);
  SetDownforceOff(false);
  SetShown(challengeUi.failurePanel, false);
  SetShown(challengeUi.resultsGroup, false);
  EnableCarSounds(true);
  UseTPSCamera();
  CancelEvent();
  eventMenu = false;
}

void MenuController::CancelEvent() {
  Engine& e = engine();
  if (VehicleController* car = vehicleController.Get()) {
    car->SetEnabled(true);
    car->canControl = true;
    car->handbrakeInput = 0;
  }
  eventMenu = zeroLose = false;
  // Cleared without going through FinishedEvent or FailedEvent, so no reward is paid, no result is
  // shown and the loss booked at the start stands.
  eventRunning = false;
  SetDownforceOff(false);
  e.time().timeScale = 1;
  SetActiveAllButtons(true);
  // All three are stopped before the clean-up, or one of them could show a panel or start a timer
  // afterwards. LeaveChallenge calls this from a coroutine of its own, which is in none of these
  // handles and so runs on to its end.
  StopRoutine(countdownCo);
  StopRoutine(eventCo);
  StopRoutine(resultCo_);
  Remove(e, checkpointCollider);
  cr = nullptr;
  SetShown(challengeUi.startPanel, false);
  SetShown(challengeUi.betPanel, false);
  SetShown(gamePlayUI, true);
  SetShown(M::currentEventParent, true);
  SetShown(challengeUi.resultsGroup, false);
  if (runningEvent.eventType == "Parkour") Remove(e, parkourParent);
  CleanUpChallenge(true);
  SetShown(challengeUi.leaveButton, false);
  // Called after the drift flags are cleared, for the wheel refresh, and after the countdown is
  // stopped, so a gas pedal held for "GO!" is let go here.
  ResetCarInputs();
  GasButton::pressed = false;
  DisableBlur();
  e.resources().ReleaseUnusedAssets();
}

}  // namespace cw::game
