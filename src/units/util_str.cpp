/*
 * Builds the display texts for stats by looking up words by key and filling numbered placeholders
 * in small templates. A full stat text joins three parts: the name, the value converted for
 * viewing, and the unit. The value and the unit are worked out separately from the same two flags,
 * so both must receive the same flags or the number and its unit disagree. Type numbers outside
 * the known sets end in an empty word rather than an error.
 */
#include "units/util_str.h"

#include <cctype>
#include <cmath>

#include "abilities/util_str.h"
#include "frame/battle_enums.h"
#include "frame/lang_mgr.h"
#include "frame/util_mgr.h"
#include "units/stat_mgr.h"
#include "units/stat_round.h"

namespace ns_unit {

namespace {

// Name key and short key of each real stat, by index.
constexpr const char* kNameKeys[stat_enum::END][2] = {
    {"ATK", "ATK_B"},
    {"DEF", "DEF_B"},
    {"SKILL_ATK", "SKILL_ATK_B"},
    {"SKILL_DEF", "SKILL_DEF_B"},
    {"HP", "HP_B"},
    {"ATK_SPEED", "ATK_SPEED"},
    {"CRITICAL_RATIO", "CRITICAL_RATIO"},
    {"CRITICAL_PROB", "CRITICAL_PROB"},
    {"DODGE_PROB", "DODGE_PROB"},
    {"MOVE_SPEED", "MOVE_SPEED"},
    {"RANGE", "RANGE"},
    {"RESISTANCE_POISON", "RESISTANCE_POISON"},
    {"RESISTANCE_CURSE", "RESISTANCE_CURSE"},
    {"RESISTANCE_DAZZLE", "RESISTANCE_DAZZLE"},
    {"RESISTANCE_STUN", "RESISTANCE_STUN"},
    {"RESISTANCE_BLEEDING", "RESISTANCE_BLEEDING"},
    {"RESISTANCE_BLOOD_SUCKING", "RESISTANCE_BLOOD_SUCKING"},
    {"RESISTANCE_SHOCK", "RESISTANCE_SHOCK"},
    {"RESISTANCE_KNOCK_BACK", "RESISTANCE_KNOCK_BACK"},
    {"RESISTANCE_SLOW", "RESISTANCE_SLOW"},
};

// Indexed directly by the attack type number, so the order of the entries is part of their
// meaning; a new type goes at the position of its number.
constexpr const char* kNormalAttackKeys[] = {
    "NORMAL_ATK_TYPE_NORMAL", "NORMAL_ATK_TYPE_1_UNIT_2_TIMES", "NORMAL_ATK_TYPE_1_UNIT_3_TIMES",
    "NORMAL_ATK_TYPE_2_UNITS", "NORMAL_ATK_TYPE_ALL", "NORMAL_ATK_TYPE_NONE",
    "NORMAL_ATK_TYPE_RANGE", "NORMAL_ATK_TYPE_SUMMON",
};

// By buff source; empty for DEFAULT and ETC.
constexpr const char* kBuffKeys[stat_enum::BUFF_END] = {
    "", "HERO", "SOLDIER", "EQUIPMENT", "CARD", "TROPHY", "CHEMISTRY_TEAM",
    "GUILD_BATTLE_CONNECT", "GUILD_BATTLE_STAGE", "TRANSCEDENCE", "",
};

// Column 0 is the full name and column 1 the short one. The two types handled after the table have
// a single key for both columns, and an unknown type gives the empty key.
const char* name_key(int32_t in_stat_type, int in_column) {
  if (in_stat_type >= 0 && in_stat_type < stat_enum::END) return kNameKeys[in_stat_type][in_column];
  if (in_stat_type == stat_enum::NORMAL_ATTACK_TYPE) return "NORMAL_ATK_TYPE";
  if (in_stat_type == stat_enum::DPS) return "DPS";
  return "";
}

}  // namespace

std::string util_str::text(std::string_view in_key) {
  // The tables use an empty key for "no word", so it is answered here without asking the language
  // table.
  if (in_key.empty()) return {};
  return lang_mgr::instance().get_text(in_key);
}

std::string util_str::str_general(float in_value) { return ns_ability::util_str::str_float(in_value); }

std::string util_str::replace(std::string in_template, std::string_view in_placeholder, std::string_view in_value) {
  const size_t at = in_template.find(in_placeholder);
  // A template without the placeholder comes back unchanged. The inserted value becomes part of
  // the text that the next call searches, which is why callers fill the placeholders from left to
  // right.
  if (at != std::string::npos) in_template.replace(at, in_placeholder.size(), in_value);
  return in_template;
}

std::string util_str::str_name(int32_t in_stat_type) const { return text(name_key(in_stat_type, 0)); }
std::string util_str::str_name_brief(int32_t in_stat_type) const { return text(name_key(in_stat_type, 1)); }

std::string util_str::str_unit(int32_t in_stat_type, bool in_is_using_sec_attack_speed,
                               bool in_is_using_percent_move_speed) const {
  // Move speed and attack speed are settled before the general percent test because their unit
  // depends on the caller's flags, not on the stat alone.
  if (in_stat_type == stat_enum::MOVE_SPEED) return in_is_using_percent_move_speed ? "%" : "";
  if (in_stat_type == stat_enum::ATTACK_SPEED) {
    if (!in_is_using_sec_attack_speed) return "%";
    std::string sec = text("TIME_SEC_BRIEF");
    // The cast to unsigned char is needed because std::tolower is undefined for negative values,
    // which a plain char can hold for bytes beyond ASCII.
    for (char& c : sec) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return sec;
  }
  return stat_mgr::is_percent_unit(in_stat_type) ? "%" : "";
}

std::string util_str::str_value(int32_t in_stat_type, float in_value, bool in_is_using_sec_attack_speed,
                                bool in_is_using_percent_move_speed) const {
  const float shown = stat_mgr::convert_value_for_viewing(in_stat_type, in_value, in_is_using_sec_attack_speed,
                                                          in_is_using_percent_move_speed);
  // Conversion comes first, so both formats receive the number in its viewing scale. The format
  // follows the stat type, not the flags.
  if (stat_mgr::is_percent_unit(in_stat_type)) return str_general(shown);
  return util_mgr::instance().str_num(shown);
}

std::string util_str::str_stat(int32_t in_stat_type, float in_value, bool in_need_add_title,
                               bool in_is_using_sec_attack_speed, bool in_is_using_percent_move_speed) const {
  // Here the value is a type number, not an amount, so it is rounded to an index and shown as a
  // word; the title and unit are left out.
  if (in_stat_type == stat_enum::NORMAL_ATTACK_TYPE) return str_normal_attack_type(round_half_even_int(in_value));
  // Without a title the template simply starts at {1}, so the later steps are the same in both
  // cases. Name "ATK", value "120" and an empty unit give "ATK 120".
  std::string str = in_need_add_title ? replace("{0} {1}{2}", "{0}", str_name(in_stat_type)) : "{1}{2}";
  str = replace(std::move(str), "{1}", str_value(in_stat_type, in_value, in_is_using_sec_attack_speed, in_is_using_percent_move_speed));
  return replace(std::move(str), "{2}", str_unit(in_stat_type, in_is_using_sec_attack_speed, in_is_using_percent_move_speed));
}

std::string util_str::str_stat(int32_t in_stat_type, float in_value_min, float in_value_max, bool in_need_add_title,
                               bool in_is_using_sec_attack_speed, bool in_is_using_percent_move_speed) const {
  // Attack types are words and have no span between two of them.
  if (in_stat_type == stat_enum::NORMAL_ATTACK_TYPE) return {};
  // Equal ends collapse to the single form, "10" instead of "10~10". The raw values are compared,
  // so ends that differ slightly still print as a range even if their texts match.
  if (in_value_min == in_value_max) {
    return str_stat(in_stat_type, in_value_min, in_need_add_title, in_is_using_sec_attack_speed, in_is_using_percent_move_speed);
  }
  std::string str = in_need_add_title ? replace("{0} {1}~{2}{3}", "{0}", str_name(in_stat_type)) : "{1}~{2}{3}";
  str = replace(std::move(str), "{1}", str_value(in_stat_type, in_value_min, in_is_using_sec_attack_speed, in_is_using_percent_move_speed));
  str = replace(std::move(str), "{2}", str_value(in_stat_type, in_value_max, in_is_using_sec_attack_speed, in_is_using_percent_move_speed));
  // The unit is written once, after the upper end: "10" and "20" with "%" give "10~20%".
  return replace(std::move(str), "{3}", str_unit(in_stat_type, in_is_using_sec_attack_speed, in_is_using_percent_move_speed));
}

std::string util_str::str_normal_attack_type(int32_t in_type) const {
  if (in_type < 0 || in_type >= static_cast<int32_t>(std::size(kNormalAttackKeys))) return {};
  return text(kNormalAttackKeys[in_type]);
}

std::string util_str::str_range(int32_t in_type) const {
  if (in_type == static_cast<int32_t>(unit_enum::range_type::SHORT)) return text("RANGE_SHORT");
  if (in_type == static_cast<int32_t>(unit_enum::range_type::LONG)) return text("RANGE_LONG");
  return {};
}

std::string util_str::str_pos_type(int32_t in_type) const {
  if (in_type == static_cast<int32_t>(unit_enum::pos_type::GROUND)) return text("POS_GROUND");
  if (in_type == static_cast<int32_t>(unit_enum::pos_type::SKY)) return text("POS_SKY");
  return {};
}

std::string util_str::str_buff_name(int32_t in_buff_type) const {
  // DEFAULT and ETC pass this check but hold empty keys, so they give an empty text as well.
  if (in_buff_type < 0 || in_buff_type >= stat_enum::BUFF_END) return {};
  return text(kBuffKeys[in_buff_type]);
}

std::string util_str::str_diff_stat_using_value(int32_t in_stat_type, float in_diff_value) const {
  // Zero gives no text, and neither does NaN, since it fails both comparisons.
  if (!(in_diff_value > 0.0f) && !(in_diff_value < 0.0f)) return {};
  std::string str = replace("({0}{1}{2})", "{0}", in_diff_value > 0.0f ? "+" : "-");
  // The sign is already in the template, so only the magnitude goes in: -5 on a percent stat gives
  // "(-5%)". The difference is not converted for viewing, so it has to arrive in the scale to be
  // shown.
  str = replace(std::move(str), "{1}", str_general(std::fabs(in_diff_value)));
  return replace(std::move(str), "{2}", stat_mgr::is_percent_unit(in_stat_type) ? "%" : "");
}

std::string util_str::str_titled_whole(std::string_view in_key, float in_value) const {
  // Negative means nothing to show, while zero is printed as "0".
  if (in_value < 0.0f) return {};
  return replace(replace("{0} {1}", "{0}", text(in_key)), "{1}", std::to_string(round_half_even_int(in_value)));
}

std::string util_str::str_attack(float in_value) const { return str_titled_whole("ATK", in_value); }
std::string util_str::str_defense(float in_value) const { return str_titled_whole("DEF", in_value); }
std::string util_str::str_hp(float in_value) const { return str_titled_whole("HP", in_value); }

std::string util_str::str_attack_speed(float in_value) const {
  if (!(in_value > 0.0f)) return {};
  // Cuts to one decimal instead of rounding, so the speed is never overstated: 1.29 becomes 12.9,
  // then 12, then 1.2. Unlike the whole-number texts, a zero speed gives an empty text.
  const float cut = std::floor(in_value * 10.0f) / 10.0f;
  return replace(replace("{0} {1}", "{0}", text("ATK_SPEED")), "{1}", str_general(cut));
}

std::string util_str::str_critical(float in_value) const {
  if (in_value < 0.0f) return {};
  // The input is a fraction: 0.256 becomes 25.6 and shows as 26%.
  const std::string percent = std::to_string(round_half_even_int(in_value * 100.0f));
  return replace(replace("{0} {1}%", "{0}", text("CRITICAL_PROB")), "{1}", percent);
}

std::string util_str::str_reinforcement(int32_t in_value) const {
  // Zero still shows, as "+0".
  if (in_value < 0) return {};
  return replace("+{0}", "{0}", std::to_string(in_value));
}

}  // namespace ns_unit
