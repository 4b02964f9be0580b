#include "game/driving/challenge_map_info_button.h"

#include <cstdint>

#include "game/core/the_manager.h"
#include "game/driving/cursor_properties.h"
#include "game/driving/event_properties.h"
#include "game/driving/shop_map_info_button.h"
#include "platform/ui/format.h"
#include "platform/ui/label.h"

namespace cw::game {

void ChallengeMapInfoButton::OnClick() {
  Transform* icon = transform().parent();
  cp = icon ? icon->gameObject().GetComponent<CursorProperties>() : nullptr;
  CursorProperties* properties = cp.Get();
  GameObject* popup = TheManager::mapChallengeInfoParent.Get();
  if (!properties || !popup) return;
  // The pop-up hangs in a layer laid over the icons' own, so the icon's local position is its place.
  popup->transform().SetLocalPosition(properties->transform().localPosition());
  PopUp(*popup);
  const EventProperties* event = properties->eventProperties.Get();
  if (Label* bet = TheManager::mapChallengeBetLabel.Get())
    bet->text = FormatNumber(int64_t{event ? event->winCash : 0}, "n0");
  if (Label* name = TheManager::mapChallengeNameLabel.Get()) name->text = properties->cursorEventName;
}

}  // namespace cw::game
