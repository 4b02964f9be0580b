#pragma once
#include <optional>
#include <string>

#include "platform/store/sqlite_connection.h"

namespace cw {

inline constexpr int kProfileBackupCount = 3;

// "<path>.bak1" is the newest.
std::string ProfileBackupPath(const std::string& path, int number);

// Copies the open profile into .bak1 with SQLite's online backup and shifts the older ones down,
// dropping the oldest. The copy is finished before anything is shifted, so a crash part-way
// leaves the previous backups as they were. Returns false (and logs) on failure.
bool RotateProfileBackups(SqliteConnection& profile, const std::string& path);

// Puts the newest backup that passes the checks in place of the (already moved) profile.
// Returns the backup's name, or nullopt when none is usable.
std::optional<std::string> RestoreNewestBackup(const std::string& path);

}  // namespace cw
