/*
 * Builds the login calendar as a reusable template and hangs copies of it in a scene.
 * BuildDailyRewardTemplate lays out the popup, has AddTile make one tile per day from the reward
 * table, and stores the tiles in the DailyReward component. AddDailyReward then loads the template
 * by its path, copies it under the canvas and links the copy to the scene's objects, so the
 * template has to be registered first.
 */
#include "content/market/daily_reward_popup.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "content/catalogue/car_catalogue.h"
#include "content/ui/ui_kit.h"
#include "game/meta/daily_reward.h"
#include "game/meta/daily_reward_table.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/focus_navigator.h"
#include "platform/ui/format.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/rect_transform.h"

namespace cw::content {

namespace {

using namespace ui;
namespace style = ui::palette::market;

// Six tiles of 180 with five gaps of 14 are 1150 wide, leaving 45 on each side of the 1240 window.
constexpr int kColumns = 6;
constexpr Vec2 kTile{180, 128};
constexpr float kGap = 14;
constexpr float kTileRadius = 16;
constexpr Color kCarTile{0.33f, 0.26f, 0.10f, 1};

std::string Upper(std::string_view s) {
  std::string out(s);
  // The lambda takes an unsigned char because toupper is undefined for negative values, which a
  // plain char may hold.
  std::transform(out.begin(), out.end(), out.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return out;
}

// What a car day gives, as the showroom lists it: the first eight cars in ID order.
std::string CarDayCaption(int carIndex) {
  auto cars = CarCatalogue();
  // An index outside the catalogue, negative ones included, gets a general caption instead of a
  // car's name.
  if (carIndex < 0 || static_cast<size_t>(carIndex) >= cars.size()) return "FREE CAR";
  return Upper(cars[static_cast<size_t>(carIndex)].carType);
}

// Children are added from back to front: the reward, the tick, the lock and then the day's label.
GameObject* AddTile(GameObject& grid, int day, Vec2 at) {
  // The result is used without a check, so the day must be one the table has. The caller passes 1
  // to kDailyRewardDays.
  const game::DailyRewardDay reward = *game::DailyRewardFor(day);
  Image* face = Panel(grid, {.name = "Day" + std::to_string(day),
                             .position = at,
                             .size = kTile,
                             .color = reward.isCarDay() ? kCarTile : style::kCard,
                             .radius = kTileRadius,
                             .edge = PanelEdge::Solid});
  GameObject& tile = face->gameObject();
  if (reward.isCarDay()) {
    IconImage(tile, "RewardIcon", Icon::CarSide, {0, 2}, 96, style::kGold);
    Text(tile, {.name = "Reward",
                .text = CarDayCaption(reward.carIndex),
                .position = {0, -44},
                .size = {170, 30},
                .fontSize = 20,
                .color = style::kGold,
                .bold = true});
  } else {
    // Cash days put the icon left of centre to make room for the amount, while car days centre the
    // icon above the car's type.
    IconImage(tile, "RewardIcon", Icon::Cash, {-56, -12}, 58);
    Text(tile, {.name = "Reward",
                .text = FormatNumber(reward.cash, "n0"),
                .position = {32, -12},
                .size = {104, 44},
                .fontSize = 32,
                .color = style::kText,
                .bold = true})
        ->alignment = TextAlignment::MiddleLeft;
  }

  // The tick sweeps round as it fills in.
  GameObject* yes = Node(tile, "yes", {0, 0}, kTile);
  auto* tick = yes->AddComponent<Image>();
  tick->sprite = TickTile(ResourcesOf(tile), kTile, kTileRadius);
  tick->type = Image::Type::Filled;
  tick->fillMethod = Image::FillMethod::Radial360;
  tick->fillOrigin = 2;  // top
  // Tick and lock cover the whole tile, so neither may catch the pointer.
  tick->raycastTarget = false;
  // Tick and lock both start hidden, so a fresh tile shows only its reward and day.
  yes->SetActive(false);

  // Dims the day and marks it locked, leaving what it will pay readable.
  Image* lock = Panel(tile, {.name = "Lock",
                             .position = {0, 0},
                             .size = kTile,
                             .color = {0.03f, 0.04f, 0.06f, 0.55f},
                             .radius = kTileRadius,
                             .edge = PanelEdge::Solid});
  lock->raycastTarget = false;
  // Places the padlock in the top right corner: its centre is at {66, 40}, and with a size of 32
  // it stays 8 from both edges.
  IconImage(lock->gameObject(), "Icon", Icon::Padlock, {kTile.x / 2 - 24, kTile.y / 2 - 24}, 32);
  lock->gameObject().SetActive(false);

  // Added after the lock, so the day number is not dimmed with the rest.
  Text(tile, {.name = "DayLabel",
              .text = "DAY " + std::to_string(day),
              .position = {0, 42},
              .size = {170, 30},
              .fontSize = 22,
              .color = style::kSoftText,
              .bold = true});
  return &tile;
}

}  // namespace

std::unique_ptr<GameObject> BuildDailyRewardTemplate(Resources& resources) {
  TemplateResources art(resources);
  auto root = std::make_unique<GameObject>("DailyReward");
  root->AddComponent<RectTransform>()->StretchToParent();
  // The component sits on the root, which stays active while the popup below it is hidden, so it
  // can run before anything is shown.
  auto* reward = root->AddComponent<game::DailyReward>();

  GameObject* popup = FullScreen(*root, "DailyLoginRewardPopup");
  reward->dailyLoginRewardPopup = popup;
  FullScreen(*popup, "Dim")->AddComponent<Image>()->color = style::kDim;
  GameObject& window = Panel(*popup, {.name = "Window",
                                      .position = {0, 0},
                                      .size = {1240, 1010},
                                      .color = style::kWindow,
                                      .radius = 32,
                                      .edge = PanelEdge::Solid})
                           ->gameObject();
  Text(window, {.name = "Title",
                .text = "DAILY REWARDS",
                .position = {0, 450},
                .size = {1100, 70},
                .fontSize = 56,
                .color = style::kText,
                .bold = true});
  Text(window,
       {.name = "Subtitle",
        .text = "Open the garage every day for bigger rewards. Miss a day and the calendar starts again at day 1.",
        .position = {0, 392},
        .size = {1150, 40},
        .fontSize = 25,
        .color = style::kSoftText,
        .bold = false});

  // The height can be 0 because the tiles are placed around the node's centre and do not depend on
  // its size.
  GameObject* grid = Node(window, "Days", {0, 16}, {kColumns * kTile.x + (kColumns - 1) * kGap, 0});
  // Rounds up, so a last row that is only partly filled still counts: 30 days give 35 / 6 = 5
  // rows.
  const int rows = (game::kDailyRewardDays + kColumns - 1) / kColumns;
  for (int day = 1; day <= game::kDailyRewardDays; ++day) {
    const int col = (day - 1) % kColumns, row = (day - 1) / kColumns;
    // Centres the grid on the node. With 5 rows, day 1 lands at {-485, 284} and day 30 at {485,
    // -284}, in steps of 194 across and 142 down.
    const Vec2 at{(static_cast<float>(col) - (kColumns - 1) / 2.0f) * (kTile.x + kGap),
                  ((rows - 1) / 2.0f - static_cast<float>(row)) * (kTile.y + kGap)};
    // Tiles go in by day, so days[0] is day 1.
    reward->days.push_back(AddTile(*grid, day, at));
  }

  // The click goes to the root, where the DailyReward component is, not to the popup.
  Button* okay = ActionButton(window,
                              {.name = "OkayButton",
                               .caption = "OKAY",
                               .position = {0, -428},
                               .size = {360, 96},
                               .fontSize = 40.32f,
                               .face = style::kGreen,
                               .captionColor = style::kText,
                               .radius = 48,
                               .edge = PanelEdge::Solid},
                              *root, "DailyLoginRewardOkayClicked");
  auto* keys = popup->AddComponent<DialogKeys>();  // Enter, Esc and a pad's A or B close it
  // Confirm and cancel are the same button because there is nothing to refuse.
  keys->confirm = keys->cancel = okay;
  popup->SetActive(false);
  return root;
}

// Returns null when the template cannot be loaded, so callers must check the result before using
// it.
game::DailyReward* AddDailyReward(Scene& scene, GameObject& canvas, const DailyRewardLinks& links) {
  GameObject* original = scene.engine().resources().Load(kDailyRewardTemplatePath);
  if (!original) {
    LogError("the login calendar's template \"{}\" is not registered", kDailyRewardTemplatePath);
    return nullptr;
  }
  auto* reward = scene.Instantiate(*original, &canvas.transform())->GetComponent<game::DailyReward>();
  // The links point at objects of one scene, so they are set on the copy and not in the shared
  // template. Either may be null, which is their default.
  reward->secrole = links.secrole;
  reward->loadingImage = links.loadingImage;
  return reward;
}

}  // namespace cw::content
