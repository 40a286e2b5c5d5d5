#include "devserver/sqlite_db.h"

namespace devserver {
namespace {

// Long enough for another connection's write to finish; a request waits
// rather than fails.
constexpr int BUSY_TIMEOUT_MS = 5000;

void check(sqlite3* in_db, int in_code, std::string_view in_what) {
  if (in_code == SQLITE_OK || in_code == SQLITE_ROW || in_code == SQLITE_DONE) return;
  throw sqlite_error(std::string(in_what) + ": " + sqlite3_errmsg(in_db));
}

}  // namespace

sqlite_statement::sqlite_statement(sqlite3* in_db, std::string_view in_sql) : db_(in_db) {
  check(db_, sqlite3_prepare_v2(db_, in_sql.data(), static_cast<int>(in_sql.size()), &statement_, nullptr),
        "prepare");
}

sqlite_statement::~sqlite_statement() { sqlite3_finalize(statement_); }

bool sqlite_statement::step() {
  used_ = true;
  const int code = sqlite3_step(statement_);
  check(db_, code, "step");
  return code == SQLITE_ROW;
}

void sqlite_statement::run() {
  while (step()) {
  }
}

void sqlite_statement::reset() {
  if (!used_) return;
  sqlite3_reset(statement_);
  sqlite3_clear_bindings(statement_);
  used_ = false;
}

int64_t sqlite_statement::int_at(int in_column) const { return sqlite3_column_int64(statement_, in_column); }

std::string sqlite_statement::text_at(int in_column) const {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_, in_column));
  return text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(statement_, in_column))) : std::string();
}

void sqlite_statement::bind_at(int in_at, int64_t in_value) {
  used_ = true;
  check(db_, sqlite3_bind_int64(statement_, in_at, in_value), "bind");
}

void sqlite_statement::bind_at(int in_at, std::string_view in_value) {
  used_ = true;
  check(db_, sqlite3_bind_text(statement_, in_at, in_value.data(), static_cast<int>(in_value.size()), SQLITE_TRANSIENT),
        "bind");
}

sqlite_db::sqlite_db(const std::string& in_path) {
  const std::string path = in_path.empty() ? ":memory:" : in_path;
  const int code = sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                                   nullptr);
  if (code != SQLITE_OK) {
    const std::string message = db_ ? sqlite3_errmsg(db_) : "out of memory";
    sqlite3_close(db_);
    throw sqlite_error("open " + path + ": " + message);
  }
  sqlite3_busy_timeout(db_, BUSY_TIMEOUT_MS);
  // A commit is in the log before the answer leaves: a killed process loses
  // nothing it answered (NORMAL syncs at checkpoints, enough for that).
  if (!in_path.empty()) exec("PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;");
  exec("PRAGMA foreign_keys=ON;");
}

sqlite_db::~sqlite_db() {
  statements_.clear();
  sqlite3_close(db_);
}

sqlite_statement& sqlite_db::prepare(std::string_view in_sql) {
  auto it = statements_.find(std::string(in_sql));
  if (it == statements_.end())
    it = statements_.emplace(std::string(in_sql), std::make_unique<sqlite_statement>(db_, in_sql)).first;
  it->second->reset();
  return *it->second;
}

void sqlite_db::reset_all() {
  for (auto& [sql, statement] : statements_) statement->reset();
}

void sqlite_db::exec(std::string_view in_sql) {
  char* message = nullptr;
  const int code = sqlite3_exec(db_, std::string(in_sql).c_str(), nullptr, nullptr, &message);
  if (code == SQLITE_OK) return;
  const std::string text = message ? message : sqlite3_errstr(code);
  sqlite3_free(message);
  throw sqlite_error("exec: " + text);
}

std::string sqlite_db::journal_mode() {
  sqlite_statement mode(db_, "PRAGMA journal_mode");
  return mode.step() ? mode.text_at(0) : std::string();
}

sqlite_transaction::sqlite_transaction(sqlite_db& in_db) : db_(in_db) { db_.exec("BEGIN IMMEDIATE"); }

sqlite_transaction::~sqlite_transaction() {
  if (!open_) return;
  try {
    db_.exec("ROLLBACK");
  } catch (const sqlite_error&) {
    // Nothing to undo when SQLite already rolled back on its own.
  }
}

void sqlite_transaction::commit() {
  db_.exec("COMMIT");
  open_ = false;
}

}  // namespace devserver
