/*
 * Copies the shared ct's rotation each frame; without ct nothing turns.
 */
#include "game/props/event_icon_rotator.h"

namespace cw::game {

void EventIconRotator::Update() {
  if (Transform* camera = ct.Get()) transform().SetRotation(camera->rotation());
}

}  // namespace cw::game
