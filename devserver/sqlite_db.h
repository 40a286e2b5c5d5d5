#pragma once
// A thin owner of one SQLite connection: statements with bound values,
// transactions that roll back unless committed, reads from one state, and
// counts of the writes to each table. The devserver's player store is the
// only user.
#include <sqlite3.h>

#include <cstdint>
#include <map>
#include <stdexcept>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace devserver {

// Raised for any SQLite failure, with SQLite's own message.
struct sqlite_error : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class sqlite_db;

class sqlite_statement {
 public:
  sqlite_statement(sqlite_db& in_owner, std::string_view in_sql);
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
  // The column's text, valid until the next step or reset.
  std::string_view view_at(int in_column) const;
  // Ready to run again, its values unbound.
  void reset();

 private:
  void mark_used();

  sqlite_db& owner_;
  sqlite3* db_;
  sqlite3_stmt* statement_ = nullptr;
  // The tables a run writes (cascaded deletes included), as SQLite named
  // them while preparing it.
  std::vector<std::string> writes_;
  // Bound or stepped since the last reset: a statement left as it was reset
  // needs no reset.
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
  // SQLite's quick check of the file's pages: "ok", or the first fault it found.
  std::string quick_check();
  // Moves every commit of the log into the main file and empties the log.
  void checkpoint();
  // Outside any transaction (each statement commits on its own).
  bool is_autocommit() const { return sqlite3_get_autocommit(db_) != 0; }

  // Counts that move with each run of a statement that writes: of all
  // tables, and of one table. A write rolled back counts as well: a count
  // that moved only says to look again.
  uint64_t write_count() const { return write_count_; }
  // The count stays where it is while the connection lives: a reader may
  // keep the reference rather than look the table up each time.
  const uint64_t& write_count(std::string_view in_table);

 private:
  friend class sqlite_statement;
  static int authorize(void* in_db, int in_action, const char* in_table, const char*, const char*, const char*);
  // The tables SQLite named as written since the last take.
  std::vector<std::string> take_written();
  void count_writes(const std::vector<std::string>& in_tables);

  sqlite3* db_ = nullptr;
  std::vector<std::string> written_;
  std::map<std::string, uint64_t, std::less<>> table_writes_;
  uint64_t write_count_ = 0;
  std::unordered_map<std::string, std::unique_ptr<sqlite_statement>> statements_;
  // The kept statements used since the last reset_all, so that it touches
  // only those and not every statement a player's requests ever prepared.
  std::vector<sqlite_statement*> used_;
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

// A read of several selects from one state of the database, which also takes
// the read lock once instead of at each select; a no-op inside a transaction.
class sqlite_read {
 public:
  explicit sqlite_read(sqlite_db& in_db);
  ~sqlite_read();
  sqlite_read(const sqlite_read&) = delete;
  sqlite_read& operator=(const sqlite_read&) = delete;

 private:
  sqlite_db& db_;
  bool open_ = false;
};

}  // namespace devserver
