#pragma once
#include <optional>
#include <string>

namespace cw {

// Moves a profile that cannot be used (and its -wal/-shm files) to "<path>.broken-<UTC time>",
// adding "-2", "-3"... rather than replacing a file already there. Returns the new name, or
// nullopt when the file could not be moved (then it must not be replaced either).
std::optional<std::string> MoveProfileAside(const std::string& path);

// Moves only the -wal/-shm files of a missing profile, so they cannot be replayed into a new one.
void MoveStaleSidecarsAside(const std::string& path);

}  // namespace cw
