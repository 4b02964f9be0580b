// The challenge and speed-camera state for scripted runs, and their operations by name.
#include <string>

#include "game/driving/event_properties.h"
#include "game/driving/menu_controller.h"
#include "game/driving/timer_object.h"
#include "platform/core/engine.h"
#include "platform/core/inspector.h"
#include "platform/ui/label.h"

namespace cw::game {

// Registers one named reader per value with the engine's inspector. Each reader receives the
// controller as a const reference and captures no controller pointer, so it reports the state at
// the moment it runs and cannot change it through that reference.
void MenuController::PublishChallengeState(Engine& engine) {
  Inspector& inspector = engine.inspector();
  // The readers are tied to _instnace, not to the object this method is called on, which is why
  // they take their controller as the argument m.
  const InstanceFields publish(inspector, "MenuController", _instnace);
  using C = const MenuController&;
  publish("fromRetry", [](C m) { return m.fromRetry; });
  publish("eventFinished", [](C m) { return m.eventFinished; });
  publish("zeroLose", [](C m) { return m.zeroLose; });
  publish("eventRunning", [](C m) { return m.eventRunning; });
  // A routine handle has no printable value, so only its presence is published: true while the
  // handle is set. The same reduction to a bool is used below for object references.
  publish("eventCo", [](C m) { return !m.eventCo.IsNull(); });
  publish("countdownCo", [](C m) { return !m.countdownCo.IsNull(); });
  publish("timerObject", [](C m) { return static_cast<bool>(m.timerObject); });
  // Reads 0 when there is no timerClass, so 0 alone does not tell a missing timer from one whose
  // time is zero.
  publish("timerTime", [](C m) { return m.timerClass ? m.timerClass->time : 0.0f; });
  // A missing label and a label with empty text both read as an empty string.
  publish("currentTimerLabel", [](C m) { return m.currentTimerLabel ? m.currentTimerLabel->text : std::string(); });
  publish("checkpoints", [](C m) { return static_cast<int>(m.checkpoints.size()); });
  publish("currentCheckpointNumber", [](C m) { return m.currentCheckpointNumber; });
  publish("checkpointCollider", [](C m) { return static_cast<bool>(m.checkpointCollider); });
  publish("currentLap", [](C m) { return m.currentLap; });
  publish("smashPoints", [](C m) { return m.smashPoints; });
  publish("tempSmashPoints", [](C m) { return m.tempSmashPoints; });
  publish("requiredPointsToComplete", [](C m) { return m.requiredPointsToComplete; });
  publish("totalReward", [](C m) { return m.totalReward; });
  publish("timeTrialParent", [](C m) { return static_cast<bool>(m.timeTrialParent); });
  publish("parkourParent", [](C m) { return static_cast<bool>(m.parkourParent); });
  publish("streetShowParent", [](C m) { return static_cast<bool>(m.streetShowParent); });
  publish("driftExtremeParent", [](C m) { return static_cast<bool>(m.driftExtremeParent); });
  publish("currentSpeed", [](C m) { return m.currentSpeed; });
  // The rotation is turned into three Euler angles in one string. std::to_string writes six
  // decimals, so angles of 0, 90 and 0 read "0.000000, 90.000000, 0.000000"; compare the text with
  // that in mind.
  publish("speedCameraRot", [](C m) {
    const Vec3 e = m.speedCameraRot.EulerAngles();
    return std::to_string(e.x) + ", " + std::to_string(e.y) + ", " + std::to_string(e.z);
  });
  // runningEvent is held apart from eventProperties, so these two values need no null check and
  // stay readable when the start is gone.
  publish("runningEvent.eventType", [](C m) { return m.runningEvent.eventType; });
  publish("runningEvent.eventNo", [](C m) { return m.runningEvent.eventNo; });
  // The start the car is at (empty once a win removed it).
  auto start = [&publish](std::string field, auto read) {
    // Prefixes the name, so "eventNo" is published as "eventProperties.eventNo" and cannot collide
    // with a controller field such as requiredPointsToComplete. The read function is captured by
    // value because it is a parameter of start and would dangle if the reader ran after start
    // returned.
    publish("eventProperties." + field, [read](C m) -> InspectValue {
      // The pointer is fetched on every read, not once at publishing. With no start the result is
      // an empty InspectValue, which stays distinct from a real 0, false or empty name.
      const EventProperties* p = m.eventProperties.Get();
      return p ? InspectValue(read(*p)) : InspectValue{};
    });
  };
  using P = const EventProperties&;
  // Tells whether a start is present at all, under the bare name without a field suffix.
  publish("eventProperties", [](C m) { return static_cast<bool>(m.eventProperties); });
  start("eventType", [](P p) { return p.eventType; });
  start("eventNo", [](P p) { return p.eventNo; });
  start("eventName", [](P p) { return p.eventName; });
  start("cashReward", [](P p) { return p.cashReward; });
  start("cupReward", [](P p) { return p.cupReward; });
  start("time", [](P p) { return p.time; });
  start("requiredPointsToComplete", [](P p) { return p.requiredPointsToComplete; });
  start("freeMode", [](P p) { return p.freeMode; });
  start("driftCheckpointMode", [](P p) { return p.driftCheckpointMode; });
  start("lap", [](P p) { return p.lap; });
  start("winCash", [](P p) { return p.winCash; });
  start("loseCash", [](P p) { return p.loseCash; });
}

// Maps each text name to a member function. The string is what callers look up, so renaming a
// method leaves its operation name working, while changing the string breaks whoever uses it.
void MenuController::BindChallengeOperations(OperationBinder<MenuController>& b) {
  using C = MenuController;
  b.Add("ActivateEventTriggerParent", &C::ActivateEventTriggerParent);
  b.Add("CancelEventTrigger", &C::CancelEventTrigger);
  b.Add("ActivateAcceptBetParent", &C::ActivateAcceptBetParent);
  b.Add("DisableAcceptBetParent", &C::DisableAcceptBetParent);
  b.Add("StartEvent", &C::StartEvent);
  b.Add("StartTimeTrial", &C::StartTimeTrial);
  b.Add("StartParkour", &C::StartParkour);
  b.Add("StartStreetShow", &C::StartStreetShow);
  b.Add("StartDriftExtreme", &C::StartDriftExtreme);
  b.Add("CountDownChallenge", &C::CountDownChallenge);
  b.Add("MoveCheckpointCollider", &C::MoveCheckpointCollider);
  b.Add("StreetShowPointUp", &C::StreetShowPointUp);
  b.Add("StreetShowPointDown", &C::StreetShowPointDown);
  // This method is bound under two names, so a change to it affects both operations.
  b.Add("SetDriftExtremeDashboard", &C::SetDriftExtremeDashboard);
  // The scoring's name for the same step at the end of each drift.
  b.Add("RefreshDriftDashboard", &C::SetDriftExtremeDashboard);
  b.Add("FinishedEvent", &C::FinishedEvent);
  b.Add("FailedEvent", &C::FailedEvent);
  b.Add("FinishedContinue", &C::FinishedContinue);
  b.Add("RetryButton", &C::RetryButton);
  b.Add("LeaveButton", &C::LeaveButton);
  b.Add("CancelEvent", &C::CancelEvent);
  b.Add("ExtraTime", &C::ExtraTime);
  b.Add("ExtraTimeSmash", &C::ExtraTimeSmash);
  b.Add("NextParkourCheckpoint", &C::NextParkourCheckpoint);
  b.Add("ReturnParkour", &C::ReturnParkour);
  b.Add("ActivateReturnParkourAdvisor", &C::ActivateReturnParkourAdvisor);
  b.Add("DisableReturnParkourAdvisor", &C::DisableReturnParkourAdvisor);
  b.Add("FalledFromParkour", &C::FalledFromParkour);
  b.Add("SaveEvent", &C::SaveEvent);
  b.Add("CheckForNextLeague", &C::CheckForNextLeague);
  b.Add("NextLeague", &C::NextLeague);
  b.Add("ReduceLoseText", &C::ReduceLoseText);
  // Has an effect only while eventMenu is set and both zeroLose and eventRunning are false;
  // otherwise it returns at once. When the video starts it sets zeroLose, published above, and
  // calls ReduceLoseText itself. When none starts it opens a message and leaves zeroLose false.
  b.Add("ZeroBetVideo", &C::ZeroBetVideo);
  b.Add("SpeedCamera", &C::SpeedCamera);
  b.Add("DisableCapturedSpeed", &C::DisableCapturedSpeed);
  b.Add("DisableTooSlow", &C::DisableTooSlow);
  b.Add("DisableFlash", &C::DisableFlash);
  b.Add("EventInfo", &C::EventInfo);
  b.Add("DisableEventInfo", &C::DisableEventInfo);
}

}  // namespace cw::game
