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
  LogInfo("ads: local ads ready (no network)");
  Load(rewarded_);
}

bool LocalAds::Ready(const char* what) const {
  if (initialized_) return true;
  LogOnce(LogLevel::Warning, std::string("ads uninitialised ") + what,
          "ads: {} before a successful initialisation; ignored", what);
  return false;
}

void LocalAds::Load(Slot& slot) {
  if (slot.ready || slot.loading || !options_.fill) return;
  slot.loading = true;
  slot.remaining = options_.loadSeconds;
}

void LocalAds::RequestBanner() {
  if (Ready("banner request")) Load(banner_);
}

void LocalAds::HideBanner() { banner_ = {}; }

void LocalAds::RequestInterstitial() {
  if (Ready("interstitial request")) Load(interstitial_);
}

void LocalAds::ShowInterstitial() {
  if (!interstitial_.ready || showing_ != AdFormat::None) {
    LogInfo("ads: no interstitial to show");
    return;
  }
  interstitial_.ready = false;
  showing_ = AdFormat::Interstitial;
  showRemaining_ = options_.interstitialSeconds;
  LogInfo("ads: showing an interstitial");
}

void LocalAds::ShowRewardedVideo(std::function<void()> finished) {
  if (!rewarded_.ready || showing_ != AdFormat::None) {
    LogInfo("ads: no rewarded video to show");
    return;
  }
  rewarded_.ready = false;
  showing_ = AdFormat::RewardedVideo;
  showRemaining_ = options_.rewardedSeconds;
  finished_ = std::move(finished);
  LogInfo("ads: showing a rewarded video");
}

void LocalAds::Finish() {
  AdFormat shown = std::exchange(showing_, AdFormat::None);
  std::function<void()> finished = std::move(finished_);
  finished_ = nullptr;
  Load(shown == AdFormat::Interstitial ? interstitial_ : rewarded_);
  LogInfo("ads: {} closed", shown == AdFormat::Interstitial ? "interstitial" : "rewarded video");
  // Last: the callback may show the next ad.
  if (finished) finished();
}

void LocalAds::Tick(float dt) {
  for (Slot* slot : {&banner_, &interstitial_, &rewarded_})
    if (slot->loading && (slot->remaining -= dt) <= 0) {
      slot->loading = false;
      slot->ready = true;
    }
  if (showing_ != AdFormat::None && (showRemaining_ -= dt) <= 0) Finish();
}

}  // namespace cw
