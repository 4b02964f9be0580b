/*
 * Opens a shop's info panel on a tap.
 */
#include "game/driving/shop_map_info_button.h"

#include "game/core/the_manager.h"

namespace cw::game {

void PopUp(GameObject& popup) {
  GameObject* panel = popup.children().empty() ? nullptr : popup.children().front().get();
  // Shrunk before the popup is activated, so the panel does not first appear at full size.
  if (panel) panel->transform().SetLocalScale({0.1f, 0.1f, 1});
  popup.SetActive(true);
  if (!panel) return;
  TheManager::AlphaTweener(panel);
  TheManager::ScaleTweener(panel);
}

void ShopMapInfoButton::OnClick() {
  if (GameObject* info = infoParent.Get()) PopUp(*info);
}

}  // namespace cw::game
