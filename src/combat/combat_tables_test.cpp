/*
 * Checks the buff, bullet and bullet-unit tables through the managers that serve them, first with
 * the packaged data and then with small JSON rows written by the test. The tables are shared
 * singletons, so each load_data call changes what every later lookup sees, and a test that loads
 * its own rows must load the packaged ones again before it ends. Problems found while loading are
 * observed through the diagnostic sink.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combat/buff_local_data.h"
#include "combat/buff_mgr.h"
#include "combat/bullet_local_data.h"
#include "combat/bullet_mgr.h"
#include "engine/diagnostics.h"
#include "frame/test_content_dir.h"

namespace {

using ns_bullet::bullet_enum;

TEST(combat_tables_test, packaged_rows_load_at_their_positions_with_null_gaps) {
  ASSERT_EQ(ns_buff::local_data::instance().load_data(), 1);
  ASSERT_EQ(ns_bullet::local_data::instance().load_data(), 1);
  ASSERT_EQ(ns_bullet::local_bullet_unit_data::instance().load_data(), 1);

  const auto poison = ns_buff::buff_mgr::instance().get_data(ns_buff::buff_enum::POISON);
  ASSERT_TRUE(poison);
  EXPECT_EQ(poison->buff_type(), ns_buff::buff_enum::type::DEBUFF);
  EXPECT_EQ(poison->filename(), "poison");
  EXPECT_TRUE(ns_buff::buff_mgr::instance().is_dps_attack(0));
  EXPECT_EQ(poison->show_pos(), 3);
  EXPECT_EQ(poison->anchor(), 5);
  // Filled positions lying far apart show that rows keep their own index and do not close up over
  // the gaps.
  for (int32_t i : {3, 13, 16, 24}) EXPECT_TRUE(ns_buff::buff_mgr::instance().get_data(i)) << i;
  // Position 1 is a gap: the lookup comes back empty, and the duration query answers false for it.
  EXPECT_FALSE(ns_buff::buff_mgr::instance().get_data(1));
  EXPECT_FALSE(ns_buff::buff_mgr::instance().is_duration_need(1));

  const auto bullet = ns_bullet::bullet_mgr::instance().get_data(4);
  ASSERT_TRUE(bullet);
  EXPECT_EQ(bullet->speed_offset(), 2.0f);
  EXPECT_EQ(bullet->move_type(), bullet_enum::move_type::LINEAR);
  EXPECT_EQ(bullet->shape(), bullet_enum::shape::CIRCLE);
  EXPECT_EQ(bullet->filename(), "4");
  for (int32_t i : {6, 25, 43}) EXPECT_TRUE(ns_bullet::bullet_mgr::instance().get_data(i)) << i;
  EXPECT_FALSE(ns_bullet::bullet_mgr::instance().get_data(5));

  // Unit 0 names bullets 4 and 6 in that order, and both were found filled by the lookups above.
  const auto unit = ns_bullet::bullet_mgr::instance().get_bullet_unit_data(0);
  ASSERT_TRUE(unit);
  ASSERT_EQ(unit->bullet_info_list().size(), 2u);
  EXPECT_EQ(unit->bullet_info_list()[0].bullet_index(), 4);
  EXPECT_EQ(unit->bullet_info_list()[1].bullet_index(), 6);
}

TEST(combat_tables_test, out_of_range_values_take_defaults_and_misplaced_rows_are_reported) {
  std::vector<std::string> lines;
  engine::set_diagnostic_sink([&](std::string_view, std::string_view in_text) { lines.emplace_back(in_text); });
  {
    test_content_dir content;
    // Row 0 has a show position of 12, which is refused, beside a good anchor of 5. Row 1 claims
    // index 7 although it stands second.
    content.write("data/buff", R"({"infos":[{"i":0,"t":1,"s_p":12,"ac":5},{"i":7,"t":0}]})");
    content.write("data/bullet_unit", R"({"infos":[{"i":0,"bu1_i":46,"bu2_i":3}]})");
    ASSERT_EQ(ns_buff::local_data::instance().load_data(), 1);
    ASSERT_EQ(ns_bullet::local_bullet_unit_data::instance().load_data(), 1);
  }
  // The sink writes into the local vector by reference, so it is detached once the loads under
  // test are done.
  engine::set_diagnostic_sink({});
  const auto buff = ns_buff::buff_mgr::instance().get_data(0);
  ASSERT_TRUE(buff);
  EXPECT_EQ(buff->show_pos(), -1);
  EXPECT_EQ(buff->anchor(), 5);
  EXPECT_TRUE(ns_buff::buff_mgr::instance().get_data(1));  // keeps its position
  const auto unit = ns_bullet::bullet_mgr::instance().get_bullet_unit_data(0);
  ASSERT_EQ(unit->bullet_info_list().size(), 1u);
  EXPECT_EQ(unit->bullet_info_list()[0].bullet_index(), 3);
  // One report for each bad value, in load order: two from the buff table, then one from the unit
  // table, whose refused 46 leaves bullet 3 as the only entry.
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_NE(lines[0].find("row 0: key \"s_p\" has 12"), std::string::npos) << lines[0];
  EXPECT_NE(lines[1].find("row 1: key \"i\" is 7"), std::string::npos) << lines[1];
  EXPECT_NE(lines[2].find("\"bu1_i\" has 46"), std::string::npos) << lines[2];
  // Leave the packaged tables for later tests.
  ns_buff::local_data::instance().load_data();
  ns_bullet::local_bullet_unit_data::instance().load_data();
}

TEST(combat_tables_test, projectile_scale) {
  // IRONBALL_DURIAN keeps full size with the flag off, whereas bullet 4 needs the flag on for 1.0
  // and otherwise shrinks to 0.6.
  EXPECT_EQ(ns_bullet::bullet_mgr::calc_scale(bullet_enum::IRONBALL_DURIAN, false, 0.0f), 1.0f);
  EXPECT_EQ(ns_bullet::bullet_mgr::calc_scale(4, true, 0.0f), 1.0f);
  EXPECT_EQ(ns_bullet::bullet_mgr::calc_scale(4, false, 0.0f), 0.6f);
}

}  // namespace
