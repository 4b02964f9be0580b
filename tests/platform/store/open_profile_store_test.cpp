/*
 * Runs OpenProfileStore on files in temporary directories and checks what a player would get back
 * after clean starts, damage, loss or a second running copy. A typical test builds a history with
 * Session or MakeProfileWithBackup, breaks or removes files behind the store's back, opens the
 * path again and compares status, values, files set aside and captured log lines. Backups are made
 * when a profile is opened, so the number and order of earlier openings decide what a recovery can
 * return. A store has to be destroyed before its path is opened again, because an open profile
 * refuses a second user. The last tests cover how the default path is derived from the
 * environment.
 */
#include "platform/store/open_profile_store.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <iterator>

#include "platform/store/profile_backups.h"
#include "store_test_support.h"

namespace cw {
namespace {

// Binary mode keeps the bytes exact for comparison. A file that cannot be opened yields an empty
// string, not a test failure.
std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// The temporary stream is destroyed at the end of the statement, so the bytes are flushed and the
// file closed before the caller opens it.
void WriteFile(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// Goes round the store to write states it would not produce itself. sqlite3_open creates a missing
// file, which the case of another program's database relies on. A failed ASSERT leaves only this
// helper, not the calling test.
void RawExec(const std::string& path, const char* sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
  sqlite3_close(db);
}

// One session of play: open, write, quit.
void Session(const std::string& path, int cash) {
  auto store = OpenProfileStore(path);
  store->SetInt("Cash", cash);
  ASSERT_TRUE(store->Commit());
}

// Lists the main files set aside, without their -wal and -shm companions, so one broken profile
// counts once. Sorting is needed because directory iteration has no defined order.
std::vector<std::string> AsideNames(const test::TempDir& dir) {
  std::vector<std::string> names;
  for (const std::string& name : dir.Names()) {
    if (name.rfind("profile.db.broken-", 0) == 0 && name.find("-wal") == std::string::npos &&
        name.find("-shm") == std::string::npos) {
      names.push_back(name);
    }
  }
  std::sort(names.begin(), names.end());
  return names;
}

TEST(OpenProfileStore, MemoryProfileIsNotKept) {
  auto store = OpenProfileStore(":memory:");
  store->SetInt("Cash", 5);
  EXPECT_TRUE(store->Commit());
  EXPECT_EQ(store->GetInt("Cash"), 5);
  // The first store is still alive here, so this also shows that two memory profiles do not share
  // data.
  EXPECT_EQ(OpenProfileStore(":memory:")->GetInt("Cash"), 0);
}

TEST(OpenProfileStore, AFirstRunStartsEmptyAndHealthy) {
  test::TempDir dir;
  test::LogCapture log;
  auto store = OpenProfileStore(dir.Path("profile.db"));
  EXPECT_EQ(store->GetInt("Cash"), 0);
  EXPECT_EQ(store->Status(), StoreStatus::Ok);
  EXPECT_TRUE(log.lines.empty());
}

TEST(OpenProfileStore, EachCleanStartKeepsThreeRollingBackups) {
  test::TempDir dir;
  std::string path = dir.Path("profile.db");
  // Session 5 starts by backing up the 4 left by session 4, and older copies move down one place:
  // bak1 holds 4, bak2 holds 3 and bak3 holds 2, which is 5 - n.
  for (int cash = 1; cash <= 5; ++cash) Session(path, cash);
  // Each backup is taken at a start, before that session's writes.
  for (int n = 1; n <= kProfileBackupCount; ++n) {
    sqlite3* db = nullptr;
    // Opening read-only makes a missing backup fail here; the default mode would create an empty
    // file instead.
    ASSERT_EQ(sqlite3_open_v2(ProfileBackupPath(path, n).c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    sqlite3_stmt* s = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT value FROM profile_values WHERE key = 'Cash'", -1, &s, nullptr),
              SQLITE_OK);
    ASSERT_EQ(sqlite3_step(s), SQLITE_ROW);
    EXPECT_EQ(sqlite3_column_int(s, 0), 5 - n) << "backup " << n;
    sqlite3_finalize(s);
    sqlite3_close(db);
  }
  // The backup numbered one past the limit must not exist, so stat has to fail.
  struct stat st {};
  EXPECT_NE(::stat(ProfileBackupPath(path, kProfileBackupCount + 1).c_str(), &st), 0);
}

struct Breakage {
  const char* name;
  std::function<void(const std::string& path)> apply;
};

const Breakage kBreakages[] = {
    {"not a database", [](const std::string& path) { WriteFile(path, std::string(8192, 'J')); }},
    {"damaged pages",
     [](const std::string& path) {
       // Overwrites bytes 8192 to 8391 and leaves the header at the front intact, so the file
       // still looks like a database and the damage lies deeper. The size check keeps the range
       // well inside the file.
       std::string bytes = ReadFile(path);
       ASSERT_GT(bytes.size(), 4u * 4096);
       std::fill(bytes.begin() + 2 * 4096, bytes.begin() + 2 * 4096 + 200, '\xff');
       WriteFile(path, bytes);
     }},
    {"newer schema",
     [](const std::string& path) { RawExec(path, "UPDATE profile_meta SET value = 2 WHERE name = 'schema_version'"); }},
    {"another program's database",
     [](const std::string& path) {
       ::unlink(path.c_str());
       RawExec(path, "CREATE TABLE notes(text)");
     }},
};

// A profile big enough to span many pages, with a clean start behind it so a backup exists.
void MakeProfileWithBackup(const std::string& path) {
  {
    // There is no Commit here: the store writes its pending values when the block destroys it. The
    // block must end before the path is opened again.
    auto store = OpenProfileStore(path);
    for (int i = 0; i < 2000; ++i) store->SetString("key" + std::to_string(i), std::string(20, 'v'));
    store->SetInt("Cash", 777);
  }
  OpenProfileStore(path).reset();  // backs up the state above
  Session(path, 778);              // later progress that the broken file loses
}

TEST(OpenProfileStore, ABrokenProfileIsKeptAsideAndTheBackupRestored) {
  for (const Breakage& breakage : kBreakages) {
    SCOPED_TRACE(breakage.name);
    test::TempDir dir;
    std::string path = dir.Path("profile.db");
    MakeProfileWithBackup(path);
    breakage.apply(path);
    // Taken after the damage but before the opening, which puts a restored profile at this path.
    // It is the reference for the file set aside.
    std::string broken_bytes = ReadFile(path);

    // Capturing starts only now, so the single expected line belongs to the recovery and not to
    // the preparation.
    test::LogCapture log;
    auto store = OpenProfileStore(path);
    EXPECT_EQ(store->Status(), StoreStatus::RecoveredFromBackup);
    EXPECT_EQ(store->GetInt("Cash"), 777);
    EXPECT_EQ(store->GetString("key1999"), std::string(20, 'v'));

    auto aside = AsideNames(dir);
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(ReadFile(dir.Path(aside[0])), broken_bytes);
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find(aside[0]), std::string::npos) << log.lines[0];
    EXPECT_NE(log.lines[0].find("bak1"), std::string::npos) << log.lines[0];

    // The restored profile is a working one.
    store->SetInt("Cash", 1);
    ASSERT_TRUE(store->Commit());
    // Closes the profile first; otherwise the next opening would find it in use and read nothing
    // from the file.
    store.reset();
    EXPECT_EQ(OpenProfileStore(path)->GetInt("Cash"), 1);
  }
}

TEST(OpenProfileStore, ABrokenProfileWithoutBackupsStartsFresh) {
  for (const Breakage& breakage : kBreakages) {
    SCOPED_TRACE(breakage.name);
    test::TempDir dir;
    std::string path = dir.Path("profile.db");
    MakeProfileWithBackup(path);
    for (int n = 1; n <= kProfileBackupCount; ++n) ::unlink(ProfileBackupPath(path, n).c_str());
    breakage.apply(path);

    test::LogCapture log;
    auto store = OpenProfileStore(path);
    EXPECT_EQ(store->Status(), StoreStatus::StartedFresh);
    // The default of -1 tells an absent key from a stored 0.
    EXPECT_EQ(store->GetInt("Cash", -1), -1);
    EXPECT_EQ(AsideNames(dir).size(), 1u);
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("new profile"), std::string::npos) << log.lines[0];
  }
}

TEST(OpenProfileStore, FilesKeptAsideAreNeverOverwritten) {
  test::TempDir dir;
  std::string path = dir.Path("profile.db");
  test::LogCapture log;
  // Three broken profiles are set aside in quick succession, so their names must differ even when
  // made moments apart. Clearing the profile and backups after a round leaves only the files set
  // aside to carry over.
  for (char fill : {'A', 'B', 'C'}) {
    WriteFile(path, std::string(4096, fill));
    OpenProfileStore(path).reset();
    ::unlink(path.c_str());
    for (int n = 1; n <= kProfileBackupCount; ++n) ::unlink(ProfileBackupPath(path, n).c_str());
  }
  auto aside = AsideNames(dir);
  ASSERT_EQ(aside.size(), 3u);
  std::string contents;
  // The first byte identifies the round a file came from. Sorting the letters avoids relying on
  // how the names are ordered.
  for (const std::string& name : aside) contents += ReadFile(dir.Path(name)).substr(0, 1);
  std::sort(contents.begin(), contents.end());
  EXPECT_EQ(contents, "ABC");
}

TEST(OpenProfileStore, BrokenBackupsAreSkippedForAnOlderGoodOne) {
  test::TempDir dir;
  std::string path = dir.Path("profile.db");
  Session(path, 1);
  Session(path, 2);
  Session(path, 3);  // bak1 holds 2, bak2 holds 1
  // With the profile and bak1 both unreadable, bak2 is the next candidate, so the expected Cash is
  // 1 and not 2.
  WriteFile(ProfileBackupPath(path, 1), "garbage");
  WriteFile(path, "garbage");
  test::LogCapture log;
  auto store = OpenProfileStore(path);
  EXPECT_EQ(store->Status(), StoreStatus::RecoveredFromBackup);
  EXPECT_EQ(store->GetInt("Cash"), 1);
}

TEST(OpenProfileStore, AMissingProfileIsTakenBackFromItsBackup) {
  test::TempDir dir;
  std::string path = dir.Path("profile.db");
  // Two sessions are needed: the second one's start saves the 5, and its own 6 is never backed up.
  Session(path, 5);
  Session(path, 6);
  ::unlink(path.c_str());
  test::LogCapture log;
  auto store = OpenProfileStore(path);
  EXPECT_EQ(store->Status(), StoreStatus::RecoveredFromBackup);
  EXPECT_EQ(store->GetInt("Cash"), 5);
}

TEST(OpenProfileStore, AnUnusableLocationGivesAnUnsavedProfileAndSaysSo) {
  test::TempDir dir;
  test::LogCapture log;
  // SQLite does not create missing directories, so the file cannot be opened. The status must
  // report this at once, before any commit is tried, while values still work in memory.
  auto store = OpenProfileStore(dir.Path("missing-folder/profile.db"));
  EXPECT_EQ(store->Status(), StoreStatus::CommitFailing);
  store->SetInt("Cash", 3);
  EXPECT_EQ(store->GetInt("Cash"), 3);
  ASSERT_EQ(log.lines.size(), 1u);
  EXPECT_NE(log.lines[0].find("will not be saved"), std::string::npos) << log.lines[0];
}

TEST(OpenProfileStore, AProfileInUseByAnotherCopyIsLeftAlone) {
  test::TempDir dir;
  std::string path = dir.Path("profile.db");
  auto first = OpenProfileStore(path);
  first->SetInt("Cash", 4);
  ASSERT_TRUE(first->Commit());
  test::LogCapture log;
  // A locked profile must not be taken for a broken one: setting it aside would pull the file away
  // from the copy that is using it.
  auto second = OpenProfileStore(path);
  EXPECT_EQ(second->Status(), StoreStatus::CommitFailing);
  EXPECT_TRUE(AsideNames(dir).empty());
  first.reset();
  // The second store is still alive, so reading 4 also shows that it keeps no hold on the file.
  EXPECT_EQ(OpenProfileStore(path)->GetInt("Cash"), 4);
}

// Sets an environment variable for one scope, then restores the old value or removes the variable
// if there was none. The old value is copied before setenv, which may invalidate the pointer from
// getenv. Only the name's pointer is kept, so the name must outlive the object; the tests pass
// literals.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const std::string& value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    ::setenv(name, value.c_str(), 1);
  }
  ~ScopedEnv() {
    if (old_)
      ::setenv(name_, old_->c_str(), 1);
    else
      ::unsetenv(name_);
  }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

TEST(DefaultProfilePath, UsesXdgDataHomeAndCreatesAPrivateFolder) {
  test::TempDir dir;
  ScopedEnv xdg("XDG_DATA_HOME", dir.Path("data"));
  EXPECT_EQ(DefaultProfilePath(), dir.Path("data") + "/carwright/profile.db");
  struct stat st {};
  ASSERT_EQ(::stat((dir.Path("data") + "/carwright").c_str(), &st), 0);
  // The mask drops the file type bits, leaving permissions that give access to the owner alone.
  EXPECT_EQ(st.st_mode & 0777, 0700u);
}

TEST(DefaultProfilePath, FallsBackToHomeWhenXdgDataHomeIsUnsetOrRelative) {
  test::TempDir dir;
  ScopedEnv home("HOME", dir.Path("home"));
  for (const char* xdg : {"", "relative/path"}) {
    ScopedEnv env("XDG_DATA_HOME", xdg);
    EXPECT_EQ(DefaultProfilePath(), dir.Path("home") + "/.local/share/carwright/profile.db");
  }
}

}  // namespace
}  // namespace cw
