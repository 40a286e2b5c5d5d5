/*
 * Gives fixed integer codes and tuning constants to units, stats, timers, buffs, bullets, heroes
 * and skills, each class serving only as a named scope. Values of the plain enumerations convert
 * to int by themselves and can be compared with raw numbers, while the scoped ones need a cast.
 * Heroes and skills are numbered by table row, so renumbering one without moving its row changes
 * which entry the code means. The constexpr predicates at the end sort skill target types and take
 * plain ints.
 */
#pragma once
// Enumerations of battle units, stats, heroes and skills that several
// subsystems share (the battle context's events, abilities, combat). They live
// in the frame so nothing needs a subsystem above it for them; the owning
// subsystems add the rest of these classes here. Two enumerations of one class
// share its scope, so the second one's NONE and END carry its name.

namespace ns_unit {
// The plain enumerators of this class are reached without the enumeration's name, as in
// unit_enum::HERO, so a new one must differ from every other plain enumerator and constant here or
// the class does not compile.
class unit_enum {
public:
    // The kind of a battle unit.
    enum unit_type : int {
        // Zero is a real kind, so a zero-initialised unit_type means HERO; "no unit" has to be set
        // explicitly.
        NONE = -1,
        HERO = 0,
        SOLDIER = 1,
        GAME_OBJ = 2,
        MONSTER = 3,
        // A separate value from MONSTER, so a comparison with MONSTER alone does not match the big
        // ones (4 and 5).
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
        // The skill blows take the values 1 to 4, so a test for SKILL alone misses the other
        // three.
        SKILL_DPS = 2,
        SKILL_UNABLE_DODGE = 3,
        SKILL_DIRECT = 4,
        REFLECT = 5,
        BOMB = 6,
        SUB = 7,
        // One past SUB, so valid blows are 0 to 7; a blow added before it has to push it up.
        END_ATTACK = 8,
    };

    // The unit constants.
    static constexpr float BULLET_ATTACK_INTERVAL = 0.0f;
    static constexpr float DEFAULT_KNOCK_BACK_DISTANCE_USING_SKILL = 0.5f;
    // The list bases lie 1000 apart and alternate between the two teams. Ids counted up from a
    // base stay unique for up to 1000 items: the sixth enemy hero would get 1005, while item
    // number 1001 would run into the soldier base at 2000.
    static constexpr int ITEM_DEFAULT_ID_HERO_LIST_MY_TEAM = 0;
    static constexpr int ITEM_DEFAULT_ID_HERO_LIST_ENEMY_TEAM = 1000;
    static constexpr int ITEM_DEFAULT_ID_SOLDIER_LIST_MY_TEAM = 2000;
    static constexpr int ITEM_DEFAULT_ID_SOLDIER_LIST_ENEMY_TEAM = 3000;
    static constexpr int ITEM_DEFAULT_ID_MONSTER_LIST_MY_TEAM = 4000;
    static constexpr int ITEM_DEFAULT_ID_MONSTER_LIST_ENEMY_TEAM = 5000;
    static constexpr int ITEM_DEFAULT_ID_GAME_OBJ_LIST_MY_TEAM = 6000;
    static constexpr int ITEM_DEFAULT_ID_GAME_OBJ_LIST_ENEMY_TEAM = 7000;
    // This and the card maker id lie above the list bases, close under 10000.
    static constexpr int SQUAD_ID_DEFENSE_OBJ = 9998;
    static constexpr int MAKER_ID_CARD = 9999;
    static constexpr float RANGE_OFFSET_ADD_SHORT_RANGE_WHEN_DEFENSE_LINE_EXIST = 0.5f;
    static constexpr int MAX_CURSE = 100;
    static constexpr float STAT_TRANSFER_RATIO_MAX = 0.3f;
    static constexpr float JOKER_EXP_RATIO = 0.7f;
    static constexpr float BERSERKER_ATK_RATIO = 0.1f;
    // Defense is the one negative ratio of the four, so a formula that adds base times ratio
    // lowers it: 100 + 100 * -0.2 gives 80, where an attack of 100 becomes 110.
    static constexpr float BERSERKER_DEF_RATIO = -0.2f;
    static constexpr float BERSERKER_ATK_SPEED_RATIO = 1.0f;
    static constexpr float BERSERKER_MOVE_SPEED_RATIO = 1.0f;
    static constexpr const char* STR_COLOR_LV = "#FFFFFF";
    static constexpr const char* STR_COLOR_STAR = "#00FF33";
    // Awakening and gold awakening have the same colour, so the colour alone cannot tell them
    // apart. These are pointers to literals: compare their text, not the pointers.
    static constexpr const char* STR_COLOR_AWAKENING = "#CC33FF";
    static constexpr const char* STR_COLOR_GOLD_AWAKENING = "#CC33FF";
    static constexpr const char* STR_COLOR_TRANSCEDENCE = "#FF0099";
    static constexpr float TOWER_FLOOR_Y_OFFSET = 0.5f;
    static constexpr float RANGE_OFFSET_MAX = 7.0f;
    static constexpr float HP_GAUGE_HIDE_TIME = 3.0f;
    static constexpr int TEST_LV = 30;

    // The enumerations below are scoped: their NONEs, GROUNDs and SKILLs
    // would collide in the class scope.
    // The brain's states.
    enum class state_type : int {
        // States that share a word are still separate values: a check for MOVE does not match
        // MOVE_SQUAD, nor one for READY the READY_DEFENSE group. END is 25, the number of real
        // states, 0 to 24.
        NONE = -1, IDLE = 0, IDLE_COOLTIME = 1, MOVE = 2, MOVE_SQUAD = 3, MOVE_FORMATION = 4,
        MOVE_DEFENSE_LINE = 5, MOVE_DEFENSE_CRYSTAL = 6, ATTACK = 7, ATTACK_MAKE = 8, DEAD = 9,
        DEAD_ANI = 10, READY = 11, READY_DEFENSE = 12, READY_DEFENSE_LINE = 13,
        READY_DEFENSE_MONSTER = 14, USE_SKILL = 15, HURT = 16, DAZZLE = 17, STUN = 18, FLAT = 19,
        SKILL_TORNADO = 20, SKILL_RUSH = 21, SKILL_FLAT_MOVE = 22, DEFENSE = 23, APPEAR = 24, END = 25,
    };
    enum class range_type : int { NONE = -1, SHORT = 0, LONG = 1 };
    // CHANGE: starts each life in the sky.
    enum class pos_type : int { NONE = -1, GROUND = 0, SKY = 1, GROUND_AND_SKY = 2, CHANGE = 3 };
    // Which layers a unit can hit.
    enum class attack_pos_type : int { LOGIC = -1, BOTH = 0, GROUND = 1, SKY = 2, NONE = 3 };
    // Zero means no direction here, whereas in range_type and pos_type none is -1 and zero is a
    // real value.
    enum class dir : int { NONE = 0, LEFT = 1, RIGHT = 2 };
    // There is no NONE, so a zeroed slot_pos means TOP.
    enum class slot_pos : int { TOP = 0, MID = 1, BTM = 2 };
    // The hit kind; chooses the hit effect and sound.
    enum class damage_type : int {
        // These numbers do not follow attack_type, so a cast between the two changes the meaning.
        // SKILL_DIRECT is 4 there and 11 here, and 4 cast to damage_type is BOMB1.
        NONE = -1, NORMAL = 0, CRITICAL = 1, SKILL = 2, SKILL_DPS = 3, BOMB1 = 4, BOMB2 = 5,
        ATTACK_GUN = 6, ATTACK_AKADI = 7, REFLECT = 8, BOMB_SMALL = 9, BOMB_BIG = 10,
        SKILL_DIRECT = 11, KENJI_SWORD = 12, THUNDER = 13, BOMB_BLUE = 14, PARTICLE_BOMB_RED = 15,
        PARTICLE_BOMB_BLUE = 16, PARTICLE_SLASH = 17, THUNDER_BLACK = 18,
        PARTICLE_CRITICAL_SHORT = 19, PARTICLE_CRITICAL_LONG = 20, PARTICLE_FIST_HIT = 21,
        SKILL_UNABLE_DODGE = 22, NORMAL_SWORD = 23, NORMAL_BOW = 24, NORMAL_CANE = 25, DUST1 = 26,
        END = 27,
    };
    enum class damage_reduce_unit_type : int { ALL = 0, HERO = 1, PET = 2 };
    // NORMAL and SKILL are one higher than in attack_type, because ALL takes zero. A blow has to
    // be mapped, not cast: attack_type NORMAL (0) would turn into ALL.
    enum class damage_reduce_attack_type : int { ALL = 0, NORMAL = 1, SKILL = 2 };
    // The values rise with priority, so two of them can be compared with <, and DISABLE sorts
    // below VERY_LOW. A level added in between has to keep that order.
    enum class range_priority : int { DISABLE = -1, VERY_LOW = 0, LOW = 1, HIGH = 2, VERY_HIGH = 3 };
    // How a unit came into the battle.
    enum class make_type : int {
        // The summons take 1 to 3, one for each means of summoning, so no single value stands for
        // "summoned".
        NONE = -1, NORMAL = 0, SUMMON_USING_ATTACK = 1, SUMMON_USING_SKILL = 2,
        SUMMON_USING_ABILITY = 3, DROOBY = 4, MONSTER_CARD = 5, END = 6,
    };
    enum class hp_gauge_type : int { MY_TEAM = 0, ENEMY_TEAM = 1, POISON = 2 };
    enum class normal_attack_type : int {
        // EMPTY (5) is a value of its own and differs from NONE (-1), so a check for one does not
        // cover the other.
        NONE = -1, NORMAL = 0, UNIT1_2TIMES = 1, UNIT1_3TIMES = 2, UNIT2 = 3, ALL = 4, EMPTY = 5,
        RANGE = 6, SUMMON = 7, END = 8,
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
        // The resistances fill 11 to 19 without a gap. A stat inserted among them moves END and
        // the numbers after it.
        RESISTANCE_POISON = 11,
        RESISTANCE_CURSE = 12,
        RESISTANCE_DAZZLE = 13,
        RESISTANCE_STUN = 14,
        RESISTANCE_BLEEDING = 15,
        RESISTANCE_BLOOD_SUCKING = 16,
        RESISTANCE_SHOCK = 17,
        RESISTANCE_KNOCK_BACK = 18,
        RESISTANCE_SLOW = 19,
        // An array of END elements has room for stats 0 to 19. The three values below lie far
        // outside it, so they must be sorted out before a stat is used as an index.
        END = 20,
        NORMAL_ATTACK_TYPE = 9997,
        DPS = 9998,
        MULTI = 9999,
    };
    // The kind of source that granted a stat buff.
    enum buff_type : int {
        BUFF_NONE = -1,
        DEFAULT = 0,
        // HERO and SOLDIER are 1 and 2 here but 0 and 1 in unit_type. Both enumerations convert to
        // int, so a mix-up through an int goes unnoticed.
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
    // The only lower bound among these limits; the others are upper bounds.
    static constexpr float ATTACK_SPEED_MIN = 0.2f;
    static constexpr float RESISTANCE_RAITO_MAX = 1.0f;
    // Kinds of level label.
    static constexpr int LV_TYPE_LEVEL = 0;
    // The label kinds are plain ints, not an enumeration, so the compiler accepts any other int in
    // their place.
    static constexpr int LV_TYPE_REINFORCEMENT = 1;
    static constexpr int LV_TYPE_TRANSCEDENCE = 2;
};

class cooltime_enum {
public:
    // The shortest ability cooldown that gets a timer.
    static constexpr float ACTIVE_COOLTIME_MIN = 1.0f;
    // Unit, side and card timers (0-13), buff timers (14-31), ability timers (32-82).
    enum type : int {
        // ATTACK follows NONE and so becomes 0, and each later name is one more than the name
        // before it. A name inserted in the middle renumbers everything after it, END included.
        NONE = -1,
        ATTACK, SKILL, HP_GAUGE_HIDE, CURSE_GAUGE_HIDE, TWINKLE, CHECK_USE_SKILL, LIVE,
        SKILL_ANI_END_FORCE, STATE_CHANGE_IDLE_COOLTIME_TO_BASIC, BOMB_DEAD, TARGET_RESET,
        DELAY_AFTER_USE, TEAM_LEFT_RIGHT_UNIT_REFRESH, CHECK_USE_REVIVAL_SKILL,
        BUFF_ATK_SPEED_ADD, BUFF_ATK_ADD, BUFF_SHIELD, BUFF_DAZZLE, BUFF_POISON, BUFF_SHOCK,
        BUFF_CLOCKING, BUFF_BERSERKER, BUFF_BLEEDING, BUFF_SLOW, BUFF_TIME_STOP, BUFF_GRAVITY,
        BUFF_STUN, BUFF_PUMPKIN_BLOOD, BUFF_DEF_ADD, BUFF_RESISTANCE_ALL_ADD, BUFF_FLAT,
        BUFF_DAZZLE_ATTACK,
        ABILITY_SLOW, ABILITY_MAKE_MARTIN_BALL_TWO, ABILITY_MAKE_MARTIN_BALL_BIG_TWO,
        ABILITY_MAKE_MARTIN, ABILITY_EQUIPMENT_SUB_IRON_BALL, ABILITY_EQUIPMENT_SUB_VARO_SWORD,
        ABILITY_SKILL_BLEEDING, ABILITY_SKILL_CLOCKING, ABILITY_SKILL_BERSERKER, ABILITY_MAKE_SLIME,
        ABILITY_MAKE_SLIME_S, ABILITY_SKILL_MAKE_GHOST, ABILITY_SKILL_SHIELD, ABILITY_SKILL_FIREBALL,
        ABILITY_SKILL_FIREBALL_EACH, ABILITY_ATK_SPEED_UP, ABILITY_ATK_SPEED_UP_ONE,
        ABILITY_SONATA_ENEMY_ONE, ABILITY_SONATA_ENEMY_ALL, ABILITY_SKILL_FIREBALL_USING_CARD,
        ABILITY_SONATA_USING_CARD, ABILITY_MAKE_SLIME_KING_ONCE, ABILITY_MAKE_SKELETON_KING_ONCE,
        ABILITY_MAKE_MARTIN_ONCE, ABILITY_SKILL_DRAGONS_CLAW, ABILITY_SKILL_SWORD_JUDGE,
        ABILITY_SKILL_THUNDER_BLACK, ABILITY_SKILL_DRAGON_FIRE, ABILITY_MAKE_SWORD_SPIRIT,
        ABILITY_EQUIPMENT_SUB_GAIL_SWORD, ABILITY_EQUIPMENT_SUB_FIRE, ABILITY_EQUIPMENT_SUB_ARROW,
        ABILITY_MAKE_SKELETON_BOMB, ABILITY_MAKE_SKELETON_HIGH, ABILITY_MAKE_SKELETON_MAGICIAN,
        ABILITY_TIME_STOP, ABILITY_SKILL_THUNDER_BLACK__EACH, ABILITY_REVIVAL_IF_BLACK_BALL_EXIST,
        ABILITY_MAKE_DWARF, ABILITY_MAKE_DWARF_DARK, ABILITY_MAKE_DWARF_RED, ABILITY_MAKE_SLIME_DARK,
        ABILITY_MAKE_SLIME_BIG, ABILITY_SKILL_PINK_FLARE, ABILITY_SKILL_PINK_FLARE_THREE,
        ABILITY_MAKE_MARIN_MINI, ABILITY_SKILL_IRONBALL, ABILITY_MAKE_MONSTER_NORMAL,
        ABILITY_MAKE_MONSTER_BOSS, ABILITY_SKILL_HEAL_PRING, ABILITY_CURSE,
        END,
    };
};
// The first group has 14 names (0 to 13) and the buff timers 18 (14 to 31), which puts
// ABILITY_SLOW at 32. A name added to or dropped from either group breaks the build here, but two
// names swapped inside a group do not.
static_assert(cooltime_enum::BUFF_ATK_SPEED_ADD == 14 && cooltime_enum::ABILITY_SLOW == 32);
// The ability timers have no numbers written beside them, so a point in their middle and the end
// are pinned too. A name added before 69 and another dropped after it would leave END at 83, yet
// still fail on the first half.
static_assert(cooltime_enum::ABILITY_REVIVAL_IF_BLACK_BALL_EXIST == 69 && cooltime_enum::END == 83);
}  // namespace ns_unit

namespace ns_buff {
class buff_enum {
public:
    // Ids of lasting stat changes: permanent, and a permanent correction.
    static constexpr int ID_TYPE_INFINITY = 9992;
    // Both ids lie far above index END (25), so neither can be mistaken for a buff index.
    static constexpr int ID_TYPE_INFINITY_REVISE = 9993;
    static constexpr float DEFAULT_DPS_RATIO = 1.0f;
    enum index : int {
        // The order differs from that of the buff timers in cooltime_enum, so no fixed offset
        // leads from one to the other. POISON is 0 here and BUFF_POISON is 18, while 14 + 0 would
        // be BUFF_ATK_SPEED_ADD. Some buffs, such as HEAL and CURSE, have no BUFF_ timer of their
        // name there.
        NONE = -1, POISON = 0, DAZZLE = 1, SHOCK = 2, SHIELD = 3, ATK_SPEED_ADD = 4, ATK_ADD = 5,
        CRITICAL_PROB_UP = 6, DEF_ADD = 7, CLOCKING = 8, HEAL = 9, CURSE = 10, BERSERKER = 11,
        BLEEDING = 12, SLOW = 13, TIME_STOP = 14, GRAVITY = 15, STUN = 16, HEAL_STATUS = 17,
        WIND_PRESSURE = 18, ATK_UP_USING_SKILL_ATK = 19, PUMPKIN_BLOOD = 20, RESISTANCE_ALL_ADD = 21,
        FLAT = 22, CURSE_HEAL = 23, DAZZLE_ATTACK = 24, END = 25,
    };
    // A good or a bad status.
    enum class type : int { NONE = -1, BUFF = 0, DEBUFF = 1 };
};
}  // namespace ns_buff

namespace ns_bullet {
class bullet_enum {
public:
    // World units per second; a row's speed offset adds to it.
    static constexpr float DEFAULT_VEL = 8.0f;
    // Every number from 0 below END is a bullet; only these have names.
    enum index : int {
        // The numbering jumps from 1 to 24 and from 25 to 42. The underlying type is fixed as int,
        // so casting an unnamed number such as 10 to index is well defined, but a switch over the
        // names needs a default to catch it.
        NONE = -1, DARK_AARON_LEFT = 0, DARK_AARON_RIGHT = 1, IRONBALL_SPINE = 24,
        IRONBALL_DURIAN = 25, BULLET_SMALL_BLUE = 42, BULLET_SMALL_FIRE = 43,
        BULLET_SMALL_GREEN = 44, BULLET_SMALL_PINK = 45, END = 46,
    };
    enum class move_type : int { NONE = -1, LINEAR = 0, CURVE = 1 };
    enum class shape : int { NONE = -1, CIRCLE = 0, ETC = 1 };
    // The kind of projectile view.
    enum class item_type : int { NONE = 0, IMG = 1, PARTICLE = 2, SPINE = 3 };
};
}  // namespace ns_bullet

namespace ns_unit::hero {
class hero_enum {
public:
    // A hero by its row in the hero table (also its unit index); NONE for no hero.
    enum index : int {
        NONE = -1,
        // Only the first hero has a number and the rest count up: ARINA is 1, ELENA 14 and KAI 40.
        // A hero put in the middle shifts the table row of all that follow.
        RACHAEL = 0, ARINA, ANNA, MATILDA, LENNON, LENA, ROMI, ROSE, GOLDY, RIA, ALICE, VARO, CLARE,
        CINDY, ELENA, DARK_AARON, MEI, MIU, SCARLET, CARIB, PRING, POBI, ELLY, RONI, ROEN, RACCOON, TORA,
        ENID, DEVI, JOE, KENJI, TIRN, AMBER, DNISS, MORGAN, BILLHELM, RON, PUPU, MOLLY, TOBI, KAI,
        // Written by hand, so it does not move by itself. A hero added after KAI would get 41 too,
        // and C++ accepts two enumerators with one value, so END has to be raised with it.
        END = 41,
    };
    // Soldiers use the same values as their sub types.
    enum class type : int { NONE = -1, ATTACK = 0, MAGIC = 1, DEFENSE = 2, SUB = 3, SUMMON = 4, SPECIAL = 5, HEAL = 6 };
    enum class grow_type : int { NONE = -1, STAR_ADD = 0, AWAKENING = 1, TRANSCEDENCE = 2 };
    enum class grow_result : int { NONE = -1, ABILITY = 0, SOLDIER_SLOT_OPEN = 1 };
    enum class pick_type : int { NONE = -1, NORMAL = 0, SELECT_NOT_HAVE = 1, SELECT = 2, END = 3 };
    // UNKNOWN is below END and apart from NONE, so a loop from 0 to END - 1 visits it along with
    // the four directions.
    enum class home_type : int { NONE = -1, EAST = 0, WEST = 1, SOUTH = 2, NORTH = 3, UNKNOWN = 4, END = 5 };

    static constexpr int EXP_BASE = 20;
    static constexpr int EXP_INC = 24;
    static constexpr int STAR_MAX = 5;
    static constexpr int AWAKENING_MAX = 2;
    static constexpr int GOLD_AWAKENING_MAX = 10;
    static constexpr int TRANSCEDENCE_MAX = 4;
    static constexpr int MAX_LV_ADD_USING_STAR = 10;
    static constexpr int MAX_LV_ADD_USING_AWAKENING = 10;
    static constexpr int MAX_LV_ADD_USING_GOLD_AWAKENING = 3;
    static constexpr int MAX_LV_ADD_USING_TRANSCEDENCE = 10;
    static constexpr float TRANSCEDENCE_BUFF_RATIO = 0.07f;
    // Goods type indexes (GOLD 0, STAR_STONE 1, RUBY 3) and upgrade ingredient grades (C 0, B 1, A 2).
    static constexpr int GOODS_TYPE_STAR_ADD = 0;
    static constexpr int GOODS_TYPE_AWAKENING = 1;
    // Goods index and ingredient grade agree for the star, awakening and gold awakening steps but
    // not here: transcendence takes goods 3 and grade 2. One constant cannot stand in for the
    // other.
    static constexpr int GOODS_TYPE_TRANSCEDENCE = 3;
    static constexpr int GOODS_TYPE_GOLD_AWAKENING = 0;
    static constexpr int GOODS_TYPE_COMPOSE = 3;
    static constexpr int COMPOSE_VALUE = 100;
    static constexpr int COMPOSE_CARD_COUNT = 50;
    static constexpr int UPGRADE_INGREDIENT_INDEX_STAR_ADD = 0;
    static constexpr int UPGRADE_INGREDIENT_INDEX_AWAKENING = 1;
    static constexpr int UPGRADE_INGREDIENT_INDEX_TRANSCEDENCE = 2;
    static constexpr int UPGRADE_INGREDIENT_INDEX_GOLD_AWAKENING = 0;
    // The order is the array's own, not that of the hero table: the rows are 31, 14, 10, 1, 33, 20
    // and 5. The length (7) comes from the list, so code should take it from the array.
    static constexpr index CINEMA_INTRO_HERO_ARR[] = {TIRN, ELENA, ALICE, ARINA, DNISS, PRING, LENA};
    static constexpr int CINEMA_INTRO_HERO_LV = 10;
    static constexpr float CINEMA_INTRO_DWARF_POS_X = 6.5f;

    // The enumerator name ("ARINA"); empty outside 0..END-1.
    static const char* str_index(int in_index);
};
}  // namespace ns_unit::hero

namespace ns_skill {
class skill_enum {
public:
    // What a skill aims at (85 values, NONE and END aside).
    enum target_type : int {
        // The HERO_UNIQUE_ values do not follow hero_enum::index, so a hero's target type cannot
        // be computed from its row. ARINA is hero 1 and target 30, a distance of 29, but ROSE is
        // hero 7 and target 31, a distance of 24.
        NONE = -1, ALL = 0, GROUND = 1, ONE = 2, MYSELF = 3, ALL_EXCEPT_ME = 4, GROUND_SHORT = 5, SKY = 6,
        ALL_LEFT = 7, ALL_RIGHT = 8, GROUND_LEFT = 9, GROUND_RIGHT = 10, SKY_LEFT = 11, SKY_RIGHT = 12,
        SHORT = 13, SHORT_EXCEPT_SUMMON = 14, ALL_EXCEPT_BOSS = 15, HERO_SHORT_ATTACK_ONE = 16,
        HERO_SHORT_ATTACK = 17, HERO_ALL_EXCEPT_DEFENSE = 18, HERO_SUMMON_ONE = 19, HERO_SUMMON = 20,
        TWO = 21, HERO_RACCON_TYPE = 22, HERO_TYPE_ATTACK = 23, TEAM_MY = 24, TEAM_ENEMY = 25, SQUAD = 26,
        SQUAD_ONE = 27, SQUAD_HERO = 28, HERO_TYPE_MAGIC = 29, HERO_UNIQUE_ARINA = 30, HERO_UNIQUE_ROSE = 31,
        HERO_UNIQUE_ELENA = 32, HERO_UNIQUE_CINDY = 33, SOLDIER_NORMAL = 34, SOLDIER_UNIQUE_MUMU = 35,
        SOLDIER_SPECIAL = 36, HERO_GROUND = 37, HERO_UNIQUE_LENA = 38, HERO_UNIQUE_DARK_AARON = 39,
        HERO_UNIQUE_TIRN = 40, HERO_UNIQUE_ALICE = 41, HERO_UNIQUE_VARO = 42, HERO_UNIQUE_MATILDA = 43,
        HERO_UNIQUE_CLARE = 44, HERO_UNIQUE_KENJI = 45, HERO_UNIQUE_JOE = 46, HERO_UNIQUE_LENNON = 47,
        HERO_UNIQUE_ROMI = 48, HERO_UNIQUE_ENID = 49, HERO_UNIQUE_DEVI = 50, HERO_UNIQUE_MEI = 51,
        HERO_UNIQUE_PRING = 52, HERO_UNIQUE_MIU = 53, HERO_UNIQUE_SCARLET = 54, HERO_UNIQUE_RACCOON = 55,
        HERO_UNIQUE_ELLY = 56, HERO_UNIQUE_ROEN = 57, HERO_UNIQUE_RONI = 58, HERO_UNIQUE_POBI = 59,
        HERO_UNIQUE_TORA = 60, HERO_TYPE_DEFENSE = 61, HERO = 62, SOLDIER = 63, HERO_TYPE_SUB = 64,
        HERO_TYPE_SPECIAL = 65, HERO_SKY = 66, SKY_ONE = 67, GROUND_ONE = 68, HERO_TYPE_HEAL = 69,
        HERO_ONE = 70, HERO_UNIQUE_RACHAEL = 71, HERO_UNIQUE_ANNA = 72, HERO_UNIQUE_GOLDY = 73,
        HERO_UNIQUE_RIA = 74, HERO_UNIQUE_CARIB = 75, HERO_UNIQUE_AMBER = 76, HERO_UNIQUE_DNISS = 77,
        HERO_UNIQUE_MORGAN = 78, HERO_UNIQUE_BILLHELM = 79, HERO_UNIQUE_RON = 80, HERO_UNIQUE_PUPU = 81,
        HERO_UNIQUE_MOLLY = 82, HERO_UNIQUE_TOBY = 83, HERO_UNIQUE_KAI = 84, END = 85,
    };
    // What a skill does.
    enum action_type : int {
        // ACTION_NONE and ACTION_END have a prefix because target_type already puts NONE and END
        // into this class scope.
        ACTION_NONE = -1,
        ATTACK = 0,
        HEAL = 1,
        BUFF = 2,
        // BUFF and DEBUFF are 2 and 3 here but 0 and 1 in buff_enum::type, so a cast between the
        // two gives a wrong value.
        DEBUFF = 3,
        SUMMON = 4,
        REVIVAL = 5,
        ACTION_END = 6,
    };
    // Seconds of the short wait before a skill can be used again.
    static constexpr float SKILL_WAITING_COOLTIME = 1.0f;
    // The enumerations below are scoped: their NONEs and NORMALs would collide.
    enum class use_type : int { NONE = -1, ACTIVE = 0, PASSIVE = 1, END = 2 };
    enum class object_type : int { NONE = -1, NORMAL = 0, MONO = 1, END = 2 };
    enum class trigger_type : int { NONE = -1, NORMAL = 0, BULLET = 1, END = 2 };
    enum class show_type : int { NONE = -1, ONE = 0, EACH = 1, END = 2 };
    // None is 0 here, not -1 as in the four enumerations above. LEFT and RIGHT have the same
    // numbers as in unit_enum::dir.
    enum class target_side : int { NONE = 0, LEFT = 1, RIGHT = 2, END = 3 };
    // A skill by its row in the skill table.
    enum class index : int {
        // Every skill has its number written out, so moving a name within the list changes
        // nothing. Skills and buffs of one name differ in number: STUN is 80 here and 16 in
        // buff_enum, CURSE 76 and 10.
        NONE = -1, FIREBALL_TYPE1 = 0, HEAL_PRING = 1, ATK_SPEED_ADD = 2, SHIELD = 3,
        UNIQUE_MONSTER_DURAN = 4, POISON_AFTER_ATK = 5, CURSE_AFTER_ATK = 6, FIREBALL_EACH = 7,
        AGRO_SKILL_ATK = 8, PINK_FLARE = 9, PINK_FLARE_THREE = 10, SHOCK_AFTER_ATK = 11, BLIZZARD = 12,
        SONATA = 13, SWORD_JUDGE = 14, THUNDER = 15, THUNDER_EACH = 16, THUNDER_BLACK = 17,
        THUNDER_BLACK_EACH = 18, DRAGONS_CLAW = 19, MAKE_SLIME_HEDGEHOG = 20, REVIVAL_ONE = 21,
        CLOCKING = 22, MAKE_GHOST = 23, BERSERKER = 24, BLEEDING = 25, AGRO = 26, SELF_DESTRUCT = 27,
        TORNADO_ATTACK = 28, SLOW = 29, TIME_TRAP = 30, MAKE_MARTIN_MINI = 31, MAKE_SWORD_SPIRIT = 32,
        GRAVITY = 33, BERSERKER_BLEEDING = 34, UNIQUE_HERO_CINDY = 35, MAKE_DWARF = 36, HEAL_MIU = 37,
        MAKE_POBI_GHOST = 38, WIND_PRESSURE = 39, HEAL_RONI = 40, UNIQUE_HERO_TORA = 41,
        UNIQUE_HERO_KENJI = 42, DRAGON_FIRE = 43, IRONBALL = 44, MAKE_SKELETON_ARCHER = 45,
        MAKE_BOSS_RANDOM = 46, PUMPKIN_BLOOD = 47, FIREBALL_TYPE2 = 48, UNIQUE_HERO_GOLDY = 49,
        UNIQUE_SOLDIER_RICH = 50, GAIL_SWORD = 51, MAKE_SLIME_RANDOM = 52, AGRO_SQUAD = 53,
        REVIVAL_ONE_AND_DEAD = 54, UNIQUE_SOLDIER_ROBIN = 55, DEF_ADD = 56, RESISTANCE_ALL_ADD = 57,
        AGRO_SKILL_ATK_SQUAD = 58, REVIVAL_MYSELF_IF_BLACK_BALL_EXIST = 59, FIRE_LINE = 60,
        RUSH_ATTACK = 61, FIREBALL_TYPE3 = 62, FLAT_MOVE_ATTACK = 63, SPLASH_AFTER_ATK = 64,
        MAKE_GAME_OBJ_FROM_BULLET = 65, MARTIN_KING_BOMB = 66, SELF_DESTRUCT_DRUM = 67,
        SLOW_AFTER_ATK = 68, DAZZLE_AFTER_ATK = 69, BLEEDING_AFTER_ATK = 70, CRYSTAL_ATTACK = 71,
        STUN_AFTER_ATK = 72, BLOOD_SUCKING_AFTER_ATK = 73, THUNDER_RED = 74, THUNDER_RED_EACH = 75,
        CURSE = 76, TRANSFORM_HERO = 77, TRANSFORM_BOSS = 78, MAKE_HERO_RANDOM = 79, STUN = 80,
        // END has to stay one above the last skill, now 83, and is raised by hand when a row is
        // added.
        ATK_ADD = 81, STAGE_PASS_INFINITY_TOWER = 82, UNIQUE_SOLDIER_JOY = 83, END = 84,
    };
};

// Target types that reach more than one chosen unit.
constexpr bool is_target_type_global(int in_target_type) {
    // The switch lists the exceptions, so a target type counts as global until it is named here,
    // and so does any int outside the enumeration. SQUAD (26) gives true, SQUAD_ONE (27) false.
    switch (in_target_type) {
        // Without this case, a skill with no target would fall to the default and count as global.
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
    // Both team targets also count as global above, since they fall to its default, so a caller
    // that treats teams differently has to ask this first.
    return in_target_type == skill_enum::TEAM_MY || in_target_type == skill_enum::TEAM_ENEMY;
}
// The single-target types an area effect may be centred on.
constexpr bool is_proper_target_type_using_range_circle(int in_target_type) {
    // This switch works the other way round and lists what is accepted, so a new target type is
    // refused until it is added. The two predicates are not opposites: SQUAD_ONE (27) is false in
    // both.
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
