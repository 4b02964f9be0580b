/*
 * Answers whether widgets may take input by walking up the parents, and reads or writes an
 * object's own alpha.
 */
#include "platform/ui/alpha_group.h"

#include "platform/core/game_object.h"
#include "platform/ui/graphic.h"
#include "platform/ui/ui_cast.h"

namespace cw {

// One enabled, non-interactable group anywhere up the chain is enough to lock the object; disabled
// groups are passed over.
bool AlphaGroup::AllowsInteraction(const GameObject& object) {
  for (const GameObject* o = &object; o; o = o->parentObject())
    if (auto* g = FindUi<AlphaGroup>(*o); g && g->enabled() && !g->interactable) return false;
  return true;
}

float GetUiAlpha(const GameObject& object) {
  if (auto* g = FindUi<AlphaGroup>(object)) return g->alpha;
  if (auto* graphic = FindGraphic(object)) return graphic->color.a;
  return 1;
}

void SetUiAlpha(GameObject& object, float alpha) {
  if (auto* g = FindUi<AlphaGroup>(object)) {
    g->alpha = alpha;
    return;
  }
  bool any = false;
  // Each graphic on the object gets the alpha, so they fade together.
  for (auto& c : object.components())
    if (auto* graphic = UiGraphic(c.get())) {
      graphic->color.a = alpha;
      any = true;
    }
  if (!any) object.AddComponent<AlphaGroup>()->alpha = alpha;
}

}  // namespace cw
