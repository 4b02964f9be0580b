#include "platform/store/profile_aside.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>

namespace cw {

namespace {

constexpr const char* kSidecars[] = {"-wal", "-shm"};

bool Exists(const std::string& path) {
  struct stat st {};
  return ::lstat(path.c_str(), &st) == 0;
}

std::string UtcStamp() {
  std::time_t now = std::time(nullptr);
  std::tm utc{};
  gmtime_r(&now, &utc);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
  return text;
}

// Renames without ever replacing an existing target. Returns 0 or the errno.
int RenameNoReplace(const std::string& from, const std::string& to) {
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
  if (errno != EINVAL && errno != ENOSYS) return errno;
  // Filesystems without RENAME_NOREPLACE: a hard link fails on an existing target as well.
  if (::link(from.c_str(), to.c_str()) != 0) return errno;
  ::unlink(from.c_str());
  return 0;
}

bool AnyTaken(const std::string& base) {
  if (Exists(base)) return true;
  for (const char* sidecar : kSidecars) {
    if (Exists(base + sidecar)) return true;
  }
  return false;
}

std::optional<std::string> MoveWithSidecars(const std::string& path, bool include_main) {
  std::string stem = path + ".broken-" + UtcStamp();
  for (int attempt = 1; attempt < 1000; ++attempt) {
    std::string target = attempt == 1 ? stem : stem + "-" + std::to_string(attempt);
    if (AnyTaken(target)) continue;
    if (include_main) {
      int err = RenameNoReplace(path, target);
      if (err == EEXIST) continue;
      if (err != 0) return std::nullopt;
    }
    for (const char* sidecar : kSidecars) {
      // A journal left at the old name would be replayed into whatever takes the profile's place.
      if (Exists(path + sidecar) && RenameNoReplace(path + sidecar, target + sidecar) != 0) {
        ::unlink((path + sidecar).c_str());
      }
    }
    return target;
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::string> MoveProfileAside(const std::string& path) { return MoveWithSidecars(path, true); }

std::optional<std::string> MoveStaleSidecarsAside(const std::string& path) {
  bool any = false;
  for (const char* sidecar : kSidecars) any = any || Exists(path + sidecar);
  if (!any) return std::nullopt;
  return MoveWithSidecars(path, false);
}

}  // namespace cw
