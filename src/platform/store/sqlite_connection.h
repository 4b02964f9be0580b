#pragma once
#include <string>

struct sqlite3;

namespace cw {

// Owns one sqlite3 handle. Opening never throws: check Ok() and Error().
class SqliteConnection {
 public:
  SqliteConnection() = default;
  // vfs: nullptr for the default one; tests pass a fault-injecting VFS by name.
  SqliteConnection(const std::string& path, int open_flags, const char* vfs = nullptr);
  ~SqliteConnection();
  SqliteConnection(SqliteConnection&& other) noexcept;
  SqliteConnection& operator=(SqliteConnection&& other) noexcept;
  SqliteConnection(const SqliteConnection&) = delete;
  SqliteConnection& operator=(const SqliteConnection&) = delete;

  bool Ok() const { return db_ != nullptr && open_code_ == 0; }
  int OpenCode() const { return open_code_; }
  sqlite3* Handle() const { return db_; }
  std::string Error() const;

  // Runs fixed SQL with no parameters; returns the SQLite result code.
  int Exec(const char* sql);
  void Close();

 private:
  sqlite3* db_ = nullptr;
  int open_code_ = 0;
};

}  // namespace cw
