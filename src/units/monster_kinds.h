#pragma once
// The three special monster kinds that summoning skills fill with values:
// the dwarf (taunts and starts invincible), the black slime (starts
// berserk) and the mini martin (attacks a reserved unit first).
#include <cstdint>

#include "units/monster.h"

namespace ns_unit::monster {

class monster_dwarf final : public monster {
 public:
  // Item 0 the agro range, item 1 the invincible duration; needs both.
  bool set_unit_info(const logic::enums::obj_list& in_additional_info_list) override;
  bool refresh_ability(const monster_data& in_row) override;
  float agro_range_value() const { return agro_range_; }
  float invincible_duration() const { return invincible_duration_; }

 private:
  float agro_range_ = -1.0f;
  float invincible_duration_ = 0.0f;
};

class monster_slime_black final : public monster {
 public:
  // Item 0 the berserker duration.
  bool set_unit_info(const logic::enums::obj_list& in_additional_info_list) override;
  bool refresh_ability(const monster_data& in_row) override;
  float berserker_duration() const { return berserker_duration_; }

 private:
  float berserker_duration_ = 0.0f;
};

class monster_martin_mini final : public monster {
 public:
  bool ani_walk() override;
  // The first target set is replaced by the reserved one, once.
  bool set_attack_target(unit* in_target) override;
  // Item 0 the id of the unit it must attack first.
  bool set_unit_info(const logic::enums::obj_list& in_additional_info_list) override;
  int32_t target_id_reserved() const { return target_id_reserved_; }

 private:
  int32_t target_id_reserved_ = -1;
};

}  // namespace ns_unit::monster
