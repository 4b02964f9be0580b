/*
 * Passes the close click to the scene's MarketHost, or closes the market panel directly when the
 * scene has no host.
 */
#include "game/driving/close_market_button.h"

#include "game/driving/market_parent.h"
#include "game/meta/market_host.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"

namespace cw::game {

void CloseMarketButton::OnClick() {
  if (MarketHost* host = engine().FindObjectOfType<MarketHost>()) {
    host->CloseMarket();
    return;
  }
  // Never leave the player stuck behind the panel.
  LogOnce(LogLevel::Warning, "market without host",
          "market: scene \"{}\" has no controller to return to; the market closes on its own",
          engine().activeSceneName());
  // Reached only without a host, so nothing that was open before is restored here.
  MarketParent::Close();
}

}  // namespace cw::game
