#pragma once
// ns_network::util_nickname: the three nickname requests (is it taken, the
// first nickname, a paid change) and their answers. Queued, not unique.
#include <string>
#include <string_view>

#include "network/packet_types.h"

namespace ns_network {

class session;

class util_nickname {
 public:
  static constexpr std::string_view TAG = "ns_network.util_nickname";

  explicit util_nickname(session& in_owner) : owner_(in_owner) {}

  // "nickname_exist_req" with "nickname" only. 0 for an empty nickname.
  int nickname_exist(const std::string& in_nickname);
  // Fewer than 2 fields: the server-error path. Else event_nickname_exist
  // with field 1 equal to 1 (taken).
  void onNicknameExistAns(const lib_network::packet* in_fields);

  // "nickname_set_req" with "uid", "nickname". 0 for an empty nickname.
  int nickname_set(const std::string& in_nickname);
  // 2 fields or fewer: server error. Refused: event_user_account_action_fail
  // and the toast "EMAIL_EXIST". Accepted: NICKNAME_MAKE hidden, the stored
  // nickname (field 2; empty: server error) kept, event_nickname_set_succ.
  void onNicknameSetAns(const lib_network::packet* in_fields);

  // "nickname_change_req" with "uid", "nickname", "goods_type",
  // "goods_index", "goods_value", "db_idx". 0 for an empty nickname, a goods
  // index below 0, goods type -1 or a value below 1.
  int nickname_change(const std::string& in_nickname, int in_goods_type, int in_goods_index, int64_t in_goods_value);
  // Accepted: the nickname (field 2; empty: server error), the toast
  // "NICKNAME_CHANGE_SUCC", and the change, account and option popups
  // closed. Refused: event_user_account_action_fail and "EMAIL_EXIST".
  void onNicknameChangeAns(const lib_network::packet* in_fields);

 private:
  int send(std::string_view in_name, const lib_network::form_data& in_form,
           void (util_nickname::*in_handler)(const lib_network::packet*));
  void refused();

  session& owner_;
};

}  // namespace ns_network
