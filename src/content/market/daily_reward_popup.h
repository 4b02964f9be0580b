#pragma once

namespace cw {
class GameObject;
class Scene;
}  // namespace cw

namespace cw::game {
class DailyReward;
}

namespace cw::content {

// The garage's objects the calendar works with.
struct DailyRewardLinks {
  GameObject* secrole = nullptr;       // hidden while the popup is open
  GameObject* loadingImage = nullptr;  // hidden when the player closes the popup
};

// Builds the login calendar into `scene`: a root "DailyReward" with its own canvas above the
// scene's UI (below the market), the DailyReward component, and the hidden popup
// "DailyReward/DailyLoginRewardPopup" with 30 day tiles "Day1"…"Day30" (children "yes", a filled
// tick, and "Lock") and the "OkayButton". The calendar checks the date on its first frame.
game::DailyReward* BuildDailyReward(Scene& scene, const DailyRewardLinks& links);

}  // namespace cw::content
