/*
 * Keeps one SQLite connection with its prepared statements, and counts which tables they write.
 * While SQLite compiles a statement, the authorizer callback gathers the names of the tables
 * written in `written_`; a statement takes them as its own when constructed, exec() after it ran,
 * and both turn them into counts. Statements are kept by their text and noted in `used_` once
 * bound or stepped, so that reset_all() can end their runs. Transactions and reads are scopes over
 * the same connection: their destructors end what their constructors began.
 */
#include "devserver/sqlite_db.h"

#include <algorithm>
#include <utility>

namespace devserver {
namespace {

// Long enough for another connection's write to finish; a request waits
// rather than fails.
constexpr int BUSY_TIMEOUT_MS = 5000;

// The message is that of the connection's latest call, so the check must come before any other
// SQLite call on it.
void check(sqlite3* in_db, int in_code, std::string_view in_what) {
  if (in_code == SQLITE_OK || in_code == SQLITE_ROW || in_code == SQLITE_DONE) return;
  throw sqlite_error(std::string(in_what) + ": " + sqlite3_errmsg(in_db));
}

}  // namespace

sqlite_statement::sqlite_statement(sqlite_db& in_owner, std::string_view in_sql)
    : owner_(in_owner), db_(in_owner.db_) {
  // Drops names left by a prepare that failed, which would otherwise be taken for this
  // statement's.
  owner_.take_written();
  // Only the first statement of the text is compiled, as no tail is asked for; exec() takes
  // several.
  check(db_, sqlite3_prepare_v2(db_, in_sql.data(), static_cast<int>(in_sql.size()), &statement_, nullptr),
        "prepare");
  writes_ = owner_.take_written();
}

sqlite_statement::~sqlite_statement() { sqlite3_finalize(statement_); }

bool sqlite_statement::step() {
  mark_used();
  // Counted before the step, so a write that fails moves the counts too.
  if (!writes_.empty()) owner_.count_writes(writes_);
  const int code = sqlite3_step(statement_);
  // SQLite prepares a statement anew after a schema change, naming its
  // tables again.
  if (!owner_.written_.empty()) {
    // The fresh names replace the old ones and are counted again: a table in both lists moves by
    // two for this step.
    writes_ = owner_.take_written();
    owner_.count_writes(writes_);
  }
  check(db_, code, "step");
  return code == SQLITE_ROW;
}

void sqlite_statement::run() {
  while (step()) {
  }
}

// The owner keeps a bare pointer, so a used statement must live until the next reset_all(). One
// reset by prepare() and used again is listed twice; its second reset returns at once.
void sqlite_statement::mark_used() {
  if (!used_) owner_.used_.push_back(this);
  used_ = true;
}

void sqlite_statement::reset() {
  if (!used_) return;
  sqlite3_reset(statement_);
  // A reset alone keeps the bound values; cleared, a parameter left out of the next run is NULL
  // and not the last run's value.
  sqlite3_clear_bindings(statement_);
  used_ = false;
}

int64_t sqlite_statement::int_at(int in_column) const { return sqlite3_column_int64(statement_, in_column); }

std::string sqlite_statement::text_at(int in_column) const { return std::string(view_at(in_column)); }

// The text is asked for before its length, so the bytes counted are those of the UTF-8 form. NULL
// reads as an empty view, like empty text.
std::string_view sqlite_statement::view_at(int in_column) const {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_, in_column));
  return text ? std::string_view(text, static_cast<size_t>(sqlite3_column_bytes(statement_, in_column)))
              : std::string_view();
}

void sqlite_statement::bind_at(int in_at, int64_t in_value) {
  mark_used();
  check(db_, sqlite3_bind_int64(statement_, in_at, in_value), "bind");
}

void sqlite_statement::bind_at(int in_at, std::string_view in_value) {
  mark_used();
  // SQLITE_TRANSIENT makes SQLite copy the text, so the caller's string may end before the step.
  check(db_, sqlite3_bind_text(statement_, in_at, in_value.data(), static_cast<int>(in_value.size()), SQLITE_TRANSIENT),
        "bind");
}

sqlite_db::sqlite_db(const std::string& in_path) {
  const std::string path = in_path.empty() ? ":memory:" : in_path;
  const int code = sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                                   nullptr);
  if (code != SQLITE_OK) {
    // A failed open usually still leaves a handle, which holds the message and must be closed
    // after it is copied.
    const std::string message = db_ ? sqlite3_errmsg(db_) : "out of memory";
    sqlite3_close(db_);
    throw sqlite_error("open " + path + ": " + message);
  }
  sqlite3_busy_timeout(db_, BUSY_TIMEOUT_MS);
  // Set before the first statement is compiled, so none escapes the counts.
  sqlite3_set_authorizer(db_, &sqlite_db::authorize, this);
  try {
    // A commit is in the log before the answer leaves: a killed process loses
    // nothing it answered (NORMAL syncs at checkpoints, enough for that).
    if (!in_path.empty()) exec("PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;");
    exec("PRAGMA foreign_keys=ON;");
  } catch (const sqlite_error&) {
    // A file that is no database: the connection closes, as no destructor will.
    sqlite3_close(db_);
    throw;
  }
}

sqlite_db::~sqlite_db() {
  // The statements go first: sqlite3_close refuses a connection that still has some.
  statements_.clear();
  sqlite3_close(db_);
}

// The key is the exact text, and callers with the same text share one statement: preparing it
// again while stepping through its rows ends that run.
sqlite_statement& sqlite_db::prepare(std::string_view in_sql) {
  auto it = statements_.find(std::string(in_sql));
  if (it == statements_.end())
    it = statements_.emplace(std::string(in_sql), std::make_unique<sqlite_statement>(*this, in_sql)).first;
  it->second->reset();
  return *it->second;
}

void sqlite_db::reset_all() {
  for (sqlite_statement* statement : used_) statement->reset();
  used_.clear();
}

void sqlite_db::exec(std::string_view in_sql) {
  char* message = nullptr;
  take_written();
  const int code = sqlite3_exec(db_, std::string(in_sql).c_str(), nullptr, nullptr, &message);
  const std::vector<std::string> written = take_written();
  // The whole text counts once: two inserts into one table move its count by one. A failure counts
  // as well, since earlier statements of the text may have taken effect.
  if (!written.empty()) count_writes(written);
  if (code == SQLITE_OK) return;
  const std::string text = message ? message : sqlite3_errstr(code);
  sqlite3_free(message);
  throw sqlite_error("exec: " + text);
}

std::string sqlite_db::journal_mode() {
  sqlite_statement& mode = prepare("PRAGMA journal_mode");
  std::string out = mode.step() ? mode.text_at(0) : std::string();
  mode.reset();
  return out;
}

std::string sqlite_db::quick_check() {
  sqlite_statement& check = prepare("PRAGMA quick_check(1)");
  std::string out = check.step() ? check.text_at(0) : std::string();
  check.reset();
  return out;
}

void sqlite_db::checkpoint() { exec("PRAGMA wal_checkpoint(TRUNCATE)"); }

// A table not seen yet starts at 0. Map nodes stay in place as others are added, which keeps the
// reference good.
const uint64_t& sqlite_db::write_count(std::string_view in_table) {
  auto it = table_writes_.find(in_table);
  if (it == table_writes_.end()) it = table_writes_.emplace(std::string(in_table), 0).first;
  return it->second;
}

// Watches and never denies. SQLite asks once per column of an UPDATE, so setting two columns of a
// table still names it once. SQLite's own tables are skipped, so creating a table counts nothing.
int sqlite_db::authorize(void* in_db, int in_action, const char* in_table, const char*, const char*, const char*) {
  const bool writes = in_action == SQLITE_INSERT || in_action == SQLITE_UPDATE || in_action == SQLITE_DELETE;
  if (!writes || !in_table || std::string_view(in_table).starts_with("sqlite_")) return SQLITE_OK;
  std::vector<std::string>& written = static_cast<sqlite_db*>(in_db)->written_;
  if (std::find(written.begin(), written.end(), in_table) == written.end()) written.emplace_back(in_table);
  return SQLITE_OK;
}

std::vector<std::string> sqlite_db::take_written() { return std::exchange(written_, {}); }

void sqlite_db::count_writes(const std::vector<std::string>& in_tables) {
  ++write_count_;
  for (const std::string& table : in_tables) ++table_writes_[table];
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

// `open_` falls only after COMMIT succeeded; when it throws, the destructor still rolls back.
void sqlite_transaction::commit() {
  db_.exec("COMMIT");
  open_ = false;
}

sqlite_read::sqlite_read(sqlite_db& in_db) : db_(in_db) {
  // With a transaction already open, a COMMIT from here would end the outer one, so `open_` stays
  // false.
  if (!db_.is_autocommit()) return;
  db_.prepare("BEGIN").run();
  open_ = true;
}

// Resets all statements in use, not just this read's: views into their rows end here, so text must
// be copied out before.
sqlite_read::~sqlite_read() {
  if (!open_) return;
  // A statement left mid-run would keep the read open past the commit.
  db_.reset_all();
  try {
    db_.prepare("COMMIT").run();
  } catch (const sqlite_error&) {
    // A read has nothing to keep; SQLite ends it with the connection's next statement.
  }
}

}  // namespace devserver
