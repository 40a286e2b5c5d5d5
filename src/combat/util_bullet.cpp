/*
 * Labels one hit with an attack kind and a damage kind, from the hit's skill and sub flags and its
 * attacker. The flags settle what they can first; after that the attacker's unit kind picks a
 * conversion table, which is read by unit index. A table answers -1 for no entry, and the public
 * methods turn that into NORMAL at the end. The class holds no state, so the two questions can be
 * asked in any order.
 */
#include "combat/util_bullet.h"

#include "combat/converter_tables.h"
#include "combat/converter_unit_tables.h"
#include "combat/hurt_links.h"
#include "units/unit.h"

namespace ns_bullet {

namespace {

using ns_unit::unit_enum;

// The range check and the addition in get_damage_type_using_hero_type need these sub types to be
// consecutive and in the same order as the damage kinds that start at NORMAL_SWORD.
constexpr int32_t WEAPON_SUB_TYPE_FIRST = 0;  // SWORD
constexpr int32_t WEAPON_SUB_TYPE_LAST = 2;   // CANE

}  // namespace

util_bullet::attack_type util_bullet::get_attack_type(const ns_unit::unit* in_from, bool in_is_skill_attack,
                                                      bool in_is_sub_attack) const {
  // The skill flag wins when both flags are set, and neither flag needs an attacker.
  if (in_is_skill_attack) return unit_enum::SKILL;
  if (in_is_sub_attack) return unit_enum::SUB;
  if (!in_from || in_from->unit_type() != unit_enum::MONSTER) return unit_enum::NORMAL;
  const int32_t kind = converter_monster_attack_type_mgr::instance().get_attack_type(in_from->index());
  return kind == -1 ? unit_enum::NORMAL : static_cast<attack_type>(kind);
}

util_bullet::damage_type util_bullet::get_damage_type(const ns_unit::unit* in_from, bool in_is_skill_attack) const {
  if (in_is_skill_attack) return damage_type::SKILL;
  if (!in_from) return damage_type::NORMAL;
  int32_t kind = -1;
  switch (in_from->unit_type()) {
    case unit_enum::HERO:
      kind = get_hero_damage_type(in_from->index());
      break;
    case unit_enum::SOLDIER:
      kind = converter_soldier_damage_mgr::instance().get_damage_type(in_from->index());
      break;
    case unit_enum::GAME_OBJ:
      kind = converter_game_obj_damage_mgr::instance().get_damage_type(in_from->index());
      break;
    case unit_enum::MONSTER:
      kind = converter_monster_damage_mgr::instance().get_damage_type(in_from->index());
      break;
    default:
      break;
  }
  return kind == -1 ? damage_type::NORMAL : static_cast<damage_type>(kind);
}

// The hero's own table entry wins; the weapon is asked only when that entry is -1, and it may
// answer -1 too.
int32_t util_bullet::get_hero_damage_type(int32_t in_hero_index) const {
  const int32_t kind = converter_hero_damage_mgr::instance().get_damage_type(in_hero_index);
  return kind != -1 ? kind : get_damage_type_using_hero_type(in_hero_index);
}

int32_t util_bullet::get_damage_type_using_hero_type(int32_t in_hero_index) const {
  const auto& link = ns_unit::hurt_links::instance().weapon_sub_type;
  const int32_t sub_type = link ? link(in_hero_index) : -1;
  // This also stops the -1 of an unset link, which the addition would turn into 22. Sub type 2
  // passes and gives 23 + 2 = 25.
  if (sub_type < WEAPON_SUB_TYPE_FIRST || sub_type > WEAPON_SUB_TYPE_LAST) return -1;
  return static_cast<int32_t>(damage_type::NORMAL_SWORD) + sub_type;
}

}  // namespace ns_bullet
