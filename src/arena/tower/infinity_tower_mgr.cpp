/*
 * Computes the tower's floor rules and relays its events. The return floor and the reward both
 * start from a trophy ratio read through tower_links, which is bounded here; the results are then
 * rounded up in single precision. The dispatch methods defined here check their argument first, so
 * listeners get no null record, empty list or floor below 1.
 */
#include "arena/tower/infinity_tower_mgr.h"

#include <algorithm>
#include <cmath>

#include "arena/tower/infinity_tower_enum.h"
#include "arena/tower/infinity_tower_info_mgr.h"
#include "arena/tower/tower_links.h"
#include "frame/lang_mgr.h"
#include "ui/popup_mgr.h"
#include "world_map/world_map_links.h"

namespace ns_infinity_tower {
namespace {

using E = infinity_tower_enum;

float trophy_ratio(int32_t in_index) {
  // An unset trophy link counts as ratio 0, which leaves the return ratio at its 0.1 default and
  // the reward without a trophy bonus.
  const tower_links& links = tower_links::instance();
  return links.trophy_ratio ? links.trophy_ratio(in_index) : 0.0f;
}

bool show(ns_popup::popup_enum::index in_index) { return ns_popup::popup_mgr::instance().show(in_index, {}); }

}  // namespace

infinity_tower_mgr& infinity_tower_mgr::instance() {
  static infinity_tower_mgr mgr;
  return mgr;
}

bool infinity_tower_mgr::dispatch_ranking_refresh(const std::vector<infinity_tower_ranking_data>* in_list) {
  return in_list && !in_list->empty() && event_ranking_refresh.dispatch(*in_list);
}

bool infinity_tower_mgr::dispatch_my_record_refresh(const infinity_tower_ranking_data* in_record) {
  return in_record && event_my_record_refresh.dispatch(*in_record);
}

bool infinity_tower_mgr::dispatch_current_lv_refresh(int32_t in_floor) {
  return in_floor >= 1 && event_current_lv_refresh.dispatch(in_floor);
}

map::map_enum::battle_type infinity_tower_mgr::get_battle_type(int32_t in_floor) {
  if (in_floor < 1) return map::map_enum::VS;
  // Tested before the three-way cycle, so each hundredth floor is OFFENSE whatever its block
  // gives.
  if (in_floor % 100 == 0) return map::map_enum::OFFENSE;
  switch (util_monster::block_of(in_floor) % 3) {
    case 0: return map::map_enum::DEFENSE;
    case 1: return map::map_enum::VS;
    default: return map::map_enum::OFFENSE;
  }
}

float infinity_tower_mgr::return_stage_buff_ratio_trophy() const { return trophy_ratio(TROPHY_RETURN_STAGE); }

float infinity_tower_mgr::return_stage_buff_ratio() const {
  const float sum = return_stage_buff_ratio_trophy() + E::RETURN_STAGE_RATIO_DEFAULT;
  // The trophy adds to the 0.1 default: 0.2 gives about 0.3, while 0.9 gives 1.0 and is cut to
  // 0.8.
  return std::clamp(sum, E::RETURN_STAGE_RATIO_DEFAULT, E::RETURN_RATIO_MAX);
}

int32_t infinity_tower_mgr::get_new_stage_lv(int32_t in_floor) const {
  if (in_floor < 1) return -1;
  // Single precision is part of the rule: with a trophy of 0.2, floor 100 gives slightly more than
  // 30 and rounds up to 31. The guard above keeps the clamp's bounds in order.
  const float product = return_stage_buff_ratio() * static_cast<float>(in_floor);
  return std::clamp(static_cast<int32_t>(std::ceil(product)), 1, in_floor);
}

float infinity_tower_mgr::return_reward_buff_ratio_trophy() const { return trophy_ratio(TROPHY_RETURN_REWARD); }

float infinity_tower_mgr::return_reward_buff_ratio() const {
  return std::clamp(return_reward_buff_ratio_trophy(), 0.0f, E::RETURN_REWARD_BUFF_RATIO_MAX);
}

int32_t infinity_tower_mgr::get_reward_value(int32_t in_floor, bool in_is_buff) const {
  if (in_floor < 1) return -1;
  float ratio = return_reward_buff_ratio();
  // Added after the clamp, so a trophy at the 1.0 cap with the boost gives a ratio of 1.2.
  if (in_is_buff) ratio += E::RETURN_REWARD_BUFF_RATIO_STAR_STONE;
  const int32_t base = E::REWARD_VALUE_ADD * in_floor;
  const float bonus = ratio * static_cast<float>(base);
  // Only the bonus is rounded: floor 20 has base 100, and a ratio of 0.1 + 0.2 adds 31, in all
  // 131.
  return base + static_cast<int32_t>(std::ceil(bonus));
}

std::string infinity_tower_mgr::str_name_lv() const {
  const int32_t floor = infinity_tower_info_mgr::instance().current_lv();
  if (floor < 1) return {};
  return lang_mgr::instance().get_text("INFINITY_TOWER") + " " + std::to_string(floor) + "F";
}

bool infinity_tower_mgr::is_play_enable(bool in_is_show_popup) const {
  // The stage table's own check, as every special place of the world map asks it.
  const auto& check = map::world_map_links::instance().check_clear_prev_stage;
  return check && check(data_.stage_index(), lang_mgr::instance().get_text("INFINITY_TOWER"), in_is_show_popup);
}

bool infinity_tower_mgr::show_select_popup() const { return show(ns_popup::popup_enum::index::INFINITY_TOWER_SELECT); }
bool infinity_tower_mgr::show_return_popup() const { return show(ns_popup::popup_enum::index::INFINITY_TOWER_RETURN); }
bool infinity_tower_mgr::show_maintenance_popup() const {
  return show(ns_popup::popup_enum::index::INFINITY_TOWER_MAINTENANCE_POPUP);
}

}  // namespace ns_infinity_tower
