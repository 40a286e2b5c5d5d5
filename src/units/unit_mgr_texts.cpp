// The unit manager's texts: localised names of unit types, layers and reach,
// the level labels, and the plain texts of the log lines.
#include <string>

#include "frame/lang_mgr.h"
#include "units/unit_mgr.h"
#include "units/util_str.h"

namespace ns_unit {

namespace {

std::string text(const char* in_key) { return lang_mgr::instance().get_text(in_key); }

std::string text_with(const char* in_key, int32_t in_value) {
  // The number takes the place of "{0}" in the localised text, so each language decides where it
  // stands: 7 with the English level text gives "Lv.7".
  return util_str::replace(text(in_key), "{0}", std::to_string(in_value));
}

// The entry at the value's position; empty outside the list.
template <std::size_t N>
std::string pick(const char* const (&in_list)[N], int32_t in_value) {
  // N comes from the array itself, so a longer list needs no change here. With five entries, 4 is
  // the last value accepted and 5 gives an empty string.
  if (in_value < 0 || static_cast<std::size_t>(in_value) >= N) return {};
  return in_list[in_value];
}

}  // namespace

std::string unit_mgr::str_unit_type(int32_t in_unit_type) {
  // The position in the list is the unit type's number, so the order must follow the enum.
  static constexpr const char* KEYS[] = {"HERO", "SOLDIER", "GAME_OBJ", "MONSTER", "MONSTER_BIG"};
  const std::string key = pick(KEYS, in_unit_type);
  // An unknown type has no key, and the language manager is not asked for an empty one.
  return key.empty() ? std::string() : text(key.c_str());
}

std::string unit_mgr::str_pos_type(int32_t in_pos_type) {
  // Only SKY is singled out; every other value reads as ground, unlike the log text, which names
  // each layer separately.
  return text(in_pos_type == static_cast<int32_t>(unit_enum::pos_type::SKY) ? "POS_SKY" : "POS_GROUND");
}

std::string unit_mgr::str_range_type(int32_t in_range_type) {
  if (in_range_type == static_cast<int32_t>(unit_enum::range_type::SHORT)) return text("RANGE_SHORT");
  if (in_range_type == static_cast<int32_t>(unit_enum::range_type::LONG)) return text("RANGE_LONG");
  return {};
}

// A negative level gives an empty label here and in str_lv2(). The labels after these two have no
// such check and print the number as it is, so -1 reads "Max Lv.-1".
std::string unit_mgr::str_lv(int32_t in_lv) { return in_lv < 0 ? std::string() : text_with("LV", in_lv); }
std::string unit_mgr::str_lv2(int32_t in_lv) { return in_lv < 0 ? std::string() : text_with("LV3", in_lv); }
std::string unit_mgr::str_max_lv(int32_t in_lv) { return text_with("MAX_LV_VALUE", in_lv); }
std::string unit_mgr::str_star(int32_t in_lv) { return text_with("HERO_GRADE", in_lv); }
std::string unit_mgr::str_awakening_lv(int32_t in_lv) { return text_with("AWAKENING_LV", in_lv); }
std::string unit_mgr::str_gold_awakening_lv(int32_t in_lv) { return text_with("GOLD_AWAKENING_LV", in_lv); }
std::string unit_mgr::str_transcedence_lv(int32_t in_lv) { return text_with("TRANSCEDENCE_LV", in_lv); }

std::string unit_mgr::str_team_type_for_log(int32_t in_team) {
  if (in_team == ns_team::team_enum::MY_TEAM) return "my team";
  if (in_team == ns_team::team_enum::ENEMY_TEAM) return "enemy team";
  return {};
}

std::string unit_mgr::str_unit_type_for_log(int32_t in_unit_type) {
  // The two empty entries keep "team" at position 7. Removing them would shift it to 5.
  static constexpr const char* NAMES[] = {"영웅", "용병", "game obj", "몬스터", "monster big", "", "", "team"};
  return pick(NAMES, in_unit_type);
}

std::string unit_mgr::str_pos_type_for_log(int32_t in_pos_type) {
  // The log texts are fixed strings that bypass the language manager, so they read the same
  // whatever language is loaded.
  static constexpr const char* NAMES[] = {"지상", "공중", "지상/공중 모두", "change"};
  return pick(NAMES, in_pos_type);
}

std::string unit_mgr::str_range_type_for_log(int32_t in_range_type) {
  if (in_range_type == static_cast<int32_t>(unit_enum::range_type::SHORT)) return "근거리";
  if (in_range_type == static_cast<int32_t>(unit_enum::range_type::LONG)) return "원거리";
  return {};
}

}  // namespace ns_unit
