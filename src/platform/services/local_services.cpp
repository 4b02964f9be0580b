#include "platform/services/local_services.h"

#include <memory>

#include "platform/core/engine.h"
#include "platform/ui/ui_system.h"

namespace cw {

LocalServices::LocalServices(LocalServicesOptions options, const Clock* clock)
    : ads(options.ads),
      analytics(std::move(options.analytics), clock),
      browser(std::move(options.launcher)),
      permissions(options.mobilePlatform),
      screenshots(std::move(options.screenshotDirectory)) {}

LocalServices* LocalServices::Install(Engine& engine, LocalServicesOptions options) {
  auto* local = engine.AddSystem(std::make_unique<LocalServices>(std::move(options), engine.services().clock));
  local->Publish(engine.services());
  return local;
}

void LocalServices::Publish(Services& s) {
  if (!s.ads) s.ads = &ads;
  if (!s.analytics) s.analytics = &analytics;
  if (!s.browser) s.browser = &browser;
  if (!s.permissions) s.permissions = &permissions;
  if (!s.screenshots) s.screenshots = &screenshots;
  if (!s.display) s.display = &display;
}

void LocalServices::OnInput(Engine& engine) {
  ads.Tick(engine.time().unscaledDeltaTime);
  HoldGameForBreak(engine);
  analytics.Tick();
  permissions.Tick();
  browser.ReapFinished();
}

}  // namespace cw

namespace cw {

// The game waits behind a bonus break: game time stands still and the UI takes no presses. The
// time scale the break found is given back unless the game changed it meanwhile.
void LocalServices::HoldGameForBreak(Engine& engine) {
  const bool showing = ads.IsShowing();
  float& scale = engine.time().timeScale;
  if (showing && !holding_) {
    heldTimeScale_ = scale;
    scale = 0;
    holding_ = true;
  } else if (!showing && holding_) {
    if (scale == 0) scale = heldTimeScale_;
    holding_ = false;
  }
  if (auto* ui = engine.GetSystem<UiSystem>()) ui->blockPresses = showing;
}

}  // namespace cw
