#pragma once
#include <string_view>

#include "platform/core/game_object.h"

namespace cw::game {

class MainGarageManager;

// On the garage's first frame, probes for a resource that only a readable install has; without it
// the garage asks for the storage permission instead of showing its buttons.
class CheckPermission : public Behaviour<CheckPermission> {
 public:
  static constexpr std::string_view kTypeName = "CheckPermission";
  static constexpr std::string_view kProbePath = "Misc/TestObject";

  Ref<GameObject> PermissionRequiredParent;
  Ref<MainGarageManager> mgm;

  void Start() override;
};

}  // namespace cw::game
