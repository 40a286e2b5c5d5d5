/*
 * Turns owned trophies into team-wide buffs, raises a trophy's level against goods, and draws a
 * trophy the player does not own yet. The buff refresh reads the store of the side it is given,
 * while the level-up and the draw work on the player's own store. A level-up checks everything
 * first, then pays, then raises the level and announces it. The draw filters a reward list down to
 * candidates and adds the chosen one to the store.
 */
#include "services/trophy_utils.h"

#include <string>

#include "abilities/util_str.h"
#include "combat/global_buff_mgr.h"
#include "frame/lang_mgr.h"
#include "frame/util_mgr.h"
#include "goods/goods_mgr.h"
#include "services/mission_feedback.h"
#include "services/trophy_data.h"
#include "services/trophy_info.h"
#include "services/trophy_mgr.h"
#include "ui/notice_mgr.h"
#include "units/unit_mgr.h"

namespace ns_trophy {

bool util_buff::refresh_global_buff(int32_t in_scene_index, int32_t in_team, bool in_is_force) {
  if (in_scene_index == SCENE_NONE || check_refresh(in_scene_index, in_is_force) == 0) return false;
  const trophy_info_mgr& store = trophy_info_mgr::get_info_mgr(in_team);
  const ns_global_buff::global_buff_mgr& buffs = ns_global_buff::global_buff_mgr::instance();
  // Clearing before adding keeps a repeated refresh from stacking the same abilities twice. It
  // also runs for an empty store, so old trophy buffs go even when the result is false.
  buffs.reset_part(in_team, in_scene_index, PART_TYPE);
  const std::vector<int32_t>& owned = store.index_list();
  for (int32_t index : owned) {
    const trophy_info_ptr item = store.get_item(index);
    // A missing item or one without an ability is passed over, and the others still count.
    if (item && item->ability()) buffs.add(in_scene_index, PART_TYPE, item->ability(), {in_team, -1, -1, -1, -1});
  }
  if (owned.empty()) return false;
  ns_unit::unit_mgr::instance().reset_did_refresh_stat();
  return true;
}

// in_lv is the level to reach, not the current one. With cost 100 and cost_inc 50, level 2 costs
// 150 and level 4 costs 250.
int64_t util_reinforcement::get_cost(const trophy_data* in_data, int32_t in_lv) {
  if (!in_data || in_lv > in_data->max_lv()) return -1;
  if (in_lv < 2) return in_data->cost();
  // Both parts are widened to 64 bits before the multiplication, so the product is not cut to 32
  // bits.
  return static_cast<int64_t>(in_data->cost()) + static_cast<int64_t>(in_lv - 1) * in_data->cost_inc();
}

// At the maximum level, lv + 1 exceeds max_lv, so the static overload answers -1 here too.
int64_t util_reinforcement::get_cost(int32_t in_index) const {
  const int32_t lv = trophy_info_mgr_my::instance().get_level(in_index);
  if (in_index < 0 || lv < 1) return -1;
  return get_cost(local_data::instance().get_data_using_index(in_index).get(), lv + 1);
}

bool util_reinforcement::reinforcement(int32_t in_index) const {
  trophy_info_mgr& store = trophy_info_mgr_my::instance();
  const auto row = local_data::instance().get_data_using_index(in_index);
  const int32_t lv = store.get_level(in_index);
  if (in_index < 0 || lv < 1 || !row || lv >= row->max_lv()) return false;
  const int64_t cost = get_cost(row.get(), lv + 1);
  // Catches the -1 of get_cost and also a price of zero, so a level without a price cannot be
  // bought.
  if (cost <= 0) return false;
  // Payment is the last step that can refuse. The level is raised only after it, so a failed
  // payment leaves the trophy as it was.
  if (!ns_goods::goods_mgr::instance().sub_goods(row->cost_type(), row->cost_index(), cost, "trophy reinforcement",
                                                 true, false, true))
    return false;
  store.reinforcement(in_index, row->cost_type(), row->cost_index(), cost);
  trophy_mgr::instance().dispatch_item_refresh(in_index);
  // lv was read before the raise, so lv + 1 is the level just reached. The notice's result is
  // ignored, as the level-up already stands.
  show_succ_notice(*row, lv + 1);
  ns_mission::play_level_up();
  return true;
}

// in_lv is the new level: 4 fills {1} with 3 and {2} with 4.
bool util_reinforcement::show_succ_notice(const trophy_data& in_data, int32_t in_lv) {
  if (in_lv < 2) return false;
  std::string text = lang_mgr::instance().get_text("ARTIFACT_LEVELUP_RESULT_NOTICE");
  ns_ability::util_str::replace_all(text, "{0}", in_data.name());
  ns_ability::util_str::replace_all(text, "{1}", std::to_string(in_lv - 1));
  ns_ability::util_str::replace_all(text, "{2}", std::to_string(in_lv));
  return ns_notice::notice_mgr::instance().show_notice(text);
}

// A missing list and a fully owned one both give an empty result. A trophy listed twice takes two
// places among the candidates.
std::vector<int32_t> util_random::make_take_enable_list(int32_t in_list_index) {
  std::vector<int32_t> candidates;
  const auto list = local_reward_list_data::instance().get_data_using_index(in_list_index);
  if (!list) return candidates;
  const trophy_info_mgr& store = trophy_info_mgr_my::instance();
  for (int32_t trophy : list->trophy_index_list())
    if (trophy >= 0 && !store.has_item(trophy)) candidates.push_back(trophy);
  return candidates;
}

int32_t util_random::take(int32_t in_list_index) const {
  const std::vector<int32_t> candidates = make_take_enable_list(in_list_index);
  if (candidates.empty()) return -1;
  // The result is used as an index without a check, so it must stay below the size: 0 to 2 for
  // three candidates.
  const int32_t at = util_mgr::instance().random_value(0, static_cast<int32_t>(candidates.size()));
  const int32_t drawn = candidates[static_cast<size_t>(at)];
  // A refused add also gives -1, so a caller cannot tell it from an empty candidate list.
  return trophy_info_mgr_my::instance().add_item(drawn, true, true, true, -1, -1, -1) ? drawn : -1;
}

}  // namespace ns_trophy
