#pragma once
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>

#include "platform/store/sqlite_connection.h"

namespace cw {

// Makes a profile's committed frames durable away from the game's thread. The game's connection
// commits into the WAL without syncing; this thread, on a connection of its own with
// synchronous=FULL, copies the WAL into the database and syncs it: at least once a second while
// there are new commits, and at once when asked (after a purchase). That checkpoint takes no lock
// the game waits for, and once it has copied everything the game's next commit starts the WAL
// over from its beginning, so the WAL stays as long as a second of play. When the WAL has grown
// past its limit anyway, or a commit found the disk full, the checkpoint also truncates the WAL to
// give its space back (holding the write lock for that moment).
// After copying, this thread also writes the first frame of the WAL's next round (the profile's id,
// see wal_binding.h): whoever starts the WAL over syncs its new header, and that fsync belongs here,
// not in the game's next commit.
class WalCheckpointer {
 public:
  // Checkpoints once the newest commit is this old, s.
  static constexpr double kInterval = 1.0;

  // Opens the second connection; Ok() says whether it could. profile_id: see wal_binding.h.
  WalCheckpointer(const std::string& path, const char* vfs, int32_t profile_id);
  // Stops the thread, then checkpoints a last time.
  ~WalCheckpointer();
  WalCheckpointer(const WalCheckpointer&) = delete;
  WalCheckpointer& operator=(const WalCheckpointer&) = delete;

  bool Ok() const { return db_.Ok(); }

  // Called by the game's thread after each commit: a checkpoint is due within kInterval.
  void NoteCommit() { dirty_.store(true, std::memory_order_relaxed); }
  // A checkpoint now, without waiting for it; `truncate` also gives the WAL's space back. Returns
  // the checkpoint's number: once Finished() reaches it, one has run that began after the request.
  uint64_t RequestSoon(bool truncate = false);
  // Checkpoints finished so far (whether or not they worked), for the game's thread to tell
  // whether one has run since it asked.
  uint64_t Finished() const { return finished_.load(std::memory_order_acquire); }
  // Asks for a truncating checkpoint and waits until it has run (at quit and in tests). True when
  // it worked.
  bool CheckpointAndWait();
  // Whether the last checkpoint failed, and why (empty when it worked).
  bool Failing() const { return failing_.load(std::memory_order_acquire); }
  std::string LastError() const;

 private:
  void Run();
  // stopping: the last one, which leaves the WAL empty.
  bool Checkpoint(bool truncate, bool stopping);

  SqliteConnection db_;
  std::string start_over_;  // the write that starts the WAL's next round
  std::atomic<bool> dirty_{false};
  std::atomic<uint64_t> finished_{0};
  std::atomic<bool> failing_{false};
  mutable std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable done_;
  bool requested_ = false;  // guarded by mutex_
  bool truncate_ = false;   // guarded by mutex_
  uint64_t started_ = 0;    // guarded by mutex_
  bool stop_ = false;       // guarded by mutex_
  bool last_ok_ = true;     // guarded by mutex_
  std::string last_error_;  // guarded by mutex_
  std::thread thread_;
};

}  // namespace cw
