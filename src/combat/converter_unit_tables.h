#pragma once
// The fixed two-way tables between units, skills and what they show: which
// monsters attack as bombs, the damage kinds of monsters and soldiers, a
// skill's hit effect and sound, and the hero each single-hero target type
// names. Same rules as the other conversion tables: built on first use, rows
// in a fixed order, a reverse lookup answers the last row, a missing key -1.
#include <cstdint>

#include "combat/converter_tables.h"

class converter_monster_attack_type_mgr : public ns_combat::combat_converter {
 public:
  static const converter_monster_attack_type_mgr& instance();
  int32_t get_attack_type(int32_t in_monster_index) const { return to_type2(in_monster_index); }
  int32_t get_monster_index(int32_t in_attack_type) const { return to_type1(in_attack_type); }

 private:
  converter_monster_attack_type_mgr() { init(); }
  void init() override;
};

class converter_monster_damage_mgr : public ns_combat::combat_converter {
 public:
  static const converter_monster_damage_mgr& instance();
  int32_t get_damage_type(int32_t in_monster_index) const { return to_type2(in_monster_index); }
  int32_t get_monster_index(int32_t in_damage_type) const { return to_type1(in_damage_type); }

 private:
  converter_monster_damage_mgr() { init(); }
  void init() override;
};

class converter_soldier_damage_mgr : public ns_combat::combat_converter {
 public:
  static const converter_soldier_damage_mgr& instance();
  int32_t get_damage_type(int32_t in_soldier_index) const { return to_type2(in_soldier_index); }
  int32_t get_soldier_index(int32_t in_damage_type) const { return to_type1(in_damage_type); }

 private:
  converter_soldier_damage_mgr() { init(); }
  void init() override;
};

class converter_skill_effect_mgr : public ns_combat::combat_converter {
 public:
  static const converter_skill_effect_mgr& instance();
  int32_t get_effect_type(int32_t in_skill_index) const { return to_type2(in_skill_index); }
  int32_t get_skill_index(int32_t in_effect_type) const { return to_type1(in_effect_type); }

 private:
  converter_skill_effect_mgr() { init(); }
  void init() override;
};

class converter_skill_sound_efect_mgr : public ns_combat::combat_converter {
 public:
  static const converter_skill_sound_efect_mgr& instance();
  int32_t get_effect_type(int32_t in_skill_index) const { return to_type2(in_skill_index); }
  int32_t get_skill_index(int32_t in_sound_effect_type) const { return to_type1(in_sound_effect_type); }

 private:
  converter_skill_sound_efect_mgr() { init(); }
  void init() override;
};

class converter_skill_target_type_hero_mgr : public ns_combat::combat_converter {
 public:
  static const converter_skill_target_type_hero_mgr& instance();
  int32_t get_hero_index(int32_t in_target_type) const { return to_type2(in_target_type); }
  int32_t get_skill_target_type(int32_t in_hero_index) const { return to_type1(in_hero_index); }

 private:
  converter_skill_target_type_hero_mgr() { init(); }
  void init() override;
};
