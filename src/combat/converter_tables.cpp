/*
 * Fills the lookup tables that link abilities, buffs, skills, stats, timers, damage types, effects
 * and particles. Each table is a local static inside its instance(): the first call runs the
 * constructor, which runs init(), which adds the rows, and from then on callers share one const
 * object. The result of one table can be the key of another, as when hero 30 gives the KENJI_SWORD
 * damage type and that gives effect 15. Row order is part of the data, because it decides the
 * reverse lookup wherever several rows share a right-hand value.
 */
#include "combat/converter_tables.h"

#include "abilities/ability_enum.h"
#include "frame/battle_enums.h"

namespace {

using A = ns_ability::ability_enum;
using B = ns_buff::buff_enum;
using C = ns_unit::cooltime_enum;
using S = ns_unit::stat_enum;

// Rows hold plain int32_t, so damage types pass through this cast; the constants taken from A, B,
// C and S are used without one.
constexpr int32_t damage(ns_unit::unit_enum::damage_type in_type) { return static_cast<int32_t>(in_type); }
using D = ns_unit::unit_enum::damage_type;

// Values of enumerations whose subsystems are not built yet, by their names.
namespace skill {
// These numbers must agree with the skill numbering used elsewhere, and the compiler cannot notice
// when they drift apart. The reverse lookup test depends on SHIELD being 3.
constexpr int32_t FIREBALL_TYPE1 = 0, HEAL_PRING = 1, ATK_SPEED_ADD = 2, SHIELD = 3, FIREBALL_EACH = 7, PINK_FLARE = 9,
                  PINK_FLARE_THREE = 10, SWORD_JUDGE = 14, THUNDER_BLACK = 17, THUNDER_BLACK_EACH = 18,
                  DRAGONS_CLAW = 19, CLOCKING = 22, MAKE_GHOST = 23, BERSERKER = 24, BLEEDING = 25, AGRO = 26,
                  SELF_DESTRUCT = 27, DRAGON_FIRE = 43, IRONBALL = 44, SELF_DESTRUCT_DRUM = 67;
}
namespace equipment_sub {
// Zero is a real sub-weapon here, so a caller has to recognise a missing row by -1 and not by a
// zero or false result.
constexpr int32_t IRONBALL = 0, VARO_SWORD = 1, GAIL_SWORD = 2, FIRE = 3, ARROW = 4;
}
namespace effect {
// THUNDER_BLACK is 9 as an effect but 17 as a skill; the separate namespaces keep such equal names
// from being mixed up.
constexpr int32_t BOMB1 = 4, BOMB2 = 5, THUNDER_BLACK = 9, ATTACK_SWORD = 15, DUST1 = 19;
}
namespace particle {
constexpr int32_t DUST_1 = 2;
}
constexpr int32_t GAME_OBJ_DRUM = 13;
constexpr int32_t HERO_KENJI = 30;

}  // namespace

// C++ initialises a local static once, even if several threads arrive together, so no caller sees
// a half-filled table. The const reference leaves callers with lookups only. The other instance()
// methods work the same way.
const converter_ability_buff_mgr& converter_ability_buff_mgr::instance() {
  static const converter_ability_buff_mgr table;
  return table;
}

void converter_ability_buff_mgr::init() {
  // The base class is set up before the first row goes in; every init() below keeps this order.
  combat_converter::init();
  // Several triggers lead to one buff, so the way back picks one of them: DAZZLE has five rows and
  // returns DAZZLE_AFTER_HURT, and SLOW returns SLOW_AFTER_ATK. Moving rows that share a buff
  // changes these answers. Note that the plain STUN ability gives the TIME_STOP buff, while the
  // two STUN_AFTER abilities give the STUN buff.
  add_rows({{A::POISON_AFTER_ATK, B::POISON}, {A::SHOCK_AFTER_ATK, B::SHOCK}, {A::CURSE, B::CURSE},
            {A::CURSE_AFTER_ATK, B::CURSE}, {A::CURSE_AFTER_SKILL_USE, B::CURSE}, {A::SONATA_ENEMY_ONE, B::DAZZLE},
            {A::SONATA_ENEMY_ALL, B::DAZZLE}, {A::SLOW, B::SLOW}, {A::SLOW_AFTER_ATK, B::SLOW},
            {A::SONATA_USING_CARD, B::DAZZLE}, {A::DAZZLE_AFTER_ATK, B::DAZZLE}, {A::DAZZLE_AFTER_HURT, B::DAZZLE},
            {A::STUN_AFTER_SKILL_USE, B::STUN}, {A::STUN_AFTER_ATK, B::STUN},
            {A::STATUS_HEAL_AFTER_SKILL_USE, B::HEAL_STATUS}, {A::BLEEDING_AFTER_SKILL_USE, B::BLEEDING},
            {A::BLEEDING_AFTER_ATK, B::BLEEDING}, {A::WIND_PRESSURE_AFTER_ATK, B::WIND_PRESSURE},
            {A::STUN, B::TIME_STOP}, {A::FLAT, B::FLAT}, {A::CURSE_HEAL_AFTER_SKILL_USE, B::CURSE_HEAL}});
}

const converter_ability_equipment_sub_mgr& converter_ability_equipment_sub_mgr::instance() {
  static const converter_ability_equipment_sub_mgr table;
  return table;
}

void converter_ability_equipment_sub_mgr::init() {
  combat_converter::init();
  // Each sub-weapon has exactly one ability, so the lookup works both ways without loss and the
  // row order does not matter.
  add_rows({{A::EQUIPMENT_SUB_IRONBALL, equipment_sub::IRONBALL}, {A::EQUIPMENT_SUB_VARO_SWORD, equipment_sub::VARO_SWORD},
            {A::EQUIPMENT_SUB_GAIL_SWORD, equipment_sub::GAIL_SWORD}, {A::EQUIPMENT_SUB_FIRE, equipment_sub::FIRE},
            {A::EQUIPMENT_SUB_ARROW, equipment_sub::ARROW}});
}

const converter_ability_skill_mgr& converter_ability_skill_mgr::instance() {
  static const converter_ability_skill_mgr table;
  return table;
}

void converter_ability_skill_mgr::init() {
  combat_converter::init();
  // The reverse answer is not always the plain skill ability. SHIELD has five rows and returns
  // INVINCIBLE_AFTER_REVIVAL, and CLOCKING returns the variant for low HP, because those rows come
  // last. FIREBALL_EACH does return SKILL_FIREBALL_EACH, since its after-attack row stands
  // earlier. Insert a new row above the one that should keep answering for its skill.
  add_rows({{A::INVINCIBLE_MARTIN_MINI_MARTIN_BALL_AFTER_SUMMON, skill::SHIELD},
            {A::SKILL_BLEEDING, skill::BLEEDING},
            {A::SKILL_CLOCKING, skill::CLOCKING},
            {A::INVINCIBLE_DWARF_AFTER_SUMMON, skill::SHIELD},
            {A::SKILL_BERSERKER, skill::BERSERKER},
            {A::SKILL_DRAGONS_CLAW, skill::DRAGONS_CLAW},
            {A::SKILL_SWORD_JUDGE, skill::SWORD_JUDGE},
            {A::SKILL_HEAL_SELF_WHEN_HP_LOW, skill::HEAL_PRING},
            {A::SKILL_SHIELD_SELF_WHEN_HP_LOW, skill::SHIELD},
            {A::SKILL_CLOCKING_SELF_WHEN_HP_LOW, skill::CLOCKING},
            {A::SKILL_MAKE_GHOST, skill::MAKE_GHOST},
            {A::SKILL_THUNDER_BLACK, skill::THUNDER_BLACK},
            {A::SKILL_THUNDER_BLACK_EACH, skill::THUNDER_BLACK_EACH},
            {A::SKILL_THUNDER_BLACK_AFTER_ATK, skill::THUNDER_BLACK_EACH},
            {A::SKILL_DRAGONS_CLAW_AFTER_ATK, skill::DRAGONS_CLAW},
            {A::SKILL_DRAGON_FIRE, skill::DRAGON_FIRE},
            {A::SKILL_FIREBALL_AFTER_ATK, skill::FIREBALL_EACH},
            {A::SKILL_SHIELD, skill::SHIELD},
            {A::SKILL_BERSERKER_SELF_WHEN_HP_LOW, skill::BERSERKER},
            {A::SKILL_FIREBALL, skill::FIREBALL_TYPE1},
            {A::SKILL_FIREBALL_EACH, skill::FIREBALL_EACH},
            {A::SKILL_PINK_FLARE, skill::PINK_FLARE},
            {A::SKILL_PINK_FLARE_THREE, skill::PINK_FLARE_THREE},
            {A::SKILL_IRONBALL, skill::IRONBALL},
            {A::SKILL_HEAL_PRING, skill::HEAL_PRING},
            {A::SKILL_ATK_SPEED_UP, skill::ATK_SPEED_ADD},
            {A::SKILL_ATK_SPEED_UP_ONE, skill::ATK_SPEED_ADD},
            {A::INVINCIBLE_AFTER_REVIVAL, skill::SHIELD},
            {A::AGRO, skill::AGRO},
            {A::SELF_DESTRUCT, skill::SELF_DESTRUCT},
            {A::SELF_DESTRUCT_DRUM, skill::SELF_DESTRUCT_DRUM}});
}

const converter_ability_stat_mgr& converter_ability_stat_mgr::instance() {
  static const converter_ability_stat_mgr table;
  return table;
}

void converter_ability_stat_mgr::init() {
  combat_converter::init();
  // No ability or stat appears in more than one group, so the order of these calls does not affect
  // a lookup; only the order inside a group does.
  init_stat_attack();
  init_stat_defense();
  init_stat_skill_attack();
  init_stat_skill_defense();
  init_stat_hp();
  init_stat_attack_speed();
  init_stat_dodge_prob();
  init_stat_critical_prob();
  init_stat_critical_ratio();
  init_stat_move_speed();
  init_stat_resistances();
}

void converter_ability_stat_mgr::init_stat_attack() {
  // Abilities that add and abilities that subtract lead to the same stat, so the result tells
  // which stat is touched but not in which direction. Of the four rows for ATTACK, the last one,
  // for short-range heroes, answers the reverse lookup.
  add_rows({{A::STAT_ATK_ADD, S::ATTACK}, {A::STAT_ATK_SUB, S::ATTACK}, {A::ATK_ADD_USING_COUNT_HERO_MAGIC_TYPE, S::ATTACK},
            {A::ATK_ADD_USING_HERO_SHORT_RANGE_ATTACK_TYPE_TOTAL, S::ATTACK}});
}
void converter_ability_stat_mgr::init_stat_defense() {
  // The subtracting ability stands last, so looking back from DEFENSE gives STAT_DEF_SUB.
  add_rows({{A::STAT_DEF_ADD, S::DEFENSE}, {A::STAT_DEF_SUB, S::DEFENSE}});
}
void converter_ability_stat_mgr::init_stat_skill_attack() { add_rows({{A::STAT_SKILL_ATK_ADD, S::SKILL_ATTACK}}); }
void converter_ability_stat_mgr::init_stat_skill_defense() {
  // As with plain defense, the way back from SKILL_DEFENSE ends at the subtracting ability.
  add_rows({{A::STAT_SKILL_DEF_ADD, S::SKILL_DEFENSE}, {A::STAT_SKILL_DEF_SUB, S::SKILL_DEFENSE}});
}
void converter_ability_stat_mgr::init_stat_hp() { add_rows({{A::STAT_HP_ADD, S::HP}}); }
void converter_ability_stat_mgr::init_stat_attack_speed() { add_rows({{A::STAT_ATK_SPEED_ADD, S::ATTACK_SPEED}}); }
void converter_ability_stat_mgr::init_stat_dodge_prob() { add_rows({{A::STAT_DODGE_PROB_ADD, S::DODGE_PROB}}); }
void converter_ability_stat_mgr::init_stat_critical_prob() { add_rows({{A::STAT_CRITICAL_PROB_ADD, S::CRITICAL_PROB}}); }
void converter_ability_stat_mgr::init_stat_critical_ratio() {
  add_rows({{A::STAT_CRITICAL_RATIO_ADD, S::CRITICAL_RATIO}});
}
void converter_ability_stat_mgr::init_stat_move_speed() { add_rows({{A::STAT_MOVE_SPEED_ADD, S::MOVE_SPEED}}); }

// Poison, curse, bleeding, shock, stun, blood sucking, knock-back, dazzle, slow.
void converter_ability_stat_mgr::init_stat_resistances() {
  // Dazzle and slow each have a second row for PVP. Both variants raise the same resistance, and
  // the PVP one answers the reverse lookup because it follows the normal one.
  add_rows({{A::STAT_RESISTANCE_POISON_ADD, S::RESISTANCE_POISON},
            {A::STAT_RESISTANCE_CURSE_ADD, S::RESISTANCE_CURSE},
            {A::STAT_RESISTANCE_BLEEDING_ADD, S::RESISTANCE_BLEEDING},
            {A::STAT_RESISTANCE_SHOCK_ADD, S::RESISTANCE_SHOCK},
            {A::STAT_RESISTANCE_STUN_ADD, S::RESISTANCE_STUN},
            {A::STAT_RESISTANCE_BLOOD_SUCKING_ADD, S::RESISTANCE_BLOOD_SUCKING},
            {A::STAT_RESISTANCE_KNOCK_BACK_ADD, S::RESISTANCE_KNOCK_BACK},
            {A::STAT_RESISTANCE_DAZZLE_ADD, S::RESISTANCE_DAZZLE},
            {A::STAT_RESISTANCE_DAZZLE_ADD_PVP, S::RESISTANCE_DAZZLE},
            {A::STAT_RESISTANCE_SLOW_ADD, S::RESISTANCE_SLOW},
            {A::STAT_RESISTANCE_SLOW_ADD_PVP, S::RESISTANCE_SLOW}});
}

const converter_cooltime_ability_mgr& converter_cooltime_ability_mgr::instance() {
  static const converter_cooltime_ability_mgr table;
  return table;
}

void converter_cooltime_ability_mgr::init() {
  combat_converter::init();
  // Every timer and every ability occurs once, so both directions are exact. The results feed the
  // other ability tables: ABILITY_TIME_STOP gives STUN, which the buff table turns into TIME_STOP.
  // The way back through two tables can fail, though: ABILITY_SKILL_SHIELD leads to SKILL_SHIELD
  // and skill 3, but skill 3 looks back to INVINCIBLE_AFTER_REVIVAL, which has no timer here and
  // gives -1. A timer missing from this list also gives -1.
  add_rows({{C::ABILITY_SLOW, A::SLOW},
            {C::ABILITY_MAKE_MARTIN_BALL_TWO, A::MAKE_MARTIN_BALL_TWO},
            {C::ABILITY_MAKE_MARTIN_BALL_BIG_TWO, A::MAKE_MARTIN_BALL_BIG_TWO},
            {C::ABILITY_MAKE_MARTIN, A::MAKE_MARTIN},
            {C::ABILITY_EQUIPMENT_SUB_IRON_BALL, A::EQUIPMENT_SUB_IRONBALL},
            {C::ABILITY_EQUIPMENT_SUB_VARO_SWORD, A::EQUIPMENT_SUB_VARO_SWORD},
            {C::ABILITY_SKILL_BLEEDING, A::SKILL_BLEEDING},
            {C::ABILITY_SKILL_CLOCKING, A::SKILL_CLOCKING},
            {C::ABILITY_SKILL_BERSERKER, A::SKILL_BERSERKER},
            {C::ABILITY_MAKE_SLIME_KING_ONCE, A::MAKE_SLIME_KING_ONCE},
            {C::ABILITY_MAKE_SKELETON_KING_ONCE, A::MAKE_SKELETON_KING_ONCE},
            {C::ABILITY_MAKE_MARTIN_ONCE, A::MAKE_MARTIN_ONCE},
            {C::ABILITY_SKILL_DRAGONS_CLAW, A::SKILL_DRAGONS_CLAW},
            {C::ABILITY_SKILL_SWORD_JUDGE, A::SKILL_SWORD_JUDGE},
            {C::ABILITY_MAKE_SLIME, A::MAKE_SLIME},
            {C::ABILITY_MAKE_SLIME_S, A::MAKE_SLIME_S},
            {C::ABILITY_SKILL_MAKE_GHOST, A::SKILL_MAKE_GHOST},
            {C::ABILITY_SKILL_THUNDER_BLACK, A::SKILL_THUNDER_BLACK},
            {C::ABILITY_SKILL_DRAGON_FIRE, A::SKILL_DRAGON_FIRE},
            {C::ABILITY_SKILL_SHIELD, A::SKILL_SHIELD},
            {C::ABILITY_SKILL_FIREBALL, A::SKILL_FIREBALL},
            {C::ABILITY_SKILL_FIREBALL_EACH, A::SKILL_FIREBALL_EACH},
            {C::ABILITY_MAKE_SWORD_SPIRIT, A::MAKE_SWORD_SPIRIT},
            {C::ABILITY_EQUIPMENT_SUB_GAIL_SWORD, A::EQUIPMENT_SUB_GAIL_SWORD},
            {C::ABILITY_EQUIPMENT_SUB_FIRE, A::EQUIPMENT_SUB_FIRE},
            {C::ABILITY_EQUIPMENT_SUB_ARROW, A::EQUIPMENT_SUB_ARROW},
            {C::ABILITY_MAKE_SKELETON_BOMB, A::MAKE_SKELETON_BOMB},
            {C::ABILITY_MAKE_SKELETON_HIGH, A::MAKE_SKELETON_SKELETON_HIGH},
            {C::ABILITY_MAKE_SKELETON_MAGICIAN, A::MAKE_SKELETON_SKELETON_MAGICIAN},
            {C::ABILITY_TIME_STOP, A::STUN},
            {C::ABILITY_SKILL_THUNDER_BLACK__EACH, A::SKILL_THUNDER_BLACK_EACH},
            {C::BOMB_DEAD, A::BOMB_DEAD},
            {C::ABILITY_MAKE_DWARF, A::MAKE_DWARF},
            {C::ABILITY_MAKE_DWARF_DARK, A::MAKE_DWARF_DARK},
            {C::ABILITY_MAKE_DWARF_RED, A::MAKE_DWARF_RED},
            {C::ABILITY_MAKE_SLIME_DARK, A::MAKE_SLIME_DARK},
            {C::ABILITY_MAKE_SLIME_BIG, A::MAKE_SLIME_BIG},
            {C::ABILITY_SKILL_PINK_FLARE, A::SKILL_PINK_FLARE},
            {C::ABILITY_SKILL_PINK_FLARE_THREE, A::SKILL_PINK_FLARE_THREE},
            {C::ABILITY_MAKE_MARIN_MINI, A::MAKE_MARTIN_MINI},
            {C::ABILITY_SKILL_IRONBALL, A::SKILL_IRONBALL},
            {C::ABILITY_MAKE_MONSTER_NORMAL, A::MAKE_MONSTER_NORMAL},
            {C::ABILITY_MAKE_MONSTER_BOSS, A::MAKE_MONSTER_BOSS},
            {C::ABILITY_SKILL_HEAL_PRING, A::SKILL_HEAL_PRING},
            {C::ABILITY_CURSE, A::CURSE},
            {C::ABILITY_ATK_SPEED_UP, A::SKILL_ATK_SPEED_UP},
            {C::ABILITY_ATK_SPEED_UP_ONE, A::SKILL_ATK_SPEED_UP_ONE},
            {C::ABILITY_SONATA_ENEMY_ONE, A::SONATA_ENEMY_ONE},
            {C::ABILITY_SONATA_ENEMY_ALL, A::SONATA_ENEMY_ALL},
            {C::ABILITY_SONATA_USING_CARD, A::SONATA_USING_CARD}});
}

const converter_cooltime_buff_mgr& converter_cooltime_buff_mgr::instance() {
  static const converter_cooltime_buff_mgr table;
  return table;
}

void converter_cooltime_buff_mgr::init() {
  combat_converter::init();
  // Timers and buffs pair up one to one. Not every buff that an ability can cause has a timer in
  // this table: CURSE, HEAL_STATUS, WIND_PRESSURE and CURSE_HEAL have no row, so asking for their
  // timer gives -1.
  add_rows({{C::BUFF_ATK_SPEED_ADD, B::ATK_SPEED_ADD}, {C::BUFF_ATK_ADD, B::ATK_ADD}, {C::BUFF_SHIELD, B::SHIELD},
            {C::BUFF_DAZZLE, B::DAZZLE}, {C::BUFF_DAZZLE_ATTACK, B::DAZZLE_ATTACK}, {C::BUFF_POISON, B::POISON},
            {C::BUFF_SHOCK, B::SHOCK}, {C::BUFF_CLOCKING, B::CLOCKING}, {C::BUFF_BERSERKER, B::BERSERKER},
            {C::BUFF_BLEEDING, B::BLEEDING}, {C::BUFF_SLOW, B::SLOW}, {C::BUFF_TIME_STOP, B::TIME_STOP},
            {C::BUFF_GRAVITY, B::GRAVITY}, {C::BUFF_STUN, B::STUN}, {C::BUFF_PUMPKIN_BLOOD, B::PUMPKIN_BLOOD},
            {C::BUFF_DEF_ADD, B::DEF_ADD}, {C::BUFF_RESISTANCE_ALL_ADD, B::RESISTANCE_ALL_ADD}, {C::BUFF_FLAT, B::FLAT}});
}

const converter_damage_effect_mgr& converter_damage_effect_mgr::instance() {
  static const converter_damage_effect_mgr table;
  return table;
}

void converter_damage_effect_mgr::init() {
  combat_converter::init();
  // Five damage types have an effect of their own, each a different one, so an effect also leads
  // back to a single damage type. Other damage types, such as NORMAL_SWORD, give -1, and the
  // caller must be ready for that.
  add_rows({{damage(D::BOMB1), effect::BOMB1}, {damage(D::BOMB2), effect::BOMB2},
            {damage(D::THUNDER_BLACK), effect::THUNDER_BLACK}, {damage(D::KENJI_SWORD), effect::ATTACK_SWORD},
            {damage(D::DUST1), effect::DUST1}});
}

const converter_effect_particle_mgr& converter_effect_particle_mgr::instance() {
  static const converter_effect_particle_mgr table;
  return table;
}

void converter_effect_particle_mgr::init() {
  combat_converter::init();
  // Of the effects in the damage table only DUST1 continues to a particle: 19 gives 2, while
  // BOMB1, effect 4, gives -1.
  add_rows({{effect::DUST1, particle::DUST_1}});
}

const converter_game_obj_damage_mgr& converter_game_obj_damage_mgr::instance() {
  static const converter_game_obj_damage_mgr table;
  return table;
}

void converter_game_obj_damage_mgr::init() {
  combat_converter::init();
  // Object 13 is the only key. Chained with the damage table it ends at effect 4: 13 gives BOMB1,
  // and BOMB1 gives 4.
  add_rows({{GAME_OBJ_DRUM, damage(D::BOMB1)}});
}

const converter_hero_damage_mgr& converter_hero_damage_mgr::instance() {
  static const converter_hero_damage_mgr table;
  return table;
}

void converter_hero_damage_mgr::init() {
  combat_converter::init();
  // The number 30 must match the hero data; the single-hero target table pairs HERO_UNIQUE_KENJI
  // with the same index. All other heroes give -1 here.
  add_rows({{HERO_KENJI, damage(D::KENJI_SWORD)}});
}
