#pragma once
#include <functional>
#include <string>

#include "platform/services/service_interfaces.h"

namespace cw {

struct LocalAdsOptions {
  float loadSeconds = 1;          // real s from a request until the ad is ready
  float interstitialSeconds = 3;  // real s an interstitial covers the screen
  float rewardedSeconds = 5;      // real s a rewarded video plays
  bool fill = true;               // false: no ad ever becomes ready (a network with nothing to show)
};

// Ads without a network: requests "load" for a moment, a shown ad covers the screen for a few
// real seconds (the window draws an "advertisement" panel while Showing() says so; headless it
// just times out), then reports completion. Interstitials and rewarded videos load the next one
// by themselves after each show, as mediation services do. Nothing here fails loudly.
class LocalAds : public AdsService {
 public:
  explicit LocalAds(LocalAdsOptions options = {}) : options_(options) {}

  // The key must be nine lower-case letters or digits; any other leaves ads off (logged).
  void Initialize(const std::string& appKey) override;
  void RequestBanner() override;
  void HideBanner() override;
  void RequestInterstitial() override;
  bool IsInterstitialReady() const override { return interstitial_.ready; }
  void ShowInterstitial() override;
  bool IsRewardedVideoAvailable() const override { return rewarded_.ready; }
  void ShowRewardedVideo(std::function<void()> finished = {}) override;
  AdFormat Showing() const override { return showing_; }
  bool IsBannerVisible() const override { return banner_.ready; }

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
  bool Ready(const char* what) const;
  void Load(Slot& slot);
  void Finish();

  LocalAdsOptions options_;
  bool initialized_ = false;
  Slot banner_, interstitial_, rewarded_;
  AdFormat showing_ = AdFormat::None;
  float showRemaining_ = 0;
  std::function<void()> finished_;
};

}  // namespace cw
