/*
 * Composes hero strings on request, with the simple lookups by number serving the longer lines.
 * Where a method has two overloads, one fetches what the other needs and forwards to it, so both
 * give the same text. Growth rows are read through a reference handed in at construction.
 */
#pragma once
// The hero texts screens show: names, type and home, the level line, what a
// growth step unlocks, the soldier slot condition, free tickets, the card
// count and the three-line summary. No state.
#include <cstdint>
#include <memory>
#include <string>

#include "frame/battle_enums.h"
#include "heroes/hero_data.h"

namespace ns_unit::hero {

// Forward declarations are enough here, since both classes appear only behind a pointer or a
// reference.
class hero_info;
class util_grow;

class util_str {
 public:
  static constexpr const char* COLOR_LV = "#FFFFFF";
  static constexpr const char* COLOR_STAR = "#00FF33";
  static constexpr const char* COLOR_AWAKENING = "#CC33FF";
  static constexpr const char* COLOR_TRANSCEDENCE = "#FF0099";
  static constexpr const char* COLOR_CARD = "#FFFFFF";

  explicit util_str(const util_grow& in_grow) : grow_(in_grow) {}

  std::string str_name(int32_t in_index) const;
  std::string str_name_with_job(const hero_data* in_row) const;
  std::string str_type(int32_t in_type) const;
  std::string str_home_type2(int32_t in_home) const;
  std::string str_type_detail(const hero_data* in_row) const;
  std::string str_free(int32_t in_pick_type) const;
  std::string str_soldier_slot_unlock_condition(int32_t in_slot) const;
  std::string str_ability_unlock(const hero_data* in_row, hero_enum::grow_type in_type, int32_t in_lv,
                                 int32_t in_skill_attack, bool in_use_brief) const;
  std::string str_ability_unlock(const hero_data* in_row, const hero_grow_data* in_grow, int32_t in_skill_attack,
                                 bool in_use_brief) const;
  // Five integers in a row: swapping gold awakening and transcendence still compiles and shows
  // each number under the other's wording.
  std::string str_lv_info(int32_t in_lv, int32_t in_star, int32_t in_awakening, int32_t in_gold_awakening,
                          int32_t in_transcedence) const;
  std::string str_lv_info(const hero_info* in_info) const;
  std::string str_card(int32_t in_count) const;
  std::string str_info(const hero_data* in_row, const hero_info* in_info) const;

 private:
  // Held by reference, so the growth rules must outlive this object.
  const util_grow& grow_;
};

}  // namespace ns_unit::hero
