#include "platform/store/wal_checkpointer.h"

#include <sqlite3.h>

#include <chrono>
#include <utility>

#include "platform/store/profile_schema.h"

namespace cw {

namespace {
// The game's thread holds the write lock for a frame's commit (well under a millisecond); the
// truncating step waits that long at most.
constexpr int kBusyTimeoutMs = 250;
}  // namespace

WalCheckpointer::WalCheckpointer(const std::string& path, const char* vfs, int32_t profile_id)
    : db_(path, SQLITE_OPEN_READWRITE, vfs),
      start_over_("BEGIN IMMEDIATE; PRAGMA user_version = " + std::to_string(profile_id) + "; COMMIT") {
  if (!db_.Ok()) return;
  HardenProfileConnection(db_, ProfileLocking::Shared);
  sqlite3_busy_timeout(db_.Handle(), kBusyTimeoutMs);
  if (db_.Exec("PRAGMA synchronous = FULL") != SQLITE_OK || db_.Exec("PRAGMA wal_autocheckpoint = 0") != SQLITE_OK) {
    db_.Close();
    return;
  }
  thread_ = std::thread(&WalCheckpointer::Run, this);
}

WalCheckpointer::~WalCheckpointer() {
  if (thread_.joinable()) {
    {
      std::lock_guard lock(mutex_);
      stop_ = true;
    }
    wake_.notify_one();
    thread_.join();
  }
  if (db_.Ok()) Checkpoint(true, true);
}

uint64_t WalCheckpointer::RequestSoon(bool truncate) {
  uint64_t number = 0;
  {
    std::lock_guard lock(mutex_);
    requested_ = true;
    truncate_ = truncate_ || truncate;
    number = started_ + 1;
  }
  wake_.notify_one();
  return number;
}

bool WalCheckpointer::CheckpointAndWait() {
  if (!thread_.joinable()) return db_.Ok() && Checkpoint(true, false);
  std::unique_lock lock(mutex_);
  // One already running may have started before the caller's last commit: wait for the next.
  const uint64_t target = started_ + 1;
  requested_ = true;
  truncate_ = true;
  wake_.notify_one();
  done_.wait(lock, [&] { return finished_.load() >= target; });
  return last_ok_;
}

std::string WalCheckpointer::LastError() const {
  std::lock_guard lock(mutex_);
  return last_error_;
}

void WalCheckpointer::Run() {
  std::unique_lock lock(mutex_);
  while (!stop_) {
    wake_.wait_for(lock, std::chrono::duration<double>(kInterval), [&] { return stop_ || requested_; });
    if (stop_) break;
    bool asked = std::exchange(requested_, false);
    bool truncate = std::exchange(truncate_, false);
    bool dirty = dirty_.exchange(false, std::memory_order_relaxed);
    if (!asked && !dirty) continue;
    ++started_;
    lock.unlock();
    bool ok = Checkpoint(truncate, false);
    lock.lock();
    if (!ok) dirty_.store(true, std::memory_order_relaxed);  // try again within the interval
    finished_.fetch_add(1, std::memory_order_release);
    done_.notify_all();
  }
}

// The copying step runs without the write lock, so the game keeps committing meanwhile; a
// truncating step then has little left to copy and holds the lock only briefly.
bool WalCheckpointer::Checkpoint(bool truncate, bool stopping) {
  sqlite3* h = db_.Handle();
  int rc = sqlite3_wal_checkpoint_v2(h, "main", SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
  if (rc == SQLITE_OK && truncate) {
    rc = sqlite3_wal_checkpoint_v2(h, "main", SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
  }
  // Busy when the game is committing: its frames then start the round, paying the header's sync.
  if (rc == SQLITE_OK && !stopping && db_.Exec(start_over_.c_str()) != SQLITE_OK) db_.Exec("ROLLBACK");
  std::string error = rc == SQLITE_OK ? std::string() : db_.Error();
  std::lock_guard lock(mutex_);
  last_ok_ = rc == SQLITE_OK;
  last_error_ = std::move(error);
  // Busy: the game held the write lock unusually long; the next round tries again.
  failing_.store(!last_ok_ && (rc & 0xff) != SQLITE_BUSY, std::memory_order_release);
  return last_ok_;
}

}  // namespace cw
