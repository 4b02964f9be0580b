#pragma once
#include <string_view>
#include <vector>

#include "game/core/stored_keys.h"
#include "platform/core/game_object.h"
#include "platform/routine/routine.h"

namespace cw::game {

class DailyRewardGarage;

// The 30-day login calendar of the garage. Each time the garage opens it looks at the date: the
// first opening of the day after a counted one advances the calendar and pays that day, a missed
// day starts it again at day 1, and after day 30 it starts over. Its popup shows past days ticked,
// later days locked and today's tick filling in.
//
// Lives on an object that stays shown (its routines fill the tick); the popup is a child or any
// other object of the scene.
class DailyReward : public Behaviour<DailyReward> {
 public:
  static constexpr std::string_view kTypeName = "DailyReward";

  // The stored keys it keeps the calendar in.
  static constexpr std::string_view dailyLoginSavedDate = keys::saveData.name;             // "2027-01-31T23:59:00"
  static constexpr std::string_view dailyLoginDayNumber = keys::dayNumber.name;            // 1…30
  static constexpr std::string_view recievedDailyReward = keys::recievedDailyReward.name;  // "true"/"false"

  static constexpr float kTickStepSeconds = 0.03f;  // game time
  static constexpr float kTickStepFill = 0.05f;

  Ref<GameObject> dailyLoginRewardPopup;
  Ref<GameObject> secrole;  // hidden while the popup is open
  // Day tiles, [0] = day 1; each has the children "yes" (a filled image) and "Lock".
  std::vector<Ref<GameObject>> days;
  float fill = 0;                // today's tick
  Ref<GameObject> loadingImage;  // the garage's loading image, hidden when the popup is closed

  void Start() override;

  void CheckDailyLoginStatus();
  // Shows the popup and pays today's reward.
  void ShowRewardUI();
  // Shows the popup for the current day without paying.
  void ShowRewardUI1();
  void DailyLoginRewardOkayClicked();

  static void BindOperations(OperationBinder<DailyReward>& b) {
    b.Add("CheckDailyLoginStatus", &DailyReward::CheckDailyLoginStatus);
    b.Add("ShowRewardUI", &DailyReward::ShowRewardUI);
    b.Add("ShowRewardUI1", &DailyReward::ShowRewardUI1);
    b.Add("DailyLoginRewardOkayClicked", &DailyReward::DailyLoginRewardOkayClicked);
  }

 private:
  void ResetCalendar();
  void Show(bool pay);
  void Pay(int day);
  void Lockotherdays(int dayno);
  GameObject* TilePart(int day, std::string_view part) const;
  DailyRewardGarage* Garage() const;
  Routine TickDay(int day);
};

}  // namespace cw::game
