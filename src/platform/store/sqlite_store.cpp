#include "platform/store/sqlite_store.h"

#include <sqlite3.h>

#include <bit>
#include <limits>

#include "platform/store/store_log.h"

namespace cw {

namespace {

// Stored in the kind column; never renumber.
enum StoredKind : int { kKindInt = 0, kKindFloat = 1, kKindString = 2 };

template <typename T, typename Map>
const T* Find(const Map& values, std::string_view key) {
  auto it = values.find(key);
  return it == values.end() ? nullptr : std::get_if<T>(&it->second.value);
}

}  // namespace

SqliteStore::OpenResult SqliteStore::Open(const std::string& path, const SqliteStoreOptions& options) {
  SqliteConnection db(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, options.vfs);
  if (!db.Ok()) return {nullptr, {ProfileCheck::Unreadable, db.Error()}};
  HardenProfileConnection(db);
  ProfileCheckResult check = CheckProfile(db);
  if (check.verdict != ProfileCheck::Good) return {nullptr, check};

  const char* sync =
      options.sync == SqliteStoreOptions::Sync::Full ? "PRAGMA synchronous = FULL" : "PRAGMA synchronous = NORMAL";
  if (db.Exec("PRAGMA journal_mode = WAL") != SQLITE_OK || db.Exec(sync) != SQLITE_OK || !CreateProfileSchema(db)) {
    return {nullptr, {ProfileCheck::Unreadable, db.Error()}};
  }

  std::unique_ptr<SqliteStore> store(new SqliteStore(std::move(db)));
  std::string error;
  if (!store->Load(error)) {
    int code = sqlite3_errcode(store->db_.Handle()) & 0xff;
    ProfileCheck verdict = code == SQLITE_CORRUPT ? ProfileCheck::Corrupt : ProfileCheck::Unreadable;
    return {nullptr, {verdict, error}};
  }
  if (!store->PrepareStatements()) return {nullptr, {ProfileCheck::Unreadable, store->db_.Error()}};
  return {std::move(store), check};
}

SqliteStore::SqliteStore(SqliteConnection db) : db_(std::move(db)) { pending_.reserve(64); }

SqliteStore::~SqliteStore() {
  if (HasPendingWrites() && !Commit()) {
    LogStoreProblem("closing the profile with " + std::to_string(pending_.size()) + " changes that could not be saved");
  }
}

bool SqliteStore::Load(std::string& error) {
  SqliteStatement rows(db_.Handle(), "SELECT key, kind, value FROM profile_values");
  if (!rows.Ok()) {
    error = db_.Error();
    return false;
  }
  sqlite3_stmt* s = rows.Handle();
  int skipped = 0;
  int rc;
  while ((rc = rows.Step()) == SQLITE_ROW) {
    const auto* key_text = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
    std::string key(key_text != nullptr ? key_text : "", static_cast<size_t>(sqlite3_column_bytes(s, 0)));
    int type = sqlite3_column_type(s, 2);
    sqlite3_int64 number = sqlite3_column_int64(s, 2);
    switch (sqlite3_column_int(s, 1)) {
      case kKindInt:
        if (type != SQLITE_INTEGER || number < std::numeric_limits<int32_t>::min() ||
            number > std::numeric_limits<int32_t>::max()) {
          ++skipped;
          continue;
        }
        values_[std::move(key)].value = static_cast<int32_t>(number);
        break;
      case kKindFloat:
        if (type != SQLITE_INTEGER || number < 0 || number > std::numeric_limits<uint32_t>::max()) {
          ++skipped;
          continue;
        }
        values_[std::move(key)].value = std::bit_cast<float>(static_cast<uint32_t>(number));
        break;
      case kKindString: {
        if (type != SQLITE_TEXT && type != SQLITE_BLOB) {
          ++skipped;
          continue;
        }
        const auto* text = static_cast<const char*>(sqlite3_column_blob(s, 2));
        auto size = static_cast<size_t>(sqlite3_column_bytes(s, 2));
        values_[std::move(key)].value = std::string(text != nullptr ? text : "", size);
        break;
      }
      default:
        ++skipped;
        continue;
    }
  }
  if (rc != SQLITE_DONE) {
    error = db_.Error();
    return false;
  }
  if (skipped > 0) {
    LogStoreProblem(std::to_string(skipped) +
                    " stored values had an impossible kind or type and read as their defaults");
  }
  return true;
}

bool SqliteStore::PrepareStatements() {
  sqlite3* h = db_.Handle();
  upsert_ = SqliteStatement(h, "INSERT OR REPLACE INTO profile_values(key, kind, value) VALUES(?1, ?2, ?3)");
  begin_ = SqliteStatement(h, "BEGIN IMMEDIATE");
  commit_ = SqliteStatement(h, "COMMIT");
  rollback_ = SqliteStatement(h, "ROLLBACK");
  return upsert_.Ok() && begin_.Ok() && commit_.Ok() && rollback_.Ok();
}

int32_t SqliteStore::GetInt(std::string_view key, int32_t fallback) const {
  const auto* v = Find<int32_t>(values_, key);
  return v != nullptr ? *v : fallback;
}

float SqliteStore::GetFloat(std::string_view key, float fallback) const {
  const auto* v = Find<float>(values_, key);
  return v != nullptr ? *v : fallback;
}

std::string SqliteStore::GetString(std::string_view key, std::string_view fallback) const {
  const auto* v = Find<std::string>(values_, key);
  return v != nullptr ? *v : std::string(fallback);
}

bool SqliteStore::HasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

std::pair<SqliteStore::Map::value_type*, bool> SqliteStore::FindOrAdd(std::string_view key) {
  auto it = values_.find(key);
  if (it != values_.end()) return {&*it, true};
  return {&*values_.emplace(std::string(key), Slot{}).first, false};
}

void SqliteStore::MarkPending(Map::value_type& entry) {
  if (entry.second.pending) return;
  entry.second.pending = true;
  pending_.push_back(&entry);
}

// Rewriting the value a key already holds is common (settings screens) and needs no disk write.
void SqliteStore::SetInt(std::string_view key, int32_t value) {
  auto [entry, existed] = FindOrAdd(key);
  const auto* held = std::get_if<int32_t>(&entry->second.value);
  if (existed && held != nullptr && *held == value) return;
  entry->second.value = value;
  MarkPending(*entry);
}

void SqliteStore::SetFloat(std::string_view key, float value) {
  auto [entry, existed] = FindOrAdd(key);
  // Bit patterns, so 0.0 replaces -0.0 and every NaN is kept as written.
  const auto* held = std::get_if<float>(&entry->second.value);
  if (existed && held != nullptr && std::bit_cast<uint32_t>(*held) == std::bit_cast<uint32_t>(value)) return;
  entry->second.value = value;
  MarkPending(*entry);
}

void SqliteStore::SetString(std::string_view key, std::string_view value) {
  auto [entry, existed] = FindOrAdd(key);
  Value& slot = entry->second.value;
  if (auto* text = std::get_if<std::string>(&slot)) {
    if (existed && *text == value) return;
    text->assign(value);  // reuses the old buffer
  } else {
    slot.emplace<std::string>(value);
  }
  MarkPending(*entry);
}

bool SqliteStore::WritePending() {
  if (begin_.Step() != SQLITE_DONE) {
    begin_.Reset();
    return false;
  }
  begin_.Reset();
  for (const Map::value_type* entry : pending_) {
    upsert_.BindText(1, entry->first);
    const Value& value = entry->second.value;
    if (const auto* i = std::get_if<int32_t>(&value)) {
      upsert_.BindInt(2, kKindInt);
      upsert_.BindInt(3, *i);
    } else if (const auto* f = std::get_if<float>(&value)) {
      upsert_.BindInt(2, kKindFloat);
      upsert_.BindInt(3, std::bit_cast<uint32_t>(*f));
    } else {
      upsert_.BindInt(2, kKindString);
      upsert_.BindText(3, std::get<std::string>(value));
    }
    int rc = upsert_.Step();
    upsert_.Reset();
    if (rc != SQLITE_DONE) return false;
  }
  int rc = commit_.Step();
  commit_.Reset();
  return rc == SQLITE_DONE;
}

bool SqliteStore::Commit() {
  if (pending_.empty()) return true;
  if (!WritePending()) {
    std::string reason = db_.Error();
    if (sqlite3_get_autocommit(db_.Handle()) == 0) {
      rollback_.Step();
      rollback_.Reset();
    }
    if (!commit_failing_) {
      LogStoreProblem("could not save the profile (" + reason + "); keeping " + std::to_string(pending_.size()) +
                      " changes in memory and retrying");
      commit_failing_ = true;
    }
    SetHealth(StoreStatus::CommitFailing, reason);
    return false;
  }
  for (Map::value_type* entry : pending_) entry->second.pending = false;
  pending_.clear();
  if (commit_failing_) {
    LogStoreProblem("the profile is being saved again");
    commit_failing_ = false;
    SetHealth(start_status_, start_reason_);
  }
  return true;
}

void SqliteStore::SetStartStatus(StoreStatus status, std::string_view how) {
  start_status_ = status;
  start_reason_.assign(how);
  if (!commit_failing_) SetHealth(status, how);
}

}  // namespace cw
