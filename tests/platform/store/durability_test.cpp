// What the background checkpoints promise: a committed frame survives a killed process at once and
// is on disk within a second; a nearly full disk still takes every frame; a WAL that another
// database wrote is never replayed, and a refused profile is kept exactly as it was found.
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

#include "faulty_vfs.h"
#include "platform/store/open_profile_store.h"
#include "platform/store/profile_backups.h"
#include "platform/store/sqlite_store.h"
#include "store_test_support.h"

namespace cw {
namespace {

namespace fs = std::filesystem;

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

long long FileSize(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 ? st.st_size : -1;
}

// The value as the database file alone holds it, as after a power loss that took the WAL's
// unsynced pages: a copy of the file without its WAL, read back.
int32_t CashOnDisk(const test::TempDir& dir, const std::string& path) {
  std::string copy = dir.Path("disk-copy.db");
  fs::remove(copy);
  fs::copy_file(path, copy);
  auto opened = SqliteStore::Open(copy);
  EXPECT_TRUE(opened.store) << opened.check.detail;
  return opened.store ? opened.store->GetInt("Cash", -1) : -1;
}

// Commits as the next frames would: a commit may wait a frame for a checkpoint's lock.
bool CommitWithinFrames(KeyValueStore& store) {
  for (int frame = 0; frame < 5000; ++frame) {
    if (store.Commit()) return true;
    if (store.Status() == StoreStatus::CommitFailing) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return false;
}

// Runs `play` in a child that is then killed, as the game dying without closing the profile
// `play` returns.
template <typename Play>
void PlayAndKill(Play play) {
  pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    test::LogCapture quiet;
    std::unique_ptr<KeyValueStore> open = play();
    ::raise(SIGKILL);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status));
}

TEST(StoreDurability, ACheckpointPutsTheLastCommittedFrameInTheDatabaseFile) {
  test::TempDir dir;
  std::string path = dir.Path("profile.db");
  auto opened = SqliteStore::Open(path);
  ASSERT_TRUE(opened.store);
  SqliteStore& store = *opened.store;
  store.SetInt("Cash", 1);
  ASSERT_TRUE(store.CheckpointAndWait());
  store.SetInt("Cash", 2);
  ASSERT_TRUE(store.Commit());
  ASSERT_TRUE(store.CheckpointAndWait());
  EXPECT_EQ(CashOnDisk(dir, path), 2);
  EXPECT_LT(FileSize(path + "-wal"), 3 * 4096) << "the checkpoint gives the WAL's space back";

  // Without being asked, within about a second.
  store.SetInt("Cash", 3);
  ASSERT_TRUE(store.Commit());
  EXPECT_EQ(CashOnDisk(dir, path), 2) << "the commit itself does not wait for the disk";
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (CashOnDisk(dir, path) != 3 && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  EXPECT_EQ(CashOnDisk(dir, path), 3);
}

TEST(StoreDurability, AKilledGameKeepsEveryCommittedFrame) {
  test::TempDir dir;
  std::string path = dir.Path("profile.db");
  PlayAndKill([&] {
    auto store = OpenProfileStore(path);
    for (int32_t cash = 1; cash <= 50; ++cash) {
      store->SetInt("Cash", cash);
      store->SetInt("Car" + std::to_string(cash), 1);
      if (!CommitWithinFrames(*store)) _exit(1);
    }
    return store;
  });
  test::LogCapture log;
  auto store = OpenProfileStore(path);
  EXPECT_EQ(store->Status(), StoreStatus::Ok) << testing::PrintToString(log.lines);
  EXPECT_EQ(store->GetInt("Cash"), 50);
  EXPECT_EQ(store->GetInt("Car50"), 1);
  EXPECT_TRUE(log.lines.empty()) << log.lines[0];
}

class NearlyFullDisk : public testing::Test {
 protected:
  void TearDown() override { test::SetDiskBudget(-1); }
};

// 188 KiB free: without checkpoints the WAL fills it within some 25 frames of 40.
TEST_F(NearlyFullDisk, EveryFrameIsSavedWhileTheCheckpointsKeepTheWalSmall) {
  constexpr int kPurchases = 400;
  test::TempDir dir;
  std::string path = dir.Path("profile.db");
  test::LogCapture log;
  {
    SqliteStoreOptions options;
    options.vfs = test::FaultyVfsName();
    auto opened = SqliteStore::Open(path, options);
    ASSERT_TRUE(opened.store);
    SqliteStore& store = *opened.store;
    store.SetInt("Cash", 1'000'000);
    ASSERT_TRUE(store.Commit());
    ASSERT_TRUE(store.CheckpointAndWait());
    test::SetDiskBudget(188 * 1024);
    int saved = 0;
    int frames = 0;
    int failing_frames = 0;
    // Bounded by time, not frames: each checkpoint syncs the disk, and on a machine whose disk is
    // busy a sync can take a second, during which the frames keep coming.
    auto give_up = std::chrono::steady_clock::now() + std::chrono::minutes(2);
    while (saved < kPurchases && std::chrono::steady_clock::now() < give_up) {
      ++frames;
      if (!store.HasPendingWrites()) {
        store.SetInt("Cash", store.GetInt("Cash") - 10);
        store.SetInt("Owned" + std::to_string(saved), 1);
        store.SetInt("OwnedCount", saved + 1);
        store.CheckpointSoon();
      }
      if (store.Commit()) ++saved;
      // Frames come four times faster than in play (16 ms), so the checkpoints have less time to
      // keep up. Much faster than that and a loaded machine lets the WAL take the disk's last room
      // before a checkpoint runs; the checkpoint then has no room to copy it into the database.
      std::this_thread::sleep_for(std::chrono::milliseconds(4));
      if (store.Status() == StoreStatus::CommitFailing) ++failing_frames;
    }
    EXPECT_EQ(saved, kPurchases) << "frames: " << frames << ", failing: " << failing_frames;
    // How long the checkpoint thread takes to catch up depends on the machine's load, so only
    // its end is checked here: once it has caught up, saving reports healthy again.
    EXPECT_TRUE(store.CheckpointAndWait());
    EXPECT_NE(store.Status(), StoreStatus::CommitFailing) << store.Health().reason;
  }
  test::SetDiskBudget(-1);
  auto reopened = SqliteStore::Open(path);
  ASSERT_TRUE(reopened.store) << reopened.check.detail;
  EXPECT_EQ(reopened.store->GetInt("OwnedCount"), kPurchases);
  EXPECT_EQ(reopened.store->GetInt("Cash"), 1'000'000 - 10 * kPurchases);
}

// A profile with Cash in its WAL only, left there by a killed game.
void KilledWithCashInTheWal(const std::string& path, int32_t cash) {
  PlayAndKill([&] {
    auto store = OpenProfileStore(path);
    store->SetInt("Cash", cash);
    store->SetInt("Foreign", 1);
    if (!CommitWithinFrames(*store)) _exit(1);
    return store;
  });
  ASSERT_GT(FileSize(path + "-wal"), 0);
}

bool AnyAsideWal(const test::TempDir& dir) {
  for (const std::string& name : dir.Names()) {
    if (name.find(".broken-") != std::string::npos && name.size() > 4 && name.ends_with("-wal")) return true;
  }
  return false;
}

TEST(LeftoverWal, AWalThatAnotherProfileWroteIsSetAsideNotReplayed) {
  test::TempDir dir;
  std::string path = dir.Path("profile.db");
  {
    auto store = OpenProfileStore(path);
    store->SetInt("Cash", 100);
    for (int i = 0; i < 300; ++i) store->SetString("key" + std::to_string(i), std::string(30, 'v'));
  }
  std::string other = dir.Path("other.db");
  KilledWithCashInTheWal(other, 999'999);
  fs::copy_file(other + "-wal", path + "-wal");

  test::LogCapture log;
  auto store = OpenProfileStore(path);
  EXPECT_EQ(store->Status(), StoreStatus::Ok);
  EXPECT_EQ(store->GetInt("Cash"), 100);
  EXPECT_FALSE(store->HasKey("Foreign"));
  EXPECT_EQ(store->GetString("key299"), std::string(30, 'v')) << "the profile's own tables are whole";
  EXPECT_TRUE(AnyAsideWal(dir));
  ASSERT_EQ(log.lines.size(), 1u);
  EXPECT_NE(log.lines[0].find("-wal"), std::string::npos) << log.lines[0];
}

TEST(LeftoverWal, ACrashWalIsNotReplayedIntoABackupCopiedOverTheProfile) {
  test::TempDir dir;
  std::string path = dir.Path("profile.db");
  {
    auto store = OpenProfileStore(path);
    store->SetInt("Cash", 100);
  }
  OpenProfileStore(path).reset();  // backs up Cash 100
  KilledWithCashInTheWal(path, 396'250);
  // The player puts the backup back by hand, leaving the crash's WAL where it was.
  fs::copy_file(ProfileBackupPath(path, 1), path, fs::copy_options::overwrite_existing);

  test::LogCapture log;
  auto store = OpenProfileStore(path);
  EXPECT_EQ(store->GetInt("Cash"), 100);
  EXPECT_FALSE(store->HasKey("Foreign"));
  EXPECT_TRUE(AnyAsideWal(dir));
}

TEST(LeftoverWal, ARefusedProfileIsSetAsideWithItsWalUntouched) {
  test::TempDir dir;
  std::string path = dir.Path("profile.db");
  KilledWithCashInTheWal(path, 5);
  {
    // A newer build's write, left in the WAL as well (the id keeps it this profile's own).
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    ASSERT_EQ(
        sqlite3_exec(db, "UPDATE profile_meta SET value = 99 WHERE name = 'schema_version'", nullptr, nullptr, nullptr),
        SQLITE_OK);
    sqlite3_close(db);
  }
  std::string database = ReadFile(path);
  std::string wal = ReadFile(path + "-wal");
  ASSERT_FALSE(wal.empty());

  test::LogCapture log;
  auto store = OpenProfileStore(path);
  EXPECT_EQ(store->Status(), StoreStatus::RecoveredFromBackup);
  std::string aside;
  for (const std::string& name : dir.Names()) {
    if (name.find(".broken-") != std::string::npos && name.find('-', name.find(".broken-") + 8) == std::string::npos) {
      aside = dir.Path(name);
    }
  }
  ASSERT_FALSE(aside.empty()) << testing::PrintToString(dir.Names());
  EXPECT_EQ(ReadFile(aside), database) << "the refused file was changed";
  EXPECT_EQ(ReadFile(aside + "-wal"), wal) << "its WAL was merged or changed";
}

}  // namespace
}  // namespace cw
