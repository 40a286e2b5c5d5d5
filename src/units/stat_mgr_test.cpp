/*
 * Checks stat calculation and display with small hand-computable inputs. The level tests build a
 * base row holding just attack figures, run it through refresh_stat and read origin and current
 * value separately, since transcendence changes one and not the other. The display tests cover
 * rounding, units, signs and colors, and the rest cover dictionary sums and the copying of
 * summoner shares. The manager is shared between tests, while each test makes its own stats and
 * dictionaries.
 */
#include "units/stat_mgr.h"

#include <gtest/gtest.h>

#include "units/stat_summoner_data.h"
#include "units/unit_base_stat.h"
#include "units/unit_stat.h"

namespace ns_unit {
namespace {

// Sets just the attack base and its gain per level; the other fields keep the row's defaults.
unit_base_stat attack_row(int32_t in_base, int32_t in_inc) {
  unit_base_stat row;
  row.base_attack = in_base;
  row.lv_inc_attack = in_inc;
  return row;
}

TEST(stat_mgr_test, level_formula_with_stars_awakening_and_transcendence) {
  // A gain of 10 per level grows to 18 with three stars and one awakening; the hero below uses
  // this same figure.
  EXPECT_EQ(util_stat::calc_inc_value(stat_enum::ATTACK, 10, 3, 1), 18);
  EXPECT_EQ(util_stat::calc_inc_value(stat_enum::HP, 50, 5, 2), 146);
  EXPECT_EQ(util_stat::calc_inc_value(stat_enum::ATTACK, 10, 7, 3), 10 + 8 + 8);  // caps at 5 stars, 2 awakenings
  EXPECT_EQ(util_stat::calc_inc_value(stat_enum::ATTACK, 10, 1, 0), 10);
  EXPECT_EQ(util_stat::calc_inc_value(stat_enum::ATTACK, 0, 5, 2), 0);

  unit_stat stat;
  const unit_base_stat row = attack_row(100, 10);
  ASSERT_EQ(stat_mgr::instance().refresh_stat(unit_enum::HERO, &stat, &row, 30, 3, 1, 2), 1);
  // Level 30 means 29 gains above the base: 100 + 29 * 18 = 622.
  EXPECT_EQ(stat.get_stat_origin_value(stat_enum::ATTACK), 622.0f);
  // Transcendence level 2 adds 14 percent to the current value and leaves the origin alone: 622 *
  // 1.14 = 709.08.
  EXPECT_FLOAT_EQ(stat.get_stat_value(stat_enum::ATTACK), 709.08f);
  // attack() drops the fraction that get_stat_value still shows.
  EXPECT_EQ(stat.attack(), 709);

  unit_stat monster;
  stat_mgr::instance().refresh_stat(unit_enum::MONSTER, &monster, &row, 1, 5, 2, 3);
  // Stars and awakening enlarge the gain per level, and level 1 has no gains yet, so they change
  // nothing here.
  EXPECT_EQ(monster.get_stat_value(stat_enum::ATTACK), 100.0f);  // level 1: the base; no transcendence
  EXPECT_EQ(stat_mgr::instance().refresh_stat(unit_enum::HERO, &stat, &row, 0, 1, 0, 0), 0);
}

TEST(stat_mgr_test, soldier_additions_never_go_below_one) {
  // 10 - 20 would be -10, which is raised to 1.
  EXPECT_EQ(util_stat_add::calc_inc_value(10, -20), 1);
  unit_stat stat;
  const unit_base_stat row = attack_row(0, 10);
  // Zero additions on a zero base at level 1 leave nothing to sum, so the expected 1 comes from
  // the lower limit.
  const soldier_stat_add add{};
  ASSERT_EQ(stat_mgr::instance().refresh_stat(unit_enum::SOLDIER, &stat, &row, &add, 1, 0, 0, 0), 1);
  EXPECT_EQ(stat.get_stat_origin_value(stat_enum::ATTACK), 1.0f);
}

TEST(stat_mgr_test, shown_numbers) {
  struct row {
    int32_t stat;
    float value;
    bool sec;
    bool percent;
    float shown;
  };
  // Attack speed and move speed appear once per flag setting. The hp row is an exact tie, which
  // tells rounding to even (2) from rounding up (3).
  const row cases[] = {
      {stat_enum::CRITICAL_PROB, 0.1234f, false, false, 12.3f}, {stat_enum::ATTACK_SPEED, 1.256f, true, false, 1.26f},
      {stat_enum::ATTACK_SPEED, 1.256f, false, false, 125.6f},  {stat_enum::MOVE_SPEED, 1.5f, false, false, 1.5f},
      {stat_enum::MOVE_SPEED, 1.5f, false, true, 150.0f},       {stat_enum::HP, 2.5f, false, false, 2.0f},
  };
  for (const row& c : cases) {
    EXPECT_FLOAT_EQ(stat_mgr::convert_value_for_viewing(c.stat, c.value, c.sec, c.percent), c.shown) << c.stat;
  }
  // A zero interval must answer 0 instead of dividing.
  EXPECT_EQ(stat_mgr::calc_dps(100.0f, 0.0f), 0.0f);
  EXPECT_EQ(stat_mgr::calc_dps(125.0f, 0.5f), 250.0f);
  EXPECT_TRUE(stat_mgr::is_percent_unit(stat_enum::NONE));
  EXPECT_FALSE(stat_mgr::is_percent_unit(stat_enum::RANGE));
}

TEST(stat_mgr_test, stat_buff_add_appends_and_sums) {
  stat_mgr::stat_dict dict;
  EXPECT_EQ(stat_mgr::stat_buff_add(&dict, stat_enum::HP, 10.0f), 1);
  EXPECT_EQ(stat_mgr::stat_buff_add(&dict, stat_enum::ATTACK, 5.0f), 1);
  EXPECT_EQ(stat_mgr::stat_buff_add(&dict, stat_enum::HP, 2.5f), 1);
  // NONE is refused, and the index list below confirms that no entry was made for it.
  EXPECT_EQ(stat_mgr::stat_buff_add(&dict, stat_enum::NONE, 1.0f), 0);
  EXPECT_EQ(dict.get_item(stat_enum::HP), 12.5f);
  // The second hp addition updates its entry in place, so hp stays ahead of attack.
  EXPECT_EQ(dict.index_list(), (std::vector<stat_enum::index>{stat_enum::HP, stat_enum::ATTACK}));
}

TEST(stat_mgr_test, texts_without_language_rows) {
  const stat_mgr& mgr = stat_mgr::instance();
  // Rounding comes first, then the thousands separator: 1234.6 becomes 1235 and then "1,235".
  EXPECT_EQ(mgr.str_stat(stat_enum::ATTACK, 1234.6f, false, false, false), "1,235");
  EXPECT_EQ(mgr.str_stat(stat_enum::ATTACK_SPEED, 1.256f, false, false, false), "125.6%");
  EXPECT_EQ(mgr.str_stat(stat_enum::MOVE_SPEED, 1.5f, false, false, true), "150%");
  EXPECT_EQ(mgr.str_stat(stat_enum::ATTACK, 10.0f, 20.0f, false, false, false), "10~20");
  EXPECT_EQ(mgr.str_stat(stat_enum::ATTACK, 10.0f, 10.0f, false, false, false), "10");
  EXPECT_EQ(mgr.str_diff_stat_using_value(stat_enum::HP, -50.0f), "(-50)");
  EXPECT_EQ(mgr.str_diff_stat_using_value(stat_enum::CRITICAL_PROB, 0.05f), "(+0.05%)");
  EXPECT_EQ(mgr.str_diff_stat_using_value(stat_enum::HP, 0.0f), "");
  // A positive change is normally good, but 0.1 more seconds between attacks is worse, so the
  // color flips.
  EXPECT_EQ(stat_mgr::str_diff_color(stat_enum::ATTACK_SPEED, 0.1f, true), "#FF0000");
  EXPECT_EQ(stat_mgr::str_diff_color(stat_enum::ATTACK, 0.1f, false), "#00CCCC");
  EXPECT_EQ(mgr.str_percent(0.7f), "70%");
  EXPECT_EQ(mgr.str_percent(4.0f), "400%");
  EXPECT_EQ(mgr.str_buff_name(stat_enum::ETC), "");
  // NONE has to miss the icon table and the two special cases, which leaves a null sprite.
  EXPECT_EQ(mgr.get_stat_icon(stat_enum::NONE), nullptr);
}

TEST(stat_mgr_test, summoner_share_keeps_its_order_and_copies_by_value) {
  // Five different values, so that two swapped constructor arguments or members would show up.
  stat_summoner_data share(0.1f, 0.2f, 0.3f, 0.4f, 0.5f);
  const stat_summoner_data copy(share);
  // Changed after the copy was made: the copy must keep 0.5 while the source reads 0.9.
  share.set_hp_ratio(0.9f);
  EXPECT_EQ(copy.attack_ratio(), 0.1f);
  EXPECT_EQ(copy.defense_ratio(), 0.2f);
  EXPECT_EQ(copy.skill_attack_ratio(), 0.3f);
  EXPECT_EQ(copy.skill_defense_ratio(), 0.4f);
  EXPECT_EQ(copy.hp_ratio(), 0.5f);
  EXPECT_EQ(share.hp_ratio(), 0.9f);
}

}  // namespace
}  // namespace ns_unit
