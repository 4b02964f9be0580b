#pragma once
#include <string_view>

#include "platform/core/game_object.h"

namespace cw::game {

// Hides one object when clicked: the close buttons of pop-ups (and the end of a fade-out).
class DisableObjectButton : public Behaviour<DisableObjectButton> {
 public:
  static constexpr std::string_view kTypeName = "DisableObjectButton";

  Ref<GameObject> objectToDisable;

  void OnClick() {
    if (GameObject* o = objectToDisable.Get()) o->SetActive(false);
  }

  static void BindOperations(OperationBinder<DisableObjectButton>& b) {
    b.Add("OnClick", &DisableObjectButton::OnClick);
  }
};

}  // namespace cw::game
