#include "game/core/splash.h"

#include <string>

#include "game/core/scene_names.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/settings.h"
#include "platform/services/service_interfaces.h"

namespace cw::game {

namespace {
constexpr std::string_view kAdsKeySetting = "ads.appKey";

std::string_view StatusName(DependencyStatus status) {
  switch (status) {
    case DependencyStatus::Available:
      return "Available";
    case DependencyStatus::UnavailableDisabled:
      return "UnavailableDisabled";
    case DependencyStatus::UnavailableMissing:
      return "UnavailableMissing";
    case DependencyStatus::UnavailableOther:
      return "UnavailableOther";
  }
  return "Unknown";
}
}  // namespace

void Splash::Start() {
  // The garage's resources are built while the splash shows, a slice a frame, so the garage opens
  // at once when the time is up; if they are not all built by then, its load waits for them.
  engine().scenes().Prepare(std::string(scenes::kMainGarage));
  StartRoutine(Boot());
}

Routine Splash::Boot() {
  StartAds();
  StartAnalytics();
  co_await Seconds{kGarageDelaySeconds};
  engine().scenes().Load(std::string(scenes::kMainGarage));
}

void Splash::StartAds() {
  Services& services = engine().services();
  if (!services.ads) return;
  // The service checks the key and leaves ads off when it is malformed.
  services.ads->Initialize(services.settings ? services.settings->Get(kAdsKeySetting) : std::string());
  services.ads->RequestInterstitial();
  services.ads->RequestBanner();
}

void Splash::StartAnalytics() {
  AnalyticsService* analytics = engine().services().analytics;
  if (!analytics) return;
  // The answer may come after this scene is gone: it touches only the service, which outlives it.
  analytics->CheckDependencies([analytics](DependencyStatus status) {
    if (status == DependencyStatus::Available) {
      analytics->Start();
    } else {
      LogError("analytics dependencies unavailable: {}", StatusName(status));
    }
  });
}

}  // namespace cw::game
