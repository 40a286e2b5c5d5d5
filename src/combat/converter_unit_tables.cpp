/*
 * Fills further lookup tables, keyed by monster, soldier, skill and skill target type. They are
 * built like the other combat tables: the first instance() call constructs a local static, and
 * init() sets up the base and then adds the rows. Monsters and soldiers lead to damage types,
 * which the damage-to-effect table can carry on to a visual effect; skills lead straight to an
 * effect or a sound.
 */
#include "combat/converter_unit_tables.h"

#include "frame/battle_enums.h"
#include "frame/sound_enum.h"

namespace {

using D = ns_unit::unit_enum::damage_type;
using K = ns_skill::skill_enum::index;
using snd = ns_sound::sound_enum::effect_type;

// Two helpers with distinct parameter types, so a skill index handed over as a damage type does
// not compile, although both end up as int32_t.
constexpr int32_t damage(D in_type) { return static_cast<int32_t>(in_type); }
constexpr int32_t skill(K in_index) { return static_cast<int32_t>(in_index); }

// Values of enumerations whose subsystems are not built yet, by their names.
namespace monster {
// Hand-kept numbers that must match the monster data. The S variants have indices of their own, 79
// and 80, and therefore need their own rows.
constexpr int32_t MOGLE = 4, MOGLE_ARCHER = 5, SKELETON_SORCERER = 6, GRUUL = 49, KUMA = 50, MELISA = 51,
                  MELISA_RUIN = 52, BEAST = 53, LANCER = 56, LEMA = 57, WOOM = 65, MARTIN_MINI = 66,
                  SKELETON_BOMB = 73, DEKOO = 75, MARTIN_BALL = 76, MARTIN_BALL_BIG = 77, MELISA_S = 79,
                  MELISA_RUIN_S = 80;
}
namespace soldier {
constexpr int32_t LAVIEN = 42, DREN = 46;
}
namespace effect {
// The same number that the BOMB2 damage type leads to in the damage-to-effect table.
constexpr int32_t BOMB2 = 5;
}

}  // namespace

const converter_monster_attack_type_mgr& converter_monster_attack_type_mgr::instance() {
  static const converter_monster_attack_type_mgr table;
  return table;
}

void converter_monster_attack_type_mgr::init() {
  combat_converter::init();
  using U = ns_unit::unit_enum;
  // These four monsters also have BOMB1 as their damage type in the next table, so a new monster
  // of this kind needs a row in both.
  add_rows({{monster::MARTIN_MINI, U::BOMB}, {monster::MARTIN_BALL, U::BOMB}, {monster::MARTIN_BALL_BIG, U::BOMB},
            {monster::SKELETON_BOMB, U::BOMB}});
}

const converter_monster_damage_mgr& converter_monster_damage_mgr::instance() {
  static const converter_monster_damage_mgr table;
  return table;
}

void converter_monster_damage_mgr::init() {
  combat_converter::init();
  using namespace monster;
  // The converted values are named once because many rows below share them.
  const int32_t bomb1 = damage(D::BOMB1), bomb2 = damage(D::BOMB2), thunder_black = damage(D::THUNDER_BLACK);
  // Nine monsters share BOMB1 and five share BOMB2, so a damage type does not identify a monster.
  // Chained with the damage-to-effect table, WOOM gives BOMB2 and then effect 5. MOGLE and
  // MOGLE_ARCHER get normal weapon types, which have no effect row and end at -1. MELISA and
  // MELISA_S must be kept alike, as must the two RUIN forms, since nothing links their rows.
  add_rows({{MARTIN_MINI, bomb1}, {MARTIN_BALL, bomb1}, {MARTIN_BALL_BIG, bomb1}, {SKELETON_BOMB, bomb1},
            {SKELETON_SORCERER, thunder_black}, {DEKOO, thunder_black}, {LEMA, bomb1}, {WOOM, bomb2},
            {GRUUL, bomb2}, {KUMA, bomb2}, {MELISA, bomb2}, {MELISA_S, bomb2}, {MELISA_RUIN, bomb1},
            {MELISA_RUIN_S, bomb1}, {BEAST, bomb1}, {LANCER, bomb1}, {MOGLE, damage(D::NORMAL_SWORD)},
            {MOGLE_ARCHER, damage(D::NORMAL_BOW)}});
}

const converter_soldier_damage_mgr& converter_soldier_damage_mgr::instance() {
  static const converter_soldier_damage_mgr table;
  return table;
}

void converter_soldier_damage_mgr::init() {
  combat_converter::init();
  // Both soldiers deal BOMB2, so they end at effect 5 like the monsters of that type.
  add_rows({{soldier::DREN, damage(D::BOMB2)}, {soldier::LAVIEN, damage(D::BOMB2)}});
}

const converter_skill_effect_mgr& converter_skill_effect_mgr::instance() {
  static const converter_skill_effect_mgr table;
  return table;
}

void converter_skill_effect_mgr::init() {
  combat_converter::init();
  // IRONBALL goes directly to effect 5 without passing through a damage type.
  add_rows({{skill(K::IRONBALL), effect::BOMB2}});
}

const converter_skill_sound_efect_mgr& converter_skill_sound_efect_mgr::instance() {
  static const converter_skill_sound_efect_mgr table;
  return table;
}

void converter_skill_sound_efect_mgr::init() {
  combat_converter::init();
  // Twelve skills share two sounds, six each. DRAGON_FIRE and FIRE_LINE use the fireball sound
  // although their names do not say so. A new skill variant does not inherit the sound of its
  // family; it needs its own row.
  add_rows({{skill(K::FIREBALL_TYPE1), snd::SKILL_FIREBALL}, {skill(K::FIREBALL_EACH), snd::SKILL_FIREBALL},
            {skill(K::DRAGON_FIRE), snd::SKILL_FIREBALL}, {skill(K::FIREBALL_TYPE2), snd::SKILL_FIREBALL},
            {skill(K::FIRE_LINE), snd::SKILL_FIREBALL}, {skill(K::FIREBALL_TYPE3), snd::SKILL_FIREBALL},
            {skill(K::THUNDER), snd::SKILL_THUNDER}, {skill(K::THUNDER_EACH), snd::SKILL_THUNDER},
            {skill(K::THUNDER_BLACK), snd::SKILL_THUNDER}, {skill(K::THUNDER_BLACK_EACH), snd::SKILL_THUNDER},
            {skill(K::THUNDER_RED), snd::SKILL_THUNDER}, {skill(K::THUNDER_RED_EACH), snd::SKILL_THUNDER}});
}

const converter_skill_target_type_hero_mgr& converter_skill_target_type_hero_mgr::instance() {
  static const converter_skill_target_type_hero_mgr table;
  return table;
}

// Each single-hero target type to the hero it names (hero indices by number: one row per hero).
void converter_skill_target_type_hero_mgr::init() {
  combat_converter::init();
  using T = ns_skill::skill_enum;
  // The rows do not follow hero order, but each index from 0 to 40 occurs exactly once, so every
  // hero has one target type and the order of rows has no effect. For example, HERO_UNIQUE_ELENA
  // gives 14 and HERO_UNIQUE_CINDY 13. A new hero needs a new target type and an unused index; a
  // repeated index would make two target types name the same hero. The last row gives its target
  // type as a bare 84, so that number has to stay in step with the target numbering by hand.
  add_rows({{T::HERO_UNIQUE_RACHAEL, 0},
            {T::HERO_UNIQUE_ARINA, 1},
            {T::HERO_UNIQUE_ANNA, 2},
            {T::HERO_UNIQUE_ROSE, 7},
            {T::HERO_UNIQUE_ELENA, 14},
            {T::HERO_UNIQUE_CINDY, 13},
            {T::HERO_UNIQUE_LENA, 5},
            {T::HERO_UNIQUE_DARK_AARON, 15},
            {T::HERO_UNIQUE_TIRN, 31},
            {T::HERO_UNIQUE_ALICE, 10},
            {T::HERO_UNIQUE_VARO, 11},
            {T::HERO_UNIQUE_MATILDA, 3},
            {T::HERO_UNIQUE_CLARE, 12},
            {T::HERO_UNIQUE_KENJI, 30},
            {T::HERO_UNIQUE_JOE, 29},
            {T::HERO_UNIQUE_LENNON, 4},
            {T::HERO_UNIQUE_ROMI, 6},
            {T::HERO_UNIQUE_ENID, 27},
            {T::HERO_UNIQUE_DEVI, 28},
            {T::HERO_UNIQUE_MEI, 16},
            {T::HERO_UNIQUE_PRING, 20},
            {T::HERO_UNIQUE_MIU, 17},
            {T::HERO_UNIQUE_SCARLET, 18},
            {T::HERO_UNIQUE_RACCOON, 25},
            {T::HERO_UNIQUE_ELLY, 22},
            {T::HERO_UNIQUE_ROEN, 24},
            {T::HERO_UNIQUE_RONI, 23},
            {T::HERO_UNIQUE_POBI, 21},
            {T::HERO_UNIQUE_TORA, 26},
            {T::HERO_UNIQUE_GOLDY, 8},
            {T::HERO_UNIQUE_RIA, 9},
            {T::HERO_UNIQUE_CARIB, 19},
            {T::HERO_UNIQUE_AMBER, 32},
            {T::HERO_UNIQUE_DNISS, 33},
            {T::HERO_UNIQUE_MORGAN, 34},
            {T::HERO_UNIQUE_BILLHELM, 35},
            {T::HERO_UNIQUE_RON, 36},
            {T::HERO_UNIQUE_PUPU, 37},
            {T::HERO_UNIQUE_MOLLY, 38},
            {T::HERO_UNIQUE_TOBY, 39},
            {84, 40}});  // KAI
}
