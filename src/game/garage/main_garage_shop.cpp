// The showroom as one of the open world's shops: the tuning shop opens on the upgrades (the
// customisation screens are a step back, on its main view), the car shop on the dealership; back
// from the shop's main view returns to "Freeroam2" through the loading scene.
#include "game/core/scene_names.h"
#include "game/garage/garage_texts.h"
#include "game/garage/main_garage_manager.h"
#include "platform/core/log.h"

namespace cw::game {

std::string MainGarageManager::HomeTitle() const {
  if (shopScene == scenes::kTuningShop) return std::string(garage_texts::kTuningShopTitle);
  if (shopScene == scenes::kCarShop) return std::string(garage_texts::kCarShopTitle);
  return std::string(garage_texts::kGarageTitle);
}

void MainGarageManager::OpenShopScreens() {
  if (shopScene == scenes::kTuningShop) {
    // Only an owned car can be upgraded; with any other car on show the shop stays on its main view.
    OpenUpgrade();
  } else if (shopScene == scenes::kCarShop) {
    OpenCars();
  }
}

void MainGarageManager::LeaveShop() {
  if (!InShop()) return;
  LogInfo("leaving the {} for \"{}\"", HomeTitle(), scenes::kFreeroam);
  StartRoutine(LeaveThroughLoader(std::string(scenes::kFreeroam)));
}

void BindShopOperations(OperationBinder<MainGarageManager>& b) {
  b.Add("OpenShopScreens", &MainGarageManager::OpenShopScreens);
  b.Add("LeaveShop", &MainGarageManager::LeaveShop);
}

}  // namespace cw::game
