/*
 * Fills a hero's data from its parsed JSON record, keeps the ability slots that pass the checks
 * and looks up the job text separately.
 */
#include "heroes/hero_data.h"

#include "abilities/ability_mgr.h"
#include "frame/lang_mgr.h"

namespace ns_unit::hero {

bool hero_data::load(const json_data* in_data) {
  if (in_data == nullptr) return false;
  job_lang_ = in_data->j;
  set_base_info(in_data);
  set_base_stat(in_data);
  // Has to follow set_base_stat, because the skill index used to filter abilities comes from the
  // base stat.
  load_abilities(*in_data);
  type_ = static_cast<hero_enum::type>(in_data->t);
  home_type_ = static_cast<hero_enum::home_type>(in_data->ht);
  if (base_stat() != nullptr) base_stat()->default_dir = unit_enum::dir::RIGHT;
  pick_enable_ = in_data->p_e == 1;
  return true;
}

void hero_data::load_abilities(const json_data& in_data) {
  ability_items_.clear();
  if (base_stat() == nullptr) return;
  const int32_t skill_index = base_stat()->skill_index;
  for (const json_data::ability_slot& slot : in_data.ab) {
    // A skipped slot leaves no gap: indexes 5, -1, 8 end up at positions 0 and 1 if both pass
    // check_exception, so a position is not a slot number.
    if (slot.i == -1) continue;
    ns_ability::ability_stat_data entry(static_cast<ns_ability::ability_enum::index>(slot.i), slot.r, slot.p, slot.c,
                                        slot.d, slot.ra, slot.ra2, slot.t_t, -1);
    if (ns_ability::ability_mgr::instance().check_exception(&entry, skill_index)) continue;
    ability_items_.push_back(entry);
  }
}

bool hero_data::reset_str() {
  unit_local_data::reset_str();
  job_ = lang_mgr::instance().get_text(job_lang_);
  return true;
}

const ns_ability::ability_stat_data* hero_data::get_ability_item(int32_t in_position) const {
  if (in_position < 0 || in_position >= static_cast<int32_t>(ability_items_.size())) return nullptr;
  return &ability_items_[static_cast<size_t>(in_position)];
}

}  // namespace ns_unit::hero
