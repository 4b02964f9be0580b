#pragma once
#include <cstdint>
#include <string>

#include "platform/store/sqlite_connection.h"

namespace cw {

// Bump when the table layout changes; a file with a higher number came from a newer build.
inline constexpr int kProfileSchemaVersion = 1;

enum class ProfileCheck {
  Good,         // a profile of this version, or an empty file
  NotAProfile,  // not an SQLite database, or one holding something else
  Corrupt,      // fails the integrity check or its tables have the wrong shape
  NewerSchema,  // written by a newer build
  Unreadable,   // locked by another running copy, I/O error, no permission: the file may be fine
};

struct ProfileCheckResult {
  ProfileCheck verdict = ProfileCheck::Good;
  std::string detail;
};

// Exclusive: the connection is the file's only user until it closes (checks of backups).
// Shared: the live profile, used by the game's connection and the checkpointing one, which hold
// a ProfileLock against other running copies instead.
enum class ProfileLocking { Exclusive, Shared };

// Settings every profile connection gets before it reads anything: defensive mode, no triggers or
// views from the file, and no checkpoint when it closes, so a file refused by the checks is left
// exactly as it was found (a leftover WAL would otherwise be merged into it). The live profile
// turns the close-time checkpoint back on once it is accepted.
void HardenProfileConnection(SqliteConnection& db, ProfileLocking locking = ProfileLocking::Exclusive);

ProfileCheckResult CheckProfile(SqliteConnection& db);

// Creates the tables a new profile needs; a no-op on an existing one. A nonzero stamp_id is written
// as the profile's id in the same transaction. Returns false on failure.
bool CreateProfileSchema(SqliteConnection& db, int32_t stamp_id = 0);

const char* ProfileCheckName(ProfileCheck verdict);

}  // namespace cw
