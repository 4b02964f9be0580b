/*
 * Ties the preview scene's buttons to the market and fills two balance labels from the stored
 * profile. Waking names the scene and asks for the market before the labels are first filled.
 * Opening and closing swap the main menu and the market, and a calendar grant goes to the store by
 * the car's place in the catalogue.
 */
#include "content/market/market_preview_garage.h"

#include "content/catalogue/car_catalogue.h"
#include "game/core/profile_store.h"
#include "game/core/the_manager.h"
#include "game/driving/market_parent.h"
#include "game/meta/reward_car.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/ui/format.h"
#include "platform/ui/label.h"

namespace cw::content {

void MarketPreviewGarage::Awake() {
  game::TheManager::currentScene = "MainGarage";
  game::MarketParent::Instance(engine());
  UpdateMainLabels();
}

void MarketPreviewGarage::OpenMarket() {
  // A market that fails to open leaves the menu on screen, so the player still has something to
  // press.
  if (!game::MarketParent::Open(engine())) return;
  if (GameObject* menu = mainMenu.Get()) menu->SetActive(false);
}

void MarketPreviewGarage::CloseMarket() {
  UpdateMainLabels();
  game::MarketParent::Close();
  if (GameObject* menu = mainMenu.Get()) menu->SetActive(true);
}

void MarketPreviewGarage::DailyRewardBtn(int a) {
  auto cars = CarCatalogue();
  if (a < 0 || static_cast<size_t>(a) >= cars.size()) {
    LogWarning("preview: there is no showroom car {}", a);
    return;
  }
  const std::string id(cars[static_cast<size_t>(a)].carID);
  game::GrantRewardCar(*engine().services().store, id);
  LogInfo("preview: daily reward granted car {}", id);
}

void MarketPreviewGarage::UpdateMainLabels() {
  KeyValueStore* store = engine().services().store;
  if (!store) return;
  game::ProfileStore profile(*store);
  if (Label* l = cashLabel.Get()) l->text = FormatNumber(profile.GetForPlayer("", game::keys::Cash), "n0");
  if (Label* l = diamondLabel.Get()) l->text = FormatNumber(profile.GetForPlayer("", game::keys::Diamond), "n0");
}

}  // namespace cw::content
