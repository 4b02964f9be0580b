/*
 * Keeps one HUD card per world icon. Attach clones the hidden prototype and hands the copy's
 * labels to the keeper, which owns their text; LateUpdate then drops cards whose icon is gone and
 * asks Place where the others belong. The card list is the state these steps share.
 */
#include "game/driving/world_icon_labels.h"

#include <algorithm>

#include "game/driving/event_icon_keeper.h"
#include "platform/core/engine.h"
#include "platform/render/camera.h"
#include "platform/ui/canvas.h"
#include "platform/ui/label.h"

namespace cw::game {

namespace {

Label* LabelIn(GameObject& card, std::string_view name) {
  Transform* t = card.transform().Find(name);
  return t ? t->gameObject().GetComponent<Label>() : nullptr;
}

}  // namespace

void WorldIconLabels::Attach(EventIconKeeper& keeper) {
  const GameObject* original = prototype.Get();
  if (!original) return;
  GameObject* card = engine().Instantiate(*original, &transform());
  // The copy starts hidden to agree with the false stored in its Card; LateUpdate toggles it only
  // when the two differ.
  card->SetActive(false);
  keeper.eventNameLabel = LabelIn(*card, "Name");
  keeper.eventPurposeLabel = LabelIn(*card, "Purpose");
  keeper.eventCashLabel = LabelIn(*card, "Cash");
  cards.push_back({card, &keeper.transform(), false});
}

bool WorldIconLabels::Place(const Camera& camera, const Canvas& canvas, Vec3 world, Vec2& at, float& scale) const {
  // Through the viewport, so the card lands right whatever pixel size the camera draws at.
  const Vec3 view = camera.WorldToViewportPoint(world);
  const float distance = (world - camera.transform().position()).Length();
  if (view.z <= 0 || distance > maxDistance) return false;
  const Vec2 size = canvas.size();
  at = {(view.x - 0.5f) * size.x, (view.y - 0.5f) * size.y};
  // The floor of 1 m keeps the division from meeting zero.
  scale = std::clamp(fullSizeDistance / std::max(distance, 1.0f), smallestScale, 1.0f);
  return true;
}

void WorldIconLabels::LateUpdate() {
  if (cards.empty()) return;
  Camera* camera = camera_.Get();
  if (!camera || !camera->IsActiveAndEnabled()) camera_ = camera = Camera::Main(engine());
  const Canvas* canvas = gameObject().GetComponentInParent<Canvas>();
  for (size_t i = 0; i < cards.size();) {
    Card& c = cards[i];
    GameObject* card = c.card.Get();
    Transform* target = c.target.Get();
    if (!card || !target) {  // the icon went with its start (a camera never goes, a challenge start may)
      if (card) engine().Destroy(card);
      // Erasing moves the next card into slot i, so the index stays put.
      cards.erase(cards.begin() + static_cast<std::ptrdiff_t>(i));
      continue;
    }
    Vec2 at;
    float scale = 1;
    // Without a camera or canvas the cards are hidden but kept, and they return once both exist.
    const bool show = camera && canvas && target->gameObject().activeInHierarchy() &&
                      Place(*camera, *canvas, target->position() + offset, at, scale);
    if (show != c.shown) {
      card->SetActive(show);
      c.shown = show;
    }
    if (show) {
      card->transform().SetLocalPosition({at.x, at.y, 0});
      card->transform().SetLocalScale({scale, scale, 1});
    }
    ++i;
  }
}

}  // namespace cw::game
