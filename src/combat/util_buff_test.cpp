/*
 * Tests buffs from the chance check to their end, on real units with a small buff table written
 * for each test. The fixture makes a maker and an enemy target, and its buff helper sends one
 * effect through do_buff. Timers are moved on with update_cooltime_buff, which does not undo the
 * effects in these tests, so each test calls buff_end itself. Recorded icons and heal numbers show
 * what the screen would have been told.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combat/buff_links.h"
#include "combat/buff_local_data.h"
#include "combat/hit_test_fixture.h"
#include "combat/skill_effect_data.h"
#include "combat/skill_table_fixture.h"
#include "combat/util_buff.h"
#include "combat/util_buff_restore.h"
#include "frame/util_mgr.h"

namespace ns_unit {
namespace {

using B = ns_buff::buff_enum;
using team = ns_team::team_enum;

// Kind, debuff, ticks, needs a duration, icon position.
struct buff_row {
  B::index kind;
  bool debuff;
  bool dps;
  bool duration_need;
  int32_t show_pos;
};

// Kinds with position -1 show no icon and need no duration, so tests may give them duration 0.
// POISON, SHOCK, BLEEDING and PUMPKIN_BLOOD are the ticking ones and get a damage record.
constexpr buff_row BUFF_ROWS[] = {
    {B::POISON, true, true, true, 0},          {B::DAZZLE, true, false, true, 0},
    {B::SHOCK, true, true, true, 0},           {B::SHIELD, false, false, true, 1},
    {B::ATK_SPEED_ADD, false, false, true, 1}, {B::ATK_ADD, false, false, true, 1},
    {B::CRITICAL_PROB_UP, false, false, false, -1}, {B::DEF_ADD, false, false, true, 1},
    {B::CLOCKING, false, false, true, 1},      {B::HEAL, false, false, false, -1},
    {B::CURSE, true, false, false, -1},        {B::BERSERKER, false, false, true, 1},
    {B::BLEEDING, true, true, true, 0},        {B::SLOW, true, false, true, 0},
    {B::TIME_STOP, true, false, true, 0},      {B::GRAVITY, true, false, true, 0},
    {B::STUN, true, false, true, 0},           {B::HEAL_STATUS, false, false, false, -1},
    {B::WIND_PRESSURE, true, false, false, -1}, {B::ATK_UP_USING_SKILL_ATK, false, false, false, -1},
    {B::PUMPKIN_BLOOD, true, true, true, 0},   {B::RESISTANCE_ALL_ADD, false, false, true, 1},
    {B::FLAT, true, false, true, 0},           {B::CURSE_HEAL, false, false, false, -1},
    {B::DAZZLE_ATTACK, true, false, true, 0},
};

class util_buff_test : public hit_test {
 protected:
  void SetUp() override {
    hit_test::SetUp();
    std::string rows;
    // Each row becomes one JSON object, so STUN is written with "t" 1, "d_a" 0, "d_n" 1 and "s_p"
    // 0.
    for (const buff_row& r : BUFF_ROWS) {
      if (!rows.empty()) rows += ",";
      rows += R"({"i":)" + std::to_string(r.kind) + R"(,"t":)" + (r.debuff ? "1" : "0") + R"(,"d_a":)" +
              (r.dps ? "1" : "0") + R"(,"d_n":)" + (r.duration_need ? "1" : "0") + R"(,"s_p":)" +
              std::to_string(r.show_pos) + "}";
    }
    content_.write("data/buff", R"({"infos":[)" + rows + "]}");
    // Loaded before any buff is tried, since do_buff returns false for a kind without a row.
    ASSERT_EQ(ns_buff::local_data::instance().load_data(), 1);
    // Replaces the icon link so that tests can see which icons were asked for and in what order.
    buff_links::instance().buff_show = [this](unit&, B::index in_kind, float) { icons_.push_back(in_kind); };
    maker_ = make_unit(team::MY_TEAM);
    target_ = make_unit(team::ENEMY_TEAM);
    // Gives the target a basic state other than stun, so that the end of a stun can be seen.
    target_->data()->basic_state_ = unit_enum::state_type::MOVE;
    target_->data()->set_need_update_cooltime(true);
  }
  void TearDown() override {
    // The icon link captures this fixture, so it must be reset before the fixture is destroyed.
    buff_links::instance().reset_to_defaults();
    ns_buff::local_data::instance().dispose();
    hit_test::TearDown();
  }
  // make_dps_data returns null for kinds that do not tick, so the same helper serves every kind.
  ns_skill::skill_effect_data record(B::index in_kind, float in_duration, float in_prob, float in_ratio = 0.5f,
                                     int32_t in_skill_index = -1, int32_t in_skill_attack = 0) const {
    return {in_skill_index, in_kind, util_buff::instance().make_dps_data(maker_, in_kind, 1.0f), 0, true, 100,
            in_skill_attack, in_duration, in_ratio, in_prob, 0.0f, -1.0f, -1.0f, true};
  }
  // With the default chance of 1 and no resistance, the draw does not decide the result. The
  // record lives only for this call, which is enough because add_dps copies the damage data.
  bool buff(B::index in_kind, float in_duration, float in_prob = 1.0f, float in_ratio = 0.5f) {
    const auto r = record(in_kind, in_duration, in_prob, in_ratio);
    return util_buff::instance().do_buff(target_, maker_, &r);
  }
  bool is_stunned() const { return target_->current_state_type() == static_cast<int>(unit_enum::state_type::STUN); }

  test_unit* maker_ = nullptr;
  test_unit* target_ = nullptr;
  std::vector<B::index> icons_;
};

// Replays one random sequence three times from the same seed: with chance 0.6, with 0.8, and
// through do_buff with 0.8 against resistance 0.25. As 0.8 * 0.75 = 0.6, the buff must match the
// first list. A second draw per buff would shift the sequence and break the match.
TEST_F(util_buff_test, the_chance_is_drawn_once_against_the_probability_less_the_resistance) {
  set_stat(*target_, stat_enum::RESISTANCE_POISON, 0.25f);
  std::vector<bool> at_06, at_08, seen;
  engine::logic_random().seed(7);
  for (int i = 0; i < 24; ++i) at_06.push_back(util_mgr::instance().is_random_prob_ok(0.6f));
  engine::logic_random().seed(7);
  for (int i = 0; i < 24; ++i) at_08.push_back(util_mgr::instance().is_random_prob_ok(0.8f));
  // If both chances gave the same list, a match would not prove that the resistance was used.
  ASSERT_NE(at_06, at_08) << "the draws must tell the two chances apart";
  engine::logic_random().seed(7);
  for (int i = 0; i < 24; ++i) seen.push_back(buff(B::POISON, 3.0f, 0.8f));
  EXPECT_EQ(seen, at_06);
  EXPECT_EQ(target_->data()->get_count_hurt_dps_item(B::POISON), static_cast<int32_t>(std::count(seen.begin(), seen.end(), true)))
      << "every poison that took hold keeps its own record";

  set_stat(*target_, stat_enum::RESISTANCE_POISON, 1.0f);
  for (int i = 0; i < 10; ++i) EXPECT_FALSE(buff(B::POISON, 3.0f, 1.0f)) << "full resistance is immunity";
}

// Covers the lower limit on duration and then two stuns that overlap.
TEST_F(util_buff_test, a_stun_needs_a_tenth_of_a_second_and_ends_with_its_last_timer) {
  EXPECT_FALSE(buff(B::STUN, 0.05f));
  EXPECT_FALSE(target_->is_exist_cooltime(cooltime_enum::BUFF_STUN)) << "a refused stun starts no timer";
  EXPECT_TRUE(buff(B::STUN, 0.1f));
  EXPECT_TRUE(is_stunned());
  // 0.2 is more than the stun's 0.1, so its timer is gone before buff_end looks for others.
  target_->update_cooltime_buff(0.2f);
  ASSERT_FALSE(target_->is_exist_cooltime(cooltime_enum::BUFF_STUN));
  ASSERT_TRUE(util_buff_restore::instance().buff_end(*target_, cooltime_enum::BUFF_STUN, 0));
  EXPECT_FALSE(is_stunned());

  ASSERT_TRUE(buff(B::STUN, 1.0f));
  ASSERT_TRUE(buff(B::STUN, 3.0f));
  target_->update_cooltime_buff(1.5f);  // the first stun's timer ends
  // True although nothing ends yet: a state still held by another timer counts as handled. The id
  // passed does not matter for a stun, whose case looks only at the timer type.
  EXPECT_TRUE(util_buff_restore::instance().buff_end(*target_, cooltime_enum::BUFF_STUN, 0));
  EXPECT_TRUE(is_stunned()) << "the second stun still holds the unit";
  // 1.5 and 2.0 make 3.5, past the second stun's 3.0.
  target_->update_cooltime_buff(2.0f);
  util_buff_restore::instance().buff_end(*target_, cooltime_enum::BUFF_STUN, 1);
  EXPECT_FALSE(is_stunned());
}

TEST_F(util_buff_test, the_skill_attack_transfer_stops_past_three_tenths_of_used_skills) {
  set_stat(*target_, stat_enum::ATTACK, 500.0f);
  set_stat(*target_, stat_enum::SKILL_ATTACK, 1000.0f);
  target_->data()->set_use_skill_count(4);
  // Four used skills times 0.1 is 0.4, over the limit, so attack stays at 500. Duration 0 is fine
  // for this kind.
  EXPECT_FALSE(buff(B::ATK_UP_USING_SKILL_ATK, 0.0f, 1.0f, 0.1f));
  EXPECT_EQ(target_->stat()->attack(), 500);
  target_->data()->set_use_skill_count(3);
  EXPECT_TRUE(buff(B::ATK_UP_USING_SKILL_ATK, 0.0f, 1.0f, 0.1f));
  // Three used skills give 0.3 and pass; 0.1 of the skill attack 1000 adds 100 to 500.
  EXPECT_EQ(target_->stat()->attack(), 600);
  EXPECT_EQ(target_->stat()->get_buff_value(stat_enum::ATTACK, stat_enum::ETC), 100.0f);
}

TEST_F(util_buff_test, a_heal_skill_heals_from_the_skill_attack_and_others_from_the_maximum_hp) {
  ns_skill::skill_table_fixture table(content_);
  table.add(ns_skill::skill_enum::index::HEAL_PRING, ns_skill::active_row(ns_skill::skill_enum::HEAL, 0));
  table.load();
  target_->data()->set_hp(100);
  // The first record names a skill that heals by skill value: 0.3 * 500 = 150, from 100 to 250 hp.
  // The second has skill index -1 and heals by maximum hp, 0.3 * 1000 = 300, which leads to 550.
  const auto by_skill = record(B::HEAL, 0.0f, 1.0f, 0.3f, static_cast<int32_t>(ns_skill::skill_enum::index::HEAL_PRING), 500);
  EXPECT_TRUE(util_buff::instance().do_buff(target_, maker_, &by_skill));
  EXPECT_EQ(target_->hp(), 250);
  ASSERT_FALSE(numbers_.empty());
  EXPECT_EQ(numbers_.back().value, 150);
  const auto by_hp = record(B::HEAL, 0.0f, 1.0f, 0.3f);
  EXPECT_TRUE(util_buff::instance().do_buff(target_, maker_, &by_hp));
  EXPECT_EQ(target_->hp(), 550) << "30 % of the maximum 1000";
}

TEST_F(util_buff_test, a_shield_starts_its_timer_and_icon_but_reports_false) {
  // False comes from the effect step, which has no case for a shield; the timer and icon were
  // started before it and stay.
  EXPECT_FALSE(buff(B::SHIELD, 2.0f));
  EXPECT_TRUE(target_->is_shield_ing());
  EXPECT_EQ(icons_, std::vector<B::index>{B::SHIELD});
  EXPECT_FALSE(buff(B::CRITICAL_PROB_UP, 2.0f));
  EXPECT_EQ(icons_.size(), 1u) << "no icon without an icon position";
}

TEST_F(util_buff_test, stat_buffs_are_booked_under_their_timer_and_undone_alone) {
  set_stat(*target_, stat_enum::ATTACK, 500.0f);
  ASSERT_TRUE(buff(B::ATK_ADD, 2.0f, 1.0f, 0.2f));
  ASSERT_TRUE(buff(B::ATK_ADD, 5.0f, 1.0f, 0.1f));
  // Both shares are taken from the base of 500: 100 for 0.2 and 50 for 0.1.
  EXPECT_EQ(target_->stat()->attack(), 650);
  target_->update_cooltime_buff(3.0f);
  // Unlike for a stun, the id matters here: 0 is the unit's first timer, and its 100 goes while
  // the 50 of the second stays.
  EXPECT_TRUE(util_buff_restore::instance().buff_end(*target_, cooltime_enum::BUFF_ATK_ADD, 0));
  EXPECT_EQ(target_->stat()->attack(), 550) << "only the first timer's share went";
}

// Calls knock_back directly, so neither chance nor resistance plays a part.
TEST_F(util_buff_test, a_wind_push_by_an_enemy_goes_to_lower_x_and_a_tiny_one_does_nothing) {
  test_unit* enemy_maker = make_unit(team::ENEMY_TEAM);
  test_unit* pushed = make_unit(team::MY_TEAM, unit_enum::HERO, 5.0f);
  // 0.05 is below the least distance of 0.1, so the unit is not moved at all.
  EXPECT_FALSE(util_buff::instance().knock_back(pushed, enemy_maker, 0.05f));
  EXPECT_FLOAT_EQ(pushed->x(), 5.0f);
  EXPECT_TRUE(util_buff::instance().knock_back(pushed, enemy_maker, 1.5f));
  // The maker is on the enemy team, so the distance is taken away: 5.0 - 1.5 = 3.5.
  EXPECT_FLOAT_EQ(pushed->x(), 3.5f);
}

}  // namespace
}  // namespace ns_unit
