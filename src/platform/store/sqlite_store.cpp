#include "platform/store/sqlite_store.h"

#include <sqlite3.h>

#include <bit>
#include <chrono>
#include <limits>
#include <optional>

#include "platform/store/profile_aside.h"
#include "platform/store/store_log.h"
#include "platform/store/wal_binding.h"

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
  const bool in_memory = path.empty() || path == ":memory:";
  ProfileLock lock;
  if (!in_memory) {
    lock = ProfileLock(path);
    if (!lock.Held()) return {nullptr, {ProfileCheck::Unreadable, lock.Error()}};
    if (CheckLeftoverWal(path) == LeftoverWal::Foreign) {
      std::optional<std::string> aside = MoveStaleSidecarsAside(path);
      LogStoreProblem("the profile " + path + " had a -wal file beside it that another database wrote; " +
                      (aside ? "kept it as " + *aside + "-wal" : std::string("removed it")) +
                      " instead of replaying it");
    }
  }

  // Declared after the lock, so it closes first.
  SqliteConnection db(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, options.vfs);
  if (!db.Ok()) return {nullptr, {ProfileCheck::Unreadable, db.Error()}};
  HardenProfileConnection(db, ProfileLocking::Shared);
  ProfileCheckResult check = CheckProfile(db);
  if (check.verdict != ProfileCheck::Good) return {nullptr, check};

  // The game's connection never syncs and never checkpoints: both would stall a frame. The
  // WalCheckpointer does both on its own thread, and also starts the WAL over after copying it,
  // since the connection that starts it over syncs the new header.
  // A new (or older) profile gets its id with its first write, the schema's.
  int32_t id = 0;
  {
    SqliteStatement read_id(db.Handle(), "PRAGMA user_version");
    if (read_id.Ok() && read_id.Step() == SQLITE_ROW) id = sqlite3_column_int(read_id.Handle(), 0);
  }
  if (db.Exec("PRAGMA journal_mode = WAL") != SQLITE_OK || db.Exec("PRAGMA synchronous = NORMAL") != SQLITE_OK ||
      db.Exec("PRAGMA wal_autocheckpoint = 0") != SQLITE_OK || !CreateProfileSchema(db, id == 0 ? NewProfileId() : 0)) {
    return {nullptr, {ProfileCheck::Unreadable, db.Error()}};
  }

  std::unique_ptr<SqliteStore> store(new SqliteStore(std::move(lock), std::move(db)));
  std::string error;
  if (!store->Load(error)) {
    int code = sqlite3_errcode(store->db_.Handle()) & 0xff;
    ProfileCheck verdict = code == SQLITE_CORRUPT ? ProfileCheck::Corrupt : ProfileCheck::Unreadable;
    return {nullptr, {verdict, error}};
  }
  if (!store->PrepareStatements()) return {nullptr, {ProfileCheck::Unreadable, store->db_.Error()}};
  sqlite3* h = store->db_.Handle();
  // Accepted: a clean close may fold the (by then empty) WAL away.
  sqlite3_db_config(h, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
  if (!in_memory) {
    store->checkpointer_ = std::make_unique<WalCheckpointer>(path, options.vfs, store->profile_id_);
    if (!store->checkpointer_->Ok()) {
      // Saving still works, with the checkpoints (and their syncs) on the game's thread.
      LogStoreProblem("cannot open a second connection to the profile (" + store->checkpointer_->LastError() +
                      "); saving will be slower");
      store->checkpointer_.reset();
      store->db_.Exec("PRAGMA synchronous = FULL");
      sqlite3_wal_autocheckpoint(h, 16);
    } else {
      sqlite3_wal_hook(h, &SqliteStore::OnWalCommit, store.get());
    }
  }
  return {std::move(store), check};
}

SqliteStore::SqliteStore(ProfileLock lock, SqliteConnection db) : lock_(std::move(lock)), db_(std::move(db)) {
  pending_.reserve(64);
}

SqliteStore::~SqliteStore() {
  if (HasPendingWrites() && !Commit() && checkpointer_) {
    // Out of room or waiting for the checkpoint's lock: make room, then try once more.
    checkpointer_->CheckpointAndWait();
    Commit();
  }
  if (HasPendingWrites()) {
    LogStoreProblem("closing the profile with " + std::to_string(pending_.size()) + " changes that could not be saved");
  }
  checkpointer_.reset();  // joins its thread after a last checkpoint
}

bool SqliteStore::CheckpointAndWait() {
  if (checkpointer_) {
    // The health follows at once: a caller that waited for the disk should not read a failure
    // the checkpoint has just cleared.
    bool synced = checkpointer_->CheckpointAndWait();
    FollowCheckpoints();
    return synced;
  }
  return sqlite3_wal_checkpoint_v2(db_.Handle(), "main", SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr) == SQLITE_OK;
}

// Runs on the game's thread right after each commit, with the WAL's length in frames.
int SqliteStore::OnWalCommit(void* self, sqlite3*, const char*, int frames) {
  auto* store = static_cast<SqliteStore*>(self);
  if (frames * store->frame_bytes_ >= kWalLimit) {
    // Once per checkpoint: the WAL stays long until the thread gets to it.
    uint64_t finished = store->checkpointer_->Finished();
    if (store->wal_limit_asked_at_ != finished) {
      store->wal_limit_asked_at_ = finished;
      store->checkpointer_->RequestSoon(true);
    }
  }
  return SQLITE_OK;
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
  {
    SqliteStatement read_id(h, "PRAGMA user_version");
    if (read_id.Ok() && read_id.Step() == SQLITE_ROW) profile_id_ = sqlite3_column_int(read_id.Handle(), 0);
    SqliteStatement page_size(h, "PRAGMA page_size");
    if (page_size.Ok() && page_size.Step() == SQLITE_ROW) frame_bytes_ = sqlite3_column_int(page_size.Handle(), 0) + 24;
  }
  if (profile_id_ == 0) profile_id_ = NewProfileId();  // stamped by the first commit
  upsert_ = SqliteStatement(h, "INSERT OR REPLACE INTO profile_values(key, kind, value) VALUES(?1, ?2, ?3)");
  // The id is our own number, not outside input.
  stamp_ = SqliteStatement(h, ("PRAGMA user_version = " + std::to_string(profile_id_)).c_str());
  begin_ = SqliteStatement(h, "BEGIN IMMEDIATE");
  commit_ = SqliteStatement(h, "COMMIT");
  rollback_ = SqliteStatement(h, "ROLLBACK");
  return upsert_.Ok() && stamp_.Ok() && begin_.Ok() && commit_.Ok() && rollback_.Ok();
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

// Returns SQLITE_OK or the code of the step that failed.
int SqliteStore::WritePending() {
  int rc = begin_.Step();
  begin_.Reset();
  if (rc != SQLITE_DONE) return rc;
  rc = stamp_.Step();
  stamp_.Reset();
  if (rc != SQLITE_DONE) return rc;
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
    rc = upsert_.Step();
    upsert_.Reset();
    if (rc != SQLITE_DONE) return rc;
  }
  rc = commit_.Step();
  commit_.Reset();
  return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

bool SqliteStore::Commit() {
  FollowCheckpoints();
  if (pending_.empty()) return true;
  int code = WritePending();
  if (code != SQLITE_OK) {
    std::string reason = db_.Error();
    if (sqlite3_get_autocommit(db_.Handle()) == 0) {
      rollback_.Step();
      rollback_.Reset();
    }
    if (!Transient(code)) ReportFailing(reason);
    return false;
  }
  for (Map::value_type* entry : pending_) entry->second.pending = false;
  pending_.clear();
  busy_ = false;
  waiting_for_room_ = false;
  if (checkpointer_) {
    checkpointer_->NoteCommit();
    if (checkpoint_after_commit_) checkpointer_->RequestSoon();
  }
  checkpoint_after_commit_ = false;
  if (commit_failing_) {
    commit_failing_ = false;
    if (!sync_failing_) {
      LogStoreProblem("the profile is being saved again");
      SetHealth(start_status_, start_reason_);
    }
  }
  return true;
}

// A commit that worked is only in the WAL until a checkpoint has synced it: checkpoints that fail
// mean nothing is being kept for sure, which the player hears about like a failing commit.
void SqliteStore::FollowCheckpoints() {
  if (!checkpointer_) return;
  bool failing = checkpointer_->Failing();
  if (failing == sync_failing_) return;
  sync_failing_ = failing;
  if (failing) {
    if (commit_failing_) return;  // already told
    std::string reason = "cannot make the profile durable: " + checkpointer_->LastError();
    LogStoreProblem(reason);
    SetHealth(StoreStatus::CommitFailing, reason);
  } else if (!commit_failing_) {
    LogStoreProblem("the profile is being saved again");
    SetHealth(start_status_, start_reason_);
  }
}

// The frame's changes stay pending either way; a transient failure is retried next frame without
// telling the player.
bool SqliteStore::Transient(int code) {
  if (!checkpointer_) return false;
  switch (code & 0xff) {
    case SQLITE_BUSY: {
      // The checkpoint's truncating step holds the write lock for a moment.
      auto now = std::chrono::steady_clock::now();
      if (!busy_) {
        busy_ = true;
        busy_since_ = now;
      }
      return now - busy_since_ < kBusyBeforeFailing;
    }
    case SQLITE_FULL:
      // The WAL has no room to grow: a truncating checkpoint empties it. Saving is failing only
      // when the disk is still full after one that began after the request has run.
      if (waiting_for_room_ && checkpointer_->Finished() < room_ticket_) return true;
      {
        bool first = !waiting_for_room_;
        waiting_for_room_ = true;
        room_ticket_ = checkpointer_->RequestSoon(true);
        return first;
      }
    default:
      return false;
  }
}

void SqliteStore::ReportFailing(const std::string& reason) {
  if (!commit_failing_ && !sync_failing_) {
    LogStoreProblem("could not save the profile (" + reason + "); keeping " + std::to_string(pending_.size()) +
                    " changes in memory and retrying");
  }
  commit_failing_ = true;
  SetHealth(StoreStatus::CommitFailing, reason);
}

void SqliteStore::SetStartStatus(StoreStatus status, std::string_view how) {
  start_status_ = status;
  start_reason_.assign(how);
  if (!commit_failing_ && !sync_failing_) SetHealth(status, how);
}

}  // namespace cw
