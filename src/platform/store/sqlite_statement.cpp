/*
 * Manages one prepared statement from compiling to finalizing. A failed prepare leaves stmt_ null,
 * and a statement that is run again goes through Reset() before new values are bound.
 */
#include "platform/store/sqlite_statement.h"

#include <sqlite3.h>

#include <utility>

namespace cw {

SqliteStatement::SqliteStatement(sqlite3* db, const char* sql) {
  // The persistent flag tells SQLite that the statement will be kept and reused for long.
  if (sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &stmt_, nullptr) != SQLITE_OK) {
    sqlite3_finalize(stmt_);
    stmt_ = nullptr;
  }
}

// Finalizing null does nothing, so empty and moved-from statements need no test.
SqliteStatement::~SqliteStatement() { sqlite3_finalize(stmt_); }

SqliteStatement::SqliteStatement(SqliteStatement&& other) noexcept : stmt_(std::exchange(other.stmt_, nullptr)) {}

SqliteStatement& SqliteStatement::operator=(SqliteStatement&& other) noexcept {
  if (this != &other) {
    sqlite3_finalize(stmt_);
    stmt_ = std::exchange(other.stmt_, nullptr);
  }
  return *this;
}

void SqliteStatement::BindInt(int index, int64_t value) { sqlite3_bind_int64(stmt_, index, value); }

void SqliteStatement::BindText(int index, std::string_view text) {
  // A null pointer would bind NULL, not the empty text.
  const char* data = text.data() != nullptr ? text.data() : "";
  sqlite3_bind_text64(stmt_, index, data, text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

int SqliteStatement::Step() { return sqlite3_step(stmt_); }

void SqliteStatement::Reset() {
  sqlite3_reset(stmt_);
  // sqlite3_reset keeps the bindings, so they are cleared separately to drop pointers into the
  // caller's text.
  sqlite3_clear_bindings(stmt_);
}

}  // namespace cw
