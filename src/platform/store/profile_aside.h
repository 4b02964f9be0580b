#pragma once
#include <optional>
#include <string>

namespace cw {

// Moves a profile that cannot be used (and its -wal/-shm files) to "<path>.broken-<UTC time>",
// adding "-2", "-3"... rather than replacing a file already there. Returns the new name, or
// nullopt when the file could not be moved (then it must not be replaced either).
std::optional<std::string> MoveProfileAside(const std::string& path);

// Moves only the -wal/-shm files (of a missing profile, or ones that belong to another database),
// so they cannot be replayed into it. Returns the name they were moved under, if any.
std::optional<std::string> MoveStaleSidecarsAside(const std::string& path);

}  // namespace cw
