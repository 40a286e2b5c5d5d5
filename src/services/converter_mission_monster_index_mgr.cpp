#include "services/converter_mission_monster_index_mgr.h"

namespace ns_mission::mission {
namespace {

// (mission, monster) in table order.
constexpr int32_t PAIRS[][2] = {{19, 1},  {20, 12}, {21, 14}, {22, 15}, {23, 16}, {24, 17}, {25, 47}, {26, 48},
                                {27, 49}, {28, 50}, {29, 51}, {30, 52}, {29, 79}, {30, 80}, {31, 53}, {32, 54},
                                {33, 55}, {34, 56}, {35, 57}, {36, 58}, {37, 65}, {38, 71}, {39, 74}, {40, 75}};

}  // namespace

converter_mission_monster_index_mgr& converter_mission_monster_index_mgr::instance() {
  static converter_mission_monster_index_mgr mgr;
  return mgr;
}

void converter_mission_monster_index_mgr::init() {
  converter_abstract::init();
  for (const auto& pair : PAIRS) init_internal(pair[0], pair[1]);
}

int32_t converter_mission_monster_index_mgr::get_mission_index(int32_t in_monster_index) const {
  return is_exist_type1(in_monster_index) ? get_type1(in_monster_index) : -1;
}

int32_t converter_mission_monster_index_mgr::get_monster_index(int32_t in_mission_index) const {
  return is_exist_type2(in_mission_index) ? get_type2(in_mission_index) : -1;
}

}  // namespace ns_mission::mission
