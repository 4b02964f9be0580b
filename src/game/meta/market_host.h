#pragma once

namespace cw::game {

// The scene controller the market panel hands back to when the player closes it: the garage's
// controller, or the driving scene's. The market's close button finds it in the open scene.
class MarketHost {
 public:
  virtual void CloseMarket() = 0;

 protected:
  ~MarketHost() = default;
};

}  // namespace cw::game
