/*
 * Opens and closes the world map, projecting world points onto its picture. OpenMap pauses the
 * drive, lets the prepare hook set the projection, rebuilds the challenge icons, places the fixed
 * pins and the player, then shows the map and publishes the icons for inspection. CloseMap
 * reverses the visible part and gives the pause panel back. The projection fields are shared by
 * every placing step, so they must be set before any icon is positioned.
 */
#include "game/driving/world_map_view.h"

#include <cmath>
#include <string>

#include "game/core/ref_setters.h"
#include "game/core/the_manager.h"
#include "game/driving/challenge_map_info_button.h"
#include "game/driving/challenge_rules.h"
#include "game/driving/cursor_properties.h"
#include "game/driving/event_properties.h"
#include "game/driving/game_play_manager.h"
#include "game/driving/locked_map_keeper.h"
#include "game/driving/map_properties.h"
#include "game/driving/menu_controller.h"
#include "game/driving/shop_map_info_button.h"
#include "platform/core/engine.h"
#include "platform/core/inspector.h"
#include "platform/core/scene.h"
#include "platform/store/key_value_store.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/vehicle/vehicle_controller.h"

namespace cw::game {

namespace {

using M = TheManager;

// An unset or destroyed label reads as empty text.
std::string LabelText(const Ref<Label>& label) {
  const Label* l = label.Get();
  return l ? l->text : std::string();
}

}  // namespace

// The pop-up and its labels are shared through TheManager, so other code reaches them without
// knowing this view.
void WorldMapView::Awake() {
  _instance = this;
  M::mapChallengeInfoParent = challengeInfoParent;
  M::mapChallengeBetLabel = challengeBetLabel;
  M::mapChallengeNameLabel = challengeNameLabel;
}

void WorldMapView::Update() {
  if (!open) return;
  // Checks the whole hierarchy, because hiding a parent leaves the map's own active flag set. A
  // destroyed map counts as closed too.
  if (GameObject* map = mapParent.Get(); !map || !map->activeInHierarchy()) CloseMap();
}

// The order matters: the map lies under the pause overlay, and if shown while that is inactive it
// would be closed again by the next Update. The prepare hook comes before anything that calls
// MapPosition, and publishing comes last because it reads the icons just made.
void WorldMapView::OpenMap() {
  if (MenuController* menu = MenuController::_instnace.Get(); menu && !menu->paused) menu->PauseGame();
  if (prepare) prepare(*this);
  ClosePopups();
  MakeChallengeIcons();
  for (const Pin& pin : pins)
    if (GameObject* icon = pin.icon.Get()) {
      const Vec2 at = MapPosition(pin.world);
      icon->transform().SetLocalPosition({at.x, at.y, 0});
    }
  PlacePlayerIcon();
  // PauseGame may have run just above, so the panel is hidden after it.
  SetShown(pausePanel, false);
  SetShown(mapParent, true);
  open = true;
  PublishIcons();
}

// The panel is shown again even when the overlay above it is already inactive, which leaves it
// ready for the next pause. The drive is not resumed here.
void WorldMapView::CloseMap() {
  ClosePopups();
  SetShown(mapParent, false);
  SetShown(pausePanel, true);
  open = false;
}

void WorldMapView::ClosePopups() {
  for (const Ref<GameObject>& popup : popups) SetShown(popup, false);
}

// worldCentre.y holds a world z, since the picture is flat and height is dropped. With centre
// (100, 200) and 0.5 units per metre, world x 300 and z 100 land at (100, -50).
Vec2 WorldMapView::MapPosition(Vec3 world) const {
  return {(world.x - worldCentre.x) * unitsPerMetre, (world.z - worldCentre.y) * unitsPerMetre};
}

// On foot the limp body takes precedence over the controller while the walker is limp. If the
// walker has no body object, the car is used as the fallback.
void WorldMapView::PlacePlayerIcon() {
  GameObject* icon = playerIcon.Get();
  if (!icon) return;
  const Transform* player = nullptr;
  if (const GamePlayManager* play = GamePlayManager::_instnace.Get(); play && play->onFoot()) {
    const GameObject* body = play->limp() ? play->limpBody() : play->playerController.Get();
    if (body) player = &body->transform();
  }
  if (!player)
    if (const VehicleController* car = TheManager::vehicleController.Get()) player = &car->transform();
  icon->SetActive(player != nullptr);
  if (!player) return;
  const Vec2 at = MapPosition(player->position());
  // The arguments to atan2 are x then z, which measures from north: facing east (1, 0) gives 90
  // degrees, and the icon is turned by -90.
  const Vec3 forward = player->forward();
  // North is up and east is right, so a heading clockwise from north turns the icon the other way.
  playerHeading = std::atan2(forward.x, forward.z) * kRad2Deg;
  icon->transform().SetLocalPosition({at.x, at.y, 0});
  icon->transform().SetLocalEulerAngles({0, 0, -playerHeading});
}

// Rebuilds the icons from the event starts found in the scene. The old ones go first, even when a
// missing prototype or parent means no new ones can be made.
void WorldMapView::MakeChallengeIcons() {
  Engine& e = engine();
  for (const Ref<GameObject>& old : challengeIcons)
    if (GameObject* icon = old.Get()) {
      // Hidden before being destroyed, so an old icon cannot show beside its replacement whenever
      // the destruction takes effect.
      icon->SetActive(false);
      e.Destroy(icon);
    }
  challengeIcons.clear();
  const GameObject* prototype = challengeIcon.Get();
  GameObject* parent = pinsParent.Get();
  if (!prototype || !parent) return;
  const KeyValueStore* store = e.services().store;
  std::string key;
  // Starts still out in the world (a won one is gone); speed cameras are no challenges to enter.
  for (EventProperties* event : gameObject().scene()->FindObjectsOfType<EventProperties>()) {
    if (event->eventType.empty() || event->eventType == "SpeedCamera") continue;
    GameObject* icon = e.Instantiate(*prototype, &parent->transform());
    // Type "Drift" with number "3" would give "DriftIcon3", and "DriftIcon3Button" for its tap
    // target.
    icon->SetName(event->eventType + "Icon" + event->eventNo);
    // Its tap target is named after it, so a script can click it.
    if (auto* tap = icon->GetComponentInChildren<ChallengeMapInfoButton>(true))
      tap->gameObject().SetName(icon->name() + "Button");
    auto* cursor = icon->GetComponent<CursorProperties>();
    // A copy without CursorProperties could not carry its event, so it is discarded and never
    // enters the list.
    if (!cursor) {
      e.Destroy(icon);
      continue;
    }
    cursor->eventProperties = event;
    cursor->cursorEventName = std::string(challenge::OfferTitle(event->eventType));
    // The stored level's key joins type and number, as in "DriftLevel3". The string is reused
    // across the loop to save allocations, so assign must come first to clear the previous key. A
    // missing entry or store counts as level 0 before clamping.
    key.assign(event->eventType).append("Level").append(event->eventNo);
    cursor->ShowHeat(challenge::ClampedLevel(store ? store->GetInt(key, 0) : 0));
    for (const KindColour& kind : kindColours)
      if (Image* image = cursor->cursorIcon.Get(); image && kind.type == event->eventType) image->color = kind.colour;
    const Vec2 at = MapPosition(event->transform().position());
    icon->transform().SetLocalPosition({at.x, at.y, 0});
    // Activated last, once its event, heat, colour and position are set.
    icon->SetActive(true);
    challengeIcons.emplace_back(icon);
  }
}

// Registers readers for the icons of this opening. It has to run again after each rebuild, because
// the readers hold references to particular icons and not to list positions.
void WorldMapView::PublishIcons() {
  Inspector& inspector = engine().inspector();
  for (size_t i = 0; i < challengeIcons.size(); ++i) {
    GameObject* icon = challengeIcons[i].Get();
    Ref<CursorProperties> cursor = icon ? icon->GetComponent<CursorProperties>() : nullptr;
    const int n = static_cast<int>(i);
    // Wraps a field getter so that it follows the icon through a Ref and gives an empty value once
    // the icon is gone.
    auto read = [cursor](auto field) {
      return [cursor, field]() -> InspectValue {
        const CursorProperties* c = cursor.Get();
        return c ? InspectValue(field(*c)) : InspectValue{};
      };
    };
    inspector.PublishInstance("CursorProperties", n, "cursorEventName",
                              read([](const CursorProperties& c) { return c.cursorEventName; }));
    inspector.PublishInstance("CursorProperties", n, "winCash", read([](const CursorProperties& c) {
                                // The event can vanish before its icon does; the prize then reads
                                // 0.
                                const EventProperties* e = c.eventProperties.Get();
                                return e ? e->winCash : 0;
                              }));
    inspector.PublishInstance("CursorProperties", n, "x",
                              read([](const CursorProperties& c) { return c.transform().localPosition().x; }));
    inspector.PublishInstance("CursorProperties", n, "y",
                              read([](const CursorProperties& c) { return c.transform().localPosition().y; }));
  }
  // Each kind has its own counter, so an instance number is not a pin index: shop, border, shop
  // gives shops 0 and 1 and border 0.
  int shops = 0, borders = 0;
  for (const Pin& pin : pins) {
    GameObject* icon = pin.icon.Get();
    if (!icon) continue;
    if (Ref<ShopMapInfoButton> shop = icon->GetComponentInChildren<ShopMapInfoButton>(); shop.Get()) {
      inspector.PublishInstance("ShopMapInfoButton", shops++, "infoParent", [shop]() -> InspectValue {
        const ShopMapInfoButton* b = shop.Get();
        const GameObject* info = b ? b->infoParent.Get() : nullptr;
        return info ? InspectValue(info->name() + (info->activeSelf() ? " shown" : " hidden")) : InspectValue{};
      });
    }
    if (Ref<LockedMapKeeper> border = icon->GetComponent<LockedMapKeeper>(); border.Get()) {
      inspector.PublishInstance("LockedMapKeeper", borders++, "mapName", [border]() -> InspectValue {
        const LockedMapKeeper* k = border.Get();
        return k ? InspectValue(k->mapName) : InspectValue{};
      });
    }
  }
}

// Registers the view's own readers, which go through _instance, and the pop-up's, which go through
// TheManager. The icons' readers come from PublishIcons at each opening.
void WorldMapView::PublishState(Engine& engine) {
  Inspector& inspector = engine.inspector();
  InstanceFields<WorldMapView> fields(inspector, "WorldMapView", _instance);
  fields("open", [](const WorldMapView& v) { return v.open; });
  fields("challengeIcons", [](const WorldMapView& v) { return static_cast<int>(v.challengeIcons.size()); });
  fields("pins", [](const WorldMapView& v) { return static_cast<int>(v.pins.size()); });
  fields("unitsPerMetre", [](const WorldMapView& v) { return v.unitsPerMetre; });
  // A hidden player icon keeps its last position and heading, so the three player fields read as
  // empty then instead of giving stale values.
  auto player = [](const WorldMapView& v) -> const Transform* {
    const GameObject* icon = v.playerIcon.Get();
    return icon && icon->activeSelf() ? &icon->transform() : nullptr;
  };
  fields("playerX", [player](const WorldMapView& v) -> InspectValue {
    const Transform* t = player(v);
    return t ? InspectValue(t->localPosition().x) : InspectValue{};
  });
  fields("playerY", [player](const WorldMapView& v) -> InspectValue {
    const Transform* t = player(v);
    return t ? InspectValue(t->localPosition().y) : InspectValue{};
  });
  fields("playerHeading", [player](const WorldMapView& v) -> InspectValue {
    const Transform* t = player(v);
    return t ? InspectValue(v.playerHeading) : InspectValue{};
  });
  // These fields come from the MapProperties on the view's own object; without one they read as
  // empty text and 0.
  InstanceFields<WorldMapView> map(inspector, "MapProperties", _instance);
  map("mapID", [](const WorldMapView& v) {
    const auto* p = v.gameObject().GetComponent<MapProperties>();
    return p ? p->mapID : std::string();
  });
  map("mapCost", [](const WorldMapView& v) {
    const auto* p = v.gameObject().GetComponent<MapProperties>();
    return p ? p->mapCost : 0;
  });
  inspector.Publish("TheManager.mapChallengeBetLabel.text", [] { return LabelText(M::mapChallengeBetLabel); });
  inspector.Publish("TheManager.mapChallengeNameLabel.text", [] { return LabelText(M::mapChallengeNameLabel); });
  inspector.Publish("TheManager.mapChallengeInfoParent.shown", []() -> InspectValue {
    const GameObject* popup = M::mapChallengeInfoParent.Get();
    return popup ? InspectValue(popup->activeInHierarchy()) : InspectValue{};
  });
}

}  // namespace cw::game
