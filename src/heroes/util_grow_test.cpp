// The growth table's rows and the soldier slot test built on it.
#include <gtest/gtest.h>

#include "heroes/hero_info.h"
#include "heroes/util_grow.h"

namespace {

using ns_unit::hero::hero_enum;
using grow_type = hero_enum::grow_type;
using grow_result = hero_enum::grow_result;

// A lookup hands out a pointer into the table itself, which is why the first row is compared by
// address, and a pair without a row gives null. get_grow_result reports such a gap as NONE, and
// NONE itself finds no row when it is searched for as a result.
TEST(util_grow, rows_are_found_by_step_and_level_or_by_result_and_sub_index) {
  const ns_unit::hero::util_grow grow;
  ASSERT_EQ(grow.items()->size(), 6u);
  EXPECT_EQ(grow.get_item(grow_type::STAR_ADD, 2), &grow.items()->front());
  EXPECT_EQ(grow.get_item(grow_type::TRANSCEDENCE, 1), nullptr);
  EXPECT_EQ(grow.get_item(grow_type::STAR_ADD, 0), nullptr);
  EXPECT_EQ(grow.get_grow_result(grow_type::AWAKENING, 2), grow_result::ABILITY);
  EXPECT_EQ(grow.get_grow_result(grow_type::AWAKENING, 3), grow_result::NONE);
  EXPECT_EQ(grow.get_item(grow_result::SOLDIER_SLOT_OPEN, 2)->lv(), 4);
  EXPECT_EQ(grow.get_item(grow_result::ABILITY, 3)->type(), grow_type::AWAKENING);
  EXPECT_EQ(grow.get_item(grow_result::NONE, 1), nullptr);
}

// A hero of 3 stars has slots 0 and 1 open. The fourth star opens slot 2, in line with the
// SOLDIER_SLOT_OPEN row of sub index 2 at lv 4, and leaves slot 3 closed.
TEST(util_grow, soldier_slots_open_with_stars_and_never_without_a_hero) {
  const ns_unit::hero::util_grow grow;
  ns_unit::hero::hero_info three(hero_enum::MATILDA, ns_team::team_enum::MY_TEAM);
  three.set_star(3);
  ns_unit::hero::hero_info four(hero_enum::ROSE, ns_team::team_enum::MY_TEAM);
  four.set_star(4);
  const struct {
    const ns_unit::hero::hero_info* hero;
    int32_t slot;
    bool open;
  } cases[] = {{&three, 0, true}, {&three, 1, true}, {&three, 2, false}, {&four, 2, true},
               {&four, 3, false}, {nullptr, 0, false}, {nullptr, 1, false}};
  // The message prints 0 stars for the null hero, since asking it for its star would dereference
  // null.
  for (const auto& c : cases)
    EXPECT_EQ(grow.is_soldier_slot_unlock(c.hero, c.slot), c.open) << (c.hero ? c.hero->star() : 0) << " " << c.slot;
}

}  // namespace
