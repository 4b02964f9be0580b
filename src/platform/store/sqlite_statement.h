#pragma once
#include <cstdint>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace cw {

// Owns one prepared statement. Text is bound without copying: the caller keeps it alive until
// Reset().
class SqliteStatement {
 public:
  SqliteStatement() = default;
  SqliteStatement(sqlite3* db, const char* sql);
  ~SqliteStatement();
  SqliteStatement(SqliteStatement&& other) noexcept;
  SqliteStatement& operator=(SqliteStatement&& other) noexcept;
  SqliteStatement(const SqliteStatement&) = delete;
  SqliteStatement& operator=(const SqliteStatement&) = delete;

  bool Ok() const { return stmt_ != nullptr; }
  sqlite3_stmt* Handle() const { return stmt_; }

  void BindInt(int index, int64_t value);
  void BindText(int index, std::string_view text);
  // SQLITE_ROW, SQLITE_DONE or an error code.
  int Step();
  void Reset();

 private:
  sqlite3_stmt* stmt_ = nullptr;
};

}  // namespace cw
