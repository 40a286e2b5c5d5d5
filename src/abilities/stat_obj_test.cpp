/*
 * Checks the reinforcement rule, the range checks on owned stats and abilities, and the lock
 * notice. The range tests load a row first, then give an item values partly outside it and run the
 * check twice: the first run corrects and returns true, the second finds nothing left to change.
 * Items need init_list before their lists can be filled. The managers and links are shared
 * singletons, so a test that replaces a link has to restore it.
 */
#include <vector>

#include "abilities/ability_test_fixture.h"
#include "abilities/stat_obj_info.h"
#include "abilities/stat_obj_mgr.h"

namespace {

using ns_stat_obj::stat_obj_mgr;
using ns_unit::stat_data;
using ns_unit::stat_enum;

// A row whose ability table is one row held by the test.
class test_row : public ns_stat_obj::stat_obj_data {
 public:
  // Public because the ability test loads this record before the row's own load looks it up.
  ns_stat_obj::stat_obj_ability_data ability_row;
  // Only position 0 exists, so a json_data with o_i = 0 finds the record and any other position
  // gets null.
  const ns_stat_obj::stat_obj_ability_data* get_ability_data_for_load(int in_index) const override {
    return in_index == 0 ? &ability_row : nullptr;
  }
};

TEST(stat_obj_test, reinforcement_raises_flat_stats_by_share_and_percent_stats_by_amount) {
  struct row {
    int stat;
    float value;
    int lv;
    float expect;
  };
  // Flat stats gain a share per level: HP 1000 at level 5 gains 25% and becomes 1250. Percentage
  // stats gain an amount: dodge 0.2 becomes 0.3 at level 20, not 0.4. Range, DPS, NONE and a
  // negative level leave the value alone.
  const row rows[] = {{stat_enum::HP, 1000.0f, 5, 1250.0f},       {stat_enum::DODGE_PROB, 0.2f, 20, 0.3f},
                      {stat_enum::ATTACK_SPEED, 1.0f, 20, 1.2f},  {stat_enum::ATTACK, 100.0f, 20, 200.0f},
                      {stat_enum::RANGE, 3.0f, 20, 3.0f},         {stat_enum::DPS, 50.0f, 20, 50.0f},
                      {stat_enum::NONE, 50.0f, 20, 50.0f},        {stat_enum::HP, 1000.0f, -1, 1000.0f}};
  for (const row& r : rows)
    EXPECT_FLOAT_EQ(stat_obj_mgr::instance().get_stat_value_include_reinforcement(r.stat, r.value, r.lv), r.expect)
        << r.stat;

  const std::vector<stat_data> stats = {{stat_enum::ATTACK, 100.0f}};
  EXPECT_FLOAT_EQ(stat_obj_mgr::instance().get_stat_include_reinforcement_list(&stats, 20, 20)->at(0).value_, 200.0f);
  EXPECT_EQ(stat_obj_mgr::instance().get_stat_include_reinforcement_list(&stats, 21, 20), nullptr);
  const std::vector<stat_data> none;
  EXPECT_EQ(stat_obj_mgr::instance().get_stat_include_reinforcement_list(&none, 1, 20), nullptr);
}

TEST(stat_obj_test, owned_stats_are_counted_and_pulled_into_their_ranges) {
  test_row row;
  const std::vector<ns_unit::stat_minmax_data> extra = {{stat_enum::DEFENSE, 10.0f, 20.0f},
                                                        {stat_enum::HP, 100.0f, 200.0f}};
  // ATTACK is the row's own stat and the extras come from the list. With these counts two owned
  // stats pass and three do not.
  row.load_stat({stat_enum::ATTACK, 50.0f, 100.0f}, 1, 1, &extra);

  ns_stat_obj::stat_obj_info item(1, 7, 20);
  EXPECT_EQ(item.stat_count(), 0);
  EXPECT_FALSE(item.check_exception_stat_count(&row));  // no list yet
  // Must come before get_stat_list is used, which returns null until the lists exist.
  item.init_list();
  item.get_stat_list()->push_back({stat_enum::HP, 220.0f});
  item.get_stat_list()->push_back({stat_enum::ATTACK, 60.0f});
  EXPECT_FALSE(item.check_exception_stat_count(&row));
  // HP 220 lies above its 100 to 200 range and is pulled to 200, while ATTACK 60 is already inside
  // 50 to 100.
  EXPECT_TRUE(item.check_exception_stat(&row));
  EXPECT_FLOAT_EQ(item.get_stat_using_index(stat_enum::HP)->value_, 200.0f);
  EXPECT_FALSE(item.check_exception_stat(&row));
  // HP was pushed first, so finding ATTACK at position 0 shows that the list was reordered.
  item.sort_stat_list();
  EXPECT_EQ(item.get_stat(0)->index_, stat_enum::ATTACK);

  item.set_reinforcement_lv(20);
  // Level 20 doubles a flat stat, so the stored 60 reads as 120.
  EXPECT_FLOAT_EQ(item.get_stat_value_include_reinforcement_using_index(stat_enum::ATTACK), 120.0f);
  // A stat the item lacks comes back as a row of value 0 here, but as null from
  // get_stat_using_index.
  EXPECT_FLOAT_EQ(item.get_stat_include_reinforcement_using_index(stat_enum::DEFENSE)->value_, 0.0f);
  EXPECT_EQ(item.get_stat_using_index(stat_enum::DEFENSE), nullptr);

  item.get_stat_list()->push_back({stat_enum::CRITICAL_PROB, 0.1f});  // three: one too many, and no range
  EXPECT_TRUE(item.check_exception_stat_count(&row));
}

TEST_F(ability_test, stat_object_ability_rows_reject_unusable_records) {
  ns_stat_obj::json_ability_data record;
  record.i = 4;
  record.a_i = ns_ability::ability_enum::SLOW;
  record.r_mi = 0.1f;
  record.r_ma = 0.2f;
  record.p_mi = 0.5f;
  record.p_ma = 1.0f;
  record.c_mi = 10.0f;
  record.c_ma = 12.0f;
  record.d_mi = 1.0f;
  record.d_ma = 2.0f;
  record.t_t = ns_skill::skill_enum::ONE;

  test_row row;
  // load also returns true for a record it finds unusable, so data() has to be tested separately.
  ASSERT_TRUE(row.ability_row.load(&record));
  ASSERT_NE(row.ability_row.data(), nullptr);
  ASSERT_TRUE(row.load(nullptr) == false);
  ns_stat_obj::json_data obj;
  obj.o_i = 0;
  ASSERT_TRUE(row.load(&obj));
  EXPECT_EQ(row.ability_count(), 1);

  ns_stat_obj::stat_obj_info item(1, 7, 20);
  item.init_list();
  // Ratio 0.3 is the one value outside its range and drops to the upper limit 0.2. Probability
  // 0.7, cooldown 11 and duration 1.5 stay.
  item.get_ability_list()->push_back(ns_ability::ability_stat_data(ns_ability::ability_enum::SLOW, 0.3f, 0.7f, 11.0f,
                                                                   1.5f, -1.0f, -1.0f, 2, -1));
  EXPECT_TRUE(item.check_exception_ability(&row));
  EXPECT_FLOAT_EQ(item.get_ability(0)->ratio(), 0.2f);
  EXPECT_FALSE(item.check_exception_ability(&row));

  // Each change alone makes the record unusable: a zero minimum probability, no target type, or a
  // longest duration of 11 against a shortest cooldown of 10. The unary plus turns the lambdas
  // into plain function pointers, so the list has one element type.
  for (auto spoil : {+[](ns_stat_obj::json_ability_data& r) { r.p_mi = 0.0f; },
                     +[](ns_stat_obj::json_ability_data& r) { r.t_t = -1; },
                     +[](ns_stat_obj::json_ability_data& r) { r.d_ma = 11.0f; }}) {
    ns_stat_obj::json_ability_data bad = record;
    spoil(bad);
    test_row bad_row;
    ASSERT_TRUE(bad_row.ability_row.load(&bad));
    EXPECT_EQ(bad_row.ability_row.index(), 4);
    EXPECT_EQ(bad_row.ability_row.data(), nullptr);
    bad_row.load(&obj);
    EXPECT_EQ(bad_row.ability_count(), 0);
    EXPECT_TRUE(item.check_exception_ability(&bad_row));  // held abilities without a row range
    // The check reports the mismatch but does not remove the ability.
    EXPECT_EQ(item.ability_count(), 1);
  }
}

TEST(stat_obj_test, lock_toggles_and_shows_each_notice) {
  std::vector<bool> shown;
  ns_ability::ability_links::instance().show_lock_notice = [&](bool in_is_lock) { shown.push_back(in_is_lock); };
  ns_stat_obj::stat_obj_info item(1, 7, 20);
  item.toggle_lock();
  item.toggle_lock();
  EXPECT_FALSE(item.is_lock());
  EXPECT_EQ(shown, (std::vector<bool>{true, false}));
  // The notice captures the local vector by reference, so it must not stay in the shared links
  // after this test ends.
  ns_ability::ability_links::instance().reset_to_defaults();
}

}  // namespace
