#pragma once
// Enumerations of battle units, stats, heroes and skills that several
// subsystems share (the battle context's events, abilities, combat). They live
// in the frame so nothing needs a subsystem above it for them; the owning
// subsystems add the rest of these classes here. Two enumerations of one class
// share its scope, so the second one's NONE and END carry its name.

namespace ns_unit {
class unit_enum {
public:
    // The kind of a battle unit.
    enum unit_type : int {
        NONE = -1,
        HERO = 0,
        SOLDIER = 1,
        GAME_OBJ = 2,
        MONSTER = 3,
        MONSTER_BIG = 4,
        MONSTER_BIG_OBJ = 5,
        TOWER = 6,
        TEAM = 7,
        EXCEPT_HERO = 8,
    };
    // What kind of blow a hit is.
    enum attack_type : int {
        NONE_ATTACK = -1,
        NORMAL = 0,
        SKILL = 1,
        SKILL_DPS = 2,
        SKILL_UNABLE_DODGE = 3,
        SKILL_DIRECT = 4,
        REFLECT = 5,
        BOMB = 6,
        SUB = 7,
        END_ATTACK = 8,
    };
};

class stat_enum {
public:
    // A unit stat; the last three are for display only.
    enum index : int {
        NONE = -1,
        ATTACK = 0,
        DEFENSE = 1,
        SKILL_ATTACK = 2,
        SKILL_DEFENSE = 3,
        HP = 4,
        ATTACK_SPEED = 5,
        CRITICAL_RATIO = 6,
        CRITICAL_PROB = 7,
        DODGE_PROB = 8,
        MOVE_SPEED = 9,
        RANGE = 10,
        RESISTANCE_POISON = 11,
        RESISTANCE_CURSE = 12,
        RESISTANCE_DAZZLE = 13,
        RESISTANCE_STUN = 14,
        RESISTANCE_BLEEDING = 15,
        RESISTANCE_BLOOD_SUCKING = 16,
        RESISTANCE_SHOCK = 17,
        RESISTANCE_KNOCK_BACK = 18,
        RESISTANCE_SLOW = 19,
        END = 20,
        NORMAL_ATTACK_TYPE = 9997,
        DPS = 9998,
        MULTI = 9999,
    };
    // The kind of source that granted a stat buff.
    enum buff_type : int {
        BUFF_NONE = -1,
        DEFAULT = 0,
        HERO = 1,
        SOLDIER = 2,
        EQUIPMENT = 3,
        CARD = 4,
        TROPHY = 5,
        CHEMISTRTY = 6,
        GUILD_BATTLE_CONNECT = 7,
        GUILD_BATTLE_STAGE = 8,
        TRANSCEDENCE = 9,
        ETC = 10,
        BUFF_END = 11,
    };
    static constexpr float CRITICAL_RATIO_MAX = 4.0f;
    static constexpr float CRITICAL_PROB_MAX = 0.7f;
    static constexpr float DODGE_PROB_MAX = 0.7f;
    static constexpr float MOVE_SPEED_MAX = 5.0f;
    static constexpr float ATTACK_SPEED_MIN = 0.2f;
    static constexpr float RESISTANCE_RAITO_MAX = 1.0f;
};
}  // namespace ns_unit

namespace ns_unit::hero {
class hero_enum {
public:
    // A hero by its row in the hero table; NONE for no hero. The named
    // values come with the hero table.
    enum index : int { NONE = -1 };
};
}  // namespace ns_unit::hero

namespace ns_skill {
class skill_enum {
public:
    // What a skill aims at. The values the ability rules name; the skill
    // table's subsystem adds the others here.
    enum target_type : int {
        NONE = -1,
        ONE = 2,
        MYSELF = 3,
        TEAM_MY = 24,
        TEAM_ENEMY = 25,
        SQUAD = 26,
        SQUAD_ONE = 27,
        SQUAD_HERO = 28,
        SKY_ONE = 67,
        GROUND_ONE = 68,
        HERO_ONE = 70,
    };
    // What a skill does.
    enum action_type : int {
        ACTION_NONE = -1,
        ATTACK = 0,
        HEAL = 1,
        BUFF = 2,
        DEBUFF = 3,
        SUMMON = 4,
        REVIVAL = 5,
    };
};

// Target types that reach more than one chosen unit.
constexpr bool is_target_type_global(int in_target_type) {
    switch (in_target_type) {
        case skill_enum::NONE:
        case skill_enum::ONE:
        case skill_enum::MYSELF:
        case skill_enum::SQUAD_ONE:
        case skill_enum::SQUAD_HERO:
            return false;
        default:
            return true;
    }
}
constexpr bool is_target_type_team(int in_target_type) {
    return in_target_type == skill_enum::TEAM_MY || in_target_type == skill_enum::TEAM_ENEMY;
}
// The single-target types an area effect may be centred on.
constexpr bool is_proper_target_type_using_range_circle(int in_target_type) {
    switch (in_target_type) {
        case skill_enum::ONE:
        case skill_enum::MYSELF:
        case skill_enum::SKY_ONE:
        case skill_enum::GROUND_ONE:
        case skill_enum::HERO_ONE:
            return true;
        default:
            return false;
    }
}
}  // namespace ns_skill
