/*
 * Loads the message box's count, letters and texts from the server and takes the rewards of chosen
 * letters. Texts are kept by type, apart from the letters, so a letter answer is followed by a
 * request for just those types that have no text yet. A take keeps its letter numbers in
 * take_msg_list_ until the answer; do_after_take then uses them to remove the letters, collect
 * their rewards and refresh the listeners.
 */
#include "services/message_box_connect_mgr.h"

#include <algorithm>
#include <memory>
#include <string>
#include <unordered_set>

#include "frame/game_info_mgr.h"
#include "frame/util_mgr.h"
#include "goods/reward_data_list.h"
#include "goods/reward_mgr.h"
#include "network/answer_rows.h"
#include "network/game_request.h"
#include "network/packet_enum.h"
#include "network/session.h"
#include "network/util_network.h"
#include "services/answer_rows.h"
#include "services/message_box_info_mgr.h"
#include "services/message_box_mgr.h"
#include "services/mission_feedback.h"

namespace ns_message_box {
namespace {

using ns_network::game_request;
using ns_network::packet_enum;
using ns_network::answer_rows::bind_answer;

constexpr int COUNT_WIDTH = 1;
constexpr int LETTER_WIDTH = 5;
constexpr int TEXT_WIDTH = 2;
constexpr int ROWS_AFTER = 1;

ns_network::session& session() { return ns_network::session::instance(); }
message_box_info_mgr& store() { return message_box_info_mgr::instance(); }

std::string joined(const std::vector<int32_t>& in_list) {
  return util_network::instance().convert_list_to_str(in_list, ",");
}

// The text types of the held letters that have no text yet, each once.
std::vector<int32_t> missing_text_types() {
  std::vector<int32_t> types;
  std::unordered_set<int32_t> seen;
  const message_box_text_info_mgr& texts = message_box_text_info_mgr::instance();
  for (int32_t no : store().index_list()) {
    const auto letter = store().get_item(no);
    // The insert reports whether the type is new. Held types 3, 5, 3 with a text present for 5
    // give the list [3].
    if (letter && !texts.has_text(letter->type()) && seen.insert(letter->type()).second) types.push_back(letter->type());
  }
  return types;
}

}  // namespace

message_box_connect_mgr& message_box_connect_mgr::instance() {
  static message_box_connect_mgr mgr;
  return mgr;
}

bool message_box_connect_mgr::count_get() {
  return game_request().add_db_idx().send(packet_enum::MESSAGE_BOX_COUNT_GET_REQ,
                                          bind_answer(*this, &message_box_connect_mgr::onCountGetAns), false);
}

// Reading starts at io_index, so the caller decides where the count rows begin. A cut list returns
// 0 and leaves the alarm count alone.
int message_box_connect_mgr::count_retrieve(const lib_network::packet* in_fields, int& io_index) {
  const auto rows = ns_services::whole_rows(in_fields, COUNT_WIDTH, io_index);
  if (!rows) return 0;
  for (const lib_network::packet_row& row : *rows) store().set_alarm_count(util_mgr::instance().convert_to_int(row, 0, -1));
  return 1;
}

bool message_box_connect_mgr::message_get() {
  // The letters are dropped before the request goes out, so a reader finds an empty store until
  // the answer arrives.
  store().reset();
  return game_request().add_db_idx().send(packet_enum::MESSAGE_BOX_GET_REQ,
                                          bind_answer(*this, &message_box_connect_mgr::onMessageGetAns), false);
}

bool message_box_connect_mgr::message_text_get(const std::vector<int32_t>& in_types) {
  if (in_types.empty()) return false;
  // The texts depend on the language and not on the player, so the request carries the language
  // but no uid.
  return game_request::without_uid()
      .add("lang_type", static_cast<int64_t>(game_info_mgr::instance().lang_type()))
      .add("msg_list", joined(in_types))
      .send(packet_enum::MESSAGE_BOX_TEXT_GET_REQ, bind_answer(*this, &message_box_connect_mgr::onMessageTextGetAns),
            false);
}

bool message_box_connect_mgr::take(const std::vector<int32_t>& in_numbers) {
  const std::string list = joined(in_numbers);
  // Without any letter numbers there is nothing to take, and no request is sent.
  if (list.empty()) return false;
  if (!game_request()
           .add("msg_list", list)
           .add_db_idx()
           .send(packet_enum::MESSAGE_BOX_TAKE_REQ, bind_answer(*this, &message_box_connect_mgr::onTakeAns), true,
                 true))
    return false;
  // Stored only after send has accepted the request, so a refused one doesn't overwrite the
  // numbers of a take still waiting for its answer.
  take_msg_list_ = in_numbers;
  return true;
}

void message_box_connect_mgr::onCountGetAns(const lib_network::packet* in_fields) {
  // A missing answer is passed over quietly; an answer with a result other than 1 is reported as a
  // server error.
  if (!game_request::has_answer(in_fields)) return;
  if (game_request::result_of(in_fields) != 1) {
    session().server_error("message_box_count_get");
    return;
  }
  int index = ROWS_AFTER;
  count_retrieve(in_fields, index);
}

void message_box_connect_mgr::onMessageGetAns(const lib_network::packet* in_fields) {
  if (game_request::result_of(in_fields) != 1) {
    session().server_error("message_box_get");
    return;
  }
  int index = ROWS_AFTER;
  const auto rows = ns_services::whole_rows(in_fields, LETTER_WIDTH, index);
  if (!rows) return;
  // message_get has already emptied the store, but with two requests under way the second answer
  // would otherwise be mixed with the letters of the first.
  store().reset();
  const util_mgr& util = util_mgr::instance();
  for (const lib_network::packet_row& row : *rows)
    store().add_item(util.convert_to_int(row, 0, -1), util.convert_to_int(row, 1, -1), util.convert_to_int(row, 2, -1),
                     util.convert_to_int(row, 3, -1), util.convert_to_long(row, 4, -1));
  // This must follow the loop above, because the types are gathered from the letters now in the
  // store.
  const std::vector<int32_t> types = missing_text_types();
  if (!types.empty() && game_info_mgr::instance().lang_type() != lang_enum::lang_type::NONE) message_text_get(types);
  // The letters are announced without waiting for their texts, which follow later with
  // dispatch_text_refresh. With the language NONE no texts are requested, but the letters are
  // announced all the same.
  message_box_mgr::instance().dispatch_count_refresh();
  message_box_mgr::instance().dispatch_refresh();
}

void message_box_connect_mgr::onMessageTextGetAns(const lib_network::packet* in_fields) {
  if (!game_request::has_answer(in_fields)) return;
  if (game_request::result_of(in_fields) != 1) {
    session().server_error("message_box_text_get");
    return;
  }
  int index = ROWS_AFTER;
  const auto rows = ns_services::whole_rows(in_fields, TEXT_WIDTH, index);
  if (!rows) return;
  // A row is a text type and its text, so one row serves all held letters of that type.
  for (const lib_network::packet_row& row : *rows)
    message_box_text_info_mgr::instance().add_item(util_mgr::instance().convert_to_int(row, 0, -1), row[1]);
  message_box_mgr::instance().dispatch_text_refresh();
}

void message_box_connect_mgr::onTakeAns(const lib_network::packet* in_fields) {
  // Comes before the result check, so that the loading display goes away after a refusal too.
  session().hide_loading();
  if (game_request::result_of(in_fields) != 1) {
    session().server_error("message_box_take 1");
    return;
  }
  if (do_after_take() != 1) session().server_error("message_box_take. do_after");
}

int message_box_connect_mgr::do_after_take() {
  // An answer with no take pending gives 0, which onTakeAns reports as an error.
  if (!take_msg_list_) return 0;
  const std::vector<int32_t> numbers = std::move(*take_msg_list_);
  // Moving the vector out leaves the optional engaged, so it needs this reset. Done before the
  // work below, it makes a second answer to the same take find nothing pending.
  take_msg_list_.reset();
  if (numbers.empty()) return 0;
  std::vector<int32_t> types;
  auto rewards = std::make_shared<ns_reward::reward_data_list>();
  for (int32_t no : numbers) {
    const auto letter = store().get_item(no);
    // A letter that has left the store since the request adds no type and no reward.
    if (!letter) continue;
    // Types are collected once each, rewards once per letter: two letters of reward type 1 with
    // values 10 and 20 give types [1] and two reward entries.
    if (std::find(types.begin(), types.end(), letter->reward_type()) == types.end())
      types.push_back(letter->reward_type());
    rewards->add_item(letter->reward_type(), letter->reward_index(), letter->reward_value());
    store().remove_item(no);
  }
  ns_mission::play_level_up();
  // Sent after the loop, so listeners see the store without any of the taken letters and are
  // called once per take rather than once per letter.
  message_box_mgr::instance().dispatch_count_refresh();
  message_box_mgr::instance().dispatch_refresh();
  const ns_reward::reward_mgr& reward = ns_reward::reward_mgr::instance();
  reward.reward_get_after_take(&types);
  // If every letter was skipped there is no result to show, yet the take still counts as done and
  // returns 1.
  if (!rewards->items().empty()) reward.show_take_result_popup(rewards, false);
  return 1;
}

}  // namespace ns_message_box
