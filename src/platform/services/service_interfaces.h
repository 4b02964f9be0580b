#pragma once
#include <functional>
#include <string>

namespace cw {

// Advertising. Local builds show a short full-screen panel in place of a real network.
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
};

enum class DependencyStatus { Available, UnavailableDisabled, UnavailableMissing, UnavailableOther };

class AnalyticsService {
 public:
  virtual ~AnalyticsService() = default;
  // Answers on the main thread, during a later frame; never awaited.
  virtual void CheckDependencies(std::function<void(DependencyStatus)> answer) = 0;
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
  virtual void Request(const std::string& permission, std::function<void()> granted,
                       std::function<void()> denied) = 0;
};

class ScreenshotService {
 public:
  virtual ~ScreenshotService() = default;
  // Saves the next presented frame to `path` (PNG). Returns false when nothing can capture.
  virtual bool Capture(const std::string& path) = 0;
  virtual bool FileExists(const std::string& path) const = 0;
};

}  // namespace cw
