// The session's forwarding to its sign-in, login, account and nickname
// protocol classes; 0 when a class is missing.
#include "frame/game_info_mgr.h"
#include "network/session.h"
#include "network/util_account.h"
#include "network/util_login.h"
#include "network/util_nickname.h"
#include "network/util_platform.h"
#include "network/util_register.h"

namespace ns_network {

// A class that is present can answer 0 as well: the tests get 0 for an argument it refuses and 1
// for a request that goes out. The result alone does not tell a missing class from a refusal.
int session::login() { return util_login_ ? util_login_->login() : 0; }
int session::account_register() { return util_account_ ? util_account_->register_account(true) : 0; }
int session::account_reset() { return util_account_ ? util_account_->reset(true) : 0; }
int session::register_user() { return util_register_ ? util_register_->register_user() : 0; }

int session::uid_get(const std::string& in_platform_id, const std::string& in_advertising_id) {
  return util_platform_ ? util_platform_->uid_get(in_platform_id, in_advertising_id) : 0;
}
int session::platform_add(int in_platform_type, const std::string& in_platform_id) {
  return util_platform_ ? util_platform_->platform_add(in_platform_type, in_platform_id) : 0;
}
int session::platform_update(const std::string& in_new_platform_id) {
  return util_platform_ ? util_platform_->platform_update(in_new_platform_id) : 0;
}
int session::platform_common_id_get() { return util_platform_ ? util_platform_->platform_common_id_get() : 0; }
int session::advertising_id_set(const std::string& in_advertising_id) {
  return util_platform_ ? util_platform_->advertising_id_set(in_advertising_id) : 0;
}

int session::nickname_exist(const std::string& in_nickname) {
  return util_nickname_ ? util_nickname_->nickname_exist(in_nickname) : 0;
}
int session::nickname_set(const std::string& in_nickname) {
  return util_nickname_ ? util_nickname_->nickname_set(in_nickname) : 0;
}
// The goods travel with the name in one request. Their limits are kept by the protocol class, not
// here: the tests get 0 for a type or index of -1 and for a value of 0.
int session::nickname_change(const std::string& in_nickname, int in_goods_type, int in_goods_index,
                             int64_t in_goods_value) {
  return util_nickname_ ? util_nickname_->nickname_change(in_nickname, in_goods_type, in_goods_index, in_goods_value)
                        : 0;
}

// Switches the stored user, then asks for its common platform id. The request posts the stored
// uid, so set_uid() has to come first; sent earlier, it would ask about the previous account. The
// switch stands even when the request returns 0.
int session::set_new_user(const std::string& in_uid) {
  game_info_mgr& info = game_info_mgr::instance();
  info.set_uid(in_uid);
  info.set_nickname("");
  info.reset_pvp_reserved();
  info.reset_guild_battle_reserved();
  return platform_common_id_get();
}

}  // namespace ns_network
