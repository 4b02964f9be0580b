#pragma once

namespace cw {

class KeyValueStore;
class Clock;
class Settings;
class AdsService;
class AnalyticsService;
class BrowserService;
class PermissionService;
class ScreenshotService;
class DisplaySettings;

// Everything outside the scene a component may use, handed out by the engine (no globals).
// The app owns the services; a field may be null where a run has no such service.
struct Services {
  KeyValueStore* store = nullptr;
  Clock* clock = nullptr;
  Settings* settings = nullptr;
  AdsService* ads = nullptr;
  AnalyticsService* analytics = nullptr;
  BrowserService* browser = nullptr;
  PermissionService* permissions = nullptr;
  ScreenshotService* screenshots = nullptr;
  DisplaySettings* display = nullptr;  // the window's full screen, V-Sync and key help
};

}  // namespace cw
