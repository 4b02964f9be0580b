#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine_fixture.h"
#include "game/core/profile_keys.h"
#include "game/core/profile_store.h"
#include "game/core/the_manager.h"
#include "game/meta/daily_reward.h"
#include "game/meta/daily_reward_garage.h"
#include "game/meta/login_calendar.h"
#include "game/meta/reward_car.h"
#include "platform/core/scene.h"
#include "platform/ui/image.h"

namespace cw::testing {

// Stands in for the garage controller: grants showroom cars the way the garage does, writing
// new-car defaults only for a car that is new to the player.
class FakeGarage : public Behaviour<FakeGarage>, public game::DailyRewardGarage {
 public:
  static constexpr std::string_view kTypeName = "FakeGarage";
  static constexpr Color kStockColor{1, 0, 0, 1};
  std::vector<std::string> showroom = {"010", "020", "030", "040", "050", "060", "070", "080"};
  std::vector<int> granted;
  int labelRefreshes = 0;

  void DailyRewardBtn(int a) override {
    granted.push_back(a);
    const std::string& id = showroom.at(static_cast<size_t>(a));
    if (game::GrantRewardCar(*engine().services().store, id))
      game::ProfileStore(*engine().services().store).SetForCar(id, game::keys::CurrentBodyColor, kStockColor);
  }
  void UpdateMainLabels() override { ++labelRefreshes; }
};

// A garage scene with the calendar: 30 tiles with "yes" (filled image) and "Lock", both hidden.
class DailyRewardFixture : public EngineFixture {
 protected:
  static constexpr const char* kScene = "MainGarage";

  void SetUp() override {
    EngineFixture::SetUp();
    game::TheManager::currentPlayerName.clear();
    engine->scenes().Register(kScene, [this](Scene& s) { Build(s); });
  }

  void Build(Scene& s) {
    if (withGarage) garage = s.CreateObject("Garage")->AddComponent<FakeGarage>();
    secrole = s.CreateObject("Secrole");
    loading = s.CreateObject("Loading");
    GameObject* holder = s.CreateObject("DailyReward");
    GameObject* popup = holder->CreateChild("Popup");
    popup->SetActive(false);
    reward = holder->AddComponent<game::DailyReward>();
    reward->dailyLoginRewardPopup = popup;
    reward->secrole = secrole;
    reward->loadingImage = loading;
    for (int d = 1; d <= 30; ++d) {
      GameObject* tile = popup->CreateChild("Day" + std::to_string(d));
      GameObject* yes = tile->CreateChild("yes");
      auto* image = yes->AddComponent<Image>();
      image->type = Image::Type::Filled;
      yes->SetActive(false);
      tile->CreateChild("Lock")->SetActive(false);
      reward->days.push_back(tile);
    }
  }

  // Opens the garage at local time `now` and runs its first frame.
  void Open(const CivilTime& now) {
    clock.SetLocal(now);
    engine->LoadSceneNow(kScene);
    Frames(1);
  }

  int Cash() const { return store.GetInt("Cash"); }
  int Day() const { return store.GetInt("dayNumber"); }
  std::string Saved() const { return store.GetString("saveData"); }
  bool PopupShown() const { return reward->dailyLoginRewardPopup->activeSelf(); }
  GameObject& Part(int day, const char* part) const {
    return reward->days[static_cast<size_t>(day - 1)]->transform().Find(part)->gameObject();
  }

  // A calendar whose last counted login was the day before `today`, on day `day`.
  void StoreStreak(int day, const CivilTime& lastLogin) {
    store.SetString("saveData", game::FormatLoginDate(lastLogin));
    store.SetInt("dayNumber", day);
    store.SetString("recievedDailyReward", "true");
  }

  bool withGarage = true;
  FakeGarage* garage = nullptr;
  game::DailyReward* reward = nullptr;
  GameObject* secrole = nullptr;
  GameObject* loading = nullptr;
};

}  // namespace cw::testing
