/*
 * Starts a rewarded video through the ads service and tells the caller whether one is really
 * showing.
 */
#include "game/meta/rewarded_video.h"

#include "game/core/the_manager.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/services/service_interfaces.h"

namespace cw::game {

bool StartRewardedVideo(Engine& engine) {
  AdsService* ads = engine.services().ads;
  if (!ads || !ads->IsRewardedVideoAvailable()) {
    LogOnce(LogLevel::Info, "rewarded video unavailable", "rewarded offer: no rewarded video is ready; nothing paid");
    return false;
  }
  ads->ShowRewardedVideo();
  // Asked after the call: a video that did not start leaves noAdTime running and the caller
  // unpaid.
  if (ads->Showing() != AdFormat::RewardedVideo) return false;
  TheManager::noAdTime = 0;
  return true;
}

}  // namespace cw::game
