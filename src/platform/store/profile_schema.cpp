/*
 * Decides whether an open database can serve as a profile, and creates the tables of a new one.
 * The integrity check runs before the schema queries, so those read a file whose structure has
 * already passed. Each check returns a verdict with a text explaining it, and a
 * default-constructed result means good.
 */
#include "platform/store/profile_schema.h"

#include <sqlite3.h>

#include <cstring>

#include "platform/store/sqlite_statement.h"

namespace cw {

namespace {

ProfileCheckResult FromError(SqliteConnection& db, int code) {
  ProfileCheck verdict = ProfileCheck::Unreadable;
  // Extended result codes keep the primary code in the low byte: SQLITE_IOERR_READ is 266, and 266
  // & 0xff gives 10, SQLITE_IOERR, which stays Unreadable.
  switch (code & 0xff) {
    case SQLITE_NOTADB:
      verdict = ProfileCheck::NotAProfile;
      break;
    case SQLITE_CORRUPT:
      verdict = ProfileCheck::Corrupt;
      break;
    default:
      break;
  }
  return {verdict, db.Error()};
}

// The check's report can run to a hundred lines; the log gets the start of it on one line.
std::string Summary(const char* report) {
  constexpr size_t kMaxLength = 160;
  std::string line;
  for (const char* c = report; *c != '\0' && line.size() < kMaxLength; ++c) {
    bool space = *c == '\n' || *c == '\r' || *c == '\t' || *c == ' ';
    // Runs of whitespace shrink to one space and leading whitespace is dropped, so "a", two
    // newlines and "b" come out as "a b".
    if (space && (line.empty() || line.back() == ' ')) continue;
    line += space ? ' ' : *c;
  }
  // The dots come on top of the limit, so the result has at most 163 characters.
  if (line.size() >= kMaxLength) line += "...";
  return line;
}

// quick_check yields the single row "ok" for a sound database and descriptions of problems
// otherwise, so the first row is enough to decide.
ProfileCheckResult IntegrityCheck(SqliteConnection& db) {
  SqliteStatement check(db.Handle(), "PRAGMA quick_check");
  if (!check.Ok()) return FromError(db, sqlite3_errcode(db.Handle()));
  int rc = check.Step();
  if (rc != SQLITE_ROW) return FromError(db, rc);
  const auto* first = reinterpret_cast<const char*>(sqlite3_column_text(check.Handle(), 0));
  if (first == nullptr || std::strcmp(first, "ok") != 0) {
    return {ProfileCheck::Corrupt, first != nullptr ? Summary(first) : "integrity check failed"};
  }
  return {};
}

// Returns -1 when the count cannot be read, which SchemaCheck must tell apart from 0, an empty
// database.
int CountSchemaObjects(SqliteConnection& db) {
  SqliteStatement count(db.Handle(), "SELECT count(*) FROM sqlite_schema");
  if (!count.Ok() || count.Step() != SQLITE_ROW) return -1;
  return sqlite3_column_int(count.Handle(), 0);
}

ProfileCheckResult SchemaCheck(SqliteConnection& db) {
  SqliteStatement version(db.Handle(), "SELECT value FROM profile_meta WHERE name = 'schema_version'");
  // Preparing fails when profile_meta does not exist; the object count then separates a new file
  // from one that belongs to something else.
  if (!version.Ok()) {
    int objects = CountSchemaObjects(db);
    if (objects == 0) return {};  // a new, empty database
    if (objects < 0) return FromError(db, sqlite3_errcode(db.Handle()));
    return {ProfileCheck::NotAProfile, "the database holds no profile tables"};
  }
  int rc = version.Step();
  if (rc != SQLITE_ROW) {
    if (rc == SQLITE_DONE) return {ProfileCheck::Corrupt, "the schema version is missing"};
    return FromError(db, rc);
  }
  // The value column is declared without a type, so SQLite keeps whatever was stored: a text '1'
  // is refused here instead of being converted.
  if (sqlite3_column_type(version.Handle(), 0) != SQLITE_INTEGER) {
    return {ProfileCheck::Corrupt, "the schema version is not a number"};
  }
  sqlite3_int64 found = sqlite3_column_int64(version.Handle(), 0);
  if (found > kProfileSchemaVersion) {
    return {ProfileCheck::NewerSchema,
            "schema version " + std::to_string(found) + " is newer than " + std::to_string(kProfileSchemaVersion)};
  }
  if (found < 1) return {ProfileCheck::Corrupt, "schema version " + std::to_string(found)};
  // Never stepped: preparing alone resolves the table and column names, so a missing column shows
  // up without reading a row.
  SqliteStatement shape(db.Handle(), "SELECT key, kind, value FROM profile_values LIMIT 0");
  if (!shape.Ok()) return {ProfileCheck::Corrupt, "unexpected table layout: " + db.Error()};
  return {};
}

}  // namespace

void HardenProfileConnection(SqliteConnection& db, ProfileLocking locking) {
  sqlite3* h = db.Handle();
  sqlite3_db_config(h, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  sqlite3_db_config(h, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
  // Stops expressions in the file's schema, such as defaults and CHECK constraints, from calling
  // application-defined functions not marked innocuous.
  sqlite3_db_config(h, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
  sqlite3_db_config(h, SQLITE_DBCONFIG_ENABLE_TRIGGER, 0, nullptr);
  sqlite3_db_config(h, SQLITE_DBCONFIG_ENABLE_VIEW, 0, nullptr);
  sqlite3_db_config(h, SQLITE_DBCONFIG_ENABLE_LOAD_EXTENSION, 0, nullptr);
  // Set before the first read so WAL mode keeps its index in our memory (no -shm file) and the
  // lock lasts as long as the connection.
  if (locking == ProfileLocking::Exclusive) db.Exec("PRAGMA locking_mode = EXCLUSIVE");
}

ProfileCheckResult CheckProfile(SqliteConnection& db) {
  ProfileCheckResult integrity = IntegrityCheck(db);
  if (integrity.verdict != ProfileCheck::Good) return integrity;
  return SchemaCheck(db);
}

bool CreateProfileSchema(SqliteConnection& db, int32_t stamp_id) {
  static constexpr const char* kSchema =
      "BEGIN IMMEDIATE;"
      "CREATE TABLE IF NOT EXISTS profile_meta(name TEXT PRIMARY KEY NOT NULL, value NOT NULL)"
      " WITHOUT ROWID;"
      "INSERT OR IGNORE INTO profile_meta(name, value) VALUES('schema_version', 1);"
      "CREATE TABLE IF NOT EXISTS profile_values(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL,"
      " value) WITHOUT ROWID;"
      "%s"
      "COMMIT;";
  static_assert(kProfileSchemaVersion == 1, "the schema text above writes version 1");
  // The id goes into the same transaction: a WAL's first frame must carry it (see wal_binding.h).
  std::string stamp = stamp_id != 0 ? "PRAGMA user_version = " + std::to_string(stamp_id) + ";" : std::string();
  std::string sql(kSchema);
  sql.replace(sql.find("%s"), 2, stamp);
  if (db.Exec(sql.c_str()) == SQLITE_OK) return true;
  // sqlite3_exec stops at the first failing statement, which can leave the transaction open and
  // the write lock held.
  db.Exec("ROLLBACK");
  return false;
}

const char* ProfileCheckName(ProfileCheck verdict) {
  switch (verdict) {
    case ProfileCheck::Good:
      return "good";
    case ProfileCheck::NotAProfile:
      return "not a profile database";
    case ProfileCheck::Corrupt:
      return "corrupt";
    case ProfileCheck::NewerSchema:
      return "written by a newer version";
    case ProfileCheck::Unreadable:
      return "unreadable";
  }
  return "?";
}

}  // namespace cw
