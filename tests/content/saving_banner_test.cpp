// The saving banner: shown over every scene while the profile cannot be saved, gone when saving
// works again; the garage's exit dialog tells the truth about saving.
#include "content/ui/saving_banner.h"

#include "content/ui/toast.h"
#include "driving_fixture.h"
#include "game/garage/garage_texts.h"
#include "platform/ui/label.h"

namespace cw::content {
namespace {

// Sets the status of the fixture's store by hand and watches what the player is told about it. The
// banner is read both as published state and as the label in the scene, while SavingBannerText is
// also checked on its own with hand-built health records. The garage's exit dialog and the toast
// are tested from the same open garage.
class SavingBanner : public cw::testing::DrivingFixture {
 protected:
  bool BannerShown() { return State<bool>("SavingBanner.shown"); }
  std::string BannerText() { return State<std::string>("SavingBanner.text"); }
};

TEST_F(SavingBanner, AppearsWhileSavingFailsFollowsSceneChangesAndGoesWhenSavingRecovers) {
  UseLightFreeroam();
  OpenGarage();
  EXPECT_FALSE(BannerShown());
  store.SetStatus(StoreStatus::CommitFailing, "the disk is full");
  Frames(1);
  EXPECT_TRUE(BannerShown());
  EXPECT_EQ(BannerText(), "Progress is not being saved: the disk is full");
  // The state and the label are checked apart, because a banner could report the right text and
  // still leave its label unfilled.
  EXPECT_EQ(Text("SavingBanner/Strip/Back/Text"), "Progress is not being saved: the disk is full");

  // The dialog has to open while commits still fail, since its wording depends on that; once the
  // status is Ok again it would say the garage is saved.
  Click("ExitButton");
  EXPECT_EQ(TextOf(Garage().exitGameLabel), game::garage_texts::kExitNotSaved);
  Click("StayButton");

  engine->LoadSceneNow("Freeroam2");
  Frames(2);
  EXPECT_TRUE(BannerShown()) << "the banner follows into the next scene";

  store.SetStatus(StoreStatus::Ok);
  Frames(1);
  EXPECT_FALSE(BannerShown());
  EXPECT_EQ(BannerText(), "");
}

TEST_F(SavingBanner, OnlyFailingSavesShowIt) {
  struct Case {
    StoreStatus status;
    std::string reason;
    std::string text;
  };
  // A reason alone shows nothing: "restored" and "unreadable" both give an empty text. Only
  // CommitFailing yields a message, and with no reason given it ends in the stock words "the
  // profile cannot be written".
  for (const Case& c :
       {Case{StoreStatus::Ok, "", ""}, Case{StoreStatus::RecoveredFromBackup, "restored", ""},
        Case{StoreStatus::StartedFresh, "unreadable", ""},
        Case{StoreStatus::CommitFailing, "", "Progress is not being saved: the profile cannot be written"},
        Case{StoreStatus::CommitFailing, "another copy of the game holds it",
             "Progress is not being saved: another copy of the game holds it"}}) {
    StoreHealth health{c.status, c.reason, 1};
    EXPECT_EQ(SavingBannerText(health), c.text) << c.reason;
  }
}

TEST_F(SavingBanner, TheExitDialogSaysTheGarageIsSavedWhenItIs) {
  OpenGarage();
  Click("ExitButton");
  EXPECT_EQ(TextOf(Garage().exitGameLabel), game::garage_texts::kExitSaved);
}

// The F9 screenshot's note: shown over the scene, replaced by a newer one, gone after 3 real s.
TEST_F(SavingBanner, AToastGoesAwayByItselfOnRealTime) {
  OpenGarage();
  ShowToast(*engine, "Screenshot saved: a.png");
  ShowToast(*engine, "Screenshot saved: b.png");
  Frames(1);
  EXPECT_EQ(Text("Toast/Back/Text"), "Screenshot saved: b.png");
  // With game time stopped, a toast that counted scaled time would stay up for good. The two waits
  // bracket its 3 s life: still there after 2.8 s, gone by 3.2 s.
  engine->time().timeScale = 0;
  Seconds(2.8f);
  EXPECT_NE(engine->Find("Toast"), nullptr);
  Seconds(0.4f);
  EXPECT_EQ(engine->Find("Toast"), nullptr);
  engine->time().timeScale = 1;
}

}  // namespace
}  // namespace cw::content
