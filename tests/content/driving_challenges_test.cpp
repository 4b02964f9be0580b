// Challenges and speed cameras in "Freeroam2", met through the car's trigger seam as a scripted
// run meets them: the offer, the bet, the countdown, checkpoints, the timer, results, retry and
// the speed cameras' capture and too-slow panel.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "driving_fixture.h"
#include "game/car/car_collision.h"
#include "game/controls/gas_button.h"
#include "game/core/profile_keys.h"
#include "game/driving/challenge_rules.h"
#include "game/driving/event_properties.h"
#include "game/driving/speed_camera_keeper.h"
#include "game/driving/timer_object.h"
#include "platform/physics/rigidbody.h"
#include "platform/ui/button.h"
#include "platform/ui/format.h"
#include "platform/ui/label.h"

namespace cw::content {
namespace {

using game::MenuController;
using M = game::TheManager;

// Plays challenges and speed cameras from the trigger to the result, checking cash, diamonds,
// stored levels, time scale and panels after each stage. Enter hands a trigger to the car's
// collision component, which leads to the menu controller; clicks on the offer and the bet panel
// follow, then a wait for the countdown, then entries into the checkpoint gate until the run ends.
// The car and the running modes are reached through statics of TheManager, so a scene has to be
// open before any helper is used. Stored levels choose which starts the scene holds, so they are
// written before Open.
constexpr std::string_view kModal = "DrivingCanvas/ModalSlot/";
constexpr std::string_view kOffer = "DrivingCanvas/GamePlayUI/EventTriggerParent/ChallengeOffer";

class Challenges : public cw::testing::DrivingFixture {
 protected:
  game::CarCollision& Contact() { return *M::carCollision.Get(); }
  // Calls the contact by name, so the car need not be driven to the trigger, and runs a frame for
  // what follows from it. The assertion on null returns from this helper alone; the calling test
  // goes on.
  void Enter(GameObject* trigger) {
    ASSERT_NE(trigger, nullptr);
    Operations::Call(Contact(), "SimulateTriggerEnter", OpArg(trigger));
    Frames(1);
  }
  // Looks the trigger up afresh on each call, so after a win the same arguments give the
  // successor. "TimeTrial" and 0 give "EventsParent/TimeTrialStart0/Trigger".
  GameObject* Start(std::string_view kind, int no) {
    return engine->Find("EventsParent/" + std::string(kind) + "Start" + std::to_string(no) + "/Trigger");
  }
  // Returns the live component: writing to it before Enter changes the challenge about to be
  // offered, while a test that needs the values after the trigger is gone must copy them. A
  // trigger without the component is not handled.
  game::EventProperties& Properties(GameObject* trigger) { return *trigger->GetComponent<game::EventProperties>(); }
  std::string Path(std::string_view rest) { return std::string(kModal) + std::string(rest); }
  float TimeScale() { return engine->time().timeScale; }

  // From the start trigger through the offer and the bet panel to "go".
  void AcceptAndGo(GameObject* trigger) {
    Enter(trigger);
    Click(std::string(kOffer) + "/OfferAccept");
    Click(Path("BetPanel/BetCard/AcceptBet"));
    // The countdown takes 0.5 s, three counts of a second and a second of "GO", 4.5 s in all; 4.6
    // s lands just after it.
    Seconds(4.6f);
  }
  void PassAllCheckpoints(MenuController& m) {
    // The count is one lap's worth of entries. The gate is read again for each entry, and the
    // running check ends the loop early when some checkpoints were passed before the call; with no
    // event running nothing is entered.
    const size_t n = m.checkpoints.size();
    for (size_t i = 0; i < n && m.eventRunning; ++i) Enter(m.checkpointCollider.Get());
  }
  // The result routine's real-time waits and the count-up.
  void RunResults() { Frames(300); }
};

TEST_F(Challenges, ATimeTrialWonPaysOnceRaisesItsLevelAndPutsTheNextLevelsStartInItsPlace) {
  store.SetInt("Cash", 5000);
  MenuController& m = Open("Freeroam2");
  GameObject* trigger = Start("TimeTrial", 0);
  ASSERT_NE(trigger, nullptr);
  // A copy, not a reference: the start is removed by the win, and its bet and pay are still
  // compared at the end.
  const game::EventProperties start = Properties(trigger);
  // With a bet of 0 the checks that it is taken exactly once would hold whatever happened.
  ASSERT_GT(start.loseCash, 0);

  Enter(trigger);
  EXPECT_TRUE(Shown(kOffer));
  // The time scale follows the panels: 0.3 while the offer shows, 0 under the bet panel, and 1
  // again once the results are closed.
  EXPECT_FLOAT_EQ(TimeScale(), 0.3f);
  EXPECT_EQ(Text(std::string(kOffer) + "/OfferTitle"), "TIME TRIAL");
  Click(std::string(kOffer) + "/OfferAccept");
  EXPECT_TRUE(m.eventMenu);
  EXPECT_FLOAT_EQ(TimeScale(), 0);
  EXPECT_EQ(Text(Path("BetPanel/BetCard/LoseBox/BetLose")), FormatNumber(start.loseCash, "n0"));
  Click(Path("BetPanel/BetCard/AcceptBet"));
  EXPECT_EQ(Cash(), 5000 - start.loseCash);
  Operations::Call(m, "StartEvent");  // a second accept: the bet is not taken twice
  EXPECT_EQ(Cash(), 5000 - start.loseCash);
  // A challenge counts as lost from the moment the bet is taken, and the win below takes that loss
  // back to 0. A run that is abandoned therefore needs no later step to be counted.
  EXPECT_EQ(store.GetInt("TotalLose"), 1);

  Seconds(4.6f);
  ASSERT_TRUE(m.timerClass);
  // About 0.1 s of the trial has gone by now, so the timer must be below its full time but within
  // 2 s of it.
  EXPECT_LT(m.timerClass->time, start.time);
  EXPECT_GT(m.timerClass->time, start.time - 2);
  ASSERT_GE(m.checkpoints.size(), 2u);
  Enter(m.checkpointCollider.Get());
  EXPECT_EQ(m.currentCheckpointNumber, 1);
  EXPECT_EQ(TextOf(m.challengeUi.timeTrial.completedLabel), "1");
  // One checkpoint is already behind the car, so the win comes one entry before the helper's count
  // is used up.
  PassAllCheckpoints(m);

  EXPECT_FALSE(m.eventRunning);
  EXPECT_EQ(Cash(), 5000 - start.loseCash + start.winCash);
  EXPECT_EQ(store.GetInt(game::EventLevelKey("TimeTrial", "0")), 1);
  EXPECT_EQ(store.GetInt("TotalWin"), 1);
  EXPECT_EQ(store.GetInt("TotalLose"), 0);
  Enter(m.checkpointCollider.Get());  // the hidden gate: nothing more
  Operations::Call(m, "FinishedEvent");
  EXPECT_EQ(Cash(), 5000 - start.loseCash + start.winCash);

  RunResults();
  EXPECT_TRUE(Shown(Path("ChallengeResults/FinishPanel")));
  EXPECT_EQ(TextOf(m.challengeUi.rewardLabel), FormatNumber(start.winCash, "n0"));
  EXPECT_EQ(TextOf(m.challengeUi.cashLabels[0]), FormatNumber(Cash(), "n0"));
  Operations::Call(m, "RetryButton");  // the start is gone: nothing to retry, nothing paid
  EXPECT_EQ(Cash(), 5000 - start.loseCash + start.winCash);
  Click(Path("ChallengeResults/FinishPanel/ContinueButton"));
  Frames(20);
  EXPECT_FALSE(Shown(Path("ChallengeResults")));
  EXPECT_FLOAT_EQ(TimeScale(), 1);
  EXPECT_FALSE(m.timeTrialParent);

  // The level-1 start stands where the won one stood, with level 1's pay.
  GameObject* next = Start("TimeTrial", 0);
  ASSERT_NE(next, nullptr);
  // The old pointer serves only as an address to compare with; the object behind it is gone and
  // must not be read.
  EXPECT_NE(next, trigger);
  EXPECT_GT(Properties(next).winCash, start.winCash);
}

// "GO" holds the gas pedal for its second, as a player's press would, and lets only its own press go.
TEST_F(Challenges, GoLaunchesTheCarThroughTheGasPedal) {
  // The first pass shows that the launch lets go of its own press, the second that it leaves a
  // player's press alone. Each pass opens the scene again, so the controller and pedal references
  // belong to one pass only, and the cash is set again because each pass pays a bet.
  for (bool playerHolds : {false, true}) {
    store.SetInt("Cash", 5000);
    MenuController& m = Open("Freeroam2");
    game::GasButton* gas = m.gasButton.Get();
    ASSERT_NE(gas, nullptr);
    Enter(Start("TimeTrial", 0));
    Click(std::string(kOffer) + "/OfferAccept");
    Click(Path("BetPanel/BetCard/AcceptBet"));
    // The player's press starts before "GO", so the launch finds the pedal already down.
    if (playerHolds) gas->Hold(true, false);
    Seconds(3.5f + 0.3f);  // 0.5 s, then 3, 2, 1 a second each, then GO
    ASSERT_EQ(TextOf(m.challengeUi.countdownLabel), "GO!");
    EXPECT_TRUE(game::GasButton::pressed);
    EXPECT_GT(Car()->gasInput, 0.9f) << playerHolds;
    // This brings the clock to 4.8 s, past the end of "GO" at 4.5 s, so its press must have been
    // released while the speed it gave remains.
    Seconds(1.0f);
    EXPECT_GT(Car()->Speed(), 10.0f) << playerHolds;  // km/h
    EXPECT_EQ(game::GasButton::pressed, playerHolds);
    // The pressed flag changes at once but the gas input takes a little longer to settle, hence
    // the extra wait before it is compared exactly.
    Seconds(0.3f);
    EXPECT_FLOAT_EQ(Car()->gasInput, playerHolds ? 1.0f : 0.0f);
    Operations::Call(m, "CancelEvent");
    Frames(2);
  }
}

// The bet panel's video offer: with no video nothing changes; a video started zeroes this
// attempt's bet (the lose label counts down to 0) and the challenge then starts without paying.
TEST_F(Challenges, TheVideoOfferStartsAnUnaffordableBetWithZeroCash) {
  // With no cash, any bet above 0 is out of reach, which is what brings up the video button and
  // disables accepting.
  store.SetInt("Cash", 0);
  MenuController& m = Open("Freeroam2");
  GameObject* trigger = Start("TimeTrial", 0);
  ASSERT_GT(Properties(trigger).loseCash, 0);
  Enter(trigger);
  Click(std::string(kOffer) + "/OfferAccept");
  ASSERT_TRUE(Shown(m.challengeUi.videoButton));
  EXPECT_FALSE(m.challengeUi.acceptBetButton->interactable);

  Click(Path("BetPanel/BetCard/VideoButton"));  // ads not started: no video, the bet stands
  EXPECT_FALSE(m.zeroLose);
  EXPECT_TRUE(Shown(m.messagePopup));
  Operations::Call(m, "DisableMessage");

  local->ads.Initialize("cw0a7k3x9");
  Seconds(1.2f);  // the bet panel stands the game still; the ads load on real time
  ASSERT_TRUE(local->ads.IsRewardedVideoAvailable());
  Click(Path("BetPanel/BetCard/VideoButton"));
  EXPECT_TRUE(m.zeroLose);
  EXPECT_FALSE(Shown(m.challengeUi.videoButton));
  EXPECT_TRUE(m.challengeUi.acceptBetButton->interactable);
  Seconds(5.5f);  // the bonus break, while the lose label counts down
  EXPECT_EQ(TextOf(m.challengeUi.betLoseLabel), "0");
  Click(Path("BetPanel/BetCard/AcceptBet"));
  EXPECT_TRUE(m.eventRunning);
  EXPECT_EQ(Cash(), 0);
}

TEST_F(Challenges, ATimeTrialOutOfTimeFailsAndLaterPassesPayNothing) {
  store.SetInt("Cash", 5000);
  MenuController& m = Open("Freeroam2");
  GameObject* trigger = Start("TimeTrial", 1);
  const int bet = Properties(trigger).loseCash;
  AcceptAndGo(trigger);
  ASSERT_TRUE(m.timerClass);
  // One checkpoint is passed first, so the failure comes midway and the retry below has some
  // progress to clear.
  Enter(m.checkpointCollider.Get());
  // Cutting the clock to 0.05 s lets a few frames run it out instead of the whole trial.
  m.timerClass->time = 0.05f;
  Frames(5);
  EXPECT_FALSE(m.eventRunning);
  EXPECT_TRUE(m.eventFinished);
  EXPECT_EQ(TextOf(m.challengeUi.timeTrial.timerLabel), "00:00:00");
  PassAllCheckpoints(m);
  Operations::Call(m, "MoveCheckpointCollider");
  RunResults();
  EXPECT_TRUE(Shown(Path("ChallengeResults/FailurePanel")));
  EXPECT_EQ(Cash(), 5000 - bet);
  for (const auto& label : m.challengeUi.cashLabels) EXPECT_EQ(TextOf(label), FormatNumber(5000 - bet, "n0"));
  // Failing leaves the level alone and pays nothing back: the loss counted when the bet was taken
  // simply stands.
  EXPECT_EQ(store.GetInt(game::EventLevelKey("TimeTrial", "1")), 0);
  EXPECT_EQ(store.GetInt("TotalLose"), 1);

  // A retry pays the bet again and runs the trial afresh.
  Click(Path("ChallengeResults/FailurePanel/RetryButton"));
  // Two bets are gone by now, one for each attempt; the retry takes its own without going through
  // the bet panel because the balance covers it.
  EXPECT_EQ(Cash(), 5000 - 2 * bet);
  EXPECT_TRUE(m.eventRunning);
  Seconds(4.6f);
  // The checkpoint passed in the failed attempt must not carry over, or the retry would be won
  // with one too few.
  EXPECT_EQ(m.currentCheckpointNumber, 0);
  PassAllCheckpoints(m);
  EXPECT_EQ(store.GetInt(game::EventLevelKey("TimeTrial", "1")), 1);
}

TEST_F(Challenges, ARetryWithAShortBalanceOpensTheBetPanelAndCancellingEndsTheChallenge) {
  MenuController& m = Open("Freeroam2");
  GameObject* trigger = Start("TimeTrial", 2);
  const int bet = Properties(trigger).loseCash;
  // Integer division still leaves exactly bet / 2 after one payment: a bet of 501 gives 751, and
  // 751 - 501 = 250. That is less than a second bet, so the retry cannot be paid.
  store.SetInt("Cash", bet + bet / 2);  // one bet and a half
  AcceptAndGo(trigger);
  EXPECT_EQ(Cash(), bet / 2);
  // Failing the event directly spares waiting for the timer.
  Operations::Call(m, "FailedEvent");
  RunResults();
  Click(Path("ChallengeResults/FailurePanel/RetryButton"));
  EXPECT_EQ(Cash(), bet / 2) << "no overdraft";
  EXPECT_FALSE(m.eventRunning);
  EXPECT_TRUE(Shown(Path("BetPanel")));
  EXPECT_FALSE(m.challengeUi.acceptBetButton->interactable);
  EXPECT_EQ(TextOf(m.challengeUi.betTip), "WATCH A VIDEO TO JOIN THE CHALLENGE!");
  Operations::Call(m, "StartEvent");  // even called directly it is refused
  EXPECT_EQ(Cash(), bet / 2);
  EXPECT_FALSE(m.eventRunning);
  Click(Path("BetPanel/BetCard/CancelBet"));
  EXPECT_FALSE(Shown(Path("BetPanel")));
  EXPECT_FALSE(m.timeTrialParent) << "the retry's challenge is cancelled";
  EXPECT_FLOAT_EQ(TimeScale(), 1);
}

TEST_F(Challenges, ALappedTrialCanBeWonAfterARetry) {
  store.SetInt("Cash", 5000);
  MenuController& m = Open("Freeroam2");
  GameObject* trigger = Start("TimeTrial", 3);
  // Written to the live trigger before it is entered, so that the run starts with two laps to do.
  Properties(trigger).lap = 2;
  AcceptAndGo(trigger);
  PassAllCheckpoints(m);  // the first lap
  // The lap counter holds completed laps, and finishing one puts the checkpoint count and its
  // label back to 0.
  EXPECT_EQ(m.currentLap, 1);
  EXPECT_EQ(m.currentCheckpointNumber, 0);
  EXPECT_EQ(TextOf(m.challengeUi.timeTrial.completedLabel), "0");
  Operations::Call(m, "FailedEvent");
  RunResults();
  Operations::Call(m, "RetryButton");
  Seconds(4.6f);
  // If the lap from the failed attempt survived, one more would make 1 + 1 = 2 and win the trial
  // too early; the next pass checks that it does not.
  EXPECT_EQ(m.currentLap, 0);
  PassAllCheckpoints(m);
  EXPECT_TRUE(m.eventRunning) << "one lap is not two";
  PassAllCheckpoints(m);
  EXPECT_FALSE(m.eventRunning);
  EXPECT_EQ(store.GetInt(game::EventLevelKey("TimeTrial", "3")), 1);
}

TEST_F(Challenges, ExtraTimeCostsADiamondOnlyWhileTheTimerRuns) {
  store.SetInt("Cash", 5000);
  store.SetInt("Diamond", 1);
  MenuController& m = Open("Freeroam2");
  GameObject* trigger = Start("TimeTrial", 4);
  Enter(trigger);
  Click(std::string(kOffer) + "/OfferAccept");
  Click(Path("BetPanel/BetCard/AcceptBet"));
  Operations::Call(m, "ExtraTime");  // before "go": no timer, no diamond taken
  EXPECT_EQ(Diamonds(), 1);
  Seconds(4.6f);
  EXPECT_EQ(TextOf(m.challengeUi.timeTrial.extraTimeLabel), "+5 secs");
  // No frame runs between this reading and the comparisons below, so the difference is the bonus
  // alone: 5 s for the one diamond, and still 5 s after the refused second call.
  const float before = m.timerClass->time;
  Operations::Call(m, "ExtraTime");
  EXPECT_EQ(Diamonds(), 0);
  EXPECT_NEAR(m.timerClass->time, before + 5, 0.05f);
  Operations::Call(m, "ExtraTime");  // none left: the market, and no time
  EXPECT_EQ(Diamonds(), 0);
  EXPECT_NEAR(m.timerClass->time, before + 5, 0.05f);
}

TEST_F(Challenges, AStoredLevelBeyondTheHighestLoadsTheHighestLayout) {
  // Stored before Open, because the starts are placed from the stored levels as the scene comes
  // up.
  store.SetInt(game::EventLevelKey("TimeTrial", "5"), 9);
  store.SetInt("Cash", 5000);
  MenuController& m = Open("Freeroam2");
  // Layout and starter must fall back alike: asked for level 9, both give the level 4 path. If
  // only one did, there would be a start without a course or a course without a start.
  EXPECT_EQ(game::challenge::LayoutPath(engine->resources(), "TimeTrial", 9, "5"), "Events/4/TimeTrials/5_TimeTrial");
  EXPECT_EQ(game::challenge::StarterPath(engine->resources(), "TimeTrial", 9, "5"),
            "Events/EventStarters/4/TimeTrial/5");
  GameObject* trigger = Start("TimeTrial", 5);
  ASSERT_NE(trigger, nullptr) << "the level-4 start stands in for level 9";
  AcceptAndGo(trigger);
  EXPECT_TRUE(m.timeTrialParent);
  EXPECT_GT(m.checkpoints.size(), 0u);
}

// ---- Speed cameras -------------------------------------------------------------------------------

class SpeedCameras : public Challenges {
 protected:
  // Sets the required speed on the camera itself, so the tests do not depend on the value the
  // scene gives it. The scene must be open and the camera present, since neither lookup is checked
  // for null.
  GameObject* Camera(MenuController&, float required) {
    GameObject* trigger = Start("SpeedCamera", 0);
    trigger->GetComponent<game::SpeedCameraKeeper>()->requiredSpeed = required;
    return trigger;
  }
  void Drive(float kmh) {
    Rigidbody* body = M::vehicleController->Body();
    // Takes km/h and sets m/s along the car's nose: 120.5 km/h is about 33.5 m/s. Call it right
    // before Enter, as frames in between would let the speed change.
    body->SetVelocity(M::carObject->transform().forward() * (kmh / 3.6f));
  }
};

TEST_F(SpeedCameras, AFastPassCapturesPaysAndRemovesTheCamera) {
  store.SetInt("Cash", 100);
  MenuController& m = Open("Freeroam2");
  GameObject* trigger = Camera(m, 120);
  // Copied because the capture removes the camera, and its pay is compared afterwards.
  const game::EventProperties camera = Properties(trigger);
  Drive(120.5f);
  Enter(trigger);
  EXPECT_FLOAT_EQ(TimeScale(), 0);
  // A camera takes no bet, so the pay is added to the full 100.
  EXPECT_EQ(Cash(), 100 + camera.winCash);
  EXPECT_EQ(store.GetInt(game::EventLevelKey("SpeedCamera", "0")), 1);
  EXPECT_EQ(store.GetInt("TotalWin"), 1);
  EXPECT_TRUE(Shown(Path("CapturePanel")));
  EXPECT_EQ(TextOf(m.challengeUi.captureCashLabel), FormatNumber(camera.winCash, "n0"));
  // The label rounds up, so 120.5 reads 121. The controller's own measured speed is used here
  // rather than the speed that was set.
  EXPECT_EQ(TextOf(m.challengeUi.captureSpeedLabel), FormatNumber(std::ceil(m.currentSpeed), "#"));
  // Gives the removal time to take effect before the camera is looked up again.
  Frames(2);
  EXPECT_NE(Start("SpeedCamera", 0), trigger) << "the won camera is gone";
  Click(Path("CapturePanel/CaptureCard/CaptureClose"));
  EXPECT_FLOAT_EQ(TimeScale(), 1);
  EXPECT_FALSE(Shown(Path("CapturePanel")));
}

TEST_F(SpeedCameras, PassesBelowTheRequiredSpeed) {
  struct Case {
    float required, speed;
    bool miles;
    bool tooSlow;
    const char* requiredText;
    const char* measuredText;
  };
  // Speeds are in km/h in every row; the miles flag changes only the expected texts. 100 km/h is
  // 62.1 mph and shows "62", and 80 km/h is 49.7 mph and shows "49", so the fraction is dropped,
  // not rounded. In the last row the car passes so far below the limit that no panel appears, and
  // its texts are not read.
  const Case cases[] = {
      {120, 119.2f, false, true, "120", "119"},
      {100, 80, true, true, "62", "49"},
      {120, 25, false, false, "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.speed);
    store.SetInt("Cash", 100);
    MenuController& m = Open("Freeroam2");
    if (c.miles) Operations::Call(m, "UseMile");
    GameObject* trigger = Camera(m, c.required);
    Drive(c.speed);
    Enter(trigger);
    EXPECT_EQ(Cash(), 100);
    EXPECT_EQ(Shown(m.challengeUi.tooSlowPanel), c.tooSlow);
    EXPECT_FALSE(Shown(m.challengeUi.capturePanel));
    if (c.tooSlow) {
      EXPECT_EQ(TextOf(m.challengeUi.tooSlowRequiredLabel), c.requiredText);
      EXPECT_EQ(TextOf(m.challengeUi.tooSlowMeasuredLabel), c.measuredText);
      Frames(240);
      EXPECT_FALSE(Shown(m.challengeUi.tooSlowPanel)) << "it fades away";
    }
  }
}

}  // namespace
}  // namespace cw::content

namespace cw::content {
namespace {

// Adds nothing to the fixture; it gives the scored challenges a suite name of their own.
class ScoredChallenges : public Challenges {};

TEST_F(ScoredChallenges, ASmashShowIsScoredByPointAndAntiBoxes) {
  store.SetInt("Cash", 5000);
  MenuController& m = Open("Freeroam2");
  GameObject* trigger = Start("StreetShow", 0);
  ASSERT_NE(trigger, nullptr);
  // 900 is three boxes of 300, which lets the steps below stop just short of the goal and then
  // meet it exactly.
  Properties(trigger).requiredPointsToComplete = 900;
  const int win = Properties(trigger).winCash, bet = Properties(trigger).loseCash;
  Enter(trigger);
  Click(std::string(kOffer) + "/OfferAccept");
  Click(Path("BetPanel/BetCard/AcceptBet"));
  EXPECT_TRUE(Shown(m.challengeUi.loadingPanel));
  // A second longer than AcceptAndGo waits; here the loading panel is shown after the bet.
  Seconds(5.6f);
  ASSERT_TRUE(m.streetShowParent);
  EXPECT_TRUE(m.timerClass && m.timerClass->gameObject().activeSelf());
  EXPECT_EQ(TextOf(m.challengeUi.streetShow.requiredLabel), "900");

  // An anti box first: the popup in red.
  GameObject* anti = nullptr;
  GameObject* point = nullptr;
  // The boxes are direct children of the show's parent, told apart by tag; the first of each kind
  // is enough.
  for (const auto& child : m.streetShowParent->children()) {
    GameObject* box = child.get();
    if (!anti && box->tag() == "antibox") anti = box;
    if (!point && box->tag() == "pointbox") point = box;
  }
  ASSERT_NE(anti, nullptr);
  ASSERT_NE(point, nullptr);
  Enter(anti);
  // The score may go below zero: the anti box takes it from 0 to -300, and the point box brings it
  // back to 0.
  EXPECT_EQ(m.smashPoints, -300);
  EXPECT_EQ(TextOf(m.challengeUi.streetShow.smashPopupLabel), "Smash:  -300");
  EXPECT_EQ(m.challengeUi.streetShow.smashPopupLabel->color.r, 0.9f);
  Enter(point);
  EXPECT_EQ(m.smashPoints, 0);
  // Two boxes make 600 and leave the show running; the third makes exactly 900, and reaching the
  // goal is enough to win.
  for (int i = 0; i < 2; ++i) Operations::Call(m, "StreetShowPointUp", OpArg(300));
  EXPECT_TRUE(m.eventRunning);
  Operations::Call(m, "StreetShowPointUp", OpArg(300));
  EXPECT_FALSE(m.eventRunning);
  EXPECT_EQ(Cash(), 5000 - bet + win);
  Operations::Call(m, "StreetShowPointUp", OpArg(300));  // after the win: nothing
  EXPECT_EQ(m.smashPoints, 900);
  // The timer stopped with the win: running out later cannot turn it into a loss.
  Seconds(3);
  EXPECT_FALSE(Shown(m.challengeUi.failurePanel));
  EXPECT_EQ(store.GetInt(game::EventLevelKey("StreetShow", "0")), 1);
}

TEST_F(ScoredChallenges, ADriftChallengeIsScoredByDrifts) {
  store.SetInt("Cash", 5000);
  MenuController& m = Open("Freeroam2");
  GameObject* trigger = Start("DriftExtreme", 0);  // even: against the clock
  ASSERT_NE(trigger, nullptr);
  ASSERT_FALSE(Properties(trigger).driftCheckpointMode);
  const int goal = Properties(trigger).requiredPointsToComplete;
  AcceptAndGo(trigger);
  Seconds(1);
  EXPECT_TRUE(m.driftEventMode);
  EXPECT_TRUE(M::driftExtremeMode);
  m.scoreType = "drift";
  // The type and score are set by hand and FinishedScore then banks them as a finished drift.
  // Scores add up: goal - 1 keeps the run going, and 5 more make goal + 4, which wins.
  m.scoreToShow = static_cast<float>(goal) - 1;
  Operations::Call(m, "FinishedScore");
  EXPECT_TRUE(m.eventRunning);
  EXPECT_EQ(TextOf(m.challengeUi.driftExtreme.pointsLabel), FormatNumber(goal - 1, "n0"));
  m.scoreToShow = 5;
  Operations::Call(m, "FinishedScore");
  EXPECT_FALSE(m.eventRunning);
  EXPECT_FALSE(M::driftExtremeMode);
  EXPECT_EQ(store.GetInt(game::EventLevelKey("DriftExtreme", "0")), 1);
}

TEST_F(ScoredChallenges, ACheckpointDriftWithTooFewPointsFailsAtTheLastCheckpoint) {
  store.SetInt("Cash", 5000);
  MenuController& m = Open("Freeroam2");
  GameObject* trigger = Start("DriftExtreme", 1);
  ASSERT_NE(trigger, nullptr);
  ASSERT_TRUE(Properties(trigger).driftCheckpointMode);
  AcceptAndGo(trigger);
  // No timer at all and a timer that is switched off both count as untimed.
  EXPECT_FALSE(m.timerClass && m.timerClass->gameObject().activeSelf()) << "untimed";
  ASSERT_TRUE(m.checkpointCollider);
  // No drift has been scored, so the last gate finds the points short and ends the run as a
  // failure instead of a win.
  PassAllCheckpoints(m);
  EXPECT_FALSE(m.eventRunning);
  RunResults();
  EXPECT_TRUE(Shown(m.challengeUi.failurePanel));
  EXPECT_EQ(store.GetInt(game::EventLevelKey("DriftExtreme", "1")), 0);
  Enter(m.checkpointCollider.Get());  // re-entering the last gate after the failure pays nothing
  Operations::Call(m, "MoveCheckpointCollider");
  EXPECT_EQ(store.GetInt(game::EventLevelKey("DriftExtreme", "1")), 0);
}

TEST_F(ScoredChallenges, AParkourRunsWithoutDownforceAndSkipsACheckpointForADiamond) {
  store.SetInt("Cash", 5000);
  store.SetInt("Diamond", 1);
  MenuController& m = Open("Freeroam2");
  GameObject* trigger = Start("Parkour", 0);
  ASSERT_NE(trigger, nullptr);
  AcceptAndGo(trigger);
  // The mode is held in two places, the manager's flag and the car's own switch. Both must change
  // when the parkour starts and change back when it ends, or the car would keep driving without
  // downforce.
  EXPECT_TRUE(M::dontApplyDownforce);
  EXPECT_FALSE(M::vehicleController->applyDownforce);
  EXPECT_TRUE(Shown(m.challengeUi.parkour.nextCheckpointButton));
  Operations::Call(m, "NextParkourCheckpoint");
  EXPECT_EQ(Diamonds(), 0);
  EXPECT_EQ(m.currentCheckpointNumber, 1);
  Frames(2);
  // The car is placed 3 above the stored checkpoint position; the 0.5 leaves room for what it
  // moves in the two frames since.
  EXPECT_NEAR(Distance(M::carObject->transform().position(), m.lastCheckpointPosition + Vec3{0, 3, 0}), 0, 0.5f)
      << "the car is put above the checkpoint it skipped from";
  Operations::Call(m, "NextParkourCheckpoint");  // no diamond left: the market, no move
  EXPECT_EQ(m.currentCheckpointNumber, 1);
  // The skipped checkpoint counts as passed, so the remaining gates complete the run.
  PassAllCheckpoints(m);
  EXPECT_FALSE(m.eventRunning);
  EXPECT_FALSE(M::dontApplyDownforce);
  EXPECT_TRUE(M::vehicleController->applyDownforce);
  EXPECT_EQ(store.GetInt(game::EventLevelKey("Parkour", "0")), 1);
}

}  // namespace
}  // namespace cw::content

namespace cw::content {
namespace {

TEST_F(Challenges, AWonStuntChallengeOpensTheNextStuntLevel) {
  // The balance has to cover the bet, otherwise the event would not start and no gate would be
  // entered.
  store.SetInt("Cash", 50000);
  MenuController& m = Open("Stunt");
  // This start is looked up by its own name, not under "EventsParent", so the Start helper cannot
  // be used and the trigger is taken from its child.
  GameObject* start = engine->Find("ParkourStart100");
  ASSERT_NE(start, nullptr);
  GameObject* trigger = &start->transform().Find("Trigger")->gameObject();
  AcceptAndGo(trigger);
  PassAllCheckpoints(m);
  EXPECT_FALSE(m.eventRunning);
  EXPECT_EQ(store.GetInt("Currentlevel"), 1);
  // The reward is the one for the level just played, index 0, although the stored level has
  // already moved on to 1.
  EXPECT_EQ(m.totalReward, GamePlay().rewards[0]);
}

}  // namespace
}  // namespace cw::content
