#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "game/meta/daily_reward_garage.h"
#include "game/meta/market_host.h"
#include "platform/core/game_object.h"

namespace cw {
class Label;
}

namespace cw::content {

// The preview scene's stand-in for the garage: a wallet read-out, the market button, and the
// calendar's car grants (the showroom order: the first eight cars in ID order).
class MarketPreviewGarage : public Behaviour<MarketPreviewGarage>,
                            public game::DailyRewardGarage,
                            public game::MarketHost {
 public:
  static constexpr std::string_view kTypeName = "MarketPreviewGarage";

  Ref<Label> cashLabel;
  Ref<Label> diamondLabel;
  Ref<GameObject> mainMenu;  // hidden while the market is open

  void Awake() override;
  void OpenMarket();
  void CloseMarket() override;
  void DailyRewardBtn(int a) override;
  void UpdateMainLabels() override;

  static void BindOperations(OperationBinder<MarketPreviewGarage>& b) {
    b.Add("OpenMarket", &MarketPreviewGarage::OpenMarket);
    b.Add("CloseMarket", &MarketPreviewGarage::CloseMarket);
    b.Add("DailyRewardBtn", &MarketPreviewGarage::DailyRewardBtn);
    b.Add("UpdateMainLabels", &MarketPreviewGarage::UpdateMainLabels);
  }
};

}  // namespace cw::content
