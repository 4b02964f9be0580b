/*
 * Keeps numbered copies of the profile, 1 being the newest, and brings the newest good one back.
 * Backup and restore both write a full copy under a temporary name and rename it once it is
 * complete, so an interrupted copy never sits under a final name. A restore checks each candidate
 * first and falls back to the next older one.
 */
#include "platform/store/profile_backups.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>

#include "platform/store/profile_schema.h"
#include "platform/store/store_log.h"
#include "platform/store/wal_binding.h"

namespace cw {

namespace {

bool Exists(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0;
}

void RemoveWithSidecars(const std::string& path) {
  // The empty suffix stands for the database file itself. Files that do not exist are passed over,
  // as unlink's result is ignored.
  for (const char* suffix : {"", "-journal", "-wal", "-shm"}) ::unlink((path + suffix).c_str());
}

void SyncDirectoryOf(const std::string& path) {
  auto slash = path.rfind('/');
  // "profile.db" gives ".", "/profile.db" gives "/", "/a/profile.db" gives "/a".
  std::string dir = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
  int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

// Writes a complete copy of `from` to `to` (replaced if present). Returns "" or the error.
std::string CopyDatabase(SqliteConnection& from, const std::string& to) {
  // Journals left by an interrupted copy would otherwise be taken as belonging to the new file.
  RemoveWithSidecars(to);
  SqliteConnection dest(to, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
  if (!dest.Ok()) return dest.Error();
  sqlite3_backup* backup = sqlite3_backup_init(dest.Handle(), "main", from.Handle(), "main");
  if (backup == nullptr) return dest.Error();
  // -1 copies all pages in one step. A result other than SQLITE_DONE, a busy database included,
  // counts as failure and is not retried.
  int rc = sqlite3_backup_step(backup, -1);
  // Must come before `dest` is used again: SQLite forbids other use of the destination while a
  // backup is running.
  sqlite3_backup_finish(backup);
  // A copy is a database of its own: a WAL left by the original must never be replayed into it.
  if (rc == SQLITE_DONE) {
    // Stamped after the copy, which overwrites user_version along with the rest of the database.
    std::string stamp = "PRAGMA user_version = " + std::to_string(NewProfileId());
    rc = dest.Exec(stamp.c_str()) == SQLITE_OK ? SQLITE_DONE : sqlite3_errcode(dest.Handle());
  }
  if (rc != SQLITE_DONE) {
    std::string error = sqlite3_errstr(rc);
    // Closed first, so the files are no longer in use when they are deleted.
    dest.Close();
    RemoveWithSidecars(to);
    return error;
  }
  return {};
}

}  // namespace

std::string ProfileBackupPath(const std::string& path, int number) { return path + ".bak" + std::to_string(number); }

bool RotateProfileBackups(SqliteConnection& profile, const std::string& path) {
  std::string fresh = path + ".bak-new";
  // Copied before the rotation, so a failure here leaves the existing backups as they were.
  std::string error = CopyDatabase(profile, fresh);
  if (!error.empty()) {
    LogStoreProblem("could not back up the profile (" + error + ")");
    return false;
  }
  // Goes from old to new so no copy is overwritten before it has moved: with a count of 3, 2
  // replaces 3, then 1 replaces 2, which frees number 1.
  for (int n = kProfileBackupCount - 1; n >= 1; --n) {
    std::string older = ProfileBackupPath(path, n);
    if (Exists(older)) std::rename(older.c_str(), ProfileBackupPath(path, n + 1).c_str());
  }
  if (std::rename(fresh.c_str(), ProfileBackupPath(path, 1).c_str()) != 0) {
    LogStoreProblem("could not back up the profile (rename failed)");
    return false;
  }
  return true;
}

std::optional<std::string> RestoreNewestBackup(const std::string& path) {
  for (int n = 1; n <= kProfileBackupCount; ++n) {
    std::string backup = ProfileBackupPath(path, n);
    // A gap in the numbering does not end the search.
    if (!Exists(backup)) continue;
    SqliteConnection db(backup, SQLITE_OPEN_READWRITE);
    if (!db.Ok()) continue;
    HardenProfileConnection(db);
    ProfileCheckResult check = CheckProfile(db);
    if (check.verdict != ProfileCheck::Good) {
      LogStoreProblem("the backup " + backup + " is unusable too: " + ProfileCheckName(check.verdict) + " (" +
                      check.detail + ")");
      continue;
    }
    // Copying instead of renaming the backup keeps it available, and `path` is not touched until
    // the copy is complete.
    std::string staging = path + ".restoring";
    std::string error = CopyDatabase(db, staging);
    if (error.empty() && std::rename(staging.c_str(), path.c_str()) == 0) {
      // The rename is a change to the directory, so the directory is synced to make it last
      // through a power loss.
      SyncDirectoryOf(path);
      return backup;
    }
    RemoveWithSidecars(staging);
    LogStoreProblem("could not restore " + backup + " (" + (error.empty() ? "rename failed" : error) + ")");
  }
  return std::nullopt;
}

}  // namespace cw
