/*
 * Opens a held reward box in two phases. open_using_key checks the box, its data row and the
 * player's keys, then sends the request; open_after_packet_receive does the client's part once the
 * opening is confirmed. That second phase draws a prize, takes it, removes the box and shows the
 * result, in that order. Both phases go through held_row, so a box that has left the inventory
 * ends with a toast and 0.
 */
#include "goods/reward_box_util_open.h"

#include <any>
#include <array>
#include <string>
#include <vector>

#include "engine/diagnostics.h"
#include "engine/random.h"
#include "frame/sound_mgr.h"
#include "goods/reward_box_connect_mgr.h"
#include "goods/reward_box_info_mgr.h"
#include "goods/reward_box_key_info_mgr.h"
#include "goods/reward_mgr.h"
#include "ui/notice_mgr.h"
#include "ui/popup_mgr.h"

namespace ns_reward_box {
namespace {

using popup_index = ns_popup::popup_enum::index;
using key_grade = ns_reward_box_key::reward_box_key_enum::index;

// Maps an error code to its text key. Both "not exist" codes share one text, so the toast alone
// does not tell a missing box from a missing prize. END and unknown codes give "ERROR_NONE".
const char* error_key(int32_t in_error) {
  switch (in_error) {
    case util_open::NOT_EXIST:
    case util_open::NOT_EXIST_REWARD:
      return "ERROR_NOT_EXIST";
    case util_open::ALREADY_COMPLETE:
      return "ERROR_ALREADY_COMPLETE";
    case util_open::NOT_COMPLETE:
      return "ERROR_NOT_COMPLETE";
    case util_open::KEY_SHORTAGE:
      return "ERROR_KEY_SHORTAGE";
    default:
      return "ERROR_NONE";
  }
}

bool has_keys(const reward_box_data& in_row) {
  // key_index is cast to the enum below, so it must lie in 0..END-1. A row outside that range
  // counts as having no keys and ends as KEY_SHORTAGE.
  if (in_row.key_index() < 0 || in_row.key_index() >= key_grade::END) return false;
  return ns_reward_box_key::reward_box_key_info_mgr::instance().has_item(static_cast<key_grade>(in_row.key_index()),
                                                                         in_row.key_count());
}

}  // namespace

void util_open::notice_error(int32_t in_error) const { ns_notice::notice_mgr::instance().show_error_notice(error_key(in_error)); }

// Looks the box up again by inventory index instead of relying on the pointer given, because the
// popup's box may no longer be held. The toast is raised here, so callers just return 0 on null. A
// null in_box takes the same path.
std::shared_ptr<reward_box_data> util_open::held_row(const reward_box_info* in_box) const {
  const auto held = in_box ? reward_box_info_mgr::instance().get_item(in_box->inventory_index()) : nullptr;
  auto row = held ? local_data::instance().get_data_using_index(held->reward_box_index()) : nullptr;
  if (!row) notice_error(NOT_EXIST);
  return row;
}

int util_open::open_using_key(const reward_box_info* in_box) {
  const auto row = held_row(in_box);
  if (!row) return 0;
  // A COMPLETE box needs no key, so it is refused before the keys are counted.
  if (in_box->state() == reward_box_enum::COMPLETE) {
    notice_error(ALREADY_COMPLETE);
    return 0;
  }
  if (!has_keys(*row)) {
    notice_error(KEY_SHORTAGE);
    return 0;
  }
  return reward_box_connect_mgr::instance().receive(in_box->inventory_index(), true);
}

int util_open::open_after_packet_receive(const reward_box_info* in_box, bool in_is_force) {
  const auto row = held_row(in_box);
  if (!row) return 0;
  // Force skips only this state check; the box must still be held and have a row.
  if (!in_is_force && in_box->state() != reward_box_enum::COMPLETE) {
    notice_error(NOT_COMPLETE);
    return 0;
  }
  // The prize is drawn before anything changes, so with no prize to give the function ends without
  // a take or a removal.
  const auto prize = get_random_reward_data(&row->reward_list());
  if (!prize) {
    notice_error(NOT_EXIST_REWARD);
    return 0;
  }
  const int32_t grade = row->index();
  // Only a null result counts as a failed take. It is kept in a flag because the box is removed
  // and its popup hidden in both cases, before the outcome is shown.
  const bool is_taken = ns_reward::reward_mgr::instance().take_using_data(prize.get(), true, true, true) != nullptr;
  // The server has opened the box whatever the take gives.
  reward_box_info_mgr::instance().remove_item(in_box->inventory_index(), true, true);
  ns_popup::popup_mgr::instance().hide(popup_index::REWARD_BOX_OVERVIEW_HAVE, true);
  if (!is_taken) {
    engine::report(TAG, "box of grade " + std::to_string(grade) + ": prize " + std::to_string(prize->type()) + "|" +
                            std::to_string(prize->index()) + "|" + std::to_string(prize->value()) +
                            " could not be taken");
    notice_error(NOT_EXIST_REWARD);
    return 1;
  }
  // The sound manager may be absent; the result is then shown without the effect.
  if (ns_sound::sound_mgr* sound = ns_sound::sound_mgr::instance())
    sound->play_effect(ns_sound::sound_mgr::effect_type::LEVEL_UP, 1.0f, false);
  show_result(grade, prize);
  return 1;
}

void util_open::show_result(int32_t in_grade, const std::shared_ptr<ns_reward::reward_data>& in_prize) {
  // The result popup gets its parameters by position: the box row's index first, then the prize.
  const std::array<std::any, 2> params = {in_grade, in_prize};
  ns_popup::popup_mgr::instance().show_using_params(popup_index::REWARD_BOX_RESULT, params);
}

// Returns positions instead of prizes, so the caller can map a draw back to the full list. A null
// list gives an empty result. A prize must pass both the check on its type and the check on its
// exact type and index.
std::vector<size_t> util_open::givable_prizes(const reward_minmax_list* in_list) {
  std::vector<size_t> out;
  if (!in_list) return out;
  const ns_reward::reward_mgr& rewards = ns_reward::reward_mgr::instance();
  // A prize the client cannot give would burn the box for nothing.
  for (size_t i = 0; i < in_list->size(); ++i) {
    const auto& prize = *(*in_list)[i];
    if (rewards.is_enable_take(prize.type(), 0) && rewards.can_give(prize.type(), prize.index())) out.push_back(i);
  }
  return out;
}

std::shared_ptr<ns_reward::reward_data> util_open::get_random_reward_data(const reward_minmax_list* in_list) const {
  const std::vector<size_t> takeable = givable_prizes(in_list);
  if (takeable.empty()) return nullptr;
  // The draw is over takeable, not the full list, so refused prizes do not skew the odds. With 5
  // prizes of which 0, 2 and 4 are takeable, the range is 0 to 3 and a draw of 1 gives position 2
  // of the list.
  const int32_t drawn = engine::logic_random().range(0, static_cast<int32_t>(takeable.size()));
  const auto& prize = (*in_list)[takeable[static_cast<size_t>(drawn)]];
  // The amount is rolled once here and stored, so the take, the report and the popup all use the
  // same number.
  return std::make_shared<ns_reward::reward_data>(prize->type(), prize->index(), prize->random_value());
}

}  // namespace ns_reward_box
