/*
 * Translates a skill target type into a description of whom a buff reaches. make_target_data first
 * refuses sides and types that cannot be described, then passes a description with every
 * restriction at -1 to fill. That tries the plain table, then the special cases, then the hero
 * converter. If none knows the type, the caller's flag chooses between no result and the whole
 * side.
 */
#include "combat/global_buff_util_target.h"

#include "combat/converter_unit_tables.h"
#include "frame/battle_enums.h"

namespace ns_global_buff {

namespace {

using tt = ns_skill::skill_enum;
using ue = ns_unit::unit_enum;
namespace hero_type {
constexpr int32_t ATTACK = 0, MAGIC = 1, DEFENSE = 2, SUB = 3, SUMMON = 4, SPECIAL = 5, HEAL = 6;
}
namespace soldier_type {
// Hero and soldier types overlap (ATTACK and NORMAL are both 0), so a row with a sub type must
// also name the unit kind.
constexpr int32_t NORMAL = 0, SPECIAL = 1;
}

constexpr int32_t GROUND = static_cast<int32_t>(ue::pos_type::GROUND);
constexpr int32_t SKY = static_cast<int32_t>(ue::pos_type::SKY);
constexpr int32_t SHORT = static_cast<int32_t>(ue::range_type::SHORT);

// Unit type, position, range and sub type of the plain rows.
struct row {
  int32_t target_type, unit_type, pos_type, range_type, sub_type;
};
// The first match wins, so a target type belongs here once. HERO_SHORT_ATTACK, for example, means
// heroes at any position with SHORT range and type ATTACK.
constexpr row ROWS[] = {
    {tt::GROUND, -1, GROUND, -1, -1},
    {tt::SKY, -1, SKY, -1, -1},
    {tt::SHORT, -1, -1, SHORT, -1},
    {tt::HERO_SHORT_ATTACK, ue::HERO, -1, SHORT, hero_type::ATTACK},
    {tt::HERO_SUMMON, ue::HERO, -1, -1, hero_type::SUMMON},
    {tt::HERO_TYPE_ATTACK, ue::HERO, -1, -1, hero_type::ATTACK},
    {tt::HERO_TYPE_MAGIC, ue::HERO, -1, -1, hero_type::MAGIC},
    {tt::SOLDIER_NORMAL, ue::SOLDIER, -1, -1, soldier_type::NORMAL},
    {tt::SOLDIER_SPECIAL, ue::SOLDIER, -1, -1, soldier_type::SPECIAL},
    {tt::HERO_GROUND, ue::HERO, GROUND, -1, -1},
    {tt::HERO_TYPE_DEFENSE, ue::HERO, -1, -1, hero_type::DEFENSE},
    {tt::HERO, ue::HERO, -1, -1, -1},
    {tt::SOLDIER, ue::SOLDIER, -1, -1, -1},
    {tt::HERO_TYPE_SUB, ue::HERO, -1, -1, hero_type::SUB},
    {tt::HERO_TYPE_SPECIAL, ue::HERO, -1, -1, hero_type::SPECIAL},
    {tt::HERO_SKY, ue::HERO, SKY, -1, -1},
    {tt::HERO_TYPE_HEAL, ue::HERO, -1, -1, hero_type::HEAL},
};

}  // namespace

// Writes to io_data only when it returns true; an unknown type leaves it unrestricted.
bool util_target::fill(int32_t in_target_type, int32_t in_leader_index, global_buff_target_data& io_data) {
  for (const row& r : ROWS) {
    if (r.target_type != in_target_type) continue;
    io_data.unit_type = r.unit_type;
    io_data.pos_type = r.pos_type;
    io_data.range_type = r.range_type;
    io_data.sub_type = r.sub_type;
    return true;
  }
  switch (in_target_type) {
    case tt::TEAM_MY:
    case tt::TEAM_ENEMY:
      io_data.unit_type = ue::TEAM;
      io_data.unit_index = in_target_type == tt::TEAM_MY ? 0 : 1;
      return true;
    case tt::SOLDIER_UNIQUE_MUMU:
      io_data.unit_type = ue::SOLDIER;
      io_data.unit_index = SOLDIER_MUMU;
      return true;
    case tt::SQUAD_HERO:
      io_data.unit_type = ue::HERO;
      // A squad hero needs the leader as well as the unit kind.
      [[fallthrough]];
    case tt::SQUAD:
      io_data.leader_index = in_leader_index;
      return true;
    default:
      break;
  }
  const int32_t hero = converter_skill_target_type_hero_mgr::instance().get_hero_index(in_target_type);
  // Index 0 counts as a hero; only negative means none.
  if (hero < 0) return false;
  io_data.unit_type = ue::HERO;
  io_data.unit_index = hero;
  return true;
}

std::optional<global_buff_target_data> util_target::make_target_data(int32_t in_target_type, int32_t in_team,
                                                                     int32_t in_leader_index,
                                                                     bool in_is_null_for_unknown) const {
  if (in_team != ns_team::team_enum::MY_TEAM && in_team != ns_team::team_enum::ENEMY_TEAM) return std::nullopt;
  if (in_target_type == tt::NONE || in_target_type == tt::MYSELF) return std::nullopt;
  const bool is_squad = in_target_type == tt::SQUAD || in_target_type == tt::SQUAD_HERO;
  // A leader of -1 would match anything, turning a squad buff into one for the whole side.
  if (is_squad && in_leader_index == -1) return std::nullopt;
  global_buff_target_data data(static_cast<ns_team::team_enum::team_type>(in_team));
  // fill must stay left of the &&: the other way round, a false flag would skip it and leave the
  // data unrestricted.
  if (!fill(in_target_type, in_leader_index, data) && in_is_null_for_unknown) return std::nullopt;
  return data;
}

}  // namespace ns_global_buff
