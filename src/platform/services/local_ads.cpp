/*
 * Imitates a rewarded video with two countdowns driven by Tick: one until a break is ready, one
 * while it shows. Initialize starts the first load, ShowRewardedVideo uses up the ready slot, and
 * Finish starts the next load before reporting completion. Without a valid key no load starts, so
 * requests to show are turned away.
 */
#include "platform/services/local_ads.h"

#include <utility>

#include "platform/core/log.h"

namespace cw {

bool LocalAds::IsValidAppKey(const std::string& key) {
  if (key.size() != 9) return false;
  for (char c : key)
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z'))) return false;
  return true;
}

void LocalAds::Initialize(const std::string& appKey) {
  if (initialized_) return;
  if (!IsValidAppKey(appKey)) {
    // The key itself stays out of the log.
    LogWarning("ads: the application key ({} characters) is not nine lower-case letters or digits; ads stay off",
               appKey.size());
    return;
  }
  initialized_ = true;
  LogInfo("ads: no ad network on this computer; rewarded videos are bonus breaks");
  Load(rewarded_);
}

void LocalAds::Load(Slot& slot) {
  // A slot already loading keeps its countdown; another call does not restart it.
  if (slot.ready || slot.loading || !options_.fill) return;
  slot.loading = true;
  slot.remaining = options_.loadSeconds;
}

void LocalAds::ShowInterstitial() {
  LogOnce(LogLevel::Info, "ads: no interstitials", "ads: interstitials are not shown on this computer");
}

void LocalAds::ShowRewardedVideo(std::function<void()> finished) {
  // Neither refusal calls `finished`, so a caller must not wait for it after one.
  if (showing_ != AdFormat::None) {
    LogInfo("ads: a bonus break is already showing; the request is refused");
    return;
  }
  if (!rewarded_.ready) {
    LogInfo("ads: no bonus break ready");
    return;
  }
  rewarded_.ready = false;
  showing_ = AdFormat::RewardedVideo;
  showRemaining_ = options_.rewardedSeconds;
  finished_ = std::move(finished);
  LogInfo("ads: bonus break started ({:.0f} s)", options_.rewardedSeconds);
}

void LocalAds::Finish() {
  showing_ = AdFormat::None;
  std::function<void()> finished = std::move(finished_);
  // Cleared explicitly, since a moved-from std::function is left in an unspecified state.
  finished_ = nullptr;
  Load(rewarded_);
  LogInfo("ads: bonus break over");
  // Last: the callback may start the next one.
  if (finished) finished();
}

void LocalAds::Tick(float dt) {
  if (rewarded_.loading && (rewarded_.remaining -= dt) <= 0) {
    rewarded_.loading = false;
    rewarded_.ready = true;
  }
  // Finish runs after the loading step, so the load it starts begins counting on the next tick.
  if (showing_ != AdFormat::None && (showRemaining_ -= dt) <= 0) Finish();
}

}  // namespace cw
