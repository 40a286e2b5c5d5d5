/*
 * Pulls the rewards reserved on the server and gives them on the client. reserve_get sends the
 * request and onReserveGetAns handles its answer in two passes: the first only checks that every
 * reward kind can be handled, the second takes the rows. After the second pass the server's list
 * is cleaned and the popup shown.
 */
#include "goods/reward_connect_mgr.h"

#include <any>
#include <memory>
#include <string>

#include "engine/diagnostics.h"
#include "goods/reward_box_answer.h"
#include "goods/reward_mgr.h"
#include "network/answer_rows.h"
#include "network/game_request.h"
#include "network/packet_enum.h"

namespace ns_reward {
namespace {

using ns_network::packet_enum;
namespace answer = ns_reward_box::reward_box_answer;

// The "type|index|value" form used in the reports, so a lost row can be identified from the
// diagnostics.
std::string str_row(const answer::reserve_row& in_row) {
  return std::to_string(in_row.type) + "|" + std::to_string(in_row.index) + "|" + std::to_string(in_row.value);
}

}  // namespace

reward_connect_mgr& reward_connect_mgr::instance() {
  static reward_connect_mgr mgr;
  return mgr;
}

bool reward_connect_mgr::send_uid_only(std::string_view in_name, bool in_with_answer, bool in_is_unique) {
  // Stays empty when no answer is wanted, as for the clean.
  lib_network::answer_callback callback;
  if (in_with_answer) callback = ns_network::answer_rows::bind_answer(*this, &reward_connect_mgr::onReserveGetAns);
  return ns_network::game_request().add_db_idx().send(in_name, std::move(callback), in_is_unique);
}

bool reward_connect_mgr::reserve_get() { return send_uid_only(packet_enum::REWARD_RESERVE_GET_REQ, true, true); }

bool reward_connect_mgr::reserve_clean() {
  return send_uid_only(packet_enum::REWARD_RESERVE_CLEAN_REQ, false, false);
}

void reward_connect_mgr::onReserveGetAns(const lib_network::packet* in_fields) {
  // A missing result field reads as -1 and is refused like any result other than 1.
  if (!in_fields || answer::int_field(*in_fields, 1, -1) != 1) return;
  const auto rows = answer::read_reserve_rows(*in_fields);
  if (!rows || rows->empty()) return;
  const reward_mgr& rewards = reward_mgr::instance();
  // A reward kind whose owner is not wired in this build would be cleaned on
  // the server for good: take nothing and clean nothing until it is. A row of
  // no reward kind gives nothing in any build, so it holds nothing back.
  for (const answer::reserve_row& row : *rows) {
    // This pass must finish before the first take. Were the check made inside the take loop, rows
    // ahead of an unwired kind would already be given while the server still held them, and the
    // next pull would give them again.
    if (!reward_mgr::is_reward_kind(row.type) || rewards.has_owner(row.type)) continue;
    engine::report(TAG, "reserved reward of kind " + std::to_string(row.type) +
                            " not wired in this build; nothing taken or cleaned");
    return;
  }
  auto taken = std::make_shared<reward_data_list>();
  for (const answer::reserve_row& row : *rows) {
    if (!reward_mgr::is_reward_kind(row.type)) {
      engine::report(TAG, "reserved reward " + str_row(row) + " not a reward kind");
      continue;
    }
    const auto result = rewards.take(row.type, row.index, row.value, std::any(), true, true, true);
    // Rows of the same type and index merge in this list, so the popup shows one entry with the
    // summed amount.
    if (result)
      taken->add_item(result->get_reward_data().get());
    else
      engine::report(TAG, "reserved reward " + str_row(row) + " not taken");
  }
  // The request carries no row list, so it cannot spare single rows; that is why failed ones are
  // reported above.
  reserve_clean();
  rewards.show_take_result_popup(taken, false);
}

}  // namespace ns_reward
