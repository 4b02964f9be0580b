#pragma once

namespace cw {
class Engine;
}

namespace cw::game {

// Every rewarded offer starts its video here, so they all share one rule: when the ads service has
// a rewarded video ready it is shown (on the desktop, the bonus break) and true is returned — the
// caller pays its reward at once, as the offers pay when a video starts — and the seconds since the
// last rewarded video go back to 0. Otherwise nothing happens and false is returned (logged once).
bool StartRewardedVideo(Engine& engine);

}  // namespace cw::game
