/*
 * Turns the stage just played and its record into a state and a stage index, which set_next_stage
 * stores and show_next_stage_error later reads to pick its text. Only NORMAL comes with an index;
 * the other states store -1. The links come from the stage itself, while map_mgr tells which
 * linked stages are normal and which one was played before.
 */
#include "battle/stage_battle/util_next_stage.h"

#include <string>
#include <vector>

#include "frame/lang_mgr.h"
#include "ui/notice_mgr.h"
#include "ui/popup_mgr.h"
#include "world_map/map_mgr.h"
#include "world_map/stage_data.h"
#include "world_map/stage_info.h"

namespace ns_scene_game {
namespace {

constexpr int32_t LV_NEVER_CLEARED = 1;

int32_t first_normal(const std::vector<int32_t>& in_indexes) {
  const map::map_mgr& maps = map::map_mgr::instance();
  for (const int32_t index : in_indexes)
    if (maps.is_normal_stage(index)) return index;
  return -1;
}

}  // namespace

void util_next_stage::set_next_stage(const map::stage_data* in_stage, const map::stage_info* in_record,
                                     bool in_is_auto_branch_move) {
  // A record at level 1 or below counts as never cleared and offers nothing, whatever the links
  // say.
  if (!in_stage || !in_record || in_record->lv() <= LV_NEVER_CLEARED) {
    set(NONE, -1);
    return;
  }
  const int32_t other_route = get_play_enable_prev_stage_index(in_stage);
  const std::vector<int32_t>& next = in_stage->stage_index_next_list();
  if (!next.empty()) {
    // With next = {12} and other_route = 8 a manual move stops at BRANCH, though only one next
    // stage exists; an auto move goes on and takes 12 if it is normal.
    if (!in_is_auto_branch_move && (next.size() >= 2 || other_route >= 0)) {
      set(BRANCH, -1);
      return;
    }
    if (const int32_t normal = first_normal(next); normal >= 0) {
      set(NORMAL, normal);
      return;
    }
  }
  // Reached when there is no next stage or none of them is normal, so the other route is the last
  // choice before ALL_CLEAR.
  if (other_route >= 0)
    set(NORMAL, other_route);
  else
    set(ALL_CLEAR, -1);
}

int32_t util_next_stage::get_play_enable_prev_stage_index(const map::stage_data* in_stage) const {
  if (!in_stage || in_stage->stage_index_prev_list().size() < 2) return -1;
  const map::map_mgr& maps = map::map_mgr::instance();
  for (const int32_t index : in_stage->stage_index_prev_list())
    if (index >= 0 && index != maps.prev_played_stage_index() && maps.is_normal_stage(index)) return index;
  return -1;
}

bool util_next_stage::show_next_stage_error(const logic::enums::callback_with_obj& in_on_confirm) const {
  const lang_mgr& lang = lang_mgr::instance();
  if (next_stage_state_ != ALL_CLEAR && next_stage_state_ != BRANCH)
    return ns_notice::notice_mgr::instance().show_error_notice("ERROR_NONE");
  const std::string& reason = lang.get_text(next_stage_state_ == ALL_CLEAR ? "CURRENT_ROUTE_CLEAR" : "NEXT_STAGE_BRANCH");
  const std::string message = reason + "\n" + lang.get_text("GO_MAP");
  return ns_popup::popup_mgr::instance().show_common_confirm_popup(std::string(), message, in_on_confirm, nullptr, {},
                                                                   nullptr, lang.get_text("CONFIRM"), true);
}

}  // namespace ns_scene_game
