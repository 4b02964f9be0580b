#pragma once
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <variant>
#include <vector>

#include "platform/store/key_value_store.h"
#include "platform/store/profile_schema.h"
#include "platform/store/sqlite_connection.h"
#include "platform/store/sqlite_statement.h"

namespace cw {

struct SqliteStoreOptions {
  // FULL survives power loss; NORMAL only process crashes. NORMAL exists for the benchmark.
  enum class Sync { Full, Normal } sync = Sync::Full;
  const char* vfs = nullptr;  // nullptr: the default VFS
};

// A profile file. Every value is loaded at open and served from memory; writes land in memory at
// once and Commit() writes the changed keys in one transaction, so a crash keeps either all of a
// frame's writes or none of them.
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

  // How the profile came to be (recovered, fresh after a loss); shown until the process ends
  // unless saving fails.
  void SetStartStatus(StoreStatus status, std::string_view how);
  size_t KeyCount() const { return values_.size(); }
  // For the start-up backup; the store keeps ownership.
  SqliteConnection& Connection() { return db_; }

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

  explicit SqliteStore(SqliteConnection db);
  bool Load(std::string& error);
  bool PrepareStatements();
  // The entry for key, added when missing, and whether it was there before.
  std::pair<Map::value_type*, bool> FindOrAdd(std::string_view key);
  void MarkPending(Map::value_type& entry);
  bool WritePending();

  SqliteConnection db_;
  SqliteStatement upsert_;
  SqliteStatement begin_;
  SqliteStatement commit_;
  SqliteStatement rollback_;
  Map values_;
  // Node addresses of an unordered_map survive rehashing, so these stay valid.
  std::vector<Map::value_type*> pending_;
  bool commit_failing_ = false;
  StoreStatus start_status_ = StoreStatus::Ok;
  std::string start_reason_;
};

}  // namespace cw
