/*
 * Lists the named profile keys once, in an X-macro, and expands that list twice. The first
 * expansion makes a typed constant for each row in namespace `keys`, where the value's kind is
 * part of the constant's type. The second makes `kStoredKeys`, a flat table in which the kind is
 * an ordinary field that a loop can read. Both come from the same rows, so a key added to the list
 * appears in both and they cannot drift apart.
 */
#pragma once
#include <cstdint>
#include <string_view>

#include "platform/core/math.h"

namespace cw::game {

// The rows of the key list name these enumerators by their bare identifiers, which the macros put
// after `KeyKind::`, so renaming one means changing its rows too.
enum class KeyKind { Int, Float, String, Color };

// Global: the name alone. Player: also read and written behind the player prefix (which is
// empty, so both spellings are one key). Car: behind a car ID, e.g. "010CurrentRimID".
enum class KeyScope { Global, Player, Car };

// Declared without a body on purpose: a kind that has no specialization below fails to compile as
// soon as a `StoredKey` of it is used.
template <KeyKind K>
struct KeyKindType;
template <>
struct KeyKindType<KeyKind::Int> {
  using Type = int32_t;
};
template <>
struct KeyKindType<KeyKind::Float> {
  using Type = float;
};
// A view rather than an owning string, so that the fallback can sit in a compile-time constant.
// The fallbacks in the list are literals, which live for the whole run.
template <>
struct KeyKindType<KeyKind::String> {
  using Type = std::string_view;
};
// The rows use `Color{}` as a fallback in constexpr keys, so Color has to stay constructible at
// compile time.
template <>
struct KeyKindType<KeyKind::Color> {
  using Type = Color;
};

// The kind is in the type and not in a field, so code taking a key can deduce the value type from
// it. The macro below fills the fields by position, so their order has to match it.
template <KeyKind K>
struct StoredKey {
  using Type = typename KeyKindType<K>::Type;
  std::string_view name;
  KeyScope scope;
  // Brace initialization refuses a narrowing value here: an Int row with the fallback 0.5f does
  // not compile.
  Type fallback;
};

// Kind-erased row, for checks over the whole table.
struct StoredKeyInfo {
  std::string_view name;
  // Held as a value so that rows of different kinds fit in one array. The fallback is left out
  // because its type differs from kind to kind.
  KeyKind kind;
  KeyScope scope;
};

// Every named key of the profile: kind, scope, name (the identifier is the stored text, spelling
// included), and the value a read yields when the key is absent. Keys built from data (car
// ownership, maps, events, pickups, purchase markers) are made by the functions in profile_keys.h.
#define CW_STORED_KEYS(X)                           \
  /* Wallet and career */                           \
  X(Int, Player, Cash, 0)                           \
  X(Int, Player, Diamond, 0)                        \
  X(Int, Player, LevelPoint, 0)                     \
  X(Int, Global, Cup, 0)                            \
  X(Int, Player, CurrentEventLevel, 0)              \
  X(Float, Player, DriveKM, 0.0f)                   \
  X(Int, Player, TotalWin, 0)                       \
  X(Int, Player, TotalLose, 0)                      \
  X(String, Global, CurrentPlayerName, "")          \
  /* Settings */                                    \
  X(Int, Global, CurrentGraphicsLevel, 0)           \
  X(String, Player, DistanceUnit, "")               \
  X(Float, Player, AudioVolume, 0.0f)               \
  X(Float, Player, CarViewDistanceMultiplier, 0.0f) \
  X(Int, Player, CurrentControllerType, 0)          \
  X(Int, Player, CurrentGearShiftingType, 0)        \
  X(Float, Player, TiltSensitivity, 0.0f)           \
  X(Float, Player, ArrowSensitivity, 0.0f)          \
  X(Float, Player, SteeringWheelSensitivity, 0.0f)  \
  X(Float, Player, GuiSizeMultiplier, 0.0f)         \
  X(Int, Global, muted, 0)                          \
  X(Int, Global, FullScreen, 0)                     \
  X(Int, Global, VSync, 1)                          \
  X(Int, Global, KeyHelpSeen, 0)                    \
  /* Flags and progress markers */                  \
  X(Int, Global, GameStatus, 0)                     \
  X(Int, Global, MainGarageOpenedNew, 0)            \
  X(String, Global, CurrentCarID, "")               \
  X(Int, Global, Currentlevel, 0)                   \
  X(Int, Global, LevelStunt, 0)                     \
  X(String, Global, LastMap, "")                    \
  X(Int, Global, firstime, 0)                       \
  X(Int, Global, Cutsceneactive, 0)                 \
  X(Int, Global, DeniedPermission, 0)               \
  X(String, Global, saveData, "")                   \
  X(Int, Global, dayNumber, 0)                      \
  X(String, Global, recievedDailyReward, "")        \
  /* Per car */                                     \
  X(Int, Car, CurrentEngineLevel, 0)                \
  X(Int, Car, CurrentTransmissionLevel, 0)          \
  X(Int, Car, CurrentTurboLevel, 0)                 \
  X(Int, Car, CurrentTireLevel, 0)                  \
  X(Int, Car, CurrentSuspensionLevel, 0)            \
  X(Int, Car, CurrentNitroLevel, 0)                 \
  X(String, Car, CurrentRimID, "")                  \
  X(String, Car, CurrentTireSizeID, "")             \
  X(String, Car, CurrentTireType, "")               \
  X(String, Car, CurrentRimType, "")                \
  X(String, Car, CurrentTireSideID, "")             \
  X(String, Car, CurrentSpoilerID, "")              \
  X(String, Car, CurrentRoofScoopID, "")            \
  X(String, Car, CurrentHoodID, "")                 \
  X(String, Car, CurrentVinylType, "")              \
  X(String, Car, CurrentVinylName, "")              \
  X(Color, Car, CurrentVinylColor, Color{})         \
  X(Color, Car, CurrentBodyColor, Color{})          \
  X(Color, Car, CurrentHoodColor, Color{})          \
  X(Color, Car, CurrentRoofColor, Color{})          \
  X(Color, Car, CurrentSpoilerColor, Color{})       \
  X(Color, Car, CurrentRimColor, Color{})           \
  X(Color, Car, CurrentCaliperColor, Color{})       \
  X(Float, Car, CurrentBodySoftness, 0.0f)          \
  X(Float, Car, CurrentHoodSoftness, 0.0f)          \
  X(Float, Car, CurrentRoofSoftness, 0.0f)          \
  X(Float, Car, CurrentSpoilerSoftness, 0.0f)       \
  X(Float, Car, CurrentCaliperSoftness, 0.0f)       \
  X(Float, Car, CurrentRimSoftness, 0.0f)           \
  X(Float, Car, CurrentBodyMetallic, 0.0f)          \
  X(Float, Car, CurrentHoodMetallic, 0.0f)          \
  X(Float, Car, CurrentRoofMetallic, 0.0f)          \
  X(Float, Car, CurrentSpoilerMetallic, 0.0f)       \
  X(Float, Car, CurrentCaliperMetallic, 0.0f)       \
  X(Float, Car, CurrentRimMetallic, 0.0f)           \
  X(Color, Car, CurrentWindowColor, Color{})        \
  X(String, Car, CurrentWindowStickerID, "")        \
  X(Color, Car, CurrentWindowStickerColor, Color{}) \
  X(String, Car, CurrentWindowStickerType, "")      \
  X(Int, Car, CarLedEnabled, 0)                     \
  X(Color, Car, CurrentCarLedColor, Color{})        \
  X(Float, Car, CurrentCamberValue, 0.0f)           \
  X(Float, Car, CurrentSuspensionHeightValue, 0.0f) \
  X(Float, Car, CurrentCarPointMultiplier, 0.0f)    \
  X(Float, Car, CurrentCarAttraction, 0.0f)         \
  X(Float, Car, StockCarViewDistance, 0.0f)         \
  X(Float, Car, CurrentWeight, 0.0f)                \
  X(String, Car, CurrentBuildType, "")              \
  X(Float, Car, TotalDrive, 0.0f)                   \
  X(Float, Car, TotalDrift, 0.0f)                   \
  X(Float, Car, TotalJump, 0.0f)                    \
  X(Float, Car, BestDrift, 0.0f)                    \
  X(Float, Car, BestJump, 0.0f)

namespace keys {
// `#name` turns the identifier into the stored text: the row X(Int, Global, VSync, 1) becomes
// `StoredKey<KeyKind::Int> VSync{"VSync", KeyScope::Global, 1}`. Renaming a row therefore renames
// its key in the profile, and a value saved under the old name is no longer found, so reads yield
// the fallback.
#define CW_DECLARE_STORED_KEY(kind, scope, name, fallback) \
  inline constexpr StoredKey<KeyKind::kind> name{#name, KeyScope::scope, fallback};
// The constants share one namespace, so two rows with the same name do not compile, even when
// their scopes differ.
CW_STORED_KEYS(CW_DECLARE_STORED_KEY)
#undef CW_DECLARE_STORED_KEY
}  // namespace keys

// Each row ends in its own comma, and the one after the last row is allowed in a braced list.
// CarLedEnabled, for example, gives `StoredKeyInfo{"CarLedEnabled", KeyKind::Int,
// KeyScope::Car},`.
#define CW_STORED_KEY_INFO(kind, scope, name, fallback) StoredKeyInfo{#name, KeyKind::kind, KeyScope::scope},
// The size is deduced from the rows, and the entries keep the order of the list.
inline constexpr StoredKeyInfo kStoredKeys[] = {CW_STORED_KEYS(CW_STORED_KEY_INFO)};
#undef CW_STORED_KEY_INFO

}  // namespace cw::game
