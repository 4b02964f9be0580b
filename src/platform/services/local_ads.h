#pragma once
#include <functional>
#include <string>

#include "platform/services/service_interfaces.h"

namespace cw {

struct LocalAdsOptions {
  float loadSeconds = 1;      // real s from initialisation (or the end of a break) until the next is ready
  float rewardedSeconds = 5;  // real s a bonus break lasts
  bool fill = true;           // false: nothing ever becomes ready (a network with nothing to show)
};

// Ads on a desktop without an ad network. Banners take no space and draw nothing; interstitials
// are never ready, so nothing interrupts play. A rewarded video is a bonus break: a labelled card
// with a countdown that the window draws while Showing() says so, lasting a few real seconds (the
// game waits behind it), then it reports completion and the next one "loads". A request while one
// shows is refused. Nothing here fails loudly.
class LocalAds : public AdsService {
 public:
  explicit LocalAds(LocalAdsOptions options = {}) : options_(options) {}

  // The key must be nine lower-case letters or digits; any other leaves ads off (logged).
  void Initialize(const std::string& appKey) override;
  void RequestBanner() override {}
  void HideBanner() override {}
  void RequestInterstitial() override {}
  bool IsInterstitialReady() const override { return false; }
  void ShowInterstitial() override;
  bool IsRewardedVideoAvailable() const override { return rewarded_.ready && showing_ == AdFormat::None; }
  void ShowRewardedVideo(std::function<void()> finished = {}) override;
  AdFormat Showing() const override { return showing_; }
  bool IsBannerVisible() const override { return false; }
  float ShowingSecondsLeft() const override { return showing_ == AdFormat::None ? 0 : showRemaining_; }
  float ShowingSecondsTotal() const override { return showing_ == AdFormat::None ? 0 : options_.rewardedSeconds; }

  bool IsInitialized() const { return initialized_; }
  static bool IsValidAppKey(const std::string& key);
  // Real time passing (the engine's unscaled frame time).
  void Tick(float realSeconds);

 private:
  struct Slot {
    bool loading = false;
    bool ready = false;
    float remaining = 0;
  };
  void Load(Slot& slot);
  void Finish();

  LocalAdsOptions options_;
  bool initialized_ = false;
  Slot rewarded_;
  AdFormat showing_ = AdFormat::None;
  float showRemaining_ = 0;
  std::function<void()> finished_;
};

}  // namespace cw
