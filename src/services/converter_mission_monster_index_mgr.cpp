/*
 * Fills a two-way lookup from a fixed table when the singleton is first asked for, then answers in
 * both directions, with -1 for no match. In the base class's terms the type1 calls take a monster
 * and give its mission, and the type2 calls take a mission and give its monster.
 */
#include "services/converter_mission_monster_index_mgr.h"

#include "services/mission_enum.h"

namespace ns_mission::mission {
namespace {

using M = mission_enum;

// (mission, monster) in table order; the second pair of a mission replaces its first.
constexpr int32_t PAIRS[][2] = {
    {M::MONSTER_HUNT_ASMO, 1},         {M::MONSTER_HUNT_UMPARU, 12},        {M::MONSTER_HUNT_MAHOM, 14},
    {M::MONSTER_HUNT_DURAN, 15},       {M::MONSTER_HUNT_RUGANI, 16},        {M::MONSTER_HUNT_RAGUUL, 17},
    {M::MONSTER_HUNT_MARTIN_KING, 47}, {M::MONSTER_HUNT_SKELETON_KING, 48}, {M::MONSTER_HUNT_GRUUL, 49},
    {M::MONSTER_HUNT_KUMA, 50},        {M::MONSTER_HUNT_MELISA, 51},        {M::MONSTER_HUNT_MELISA_RUIN, 52},
    {M::MONSTER_HUNT_MELISA, 79},      {M::MONSTER_HUNT_MELISA_RUIN, 80},   {M::MONSTER_HUNT_BEAST, 53},
    {M::MONSTER_HUNT_GUESDE, 54},      {M::MONSTER_HUNT_NABRI, 55},         {M::MONSTER_HUNT_LANCER, 56},
    {M::MONSTER_HUNT_LEMA, 57},        {M::MONSTER_HUNT_BULKA, 58},         {M::MONSTER_HUNT_WOOM, 65},
    {M::MONSTER_HUNT_WOLF, 71},        {M::MONSTER_HUNT_ADOON, 74},         {M::MONSTER_HUNT_DEKOO, 75}};

}  // namespace

converter_mission_monster_index_mgr& converter_mission_monster_index_mgr::instance() {
  static converter_mission_monster_index_mgr mgr;
  return mgr;
}

void converter_mission_monster_index_mgr::init() {
  converter_abstract::init();
  // The order of the table counts: MONSTER_HUNT_MELISA comes with 51 and later with 79, so
  // get_monster_index gives 79; with the two pairs swapped it would give 51.
  for (const auto& pair : PAIRS) init_internal(pair[0], pair[1]);
}

int32_t converter_mission_monster_index_mgr::get_mission_index(int32_t in_monster_index) const {
  // Asking for existence first keeps an unknown index away from get_type1.
  return is_exist_type1(in_monster_index) ? get_type1(in_monster_index) : -1;
}

int32_t converter_mission_monster_index_mgr::get_monster_index(int32_t in_mission_index) const {
  return is_exist_type2(in_mission_index) ? get_type2(in_mission_index) : -1;
}

}  // namespace ns_mission::mission
