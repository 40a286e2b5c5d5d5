#pragma once
// One row of the hero table: the unit row plus the job title, type, home
// region, pickability, the growth abilities (slot order, without gaps) and
// the average review score the server last gave.
#include <cstdint>
#include <string>
#include <vector>

#include "abilities/ability_stat_data.h"
#include "frame/battle_enums.h"
#include "heroes/hero_json_data.h"
#include "units/unit_local_data.h"

namespace ns_unit::hero {

class hero_data : public ns_unit::unit_local_data {
 public:
  static constexpr const char* TAG = "ns_unit.hero.hero_data";

  // False for no record.
  bool load(const json_data* in_data);
  bool reset_str() override;

  // The growth ability at that list position; null outside the list.
  const ns_ability::ability_stat_data* get_ability_item(int32_t in_position) const;

  int32_t hero_index() const { return index(); }
  const std::string& job() const { return job_; }
  bool pick_enable() const { return pick_enable_; }
  const std::vector<ns_ability::ability_stat_data>& ability_dic() const { return ability_items_; }
  hero_enum::type type() const { return type_; }
  hero_enum::home_type home_type() const { return home_type_; }
  float score() const { return score_; }
  void set_score(float in_value) { score_ = in_value; }

 private:
  void load_abilities(const json_data& in_data);

  std::string job_;
  std::string job_lang_;
  std::vector<ns_ability::ability_stat_data> ability_items_;
  bool pick_enable_ = true;
  hero_enum::type type_ = hero_enum::type::NONE;
  hero_enum::home_type home_type_ = hero_enum::home_type::NONE;
  float score_ = -1.0f;
};

// One unlock of the growth table: which step at which level unlocks what.
class hero_grow_data {
 public:
  hero_grow_data() = default;
  hero_grow_data(hero_enum::grow_type in_type, int32_t in_lv, hero_enum::grow_result in_result, int32_t in_sub_index)
      : type_(in_type), lv_(in_lv), result_(in_result), sub_index_(in_sub_index) {}

  hero_enum::grow_type type() const { return type_; }
  int32_t lv() const { return lv_; }
  hero_enum::grow_result result() const { return result_; }
  int32_t sub_index() const { return sub_index_; }

 private:
  hero_enum::grow_type type_ = hero_enum::grow_type::NONE;
  int32_t lv_ = -1;
  hero_enum::grow_result result_ = hero_enum::grow_result::NONE;
  int32_t sub_index_ = -1;
};

}  // namespace ns_unit::hero
