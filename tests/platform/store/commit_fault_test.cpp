/*
 * Runs a SqliteStore on a disk that fails in one of four ways and checks that no committed data is
 * lost or split. Each test commits Cash 100 on a healthy disk, switches the fault on through the
 * faulty VFS, writes more, and later reopens the profile with default options to see what was
 * kept. One test lets the disk recover while the store is open; the other closes the store during
 * the fault. A failing sync differs from the write faults throughout, because the commit itself
 * still succeeds.
 */
#include <gtest/gtest.h>

#include "faulty_vfs.h"
#include "platform/store/sqlite_store.h"
#include "store_test_support.h"

namespace cw {
namespace {

class CommitFault : public testing::TestWithParam<test::DiskFault> {
 protected:
  // The fault is global to the process, so it is cleared here even when an ASSERT leaves a test
  // early; otherwise it would reach the next test.
  void TearDown() override { test::SetDiskFault(test::DiskFault::None); }
};

TEST_P(CommitFault, FailedCommitsKeepTheWritesAndSaveThemOnceTheDiskRecovers) {
  test::TempDir dir;
  std::string path = dir.Path("profile.db");
  test::LogCapture log;
  {
    SqliteStoreOptions options;
    options.vfs = test::FaultyVfsName();
    auto opened = SqliteStore::Open(path, options);
    ASSERT_TRUE(opened.store) << opened.check.detail;
    SqliteStore& store = *opened.store;
    store.SetInt("Cash", 100);
    // This commit lands before the fault, giving the baseline that a failed commit must not
    // damage.
    ASSERT_TRUE(store.Commit());

    const uint64_t saving = store.Health().generation;
    test::SetDiskFault(GetParam());
    store.SetInt("Cash", 50);
    store.SetInt("010", 1);
    for (int frame = 0; frame < 5; ++frame) {
      // A new value each frame gives every commit something to write; the last one, 4, is what the
      // reopened profile must hold.
      store.SetFloat("DriveKM", static_cast<float>(frame));
      // Commits go to the WAL unsynced: a failing sync shows in the checkpoint, not the commit.
      EXPECT_EQ(store.Commit(), GetParam() == test::DiskFault::IoErrorOnSync);
      // A full disk is first answered with a checkpoint to make room; failing once that did not help.
      // A failing sync is seen when the checkpoint after the commit has failed.
      if (frame > 0 || (GetParam() != test::DiskFault::FullOnWrite && GetParam() != test::DiskFault::IoErrorOnSync)) {
        // Read-only and write errors show from frame 0. The sync fault shows from frame 1, since
        // frame 0 checks the status before its first checkpoint; from then on Commit succeeds
        // while the status still says failing.
        EXPECT_EQ(store.Status(), StoreStatus::CommitFailing) << "frame " << frame;
      }
      EXPECT_EQ(store.HasPendingWrites(), GetParam() != test::DiskFault::IoErrorOnSync);
      store.CheckpointAndWait();
    }
    // Reads must see the newest value even while it is only pending.
    EXPECT_EQ(store.GetInt("Cash"), 50);
    EXPECT_EQ(log.lines.size(), 1u) << "a failing disk is reported once, not every frame";
    EXPECT_FALSE(store.Health().reason.empty()) << "the player is told why";
    const uint64_t failing = store.Health().generation;
    EXPECT_GT(failing, saving);

    test::SetDiskFault(test::DiskFault::None);
    // Under the sync fault nothing is pending any more, so it is this checkpoint that now gets
    // through where the earlier ones failed.
    store.CheckpointAndWait();
    EXPECT_TRUE(store.Commit());
    EXPECT_EQ(store.Status(), StoreStatus::Ok);
    EXPECT_TRUE(store.Health().reason.empty());
    // The generation rises on the way into failure and again on the way out, so comparing it with
    // a remembered value reveals both changes.
    EXPECT_GT(store.Health().generation, failing) << "saving again is a change the game can see";
    EXPECT_FALSE(store.HasPendingWrites());
  }
  // The inner block has closed the first store by now, so these values come from the files and not
  // from its memory.
  auto reopened = SqliteStore::Open(path);
  ASSERT_TRUE(reopened.store) << "the profile must still pass its checks: " << reopened.check.detail;
  EXPECT_EQ(reopened.store->GetInt("Cash"), 50);
  EXPECT_EQ(reopened.store->GetInt("010"), 1);
  EXPECT_EQ(reopened.store->GetFloat("DriveKM"), 4.0f);
}

TEST_P(CommitFault, AProfileClosedWhileTheDiskFailsKeepsWholeFrames) {
  test::TempDir dir;
  std::string path = dir.Path("profile.db");
  test::LogCapture log;
  {
    SqliteStoreOptions options;
    options.vfs = test::FaultyVfsName();
    auto opened = SqliteStore::Open(path, options);
    ASSERT_TRUE(opened.store);
    opened.store->SetInt("Cash", 100);
    ASSERT_TRUE(opened.store->Commit());
    test::SetDiskFault(GetParam());
    opened.store->SetInt("Cash", 50);
    opened.store->SetInt("010", 1);
    // An unsynced commit into the WAL still works when only syncs fail.
    EXPECT_EQ(opened.store->Commit(), GetParam() == test::DiskFault::IoErrorOnSync);
  }  // closing also fails to write
  test::SetDiskFault(test::DiskFault::None);
  auto reopened = SqliteStore::Open(path);
  ASSERT_TRUE(reopened.store) << reopened.check.detail;
  // A failed sync may or may not have reached the disk; either way the frame is all or nothing.
  int cash = reopened.store->GetInt("Cash");
  // With the write faults Commit returned false and closing could not write either, so the old 100
  // must still be there.
  if (GetParam() != test::DiskFault::IoErrorOnSync) {
    EXPECT_EQ(cash, 100);
  }
  // Cash and 010 were set in the same frame, so only two outcomes are whole: 100 without 010, or
  // 50 with 010 set to 1.
  if (cash == 100) {
    EXPECT_FALSE(reopened.store->HasKey("010"));
  } else {
    EXPECT_EQ(cash, 50);
    EXPECT_EQ(reopened.store->GetInt("010"), 1);
  }
}

INSTANTIATE_TEST_SUITE_P(Faults, CommitFault,
                         testing::Values(test::DiskFault::FullOnWrite, test::DiskFault::ReadOnlyOnWrite,
                                         test::DiskFault::IoErrorOnWrite, test::DiskFault::IoErrorOnSync),
                         [](const testing::TestParamInfo<test::DiskFault>& info) {
                           // The returned text becomes the last part of the test name, where
                           // GoogleTest accepts only letters, digits and underscores and wants
                           // each name once.
                           switch (info.param) {
                             case test::DiskFault::FullOnWrite:
                               return "DiskFull";
                             case test::DiskFault::ReadOnlyOnWrite:
                               return "ReadOnly";
                             case test::DiskFault::IoErrorOnWrite:
                               return "WriteError";
                             case test::DiskFault::IoErrorOnSync:
                               return "SyncError";
                             default:
                               return "None";
                           }
                         });

}  // namespace
}  // namespace cw
