/*
 * Opens, moves and closes one sqlite3 handle, keeping the result of the open beside it so that a
 * failure can be described even without a handle.
 */
#include "platform/store/sqlite_connection.h"

#include <sqlite3.h>

#include <utility>

namespace cw {

SqliteConnection::SqliteConnection(const std::string& path, int open_flags, const char* vfs) {
  // SQLite usually supplies a handle even when opening fails. It is kept for its error message and
  // still has to be closed.
  open_code_ = sqlite3_open_v2(path.c_str(), &db_, open_flags, vfs);
  if (db_ != nullptr) sqlite3_extended_result_codes(db_, 1);
}

SqliteConnection::~SqliteConnection() { Close(); }

SqliteConnection::SqliteConnection(SqliteConnection&& other) noexcept
    : db_(std::exchange(other.db_, nullptr)), open_code_(other.open_code_) {}

SqliteConnection& SqliteConnection::operator=(SqliteConnection&& other) noexcept {
  if (this != &other) {
    Close();
    db_ = std::exchange(other.db_, nullptr);
    open_code_ = other.open_code_;
  }
  return *this;
}

std::string SqliteConnection::Error() const {
  if (db_ == nullptr) return sqlite3_errstr(open_code_ != 0 ? open_code_ : SQLITE_NOMEM);
  return sqlite3_errmsg(db_);
}

int SqliteConnection::Exec(const char* sql) { return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr); }

// Clearing db_ as it is handed over makes a repeated call do nothing.
void SqliteConnection::Close() {
  // close_v2 so a forgotten statement delays the close instead of leaking the handle.
  if (db_ != nullptr) sqlite3_close_v2(std::exchange(db_, nullptr));
}

}  // namespace cw
