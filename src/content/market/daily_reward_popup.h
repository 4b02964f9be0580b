#pragma once
#include <memory>
#include <string_view>

namespace cw {
class GameObject;
class Resources;
class Scene;
}  // namespace cw

namespace cw::game {
class DailyReward;
}

namespace cw::content {

inline constexpr std::string_view kDailyRewardTemplatePath = "MenuObjects/DailyReward";

// The login calendar, to hang on a scene's canvas: a root "DailyReward" filling the canvas with
// the DailyReward component, and its hidden popup "DailyLoginRewardPopup" with the 30 day tiles
// "Window/Days/Day1"…"Day30" (children "yes", a filled tick, and "Lock") and "Window/OkayButton".
// The calendar checks the date on its first frame.
std::unique_ptr<GameObject> BuildDailyRewardTemplate(Resources& resources);

// The garage's objects the calendar works with.
struct DailyRewardLinks {
  GameObject* secrole = nullptr;       // hidden while the popup is open
  GameObject* loadingImage = nullptr;  // hidden when the player closes the popup
};

// Hangs the calendar on `canvas` (as its last child, so on top of the rest) and links it.
game::DailyReward* AddDailyReward(Scene& scene, GameObject& canvas, const DailyRewardLinks& links);

}  // namespace cw::content
