/*
 * Fixes the names under which the profile is stored and the typed access built on them. Keys are
 * made by joining an owner, such as a player or car, with a name, so the tests check the exact
 * text and that no named key can be mistaken for a joined one. ProfileStore is then compared with
 * the raw store beneath it: what is written through a typed key must appear there under the
 * expected text and kind. Changing any of these strings would cut existing profiles off from their
 * values.
 */
#include "game/core/profile_keys.h"

#include <gtest/gtest.h>

#include <set>

#include "game/core/profile_store.h"
#include "game/core/stored_keys.h"
#include "platform/store/memory_store.h"

namespace cw::game {
namespace {

TEST(ProfileKeys, CompositeKeysAreConcatenatedWithoutSeparators) {
  struct Case {
    std::string built;
    const char* expected;
  };
  // An empty player prefix leaves the bare name, so "Cash" belongs to the unnamed player. An owned
  // car is stored under its ID alone, and a purchase under its own name. With no separators,
  // nothing but the choice of names keeps keys apart.
  const Case cases[] = {
      {CarKey("010", "CurrentRimID"), "010CurrentRimID"},
      {CarOwnedKey("010"), "010"},
      {PlayerKey("", "Cash"), "Cash"},
      {PlayerKey("Ann", "Cash"), "AnnCash"},
      {MapUnlockedKey("020"), "Map020"},
      {MapBestScoreKey("020"), "Map020BestScore"},
      {MapTotalDriftKey("020"), "Map020TotalDrift"},
      {EventLevelKey(event_types::kTimeTrial, "3"), "TimeTrialLevel3"},
      {EventLevelKey(event_types::kSpeedCamera, "12"), "SpeedCameraLevel12"},
      {SpeedCameraLowerSpeedKey("", 2, "5"), "2SpeedCamera5LowerSpeed"},
      {DiamondCollectedKey("", "d7"), "DiamondCollectedd7"},
      {ItemTakenKey("", "CollectibleMap", "4"), "CollectibleMap4"},
      {PurchaseMarkerKey("Rim_Sport_03"), "Rim_Sport_03"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.built, c.expected);
}

TEST(StoredKeys, EveryNamedKeyIsDeclaredOnceAndNoneLooksLikeACarOrMapKey) {
  std::set<std::string_view> names;
  for (const StoredKeyInfo& key : kStoredKeys) {
    // Inserting into a set reports false when the name is already there, which is how a repeated
    // declaration is caught.
    EXPECT_TRUE(names.insert(key.name).second) << key.name << " is declared twice";
    // Car IDs are three digits and map keys start with "Map": a named key must not look like one.
    EXPECT_FALSE(key.name.size() == 3 && std::isdigit(static_cast<unsigned char>(key.name[0])));
    // substr is fine with names shorter than three characters: it returns what there is.
    EXPECT_NE(key.name.substr(0, 3), "Map") << key.name;
  }
  EXPECT_EQ(keys::Cash.name, "Cash");
  // The spelling is part of the stored format, so it has to stay exactly as it is for saved values
  // to be found.
  EXPECT_EQ(keys::recievedDailyReward.name, "recievedDailyReward");
  EXPECT_EQ(keys::CurrentBodyColor.scope, KeyScope::Car);
}

TEST(ProfileStore, ThePlayerPrefixedAndTheBareKeyAreOne) {
  MemoryStore memory;
  ProfileStore profile(memory);
  const std::string player_prefix;  // what the garage sets
  // The key is absent at first and reads as 0, so the sum stored is 250. With an empty prefix it
  // lands under the same key that the bare access reads.
  profile.SetForPlayer(player_prefix, keys::Cash, profile.GetForPlayer(player_prefix, keys::Cash) + 250);
  EXPECT_EQ(profile.Get(keys::Cash), 250);
  EXPECT_EQ(memory.GetInt("Cash"), 250);
}

TEST(ProfileStore, TypedKeysUseTheirKindDefaultAndCarPrefix) {
  MemoryStore memory;
  ProfileStore profile(memory);
  // Nothing has been stored yet, so each read gives its kind's empty value: a zero colour, empty
  // text or 0.
  EXPECT_EQ(profile.GetForCar("010", keys::CurrentBodyColor), Color{});
  EXPECT_EQ(profile.GetForCar("010", keys::CurrentRimID), "");
  EXPECT_EQ(profile.Get(keys::AudioVolume), 0.0f);

  profile.SetForCar("010", keys::CurrentEngineLevel, 3);
  profile.SetForCar("010", keys::CurrentBodyColor, Color::White());
  profile.SetForCar("010", keys::CurrentBodySoftness, 0.97f);
  profile.Set(keys::DistanceUnit, "KM");
  // The raw reads show which kind each typed key uses. A colour is kept as packed text, while
  // numbers keep their own kind.
  EXPECT_EQ(memory.GetInt("010CurrentEngineLevel"), 3);
  EXPECT_EQ(memory.GetString("010CurrentBodyColor"), "AAAAgD8AAIA/AACAPwAAgD8=");
  EXPECT_EQ(memory.GetFloat("010CurrentBodySoftness"), 0.97f);
  EXPECT_EQ(memory.GetString("DistanceUnit"), "KM");
  EXPECT_EQ(profile.GetForCar("010", keys::CurrentBodyColor), Color::White());
  // Car 010 has level 3 by now, but the ID is part of the key, so car 020 still reads the default.
  EXPECT_EQ(profile.GetForCar("020", keys::CurrentEngineLevel), 0);
}

}  // namespace
}  // namespace cw::game
