/*
 * Holds the player's and the opponent's records and stands between the answer handlers, the
 * screens and the popups. Lists reach the screens through events, results through popups that are
 * checked first and then opened by one helper. A battle ends in set_result, which sends the end
 * request and only then clears the opponent here and in the shared PvP stores.
 */
#include "arena/pvp/pvp_basic_mgr.h"

#include <any>

#include "arena/pvp/pvp_basic_connect_mgr.h"
#include "arena/pvp/pvp_mgr.h"
#include "frame/lang_mgr.h"
#include "frame/scene_enum.h"
#include "network/session.h"
#include "ui/popup_mgr.h"
#include "world_map/holly_mgr.h"

namespace ns_pvp_basic {

namespace {

using index = ns_popup::popup_enum::index;

// The parameters travel as std::any, which gives a value back only under the exact type it was
// stored with. Changing a type or the order in a list below therefore means changing the popup
// that reads it.
bool show(index in_type, std::vector<std::any> in_params) {
  return ns_popup::popup_mgr::instance().show_using_params(in_type, in_params);
}

}  // namespace

pvp_basic_mgr& pvp_basic_mgr::instance() {
  static pvp_basic_mgr mgr;
  return mgr;
}

// An empty list and a list nobody listens for both give false, so the result can't tell the two
// apart.
bool pvp_basic_mgr::dispatch_ranking_refresh(const std::vector<ranking_data>& in_list) {
  return !in_list.empty() && event_ranking_refresh.dispatch(in_list);
}

bool pvp_basic_mgr::dispatch_hall_of_fame_refresh(const std::vector<hall_of_fame_data>& in_list) {
  return !in_list.empty() && event_hall_of_fame_refresh.dispatch(in_list);
}

bool pvp_basic_mgr::dispatch_battle_result_refresh(const std::vector<battle_result_data>& in_list) {
  return !in_list.empty() && event_battle_result_refresh.dispatch(in_list);
}

bool pvp_basic_mgr::set_result(ns_pvp::pvp_enum::battle_result in_result) {
  // A copy, not a reference into enemy_info_, so the uid stays whole whatever the calls below do
  // to that record.
  const std::string uid = enemy_info_.uid();
  if (uid.empty()) return false;
  ns_network::session::instance().check_exception();
  // Sent before anything is cleared: after a refusal the opponent is still known, and set_result
  // can be called again.
  if (!pvp_basic_connect_mgr::instance().pvp_end(uid, in_result)) return false;
  // Two separate stores: this clears the arena's record of the opponent, the next line the loaded
  // line-up. With the uid gone, a second set_result returns false at the top.
  reset_enemy_info();
  ns_pvp::pvp_mgr::instance().reset_enemy_info();
  return true;
}

bool pvp_basic_mgr::show_result(int32_t in_score, int32_t in_score_diff, int32_t in_rank,
                                const std::string& in_enemy_name, const ns_reward::reward_data* in_reward_data) {
  // A loss passes: a difference of -12 at rank 340 opens the popup, a difference of 0 at the same
  // rank doesn't.
  if (in_score_diff == 0 || in_rank < 1 || !in_reward_data) return false;
  return show(index::PVP_BASIC_RESULT,
              {in_score, in_score_diff, in_rank, in_enemy_name, ns_reward::reward_data(in_reward_data)});
}

bool pvp_basic_mgr::show_season_result(int32_t in_score, int32_t in_win, int32_t in_lose, int32_t in_rank,
                                       const ns_reward::reward_data* in_reward1_data,
                                       const ns_reward::reward_data* in_reward2_data) {
  // The null checks stand before is_valid(), so a missing reward is never dereferenced.
  if (in_rank < 1 || !in_reward1_data || !in_reward2_data || !in_reward1_data->is_valid() ||
      !in_reward2_data->is_valid())
    return false;
  return show(index::PVP_BASIC_SEASON_RESULT, {in_score, in_win, in_lose, in_rank,
                                               ns_reward::reward_data(in_reward1_data),
                                               ns_reward::reward_data(in_reward2_data)});
}

bool pvp_basic_mgr::show_select_popup(select_type in_type, int32_t in_hero_index) {
  // The enum is cast because std::any would otherwise hold a select_type, which can't be read back
  // as int32_t.
  return show(index::PVP_BASIC_SELECT, {static_cast<int32_t>(in_type), in_hero_index});
}

std::string pvp_basic_mgr::str_set(int32_t in_index) {
  if (in_index == 0) return lang_mgr::instance().get_text("GUILD_ATTACK");
  if (in_index == 1) return lang_mgr::instance().get_text("GUILD_DEFENSE");
  return "";
}

bool pvp_basic_mgr::is_play_enable(bool in_is_show_popup) {
  return ns_holly::holly_mgr::instance().check_clear_prev_stage(ns_scene::scene_enum::PVP_BASIC, in_is_show_popup);
}

// Clears both player records but leaves season_ as it is.
bool pvp_basic_mgr::reset() {
  my_info_.reset();
  enemy_info_.reset();
  return true;
}

// reset() is virtual, so an arena record passed through the base pointer also gets its attack
// count back to -1 and its party shown again.
bool pvp_basic_mgr::reset_user_info(ns_pvp::pvp_user_info* in_user_info) {
  return in_user_info && in_user_info->reset();
}

}  // namespace ns_pvp_basic
