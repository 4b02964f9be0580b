#pragma once
#include <functional>
#include <string>

namespace cw {

enum class AdFormat { None, Banner, Interstitial, RewardedVideo };

// Advertising, as the game calls it, so a real mediation library could be plugged in. The desktop
// build has no ad network (LocalAds): banners take no space, interstitials are never ready, and a
// rewarded video is a short labelled bonus break. Failures are silent for the game (logged only):
// a request that fails leaves it without that ad. Callbacks may come after the caller's scene is
// gone: capture handles (Ref), not pointers.
class AdsService {
 public:
  virtual ~AdsService() = default;
  virtual void Initialize(const std::string& appKey) = 0;
  virtual void RequestBanner() = 0;  // adaptive size, top of the screen
  virtual void HideBanner() = 0;
  virtual void RequestInterstitial() = 0;
  virtual bool IsInterstitialReady() const = 0;
  virtual void ShowInterstitial() = 0;
  virtual bool IsRewardedVideoAvailable() const = 0;
  // `finished` is called once the video has played to its end.
  virtual void ShowRewardedVideo(std::function<void()> finished = {}) = 0;
  // What covers the screen now (the window draws the local panel from this).
  virtual AdFormat Showing() const = 0;
  bool IsShowing() const { return Showing() != AdFormat::None; }
  virtual bool IsBannerVisible() const = 0;
  // Real seconds the ad now showing has left, and its whole length (0 when not known).
  virtual float ShowingSecondsLeft() const { return 0; }
  virtual float ShowingSecondsTotal() const { return 0; }
};

enum class DependencyStatus { Available, UnavailableDisabled, UnavailableMissing, UnavailableOther };

class AnalyticsService {
 public:
  virtual ~AnalyticsService() = default;
  // Answers on the main thread, during a later frame (or never); never awaited. Capture handles,
  // not pointers: the answer may come after the asking scene is gone.
  virtual void CheckDependencies(std::function<void(DependencyStatus)> answer) = 0;
  // Takes the default instance: from here on events are recorded.
  virtual void Start() = 0;
  virtual void LogEvent(const std::string& name, const std::string& detail = {}) = 0;
};

class BrowserService {
 public:
  virtual ~BrowserService() = default;
  // Opens an https link in the desktop browser; returns false for anything else.
  virtual bool Open(const std::string& url) = 0;
};

class PermissionService {
 public:
  virtual ~PermissionService() = default;
  virtual bool IsMobilePlatform() const = 0;
  virtual bool IsGranted(const std::string& permission) const = 0;
  // Exactly one of the callbacks runs, on the main thread during a later frame.
  virtual void Request(const std::string& permission, std::function<void()> granted, std::function<void()> denied) = 0;
};

class ScreenshotService {
 public:
  virtual ~ScreenshotService() = default;
  // Saves the next presented frame as `fileName` (PNG) in the screenshot folder. Returns false
  // when nothing can capture or the name is not a plain file name.
  virtual bool Capture(const std::string& fileName) = 0;
  // Whether `fileName` exists in that same folder.
  virtual bool FileExists(const std::string& fileName) const = 0;
};

}  // namespace cw
