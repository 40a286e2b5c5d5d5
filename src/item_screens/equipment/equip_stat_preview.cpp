/*
 * Works out which of a hero's stats would change if an item were worn. The stat pipeline runs
 * twice, first on the wear record as it stands and then with the item put in its slot, and the two
 * results are compared stat by stat. The second run works on the live record, so whatever reads
 * that record meanwhile sees the item as worn.
 */
#include "item_screens/equipment/equip_stat_preview.h"

#include <cmath>

#include "abilities/ability_container.h"
#include "heroes/hero_info.h"
#include "heroes/hero_links.h"
#include "items/equipment_equip_info.h"
#include "items/equipment_equip_info_mgr.h"
#include "items/equipment_info.h"
#include "units/unit_stat.h"

namespace ns_equipment::equipment_equip {
namespace {

using ns_team::team_enum;
using ns_unit::hero::hero_links;

// The pipeline reads the wear record from the store, so the preview puts
// the item into the hero's real record for one run and puts back what was
// there, with neither event nor save in between.
class slot_preview {
 public:
  // saved_ is copied in the initialiser list, before the body changes the record, so it holds the
  // item worn until now.
  slot_preview(ns_equipment_equip::equipment_equip_info& io_record, int32_t in_type, int32_t in_inventory_index)
      : record_(io_record), saved_(io_record), type_(in_type) {
    record_.equip_set(type_, in_inventory_index);
  }
  // Only the one slot is written back, and this also happens when the second run fails and returns
  // early.
  ~slot_preview() { record_.equip_set(type_, saved_.get_inventory_index(type_)); }
  // A copy would write the slot back a second time, perhaps after a later change.
  slot_preview(const slot_preview&) = delete;
  slot_preview& operator=(const slot_preview&) = delete;

 private:
  ns_equipment_equip::equipment_equip_info& record_;
  const ns_equipment_equip::equipment_equip_info saved_;
  int32_t type_;
};

bool run(const ns_unit::hero::hero_info& in_hero, int32_t in_scene, bool in_use_global_buff,
         ns_unit::unit_stat& out_stat, ns_ability::ability_container& io_abilities) {
  ns_unit::hero::hero_stat_request request;
  request.hero_index = static_cast<int32_t>(in_hero.index());
  request.stat = &out_stat;
  request.ability_data = &io_abilities;
  request.lv = in_hero.lv();
  request.star = in_hero.star();
  request.awakening = in_hero.awakening();
  request.transcedence = in_hero.transcedence();
  request.scene = in_scene;
  request.team = team_enum::MY_TEAM;
  request.use_global_buff = in_use_global_buff;
  return hero_links::instance().refresh_stat(request);
}

}  // namespace

std::vector<stat_change> equip_stat_changes(int32_t in_scene, const equipment_info& in_item,
                                            const ns_unit::hero::hero_info& in_hero) {
  const hero_links& links = hero_links::instance();
  // refresh_stat is a link that may be unset, and without it nothing can be computed. An empty
  // result therefore means either no change or no preview.
  if (in_scene == -1 || !links.refresh_stat) return {};
  const int32_t hero = static_cast<int32_t>(in_hero.index());
  auto* record = ns_equipment_equip::equipment_equip_info_mgr_my::instance().get_equip_info(in_scene, hero, true);
  if (!record) return {};
  // Both runs get the same value, so the global buff setting itself never shows up as a
  // difference.
  const bool in_party = links.is_party && links.is_party(team_enum::MY_TEAM, in_scene, hero);
  ns_ability::ability_container abilities;
  ns_unit::unit_stat before;
  ns_unit::unit_stat after;
  if (!run(in_hero, in_scene, in_party, before, abilities)) return {};
  {
    // The inner block ends the preview right after the run, so the record is restored before the
    // results are compared.
    const slot_preview preview(*record, static_cast<int32_t>(in_item.type()), in_item.inventory_index());
    if (!run(in_hero, in_scene, in_party, after, abilities)) return {};
  }
  std::vector<stat_change> changes;
  for (int32_t stat = 0; stat < STAT_COUNT; ++stat) {
    const float value = after.get_stat_value(stat);
    const float diff = value - before.get_stat_value(stat);
    // NaN fails every comparison, so it is tested for by name to keep such a stat in the list. A
    // stat going from 120 to 150 is listed with value 150 and diff 30, provided MIN_DIFF is no
    // larger than that.
    if (std::isnan(diff) || std::fabs(diff) >= MIN_DIFF) changes.push_back({stat, value, diff});
  }
  return changes;
}

}  // namespace ns_equipment::equipment_equip
