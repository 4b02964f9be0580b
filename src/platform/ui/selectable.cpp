/*
 * Counts the touches holding a widget and derives its graphic's tint from that count and its
 * interactability. LateUpdate reapplies the tint, so `interactable` and the colours can be written
 * directly.
 */
#include "platform/ui/selectable.h"

#include "platform/core/game_object.h"
#include "platform/ui/alpha_group.h"
#include "platform/ui/ui_cast.h"

namespace cw {

bool Selectable::IsInteractable() const { return interactable && AlphaGroup::AllowsInteraction(gameObject()); }

Graphic* Selectable::Target() const {
  if (Graphic* g = targetGraphic.Get()) return g;
  return FindGraphic(gameObject());
}

void Selectable::ApplyTint() {
  Graphic* g = Target();
  if (!g) return;
  g->tint = !IsInteractable() ? disabledColor : isPressed() ? pressedColor : normalColor;
}

void Selectable::OnPress(const PointerEvent& e) {
  // Floored at 0, so a release without a counted press cannot cancel a later one.
  pressCount_ = e.pressed ? pressCount_ + 1 : std::max(0, pressCount_ - 1);
  ApplyTint();
}

void Selectable::OnDisable() {
  // A widget hidden while held comes back released.
  pressCount_ = 0;
  ApplyTint();
}

}  // namespace cw
