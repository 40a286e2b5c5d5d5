#pragma once
// The summoning kinds by what they make: monsters, battlefield objects and
// heroes, each kind with its counts, placement and enablement (see
// make_obj_rule) and its own rules for how many a use makes.
#include <vector>

#include "combat/unit_skill_make_obj.h"

namespace ns_unit {

// Make data from the monster catalogue's summon maker.
class unit_skill_make_monster : public unit_skill_make_obj {
 public:
  unit_skill_make_monster(unit* in_unit, int32_t in_skill_index, bool in_need_delay, const make_obj_rule& in_rule);
  make_data_ptr make_data(const logic::enums::obj_list& in_additional_info) override;

 protected:
  float atk_ratio_ = 0.0f;
};

// Make data from the battlefield-object catalogue's summon maker, with stat buffs.
class unit_skill_make_game_obj : public unit_skill_make_obj {
 public:
  unit_skill_make_game_obj(unit* in_unit, int32_t in_skill_index, bool in_need_delay, const make_obj_rule& in_rule);
  make_data_ptr make_data(const logic::enums::obj_list& in_additional_info) override;

 protected:
  float atk_buff_ratio_ = 0.0f;
  float def_buff_ratio_ = 0.0f;
  float hp_buff_ratio_ = 0.0f;
  // Negative: the user's skill duration.
  float duration_ = -2.0f;
};

class unit_skill_make_slime_hedgehog : public unit_skill_make_monster {
 public:
  unit_skill_make_slime_hedgehog(unit* in_unit, bool in_need_delay);
  int make_obj() override;
};

class unit_skill_make_martin_mini : public unit_skill_make_monster {
 public:
  unit_skill_make_martin_mini(unit* in_unit, bool in_need_delay);
  int make_obj() override;
};

class unit_skill_make_dwarf : public unit_skill_make_monster {
 public:
  unit_skill_make_dwarf(unit* in_unit, bool in_need_delay);
  int make_obj() override;
};

// Skeleton archers: only as many as the maximum leaves room for.
class unit_skill_make_skeleton_archer : public unit_skill_make_monster {
 public:
  unit_skill_make_skeleton_archer(unit* in_unit, bool in_need_delay);
  int make_obj() override;
};

// A random slime of the table's slimes that are not bosses; counts summons of any index.
class unit_skill_make_slime_random : public unit_skill_make_monster {
 public:
  unit_skill_make_slime_random(unit* in_unit, bool in_need_delay);
  make_data_ptr make_data(const logic::enums::obj_list& in_additional_info) override;
  int make_obj() override;

 private:
  std::vector<int32_t> slime_index_list_;
};

// A random boss; a drooby makes exactly one at its own x, whatever is alive.
class unit_skill_make_boss_random : public unit_skill_make_monster {
 public:
  unit_skill_make_boss_random(unit* in_unit, bool in_need_delay);
  make_data_ptr make_data(const logic::enums::obj_list& in_additional_info) override;
  int make_obj() override;

 private:
  bool is_enable_passive_boss_ = true;
};

class unit_skill_make_ghost : public unit_skill_make_game_obj {
 public:
  unit_skill_make_ghost(unit* in_unit, bool in_need_delay);
  int make_obj() override;
};

class unit_skill_make_pobi_ghost : public unit_skill_make_game_obj {
 public:
  unit_skill_make_pobi_ghost(unit* in_unit, bool in_need_delay);
  int make_obj() override;
};

class unit_skill_make_sword_spirit : public unit_skill_make_game_obj {
 public:
  unit_skill_make_sword_spirit(unit* in_unit, bool in_need_delay);
  int make_obj() override;
};

// A random pickable hero at the user's level, from the side's hero list; a drooby
// makes exactly one at its own x.
class unit_skill_make_hero_random : public unit_skill_make_obj {
 public:
  unit_skill_make_hero_random(unit* in_unit, bool in_need_delay);
  make_data_ptr make_data(const logic::enums::obj_list& in_additional_info) override;
  int make_obj() override;
};

}  // namespace ns_unit
