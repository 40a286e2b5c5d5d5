#include "devserver/accounts.h"

namespace devserver {

namespace {

// The platform type of an e-mail account's link.
constexpr const char* EMAIL_TYPE = "0";

std::string field(const std::vector<form_field>& in_fields, const std::string& in_name) {
  for (const auto& f : in_fields)
    if (f.name == in_name) return f.value;
  return {};
}

std::string value_of(const std::map<std::string, std::string>& in_state, const std::string& in_key) {
  auto it = in_state.find(in_key);
  return it == in_state.end() ? std::string() : it->second;
}

}  // namespace

void accounts::reset(const std::map<std::string, std::string>& in_state) {
  nicknames_.clear();
  reserved_.clear();
  made_here_.clear();
  taken_.clear();
  platforms_.clear();
  emails_.clear();
  versions_.clear();
  const std::string uid = value_of(in_state, "uid");
  const std::string nickname = value_of(in_state, "nickname");
  if (!uid.empty()) open_account(uid, nickname, value_of(in_state, "recorded_version"));
  if (!nickname.empty()) taken_.insert(nickname);
  if (const std::string email = value_of(in_state, "email"); !uid.empty() && !email.empty()) emails_[uid] = email;
}

void accounts::open_account(const std::string& in_uid, const std::string& in_nickname, const std::string& in_version) {
  nicknames_[in_uid] = in_nickname;
  versions_[in_uid] = in_version;
}

kept_accounts accounts::kept() const {
  kept_accounts out;
  for (const std::string& uid : made_here_)
    out.accounts.push_back({uid, nickname_of(uid), versions_.at(uid), true});
  for (const std::string& uid : reserved_) out.accounts.push_back({uid, "", "", false});
  out.platforms = platforms_;
  out.emails = emails_;
  return out;
}

void accounts::restore(const kept_accounts& in_kept) {
  for (const kept_account& account : in_kept.accounts) {
    if (!account.registered) {
      reserved_.insert(account.uid);
      continue;
    }
    open_account(account.uid, account.nickname, account.version);
    made_here_.insert(account.uid);
    if (!account.nickname.empty()) taken_.insert(account.nickname);
  }
  for (const auto& [platform, uid] : in_kept.platforms) platforms_[platform] = uid;
  for (const auto& [uid, email] : in_kept.emails) emails_[uid] = email;
}

bool accounts::changes_kept(const std::string& in_name) {
  for (const char* name : {"account_register_req", "register4_req", "nickname_set_req", "nickname_change_req",
                           "version_set_req", "platform_add_req"})
    if (in_name == name) return true;
  return false;
}

std::string accounts::nickname_of(const std::string& in_uid) const {
  auto it = nicknames_.find(in_uid);
  return it == nicknames_.end() ? std::string() : it->second;
}

std::optional<std::string> accounts::answer(const std::string& in_name, const std::vector<form_field>& in_fields,
                                            const std::map<std::string, std::string>& in_state) {
  const std::string uid = field(in_fields, "uid");
  // Without a uid the fixture answers, as for any other request.
  if (uid.empty() && in_name != "nickname_exist_req" && in_name != "uid_get_req") return std::nullopt;
  // Lenient mode: any uid not kept here plays as the state's player.
  if (value_of(in_state, "lenient_accounts") == "1" && !uid.empty() && !has_account(uid) && !reserved_.count(uid) &&
      in_name != "account_register_req")
    open_account(uid, value_of(in_state, "nickname"), value_of(in_state, "recorded_version"));
  if (in_name == "login2_req") return login(uid, in_state);
  if (in_name == "version_set_req") return version_set(uid, field(in_fields, "version"));
  if (in_name == "account_register_req") return account_register(uid);
  if (in_name == "register4_req") return register_account(uid, field(in_fields, "version"), in_state);
  if (in_name == "nickname_exist_req") return taken_.count(field(in_fields, "nickname")) ? "0|1" : "0|0";
  if (in_name == "nickname_set_req") return nickname_set(uid, field(in_fields, "nickname"));
  if (in_name == "uid_get_req") return uid_get(field(in_fields, "platform_id"));
  if (in_name == "platform_add_req") return platform_add(uid, field(in_fields, "type"), field(in_fields, "platform_id"));
  if (in_name == "platform_common_id_get_req") return platform_common_id_get(uid);
  return std::nullopt;
}

// "0|result|db_idx|nickname|login_count|version|token"; result 0: no such account.
std::string accounts::login(const std::string& in_uid, const std::map<std::string, std::string>& in_state) const {
  if (!has_account(in_uid)) return "0|0|-1|-1|-1|-1|-1";
  const std::string nickname = nickname_of(in_uid);
  return "0|1|" + value_of(in_state, "db_idx") + "|" + (nickname.empty() ? "-1" : nickname) + "|" +
         value_of(in_state, "login_count") + "|" + versions_.at(in_uid) + "|" + value_of(in_state, "access_token");
}

// The account's recorded version becomes the one the client reports: "0|1".
std::string accounts::version_set(const std::string& in_uid, const std::string& in_version) {
  if (!has_account(in_uid) || in_version.empty()) return "0|0";
  versions_[in_uid] = in_version;
  return "0|1";
}

// Reserves a free uid: "0|1|uid"; a uid in use: "0|0|".
std::string accounts::account_register(const std::string& in_uid) {
  if (in_uid.empty() || has_account(in_uid) || reserved_.count(in_uid)) return "0|0|";
  reserved_.insert(in_uid);
  return "0|1|" + in_uid;
}

// A reserved uid gets its account (no nickname yet): "0|1|db_idx|login_count|token".
std::string accounts::register_account(const std::string& in_uid, const std::string& in_version,
                                       const std::map<std::string, std::string>& in_state) {
  if (!reserved_.erase(in_uid)) return "0|0|-1|-1|-1";
  open_account(in_uid, "", in_version);
  made_here_.insert(in_uid);
  return "0|1|" + value_of(in_state, "db_idx") + "|" + value_of(in_state, "login_count") + "|" +
         value_of(in_state, "access_token");
}

// "0|1|nickname" when free and the uid has an account; "0|0|-1" otherwise.
std::string accounts::nickname_set(const std::string& in_uid, const std::string& in_nickname) {
  if (!has_account(in_uid) || in_nickname.empty() || taken_.count(in_nickname)) return "0|0|-1";
  rename(in_uid, in_nickname);
  return "0|1|" + in_nickname;
}

void accounts::rename(const std::string& in_uid, const std::string& in_nickname) {
  taken_.erase(nickname_of(in_uid));
  nicknames_[in_uid] = in_nickname;
  taken_.insert(in_nickname);
}

// Field 1 is the linked uid, "-1" for none (this answer has no result code).
std::string accounts::uid_get(const std::string& in_platform_id) const {
  auto it = platforms_.find(in_platform_id);
  return it == platforms_.end() ? "0|-1" : "0|" + it->second;
}

std::string accounts::platform_add(const std::string& in_uid, const std::string& in_type,
                                   const std::string& in_platform_id) {
  if (!has_account(in_uid) || in_platform_id.empty()) return "0|0|";
  platforms_[in_platform_id] = in_uid;
  if (in_type == EMAIL_TYPE) emails_[in_uid] = in_platform_id;
  return "0|1|" + in_platform_id;
}

// Field 1 is the e-mail account linked to the uid, "-1" for none (no result code either).
std::string accounts::platform_common_id_get(const std::string& in_uid) const {
  auto it = emails_.find(in_uid);
  return it == emails_.end() ? "0|-1" : "0|" + it->second;
}

}  // namespace devserver
