/*
 * Decides which store a session runs on. A profile that opens is used as it is and backed up; one
 * that is missing beside its backups, or was moved aside as unusable, goes through Replace, which
 * restores a backup or starts anew. Unsaved is the last resort and keeps the session in memory. A
 * bad file has to be moved aside before Replace runs, because a restore renames over the profile's
 * path.
 */
#include "platform/store/open_profile_store.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "platform/store/memory_store.h"
#include "platform/store/profile_aside.h"
#include "platform/store/profile_backups.h"
#include "platform/store/store_log.h"

namespace cw {

namespace {

bool Exists(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0;
}

bool AnyBackup(const std::string& path) {
  for (int n = 1; n <= kProfileBackupCount; ++n) {
    if (Exists(ProfileBackupPath(path, n))) return true;
  }
  return false;
}

// Leaves whatever is at `path` untouched; the session runs in memory instead.
std::unique_ptr<KeyValueStore> Unsaved(const std::string& path, const std::string& why) {
  LogStoreProblem("cannot use the profile " + path + " (" + why + "); progress will not be saved this session");
  auto memory = SqliteStore::Open(":memory:");
  if (!memory.store) return std::make_unique<MemoryStore>();
  memory.store->SetStartStatus(StoreStatus::CommitFailing, why);
  return std::move(memory.store);
}

// Puts the newest good backup, or a new profile, where an unusable one was (it has been moved
// aside or was missing). `what_happened` starts the single log line that tells the player.
std::unique_ptr<KeyValueStore> Replace(const std::string& path, const SqliteStoreOptions& options,
                                       const std::string& what_happened) {
  // Has to come before the open below, since it puts the restored copy at `path` itself.
  std::optional<std::string> restored = RestoreNewestBackup(path);
  std::string line = what_happened + (restored ? "; restored the backup " + *restored
                                               : std::string("; no usable backup, starting a new profile"));
  LogStoreProblem(line);
  auto opened = SqliteStore::Open(path, options);
  if (!opened.store) return Unsaved(path, opened.check.detail);
  // The status carries the same text as the log line.
  opened.store->SetStartStatus(restored ? StoreStatus::RecoveredFromBackup : StoreStatus::StartedFresh, line);
  return std::move(opened.store);
}

bool MakeDirectories(const std::string& dir) {
  // Starts at 1 to skip the leading slash. "/a/b" creates "/a", then "/a/b": once no slash is
  // left, substr takes the whole string and the loop ends.
  for (size_t slash = dir.find('/', 1);; slash = dir.find('/', slash + 1)) {
    std::string part = dir.substr(0, slash);
    // A folder that already exists is accepted and keeps its mode; 0700 applies to new ones.
    if (::mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) return false;
    if (slash == std::string::npos) return true;
  }
}

std::string HomeDirectory() {
  // An unset, empty or relative HOME falls through to the user's password database entry, then to
  // /tmp.
  const char* home = std::getenv("HOME");
  if (home != nullptr && home[0] == '/') return home;
  const passwd* user = ::getpwuid(::getuid());
  return user != nullptr && user->pw_dir != nullptr ? user->pw_dir : "/tmp";
}

}  // namespace

std::unique_ptr<KeyValueStore> OpenProfileStore(const std::string& path_or_memory, const SqliteStoreOptions& options) {
  const std::string& path = path_or_memory;
  if (path == ":memory:") return std::make_unique<MemoryStore>();

  if (!Exists(path)) {
    // Needed even without backups, because the open below may put a new profile at this name and a
    // leftover journal must not be replayed into it.
    MoveStaleSidecarsAside(path);
    // A profile missing beside its backups was lost (or a repair was cut short): take it back.
    if (AnyBackup(path)) {
      return Replace(path, options, "the profile " + path + " is missing");
    }
  }

  auto opened = SqliteStore::Open(path, options);
  if (opened.store) {
    // Rotated only after a successful open, so an unusable profile cannot push out a good copy.
    // The result is ignored: a failed backup does not cost the player the session.
    RotateProfileBackups(opened.store->Connection(), path);
    return std::move(opened.store);
  }
  // An Unreadable profile stays where it is, neither moved nor replaced; the other verdicts
  // continue below.
  if (opened.check.verdict == ProfileCheck::Unreadable) return Unsaved(path, opened.check.detail);

  std::optional<std::string> aside = MoveProfileAside(path);
  // Going on to Replace here could overwrite the only copy of the player's file.
  if (!aside) return Unsaved(path, std::string(ProfileCheckName(opened.check.verdict)) + " and cannot be moved aside");
  return Replace(path, options,
                 "the profile " + path + " is " + ProfileCheckName(opened.check.verdict) + " (" + opened.check.detail +
                     "); kept it as " + *aside);
}

std::string DefaultProfilePath() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  // Relative values are invalid and ignored.
  std::string base = xdg != nullptr && xdg[0] == '/' ? xdg : HomeDirectory() + "/.local/share";
  std::string dir = base + "/carwright";
  // A failure is only logged; the path is returned all the same, and opening it shows whether it
  // can be used.
  if (!MakeDirectories(dir)) LogStoreProblem("cannot create " + dir + " (" + std::strerror(errno) + ")");
  return dir + "/profile.db";
}

}  // namespace cw
