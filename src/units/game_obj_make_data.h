#pragma once
// What a battlefield object needs to be placed into a battle: the unit make
// data, whether its stats are shares of its summoner's (and the summoner's
// five stats when it was made), the stat buffs it keeps for its whole life,
// and extra values (item 0 may name the unit a ghost shows).
#include <cstdint>

#include "frame/logic_enums.h"
#include "units/unit_make_data.h"

namespace ns_unit::game_obj {

// Attack, skill attack, defense, skill defense and hp, in that order.
struct game_obj_stat_values {
  int32_t attack = 0, skill_attack = 0, defense = 0, skill_defense = 0, hp = 0;
};
struct game_obj_buff_ratios {
  float attack = 0.0f, skill_attack = 0.0f, defense = 0.0f, skill_defense = 0.0f, hp = 0.0f;
};

class game_obj_make_data : public ns_unit::unit_make_data {
 public:
  game_obj_make_data(const unit_make_data& in_unit, bool in_use_stat_ratio, const game_obj_stat_values& in_unit_stats,
                     const game_obj_buff_ratios& in_buff_ratios, logic::enums::obj_list in_additional_info_list)
      : unit_make_data(in_unit), use_stat_ratio_(in_use_stat_ratio), unit_stats_(in_unit_stats),
        buff_ratios_(in_buff_ratios), additional_info_list_(std::move(in_additional_info_list)) {}

  bool use_stat_ratio() const { return use_stat_ratio_; }
  int32_t unit_attack() const { return unit_stats_.attack; }
  int32_t unit_skill_attack() const { return unit_stats_.skill_attack; }
  int32_t unit_defense() const { return unit_stats_.defense; }
  int32_t unit_skill_defense() const { return unit_stats_.skill_defense; }
  int32_t unit_hp() const { return unit_stats_.hp; }
  const game_obj_buff_ratios& buff_ratios() const { return buff_ratios_; }
  const logic::enums::obj_list& additional_info_list() const { return additional_info_list_; }

 private:
  bool use_stat_ratio_;
  game_obj_stat_values unit_stats_;
  game_obj_buff_ratios buff_ratios_;
  logic::enums::obj_list additional_info_list_;
};

// The unit whose ghost an object shows.
class game_obj_ghost_data {
 public:
  game_obj_ghost_data(int32_t in_unit_type, int32_t in_unit_index, float in_attack_ratio)
      : unit_type_(in_unit_type), unit_index_(in_unit_index), attack_ratio_(in_attack_ratio) {}
  int32_t unit_type() const { return unit_type_; }
  int32_t unit_index() const { return unit_index_; }
  float attack_ratio() const { return attack_ratio_; }

 private:
  int32_t unit_type_ = -1;
  int32_t unit_index_ = -1;
  float attack_ratio_ = 0.0f;
};

}  // namespace ns_unit::game_obj
