// The connection's write counts, which tell a kept answer which of its lists
// to select again: every statement that writes a table counts it, cascades
// included; a read counts nothing.
#include "devserver/sqlite_db.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace devserver {
namespace {

// One statement and how far it should move each count; a table left out of `counted` must not move
// at all.
struct write_case {
  const char* sql;
  bool by_exec;
  std::map<std::string, uint64_t> counted;  // by table; the others stay
};

// The counts follow what a statement is compiled to write, not the rows it changes: the UPDATE
// with WHERE 0 touches no row and still moves "item" by one.
TEST(sqlite_db, each_write_counts_the_tables_it_writes_and_a_read_none) {
  const write_case cases[] = {
      {"INSERT INTO item(id, n) VALUES(9, 1)", false, {{"item", 1}}},
      {"UPDATE item SET n = n + 1 WHERE id = 1", false, {{"item", 1}}},
      {"UPDATE item SET n = 0 WHERE 0", false, {{"item", 1}}},
      {"DELETE FROM item WHERE id = 1", false, {{"item", 1}, {"stat", 1}}},
      {"INSERT OR REPLACE INTO item(id, n) VALUES(1, 5)", false, {{"item", 1}, {"stat", 1}}},
      {"INSERT INTO stat(item, v) VALUES(2, 3)", false, {{"stat", 1}}},
      {"DELETE FROM item", true, {{"item", 1}, {"stat", 1}}},
      {"SELECT n FROM item JOIN stat ON stat.item = item.id", false, {}},
      {"CREATE TABLE other(x)", true, {}},
  };
  for (const write_case& c : cases) {
    // A fresh database for each case, so item 1 still has its "stat" row whatever the case before
    // deleted.
    sqlite_db db("");
    db.exec(
        "PRAGMA foreign_keys=ON;"
        "CREATE TABLE item(id INTEGER PRIMARY KEY, n INTEGER);"
        "CREATE TABLE stat(item INTEGER REFERENCES item(id) ON DELETE CASCADE, v INTEGER);"
        "CREATE TABLE mail(id INTEGER PRIMARY KEY);"
        "INSERT INTO item VALUES(1, 0), (2, 0); INSERT INTO stat VALUES(1, 7);");
    // Taken after the setup, whose inserts have already moved the counts of "item" and "stat".
    const uint64_t all_before = db.write_count();
    // The map holds copies; the references write_count() returns would move along with the write.
    const std::map<std::string, uint64_t> before = {
        {"item", db.write_count("item")}, {"stat", db.write_count("stat")}, {"mail", db.write_count("mail")}};
    if (c.by_exec) db.exec(c.sql);
    else db.prepare(c.sql).run();
    db.reset_all();
    for (const auto& [table, count] : before) {
      const auto counted = c.counted.find(table);
      EXPECT_EQ(db.write_count(table) - count, counted == c.counted.end() ? 0 : counted->second)
          << c.sql << ": " << table;
    }
    // A delete that cascades moves two table counts but the total by one, as it is a single run.
    EXPECT_EQ(db.write_count() - all_before, c.counted.empty() ? 0u : 1u) << c.sql;
  }
}

TEST(sqlite_db, a_write_rolled_back_still_counts_and_a_read_sees_one_state) {
  sqlite_db db("");
  db.exec("CREATE TABLE item(id INTEGER PRIMARY KEY)");
  const uint64_t before = db.write_count("item");
  {
    // Left without commit(), so the insert is undone at the end of this block.
    sqlite_transaction transaction(db);
    db.prepare("INSERT INTO item(id) VALUES(1)").run();
  }
  EXPECT_EQ(db.write_count("item"), before + 1) << "a count that moved only says to look again";
  {
    const sqlite_read read(db);
    EXPECT_FALSE(db.is_autocommit());
    sqlite_statement& count = db.prepare("SELECT count(*) FROM item");
    // The select is left on its row on purpose of the scope below it: the read's destructor resets
    // it before committing.
    ASSERT_TRUE(count.step());
    // The inserted row is gone although its count stayed.
    EXPECT_EQ(count.int_at(0), 0);
  }
  EXPECT_TRUE(db.is_autocommit()) << "the read ended with its selects";
}

}  // namespace
}  // namespace devserver
