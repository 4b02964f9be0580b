// Drift, jump and cash scoring in the driving scene: praise tiers, the closes that pay, nitro
// refills, bests, the cash bonus's money rules and the double-drift boost.
#include <gtest/gtest.h>

#include <string>

#include "driving_fixture.h"
#include "game/car/car_collision.h"
#include "game/core/profile_store.h"
#include "game/core/wallet.h"
#include "game/driving/market_parent.h"
#include "platform/physics/rigidbody.h"
#include "platform/ui/label.h"
#include "platform/ui/slider.h"

namespace cw::content {
namespace {

using game::MenuController;
using M = game::TheManager;

// Checks how a drift or jump score turns into praise, nitro, bests and cash. Most tests write the
// score fields of the menu controller themselves, call the tier and closing methods, and then read
// labels, the running bonus and the stored profile. A close only schedules a bonus: the cash
// arrives about a second later, so tests move time past that second before they read the balance.
// The later tests set the contact flags of the car instead and let the per-frame step open and
// close the jump.
class DrivingScoring : public cw::testing::DrivingFixture {
 protected:
  void SetUp() override {
    DrivingFixture::SetUp();
    UseLightFreeroam();
  }
  game::ProfileStore Profile() { return game::ProfileStore(store); }
  int Cash() { return Profile().GetForPlayer(M::currentPlayerName, game::keys::Cash); }
  void SetCash(int cash) { Profile().SetForPlayer(M::currentPlayerName, game::keys::Cash, cash); }
  // A missing label reads as an empty string, so a test fails on its text comparison and not on a
  // null dereference.
  std::string Praise() { return Menu().scoreTypeLabel ? Menu().scoreTypeLabel->text : std::string(); }

  // A drift that has reached `score` metres (the distance the car drifted is the score).
  void DriftAt(float score) {
    // The drift state is written by hand and the tier step runs once. No frame passes here, so a
    // test that wants the running bonus worked out has to call Frames afterwards.
    MenuController& m = Menu();
    m.driftActivated = true;
    m.scoreType = "drift";
    m.scoreToShow = score;
    m.DriftingScore();
  }
};

TEST_F(DrivingScoring, JumpPraiseChangesOnlyAboveEachTier) {
  struct Case {
    float score;
    const char* text;
    bool bonus;
  };
  // Only the first tier is tested from both sides: 10.0 must not count and 10.01 must. The other
  // rows each take one score inside their tier.
  const Case cases[] = {{3, "JUMP", false},
                        {10.0f, "JUMP", false},
                        {10.01f, "GOOD JUMP!", true},
                        {20.5f, "AWESOME JUMP!", true},
                        {51, "AMAZING JUMP!", true},
                        {101, "INSANE JUMP!", true},
                        {201, "OUTRAGEOUS JUMP!", true},
                        {501, "YOU ARE FLYING!", true}};
  for (const Case& c : cases) {
    // Each case needs a fresh scene. A bonus still active from 10.01 would keep its old starting
    // score, and the 20.5 case would then fail its bonusStartedScore check.
    MenuController& m = Open("Freeroam2");
    m.scoreTypeLabel->text = "JUMP";  // what the previous frame showed
    m.scoreToShow = c.score;
    m.JumpedScore();
    EXPECT_EQ(Praise(), c.text) << c.score;
    EXPECT_EQ(m.cashBonusActive, c.bonus) << c.score;
    if (c.bonus) {
      EXPECT_FLOAT_EQ(m.bonusStartedScore, c.score);
    }
  }
  // 10.0 keeps whatever was shown before it.
  MenuController& m = Open("Freeroam2");
  // In the loop a kept "JUMP" looks the same as a rewritten one. Starting from a different text
  // shows that a score of exactly 10 writes no praise, while the distance label is still updated.
  m.scoreTypeLabel->text = "GOOD JUMP!";
  m.scoreToShow = 10;
  m.JumpedScore();
  EXPECT_EQ(Praise(), "GOOD JUMP!");
  EXPECT_EQ(m.scoreLabel->text, "10 m");
}

TEST_F(DrivingScoring, DriftPraiseAndTheMultiplierLabel) {
  struct Case {
    float score;
    const char* text;
    bool multiplierShown;
  };
  // The multiplier label has its own threshold, somewhere above 21 and no higher than 51, so "GOOD
  // DRIFT!" comes without it.
  const Case cases[] = {{2, "DRIFT", false},           {21, "GOOD DRIFT!", false},   {51, "AWESOME DRIFT!", true},
                        {101, "AMAZING DRIFT!", true}, {201, "INSANE DRIFT!", true}, {501, "OUTRAGEOUS DRIFT!", true},
                        {1001, "WOW!!!", true}};
  for (const Case& c : cases) {
    Open("Freeroam2");
    DriftAt(c.score);
    EXPECT_EQ(Praise(), c.text) << c.score;
    EXPECT_EQ(Menu().multiplierLabel->gameObject().activeSelf(), c.multiplierShown) << c.score;
  }
  // The scene of the last case is still open, so its 1001 metres also check the thousands
  // separator.
  EXPECT_EQ(Menu().scoreLabel->text, "1,001 m");
}

TEST_F(DrivingScoring, ADriftThatStartedItsBonusAt21PaysEighteenAtThirty) {
  SetCash(100);
  MenuController& m = Open("Freeroam2");
  DriftAt(21);  // "GOOD DRIFT!" starts the bonus here
  ASSERT_TRUE(m.cashBonusActive);
  // Only the score moves; the next frame works out the bonus. A drift pays two cash for each metre
  // after the bonus began: (30 - 21) * 2 = 18.
  m.scoreToShow = 30;
  Frames(1);
  EXPECT_EQ(m.bonusCashTemp, 18);
  EXPECT_TRUE(m.bonusPanel->activeSelf());
  m.FinishedScore();
  EXPECT_FALSE(m.cashBonusActive);
  // The close clears the running amount at once although the 18 is not yet paid, so the pending
  // payment cannot depend on bonusCashTemp.
  EXPECT_EQ(m.bonusCashTemp, 0);
  EXPECT_EQ(Cash(), 100) << "paid after the panel's second";
  Seconds(1.1f);
  EXPECT_EQ(Cash(), 118);
  EXPECT_NEAR(m.driftKM, 0.030f, 1e-6);
}

TEST_F(DrivingScoring, ATwelveAndAHalfMetreJumpPays125AndCountsTwelve) {
  SetCash(0);
  MenuController& m = Open("Freeroam2");
  Car()->nitroAmount = 0;
  M::maxNosTank = 100;
  m.scoreType = "jump";
  m.jumpActivated = true;
  m.scoreToShow = 12.5f;
  m.JumpedScore();
  // A jump pays ten cash per metre of its whole length, unlike a drift. The tier has just started
  // the bonus at 12.5, yet the result is 12.5 * 10 = 125 and not zero. The call is made by hand
  // because no frame runs before the close.
  m.CashBonusArea();
  EXPECT_EQ(m.bonusCashTemp, 125);
  m.FinishedJumpScore();
  // One score is rounded in different ways: the total counts 12 whole metres, the tank gains the
  // exact half, 6.25, the label shows "+6", and the stored best keeps 12.5.
  EXPECT_FLOAT_EQ(m.totalJumpScore, 12);
  EXPECT_NEAR(Car()->nitroAmount, 6.25f, 1e-4) << "half the score as nitro";
  EXPECT_EQ(m.extraNosLabel->text, "+6");
  EXPECT_FLOAT_EQ(Profile().GetForCar(M::currentCarID, game::keys::BestJump), 12.5f);
  EXPECT_EQ(m.bestScoreText->text, "BEST JUMP!");
  Seconds(1.1f);
  EXPECT_EQ(Cash(), 125);
}

TEST_F(DrivingScoring, AFullTankAndAHalfMetreScoreChangeNothing) {
  MenuController& m = Open("Freeroam2");
  M::maxNosTank = 100;
  Car()->nitroAmount = 100;
  m.scoreToShow = 30;
  m.ExtraNos();
  EXPECT_FLOAT_EQ(Car()->nitroAmount, 100);
  EXPECT_FALSE(m.extraNosPanel->activeSelf());

  // The tank needs free room here, or an unchanged level would only repeat the full-tank check
  // above. A half-metre drift must add no nitro, set no best and show no popup.
  Car()->nitroAmount = 10;
  m.bestDriftScore = 0;
  DriftAt(0.5f);
  m.FinishedScore();
  EXPECT_FLOAT_EQ(Car()->nitroAmount, 10);
  EXPECT_FLOAT_EQ(m.bestDriftScore, 0);
  EXPECT_FLOAT_EQ(Profile().GetForCar(M::currentCarID, game::keys::BestDrift), 0);
  EXPECT_FALSE(m.bestScorePopup->activeSelf());
}

TEST_F(DrivingScoring, TheStoredBestDriftOnlyGrows) {
  MenuController& m = Open("Freeroam2");
  // The session best starts at 50, so the 100 metre drift replaces it and the 60 metre drift,
  // though above the starting value, must not.
  m.bestDriftScore = 50;
  DriftAt(100);
  m.FinishedScore();
  DriftAt(60);
  m.FinishedScore();
  EXPECT_FLOAT_EQ(m.bestDriftScore, 100);
  EXPECT_FLOAT_EQ(Profile().GetForCar(M::currentCarID, game::keys::BestDrift), 100);
}

TEST_F(DrivingScoring, StopScoreSuspendsTheCloseOfADrift) {
  MenuController& m = Open("Freeroam2");
  m.stopScore = true;
  DriftAt(40);
  m.FinishedScore();
  // With stopScore set the close leaves the score running at 40 and adds nothing to the distance
  // total, which would otherwise gain 0.040.
  EXPECT_FLOAT_EQ(m.scoreToShow, 40);
  EXPECT_FLOAT_EQ(m.driftKM, 0);
}

// The money faults: a lost drift, a bonus area left and a bonus started during a pay-out.
TEST_F(DrivingScoring, ALostDriftEndsItsBonusUnpaidAndCashNeverGoesBelowZero) {
  SetCash(0);
  MenuController& m = Open("Freeroam2");
  DriftAt(30);
  Frames(1);
  ASSERT_TRUE(m.cashBonusActive);
  m.CollidedCar();
  EXPECT_FALSE(m.cashBonusActive);
  EXPECT_EQ(m.bonusCashTemp, 0);
  EXPECT_EQ(Praise(), "LOST!");
  EXPECT_TRUE(m.collidedDrifting);
  // The drift goes on from zero; its close pays nothing negative.
  DriftAt(4);
  // The lost bonus began at 30. If that start survived the collision, a score of 4 would give (4 -
  // 30) * 2 = -52, which is the negative payment this test rules out.
  Frames(1);
  m.FinishedScore();
  Seconds(1.2f);
  EXPECT_EQ(Cash(), 0);
  EXPECT_FALSE(m.collidedDrifting);
  EXPECT_FALSE(m.scorePopup->activeSelf());
}

TEST_F(DrivingScoring, LeavingABonusAreaPaysOnceAndTheLaterCloseDoesNotPayAgain) {
  SetCash(0);
  MenuController& m = Open("Freeroam2");
  // Entering the area before the drift fixes the bonus start at 0, so 25 metres earn 50. A restart
  // at the "GOOD DRIFT!" tier would move the start to 25 and leave nothing to pay.
  m.CashBonusAreaEnter();
  DriftAt(25);  // the area's bonus started at 0; the tier does not restart it
  EXPECT_FLOAT_EQ(m.bonusStartedScore, 0);
  Frames(1);
  EXPECT_EQ(m.bonusCashTemp, 50);
  m.CashBonusAreaExit();
  EXPECT_FALSE(m.cashBonusActive);
  // The score grows after the exit so that a second payment at the close would show up as more
  // than 50.
  m.scoreToShow = 40;
  m.FinishedScore();
  Seconds(1.2f);
  EXPECT_EQ(Cash(), 50);
}

TEST_F(DrivingScoring, ABonusStartedDuringAPayOutIsPaidOnlyByItsOwnClose) {
  SetCash(0);
  MenuController& m = Open("Freeroam2");
  DriftAt(21);
  m.scoreToShow = 31;
  Frames(1);
  m.FinishedScore();  // pays 20 after a second
  // Ten frames keep the test inside the one-second delay, so the first 20 is still pending when
  // the next bonus starts.
  Frames(10);
  m.CashBonusAreaEnter();  // a new bonus within that second
  DriftAt(10);
  m.driftActivated = false;  // the area's bonus runs on; no drift closes it
  Frames(1);
  EXPECT_EQ(m.bonusCashTemp, 20);
  // Both bonuses are worth 20. A balance of 40 at this point would mean that the first payment had
  // also taken the bonus that is still running.
  Seconds(1);
  EXPECT_EQ(Cash(), 20) << "only the first bonus";
  EXPECT_TRUE(m.cashBonusActive);
  m.FinishedScore();
  Seconds(1.2f);
  EXPECT_EQ(Cash(), 40);
}

TEST_F(DrivingScoring, GeneralCashPaysThroughTheWalletAndSaturates) {
  // Adding 200 passes the largest int by 153. The balance must stop at 2147483647 and not wrap to
  // a negative number, while the label still shows the full 200.
  SetCash(2147483600);
  MenuController& m = Open("Freeroam2");
  m.GeneralCash(200);
  EXPECT_EQ(Cash(), 2147483647);
  EXPECT_EQ(m.generalCashLabel->text, "200");
  EXPECT_TRUE(m.generalCashPanel->activeSelf());
}

TEST_F(DrivingScoring, DoubleDriftCostsADiamondAndDoublesForTenSeconds) {
  Profile().SetForPlayer(M::currentPlayerName, game::keys::Diamond, 2);
  MenuController& m = Open("Freeroam2");
  CallMenu("DoubleDrift");
  EXPECT_EQ(Profile().GetForPlayer(M::currentPlayerName, game::keys::Diamond), 1);
  EXPECT_FLOAT_EQ(m.driftMultiplier, 2);
  EXPECT_FALSE(m.doubleDriftButton->activeSelf());
  EXPECT_TRUE(m.boostPanel->activeSelf());
  Seconds(5);
  EXPECT_NEAR(m.boostSlider->value(), 0.5f, 0.05f);
  // Together with the five seconds above this makes 10.2, just past the end of the boost, when the
  // multiplier, panel and button must all be back.
  Seconds(5.2f);
  EXPECT_FLOAT_EQ(m.driftMultiplier, 1);
  EXPECT_FALSE(m.boostPanel->activeSelf());
  EXPECT_TRUE(m.doubleDriftButton->activeSelf());
}

TEST_F(DrivingScoring, DoubleDriftWithNoDiamondsOpensTheMarketAndTakesNothing) {
  Profile().SetForPlayer(M::currentPlayerName, game::keys::Diamond, 0);
  MenuController& m = Open("Freeroam2");
  CallMenu("DoubleDrift");
  EXPECT_EQ(Profile().GetForPlayer(M::currentPlayerName, game::keys::Diamond), 0);
  EXPECT_FLOAT_EQ(m.driftMultiplier, 1);
  GameObject* market = M::marketParent.Get();
  ASSERT_NE(market, nullptr);
  EXPECT_TRUE(market->activeSelf());
  EXPECT_FALSE(m.gamePlayUI->activeSelf());
  // The market hides the driving interface while it is open, and closing it has to bring that
  // interface back.
  CallMenu("CloseMarket");
  EXPECT_TRUE(m.gamePlayUI->activeSelf());
}

TEST_F(DrivingScoring, DoubleScoreDoublesTheRunningScoreAndHidesItsTrigger) {
  MenuController& m = Open("Freeroam2");
  GameObject* trigger = engine->activeScene()->CreateObject("DoubleScoreTrigger");
  DriftAt(15);
  m.DoubleScoreTrigger(trigger);
  EXPECT_FLOAT_EQ(m.scoreToShow, 30);
  EXPECT_FALSE(trigger->activeSelf());
  EXPECT_TRUE(m.doubleScoreEffect->activeSelf());
  m.DoubleScoreTrigger(nullptr);  // a binding without its trigger still doubles
  EXPECT_FLOAT_EQ(m.scoreToShow, 60);
}

// ---- The per-frame step, from the car's state ----------------------------------------------------

TEST_F(DrivingScoring, AnAirborneCarScoresItsDistanceAndLandingClosesTheJump) {
  SetCash(0);
  MenuController& m = Open("Freeroam2");
  game::CarCollision* contact = M::carCollision.Get();
  ASSERT_NE(contact, nullptr);
  M::maxNosTank = 100;
  Car()->nitroAmount = 0;
  // Frozen in the air 12 m from its take-off: the step reads the flags the contact keeps.
  contact->SetEnabled(false);
  // A kinematic body does not fall, so the distance from the take-off point stays at 12 for as
  // many frames as the test runs.
  Car()->Body()->isKinematic = true;
  contact->grounded = false;
  contact->firstTimeGrounded = true;
  // The score is measured from jumpedPoint, so moving that point back 12 metres stands for the
  // flight. The bonus expected below is 12 * 10 = 120.
  m.jumpedPoint = Car()->transform().position() - Vec3{0, 0, 12};
  Frames(2);
  EXPECT_TRUE(m.jumpActivated);
  EXPECT_EQ(m.scoreType, "jump");
  EXPECT_NEAR(m.scoreToShow, 12, 0.01f);
  EXPECT_EQ(Praise(), "GOOD JUMP!");
  EXPECT_TRUE(m.scorePopup->activeSelf());
  EXPECT_EQ(m.bonusCashTemp, 120);
  contact->grounded = true;
  // One grounded frame is enough for the step to close the jump, adding 12 to the total and 12 /
  // 1000 = 0.012 to the kilometres.
  Frames(1);
  EXPECT_FALSE(m.jumpActivated);
  EXPECT_FLOAT_EQ(m.totalJumpScore, 12);
  EXPECT_NEAR(m.jumpKM, 0.012f, 1e-5);
  Seconds(1.2f);
  EXPECT_EQ(Cash(), 120);
  EXPECT_FALSE(m.scorePopup->activeSelf());
}

TEST_F(DrivingScoring, AJumpThatHitsSomethingScoresNothing) {
  SetCash(0);
  MenuController& m = Open("Freeroam2");
  game::CarCollision* contact = M::carCollision.Get();
  contact->SetEnabled(false);
  Car()->Body()->isKinematic = true;
  contact->grounded = false;
  contact->firstTimeGrounded = true;
  m.jumpedPoint = Car()->transform().position() - Vec3{0, 0, 30};
  Frames(2);
  // Without a running bonus the zero balance at the end would prove nothing.
  ASSERT_TRUE(m.cashBonusActive);
  contact->touched = true;
  Frames(1);
  contact->grounded = true;
  // The flag is already false in the frame that sees the landing, so the hit must have been acted
  // on or remembered during the airborne frame before it.
  contact->touched = false;  // landing clears it
  Frames(1);
  Seconds(1.2f);
  EXPECT_FLOAT_EQ(m.totalJumpScore, 0);
  EXPECT_FLOAT_EQ(m.jumpKM, 0);
  EXPECT_FLOAT_EQ(m.bestJumpScore, 0);
  EXPECT_EQ(Cash(), 0);
}

}  // namespace
}  // namespace cw::content
