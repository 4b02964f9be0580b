#pragma once
#include <string_view>

#include "platform/core/game_object.h"

namespace cw::game {

class MainGarageManager;

// Asks the platform for the storage permission the screenshots need, and shows the garage's
// permission panels by the answer.
class AskPermissionButton : public Behaviour<AskPermissionButton> {
 public:
  static constexpr std::string_view kTypeName = "AskPermissionButton";
  static constexpr std::string_view kStoragePermission = "android.permission.READ_EXTERNAL_STORAGE";

  Ref<MainGarageManager> mgm;
  Ref<AskPermissionButton> apb;

  // Not a mobile platform, or the permission is granted.
  bool CheckPermissions() const;
  void OnClick() { AskPermission(1); }
  // askTime 0 for the garage's own ask, 1 for the button.
  void AskPermission(int askTime);
  void PermissionGranted();
  void PermissionDenied(int askedTime);

  static void BindOperations(OperationBinder<AskPermissionButton>& b) {
    b.Add("OnClick", &AskPermissionButton::OnClick);
    b.Add("AskPermission", &AskPermissionButton::AskPermission);
  }
};

}  // namespace cw::game
