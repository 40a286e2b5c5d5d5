/*
 * Works out which side an ability acts on, passes checks and level-up calculations to the helper
 * members, and builds the help text. A side is found by going from the given row to its base row,
 * if it names one, and then by type; skills and sub-weapons are resolved through the functions
 * registered in ability_links. An entry that is not registered counts as no answer, so a side can
 * still be returned before the subsystems are connected. The load check walks the keys of
 * local_data, so it has to run after that table is filled.
 */
#include "abilities/ability_mgr.h"

#include <string>

#include "abilities/ability_links.h"
#include "abilities/ability_local_data.h"
#include "engine/diagnostics.h"
#include "frame/battle_enums.h"
#include "frame/lang_mgr.h"
#include "frame/util_mgr.h"
#include "ui/popup_mgr.h"

namespace ns_ability {

namespace {

using ns_team::team_enum;

// in_no_row answers three cases alike: skill index -1, no skill_row function registered, and a
// function that finds no row. The caller picks it, because a skill ability without a row has no
// side while a target-changing buff falls back to its own team.
team_enum::team_type skill_team(int32_t in_skill_index, team_enum::team_type in_no_row) {
  const ability_links& links = ability_links::instance();
  if (in_skill_index == -1 || !links.skill_row) return in_no_row;
  const std::optional<skill_row_view> row = links.skill_row(in_skill_index);
  return row ? row->target_team : in_no_row;
}

// A missing sub-weapon index gives NONE, but a sub-weapon that is not known to be an attack gives
// MY_TEAM, also when no is_attack_sub_weapon function is registered.
team_enum::team_type sub_weapon_team(int32_t in_ability_index) {
  const ability_links& links = ability_links::instance();
  const int32_t sub = links.equipment_sub_index_of ? links.equipment_sub_index_of(in_ability_index) : -1;
  if (sub == -1) return team_enum::NONE;
  const bool is_attack = links.is_attack_sub_weapon && links.is_attack_sub_weapon(sub);
  return is_attack ? team_enum::ENEMY_TEAM : team_enum::MY_TEAM;
}

}  // namespace

ability_mgr& ability_mgr::instance() {
  static ability_mgr mgr;
  return mgr;
}

ability_mgr::team_type ability_mgr::get_target_team(const ability_data* in_ability_data, int32_t in_skill_index) {
  if (in_ability_data == nullptr) return team_enum::NONE;
  // Holds a share of the base row until the function returns. The raw pointer row may point into
  // it, so declaring base inside the if block would end that share before the switch reads the
  // row.
  std::shared_ptr<ability_data> base;
  const ability_data* row = in_ability_data;
  // One step only: if row 40 names base 7, the switch reads the type and index of row 7, and a
  // base named by row 7 is not followed. A base that is not in the table gives NONE; the original
  // row is not used instead.
  if (row->base_index() != ability_enum::NONE) {
    base = get_data(row->base_index());
    if (!base) return team_enum::NONE;
    row = base.get();
  }
  switch (row->type()) {
    case ability_enum::type::SKILL: {
      const ability_links& links = ability_links::instance();
      // The skill comes from the conversion table for this ability, not from in_skill_index, which
      // matters only to SKILL_TARGET_CHANGE below.
      const int32_t skill = links.skill_index_of ? links.skill_index_of(row->index()) : -1;
      return skill_team(skill, team_enum::NONE);
    }
    case ability_enum::type::BUFF:
      return row->index() == ability_enum::SKILL_TARGET_CHANGE ? skill_team(in_skill_index, team_enum::MY_TEAM)
                                                                : team_enum::MY_TEAM;
    case ability_enum::type::DEBUFF:
    case ability_enum::type::ATTACK:
      return team_enum::ENEMY_TEAM;
    case ability_enum::type::STAT:
      return is_sub_type(row->index()) ? team_enum::ENEMY_TEAM : team_enum::MY_TEAM;
    case ability_enum::type::SUMMON:
    case ability_enum::type::TEAM:
      return team_enum::MY_TEAM;
    case ability_enum::type::EQUIPMENT_SUB:
      return sub_weapon_team(row->index());
    default:
      return team_enum::NONE;
  }
}

bool ability_mgr::check_exception(const ability_stat_data* in_ability_stat_data, int32_t in_skill_index) const {
  return util_exception_.check_exception(in_ability_stat_data, in_skill_index);
}

bool ability_mgr::check_exception(const ability_stat_minmax_default_data* in_ability_stat_data,
                                  int32_t in_skill_index) const {
  return util_exception_.check_exception(in_ability_stat_data, in_skill_index);
}

bool ability_mgr::check_exception(ability_stat_data* io_ability_stat_data,
                                  const ability_stat_minmax_default_data* in_default_data) const {
  return util_exception_.check_exception(io_ability_stat_data, in_default_data);
}

bool ability_mgr::check_exception_after_load() const {
  const std::vector<int32_t>* keys = local_data::instance().index_list();
  if (keys == nullptr) return false;
  bool any = false;
  // The loop goes on after a hit so that one call reports each offending row: two bad rows give
  // two reports and a single true.
  for (int32_t key : *keys) {
    // Negative keys are skipped before the lookup, so they are neither checked nor reported.
    if (key < 0) continue;
    const auto row = get_data(key);
    if (!util_exception_.check_exception(row.get())) continue;
    engine::report(TAG, "team-wide ability " + std::to_string(key) + " has a missing or team-wide base " +
                            std::to_string(row->base_index()));
    any = true;
  }
  return any;
}

util_level_up::numbers_ptr ability_mgr::calc_ability_stat(const ability_stat_default_data* in_data, int in_lv) const {
  return util_level_up_.calc_ability_stat(in_data, in_lv);
}

util_level_up::numbers_ptr ability_mgr::calc_ability_stat(util_level_up::numbers_ptr in_data, int in_lv,
                                                          ability_enum::levelup_type in_type, float in_value) const {
  return util_level_up_.calc_ability_stat(std::move(in_data), in_lv, in_type, in_value);
}

std::string ability_mgr::str_ability_help() const {
  const lang_mgr& lang = lang_mgr::instance();
  const util_mgr& util = util_mgr::instance();
  // Replaces the first "{0}" with the coloured number; 3 is the length of that placeholder. A
  // second "{0}" would stay in the text, and a text without one comes back unchanged.
  auto with_number = [&](std::string_view in_key, float in_ratio) {
    std::string line = lang.get_text(in_key);
    const std::string number = util.str_color(util_str::str_float(util.convert_percent(in_ratio)), "#FF0000");
    if (const size_t at = line.find("{0}"); at != std::string::npos) line.replace(at, 3, number);
    return line;
  };
  std::string body;
  for (std::string_view key : {"ATK_DAMAGE_HELP", "SKILL_DAMAGE_HELP", "ABILITY_GLOBAL_HELP", "ABILITY_REMOVE_HELP",
                               "SKILL_COOLTIME_REDUCE_HELP", "ABIILITY_OVERLAP_HELP"})
    body += std::string(lang.get_text(key)) + "\n\n";
  body += with_number("COOLTIME_REDUCE_HELP", ability_enum::MAX_COOLTIME_REDUCE_RATIO) + "\n";
  // The limit is negated before it is converted, so a positive limit is formatted from a negative
  // ratio.
  body += with_number("DAMAGE_REDUCE_HELP", -ability_enum::MAX_DAMAGE_REDUCE_RATIO) + "\n";
  // This ratio is a literal, while the two above follow their ability_enum constants.
  body += with_number("GOLD_MAX_HELP", 2.0f);
  return body;
}

bool ability_mgr::show_ability_help_popup() const {
  return ns_popup::popup_mgr::instance().show_common_big_popup(lang_mgr::instance().get_text("ABILITY"),
                                                               str_ability_help());
}

}  // namespace ns_ability
