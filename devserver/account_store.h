#pragma once
// The kept accounts in the data folder's database, so an account made here
// (its nickname, its recorded version, its links) outlives the server.
#include "devserver/accounts.h"
#include "devserver/sqlite_db.h"

namespace devserver {

// The accounts kept in the database (none in a database that kept none).
kept_accounts load_accounts(sqlite_db& io_db);
// Replaces what the database keeps with `in_kept`, in one transaction.
void save_accounts(sqlite_db& io_db, const kept_accounts& in_kept);

}  // namespace devserver
