#pragma once
#include <cstdint>
#include <string>

namespace cw {

// SQLite replays any valid -wal it finds beside a database, whichever database wrote it: a WAL
// left by another profile, or by a crash before a backup was copied over the profile by hand,
// would be merged into pages it does not belong to. So every profile carries a random id in its
// header (user_version), every commit writes it again (page 1 is then the first frame of any WAL
// the game writes), and backup copies get ids of their own. A leftover WAL belongs to the
// database when its first frame, of the WAL's current salt, is page 1 with the database's id.

// A fresh id, 1..INT32_MAX.
int32_t NewProfileId();

enum class LeftoverWal {
  None,     // no WAL, or one with no complete frame (SQLite ignores it)
  Belongs,  // written on this database, or one that cannot be told (an empty or unstamped file)
  Foreign,  // to be set aside, not replayed
};
LeftoverWal CheckLeftoverWal(const std::string& database_path);

}  // namespace cw
