/*
 * Carries a storage permission request from the tap to the garage's panels. AskPermission passes
 * its askTime through the request, so a refusal knows which panel to show, while a grant is
 * checked again before the garage hears of it.
 */
#include "game/garage/ask_permission_button.h"

#include <string>

#include "game/core/profile_store.h"
#include "game/core/ref_setters.h"
#include "game/garage/main_garage_manager.h"
#include "platform/core/engine.h"
#include "platform/services/service_interfaces.h"

namespace cw::game {

// A missing permission service counts as permission held, which matches AskPermission going
// straight to the granted path.
bool AskPermissionButton::CheckPermissions() const {
  PermissionService* permissions = engine().services().permissions;
  return !permissions || !permissions->IsMobilePlatform() || permissions->IsGranted(std::string(kStoragePermission));
}

void AskPermissionButton::AskPermission(int askTime) {
  PermissionService* permissions = engine().services().permissions;
  if (!permissions) {
    PermissionGranted();
    return;
  }
  // The answer comes in a later frame, maybe after this scene is gone.
  Ref<AskPermissionButton> self(this);
  permissions->Request(
      std::string(kStoragePermission),
      [self] {
        if (AskPermissionButton* b = self.Get()) b->PermissionGranted();
      },
      [self, askTime] {
        if (AskPermissionButton* b = self.Get()) b->PermissionDenied(askTime);
      });
}

void AskPermissionButton::PermissionGranted() {
  // A grant the platform does not confirm is handled as a refusal of the button's ask.
  if (!CheckPermissions()) {
    PermissionDenied(1);
    return;
  }
  if (MainGarageManager* garage = mgm.Get()) garage->PermissionGranted();
}

// The refusal is counted before the garage is looked up, so it is stored even when there are no
// panels to show.
void AskPermissionButton::PermissionDenied(int askedTime) {
  ProfileStore profile(*engine().services().store);
  profile.Set(keys::DeniedPermission, profile.Get(keys::DeniedPermission) + 1);
  MainGarageManager* garage = mgm.Get();
  if (!garage) return;
  if (askedTime == 1) {
    SetShown(garage->permissionAskParent, false);
    SetShown(garage->permissionDeniedParent, true);
  } else if (askedTime == 0) {
    SetShown(garage->permissionAskParent, true);
    SetShown(garage->permissionDeniedParent, false);
  } else {
    // Other values change the count but no panel.
    return;
  }
  SetShown(garage->permissionRequiredWindowParent, true);
}

}  // namespace cw::game
