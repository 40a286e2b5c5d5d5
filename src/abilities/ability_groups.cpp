// The behaviour groups of ability_mgr: fixed sets of indexes, or the row's columns.
#include <algorithm>
#include <array>

#include "abilities/ability_local_data.h"
#include "abilities/ability_mgr.h"

namespace ns_ability {

namespace {

using e = ability_enum;

// Walks the set linearly; a number that belongs to no ability simply matches nothing. The array
// sizes below are written by hand: a size larger than its list would fill the rest with zeros, and
// index 0 would then count as a member.
template <std::size_t N>
constexpr bool in_set(const std::array<e::index, N>& in_set, int32_t in_index) {
  return std::find(in_set.begin(), in_set.end(), in_index) != in_set.end();
}

// The plain and the _GLOBAL form of an ability are listed separately, since the lookup compares
// the exact index and never goes through a row's base index.
constexpr std::array<e::index, 6> k_sub_type = {e::STAT_DEF_SUB,       e::STAT_DEF_SUB_GLOBAL,
                                                e::STAT_SKILL_DEF_SUB, e::STAT_SKILL_DEF_SUB_GLOBAL,
                                                e::STAT_ATK_SUB,       e::STAT_ATK_SUB_GLOBAL};
// This is a list of exceptions: is_percent_ratio() answers true for whatever is absent here, even
// for an index without a row. A new ability whose ratio is not a percentage therefore has to be
// added.
constexpr std::array<e::index, 19> k_not_percent = {
    e::GHOST_COUNT_ADD, e::BERSERKER_DURATION_ADD, e::BERSERKER_DURATION_ADD_GLOBAL,
    e::BLEEDING_DURATION_SEC_ADD_WHEN_SKILL_BERSERKER_BLEEDING, e::POBI_GHOST_COUNT_ADD, e::SKILL_COOLTIME_CHANGE,
    e::SKILL_COOLTIME_CHANGE_GLOBAL, e::UNIT_SKILL_MAKE_MAX_COUNT_CHANGE, e::UNIT_ATTACK_MAKE_COUNT_ADD,
    e::WIND_PRESSURE_AFTER_ATK, e::CURSE_AFTER_ATK, e::CURSE, e::CURSE_HEAL_AFTER_SKILL_USE,
    e::CURSE_AFTER_SKILL_USE, e::SKILL_TARGET_RANGE_CIRCLE_CHANGE, e::CHEMISTRY_ADD, e::AGRO_SKILL_ATK_COUNT_ADD,
    e::BUFF_DURATION_SEC_ADD_ALL, e::BUFF_DURATION_SEC_ADD};
constexpr std::array<e::index, 2> k_skill_value_use = {e::SKILL_HEAL_SELF_WHEN_HP_LOW, e::SKILL_HEAL_PRING};
constexpr std::array<e::index, 3> k_use_once = {e::MAKE_SLIME_KING_ONCE, e::MAKE_SKELETON_KING_ONCE,
                                                e::MAKE_MARTIN_ONCE};
constexpr std::array<e::index, 6> k_range_circle_need = {e::AGRO,           e::SELF_DESTRUCT,
                                                         e::AGRO_MONSTER_DWARF, e::SKILL_MAKE_GHOST,
                                                         e::SPLASH_AFTER_ATK,   e::SELF_DESTRUCT_DRUM};
// ability_data::is_global_buff() consults this set only for rows whose base index is NONE; a row
// with a base is team-wide without being listed.
constexpr std::array<e::index, 7> k_global_without_base = {
    e::GOLD_ADD,         e::GOLD_ADD_WHEN_FAIL,       e::INFINITY_TOWER_START_LV_BUFF,
    e::INFINITY_TOWER_RETURN_REWARD_BUFF, e::SKILL_CARIB_PROB_ADD, e::SKILL_CARIB_STAGE_PASS_2,
    e::CHEMISTRY_ADD};
constexpr std::array<e::index, 2> k_active_but_passive = {e::REVIVAL_MYSELF_IF_BLACK_BALL_EXIST, e::BOMB_DEAD};
// The sets answer independent questions and may overlap: SPLASH_AFTER_ATK also needs a range
// circle, and CURSE_AFTER_ATK is also among the ratios that are not percentages.
constexpr std::array<e::index, 13> k_after_atk = {
    e::POISON_AFTER_ATK,         e::SHOCK_AFTER_ATK,  e::BLEEDING_AFTER_ATK,
    e::WIND_PRESSURE_AFTER_ATK,  e::BLOOD_SUCKING_AFTER_ATK, e::DAZZLE_AFTER_ATK,
    e::SKILL_DRAGONS_CLAW_AFTER_ATK, e::SKILL_THUNDER_BLACK_AFTER_ATK, e::SKILL_FIREBALL_AFTER_ATK,
    e::CURSE_AFTER_ATK,          e::SPLASH_AFTER_ATK, e::SLOW_AFTER_ATK,
    e::STUN_AFTER_ATK};
constexpr std::array<e::index, 5> k_after_skill_use = {e::BLEEDING_AFTER_SKILL_USE, e::STUN_AFTER_SKILL_USE,
                                                       e::STATUS_HEAL_AFTER_SKILL_USE,
                                                       e::CURSE_HEAL_AFTER_SKILL_USE, e::CURSE_AFTER_SKILL_USE};

}  // namespace

// The shared pointer keeps the row alive while the caller holds it; the bare pointer from
// find_data() gives no such hold.
std::shared_ptr<ability_data> ability_mgr::get_data(int32_t in_index) {
  return local_data::instance().get_data_using_index(in_index);
}

const ability_data* ability_mgr::find_data(int32_t in_index) {
  return local_data::instance().find_data_using_index(in_index);
}

bool ability_mgr::is_sub_type(int32_t in_index) { return in_set(k_sub_type, in_index); }
bool ability_mgr::is_percent_ratio(int32_t in_index) { return !in_set(k_not_percent, in_index); }
bool ability_mgr::is_skill_value_use(int32_t in_index) { return in_set(k_skill_value_use, in_index); }
bool ability_mgr::is_use_once(int32_t in_index) { return in_set(k_use_once, in_index); }
bool ability_mgr::is_range_circle_need(int32_t in_index) { return in_set(k_range_circle_need, in_index); }
// Answers for the fixed set alone, so it is false for a row that is team-wide through its base;
// is_global_buff() covers both cases.
bool ability_mgr::is_global_buff_without_base_index(int32_t in_index) {
  return in_set(k_global_without_base, in_index);
}
bool ability_mgr::is_active_but_passive(int32_t in_index) { return in_set(k_active_but_passive, in_index); }
bool ability_mgr::is_after_atk(int32_t in_index) { return in_set(k_after_atk, in_index); }
bool ability_mgr::is_after_skill_use(int32_t in_index) { return in_set(k_after_skill_use, in_index); }

// The row calls back into is_global_buff_without_base_index() when it has no base, so that
// function must not call this one, or the two would recurse without end.
bool ability_mgr::is_global_buff(int32_t in_index) {
  const auto row = get_data(in_index);
  return row && row->is_global_buff();
}
// This and the two checks below read a column of the row, so they depend on the loaded table,
// unlike the fixed sets, and an index without a row gets false.
bool ability_mgr::is_prob_independant(int32_t in_index) {
  const auto row = get_data(in_index);
  return row && row->sub_type() == e::sub_type::PROB_INDEPENENT;
}
bool ability_mgr::is_only_type(int32_t in_index) {
  const auto row = get_data(in_index);
  return row && row->sub_type() == e::sub_type::ONLY_TYPE;
}
bool ability_mgr::is_infinity(int32_t in_index) {
  const auto row = get_data(in_index);
  return row && row->is_infinity();
}

}  // namespace ns_ability
