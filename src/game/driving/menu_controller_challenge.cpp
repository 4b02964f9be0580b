// Challenges, from the offer to "GO": the offer and the bet panel, paying the bet, the challenge
// routine that loads the layout and places the car, the countdown and the timer.
#include <algorithm>
#include <string>

#include "game/controls/gas_button.h"
#include "game/core/profile_keys.h"
#include "game/core/profile_store.h"
#include "game/core/stored_keys.h"
#include "game/driving/challenge_rules.h"
#include "game/driving/check_point_keeper.h"
#include "game/driving/checkpoint_rotator.h"
#include "game/driving/event_properties.h"
#include "game/driving/menu_controller.h"
#include "game/driving/menu_controller_parts.h"
#include "game/driving/timer_object.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/renderer.h"
#include "platform/resources/resources.h"
#include "platform/ui/button.h"
#include "platform/ui/format.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/slider.h"
#include "platform/ui/ui_tween.h"
#include "platform/vehicle/chase_camera.h"
#include "platform/vehicle/vehicle_controller.h"

namespace cw::game {

using namespace menu_parts;

namespace {
// A challenge is carried from its offer to the moment the car is let go.
// ActivateEventTriggerParent slows time for the offer, ActivateAcceptBetParent stops it for the
// bet, and StartEvent charges the bet, copies the start's data into runningEvent and launches
// ChallengeRoutine. That routine builds the course with SetUpChallenge and then runs alongside the
// separate CountDown coroutine. Two flags guard the path: eventMenu is set while the bet panel is
// up, eventRunning from payment until the attempt ends. Without a start in eventProperties, the
// offer, the bet panel and StartEvent do nothing.
constexpr float kOfferTimeScale = 0.3f;
// CountDown waits 0.5 s and then three times 1 s before it says "GO!", which makes 3.5 s.
// ChallengeRoutine waits this long separately, so a change to either has to be made in both or the
// timer starts off the word.
constexpr float kSetUpSeconds = 3.5f;  // the countdown's length before "go"
// The order matches countdownClips_: indexes 0 to 2 go with the three texts below, and index 3 is
// played with "GO!".
constexpr const char* kCountdownPaths[] = {"Audios/Three", "Audios/Two", "Audios/One", "Audios/Go"};
constexpr const char* kCountdownTexts[] = {"3", "2", "1"};

void SetText(const Ref<Label>& label, std::string text) {
  if (Label* l = label.Get()) l->text = std::move(text);
}

// An object without a tween of this kind is left as it is.
void Replay(const Ref<GameObject>& object, UiTweenKind kind) {
  if (GameObject* o = object.Get())
    if (UiTween* t = UiTween::Find(*o, kind)) t->Restart();
}
}  // namespace

// ---- The offer -----------------------------------------------------------------------------------

void MenuController::ActivateEventTriggerParent() {
  EventProperties* start = eventProperties.Get();
  // Touching a start during a run or behind the bet panel must not reopen the offer, since that
  // would also set the time scale to 0.3 in the middle of it.
  if (!start || eventRunning || eventMenu) return;
  ChallengeWidgets& w = challengeUi;
  SetShown(w.offerPanel, true);
  Replay(w.offerPanel, UiTweenKind::Alpha);
  SetText(w.offerCashLabel, FormatNumber(start->winCash, "n0"));
  SetText(w.offerTitle, std::string(challenge::OfferTitle(start->eventType)));
  engine().time().timeScale = kOfferTimeScale;
}

void MenuController::CancelEventTrigger() {
  // Leaving the start while the bet panel is up or a challenge runs is not leaving the offer.
  if (eventRunning || eventMenu) return;
  engine().time().timeScale = 1;
  SetShown(challengeUi.offerPanel, false);
  SetShown(topBar, false);
  // A bet waived for this offer must not carry over to the next one, because StartEvent skips the
  // payment while this flag is set.
  zeroLose = false;
}

// ---- The bet panel -------------------------------------------------------------------------------

void MenuController::ActivateAcceptBetParent() {
  EventProperties* start = eventProperties.Get();
  if (!start) return;
  ChallengeWidgets& w = challengeUi;
  if (VehicleController* car = vehicleController.Get()) car->SetEnabled(false);
  // At level 0 the video is not offered as an extra. The branch for an unaffordable bet further
  // down shows the button regardless of this value.
  const bool video = eventLevel != 0 && M::shouldRewardedVideoEnabled(engine());
  SetShown(w.videoButton, video);
  SetText(w.betTip, video ? "WATCH A VIDEO TO ACCEPT WITH ZERO CASH!" : "BIGGER RISKS MEANS BIGGER REWARDS!");
  zeroLose = false;
  SetShown(w.betPanel, true);
  Replay(w.betPanel, UiTweenKind::Alpha);
  Replay(w.betPanel, UiTweenKind::Position);
  SetShown(w.offerPanel, false);
  SetText(w.betWinLabel, FormatNumber(start->winCash, "n0"));
  SetText(w.betLoseLabel, FormatNumber(start->loseCash, "n0"));
  StartFreezeFrame();
  EnableCarSounds(false);
  // The game stands still while the player decides. DisableAcceptBetParent sets the scale back to
  // 1 on closing, and ChallengeRoutine does so on accepting.
  engine().time().timeScale = 0;
  SetShown(gamePlayUI, false);
  // A bet of nothing is always affordable; a real bet only with the cash for it.
  const bool affordable = start->loseCash <= 0 || Money().CanAfford(Wallet::kCash, start->loseCash);
  // Disabling the button is only the visible half of the check; StartEvent tests the balance again
  // when it takes the money.
  if (Button* accept = w.acceptBetButton.Get()) accept->interactable = affordable;
  if (!affordable) {
    SetShown(w.videoButton, true);
    SetText(w.videoLabel, "SPECIAL OFFER");
    SetText(w.betTip, "WATCH A VIDEO TO JOIN THE CHALLENGE!");
  } else {
    SetText(w.videoLabel, "ONCE PER GAME DAY OFFER");
  }
  if (Button* cancel = w.cancelBetButton.Get()) cancel->interactable = true;
  SetShown(topBar, true);
  UpdateTopBar();
  // From here until the panel closes, the offer's show and cancel handlers return early, so
  // leaving the start's area cannot restart time.
  eventMenu = true;
  if (GameObject* panel = w.betPanel.Get())
    if (Image* back = panel->GetComponent<Image>()) back->color = loseBackgroundColor;
}

void MenuController::DisableAcceptBetParent() {
  if (VehicleController* car = vehicleController.Get()) car->SetEnabled(true);
  DisableBlur();
  engine().time().timeScale = 1;
  SetShown(challengeUi.betPanel, false);
  SetShown(challengeUi.offerPanel, false);
  SetShown(topBar, false);
  SetShown(gamePlayUI, true);
  EnableCarSounds(true);
  ResetCarInputs();
  eventMenu = false;
  zeroLose = false;
  // When the panel was opened by a retry, the lost challenge's layout and dashboard are still in
  // place, so closing it has to cancel that challenge as well.
  if (fromRetry) CancelEvent();
  fromRetry = false;
}

void MenuController::ReduceLoseText() {
  EventProperties* start = eventProperties.Get();
  // A second call would otherwise leave two countdowns writing different numbers to the same
  // label.
  StopRoutine(reduceLoseCo_);
  reduceLoseCo_ = StartRoutine(ReduceLoseTextCo(start ? start->loseCash : 0));
}

Routine MenuController::ReduceLoseTextCo(int loseCash) {
  // In steps of at least one, so a bet below 100 reaches 0 too.
  const int step = std::max(1, loseCash / 100);
  // A bet of 350 drops by 3 a frame, from 350 down to 2, and the next step to -1 ends the loop. A
  // bet of 50 drops by 1 and takes 50 frames.
  for (int shown = loseCash; shown > 0; shown -= step) {
    SetText(challengeUi.betLoseLabel, FormatNumber(shown, "n0"));
    co_await NextFrame{};
  }
  // The loop ends without ever showing 0, so the final text is written here. It is also the only
  // text for a bet of 0.
  SetText(challengeUi.betLoseLabel, "0");
}

// ---- The start -----------------------------------------------------------------------------------

void MenuController::StartEvent() {
  EventProperties* start = eventProperties.Get();
  if (!start || eventRunning) return;  // one bet per attempt
  // The bet is paid before anything else changes; a short balance goes back to the bet panel.
  if (!zeroLose && start->loseCash > 0 && !Money().TryPurchase(Wallet::kCash, start->loseCash)) {
    LogInfo("challenge: {} cash short for the bet", start->loseCash);
    // If the panel is already up it is left alone, since opening it again would replay its tweens
    // and clear zeroLose.
    if (!eventMenu) ActivateAcceptBetParent();
    return;
  }
  UseTPSCamera();
  // eventFinished is still set after an earlier attempt and would block all progress in this one.
  eventMenu = fromRetry = eventFinished = false;
  eventRunning = true;
  SetShown(challengeUi.betPanel, false);
  SetShown(challengeUi.startPanel, false);
  // Routines of the previous attempt must not go on; a late result routine would bring its screen
  // up over the new run. The countdown is stopped separately in CountDownChallenge.
  StopRoutine(eventCo);
  StopRoutine(resultCo_);
  // The data is copied because a win destroys the start object, while the reward, the result
  // screen and the clean-up still need these values afterwards.
  RunningEvent& r = runningEvent;
  r.eventType = start->eventType;
  r.eventNo = start->eventNo;
  r.winCash = start->winCash;
  r.loseCash = start->loseCash;
  r.cupReward = start->cupReward;
  r.time = start->time;
  r.lap = start->lap;
  r.driftCheckpointMode = start->driftCheckpointMode;
  r.startPosition = start->transform().position();
  r.startRotation = start->transform().rotation();
  requiredPointsToComplete = start->requiredPointsToComplete;

  SetActiveAllButtons(true);
  const std::string& kind = r.eventType;
  if (kind != "Parkour") SetShown(timerObject, false);
  // These are the kinds that begin at their layout's first checkpoint instead of at the start
  // itself; SetUpChallenge tests the same condition. ChallengeRoutine hides the panel again.
  SetShown(challengeUi.loadingPanel, kind == "StreetShow" || (kind == "DriftExtreme" && !r.driftCheckpointMode));
  if (ChallengeDashboard* d = DashboardOf(kind)) SetText(d->title, std::string(challenge::DashboardTitle(kind)));
  if (kind == "TimeTrial")
    StartTimeTrial();
  else if (kind == "Parkour")
    StartParkour();
  else if (kind == "StreetShow")
    StartStreetShow();
  else if (kind == "DriftExtreme")
    StartDriftExtreme();
  SetShown(challengeUi.leaveButton, true);
  ProfileStore profile(Store());
  // The attempt is booked as a loss up front. FinishedEvent takes it back on a win, so a challenge
  // that is left or cancelled stays counted as lost.
  profile.SetForPlayer(M::currentPlayerName, keys::TotalLose,
                       profile.GetForPlayer(M::currentPlayerName, keys::TotalLose) + 1);
  UpdateTopBar();
}

// The four starters differ only in the kind they pass on. The handle is kept so that CancelEvent
// and the next StartEvent can stop the routine.
void MenuController::StartTimeTrial() { eventCo = StartRoutine(ChallengeRoutine("TimeTrial")); }
void MenuController::StartParkour() { eventCo = StartRoutine(ChallengeRoutine("Parkour")); }
void MenuController::StartStreetShow() { eventCo = StartRoutine(ChallengeRoutine("StreetShow")); }
void MenuController::StartDriftExtreme() { eventCo = StartRoutine(ChallengeRoutine("DriftExtreme")); }

// The kind is taken by value because the coroutine goes on after its caller has returned; a
// reference to the caller's string could dangle after the first wait.
Routine MenuController::ChallengeRoutine(std::string kind) {
  Engine& e = engine();
  // The bet panel and RetryButton leave the scale at 0, and the waits in game time further down
  // would not advance with it.
  e.time().timeScale = 1;
  co_await RealSeconds{kind == "StreetShow" ? 1.0f : 0.0f};
  e.resources().ReleaseUnusedAssets();
  SetShown(topBar, false);
  DisableBlur();
  e.time().timeScale = 1;
  EnableCarSounds(true);
  SetShown(M::currentEventParent, false);
  SetShown(challengeUi.loadingPanel, false);
  M::RefillNOSTank();
  SetShown(challengeUi.offerPanel, false);
  SetShown(gamePlayUI, true);
  SetUpChallenge(kind);
  SetShown(challengeUi.startPanel, true);
  ResetCarInputs();
  if (VehicleController* car = vehicleController.Get()) {
    car->SetEnabled(true);
    // The car is switched on so that it can settle on its wheels, but the driver gets control only
    // when CountDown reaches "GO!".
    car->canControl = false;
  }
  // This has to follow SetUpChallenge, which points currentTimerLabel at the running kind's
  // dashboard.
  SetText(currentTimerLabel, challenge::FormatTime(runningEvent.time));
  // This only starts the countdown and returns at once, so the wait below runs in parallel with
  // it.
  CountDownChallenge();
  co_await Seconds{kSetUpSeconds};

  // Go.
  if (VehicleController* car = vehicleController.Get()) car->handbrakeInput = 0;
  if (kind == "StreetShow")
    if (VehicleController* car = vehicleController.Get()) car->canControl = true;
  // Parkour and drift with checkpoints get no timer here. They end through their last checkpoint.
  if (kind == "TimeTrial" || kind == "StreetShow" || (kind == "DriftExtreme" && !runningEvent.driftCheckpointMode))
    StartTimer();
  if (kind == "Parkour") {
    SetShown(challengeUi.parkour.nextCheckpointButton, true);
    SetText(challengeUi.parkour.nextCheckpointPrice, "1");
  }
  if (kind == "DriftExtreme") {
    // Drift handling is switched on only now, so the car waits out the countdown without it being
    // set here.
    M::driftExtremeMode = M::driftMode = true;
    driftMultiplier = 1;
  }
  co_await Seconds{1};
}

void MenuController::SetUpChallenge(const std::string& kind) {
  Engine& e = engine();
  RunningEvent& r = runningEvent;
  ChallengeDashboard* d = DashboardOf(kind);
  ShowDashboard(kind, true);

  // The layout: a fresh one each time (a parkour keeps the one it has).
  Ref<GameObject>* parent = LayoutParentOf(kind);
  if (parent && kind != "Parkour" && parent->Get()) {
    parent->Get()->SetActive(false);
    e.Destroy(parent->Get());
    *parent = nullptr;
  }
  // On a parkour retry the reference is still filled, so loading is skipped and the same course is
  // used again.
  if (parent && !parent->Get()) {
    // The path depends on the stored level, which rises with each win, so the same challenge can
    // lead to a different layout next time.
    const std::string path = challenge::LayoutPath(e.resources(), kind, StoredLevelOf(kind, r.eventNo), r.eventNo);
    if (GameObject* original = path.empty() ? nullptr : e.resources().Load(path))
      *parent = e.Instantiate(*original);
    else
      LogWarning("challenge: no layout for {} {}", kind, r.eventNo);
  }
  // Cleared first, so a layout without a keeper leaves the list empty. No marker is placed then,
  // and MoveCheckpointCollider returns at once.
  checkpoints.clear();
  if (GameObject* layout = parent ? parent->Get() : nullptr) {
    layout->SetActive(true);
    if (auto* keeper = layout->GetComponentInChildren<CheckPointKeeper>(true)) checkpoints = keeper->checkpoints;
    if (kind == "Parkour" || kind == "StreetShow")
      for (Renderer* renderer : layout->GetComponentsInChildren<Renderer>(true)) {
        renderer->receiveShadows = true;
        renderer->castShadows = false;
      }
  }
  currentCheckpointNumber = 0;

  // Where the car starts.
  Vec3 at = r.startPosition;
  Quat heading = r.startRotation;
  const bool fromFirstCheckpoint = kind == "StreetShow" || (kind == "DriftExtreme" && !r.driftCheckpointMode);
  if (fromFirstCheckpoint && !checkpoints.empty() && checkpoints.front()) {
    at = checkpoints.front()->transform().position();
    heading = checkpoints.front()->transform().rotation();
  }
  PlaceCar(at, heading);
  // Until a checkpoint is passed, the return point is the start, so ReturnParkour has somewhere
  // valid to put the car.
  lastCheckpointPosition = r.startPosition;
  lastCheckpointRotation = r.startRotation;

  // The label uses the same rule as ExtraTime, five seconds per level. Level 3 reads "+15 secs",
  // and the two must be changed together.
  const std::string extra = "+" + std::to_string(eventLevelNoZero * 5) + " secs";
  const std::string count = std::to_string(checkpoints.size());
  if (kind == "TimeTrial" && d) {
    SetText(d->extraTimeLabel, extra);
    SetShown(d->extraTimeButton, true);
    // A lap count of 0 means one pass without laps, so the other group of labels is shown.
    SetShown(d->lapGroup, r.lap != 0);
    SetShown(d->noLapGroup, r.lap == 0);
    SetText(d->totalLapLabel, std::to_string(r.lap));
    currentLap = 0;  // a retry starts the laps again
    SetText(d->currentLapLabel, "0");
    currentTimerLabel = d->timerLabel;
    PlaceCheckpointCollider("Events/CheckpointCollider");
    SetText(d->totalLabel, count);
    SetText(d->completedLabel, "0");
  } else if (kind == "Parkour" && d) {
    SetText(d->completedLabel, "0");
    SetShown(d->returnButton, true);
    PlaceCheckpointCollider("Events/CheckpointColliderParkour");
    SetText(d->totalLabel, count);
    // The parkour is driven without downforce. FinishedEvent, CancelEvent and CleanUpChallenge
    // each put it back.
    SetDownforceOff(true);
  } else if (kind == "StreetShow" && d) {
    SetText(d->extraTimeLabel, extra);
    SetShown(d->extraTimeButton, true);
    // The first counts toward the goal for the whole run. The second is only the sum in the popup
    // and restarts whenever the popup closes.
    smashPoints = tempSmashPoints = 0;
    SetText(d->pointsLabel, "0");
    SetText(d->requiredLabel, FormatNumber(requiredPointsToComplete, "n0"));
    SetShown(d->smashPopup, false);
    if (Slider* s = d->slider.Get()) s->SetValue(0);
    currentTimerLabel = d->timerLabel;
  } else if (kind == "DriftExtreme" && d) {
    driftEventMode = true;
    currentTimerLabel = d->timerLabel;
    currentDriftPoints = 0;
    SetText(d->pointsLabel, "0");
    SetText(d->requiredLabel, FormatNumber(requiredPointsToComplete, "n0"));
    if (Slider* s = d->slider.Get()) s->SetValue(0);
    SetShown(d->timeGroup, !r.driftCheckpointMode);
    SetShown(d->checkpointGroup, r.driftCheckpointMode);
    if (r.driftCheckpointMode) {
      PlaceCheckpointCollider("Events/DriftCheckpoint");
      SetText(d->totalLabel, count);
      SetText(d->completedLabel, "0");
    }
  }
}

void MenuController::PlaceCar(Vec3 position, Quat rotation) {
  VehicleController* car = vehicleController.Get();
  if (!car) return;
  car->transform().SetPositionAndRotation(position, rotation);
  if (Rigidbody* body = car->Body()) {
    // Without this the car would carry its old speed and spin into the new place.
    body->SetVelocity({});
    body->SetAngularVelocity({});
  }
  lastCarPosition = position;  // a placement is no distance driven
  // The camera is snapped after the move so that it works from the car's new pose.
  if (ChaseCamera* chase = M::chaseCamera.Get()) chase->Snap();
}

void MenuController::PlaceCheckpointCollider(const char* path) {
  Engine& e = engine();
  if (GameObject* old = checkpointCollider.Get()) {
    old->SetActive(false);
    e.Destroy(old);
  }
  // Both references are dropped before anything can fail, so an empty list or a missing asset
  // leaves no pointer to the old marker.
  checkpointCollider = nullptr;
  cr = nullptr;
  if (checkpoints.empty()) return;
  GameObject* original = e.resources().Exists(path) ? e.resources().Load(path) : nullptr;
  if (!original) {
    LogWarning("challenge: no \"{}\"", path);
    return;
  }
  checkpointCollider = e.Instantiate(*original);
  cr = checkpointCollider->GetComponentInChildren<CheckpointRotator>(true);
  MoveColliderTo(0);
}

void MenuController::MoveColliderTo(int index) {
  // The number is stored before the checks, so progress keeps counting even when no marker could
  // be created. An index past the end is kept as well but moves nothing.
  currentCheckpointNumber = index;
  GameObject* collider = checkpointCollider.Get();
  if (!collider || index < 0 || index >= static_cast<int>(checkpoints.size())) return;
  if (GameObject* point = checkpoints[static_cast<size_t>(index)].Get())
    collider->transform().SetPositionAndRotation(point->transform().position(), point->transform().rotation());
}

void MenuController::StartTimer() {
  Engine& e = engine();
  // The timer object is created once and used again while it exists; only its time is written anew
  // at each start.
  if (!timerObject) {
    GameObject* original = e.resources().Exists("TimerObject") ? e.resources().Load("TimerObject") : nullptr;
    if (!original) {
      LogWarning("challenge: no \"TimerObject\"; the challenge runs untimed");
      return;
    }
    timerObject = e.Instantiate(*original);
    timerClass = timerObject->GetComponent<TimerObject>();
  }
  if (TimerObject* t = timerClass.Get()) {
    t->mc = this;
    t->time = runningEvent.time;
  }
  // Activated last, so it does not start running with the time left from an earlier challenge.
  timerObject->SetActive(true);
}

// ---- The countdown -------------------------------------------------------------------------------

void MenuController::CountDownChallenge() {
  // Two countdowns at once would talk over each other and hand over control at different moments.
  StopRoutine(countdownCo);
  countdownCo = StartRoutine(CountDown());
}

Routine MenuController::CountDown() {
  SetShown(challengeUi.startPanel, true);
  if (VehicleController* car = vehicleController.Get()) car->canControl = false;
  Resources& resources = engine().resources();
  // Clips are loaded at the first countdown and then kept. A missing one leaves its slot empty,
  // and the number is shown without sound.
  for (size_t i = 0; i < countdownClips_.size(); ++i)
    if (!countdownClips_[i] && resources.Exists(kCountdownPaths[i]))
      countdownClips_[i] = resources.LoadAsset<AudioClip>(kCountdownPaths[i]);
  auto play = [this](size_t i) {
    if (AudioSource* s = clickSource.Get(); s && countdownClips_[i]) s->PlayOneShot(countdownClips_[i]);
  };
  co_await Seconds{0.5f};
  for (size_t i = 0; i < 3; ++i) {
    play(i);
    SetText(challengeUi.countdownLabel, kCountdownTexts[i]);
    co_await Seconds{1};
  }
  if (VehicleController* car = vehicleController.Get()) {
    car->canControl = true;
    car->handbrakeInput = 0;
  }
  // "GO" launches the car: the gas pedal is held for the second the word shows.
  if (GasButton* gas = gasButton.Get()) gas->HoldForGame(true);
  play(3);
  SetText(challengeUi.countdownLabel, "GO!");
  co_await Seconds{1};
  // If CancelEvent stops this coroutine during the second above, this line never runs. The
  // ResetCarInputs call made there clears the pedal's input and sources instead.
  if (GasButton* gas = gasButton.Get()) gas->HoldForGame(false);
  SetShown(challengeUi.startPanel, false);
}

// The parkour's flag, and the car's own switch it stands for (nothing else reads the flag).
void MenuController::SetDownforceOff(bool off) {
  M::dontApplyDownforce = off;
  // The two switches have opposite meanings, hence the negation: a flag of true means the car
  // applies none.
  if (VehicleController* car = vehicleController.Get()) car->applyDownforce = !off;
}

// ---- Lookups -------------------------------------------------------------------------------------

ChallengeDashboard* MenuController::DashboardOf(const std::string& kind) {
  ChallengeWidgets& w = challengeUi;
  if (kind == "TimeTrial") return &w.timeTrial;
  if (kind == "Parkour") return &w.parkour;
  if (kind == "StreetShow") return &w.streetShow;
  if (kind == "DriftExtreme") return &w.driftExtreme;
  return nullptr;
}

// The address of the member is returned, not its object, so that callers can replace or clear the
// layout through it.
Ref<GameObject>* MenuController::LayoutParentOf(const std::string& kind) {
  if (kind == "TimeTrial") return &timeTrialParent;
  if (kind == "Parkour") return &parkourParent;
  if (kind == "StreetShow") return &streetShowParent;
  if (kind == "DriftExtreme") return &driftExtremeParent;
  return nullptr;
}

void MenuController::ShowDashboard(const std::string& kind, bool shown) {
  if (ChallengeDashboard* d = DashboardOf(kind)) SetShown(d->root, shown);
}

int MenuController::StoredLevelOf(const std::string& type, const std::string& no) const {
  // A challenge that has never been won has no entry and reads as level 0.
  return Store().GetInt(EventLevelKey(type, no), 0);
}

}  // namespace cw::game
