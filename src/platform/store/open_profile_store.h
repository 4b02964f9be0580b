#pragma once
#include <memory>
#include <string>

#include "platform/store/key_value_store.h"
#include "platform/store/sqlite_store.h"

namespace cw {

// Opens the player's profile, repairing what it can:
// - ":memory:" gives a profile that lives as long as the process;
// - a file that is not a profile, fails the integrity check or comes from a newer version is
//   moved aside (see MoveProfileAside) and the newest good backup, or a fresh profile, takes its
//   place; Status() then says which;
// - a profile that opens cleanly is backed up (three rolling copies);
// - a location that cannot be used at all (no permission, in use by another running copy) gives
//   an in-memory profile whose Status() stays CommitFailing, so the player is warned that
//   nothing will be saved.
std::unique_ptr<KeyValueStore> OpenProfileStore(const std::string& path_or_memory,
                                                const SqliteStoreOptions& options = {});

// $XDG_DATA_HOME/carwright/profile.db, by default ~/.local/share/carwright/profile.db. Creates the
// folder (mode 0700) when missing.
std::string DefaultProfilePath();

}  // namespace cw
