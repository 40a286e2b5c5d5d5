/*
 * Swaps a side's team HP buff for the one its present chemistry earns. refresh_global_buff clears
 * the part, asks chemistry_mgr for a result and maps its team score to a ratio. A ratio of 0 adds
 * no buff but still returns true.
 */
#include "abilities/chemistry_util_buff.h"

#include "abilities/ability_stat_data.h"
#include "abilities/chemistry_links.h"
#include "abilities/chemistry_mgr.h"

namespace ns_chemistry {

namespace {

using ce = chemistry_enum;
constexpr int32_t TARGET_TYPE_ALL = 0;

}  // namespace

float util_buff::team_hp_ratio(int32_t in_team_score) {
  // The HP ratio of the team buff type the score reaches (TYPE_3 gives none).
  return util_calc::get_team_buff(chemistry_data::team_buff_type_of(in_team_score));
}

bool util_buff::refresh_global_buff(chemistry_mgr& io_mgr, int32_t in_scene, int32_t in_team, bool in_need_force) {
  // SCENE_NONE is tested first, so check_refresh is not called for it.
  if (in_scene == SCENE_NONE || check_refresh(in_scene, in_need_force) == 0) return false;
  const chemistry_links& links = chemistry_links::instance();
  if (links.reset_did_refresh_stat) links.reset_did_refresh_stat();
  // Cleared before the calculation, so when no result comes back the side keeps no buff from an
  // earlier party.
  if (links.reset_global_part) links.reset_global_part(in_team, in_scene, PART_TYPE);
  const std::shared_ptr<const chemistry_data> data = io_mgr.calc_chemistry(in_team, in_scene, -1, -1, true);
  if (!data) return false;
  const float ratio = team_hp_ratio(data->team_score());
  if (ratio != 0.0f && links.add_global_buff) {
    const ns_ability::ability_stat_data ability(ns_ability::ability_enum::STAT_HP_ADD_GLOBAL, ratio, 1.0f, 0.0f,
                                                0.0f, -1.0f, -1.0f, TARGET_TYPE_ALL, ce::BUFF_STAT_TYPE);
    global_buff_maker maker;
    maker.team = in_team;
    links.add_global_buff(in_scene, PART_TYPE, ability, maker);
  }
  return true;
}

}  // namespace ns_chemistry
