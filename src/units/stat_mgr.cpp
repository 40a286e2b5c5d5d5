/*
 * Checks the arguments of stat requests and passes them on: level formulas to util_stat or
 * util_stat_add, ability and equipment effects to the callbacks held by unit_links, and texts to
 * util_str. The results land in the unit_stat or dictionary that the caller supplies, so the
 * manager's own state is just the text helper made in its constructor. Numbers for display go
 * through two small rounding helpers, which keeps the precision of percentages and plain decimals
 * the same wherever they are used. The int results tell whether a request was accepted, with 0 for
 * rejected input.
 */
#include "units/stat_mgr.h"

#include "frame/atlas_mgr.h"
#include "frame/lang_mgr.h"
#include "ui/popup_mgr.h"
#include "units/stat_round.h"
#include "units/unit_links.h"
#include "units/unit_stat.h"
#include "units/util_str.h"

namespace ns_unit {

namespace {

// Sprites of the common atlas by stat index.
constexpr const char* kStatIcons[stat_enum::END] = {
    "stat-9",  "stat-14", "stat-4",  "stat-10", "stat-29", "stat-26", "stat-31",
    "stat-32", "stat-15", "stat-5",  "stat-11", "stat-27", "stat-17", "stat-33",
    "stat-26", "stat-30", "stat-34", "stat-15", "stat-16", "stat-5",
};

// Turns a fraction into a percentage with one decimal: 0.1234 becomes 123.4, rounds to 123 and
// gives 12.3. The rounding has to come before the division, or the decimal would be lost.
float percent_number(float in_value) { return round_half_even(in_value * 1000.0f) / 10.0f; }
// Keeps two decimals: 1.256 becomes 125.6, rounds to 126 and gives 1.26.
float two_decimals(float in_value) { return round_half_even(in_value * 100.0f) / 100.0f; }

}  // namespace

stat_mgr& stat_mgr::instance() {
  // Built on the first call, and C++ guarantees that this happens once even when several threads
  // arrive together.
  static stat_mgr mgr;
  return mgr;
}

stat_mgr::stat_mgr() { init(); }
// Defined here because destroying the unique_ptr needs the full util_str type, which the header
// merely declares.
stat_mgr::~stat_mgr() = default;

void stat_mgr::init() { util_str_ = std::make_unique<util_str>(); }

int stat_mgr::refresh_stat(int32_t in_unit_type, unit_stat* io_stat, const unit_base_stat* in_base_stat, int32_t in_level,
                           int32_t in_star, int32_t in_awakening_lv, int32_t in_transcedence_lv) const {
  // Levels start at 1. On rejected input the stat is left as it was.
  if (in_level < 1 || io_stat == nullptr || in_base_stat == nullptr) return 0;
  return util_stat::refresh_stat(in_unit_type, io_stat, in_base_stat, in_level, in_star, in_awakening_lv, in_transcedence_lv);
}

int stat_mgr::refresh_stat(int32_t in_unit_type, unit_stat* io_stat, const unit_base_stat* in_base_stat,
                           const soldier_stat_add* in_stat_add, int32_t in_level, int32_t in_star, int32_t in_awakening_lv,
                           int32_t in_transcedence_lv) const {
  // Without additions the unit follows the ordinary formula, where stars and awakening count.
  if (in_stat_add == nullptr) {
    return refresh_stat(in_unit_type, io_stat, in_base_stat, in_level, in_star, in_awakening_lv, in_transcedence_lv);
  }
  if (in_level < 1 || io_stat == nullptr || in_base_stat == nullptr) return 0;
  // Stars and awakening are not passed on: with additions, growth comes from the base row, the
  // additions, the level and the transcendence level.
  return util_stat_add::refresh_stat(in_unit_type, io_stat, in_base_stat, in_stat_add, in_level, in_transcedence_lv);
}

int stat_mgr::buff_using_ability(unit_stat* io_stat, const ns_ability::ability_container* in_abilities,
                                 int32_t in_scene_index, ns_team::team_enum::team_type in_team, int32_t in_unit_type,
                                 int32_t in_unit_index) const {
  if (io_stat == nullptr || in_abilities == nullptr) return 0;
  const auto& pass = unit_links::instance().buff_using_ability;
  // The callback may be unset, and calling an empty std::function would throw. The answer is 1
  // either way, so it means that the arguments were valid, not that a buff was applied.
  if (pass) pass(*io_stat, *in_abilities, in_scene_index, in_team, in_unit_type, in_unit_index);
  return 1;
}

int stat_mgr::stat_buff_equipment(stat_dict* io_dict, const ns_equipment::equipment_info* in_equipment,
                                  int32_t in_hero_index) const {
  if (io_dict == nullptr || in_equipment == nullptr) return 0;
  const auto& link = unit_links::instance().equipment_stats;
  if (!link) return 0;
  const auto stats = link(*in_equipment, in_hero_index);
  // Equipment without stats answers 0, so a caller can tell that the dictionary was not changed.
  if (!stats || stats->empty()) return 0;
  // The result of each addition is ignored: an entry with value 0 or index NONE is skipped and the
  // rest still count.
  for (const stat_data& stat : *stats) stat_buff_add(io_dict, stat.index_, stat.value_);
  return 1;
}

int stat_mgr::stat_buff_add(stat_dict* io_dict, int32_t in_stat_index, float in_value) {
  // A zero value is refused before the dictionary is touched, so it creates no entry for a stat
  // that has none.
  if (io_dict == nullptr || in_stat_index == stat_enum::NONE || in_value == 0.0f) return 0;
  const auto index = static_cast<stat_enum::index>(in_stat_index);
  // Reads the present sum, 0 for a stat not yet listed, and stores the new one over it: 10 and
  // then 2.5 for the same stat leave 12.5.
  io_dict->add(index, io_dict->get_item(index) + in_value);
  return 1;
}

float stat_mgr::calc_dps(float in_attack, float in_attack_speed) {
  // The speed is an interval used as divisor, so zero or less must be caught first. An attack of
  // 125 every 0.5 seconds gives 250.
  if (in_attack_speed <= 0.0f) return 0.0f;
  return round_half_even(in_attack / in_attack_speed);
}

bool stat_mgr::is_resistance(int32_t in_stat_index) {
  // Relies on the resistances being consecutive in the enum, with poison first and slow last; a
  // new one has to go between them.
  return in_stat_index >= stat_enum::RESISTANCE_POISON && in_stat_index <= stat_enum::RESISTANCE_SLOW;
}

bool stat_mgr::is_percent_unit(int32_t in_stat_type) {
  // The range test relies on the stats from ATTACK to HP standing together in the enum.
  if (in_stat_type >= stat_enum::ATTACK && in_stat_type <= stat_enum::HP) return false;
  // Whatever is not excluded counts as a percentage, including NONE and indexes outside the enum.
  return in_stat_type != stat_enum::RANGE && in_stat_type != stat_enum::NORMAL_ATTACK_TYPE && in_stat_type != stat_enum::DPS;
}

float stat_mgr::convert_value_for_viewing(int32_t in_stat_type, float in_value, bool in_is_using_sec_attack_speed,
                                          bool in_is_using_percent_move_speed) {
  if ((in_stat_type >= stat_enum::ATTACK && in_stat_type <= stat_enum::HP) || in_stat_type == stat_enum::NORMAL_ATTACK_TYPE ||
      in_stat_type == stat_enum::DPS) {
    // Whole numbers with ties to even, so 2.5 is shown as 2 and 3.5 as 4.
    return round_half_even(in_value);
  }
  if (in_stat_type == stat_enum::RANGE) return two_decimals(in_value);
  // The two flags work in opposite directions: attack speed is a percentage unless seconds are
  // asked for, while move speed is a plain number unless a percentage is asked for. Thus 1.256 as
  // attack speed reads 1.26 or 125.6.
  if (in_stat_type == stat_enum::ATTACK_SPEED) return in_is_using_sec_attack_speed ? two_decimals(in_value) : percent_number(in_value);
  if (in_stat_type == stat_enum::MOVE_SPEED) return in_is_using_percent_move_speed ? percent_number(in_value) : two_decimals(in_value);
  return percent_number(in_value);
}

// This and the following forwarders answer an empty string when there is no helper, so callers
// need no check of their own.
std::string stat_mgr::str_name(int32_t in_stat_type) const { return util_str_ ? util_str_->str_name(in_stat_type) : ""; }
std::string stat_mgr::str_name_brief(int32_t in_stat_type) const {
  return util_str_ ? util_str_->str_name_brief(in_stat_type) : "";
}
std::string stat_mgr::str_unit(int32_t in_stat_type, bool in_sec, bool in_percent) const {
  return util_str_ ? util_str_->str_unit(in_stat_type, in_sec, in_percent) : "";
}
std::string stat_mgr::str_stat(int32_t in_stat_type, float in_value, bool in_title, bool in_sec, bool in_percent) const {
  return util_str_ ? util_str_->str_stat(in_stat_type, in_value, in_title, in_sec, in_percent) : "";
}
std::string stat_mgr::str_stat(int32_t in_stat_type, float in_min, float in_max, bool in_title, bool in_sec,
                               bool in_percent) const {
  return util_str_ ? util_str_->str_stat(in_stat_type, in_min, in_max, in_title, in_sec, in_percent) : "";
}
std::string stat_mgr::str_pos_type(int32_t in_type) const { return util_str_ ? util_str_->str_pos_type(in_type) : ""; }
std::string stat_mgr::str_range(int32_t in_type) const { return util_str_ ? util_str_->str_range(in_type) : ""; }
std::string stat_mgr::str_normal_attack_type(int32_t in_type) const {
  return util_str_ ? util_str_->str_normal_attack_type(in_type) : "";
}
std::string stat_mgr::str_diff_stat_using_value(int32_t in_stat_type, float in_diff_value) const {
  return util_str_ ? util_str_->str_diff_stat_using_value(in_stat_type, in_diff_value) : "";
}
std::string stat_mgr::str_attack(float in_value) const { return util_str_ ? util_str_->str_attack(in_value) : ""; }
std::string stat_mgr::str_defense(float in_value) const { return util_str_ ? util_str_->str_defense(in_value) : ""; }
std::string stat_mgr::str_hp(float in_value) const { return util_str_ ? util_str_->str_hp(in_value) : ""; }
std::string stat_mgr::str_attack_speed(float in_value) const {
  return util_str_ ? util_str_->str_attack_speed(in_value) : "";
}
std::string stat_mgr::str_critical(float in_value) const { return util_str_ ? util_str_->str_critical(in_value) : ""; }
std::string stat_mgr::str_reinforcement(int32_t in_value) const {
  return util_str_ ? util_str_->str_reinforcement(in_value) : "";
}
std::string stat_mgr::str_buff_name(int32_t in_buff_type) const {
  return util_str_ ? util_str_->str_buff_name(in_buff_type) : "";
}

// Takes a fraction, not a percentage: 0.7 gives "70%" and 4 gives "400%".
std::string stat_mgr::str_percent(float in_value) const { return util_str::str_general(percent_number(in_value)) + "%"; }

std::string stat_mgr::str_sec(float in_value) const {
  // The value is not rounded here, unlike in str_percent; a caller that wants fewer decimals has
  // to round first.
  return util_str::str_general(in_value) + lang_mgr::instance().get_text("TIME_SEC_BRIEF");
}

std::string stat_mgr::str_diff_color(int32_t in_stat_index, float in_value, bool in_is_atk_speed_sec) {
  bool is_better = in_value > 0.0f;
  // A longer interval between attacks is worse.
  if (in_stat_index == stat_enum::ATTACK_SPEED && in_is_atk_speed_sec) is_better = !is_better;
  return is_better ? "#00CCCC" : "#FF0000";
}

engine::sprite_ptr stat_mgr::get_stat_icon(int32_t in_stat_index) const {
  const char* name = nullptr;
  // The bounds test protects the table read, as indexes such as NONE come in from callers.
  if (in_stat_index >= 0 && in_stat_index < stat_enum::END) name = kStatIcons[in_stat_index];
  // These two are tested after the table, so their own sprites win whatever their index is.
  if (in_stat_index == stat_enum::NORMAL_ATTACK_TYPE) name = "stat-1";
  if (in_stat_index == stat_enum::DPS) name = "stat-25";
  if (name == nullptr) return nullptr;
  return ns_atlas::atlas_mgr::instance().get_sprite(ns_atlas::atlas_enum::COMMON, name);
}

bool stat_mgr::show_max_stat_popup() const {
  const lang_mgr& lang = lang_mgr::instance();
  // The rows appear in the popup in this order. Attack speed is given in seconds because its limit
  // is the shortest interval, while the others are upper limits given as fractions.
  const std::pair<const char*, std::string> lines[] = {
      {"CRITICAL_RATIO", str_percent(stat_enum::CRITICAL_RATIO_MAX)},
      {"CRITICAL_PROB", str_percent(stat_enum::CRITICAL_PROB_MAX)},
      {"DODGE_PROB", str_percent(stat_enum::DODGE_PROB_MAX)},
      {"RESISTANCE", str_percent(stat_enum::RESISTANCE_RAITO_MAX)},
      {"ATK_SPEED", str_sec(stat_enum::ATTACK_SPEED_MIN)},
  };
  std::string body;
  // Each row becomes a translated label, " : ", the value and a line break; the break added after
  // the loop then leaves an empty line before the description.
  for (const auto& [key, value] : lines) body += lang.get_text(key) + " : " + value + "\n";
  body += "\n" + lang.get_text("STAT_MAX_DESC");
  return ns_popup::popup_mgr::instance().show_common_popup(lang.get_text("STAT_MAX"), body, {}, nullptr, {}, nullptr, true,
                                                           false);
}

}  // namespace ns_unit
