// The daily calendar in the real garage: the popup over the garage's buttons, the garage's grant of
// a car day, and the calendar button that shows the popup again without paying.
#include <string>

#include "game/meta/daily_reward.h"
#include "garage_fixture.h"

namespace cw::content {
namespace {

class GarageCalendar : public cw::testing::GarageFixture {
 protected:
  game::MainGarageManager& g() { return Garage(); }
  GameObject* Popup() {
    auto* reward = engine->activeScene()->FindObjectOfType<game::DailyReward>();
    return reward ? reward->dailyLoginRewardPopup.Get() : nullptr;
  }
  // Loads the garage without closing the calendar.
  void LoadGarage() {
    engine->LoadSceneNow("MainGarage");
    Frames(3);
  }
};

TEST_F(GarageCalendar, ACarDayIsGrantedByTheGarageAndOkayGivesTheGarageBack) {
  clock.SetLocal({2027, 1, 10, 12, 0, 0});
  OpenGarage();  // day 1: 500 cash
  EXPECT_EQ(Cash(), 500);

  // Day 7 is the showroom's third car ("030"): the next day's opening after day 6.
  store.SetInt("dayNumber", 6);
  clock.Advance(24 * 3600);
  LoadGarage();
  ASSERT_NE(Popup(), nullptr);
  EXPECT_TRUE(Popup()->activeInHierarchy());
  EXPECT_FALSE(Shown(g().mainButtonsPivot));  // the popup's secrole
  EXPECT_TRUE(Owned("030"));
  EXPECT_EQ(store.GetString("CurrentCarID"), "030");
  EXPECT_EQ(State<std::string>("MainGarageManager.currentCarID"), "030");
  EXPECT_EQ(Cash(), 500);

  Click("OkayButton");
  EXPECT_FALSE(Popup()->activeInHierarchy());
  EXPECT_TRUE(Shown(g().mainButtonsPivot));
  EXPECT_FALSE(Shown(g().fadeLoading));

  // The garage's calendar button shows today again and pays nothing more.
  Click("CalendarButton");
  EXPECT_TRUE(Popup()->activeInHierarchy());
  EXPECT_FALSE(Shown(g().mainButtonsPivot));
  Click("OkayButton");
  EXPECT_EQ(Cash(), 500);
  EXPECT_EQ(store.GetInt("dayNumber"), 7);
  EXPECT_TRUE(Shown(g().mainButtonsPivot));
}

}  // namespace
}  // namespace cw::content
