/*
 * Turns a unit's skill into one label line. The set_info overloads narrow step by step: an owned
 * unit supplies its table row, skill attack and abilities, the row supplies its base stat, and the
 * base stat is packed into skill_values. The skill_values overload then looks up the skill, has
 * make_desc_values apply the abilities, and hands the finished description to set_text. A null
 * source hides the label, while a unit without stats or an unknown skill leaves the previous line
 * standing.
 */
#include "hero_screens/skill_brief.h"

#include "combat/skill_mgr.h"
#include "combat/skill_obj_mgr.h"
#include "engine/game_object.h"
#include "frame/util_mgr.h"
#include "heroes/hero_data.h"
#include "heroes/hero_info.h"
#include "heroes/hero_mgr.h"
#include "heroes/soldier_data.h"
#include "heroes/soldier_info.h"
#include "heroes/soldier_mgr.h"
#include "units/unit_base_stat.h"
#include "units/unit_mgr.h"
#include "units/unit_stat.h"

namespace ns_hero_ui::overview {

// Starts from a copy of the row values and overwrites what the abilities change. The two ranges
// and the target type come out as given, since no effect value replaces them.
ns_skill::skill_desc_values make_desc_values(const ns_skill::skill_data& in_skill, const skill_values& in_values,
                                             int32_t in_skill_attack, const ns_ability::ability_container* in_abilities,
                                             bool in_use_brief) {
  skill_values shown = in_values;
  ns_skill_obj::util_make_skill_effect_data::use_values use;
  use.ratio = in_values.ratio;
  use.duration = in_values.duration;
  use.probability = in_values.probability;
  use.skill_attack = in_skill_attack;
  use.range = in_values.range;
  use.range_circle = in_values.range_circle;
  const auto effect =
      ns_skill_obj::skill_obj_mgr::instance().record_builder().make_skill_effect_data(&in_skill, in_abilities, use,
                                                                                      nullptr);
  // The cooltime is adjusted apart from the effect record, so abilities reach it even when no
  // record could be made; ratio, probability and duration then keep their row values.
  shown.cooltime = ns_unit::unit_mgr::instance().get_skill_cooltime(in_values.cooltime, in_abilities);
  if (effect) {
    shown.duration = effect->duration();
    shown.probability = effect->probability();
    shown.ratio = effect->ratio();
  }
  return {shown.ratio,       shown.probability, shown.cooltime, shown.duration, shown.range,
          shown.range_circle, shown.target_type, in_skill_attack, in_use_brief,  true};
}

void skill_brief::init() {
  // A label handed over by set_txt_ref wins, and a repeated call changes nothing; without a text
  // on a child "txt" the one on the owner itself is used.
  if (txt_) return;
  if (engine::game_object* child = owner()->find_child("txt")) txt_ = child->get_component<engine::text>();
  if (!txt_) txt_ = owner()->get_component<engine::text>();
}

bool skill_brief::reset() {
  return util_mgr::instance().set_visible_obj(txt_.get(), false) != 0;
}

bool skill_brief::set_info(const ns_unit::hero::hero_info* in_info) {
  if (!in_info) {
    reset();
    return false;
  }
  if (!in_info->stat()) return false;
  // Held in a local for the whole call, since the next overload gets a bare pointer to the row. A
  // missing row ends in its reset.
  const auto row = ns_unit::hero::hero_mgr::instance().get_data(in_info->index());
  return set_info(row.get(), in_info->stat()->skill_attack(), in_info->ability_data());
}

bool skill_brief::set_info(const ns_unit::soldier::soldier_info* in_info) {
  if (!in_info) {
    reset();
    return false;
  }
  if (!in_info->stat()) return false;
  const auto row = ns_unit::soldier::soldier_mgr::instance().get_data(in_info->soldier_index());
  return set_info(row.get(), in_info->stat()->skill_attack(), in_info->ability_data());
}

bool skill_brief::set_info(const ns_unit::hero::hero_data* in_row, int32_t in_skill_attack,
                           const abilities* in_abilities) {
  if (!in_row) {
    reset();
    return false;
  }
  return set_info(in_row->base_stat(), in_skill_attack, in_abilities);
}

bool skill_brief::set_info(const ns_unit::soldier::soldier_data* in_row, int32_t in_skill_attack,
                           const abilities* in_abilities) {
  if (!in_row) {
    reset();
    return false;
  }
  return set_info(in_row->base_stat(), in_skill_attack, in_abilities);
}

bool skill_brief::set_info(const ns_unit::unit_base_stat* in_base_stat, int32_t in_skill_attack,
                           const abilities* in_abilities) {
  if (!in_base_stat) {
    reset();
    return false;
  }
  // Filled by position in the member order of skill_values; most neighbours are floats, so a swap
  // would compile and show wrong numbers.
  const skill_values values{in_base_stat->skill_index,    in_base_stat->skill_ratio,
                            in_base_stat->skill_probability, in_base_stat->skill_cooltime,
                            in_base_stat->skill_duration, in_base_stat->skill_range,
                            in_base_stat->skill_range_circle, in_base_stat->skill_target_type};
  return set_info(values, in_skill_attack, in_abilities, ns_team::team_enum::MY_TEAM);
}

bool skill_brief::set_info(const skill_values& in_values, int32_t in_skill_attack, const abilities* in_abilities,
                           ns_team::team_enum::team_type) {
  if (in_values.skill_index == -1) {
    reset();
    return false;
  }
  const auto skill = ns_skill::skill_mgr::get_data(in_values.skill_index);
  if (!skill) return false;
  // Stored before set_text runs, because set_text takes the name from skill_index_ and not from
  // the skill it is given.
  skill_index_ = in_values.skill_index;
  const ns_skill::skill_desc_values desc = make_desc_values(*skill, in_values, in_skill_attack, in_abilities, true);
  return set_text(skill.get(), ns_skill::skill_mgr::instance().str_desc(skill_index_, desc));
}

bool skill_brief::set_text(const ns_skill::skill_data* in_skill, std::string_view in_desc) {
  if (!in_skill || !txt_) return false;
  const util_mgr& util = util_mgr::instance();
  const std::string name = "'" + ns_skill::skill_mgr::instance().str_name(skill_index_) + "'";
  txt_->set_text(util.str_color(name, NAME_COLOR) + "  " + std::string(in_desc));
  util.set_visible_obj(txt_.get(), true);
  return true;
}

}  // namespace ns_hero_ui::overview
