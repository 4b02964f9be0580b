#include "content/market/daily_reward_popup.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "content/catalogue/car_catalogue.h"
#include "content/market/market_widgets.h"
#include "game/meta/daily_reward.h"
#include "game/meta/daily_reward_table.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/scene.h"
#include "platform/ui/format.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/rect_transform.h"

namespace cw::content {

namespace {

namespace style = market_style;

constexpr int kColumns = 6;
constexpr Vec2 kTile{180, 128};
constexpr float kGap = 14;
constexpr float kTileRadius = 16;
constexpr Color kCarTile{0.33f, 0.26f, 0.10f, 1};

std::string Upper(std::string_view s) {
  std::string out(s);
  std::transform(out.begin(), out.end(), out.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return out;
}

// What a car day gives, as the showroom lists it: the first eight cars in ID order.
std::string CarDayCaption(int carIndex) {
  auto cars = CarCatalogue();
  if (carIndex < 0 || static_cast<size_t>(carIndex) >= cars.size()) return "FREE CAR";
  return Upper(cars[static_cast<size_t>(carIndex)].carType);
}

GameObject* AddTile(Resources& r, GameObject& grid, int day, Vec2 at) {
  const game::DailyRewardDay reward = *game::DailyRewardFor(day);
  Image* face = AddPanel(r, grid, "Day" + std::to_string(day), at, kTile, reward.isCarDay() ? kCarTile : style::kCard,
                         kTileRadius);
  GameObject& tile = face->gameObject();
  if (reward.isCarDay()) {
    AddIcon(r, tile, "RewardIcon", MarketIcon::Car, {0, 2}, {96, 96}, style::kGold);
    AddText(tile, "Reward", CarDayCaption(reward.carIndex), {0, -44}, {170, 30}, 20, true, style::kGold);
  } else {
    AddIcon(r, tile, "RewardIcon", MarketIcon::Cash, {-56, -12}, {58, 58});
    AddText(tile, "Reward", FormatNumber(reward.cash, "n0"), {32, -12}, {104, 44}, 32, true)->alignment =
        TextAlignment::MiddleLeft;
  }

  // The tick sweeps round as it fills in.
  GameObject* yes = AddRect(tile, "yes", {0, 0}, kTile);
  auto* tick = yes->AddComponent<Image>();
  tick->sprite = TickTileSprite(r, kTile, kTileRadius);
  tick->type = Image::Type::Filled;
  tick->fillMethod = Image::FillMethod::Radial360;
  tick->fillOrigin = 2;  // top
  tick->raycastTarget = false;
  yes->SetActive(false);

  // Dims the day and marks it locked, leaving what it will pay readable.
  Image* lock = AddPanel(r, tile, "Lock", {0, 0}, kTile, {0.03f, 0.04f, 0.06f, 0.55f}, kTileRadius);
  lock->raycastTarget = false;
  AddIcon(r, lock->gameObject(), "Icon", MarketIcon::Lock, {kTile.x / 2 - 24, kTile.y / 2 - 24}, {32, 32});
  lock->gameObject().SetActive(false);

  AddText(tile, "DayLabel", "DAY " + std::to_string(day), {0, 42}, {170, 30}, 22, true, style::kSoftText);
  return &tile;
}

}  // namespace

std::unique_ptr<GameObject> BuildDailyRewardTemplate(Resources& r) {
  auto root = std::make_unique<GameObject>("DailyReward");
  root->AddComponent<RectTransform>()->StretchToParent();
  auto* reward = root->AddComponent<game::DailyReward>();

  GameObject* popup = AddStretched(*root, "DailyLoginRewardPopup");
  reward->dailyLoginRewardPopup = popup;
  AddStretched(*popup, "Dim")->AddComponent<Image>()->color = style::kDim;
  GameObject& window = AddPanel(r, *popup, "Window", {0, 0}, {1240, 1010}, style::kWindow, 32)->gameObject();
  AddText(window, "Title", "DAILY REWARDS", {0, 450}, {1100, 70}, 56, true);
  AddText(window, "Subtitle",
          "Open the garage every day for bigger rewards. Miss a day and the calendar starts again at day 1.", {0, 392},
          {1150, 40}, 25, false, style::kSoftText);

  GameObject* grid = AddRect(window, "Days", {0, 16}, {kColumns * kTile.x + (kColumns - 1) * kGap, 0});
  const int rows = (game::kDailyRewardDays + kColumns - 1) / kColumns;
  for (int day = 1; day <= game::kDailyRewardDays; ++day) {
    const int col = (day - 1) % kColumns, row = (day - 1) / kColumns;
    const Vec2 at{(static_cast<float>(col) - (kColumns - 1) / 2.0f) * (kTile.x + kGap),
                  ((rows - 1) / 2.0f - static_cast<float>(row)) * (kTile.y + kGap)};
    reward->days.push_back(AddTile(r, *grid, day, at));
  }

  AddButton(r, window, "OkayButton", "OKAY", {0, -428}, {360, 96}, style::kGreen, *root, "DailyLoginRewardOkayClicked");
  popup->SetActive(false);
  return root;
}

game::DailyReward* AddDailyReward(Scene& scene, GameObject& canvas, const DailyRewardLinks& links) {
  GameObject* original = scene.engine().resources().Load(kDailyRewardTemplatePath);
  if (!original) {
    LogError("the login calendar's template \"{}\" is not registered", kDailyRewardTemplatePath);
    return nullptr;
  }
  auto* reward = scene.Instantiate(*original, &canvas.transform())->GetComponent<game::DailyReward>();
  reward->secrole = links.secrole;
  reward->loadingImage = links.loadingImage;
  return reward;
}

}  // namespace cw::content
