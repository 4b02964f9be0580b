#pragma once
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <variant>
#include <vector>

#include "platform/store/key_value_store.h"
#include "platform/store/profile_lock.h"
#include "platform/store/profile_schema.h"
#include "platform/store/sqlite_connection.h"
#include "platform/store/sqlite_statement.h"
#include "platform/store/wal_checkpointer.h"

struct sqlite3;

namespace cw {

struct SqliteStoreOptions {
  const char* vfs = nullptr;  // nullptr: the default VFS
};

// A profile file. Every value is loaded at open and served from memory; writes land in memory at
// once and Commit() writes the changed keys in one transaction, so a crash keeps either all of a
// frame's writes or none of them. The commit goes into the WAL without a sync (a killed process
// keeps it; the OS has it); a WalCheckpointer makes it durable on disk within a second, so no
// frame waits for the disk.
class SqliteStore : public KeyValueStore {
 public:
  struct OpenResult {
    std::unique_ptr<SqliteStore> store;  // null when the file was refused
    ProfileCheckResult check;
  };
  // Opens or creates the profile at path. Refuses files that fail the checks; never modifies them.
  static OpenResult Open(const std::string& path, const SqliteStoreOptions& options = {});

  ~SqliteStore() override;  // commits what is still pending
  SqliteStore(const SqliteStore&) = delete;
  SqliteStore& operator=(const SqliteStore&) = delete;

  int32_t GetInt(std::string_view key, int32_t fallback = 0) const override;
  float GetFloat(std::string_view key, float fallback = 0.0f) const override;
  std::string GetString(std::string_view key, std::string_view fallback = {}) const override;
  void SetInt(std::string_view key, int32_t value) override;
  void SetFloat(std::string_view key, float value) override;
  void SetString(std::string_view key, std::string_view value) override;
  bool HasKey(std::string_view key) const override;
  bool Commit() override;
  bool HasPendingWrites() const override { return !pending_.empty(); }
  void CheckpointSoon() override { checkpoint_after_commit_ = true; }

  // How the profile came to be (recovered, fresh after a loss); shown until the process ends
  // unless saving fails.
  void SetStartStatus(StoreStatus status, std::string_view how);
  size_t KeyCount() const { return values_.size(); }
  // For the start-up backup; the store keeps ownership.
  SqliteConnection& Connection() { return db_; }
  // Makes every committed frame durable now, waiting for it (tests, benchmarks). True when it worked.
  bool CheckpointAndWait();

  // A checkpoint is asked for once the WAL holds this much, bytes.
  static constexpr int64_t kWalLimit = 64 * 1024;
  // How long commits may find the write lock taken before saving counts as failing.
  static constexpr std::chrono::seconds kBusyBeforeFailing{2};

 private:
  using Value = std::variant<int32_t, float, std::string>;
  struct Slot {
    Value value;
    bool pending = false;
  };
  struct KeyHash {
    using is_transparent = void;
    size_t operator()(std::string_view key) const noexcept { return std::hash<std::string_view>{}(key); }
  };
  using Map = std::unordered_map<std::string, Slot, KeyHash, std::equal_to<>>;

  SqliteStore(ProfileLock lock, SqliteConnection db);
  static int OnWalCommit(void* self, sqlite3* db, const char* name, int frames);
  bool Load(std::string& error);
  bool PrepareStatements();
  // The entry for key, added when missing, and whether it was there before.
  std::pair<Map::value_type*, bool> FindOrAdd(std::string_view key);
  void MarkPending(Map::value_type& entry);
  int WritePending();
  // Whether a failed commit is one the next frame will likely manage (a checkpoint running).
  bool Transient(int code);
  void ReportFailing(const std::string& reason);
  void FollowCheckpoints();

  // Declared first so it is released last, after every connection to the file has closed.
  ProfileLock lock_;
  SqliteConnection db_;
  std::unique_ptr<WalCheckpointer> checkpointer_;
  SqliteStatement upsert_;
  SqliteStatement stamp_;  // writes the profile's id, see wal_binding.h
  SqliteStatement begin_;
  SqliteStatement commit_;
  SqliteStatement rollback_;
  Map values_;
  // Node addresses of an unordered_map survive rehashing, so these stay valid.
  std::vector<Map::value_type*> pending_;
  int32_t profile_id_ = 0;
  int64_t frame_bytes_ = 4096 + 24;  // one WAL frame: a page and its header
  bool checkpoint_after_commit_ = false;
  bool busy_ = false;  // the last commits found the write lock taken, since busy_since_
  std::chrono::steady_clock::time_point busy_since_;
  bool waiting_for_room_ = false;  // a commit found the disk full; a checkpoint was asked for
  uint64_t room_ticket_ = 0;       // the checkpoint asked for then, see WalCheckpointer
  uint64_t wal_limit_asked_at_ = ~uint64_t{0};
  bool commit_failing_ = false;
  bool sync_failing_ = false;  // the last checkpoint failed
  StoreStatus start_status_ = StoreStatus::Ok;
  std::string start_reason_;
};

}  // namespace cw
