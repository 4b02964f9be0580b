#pragma once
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

// Settings every profile connection gets before it reads anything: defensive mode, no triggers or
// views from the file, and an exclusive lock so a second running copy cannot write beside us.
void HardenProfileConnection(SqliteConnection& db);

ProfileCheckResult CheckProfile(SqliteConnection& db);

// Creates the tables a new profile needs; a no-op on an existing one. Returns false on failure.
bool CreateProfileSchema(SqliteConnection& db);

const char* ProfileCheckName(ProfileCheck verdict);

}  // namespace cw
