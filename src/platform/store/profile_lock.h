#pragma once
#include <string>

namespace cw {

// Keeps a second running copy of the game off a profile in use: an flock on the profile file,
// held while the store is open. (SQLite's own locks cannot do it: the game's two connections
// share the file, so it runs in normal locking mode.) Linux keeps flock apart from the POSIX locks
// SQLite takes; the lock must still be released after SQLite has closed the file, since closing
// any descriptor of a file drops the process's POSIX locks on it.
class ProfileLock {
 public:
  // Error() when another holder has the lock.
  static constexpr const char* kInUse = "in use by another running copy of the game";

  ProfileLock() = default;
  // Creates the file when missing. Held() is false when another holder has it; error() says why.
  explicit ProfileLock(const std::string& path);
  ~ProfileLock();
  ProfileLock(ProfileLock&& other) noexcept;
  ProfileLock& operator=(ProfileLock&& other) noexcept;
  ProfileLock(const ProfileLock&) = delete;
  ProfileLock& operator=(const ProfileLock&) = delete;

  bool Held() const { return fd_ >= 0; }
  const std::string& Error() const { return error_; }

 private:
  int fd_ = -1;
  std::string error_;
};

}  // namespace cw
