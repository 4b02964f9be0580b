#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace cw::game {

// Composite keys are plain concatenations with no separator. Build them here, never by hand.

// The prefix is the current player's name, which the game keeps empty.
std::string PlayerKey(std::string_view player_prefix, std::string_view suffix);
// car_id is the three-digit catalogue ID, e.g. CarKey("010", "CurrentRimID") is "010CurrentRimID".
std::string CarKey(std::string_view car_id, std::string_view suffix);
// 1 = owned.
std::string CarOwnedKey(std::string_view car_id);

std::string MapUnlockedKey(std::string_view map_id);
std::string MapBestScoreKey(std::string_view map_id);
std::string MapTotalDriftKey(std::string_view map_id);

namespace event_types {
inline constexpr std::string_view kTimeTrial = "TimeTrial";
inline constexpr std::string_view kParkour = "Parkour";
inline constexpr std::string_view kSpeedCamera = "SpeedCamera";
inline constexpr std::string_view kDriftExtreme = "DriftExtreme";
inline constexpr std::string_view kStreetShow = "StreetShow";
}  // namespace event_types

// How often an event was won, e.g. "TimeTrialLevel3". event_no is the event's own number text.
std::string EventLevelKey(std::string_view event_type, std::string_view event_no);
// e.g. "2SpeedCamera5LowerSpeed" for event level 2 and camera "5".
std::string SpeedCameraLowerSpeedKey(std::string_view player_prefix, int32_t event_level, std::string_view event_no);

std::string DiamondCollectedKey(std::string_view player_prefix, std::string_view diamond_id);
std::string ItemTakenKey(std::string_view player_prefix, std::string_view item_type, std::string_view item_id);

// A driving action's control in one binding slot: "KeyBindingGas", "KeyBindingGasAlt",
// "KeyBindingGasPad" (slot 0 key, 1 second key, 2 controller). Absent: the default control.
std::string KeyBindingKey(std::string_view action_id, int slot);

// A rim or vinyl is paid for when the key named after its asset holds this text.
inline constexpr std::string_view kPurchaseMarker = "Buy";
std::string PurchaseMarkerKey(std::string_view asset_name);

}  // namespace cw::game
