/*
 * Sends the reward box requests and applies their answers to the box store. A request is queued
 * with a member function bound as its answer handler; the handler checks that field 1 is 1,
 * changes the store and then, where box waits changed, checks the countdown before it announces
 * the refresh. Opening a box is a chain: receive sends the request, onReceiveAns opens the box
 * locally, and then a clean-up and a new box list are requested. The login blocks use the same row
 * readers as the answers, but share their position with the caller.
 */
#include "goods/reward_box_connect_mgr.h"

#include <string>

#include "engine/diagnostics.h"
#include "frame/lang_mgr.h"
#include "goods/goods_connect_mgr.h"
#include "goods/reward_box_answer.h"
#include "goods/reward_box_data.h"
#include "goods/reward_box_info_mgr.h"
#include "goods/reward_box_mgr.h"
#include "goods/reward_box_util_open.h"
#include "network/answer_rows.h"
#include "network/game_request.h"
#include "network/packet_enum.h"
#include "network/session.h"
#include "ui/notice_mgr.h"

namespace ns_reward_box {
namespace {

using ns_network::packet_enum;
using ns_network::answer_rows::bind_answer;
namespace answer = reward_box_answer;

// These minimums cover the highest field a handler reads: the add answer reads field 3, so it
// needs 4 fields, 0 to 3. The box list needs 2 for its result field, and its rows are checked
// separately.
constexpr size_t ADD_ANSWER_MIN_FIELDS = 4;
constexpr size_t GET_ANSWER_MIN_FIELDS = 2;
constexpr size_t INVENTORY_ANSWER_MIN_FIELDS = 3;
// The box list's rows start after field 1.
constexpr int GET_ROWS_AFTER = 1;

reward_box_info_mgr& store() { return reward_box_info_mgr::instance(); }

// Loads the rows and, when there were any, restarts the countdown; without
// rows the countdown is left as it is. 0 without rows.
int apply_box_rows(const std::vector<answer::box_row>& in_rows) {
  if (in_rows.empty()) return 0;
  for (const answer::box_row& row : in_rows)
    store().load_from_server(row.slot, row.grade, row.remain_sec, row.is_received);
  // Checked once after the last row, so that the countdown is judged on the complete set of loaded
  // slots.
  reward_box_mgr::instance().check_start_timer();
  return 1;
}

}  // namespace

reward_box_connect_mgr& reward_box_connect_mgr::instance() {
  static reward_box_connect_mgr mgr(ns_network::session::instance());
  return mgr;
}

bool reward_box_connect_mgr::send_uid_only(std::string_view in_name, answer_fn in_answer) {
  return ns_network::game_request(session_).add_db_idx().send(in_name, bind_answer(*this, in_answer), false);
}

int reward_box_connect_mgr::reward_box_add(const reward_box_info* in_box, bool in_is_force) {
  if (!in_box || in_box->inventory_index() < 0 || in_box->reward_box_index() == reward_box_enum::NONE) return 0;
  // The wait sent as "min" is taken from the table row of the grade, not from the box, so a grade
  // without a row cannot be sent.
  const auto row = local_data::instance().get_data_using_index(in_box->reward_box_index());
  if (!row) return 0;
  return ns_network::game_request(session_)
                 .add("inven", in_box->inventory_index())
                 .add("idx", in_box->reward_box_index())
                 .add("min", row->cooltime())
                 .add_flag("is_force", in_is_force)
                 .add_db_idx()
                 .send(packet_enum::REWARD_BOX_ADD_REQ, bind_answer(*this, &reward_box_connect_mgr::onRewardBoxAddAns),
                       false)
             ? 1
             : 0;
}

bool reward_box_connect_mgr::reward_box_get() {
  return send_uid_only(packet_enum::REWARD_BOX_GET_REQ, &reward_box_connect_mgr::onRewardboxGetAns);
}

bool reward_box_connect_mgr::clean() { return send_uid_only(packet_enum::REWARD_BOX_CLEAN_REQ, nullptr); }

bool reward_box_connect_mgr::inventory_add() {
  return send_uid_only(packet_enum::REWARD_BOX_INVENTORY_ADD_REQ, &reward_box_connect_mgr::onInventoryAddAns);
}

int reward_box_connect_mgr::receive(int32_t in_slot, bool in_is_direct) {
  const auto box = store().get_item(in_slot);
  if (!box) return 0;
  // The key grade and count in the form come from this row, so the price follows the box grade
  // held in the slot, not anything the caller passes.
  const auto row = local_data::instance().get_data_using_index(box->reward_box_index());
  if (!row) return 0;
  // The server would open the box for a prize the client cannot give.
  if (util_open::givable_prizes(&row->reward_list()).empty()) {
    engine::report(TAG, "box of grade " + std::to_string(row->index()) + ": no prize can be given, not opened");
    util_open().notice_error(util_open::NOT_EXIST_REWARD);
    return 0;
  }
  // Refused while an open request waits; that one's answer hides the indicator.
  return ns_network::game_request(session_)
                 .add("inven", in_slot)
                 .add_flag("is_direct", in_is_direct)
                 .add("goods_type", ns_reward::reward_enum::REWARD_BOX_KEY)
                 .add("goods_index", row->key_index())
                 .add("goods_value", row->key_count())
                 .add_db_idx()
                 .send(packet_enum::REWARD_BOX_RECEIVE_REQ, bind_answer(*this, &reward_box_connect_mgr::onReceiveAns),
                       true, true)
             ? 1
             : 0;
}

int reward_box_connect_mgr::inventory_retrieve(const lib_network::packet* in_fields, int& io_index) {
  const auto size = answer::read_inventory_size(in_fields, io_index);
  // Without a readable list the stored slot count stays as it was.
  if (!size) return 0;
  store().inventory_count_set(*size, false);
  return 1;
}

int reward_box_connect_mgr::reward_box_retrieve(const lib_network::packet* in_fields, int& io_index) {
  const auto rows = answer::read_box_rows(in_fields, io_index);
  // A whole list without rows returns 0 just as a cut one does, but it does move io_index to its
  // end, so the caller cannot take 0 to mean that the position is unchanged.
  return rows ? apply_box_rows(*rows) : 0;
}

void reward_box_connect_mgr::onRewardBoxAddAns(const lib_network::packet* in_fields) {
  if (!in_fields || in_fields->size() < ADD_ANSWER_MIN_FIELDS) return;
  // A result field that is not a number reads as -1 and so counts as a refusal.
  if (answer::int_field(*in_fields, 1, -1) != 1) {
    session_.server_error("reward_box_add_ans");
    return;
  }
  // The slot comes from the answer, not from the request. A slot that cannot be read becomes -1,
  // and a lookup that finds no box is reported as an error.
  const auto box = store().get_item(answer::int_field(*in_fields, 2, -1));
  if (!box) {
    session_.server_error("reward_box_add_ans. info");
    return;
  }
  // The wait must be set before the countdown is checked, and the refresh comes last so that
  // listeners see the new state.
  box->set_cooltime(answer::int_field(*in_fields, 3, -1));
  reward_box_mgr::instance().check_start_timer();
  reward_box_mgr::instance().dispatch_refresh();
}

void reward_box_connect_mgr::onRewardboxGetAns(const lib_network::packet* in_fields) {
  if (!in_fields || in_fields->size() < GET_ANSWER_MIN_FIELDS) return;
  // A refused list is dropped without an error report, and the held boxes stay.
  if (answer::int_field(*in_fields, 1, -1) != 1) return;
  int index = GET_ROWS_AFTER;
  // The rows are read before the store is emptied, because a cut list must leave the boxes alone.
  // A whole list without rows does empty the store; the countdown is then not checked, but the
  // refresh is still announced.
  const auto rows = answer::read_box_rows(in_fields, index);
  if (!rows) return;
  store().reset_items();
  apply_box_rows(*rows);
  reward_box_mgr::instance().dispatch_refresh();
}

// Opens the box as a side effect and tells by the returned tag which step failed. An answer with
// result 1 and slot 2 opens the box held in slot 2; if that slot is empty the tag ends in 3, and
// if the opening itself does not return 1 it ends in 4. The tags are literals, so the pointer
// stays valid.
const char* reward_box_connect_mgr::open_from_answer(const lib_network::packet& in_fields) {
  if (answer::int_field(in_fields, 1, -1) != 1) return "reward_box_receive_ans1";
  const int32_t slot = answer::int_field(in_fields, 2, -1);
  if (slot < 0) return "reward_box_receive_ans2";
  const auto box = store().get_item(slot);
  if (!box) return "reward_box_receive_ans3";
  if (reward_box_mgr::instance().open_after_packet_receive(box.get(), true) != 1) return "reward_box_receive_ans4";
  return "";
}

void reward_box_connect_mgr::onReceiveAns(const lib_network::packet* in_fields) {
  // Comes before all the checks, so the busy indicator also goes away when the answer is absent or
  // refused.
  session_.hide_loading();
  if (!in_fields) return;
  const std::string error = open_from_answer(*in_fields);
  if (!error.empty()) {
    session_.server_error(error);
    return;
  }
  // Reached only after the box was opened. The clean-up is requested ahead of the list, and
  // onRewardboxGetAns later replaces the held boxes with that list.
  clean();
  reward_box_get();
  // Field 3 set to 1 asks for the key count again. An absent field reads as 0 and skips this, so a
  // shorter answer is still accepted.
  if (answer::int_field(*in_fields, 3, 0) == 1)
    ns_goods::goods_connect_mgr::instance().goods_each_get(ns_reward::reward_enum::REWARD_BOX_KEY);
}

void reward_box_connect_mgr::onInventoryAddAns(const lib_network::packet* in_fields) {
  if (!in_fields || in_fields->size() < INVENTORY_ANSWER_MIN_FIELDS) return;
  if (answer::int_field(*in_fields, 1, -1) != 1) {
    session_.server_error("reward_box_inventory_add_ans");
    return;
  }
  // The answer carries the new slot count itself, so it is set rather than counted up by one. The
  // star stone amount is then requested separately, and the notice does not wait for it.
  store().inventory_count_set(answer::int_field(*in_fields, 2, -1), false);
  ns_goods::goods_connect_mgr::instance().goods_each_get(ns_reward::reward_enum::GOODS, ns_goods::goods_enum::STAR_STONE,
                                                         false);
  ns_notice::notice_mgr::instance().show_notice(lang_mgr::instance().get_text("SLOT_ADD_NOTICE"));
}

}  // namespace ns_reward_box
