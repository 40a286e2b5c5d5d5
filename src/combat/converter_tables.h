/*
 * Gives each pair of enumerations its own singleton class over a shared integer converter. The
 * shared base does the work: it adds rows and turns a failed lookup into -1, while the derived
 * classes only put named lookups on top of its two protected ones. Values cross this interface as
 * plain int32_t, so the compiler does not stop a caller from passing a skill index where an
 * ability index belongs; the method names are the only guide. A table is filled by its own
 * constructor, so it needs no set-up call.
 */
#pragma once
// The fixed two-way tables between the enumerations of combat data (ability
// to buff, sub-weapon, skill and stat; timer type to ability and buff; damage
// type to effect; effect to particle; hero and battlefield object to damage
// type). Built once on first use, rows in a fixed order: a value in several
// rows looks back to the last one. A key without a row gives -1.
#include <cstdint>
#include <initializer_list>
#include <utility>

#include "frame/converter_abstract.h"

namespace ns_combat {

// Both columns are int32_t, so only the position in a row tells them apart: the first value is
// type 1, the second type 2. Swapping them compiles and reverses the table.
class combat_converter : public converter_abstract<int32_t, int32_t> {
 public:
  using row = std::pair<int32_t, int32_t>;

 protected:
  // The existence test comes first so that get_type2 is asked only for keys that have a row. The
  // suffix names the wanted column, which is why the test for type 2 takes a type 1 value.
  int32_t to_type2(int32_t in_type1) const { return is_exist_type2(in_type1) ? get_type2(in_type1) : -1; }
  int32_t to_type1(int32_t in_type2) const { return is_exist_type1(in_type2) ? get_type1(in_type2) : -1; }
  // Adds the rows strictly in list order, which the rule about the last row depends on. It may be
  // called repeatedly, as the stat table does once per group; later calls then count as later
  // rows.
  void add_rows(std::initializer_list<row> in_rows) {
    for (const row& r : in_rows) init_internal(r.first, r.second);
  }
};

}  // namespace ns_combat

// Not a true inverse: going from ability to buff and back may end at another ability. CURSE gives
// the CURSE buff, which looks back to CURSE_AFTER_SKILL_USE.
class converter_ability_buff_mgr : public ns_combat::combat_converter {
 public:
  static const converter_ability_buff_mgr& instance();
  int32_t get_buff_index(int32_t in_ability_index) const { return to_type2(in_ability_index); }
  int32_t get_ability_index(int32_t in_buff_index) const { return to_type1(in_buff_index); }

 private:
  // A virtual call in a constructor reaches the version of the class being constructed, here this
  // class's own init(), so a further derived class could not replace the rows this way. The
  // private constructor leaves instance() as the way to get a table.
  converter_ability_buff_mgr() { init(); }
  void init() override;
};

class converter_ability_equipment_sub_mgr : public ns_combat::combat_converter {
 public:
  static const converter_ability_equipment_sub_mgr& instance();
  int32_t get_equipment_sub_index(int32_t in_ability_index) const { return to_type2(in_ability_index); }
  int32_t get_ability_index(int32_t in_equipment_sub_index) const { return to_type1(in_equipment_sub_index); }

 private:
  converter_ability_equipment_sub_mgr() { init(); }
  void init() override;
};

// Abilities that differ only in their trigger share a skill, so the reverse lookup names one of
// them and not necessarily the one that started the skill.
class converter_ability_skill_mgr : public ns_combat::combat_converter {
 public:
  static const converter_ability_skill_mgr& instance();
  int32_t get_skill_index(int32_t in_ability_index) const { return to_type2(in_ability_index); }
  int32_t get_ability_index(int32_t in_skill_index) const { return to_type1(in_skill_index); }

 private:
  converter_ability_skill_mgr() { init(); }
  void init() override;
};

// MULTI gives -1 in the reverse lookup because no group adds a row for it.
class converter_ability_stat_mgr : public ns_combat::combat_converter {
 public:
  static const converter_ability_stat_mgr& instance();
  int32_t get_stat_type(int32_t in_ability_index) const { return to_type2(in_ability_index); }
  int32_t get_ability_type(int32_t in_stat_index) const { return to_type1(in_stat_index); }

 private:
  converter_ability_stat_mgr() { init(); }
  void init() override;
  // One group per stat, in this order; MULTI has none.
  void init_stat_attack();
  // A new ability belongs in the group of its stat; if it goes last there, it takes over that
  // stat's reverse lookup.
  void init_stat_defense();
  void init_stat_skill_attack();
  void init_stat_skill_defense();
  void init_stat_hp();
  void init_stat_attack_speed();
  void init_stat_dodge_prob();
  void init_stat_critical_prob();
  void init_stat_critical_ratio();
  void init_stat_move_speed();
  void init_stat_resistances();
};

// The left column is the timer type and the right one the ability, so get_ability_type is the
// forward lookup here, unlike in the tables keyed by ability.
class converter_cooltime_ability_mgr : public ns_combat::combat_converter {
 public:
  static const converter_cooltime_ability_mgr& instance();
  int32_t get_ability_type(int32_t in_cooltime_type) const { return to_type2(in_cooltime_type); }
  int32_t get_cooltime_type(int32_t in_ability_index) const { return to_type1(in_ability_index); }

 private:
  converter_cooltime_ability_mgr() { init(); }
  void init() override;
};

class converter_cooltime_buff_mgr : public ns_combat::combat_converter {
 public:
  static const converter_cooltime_buff_mgr& instance();
  int32_t get_buff_index(int32_t in_cooltime_type) const { return to_type2(in_cooltime_type); }
  int32_t get_cooltime_index(int32_t in_buff_index) const { return to_type1(in_buff_index); }

 private:
  converter_cooltime_buff_mgr() { init(); }
  void init() override;
};

class converter_damage_effect_mgr : public ns_combat::combat_converter {
 public:
  static const converter_damage_effect_mgr& instance();
  int32_t get_effect_type(int32_t in_damage_type) const { return to_type2(in_damage_type); }
  int32_t get_damage_type(int32_t in_effect_type) const { return to_type1(in_effect_type); }

 private:
  converter_damage_effect_mgr() { init(); }
  void init() override;
};

// No reverse lookup.
class converter_effect_particle_mgr : public ns_combat::combat_converter {
 public:
  static const converter_effect_particle_mgr& instance();
  // Most effects in the damage table have no particle, so the result has to be checked for -1
  // before it is used as an index.
  int32_t get_particle_type(int32_t in_effect_type) const { return to_type2(in_effect_type); }

 private:
  converter_effect_particle_mgr() { init(); }
  void init() override;
};

// Its result is a damage type, ready to be used as a key in converter_damage_effect_mgr.
class converter_game_obj_damage_mgr : public ns_combat::combat_converter {
 public:
  static const converter_game_obj_damage_mgr& instance();
  int32_t get_damage_type(int32_t in_game_obj_index) const { return to_type2(in_game_obj_index); }
  int32_t get_game_obj_index(int32_t in_damage_type) const { return to_type1(in_damage_type); }

 private:
  converter_game_obj_damage_mgr() { init(); }
  void init() override;
};

class converter_hero_damage_mgr : public ns_combat::combat_converter {
 public:
  static const converter_hero_damage_mgr& instance();
  int32_t get_damage_type(int32_t in_hero_index) const { return to_type2(in_hero_index); }
  int32_t get_hero_index(int32_t in_damage_type) const { return to_type1(in_damage_type); }

 private:
  converter_hero_damage_mgr() { init(); }
  void init() override;
};
