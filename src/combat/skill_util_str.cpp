/*
 * Builds the texts that describe a skill from language templates and the unit's values. str_desc()
 * finds the row, and str_desc_using_data() fills the placeholders {0} to {7} with pieces from the
 * other methods, then appends notes to the full text. A piece that does not apply is empty, which
 * simply removes its placeholder. Unit names and summon ratios come through link entries that may
 * be unset, so those paths have fallbacks.
 */
#include "combat/skill_util_str.h"

#include <cmath>

#include "abilities/ability_links.h"
#include "abilities/ability_mgr.h"
#include "abilities/util_str.h"
#include "combat/converter_unit_tables.h"
#include "combat/skill_links.h"
#include "combat/skill_mgr.h"
#include "combat/skill_target_type_keys.h"
#include "frame/lang_mgr.h"
#include "frame/round_half_even.h"
#include "frame/util_mgr.h"

namespace ns_skill {

namespace {

using ability_str = ns_ability::util_str;
using ns_unit::unit_enum;
using idx = skill_enum::index;

// The soldier kind the Mumu-only target type names.
constexpr int32_t SOLDIER_INDEX_MUMU = 44;

// Returns a reference, so callers use the text at once or copy it.
const std::string& text(std::string_view in_key) { return lang_mgr::instance().get_text(in_key); }

// Takes the template by value, so filling it leaves the language manager's text untouched.
std::string replaced(std::string in_template, std::string_view in_from, std::string_view in_to) {
  ability_str::replace_all(in_template, in_from, in_to);
  return in_template;
}

struct summon_row {
  idx skill;
  summoned_unit unit;
};

// An index only has meaning together with its unit type: monsters and game objects are numbered
// separately.
constexpr summon_row SUMMON_ROWS[] = {
    {idx::MAKE_SLIME_HEDGEHOG, {unit_enum::MONSTER, 21}}, {idx::MAKE_GHOST, {unit_enum::GAME_OBJ, 6}},
    {idx::MAKE_MARTIN_MINI, {unit_enum::MONSTER, 66}},    {idx::MAKE_SWORD_SPIRIT, {unit_enum::GAME_OBJ, 8}},
    {idx::MAKE_DWARF, {unit_enum::MONSTER, 67}},          {idx::MAKE_POBI_GHOST, {unit_enum::GAME_OBJ, 9}},
    {idx::MAKE_SKELETON_ARCHER, {unit_enum::MONSTER, 60}}, {idx::MAKE_GAME_OBJ_FROM_BULLET, {unit_enum::GAME_OBJ, 7}},
};

}  // namespace

std::string util_str::str_decimal(float in_value) {
  return ability_str::str_float(util_mgr::instance().convert_decimal_point(in_value, 1));
}

// The percent sign is not included; callers add it where the template does not bring it.
std::string util_str::str_percent(float in_value) {
  return ability_str::str_float(util_mgr::instance().convert_percent(in_value));
}

std::string util_str::str_name(int32_t in_skill_index) const {
  const auto row = skill_mgr::get_data(in_skill_index);
  return row ? row->name() : std::string();
}

std::string util_str::str_desc(int32_t in_skill_index, const skill_desc_values& in_values) const {
  if (in_skill_index == -1) return {};
  const auto row = skill_mgr::get_data(in_skill_index);
  return row ? str_desc_using_data(row.get(), in_values) : std::string();
}

std::string util_str::str_desc_using_data(const skill_data* in_skill_data, const skill_desc_values& in_values) const {
  if (in_skill_data == nullptr) return {};
  std::string result = in_values.use_brief ? in_skill_data->desc_brief() : in_skill_data->desc();
  if (result.empty()) return {};
  const int32_t index = in_skill_data->index();
  const bool circle = in_values.range_circle > 0.0f;
  // The position in this array is the placeholder number, so reordering the pieces would scramble
  // the language texts. With a circle above 0, {5} is empty and {7} describes the circle,
  // including any sky or ground word; without one, {5} names the target and {7} gives the plain
  // range.
  const std::string parts[8] = {
      str_ratio(index, in_values.ratio),
      str_prob(in_values.prob),
      str_decimal(in_values.cooltime),
      str_decimal(in_values.duration),
      util_mgr::instance().str_apostrophe(in_skill_data->name()),
      circle ? std::string() : str_target_type(in_skill_data, in_values.target_type),
      str_value(index, in_values.skill_attack, in_values.ratio),
      circle ? str_range_circle(in_values.target_type, in_values.range_circle) : str_range(in_values.range),
  };
  // The pieces go in one after another, so a later placeholder inside an inserted piece would be
  // replaced too.
  for (int i = 0; i < 8; ++i) ability_str::replace_all(result, "{" + std::to_string(i) + "}", parts[i]);
  // Brief texts end here; the notes on independent probability, range and infinity belong to the
  // full description only.
  if (in_values.use_brief) return result;
  check_add_prob_independent(index, in_values.prob, result);
  check_add_range_type2(in_values.range, in_values.range_circle, result);
  ns_ability::ability_mgr::instance().check_add_infinity(in_skill_data->ability_index(), in_values.is_remove_enable,
                                                         result);
  return result;
}

std::string util_str::str_ratio(int32_t in_skill_index, float in_ratio) const {
  if (in_skill_index == -1) return {};
  if (skill_mgr::is_action_type_summon(in_skill_index)) {
    // An empty summon text, from a skill without a summon row or an unset ratio link, falls
    // through to the plain number.
    std::string summon = str_ratio_summon(in_skill_index);
    if (!summon.empty()) return summon;
  }
  if (skill_mgr::is_percent_ratio(in_skill_index)) return str_percent(in_ratio) + "%";
  return str_decimal(in_ratio);
}

std::string util_str::str_value(int32_t in_skill_index, int32_t in_skill_attack, float in_ratio) const {
  if (!skill_mgr::is_action_type_heal(in_skill_index)) return {};
  // An attack below 1 means there is no value to compute with, so a question mark stands for the
  // amount.
  if (in_skill_attack < 1) return "?";
  const float value = static_cast<float>(in_skill_attack) * in_ratio;
  // Halves go to the even neighbour: attack 25 at ratio 0.5 is 12.5 and shows 12, while 27 gives
  // 13.5 and shows 14.
  return util_mgr::instance().str_num(number_round::round_half_even_int64(value));
}

std::string util_str::str_prob(float in_prob) const {
  // Only a real chance is worth a text: 0.4 is printed, while 1 (certain) and 0 give nothing.
  if (in_prob <= 0.0f || in_prob >= 1.0f) return {};
  return replaced(text("ABILITY_PROB"), "{0}", str_percent(in_prob) + "%");
}

std::string util_str::str_cooltime(float in_cooltime) const {
  // The number is formatted as it is, without the rounding to one decimal that {2} of the
  // description gets.
  return text("COOLTIME") + " " + ability_str::str_float(in_cooltime) + text("TIME_SEC_BRIEF");
}

std::string util_str::str_range(float in_range) const {
  if (in_range <= 0.0f) return {};
  return replaced(text("ABILITY_RANGE"), "{0}", str_decimal(in_range));
}

std::string util_str::str_range_circle(int32_t in_target_type, float in_range_circle) const {
  if (in_range_circle <= 0.0f) return {};
  std::string pos;
  // The trailing space belongs to the word, so for other target types {0} vanishes without leaving
  // a gap.
  if (in_target_type == skill_enum::SKY_ONE) pos = text("POS_SKY") + " ";
  if (in_target_type == skill_enum::GROUND_ONE) pos = text("POS_GROUND") + " ";
  return replaced(replaced(text("ABILITY_RANGE2"), "{0}", pos), "{1}", str_decimal(in_range_circle));
}

bool util_str::check_add_range_type2(float in_range, float in_range_circle, std::string& io_text) const {
  // Needed only when both are set, since {7} then shows the circle and the plain range would be
  // lost. With range 6 and circle 2, this note carries the 6.
  if (in_range <= 0.0f || in_range_circle <= 0.0f) return false;
  io_text += replaced(text("ABILITY_RANGE_TYPE2"), "{0}", str_decimal(in_range));
  return true;
}

bool util_str::check_add_prob_independent(int32_t in_skill_index, float in_prob, std::string& io_text) const {
  if (!skill_mgr::is_prob_independant(in_skill_index) || in_prob <= 0.0f || in_prob >= 1.0f) return false;
  io_text += text("ABILITY_PROB_INDEPENDENT");
  return true;
}

std::string util_str::str_target_type(const skill_data* in_skill_data, int32_t in_target_type) const {
  if (in_skill_data == nullptr || in_target_type == -1) return {};
  int32_t team = in_skill_data->target_team();
  // A passive skill's target team comes from its ability, not from the skill row; without that
  // ability there is no text.
  if (in_skill_data->use_type() == skill_enum::use_type::PASSIVE) {
    const auto ability = ns_ability::ability_mgr::get_data(in_skill_data->ability_index());
    if (!ability) return {};
    team = ns_ability::ability_mgr::get_target_team(ability.get(), in_skill_data->index());
  }
  return str_target_type(in_target_type, team);
}

std::string util_str::str_named_unit(int32_t in_target_type) {
  const skill_links& links = skill_links::instance();
  if (in_target_type == skill_enum::SOLDIER_UNIQUE_MUMU)
    return links.soldier_name ? links.soldier_name(SOLDIER_INDEX_MUMU) + " " : std::string(" ");
  const int32_t hero = converter_skill_target_type_hero_mgr::instance().get_hero_index(in_target_type);
  // Empty means the type names no particular hero, and the caller goes on to the general words.
  if (hero < 0) return {};
  return (links.hero_name ? links.hero_name(hero) : std::string()) + " ";
}

std::string util_str::str_target_type(int32_t in_target_type, int32_t in_target_team) const {
  if (in_target_type == -1 || in_target_team == -1) return {};
  std::string named = str_named_unit(in_target_type);
  if (!named.empty()) return named;
  const auto keys = get_target_type_keys(in_target_type);
  if (!keys) return {};
  // Team 0 is the own side; any other value reads as the enemy, -1 having been turned away above.
  return text(in_target_team == 0 ? keys->my : keys->enemy) + " ";
}

std::optional<summoned_unit> util_str::get_unit_local_data(int32_t in_skill_index) {
  for (const summon_row& row : SUMMON_ROWS)
    if (static_cast<int32_t>(row.skill) == in_skill_index) return row.unit;
  return std::nullopt;
}

std::string util_str::str_ratio_summon(int32_t in_skill_index) const {
  const auto unit = get_unit_local_data(in_skill_index);
  return unit ? str_ratio_summon(unit->unit_type, unit->unit_index) : std::string();
}

std::string util_str::str_ratio_summon(int32_t in_unit_type, int32_t in_unit_index) const {
  const ns_ability::ability_links& links = ns_ability::ability_links::instance();
  // Each of these gaps gives an empty text, which str_ratio() answers with the plain ratio.
  if (in_unit_type == -1 || in_unit_index < 0 || !links.summon_ratio) return {};
  const auto row = links.summon_ratio(in_unit_type, in_unit_index);
  if (!row) return {};
  // This order fixes what {0} to {4} mean in SUMMON_RATIO: attack, defense, skill attack, skill
  // defense, hp.
  const float values[5] = {row->attack_ratio, row->defense_ratio, row->skill_attack_ratio, row->skill_defense_ratio,
                           row->hp_ratio};
  std::string result = text("SUMMON_RATIO");
  for (int i = 0; i < 5; ++i) ability_str::replace_all(result, "{" + std::to_string(i) + "}", str_percent(values[i]));
  return result;
}

}  // namespace ns_skill
