// The walking direction of a unit without target: the preferred side counts
// the unit's own column, the other side only the columns beyond it, and only
// opponents it may attack count.
#include <gtest/gtest.h>

#include "units/unit_base_stat.h"
#include "units/unit_battle_test_fixture.h"
#include "units/util_target_search.h"

namespace ns_unit {
namespace {

using ns_team::team_enum;
using dir = unit_enum::dir;

class target_dir_test : public testing_support::unit_battle_test {
 protected:
  unit* walker(int32_t in_id, float in_reach, dir in_preferred) {
    unit* made = make(team_enum::MY_TEAM, unit_enum::HERO, in_id, 0.5f);
    unit_base_stat kind;
    kind.attack_pos_type = unit_enum::attack_pos_type::BOTH;
    kind.range_offset = in_reach;
    made->data()->set_base_stat_info(&kind, -1);
    made->data()->target_dir_ = in_preferred;
    return made;
  }
};

TEST_F(target_dir_test, the_preferred_side_counts_the_own_column_and_out_of_reach_opponents_do_not_count) {
  struct row {
    const char* name;
    dir preferred;
    std::vector<float> enemy_x;
    float reach;
    dir expected;
  };
  const row rows[] = {
      {"left preferred, one on the left", dir::LEFT, {-4.5f}, 20.0f, dir::LEFT},
      {"left preferred, only one on the right", dir::LEFT, {6.5f}, 20.0f, dir::RIGHT},
      {"left preferred, one in the own column", dir::LEFT, {0.5f, 6.5f}, 20.0f, dir::LEFT},
      {"right preferred, one in the own column", dir::RIGHT, {0.5f, -4.5f}, 20.0f, dir::RIGHT},
      {"right preferred, only one on the left", dir::RIGHT, {-4.5f}, 20.0f, dir::LEFT},
      {"nobody", dir::RIGHT, {}, 20.0f, dir::NONE},
      {"only one beyond the reach", dir::RIGHT, {8.5f}, 1.0f, dir::NONE},
      {"one within, one beyond the reach", dir::RIGHT, {8.5f, -1.5f}, 2.5f, dir::LEFT},
  };
  int32_t my_id = 1, enemy_id = 1001;
  for (const row& each : rows) {
    SCOPED_TRACE(each.name);
    unit* me = walker(my_id++, each.reach, each.preferred);
    std::vector<unit*> enemies;
    for (const float x : each.enemy_x) enemies.push_back(make(team_enum::ENEMY_TEAM, unit_enum::MONSTER, enemy_id++, x));
    EXPECT_EQ(util_target_search::find_target_dir(me), each.expected);
    // The next row's field: the dead are no candidates.
    for (unit* gone : enemies) gone->dead(true, false, false);
  }
}

}  // namespace
}  // namespace ns_unit
