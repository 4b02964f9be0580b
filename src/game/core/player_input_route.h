#pragma once
#include "platform/core/component.h"
#include "platform/core/object.h"

namespace cw::game {

// Where driving input that does not come from the on-screen controls (a script's held `input`)
// goes. By default it drives `TheManager::vehicleController`. Whatever the player controls that
// reads the "Horizontal", "Vertical" and "Jump" axes instead (a race car driven by `CarEngine`,
// the walker on foot) sets itself here while it is in control, typically in OnEnable, and clears
// it in OnDisable; a destroyed reader reads as empty, so a scene change never leaves it stale.
// With no reader and no vehicle controller, input goes to the axes as well.
struct PlayerInputRoute {
  static inline Ref<Component> axisReader;

  static bool AxisReaderInControl() {
    Component* reader = axisReader.Get();
    return reader && reader->IsActiveAndEnabled();
  }
};

}  // namespace cw::game
