/*
 * Builds the names under which values are stored by joining the given parts in order, unchanged
 * and unchecked. Changing a literal or the order of parts makes values stored under the old name
 * unreachable.
 */
#include "game/core/profile_keys.h"

#include <initializer_list>

namespace cw::game {

namespace {
// Adds up the sizes first, so one reservation covers the whole key. The views need to live only
// until the call returns, which is why a temporary from std::to_string can be passed.
std::string Join(std::initializer_list<std::string_view> parts) {
  size_t size = 0;
  for (std::string_view part : parts) size += part.size();
  std::string key;
  key.reserve(size);
  for (std::string_view part : parts) key += part;
  return key;
}
}  // namespace

std::string PlayerKey(std::string_view player_prefix, std::string_view suffix) { return Join({player_prefix, suffix}); }

std::string CarKey(std::string_view car_id, std::string_view suffix) { return Join({car_id, suffix}); }

std::string CarOwnedKey(std::string_view car_id) { return std::string(car_id); }

// Since nothing separates the parts, the map ID "1BestScore" would give the same key here as
// MapBestScoreKey("1"), so IDs must not end in another key's suffix.
std::string MapUnlockedKey(std::string_view map_id) { return Join({"Map", map_id}); }

std::string MapBestScoreKey(std::string_view map_id) { return Join({"Map", map_id, "BestScore"}); }

std::string MapTotalDriftKey(std::string_view map_id) { return Join({"Map", map_id, "TotalDrift"}); }

std::string EventLevelKey(std::string_view event_type, std::string_view event_no) {
  return Join({event_type, "Level", event_no});
}

std::string SpeedCameraLowerSpeedKey(std::string_view player_prefix, int32_t event_level, std::string_view event_no) {
  return Join({player_prefix, std::to_string(event_level), "SpeedCamera", event_no, "LowerSpeed"});
}

std::string DiamondCollectedKey(std::string_view player_prefix, std::string_view diamond_id) {
  return Join({player_prefix, "DiamondCollected", diamond_id});
}

std::string ItemTakenKey(std::string_view player_prefix, std::string_view item_type, std::string_view item_id) {
  return Join({player_prefix, item_type, item_id});
}

std::string PurchaseMarkerKey(std::string_view asset_name) { return std::string(asset_name); }

std::string KeyBindingKey(std::string_view action_id, int slot) {
  static constexpr std::string_view kSlotSuffix[] = {"", "Alt", "Pad"};
  std::string key = "KeyBinding";
  key += action_id;
  // A slot outside 0 to 2 adds no suffix and therefore names the same key as slot 0.
  if (slot >= 0 && slot < 3) key += kSlotSuffix[slot];
  return key;
}

}  // namespace cw::game
