#pragma once
#include <filesystem>

#include "platform/core/engine_system.h"
#include "platform/services/desktop_browser.h"
#include "platform/services/display_settings.h"
#include "platform/services/local_ads.h"
#include "platform/services/local_analytics.h"
#include "platform/services/local_permissions.h"
#include "platform/services/null_screenshots.h"

namespace cw {

struct Services;

struct LocalServicesOptions {
  LocalAdsOptions ads;
  LocalAnalyticsOptions analytics;            // logFile: beside the profile
  std::filesystem::path screenshotDirectory;  // where screenshots are looked for and saved
  bool mobilePlatform = false;
  ProgramLauncher launcher;  // empty: spawn the desktop opener
};

// The services of a run without any outside network: local ads, local analytics, the desktop
// browser, desktop permissions and headless screenshots. As an engine system it gives them the
// frame: at the start of each frame ads count real time (the game waits behind a bonus break),
// and due answers (analytics check,
// permission requests) are handed back on the main thread.
class LocalServices : public EngineSystem {
 public:
  explicit LocalServices(LocalServicesOptions options, const Clock* clock = nullptr);

  // Adds the services to `engine` and points its service context at them (a field already set,
  // such as a window's screenshots, is kept).
  static LocalServices* Install(Engine& engine, LocalServicesOptions options);
  void Publish(Services& services);

  void OnInput(Engine& engine) override;

  LocalAds ads;
  LocalAnalytics analytics;
  DesktopBrowser browser;
  LocalPermissions permissions;
  NullScreenshots screenshots;
  DisplaySettings display;

 private:
  void HoldGameForBreak(Engine& engine);
  bool holding_ = false;
  float heldTimeScale_ = 1;
};

}  // namespace cw
