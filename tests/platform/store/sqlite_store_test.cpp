/*
 * Tests SqliteStore on real database files, without the backup and recovery that OpenProfileStore
 * adds. Most tests write through one store, let it close and read through a new one, so that
 * values come from the file and not from memory. The closing is essential, since a profile that is
 * still open refuses another connection. Rows the store would never write are inserted with plain
 * SQLite calls between two openings.
 */
#include "platform/store/sqlite_store.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <bit>
#include <cstdint>
#include <limits>

#include "store_test_support.h"

namespace cw {
namespace {

// Uses EXPECT because ASSERT macros only work in functions returning void, so a refused open is
// recorded with its detail and a null pointer is returned. The move is required: the store is a
// member of a local, which is not moved implicitly, and a unique_ptr cannot be copied.
std::unique_ptr<SqliteStore> OpenOrFail(const std::string& path) {
  auto opened = SqliteStore::Open(path);
  EXPECT_TRUE(opened.store) << opened.check.detail;
  return std::move(opened.store);
}

void RawExec(const std::string& path, const char* sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  // SQLite allocates the message on failure and the caller must free it. It stays null on success,
  // and sqlite3_free accepts null.
  char* error = nullptr;
  EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
  sqlite3_free(error);
  sqlite3_close(db);
}

TEST(SqliteStore, WritesAreReadBackAtOnceAndSurviveReopening) {
  test::TempDir dir;
  std::string path = dir.Path("profile.db");
  {
    auto store = OpenOrFail(path);
    store->SetInt("Cash", 1500);
    store->SetFloat("AudioVolume", 0.75f);
    store->SetString("CurrentCarID", "010");
    EXPECT_EQ(store->GetInt("Cash"), 1500);  // visible before any commit
    EXPECT_TRUE(store->HasPendingWrites());
    EXPECT_TRUE(store->Commit());
    EXPECT_FALSE(store->HasPendingWrites());
  }
  auto store = OpenOrFail(path);
  EXPECT_EQ(store->GetInt("Cash"), 1500);
  // Exact comparison is fine, as 0.75 has an exact binary form and the store must not alter a
  // single bit.
  EXPECT_EQ(store->GetFloat("AudioVolume"), 0.75f);
  EXPECT_EQ(store->GetString("CurrentCarID"), "010");
  EXPECT_EQ(store->GetInt("Diamond", 7), 7);
  EXPECT_FALSE(store->HasKey("Diamond"));
  EXPECT_EQ(store->Status(), StoreStatus::Ok);
}

TEST(SqliteStore, KeysAreCaseSensitive) {
  test::TempDir dir;
  auto store = OpenOrFail(dir.Path("profile.db"));
  store->SetInt("cash", 1);
  store->SetInt("Cash", 2);
  EXPECT_EQ(store->GetInt("cash"), 1);
  EXPECT_EQ(store->GetInt("Cash"), 2);
}

enum class Kind { Int, Float, String };

// All kinds go to the same key, so a second write has to replace the first whatever its kind.
void Write(KeyValueStore& store, Kind kind) {
  switch (kind) {
    case Kind::Int:
      store.SetInt("k", 42);
      break;
    case Kind::Float:
      store.SetFloat("k", 4.5f);
      break;
    case Kind::String:
      store.SetString("k", "text");
      break;
  }
}

// After writing `written`, reading with each kind gives the value or, for another kind, the default.
void ExpectOnlyKind(const KeyValueStore& store, Kind written) {
  // The defaults -1, -1.0 and "none" differ from the written 42, 4.5 and "text", so a result shows
  // whether the value or the default came back.
  EXPECT_EQ(store.GetInt("k", -1), written == Kind::Int ? 42 : -1);
  EXPECT_EQ(store.GetFloat("k", -1.0f), written == Kind::Float ? 4.5f : -1.0f);
  EXPECT_EQ(store.GetString("k", "none"), written == Kind::String ? "text" : "none");
}

TEST(SqliteStore, AKeyHoldsOneKindAndTheLastWriteDecidesIt) {
  // Covers all nine ordered pairs, including a kind followed by itself. The commit between the
  // writes puts the first kind in the file, so the second commit must replace a stored row and not
  // just a pending value.
  for (Kind first : {Kind::Int, Kind::Float, Kind::String}) {
    for (Kind second : {Kind::Int, Kind::Float, Kind::String}) {
      SCOPED_TRACE(testing::Message() << "first " << int(first) << " then " << int(second));
      test::TempDir dir;
      std::string path = dir.Path("profile.db");
      {
        auto store = OpenOrFail(path);
        Write(*store, first);
        ExpectOnlyKind(*store, first);
        ASSERT_TRUE(store->Commit());
        Write(*store, second);
        ExpectOnlyKind(*store, second);
        ASSERT_TRUE(store->Commit());
      }
      ExpectOnlyKind(*OpenOrFail(path), second);
    }
  }
}

TEST(SqliteStore, FloatsKeepTheirExactBitPatternIncludingNaNs) {
  const uint32_t patterns[] = {
      0x00000000,  // +0
      0x80000000,  // -0
      0x00000001,  // smallest subnormal
      0x7f7fffff,  // largest finite
      0x7f800000,  // +inf
      0xff800000,  // -inf
      0x7fc00000,  // quiet NaN
      0x7f800001,  // signalling NaN
      0xffc12345,  // negative NaN with payload
      0x3f800000,  // 1
  };
  test::TempDir dir;
  std::string path = dir.Path("profile.db");
  {
    auto store = OpenOrFail(path);
    // The key is the pattern in decimal, so 0x3f800000 is stored under "1065353216".
    for (uint32_t bits : patterns) store->SetFloat(std::to_string(bits), std::bit_cast<float>(bits));
    ASSERT_TRUE(store->Commit());
  }
  auto store = OpenOrFail(path);
  for (uint32_t bits : patterns) {
    // Compares bits because a NaN is unequal even to itself, while -0 equals +0 and a lost sign
    // would go unnoticed.
    EXPECT_EQ(std::bit_cast<uint32_t>(store->GetFloat(std::to_string(bits))), bits) << std::hex << bits;
  }
}

TEST(SqliteStore, IntegerExtremesAndOddStringsRoundTrip) {
  // The explicit length 3 keeps the zero byte and the b; without it the string would end after the
  // a.
  const std::string odd[] = {"", std::string("a\0b", 3), "\xff\xfe not UTF-8", "'; DROP TABLE profile_values; --",
                             std::string(100000, 'x')};
  test::TempDir dir;
  std::string path = dir.Path("profile.db");
  {
    auto store = OpenOrFail(path);
    store->SetInt("min", std::numeric_limits<int32_t>::min());
    store->SetInt("max", std::numeric_limits<int32_t>::max());
    for (size_t i = 0; i < std::size(odd); ++i) store->SetString("s" + std::to_string(i), odd[i]);
    store->SetString(odd[3], "a key that looks like SQL");
    ASSERT_TRUE(store->Commit());
  }
  auto store = OpenOrFail(path);
  EXPECT_EQ(store->GetInt("min"), std::numeric_limits<int32_t>::min());
  EXPECT_EQ(store->GetInt("max"), std::numeric_limits<int32_t>::max());
  // The default "?" equals none of the strings, so a lost key cannot pass as a match.
  for (size_t i = 0; i < std::size(odd); ++i) EXPECT_EQ(store->GetString("s" + std::to_string(i), "?"), odd[i]);
  EXPECT_EQ(store->GetString(odd[3]), "a key that looks like SQL");
}

TEST(SqliteStore, RewritingTheSameValueLeavesNothingToCommit) {
  test::TempDir dir;
  auto store = OpenOrFail(dir.Path("profile.db"));
  store->SetInt("i", 1);
  store->SetFloat("f", 0.0f);
  store->SetString("s", "KM");
  ASSERT_TRUE(store->Commit());
  store->SetInt("i", 1);
  store->SetFloat("f", 0.0f);
  store->SetString("s", "KM");
  // Setting a value is not enough to make it pending: it is compared with what the store already
  // holds, for all three kinds.
  EXPECT_FALSE(store->HasPendingWrites());
  store->SetFloat("f", -0.0f);  // equal as a number, but another value to keep
  EXPECT_TRUE(store->HasPendingWrites());
}

TEST(SqliteStore, PendingWritesAreCommittedWhenTheStoreCloses) {
  test::TempDir dir;
  std::string path = dir.Path("profile.db");
  // The temporary store dies at the end of this statement, so its destructor has saved the 9
  // before the next line opens the file.
  OpenOrFail(path)->SetInt("Cash", 9);
  EXPECT_EQ(OpenOrFail(path)->GetInt("Cash"), 9);
}

TEST(SqliteStore, ASecondConnectionToAnOpenProfileIsRefused) {
  test::TempDir dir;
  std::string path = dir.Path("profile.db");
  auto first = OpenOrFail(path);
  // Calls Open directly, as OpenOrFail would record the expected refusal as a failure. The first
  // store must stay alive for the refusal to happen.
  auto second = SqliteStore::Open(path);
  EXPECT_FALSE(second.store);
  EXPECT_EQ(second.check.verdict, ProfileCheck::Unreadable);
}

TEST(SqliteStore, ImpossibleStoredValuesReadAsDefaultsWithOneLogLine) {
  test::TempDir dir;
  std::string path = dir.Path("profile.db");
  {
    // This store creates the table that the raw inserts need, and its closing commits the good row
    // and lets the raw connection in.
    auto store = OpenOrFail(path);
    store->SetInt("good", 5);
  }
  // The columns are key, kind and value. Six rows are impossible: 5000000000 exceeds the int32
  // maximum of 2147483647, others hold text, a negative or fractional number or NULL where the
  // kind does not allow it, and kind 9 is unknown. The blob is acceptable, its bytes 41 42 43
  // reading as "ABC".
  RawExec(path,
          "INSERT INTO profile_values VALUES('big', 0, 5000000000);"
          "INSERT INTO profile_values VALUES('textint', 0, 'abc');"
          "INSERT INTO profile_values VALUES('negfloat', 1, -1);"
          "INSERT INTO profile_values VALUES('realfloat', 1, 1.5);"
          "INSERT INTO profile_values VALUES('nullstring', 2, NULL);"
          "INSERT INTO profile_values VALUES('strangekind', 9, 1);"
          "INSERT INTO profile_values VALUES('blob', 2, x'414243');");
  test::LogCapture log;
  auto store = OpenOrFail(path);
  EXPECT_EQ(store->GetInt("good"), 5);
  EXPECT_EQ(store->GetInt("big", -1), -1);
  EXPECT_EQ(store->GetInt("textint", -1), -1);
  EXPECT_EQ(store->GetFloat("negfloat", -1), -1);
  EXPECT_EQ(store->GetFloat("realfloat", -1), -1);
  EXPECT_EQ(store->GetString("nullstring", "-"), "-");
  EXPECT_EQ(store->GetInt("strangekind", -1), -1);
  EXPECT_EQ(store->GetString("blob"), "ABC");
  // Checked after all the reads, so neither a bad row nor a read of one may add a line of its own.
  ASSERT_EQ(log.lines.size(), 1u);
  EXPECT_NE(log.lines[0].find("6 stored values"), std::string::npos) << log.lines[0];
  // A new write replaces the impossible row.
  store->SetInt("big", 3);
  ASSERT_TRUE(store->Commit());
  // Closes the store so the next opening is not refused and reads the replaced row from the file.
  store.reset();
  EXPECT_EQ(OpenOrFail(path)->GetInt("big"), 3);
}

}  // namespace
}  // namespace cw
