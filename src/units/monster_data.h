#pragma once
// One row of the monster table: the unit row plus the monster type, the
// boss ingredient it gives and its passive skill. Loading also sets what the
// file does not carry: the direction the artwork faces, and whether the
// monster may leave a ghost and be revived.
#include <cstdint>

#include "units/monster_enum.h"
#include "units/monster_json_data.h"
#include "units/unit_local_data.h"

namespace ns_unit::monster {

class monster_data : public ns_unit::unit_local_data {
 public:
  static constexpr const char* TAG = "ns_unit.monster.monster_data";

  // False for no record. A type outside NONE..ELITE becomes NONE, reported
  // under the table's tag with the row's "i".
  bool load(const json_data* in_data);
  bool is_range_exception_type() const override { return monster_index() == monster_enum::DURION_BALL; }

  monster_enum::index monster_index() const { return static_cast<monster_enum::index>(index()); }
  monster_enum::type type() const { return type_; }
  int32_t boss_ingredient_index() const { return boss_ingredient_index_; }
  int32_t passive_skill_index() const { return passive_skill_index_; }
  float passive_skill_ratio() const { return passive_skill_ratio_; }
  float passive_skill_probability() const { return passive_skill_probability_; }
  float passive_skill_duration() const { return passive_skill_duration_; }
  int32_t passive_skill_target_type() const { return passive_skill_target_type_; }

 private:
  void set_dir();
  void set_ghost_enable();
  void set_revival_enable();

  monster_enum::type type_ = monster_enum::type::NONE;
  int32_t boss_ingredient_index_ = -1;
  int32_t passive_skill_index_ = -1;
  float passive_skill_ratio_ = -1.0f;
  float passive_skill_probability_ = -1.0f;
  float passive_skill_duration_ = -1.0f;
  int32_t passive_skill_target_type_ = -1;
};

}  // namespace ns_unit::monster
