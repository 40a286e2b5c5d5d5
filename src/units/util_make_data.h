#pragma once
// The stat maker for summoned monsters: make data whose stats are shares of
// the summoner's, with the row's own ratios where none is given, and the
// summoner's slime and skeleton bonuses.
#include <cstdint>
#include <memory>

#include "frame/logic_enums.h"
#include "units/monster_data.h"
#include "units/monster_make_data.h"

namespace ns_ability {
class ability_container;
}

namespace ns_unit {
struct unit_base_stat;
}

namespace ns_unit::monster {

class monster_list_abstract;

class util_make_data {
 public:
  // Attack, skill attack, defense, skill defense and hp, in that order.
  struct ratios {
    float attack = 0.0f, skill_attack = 0.0f, defense = 0.0f, skill_defense = 0.0f, hp = 0.0f;
  };
  struct summon_request {
    int32_t monster_index = -1;
    monster_list_abstract* list = nullptr;
    const unit_stat* summoner_stat = nullptr;
    const ns_ability::ability_container* summoner_abilities = nullptr;
    unit_enum::make_type make_type = unit_enum::make_type::NONE;
    int32_t squad_id = -1;
    int32_t summoner_lv = 1;
    // A negative base ratio means the row's own.
    ratios base_ratios{-1.0f, -1.0f, -1.0f, -1.0f, -1.0f};
    ratios add_ratios{};
    int32_t summoner_id = -1;
    float live_duration = -1.0f;
    bool use_summoner_stat = true;
    logic::enums::obj_list additional_info_list;
  };

  // Null for another make type, index -1, no list, no summoner stats or no row.
  std::unique_ptr<monster_make_data> make_data_using_summon(const summon_request& in_request) const;
  // The monster's base stats, then the summoner's five current values times the ratios, rounded.
  static std::shared_ptr<unit_stat> make_stat_using_unit(int32_t in_index, const unit_base_stat* in_base_stat,
                                                         const unit_stat& in_summoner_stat, const ratios& in_ratios);
  // Value times ratio rounded to the nearest integer.
  static int32_t get_stat_value(float in_value, float in_ratio);
  // Per stat the base ratio when 0 or more, else the row's, plus the added
  // ratio; then the summoner's slime and skeleton bonuses.
  static ratios make_ratios(const summon_request& in_request, const monster_data& in_row);
};

}  // namespace ns_unit::monster
