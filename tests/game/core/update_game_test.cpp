/*
 * Checks the copying of saved per-car values from keys built of car ID, car number and field to
 * keys with the player's name in front. Each test fills a MemoryStore with a player list and car
 * lists, runs the update once and reads the keys back. The old keys must survive the run, and bad
 * lists must not stop the players or cars that are readable.
 */
#include "game/core/update_game.h"

#include <gtest/gtest.h>

#include "game/core/profile_arrays.h"
#include "platform/store/memory_store.h"

namespace cw::game {
namespace {

// The encoder's result is dereferenced unchecked, so pass only entries it can encode.
void SetList(KeyValueStore& store, const std::string& key, const std::vector<std::string>& entries) {
  store.SetString(key, *ProfileArrays::EncodeStringList(entries));
}

TEST(UpdateGame, CopiesOldPerCarKeysToPerPlayerKeys) {
  MemoryStore store;
  SetList(store, "PlayerNames", {"Ann"});
  SetList(store, "AnnMyCarsID", {"010", "020"});
  // Pairs with the ID list by position: "020" and "2" form the old stem "0202" and the new stem
  // "Ann0202".
  SetList(store, "AnnMyCarsNo", {"1", "2"});
  store.SetString("0101CurrentRimID", "R5");
  store.SetInt("0101CurrentEngineLevel", 4);
  store.SetFloat("0202StockTorque", 310.5f);
  ProfileArrays::SetColor(store, "0202CurrentVinylColor", {1, 0, 0, 1});
  store.SetString("0101CurrentFrontWindowStickerID", "777");

  UpdateGame::UpdateCareerCurrentCarBug(store);

  EXPECT_EQ(store.GetString("Ann0101CurrentRimID"), "R5");
  EXPECT_EQ(store.GetInt("Ann0101CurrentEngineLevel"), 4);
  EXPECT_EQ(store.GetFloat("Ann0202StockTorque"), 310.5f);
  EXPECT_EQ(ProfileArrays::GetColor(store, "Ann0202CurrentVinylColor"), (Color{1, 0, 0, 1}));
  // Values never written are copied as their defaults; sticker IDs are reset, not copied.
  EXPECT_TRUE(store.HasKey("Ann0101CurrentHoodID"));
  EXPECT_EQ(ProfileArrays::GetColor(store, "Ann0101CurrentRimColor"), Color{});
  for (const char* car : {"Ann0101", "Ann0202"}) {
    for (const char* sticker :
         {"CurrentFrontWindowStickerID", "CurrentRearWindowStickerID", "CurrentSideWindowStickerID"}) {
      EXPECT_EQ(store.GetString(std::string(car) + sticker), "000");
    }
  }
  // The old keys stay as they were.
  EXPECT_EQ(store.GetString("0101CurrentFrontWindowStickerID"), "777");
  EXPECT_EQ(store.GetString("0101CurrentRimID"), "R5");
}

TEST(UpdateGame, DoesNothingWithoutAPlayerList) {
  MemoryStore store;
  store.SetString("0101CurrentRimID", "R5");
  UpdateGame::UpdateCareerCurrentCarBug(store);
  // The single entry is the rim ID written above, so not even default values were added.
  EXPECT_EQ(store.Values().size(), 1u);
}

TEST(UpdateGame, SurvivesMalformedAndMismatchedLists) {
  MemoryStore store;
  SetList(store, "PlayerNames", {"Ann", "Bob"});
  // Ann is listed ahead of Bob, so Bob's copied rim shows that one unreadable list does not end
  // the run.
  store.SetString("AnnMyCarsID", "garbage|");
  SetList(store, "BobMyCarsID", {"010", "020"});
  SetList(store, "BobMyCarsNo", {"1"});  // shorter: the second car has no number
  store.SetString("0101CurrentRimID", "R5");
  UpdateGame::UpdateCareerCurrentCarBug(store);
  EXPECT_EQ(store.GetString("Bob0101CurrentRimID"), "R5");
  EXPECT_FALSE(store.HasKey("Bob020CurrentRimID"));
}

}  // namespace
}  // namespace cw::game
