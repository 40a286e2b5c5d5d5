#include "devserver/account_store.h"

namespace devserver {
namespace {

constexpr const char* TABLES = R"(
CREATE TABLE IF NOT EXISTS kept_account(uid TEXT PRIMARY KEY, nickname TEXT, version TEXT, registered INTEGER);
CREATE TABLE IF NOT EXISTS kept_link(kind TEXT, key TEXT, value TEXT, PRIMARY KEY(kind, key));
)";

}  // namespace

kept_accounts load_accounts(sqlite_db& io_db) {
  io_db.exec(TABLES);
  kept_accounts out;
  sqlite_statement& accounts = io_db.prepare("SELECT uid, nickname, version, registered FROM kept_account ORDER BY rowid");
  while (accounts.step())
    out.accounts.push_back({accounts.text_at(0), accounts.text_at(1), accounts.text_at(2), accounts.int_at(3) != 0});
  accounts.reset();
  // A platform link is keyed by its platform id (the uid its value), an e-mail link by its uid.
  sqlite_statement& links = io_db.prepare("SELECT kind, key, value FROM kept_link");
  while (links.step())
    (links.view_at(0) == "platform" ? out.platforms : out.emails)[links.text_at(1)] = links.text_at(2);
  links.reset();
  return out;
}

void save_accounts(sqlite_db& io_db, const kept_accounts& in_kept) {
  sqlite_transaction transaction(io_db);
  io_db.exec("DELETE FROM kept_account; DELETE FROM kept_link;");
  for (const kept_account& account : in_kept.accounts)
    io_db.prepare("INSERT INTO kept_account(uid, nickname, version, registered) VALUES(?, ?, ?, ?)")
        .bind(account.uid, account.nickname, account.version, account.registered ? 1 : 0)
        .run();
  for (const auto& [kind, links] : {std::pair{"platform", &in_kept.platforms}, std::pair{"email", &in_kept.emails}})
    for (const auto& [key, value] : *links)
      io_db.prepare("INSERT INTO kept_link(kind, key, value) VALUES(?, ?, ?)").bind(kind, key, value).run();
  transaction.commit();
}

}  // namespace devserver
