#include "game/meta/daily_reward.h"

#include <algorithm>
#include <optional>
#include <string>

#include "game/core/profile_store.h"
#include "game/core/the_manager.h"
#include "game/meta/daily_reward_garage.h"
#include "game/meta/daily_reward_table.h"
#include "game/meta/login_calendar.h"
#include "game/meta/money.h"
#include "platform/core/clock.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/ui/image.h"

namespace cw::game {

namespace {
constexpr std::string_view kTrue = "true";
constexpr std::string_view kFalse = "false";
}  // namespace

void DailyReward::Start() { CheckDailyLoginStatus(); }

void DailyReward::CheckDailyLoginStatus() {
  Services& services = engine().services();
  if (!services.store || !services.clock) {
    LogOnce(LogLevel::Warning, "daily reward without store", "daily reward: this run has no profile or clock");
    return;
  }
  ProfileStore profile(*services.store);
  const CivilTime now = services.clock->LocalNow();

  const std::string savedText = profile.Get(keys::saveData);
  std::optional<CivilTime> saved = ParseLoginDate(savedText);
  if (!saved) {
    if (!savedText.empty())
      LogWarning("daily reward: the saved login date \"{}\" cannot be read; the calendar starts again at day 1",
                 savedText);
    ResetCalendar();
    saved = now;
  }

  const int daysSince = CalendarDaysBetween(*saved, now);
  if (daysSince == 1) {
    const int day = services.store->GetInt(dailyLoginDayNumber, 1);
    if (day < 0) {
      LogWarning("daily reward: stored day {} is not a calendar day; the calendar starts again at day 1", day);
      ResetCalendar();
    } else {
      profile.Set(keys::saveData, FormatLoginDate(now));
      // Above 30 only ever means "start over", so the count need not grow past 31.
      profile.Set(keys::dayNumber, std::min(day, kDailyRewardDays) + 1);
      profile.Set(keys::recievedDailyReward, kFalse);
    }
  } else if (daysSince >= 2) {
    // A missed day. Forty-eight hours or more always span two calendar days, so this covers them.
    ResetCalendar();
  }
  // The same day changes nothing. So does a day before the saved one (a clock set back): the
  // calendar waits until the clock passes the saved day again.

  if (profile.Get(keys::recievedDailyReward) == kFalse) {
    profile.Set(keys::recievedDailyReward, kTrue);
    ShowRewardUI();
  }
}

void DailyReward::ShowRewardUI() { Show(true); }
void DailyReward::ShowRewardUI1() { Show(false); }

void DailyReward::DailyLoginRewardOkayClicked() {
  if (GameObject* popup = dailyLoginRewardPopup.Get()) popup->SetActive(false);
  if (GameObject* s = secrole.Get()) s->SetActive(true);
  if (GameObject* loading = loadingImage.Get()) loading->SetActive(false);
}

void DailyReward::ResetCalendar() {
  Services& services = engine().services();
  if (!services.store || !services.clock) return;
  ProfileStore profile(*services.store);
  profile.Set(keys::saveData, FormatLoginDate(services.clock->LocalNow()));
  profile.Set(keys::dayNumber, 1);
  profile.Set(keys::recievedDailyReward, kFalse);
}

void DailyReward::Show(bool pay) {
  Services& services = engine().services();
  if (!services.store || !services.clock) return;
  ProfileStore profile(*services.store);
  const int day = profile.Get(keys::dayNumber);

  if (day > kDailyRewardDays) {
    // The opening after day 30 starts over and pays day 1 at once. That is today's reward, so
    // it counts as received: a later opening the same day pays nothing more.
    ResetCalendar();
    profile.Set(keys::recievedDailyReward, kTrue);
    ShowRewardUI();
    return;
  }

  if (GameObject* popup = dailyLoginRewardPopup.Get()) popup->SetActive(true);
  if (GameObject* s = secrole.Get()) s->SetActive(false);
  if (day < 1) return;  // nothing to pay or tick; the popup stays open

  if (pay) Pay(day);
  StartRoutine(TickDay(day));
  Lockotherdays(day);
}

void DailyReward::Pay(int day) {
  const DailyRewardDay reward = *DailyRewardFor(day);
  DailyRewardGarage* garage = Garage();
  if (reward.isCarDay()) {
    if (garage) {
      garage->DailyRewardBtn(reward.carIndex);
    } else {
      // Keep the car due rather than lose it: the next opening today grants it.
      LogError("daily reward: no garage in this scene to grant showroom car {} of day {}", reward.carIndex, day);
      ProfileStore(*engine().services().store).Set(keys::recievedDailyReward, kFalse);
    }
    return;
  }
  KeyValueStore& store = *engine().services().store;
  ProfileStore profile(store);
  const int32_t cash = profile.GetForPlayer(TheManager::currentPlayerName, keys::Cash);
  profile.SetForPlayer(TheManager::currentPlayerName, keys::Cash, AddToBalance(cash, reward.cash));
  if (garage) garage->UpdateMainLabels();
}

void DailyReward::Lockotherdays(int dayno) {
  if (dayno < kDailyRewardDays)
    for (int d = dayno + 1; d <= kDailyRewardDays; ++d)
      if (GameObject* lock = TilePart(d, "Lock")) lock->SetActive(true);
  for (int d = 1; d < dayno; ++d) {
    if (GameObject* yes = TilePart(d, "yes")) yes->SetActive(true);
    if (GameObject* lock = TilePart(d, "Lock")) lock->SetActive(false);
  }
}

GameObject* DailyReward::TilePart(int day, std::string_view part) const {
  if (day < 1 || static_cast<size_t>(day) > days.size()) return nullptr;
  GameObject* tile = days[static_cast<size_t>(day - 1)].Get();
  if (!tile) return nullptr;
  Transform* t = tile->transform().Find(part);
  return t ? &t->gameObject() : nullptr;
}

DailyRewardGarage* DailyReward::Garage() const { return engine().FindObjectOfType<DailyRewardGarage>(); }

Routine DailyReward::TickDay(int day) {
  co_await Seconds{kTickStepSeconds};
  // From 0 this takes 20 steps: the float sum passes 1 only at the twentieth.
  do {
    GameObject* yes = TilePart(day, "yes");
    if (yes) yes->SetActive(true);
    if (GameObject* lock = TilePart(day, "Lock")) lock->SetActive(false);
    fill += kTickStepFill;
    if (Image* image = yes ? yes->GetComponent<Image>() : nullptr) image->SetFillAmount(fill);
    co_await Seconds{kTickStepSeconds};
  } while (fill < 1);
}

}  // namespace cw::game
