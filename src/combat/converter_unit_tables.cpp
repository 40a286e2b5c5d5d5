#include "combat/converter_unit_tables.h"

#include "frame/battle_enums.h"
#include "frame/sound_enum.h"

namespace {

using D = ns_unit::unit_enum::damage_type;
using K = ns_skill::skill_enum::index;
using snd = ns_sound::sound_enum::effect_type;

constexpr int32_t damage(D in_type) { return static_cast<int32_t>(in_type); }
constexpr int32_t skill(K in_index) { return static_cast<int32_t>(in_index); }

// Values of enumerations whose subsystems are not built yet, by their names.
namespace monster {
constexpr int32_t MOGLE = 4, MOGLE_ARCHER = 5, SKELETON_SORCERER = 6, GRUUL = 49, KUMA = 50, MELISA = 51,
                  MELISA_RUIN = 52, BEAST = 53, LANCER = 56, LEMA = 57, WOOM = 65, MARTIN_MINI = 66,
                  SKELETON_BOMB = 73, DEKOO = 75, MARTIN_BALL = 76, MARTIN_BALL_BIG = 77, MELISA_S = 79,
                  MELISA_RUIN_S = 80;
}
namespace soldier {
constexpr int32_t LAVIEN = 42, DREN = 46;
}
namespace effect {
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
  const int32_t bomb1 = damage(D::BOMB1), bomb2 = damage(D::BOMB2), thunder_black = damage(D::THUNDER_BLACK);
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
  add_rows({{soldier::DREN, damage(D::BOMB2)}, {soldier::LAVIEN, damage(D::BOMB2)}});
}

const converter_skill_effect_mgr& converter_skill_effect_mgr::instance() {
  static const converter_skill_effect_mgr table;
  return table;
}

void converter_skill_effect_mgr::init() {
  combat_converter::init();
  add_rows({{skill(K::IRONBALL), effect::BOMB2}});
}

const converter_skill_sound_efect_mgr& converter_skill_sound_efect_mgr::instance() {
  static const converter_skill_sound_efect_mgr table;
  return table;
}

void converter_skill_sound_efect_mgr::init() {
  combat_converter::init();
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

// Target type HERO_UNIQUE_<name> to hero <name>; one row for each of the 41 heroes.
void converter_skill_target_type_hero_mgr::init() {
  combat_converter::init();
  add_rows({{71, 0},    // RACHAEL
            {30, 1},    // ARINA
            {72, 2},    // ANNA
            {31, 7},    // ROSE
            {32, 14},   // ELENA
            {33, 13},   // CINDY
            {38, 5},    // LENA
            {39, 15},   // DARK_AARON
            {40, 31},   // TIRN
            {41, 10},   // ALICE
            {42, 11},   // VARO
            {43, 3},    // MATILDA
            {44, 12},   // CLARE
            {45, 30},   // KENJI
            {46, 29},   // JOE
            {47, 4},    // LENNON
            {48, 6},    // ROMI
            {49, 27},   // ENID
            {50, 28},   // DEVI
            {51, 16},   // MEI
            {52, 20},   // PRING
            {53, 17},   // MIU
            {54, 18},   // SCARLET
            {55, 25},   // RACCOON
            {56, 22},   // ELLY
            {57, 24},   // ROEN
            {58, 23},   // RONI
            {59, 21},   // POBI
            {60, 26},   // TORA
            {73, 8},    // GOLDY
            {74, 9},    // RIA
            {75, 19},   // CARIB
            {76, 32},   // AMBER
            {77, 33},   // DNISS
            {78, 34},   // MORGAN
            {79, 35},   // BILLHELM
            {80, 36},   // RON
            {81, 37},   // PUPU
            {82, 38},   // MOLLY
            {83, 39},   // TOBI
            {84, 40}});  // KAI
}
