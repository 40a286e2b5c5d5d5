#pragma once
// The game accounts the devserver keeps between requests, so that a whole
// start-up can run against it: which uids have an account, which are only
// reserved (created, not registered yet), each account's nickname, the
// nicknames already taken, the platform ids linked to a uid, the e-mail
// account linked to a uid and the client version each account has recorded.
//
// At start (and after reset) the state's "uid" has an account named after
// the state's "nickname", which recorded the state's "recorded_version" and
// is linked to the state's "email" when that is set (a player who has an
// e-mail account). A link of type 0 (an e-mail) links that e-mail too.
// Only accounts created and registered here (and the state's uid) exist: a
// login of another uid answers "no such account". In lenient mode (the
// state's "lenient_accounts" is "1", for tests that post uids of their own)
// any other uid a request names plays as the state's player.
// Registration records the version the client sends, "version_set_req"
// replaces it; the login answer carries it.
// Not thread-safe: the server calls it under its lock.
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "devserver/multipart_reader.h"

namespace devserver {

// An account made or reserved here, as a restart keeps it.
struct kept_account {
  std::string uid, nickname, version;
  bool registered = false;  // false: reserved, not registered yet
};
struct kept_accounts {
  std::vector<kept_account> accounts;
  std::map<std::string, std::string> platforms;  // platform id -> uid
  std::map<std::string, std::string> emails;     // uid -> linked e-mail account, of every account
};

class accounts {
 public:
  // Forgets everything, then opens the state's uid with its nickname.
  void reset(const std::map<std::string, std::string>& in_state);

  // The answer to a request whose answer depends on these accounts, with the
  // state's values filled in; nothing for every other request name.
  std::optional<std::string> answer(const std::string& in_name, const std::vector<form_field>& in_fields,
                                    const std::map<std::string, std::string>& in_state);

  bool has_account(const std::string& in_uid) const { return nicknames_.count(in_uid) > 0; }
  // An account created and registered here (not the state's player): a
  // player who starts with nothing.
  bool is_made_here(const std::string& in_uid) const { return made_here_.count(in_uid) > 0; }
  std::string nickname_of(const std::string& in_uid) const;
  // The accounts made or reserved here and every link, to be kept across a
  // restart; `restore` adds them to the state's account.
  kept_accounts kept() const;
  void restore(const kept_accounts& in_kept);
  // Whether a request of that name may change what `kept` gives.
  static bool changes_kept(const std::string& in_name);

  bool is_taken(const std::string& in_nickname) const { return taken_.count(in_nickname) > 0; }
  // The account's nickname becomes `in_nickname` (a change the player paid for).
  void rename(const std::string& in_uid, const std::string& in_nickname);

 private:
  void open_account(const std::string& in_uid, const std::string& in_nickname, const std::string& in_version);
  std::string login(const std::string& in_uid, const std::map<std::string, std::string>& in_state) const;
  std::string version_set(const std::string& in_uid, const std::string& in_version);
  std::string account_register(const std::string& in_uid);
  std::string register_account(const std::string& in_uid, const std::string& in_version,
                               const std::map<std::string, std::string>& in_state);
  std::string nickname_set(const std::string& in_uid, const std::string& in_nickname);
  std::string uid_get(const std::string& in_platform_id) const;
  std::string platform_add(const std::string& in_uid, const std::string& in_type, const std::string& in_platform_id);
  std::string platform_common_id_get(const std::string& in_uid) const;

  std::map<std::string, std::string> nicknames_;  // uid -> nickname ("" none yet)
  std::set<std::string> reserved_;                // created, not registered
  std::set<std::string> made_here_;               // registered through this server
  std::set<std::string> taken_;                   // nicknames in use
  std::map<std::string, std::string> platforms_;  // platform id -> uid
  std::map<std::string, std::string> emails_;     // uid -> linked e-mail account
  std::map<std::string, std::string> versions_;   // uid -> recorded client version
};

}  // namespace devserver
