/*
 * Uses one resource load as the test: success hides the permission panel, and failure shows it and
 * hides the main buttons and upper bar.
 */
#include "game/garage/check_permission.h"

#include "game/garage/main_garage_manager.h"
#include "platform/core/engine.h"

namespace cw::game {

// The garage's buttons are left as they stand when the probe succeeds.
void CheckPermission::Start() {
  GameObject* required = PermissionRequiredParent.Get();
  if (engine().resources().Load(kProbePath)) {
    if (required) required->SetActive(false);
    return;
  }
  if (required) required->SetActive(true);
  if (MainGarageManager* garage = mgm.Get()) {
    if (GameObject* buttons = garage->mainButtonsParent.Get()) buttons->SetActive(false);
    if (GameObject* bar = garage->upBarParent.Get()) bar->SetActive(false);
  }
}

}  // namespace cw::game
