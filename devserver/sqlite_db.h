#pragma once
// A thin owner of one SQLite connection: statements with bound values, and
// transactions that roll back unless committed. The devserver's player
// store is the only user.
#include <sqlite3.h>

#include <cstdint>
#include <stdexcept>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

namespace devserver {

// Raised for any SQLite failure, with SQLite's own message.
struct sqlite_error : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class sqlite_statement {
 public:
  sqlite_statement(sqlite3* in_db, std::string_view in_sql);
  ~sqlite_statement();
  sqlite_statement(const sqlite_statement&) = delete;
  sqlite_statement& operator=(const sqlite_statement&) = delete;

  // Binds the values in order from the first parameter on; returns itself.
  template <class... Values>
  sqlite_statement& bind(const Values&... in_values) {
    int at = 1;
    (bind_at(at++, in_values), ...);
    return *this;
  }
  // Binds one value to the parameter at `in_at` (1-based).
  void bind_at(int in_at, int64_t in_value);
  void bind_at(int in_at, int in_value) { bind_at(in_at, static_cast<int64_t>(in_value)); }
  void bind_at(int in_at, std::string_view in_value);
  void bind_at(int in_at, const std::string& in_value) { bind_at(in_at, std::string_view(in_value)); }
  void bind_at(int in_at, const char* in_value) { bind_at(in_at, std::string_view(in_value)); }
  // Runs to the next row: true while one is there.
  bool step();
  // Runs a statement that returns no rows.
  void run();
  int64_t int_at(int in_column) const;
  std::string text_at(int in_column) const;
  // Ready to run again, its values unbound.
  void reset();

 private:
  sqlite3* db_;
  sqlite3_stmt* statement_ = nullptr;
  // Bound or stepped since the last reset: a statement left as it was reset
  // needs no reset, which keeps a reset of every kept statement cheap.
  bool used_ = false;
};

class sqlite_db {
 public:
  // Opens (creating) the file at `in_path`, or a private in-memory database
  // for an empty path. A file is put in WAL mode with a busy timeout, so a
  // second connection waits for a writer instead of failing.
  explicit sqlite_db(const std::string& in_path);
  ~sqlite_db();
  sqlite_db(const sqlite_db&) = delete;
  sqlite_db& operator=(const sqlite_db&) = delete;

  // Runs one or more statements that take no values.
  void exec(std::string_view in_sql);
  // The statement of that text, prepared once and kept, reset for a new run.
  sqlite_statement& prepare(std::string_view in_sql);
  // Ends every kept statement's run, so none holds a read open between requests.
  void reset_all();
  // The journal mode in force ("wal" for a file, "memory" in memory).
  std::string journal_mode();

 private:
  sqlite3* db_ = nullptr;
  std::unordered_map<std::string, std::unique_ptr<sqlite_statement>> statements_;
};

// A write transaction (taken at once, so two writers never deadlock on an
// upgrade); rolled back when left without commit().
class sqlite_transaction {
 public:
  explicit sqlite_transaction(sqlite_db& in_db);
  ~sqlite_transaction();
  sqlite_transaction(const sqlite_transaction&) = delete;
  sqlite_transaction& operator=(const sqlite_transaction&) = delete;
  void commit();

 private:
  sqlite_db& db_;
  bool open_ = true;
};

}  // namespace devserver
