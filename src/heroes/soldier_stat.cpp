/*
 * Rebuilds a soldier's stat set in layers: the table row grown to the level, then the abilities,
 * then the buffs. The ability and buff layers are hooks in soldier_mgr_links, so an unset hook
 * leaves its layer out and the refresh still counts as done. The conditions for failure are tested
 * before the stat set is cleared, so a refused request leaves the old stats as they were.
 */
#include "heroes/soldier_stat.h"

#include "abilities/ability_container.h"
#include "heroes/soldier_data.h"
#include "heroes/soldier_local_data.h"
#include "heroes/soldier_mgr_links.h"
#include "heroes/soldier_stat_add.h"
#include "units/stat_mgr.h"
#include "units/unit_stat.h"

namespace ns_unit::soldier {

namespace {

// The additions in the level formula's stat order.
ns_unit::soldier_stat_add formula_additions(const soldier_stat_add& in_add) {
  ns_unit::soldier_stat_add out;
  // Both arrays are filled by position: slot i belongs to LEVEL_STATS[i]. A stat that in_add does
  // not hold reads as 0.
  for (size_t i = 0; i < ns_unit::util_stat::LEVEL_STATS.size(); ++i) {
    out.base_add[i] = in_add.get_value(ns_unit::util_stat::LEVEL_STATS[i]);
    out.inc_add[i] = in_add.get_inc_value(ns_unit::util_stat::LEVEL_STATS[i]);
  }
  return out;
}

}  // namespace

bool util_stat::refresh_stat(const soldier_stat_request& in_request) {
  if (!in_request.stat || !in_request.ability_data || in_request.lv <= 0) return false;
  if (!base_stat(in_request)) return false;
  // The result can be ignored, because the container was tested above and base_stat has just found
  // the row.
  refresh_ability(in_request);
  if (const auto& buffs = soldier_mgr_links::instance().refresh_buff_stat) buffs(in_request);
  return true;
}

bool util_stat::base_stat(const soldier_stat_request& in_request) {
  const auto row = local_data::instance().get_data_using_index(in_request.soldier_index);
  if (!row || !row->base_stat() || !in_request.stat) return false;
  in_request.stat->reset();
  in_request.stat->set_using_base_stat(row->base_stat());
  // SPECIAL kinds hold no additions and grow by the plain unit formula.
  ns_unit::soldier_stat_add additions;
  if (in_request.stat_add) additions = formula_additions(*in_request.stat_add);
  stat_mgr::instance().refresh_stat(unit_enum::SOLDIER, in_request.stat, row->base_stat(),
                                    in_request.stat_add ? &additions : nullptr, in_request.lv, 1, 0,
                                    in_request.transcedence);
  return true;
}

bool util_stat::refresh_ability(const soldier_stat_request& in_request) {
  if (!in_request.ability_data || !local_data::instance().get_data_using_index(in_request.soldier_index)) return false;
  // Cleared before the hook runs, so abilities of an earlier level or request do not pile up.
  in_request.ability_data->reset();
  if (const auto& abilities = soldier_mgr_links::instance().refresh_ability) abilities(in_request);
  return true;
}

}  // namespace ns_unit::soldier
