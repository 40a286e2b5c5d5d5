#pragma once
// ns_reward_box::reward_box_connect_mgr: the box requests and the two box
// blocks of the login answer. Every form starts with "uid" and ends with
// "db_idx"; requests are queued through the session's transport.
//
//   "reward_box_add2_req"          uid, inven, idx, min, is_force, db_idx
//   "reward_box_get_req"           uid, db_idx
//   "reward_box_receive3_req"      uid, inven, is_direct, goods_type ("12"),
//                                  goods_index, goods_value, db_idx (unique)
//   "reward_box_clean_req"         uid, db_idx (answer ignored)
//   "reward_box_inventory_add_req" uid, db_idx
//
// The server only confirms an opening; the client picks and takes the prize.
#include <cstdint>
#include <string_view>

#include "network/packet_types.h"

namespace ns_network {
class session;
}

namespace ns_reward_box {

class reward_box_info;

class reward_box_connect_mgr {
 public:
  static constexpr std::string_view TAG = "reward_box.reward_box_connect_mgr";

  static reward_box_connect_mgr& instance();
  explicit reward_box_connect_mgr(ns_network::session& in_session) : session_(in_session) {}
  reward_box_connect_mgr(const reward_box_connect_mgr&) = delete;
  reward_box_connect_mgr& operator=(const reward_box_connect_mgr&) = delete;

  // 0, nothing sent, for no box, a slot below 0, grade -1 or a grade
  // without a table row; 1 when queued.
  int reward_box_add(const reward_box_info* in_box, bool in_is_force);
  bool reward_box_get();
  // 0 without sending for a slot below 0, an empty slot or a grade without
  // a row, or one with no prize the client can give. Refused while an open
  // request waits (its answer hides the indicator); the busy indicator is
  // shown only for a queued request.
  int receive(int32_t in_slot, bool in_is_direct);
  bool clean();
  bool inventory_add();

  // The login blocks (basic-info steps 51 and 52), from the shared position.
  // 0 when the block has no row (or is not whole); else 1. The box block
  // restarts the countdown.
  int inventory_retrieve(const lib_network::packet* in_fields, int& io_index);
  int reward_box_retrieve(const lib_network::packet* in_fields, int& io_index);

  // The answers (public for the tests and the fuzz target).
  void onRewardBoxAddAns(const lib_network::packet* in_fields);
  // A whole list replaces the held boxes; a cut one changes nothing.
  void onRewardboxGetAns(const lib_network::packet* in_fields);
  void onReceiveAns(const lib_network::packet* in_fields);
  void onInventoryAddAns(const lib_network::packet* in_fields);

 private:
  using answer_fn = void (reward_box_connect_mgr::*)(const lib_network::packet*);
  bool send_uid_only(std::string_view in_name, answer_fn in_answer);
  // The error tag of a refused open answer; empty when the box opened.
  const char* open_from_answer(const lib_network::packet& in_fields);

  ns_network::session& session_;
};

}  // namespace ns_reward_box
