/*
 * Tests the level-up through ability_mgr: calls with nothing to raise must hand back the same
 * object, and raised numbers must respect the limits of their rule.
 */
#include <memory>

#include "abilities/ability_mgr.h"
#include "abilities/ability_test_fixture.h"

namespace {

using ns_ability::ability_enum;
using ns_ability::ability_stat_data;
using lv = ability_enum::levelup_type;

TEST_F(ability_test, level_up_returns_the_same_numbers_when_nothing_rises) {
  const auto base = std::make_shared<const ability_stat_data>(numbers(ability_enum::SLOW, 0.2f));
  const ns_ability::ability_mgr& mgr = ns_ability::ability_mgr::instance();
  // Compares the pointers, not the numbers behind them, so an equal copy would fail.
  EXPECT_EQ(mgr.calc_ability_stat(base, 0, lv::RATIO, 0.1f), base);
  EXPECT_EQ(mgr.calc_ability_stat(base, 5, lv::NONE, 0.1f), base);
  EXPECT_EQ(mgr.calc_ability_stat(base, 5, lv::RATIO, 0.0f), base);
  // END has no case of its own in the level-up, so it stands for an unknown rule.
  EXPECT_EQ(mgr.calc_ability_stat(base, 5, lv::END, 0.1f), base);
  EXPECT_EQ(mgr.calc_ability_stat(nullptr, 1), nullptr);
}

TEST_F(ability_test, level_up_rules_keep_their_floors_and_caps) {
  struct row {
    lv type;
    float base;
    float value;
    int level;
    float expect;
  };
  // The step is value times level: 2 - 5 is floored at 0.1, 10 - 12 at 1, and 0.9 + 0.2 is capped
  // at 1. A zero probability stays zero, and 0.1 - 0.2 gives -0.1 because ratios have no floor.
  const row rows[] = {
      {lv::DURATION, 2.0f, -1.0f, 5, 0.1f},  {lv::COOLTIME, 10.0f, 2.0f, 6, 1.0f}, {lv::PROB, 0.9f, 0.05f, 4, 1.0f},
      {lv::PROB, 0.0f, 0.05f, 4, 0.0f},      {lv::RATIO, 0.1f, -0.05f, 4, -0.1f},
  };
  for (const row& r : rows) {
    // Only the number under test takes the row's base; the others get fixed fillers.
    const float prob = r.type == lv::PROB ? r.base : 0.5f;
    const ns_ability::ability_stat_default_data data(ability_enum::SLOW, r.type == lv::RATIO ? r.base : 0.2f, prob,
                                                     r.type == lv::COOLTIME ? r.base : 20.0f,
                                                     r.type == lv::DURATION ? r.base : 3.0f, -1.0f, -1.0f, 2, -1,
                                                     r.type, r.value);
    const auto up = ns_ability::ability_mgr::instance().calc_ability_stat(&data, r.level);
    const float got = r.type == lv::DURATION ? up->duration()
                      : r.type == lv::COOLTIME ? up->cooltime()
                      : r.type == lv::PROB     ? up->probability()
                                               : up->ratio();
    EXPECT_NEAR(got, r.expect, 1e-6f) << static_cast<int>(r.type) << " base " << r.base;
    EXPECT_EQ(data.ability_data().ratio(), r.type == lv::RATIO ? r.base : 0.2f);  // the record is not changed
  }
}

}  // namespace
