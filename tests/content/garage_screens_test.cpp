// The garage's frame: creation, the back button, the look view, the title, labels, prompts,
// dialogs, rewarded video and the web pages.
#include <limits>
#include <string>

#include "game/cameras/camera_rotate_around_object.h"
#include "garage_fixture.h"
#include "platform/render/blur_effect.h"
#include "platform/render/time_of_day_sky.h"
#include "platform/ui/alpha_group.h"
#include "platform/ui/scroll_view.h"

namespace cw::content {
namespace {

using game::MainGarageManager;

class GarageScreens : public cw::testing::GarageFixture {
 protected:
  MainGarageManager& g() { return Garage(); }
  std::string Menu() { return State<std::string>("MainGarageManager.currentMenu"); }
};

TEST_F(GarageScreens, EachScreenStepsBackToTheGarage) {
  struct Case {
    const char* open;
    const char* state;
    float yaw;  // of the rig once back: the main view's, or the car list's from the drive choice
  };
  const Case cases[] = {{"OpenUpgrade", "Upgrade", -140},
                        {"OpenParts", "Parts", -140},
                        {"LookButton", "LookCar", -140},
                        {"DriveButton", "Drive", -145}};
  OpenGarage();
  // The garage is opened once for all cases, so anything one screen leaves behind shows up in the
  // next.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.open);
    Call(c.open);
    // Time for the camera move to finish before the state is read.
    Seconds(1.2f);
    EXPECT_EQ(Menu(), c.state);
    Call("BackButton");
    Seconds(1.2f);
    EXPECT_EQ(Menu(), "Garage");
    EXPECT_FALSE(Shown(g().backButtonObject));
    EXPECT_TRUE(Shown(g().mainButtonsPivot));
    EXPECT_EQ(TextOf(g().mainTitleLabel), "GARAGE");
    // The rig is home again: no roll left over.
    Vec3 rig = g().cameraCenter->transform().eulerAngles();
    // The difference is taken round the circle, so a rig that reads 220 degrees matches -140.
    EXPECT_NEAR(DeltaAngle(rig.y, c.yaw), 0, 0.5f);
    EXPECT_NEAR(DeltaAngle(rig.z, 0), 0, 0.5f);
  }
}

TEST_F(GarageScreens, TheLookViewHidesTheButtonsAndItsBackPutsThemBack) {
  OpenGarage();
  Click("LookButton");
  Seconds(1.1f);
  EXPECT_EQ(Menu(), "LookCar");
  EXPECT_TRUE(Shown(g().lookMenuParent));
  EXPECT_TRUE(Shown(g().cameraAroundButton));
  EXPECT_FALSE(Shown(g().topLeftButtonsParent));
  // The button bar slides down by 300 and fades out over time, so its position and alpha are read
  // after the wait and with a small tolerance.
  EXPECT_NEAR(g().mainButtonsPivot->transform().localPosition().y, -300, 0.01f);
  EXPECT_NEAR(GetUiAlpha(*g().mainButtonsParent), 0, 0.01f);
  EXPECT_FALSE(g().openMarketButton->interactable);
  EXPECT_EQ(g().cameraAnimPivot->transform().localPosition(), (Vec3{0, 0.1f, -4.5f}));

  Click("LookBackButton");
  Seconds(1.1f);
  EXPECT_EQ(Menu(), "Garage");
  EXPECT_FALSE(Shown(g().lookMenuParent));
  EXPECT_FALSE(Shown(g().cameraAroundButton));
  EXPECT_NEAR(g().mainButtonsPivot->transform().localPosition().y, 0, 0.01f);
  EXPECT_NEAR(GetUiAlpha(*g().mainButtonsParent), 1, 0.01f);
  EXPECT_TRUE(g().openMarketButton->interactable);
  // The camera has to return to the place remembered at the start, or repeated looks would shift
  // it.
  EXPECT_EQ(g().cameraAnimPivot->transform().localPosition(), g().camAnimStartPosition);
  Click("CarsButton");  // the buttons take touches again
}

TEST_F(GarageScreens, BackWithTheSettingsOpenClosesOnlyTheSettings) {
  OpenGarage();
  Call("OpenUpgrade");
  Call("OpenSettings");
  // The first back closes the overlay and leaves the menu under it alone; only the second one
  // leaves that menu.
  Call("BackButton");
  EXPECT_EQ(Menu(), "Upgrade");
  EXPECT_EQ(State<std::string>("MainGarageManager.currentAltMenu"), "");
  EXPECT_FALSE(Shown(g().settingsParent));
  Call("BackButton");
  EXPECT_EQ(Menu(), "Garage");
}

// The end of the intro music closes a market carried in with the scene, never one the player opened.
TEST_F(GarageScreens, AMarketThePlayerOpensStaysOpenPastTheIntro) {
  OpenGarage(1);
  Call("OpenMarket");
  ASSERT_TRUE(Shown(g().storePanel));
  // Long enough to run past the end of the intro, the moment at which the market could be closed.
  Seconds(5);
  EXPECT_TRUE(Shown(g().storePanel));
}

// Back from the overlay shows exactly the view under it, on the main view and on the car list.
TEST_F(GarageScreens, BackFromTheSettingsReturnsToTheViewUnderThem) {
  OpenGarage();
  Seconds(1.2f);
  const Vec3 rig = g().cameraCenter->transform().eulerAngles();
  // Whether the strip shows is recorded rather than assumed, because the overlay has to bring back
  // what was there before.
  const bool stripShown = Shown(g().selectCarParent);
  Call("OpenSettings");
  Call("BackButton");
  Seconds(1.2f);
  EXPECT_EQ(Menu(), "Garage");
  EXPECT_FALSE(Shown(g().carsMenuParent));
  EXPECT_EQ(Shown(g().selectCarParent), stripShown);
  EXPECT_TRUE(Shown(g().mainButtonsPivot));
  EXPECT_NEAR(DeltaAngle(g().cameraCenter->transform().eulerAngles().y, rig.y), 0, 0.5f);

  Click("CarsButton");
  Seconds(1.2f);
  ASSERT_TRUE(Shown(g().carsMenuParent));
  Call("OpenSettings");
  // The overlay hides the car list while it is open, so the list has to be remembered for the way
  // back.
  EXPECT_FALSE(Shown(g().carsMenuParent));
  Call("OpenSettings");  // twice: still the car list under it
  Call("BackButton");
  EXPECT_TRUE(Shown(g().carsMenuParent));
}

TEST_F(GarageScreens, TheTitleChangesAfterAQuarterSecondOfRealTime) {
  OpenGarage();
  engine->time().timeScale = 0;  // real time goes on behind a paused game
  Call("ChangeTitle", std::string("UPGRADE"));
  // The old text stays up right after the call; 0.3 seconds then pass the quarter-second delay.
  EXPECT_EQ(TextOf(g().mainTitleLabel), "GARAGE");
  Seconds(0.3f);
  EXPECT_EQ(TextOf(g().mainTitleLabel), "UPGRADE");
}

TEST_F(GarageScreens, CurrencyLabelsResetANegativeCashAndSaturateRewards) {
  OpenGarage();
  store.SetInt("Cash", -250);
  store.SetInt("Diamond", 1234567);
  Call("UpdateMainLabels");
  // The negative cash is corrected in the store itself and not just on the label.
  EXPECT_EQ(Cash(), 0);
  EXPECT_EQ(TextOf(g().cashLabel), "0");
  EXPECT_EQ(TextOf(g().diamondLabel), "1,234,567");

  local->ads.Initialize("cw0a7k3x9");
  // A video needs a moment to become ready after the ads start; without the wait the check below
  // would fail.
  Seconds(0.3f);
  ASSERT_TRUE(local->ads.IsRewardedVideoAvailable());
  // The reward is 500, as 100 turning into 600 shows in the next test. From 100 below the top the
  // plain sum would overflow, so the balance stops at the maximum.
  store.SetInt("Cash", std::numeric_limits<int32_t>::max() - 100);
  Call("rEWARDVIEDO");
  EXPECT_EQ(Cash(), std::numeric_limits<int32_t>::max());
  EXPECT_TRUE(Shown(g().rewardAdSuccesParent));
}

TEST_F(GarageScreens, ARewardedVideoPaysOnlyWhenOneIsReady) {
  OpenGarage();
  Click("FreeCashButton");
  EXPECT_TRUE(Shown(g().adLoadingParent));
  store.SetInt("Cash", 100);
  Click("WatchVideoButton");  // ads not started: nothing to show
  EXPECT_EQ(Cash(), 100);
  EXPECT_TRUE(Shown(g().adLoadingParent));

  local->ads.Initialize("cw0a7k3x9");
  Seconds(0.3f);
  Click("WatchVideoButton");
  EXPECT_EQ(Cash(), 600);
  EXPECT_EQ(TextOf(g().cashLabel), "600");
  EXPECT_FALSE(Shown(g().adLoadingParent));
  EXPECT_EQ(local->ads.Showing(), AdFormat::RewardedVideo);
  // The same break for every offer: a second one while it shows pays nothing.
  Seconds(0.1f);
  Call("rEWARDVIEDO");
  EXPECT_EQ(Cash(), 600);
  EXPECT_EQ(engine->time().timeScale, 0) << "the garage waits behind the break";
  // The break runs on real time, since the game's own time stands still; once it ends the time
  // scale is 1 again.
  Seconds(5);
  EXPECT_FALSE(local->ads.IsShowing());
  EXPECT_EQ(engine->time().timeScale, 1);
}

TEST_F(GarageScreens, AFailingProfileIsReportedOncePerState) {
  OpenGarage();
  EXPECT_FALSE(Shown(g().mainWarningParent));
  store.SetStatus(StoreStatus::CommitFailing);
  Call("UpdateMainLabels");
  ASSERT_TRUE(Shown(g().mainWarningParent));
  EXPECT_NE(TextOf(g().mainWarningLabel).find("cannot be saved"), std::string::npos);
  Click("WarningOkButton");
  // The store is still in the failing state the player has just dismissed, so a refresh must not
  // raise the warning again.
  Call("UpdateMainLabels");
  EXPECT_FALSE(Shown(g().mainWarningParent));
  store.SetStatus(StoreStatus::Ok);
  // This refresh lets the garage see that saving works again, so that the next failure counts as a
  // new one.
  Call("UpdateMainLabels");
  store.SetStatus(StoreStatus::CommitFailing);
  Seconds(0.05f);  // followed each frame, without waiting for a label refresh
  EXPECT_TRUE(Shown(g().mainWarningParent));
  store.SetStatus(StoreStatus::Ok);
  Seconds(0.05f);
  EXPECT_FALSE(Shown(g().mainWarningParent)) << "the warning goes once saving works again";
}

TEST_F(GarageScreens, AMessagePopsUpAndFadesAway) {
  OpenGarage();
  Call("OpenMessage", std::string("Hello"));
  EXPECT_TRUE(Shown(g().messageParent));
  EXPECT_EQ(TextOf(g().messageLabel), "Hello");
  Click("MessageOkButton");
  EXPECT_TRUE(Shown(g().messageParent));  // fading out
  Seconds(0.4f);
  EXPECT_FALSE(Shown(g().messageParent));

  Call("CloseCareerCreatedParent");
  // Compares just the first 14 characters, the two leading spaces included, so the rest of the
  // message can change freely.
  EXPECT_EQ(TextOf(g().messageLabel).substr(0, 14), "  This is your");
}

TEST_F(GarageScreens, TheRatingPromptWalksToTheStorePageAndTheSocialPages) {
  store.SetInt("GameStatus", 1);
  store.SetString("CurrentCarID", "010");
  store.SetInt("010", 1);
  // This opening counts as the fourth, the one on which the rating prompt appears.
  store.SetInt("MainGarageOpenedNew", 3);
  OpenGarage();
  ASSERT_TRUE(Shown(g().askForEnyingParent));
  EXPECT_TRUE(g().blur->enabled());
  Click("EnyingButton");
  EXPECT_TRUE(Shown(g().enyingPivot));
  EXPECT_FALSE(Shown(g().askForEnyingPivot));
  Click("ReviewButton");
  EXPECT_TRUE(Shown(g().enyingFollowPivot));
  Click("EnyingFollow2Button");
  EXPECT_TRUE(Shown(g().thanksForEnyingPivot));
  Click("ThanksEnyingCloseButton");
  EXPECT_FALSE(Shown(g().askForEnyingParent));
  EXPECT_FALSE(g().blur->enabled());
  // Pages are recorded in the order they were opened: the store page from the review button, then
  // the second social page.
  EXPECT_EQ(openedPages, (std::vector<std::string>{settings.Get("link.store"), settings.Get("link.social2")}));

  Click("FollowButton");
  EXPECT_TRUE(Shown(g().askForFollowingPivot));
  Click("Follow1Button");
  EXPECT_TRUE(Shown(g().thanksForFollowingPivot));
  Call("OpenPrivacyPolicy");
  EXPECT_EQ(openedPages.back(), settings.Get("link.privacyPolicy"));
  // The follow button's page came third, at index 2, and the privacy policy after it.
  EXPECT_EQ(openedPages[2], settings.Get("link.social1"));
}

TEST_F(GarageScreens, ButtonsOfUnsetWebPagesAreHidden) {
  // The links are cleared before the garage opens, because the buttons are checked straight after
  // opening.
  settings.Set("link.privacyPolicy", "");
  settings.Set("link.social1", "");
  settings.Set("link.social2", "");
  OpenGarage();
  EXPECT_FALSE(Shown(g().followButton));
  // Accepts a missing button as well. The button's own flag is tested too, since a closed menu
  // above it would make it count as not shown anyway.
  EXPECT_FALSE(Shown(g().privacyPolicyButton) || (g().privacyPolicyButton && g().privacyPolicyButton->activeSelf()));
  EXPECT_TRUE(Settings().Get("link.privacyPolicy").empty()) << "no page by default";
}

TEST_F(GarageScreens, AWebPageOtherThanHttpsIsNotOpened) {
  settings.Set("link.privacyPolicy", "file:///etc/passwd");
  OpenGarage();
  Call("OpenPrivacyPolicy");
  // The refused link leaves no entry, so it was stopped before reaching the page opener.
  EXPECT_TRUE(openedPages.empty());
}

TEST_F(GarageScreens, LeavingAsksFirstWithNothingInTheWay) {
  local->ads.Initialize("cw0a7k3x9");
  // An interstitial is requested beforehand, so its absence on leaving does not merely come from
  // never having asked for one.
  local->ads.RequestInterstitial();
  OpenGarage();
  Seconds(1.3f);
  Click("ExitButton");
  EXPECT_TRUE(Shown(g().exitGameConfirmation));
  EXPECT_FALSE(local->ads.IsShowing()) << "no interstitial on a desktop";
  Click("StayButton");
  EXPECT_FALSE(Shown(g().exitGameConfirmation));
  EXPECT_FALSE(engine->QuitRequested());
  // The first call asks and the second confirms, the same path as the button and its dialog.
  Call("ExitGameButton");
  Call("ExitGame");
  EXPECT_TRUE(engine->QuitRequested());
}

TEST_F(GarageScreens, ScrollButtonsMoveTheCarListBySliderSpeed) {
  SetScreen(1024, 768);  // 4:3: the strip is wider than the screen and scrolls
  OpenGarage();
  Click("CarsButton");
  ScrollView* list = g().carListScroll.Get();
  // Starting from the left end makes the position after one step equal to the step itself.
  list->SetNormalizedPosition(0);
  Call("Rightscroll");
  EXPECT_NEAR(list->normalizedPosition(), g().sliderSpeed, 1e-3f);
  Call("leftcroll");
  EXPECT_NEAR(list->normalizedPosition(), 0, 1e-3f);
}

TEST_F(GarageScreens, NarrowScreensPushTheCameraBack) {
  struct Case {
    ScreenSize screen;
    float z;
  };
  // 1280 by 720 is 1.78 wide and keeps the camera in place; 1024 by 768 at 1.33 and 1080 by 720 at
  // 1.5 both move it back by half a unit.
  for (Case c : {Case{{1280, 720}, 0}, Case{{1024, 768}, -0.5f}, Case{{1080, 720}, -0.5f}}) {
    // The size is set before opening, so each garage places its camera for the new screen.
    SetScreen(c.screen.width, c.screen.height);
    OpenGarage();
    EXPECT_FLOAT_EQ(g().screenRatioPivot->transform().localPosition().z, c.z) << c.screen.width;
  }
}

TEST_F(GarageScreens, TheFirstGarageOfARunSetsNoonAndLaterOnesKeepTheHour) {
  OpenGarage();
  EXPECT_FLOAT_EQ(g().sky->hour, 12);
  EXPECT_TRUE(Shown(g().fadeStart));
  EXPECT_FALSE(Shown(g().fadeLoading));
  // The hour is held in a static field that outlives the garage, so the next one takes it up
  // instead of noon.
  game::TheManager::theGameHour = 18.5f;
  OpenGarage();
  EXPECT_FLOAT_EQ(g().sky->hour, 18.5f);
  EXPECT_FALSE(Shown(g().fadeStart));
  EXPECT_TRUE(Shown(g().fadeLoading));
  Seconds(1.2f);
  EXPECT_FALSE(Shown(g().fadeLoading));  // it fades away by itself
}

TEST_F(GarageScreens, TheScreenStateIsPublishedForScripts) {
  OpenGarage();
  EXPECT_EQ(State<std::string>("MainGarageManager.currentCustomizationMenu"), "Main");
  EXPECT_EQ(State<int>("MainGarageManager.currentCarNumber"), 0);
  // The published price follows the car on show (the starter is free, so look at another car).
  Call("SelectCar", 2);
  EXPECT_EQ(State<int>("MainGarageManager.currentCarNumber"), 2);
  EXPECT_EQ(State<int>("MainGarageManager.currentPrice"), 25000);  // the estate
  engine->LoadSceneNow("Splash");
  Frames(1);
  // Once the garage scene is gone its entry reads as no value, so a script cannot mistake an old
  // menu for the current one.
  EXPECT_TRUE(std::holds_alternative<std::monostate>(engine->inspector().Read("MainGarageManager.currentMenu")));
}

TEST_F(GarageScreens, TheExplanationButtonsOpenTheirText) {
  OpenGarage();
  Click("SettingsButton");
  Click("SteeringHelp");
  GameObject* question = engine->Find("Question");
  // The pointer is tested before use, and the assertion stops the test here if the text was not
  // found or is hidden.
  ASSERT_TRUE(question && question->activeInHierarchy());
  Click("QuestionOkButton");
  // Closing the text only deactivates the object, so the pointer found earlier can still be read.
  EXPECT_FALSE(question->activeInHierarchy());
}

}  // namespace
}  // namespace cw::content
