/*
 * Runs the special active skill kinds, the choice of an ability's user and the reset of skill data
 * against small tables written by the fixture. The fixture swaps the ability links for recorders,
 * so a use ends up as an entry in `used_` instead of a real effect, and counts the skill objects
 * made in `objects_`. A test gives the unit a skill, calls the kind directly, then reads these
 * records or the fired bullets. The links are shared by the whole process, which is why they are
 * put back after each test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "combat/hit_test_fixture.h"
#include "combat/skill_obj_mgr.h"
#include "combat/skill_table_fixture.h"
#include "combat/unit_skill_active.h"
#include "combat/unit_skill_links.h"
#include "combat/unit_skill_bleeding_volley_floor.h"
#include "combat/util_ability_use.h"
#include "frame/scene_mgr.h"

namespace ns_unit {
namespace {

using T = ns_skill::skill_enum;
using idx = T::index;
using team = ns_team::team_enum;

// Ability rows of the given types at their indices (every other position empty).
std::string ability_rows(const std::vector<std::pair<int32_t, int32_t>>& in_index_type) {
  // A row's place in the array has to equal its index, so the array runs up to the highest index
  // asked for. Indices 1 and 3 give null, row 1, null, row 3.
  int32_t last = 0;
  for (const auto& [index, type] : in_index_type) last = std::max(last, index);
  std::string rows;
  for (int32_t i = 0; i <= last; ++i) {
    std::string row = "null";
    // The whole list is searched for each place; if an index is given twice, the later pair wins.
    for (const auto& [index, type] : in_index_type)
      if (index == i) row = R"({"i":)" + std::to_string(i) + R"(,"t":)" + std::to_string(type) + R"(,"e_t":1})";
    rows += (i ? "," : "") + row;
  }
  return R"({"infos":[)" + rows + "]}";
}

// Shared setup: a user on my team, table rows for the three special kinds and one ordinary active
// skill, and recorders in place of the ability users.
class unit_skill_kinds_test : public hit_test {
 protected:
  void SetUp() override {
    hit_test::SetUp();
    engine::create_object("timer")->add_component<ns_timer::timer>();
    // The type decides who uses the ability: here 0 goes to the skill user, 1 to the buff user, 5
    // to the maker and 6 to the sub equipment. Type 4 is a plain stat that no user takes.
    content_.write("data/ability", ability_rows({{ab::SKILL_BLEEDING, 1}, {ab::SKILL_PROB_ADD, 4},
                                                 {ab::MAKE_MARTIN, 5}, {ab::SKILL_TARGET_CHANGE, 0},
                                                 {ab::EQUIPMENT_SUB_IRONBALL, 6}, {ab::GHOST_COUNT_ADD, 4},
                                                 {ab::BLEEDING_DURATION_SEC_ADD_WHEN_SKILL_BERSERKER_BLEEDING, 4}}));
    // An assert, not an expect: without these rows the rest of the setup has no meaning.
    ASSERT_EQ(ns_ability::local_data::instance().load_data(), 1);
    ns_skill::skill_test_row robin = ns_skill::active_row(T::ATTACK, 1);
    // Differs from zero so that the volley test can tell bullets that push from bullets that do
    // not.
    robin.knock_back_distance = 0.5f;
    table_.add(idx::UNIQUE_SOLDIER_ROBIN, robin);
    table_.add(idx::BERSERKER_BLEEDING, ns_skill::active_row(T::ATTACK, 1));
    table_.add(idx::STAGE_PASS_INFINITY_TOWER, ns_skill::active_row(T::NONE, 0));
    table_.add(idx::PINK_FLARE, ns_skill::active_row(T::ATTACK, 1));
    // Loaded once, after all rows are in.
    table_.load();
    user_ = make_unit(team::MY_TEAM);
    made_ = ns_skill_obj::skill_obj_mgr::instance().event_make.connect(
        [this](const std::shared_ptr<ns_skill_obj::skill_obj_data>&) { ++objects_; });
    record_uses();
  }
  // The links are reset before the base tears down, because the recorders capture this fixture and
  // must not outlive it.
  void TearDown() override {
    ability_use_links::instance().reset_to_defaults();
    unit_skill_links::instance().reset_to_defaults();
    hit_test::TearDown();
  }
  // Each recorder notes its own name, the ability index and the duration, and answers true so that
  // the use counts as done.
  void record_uses() {
    ability_use_links& links = ability_use_links::instance();
    links.use_buff = [this](unit&, const ns_ability::ability_stat_data& in_data) {
      used_.push_back({"buff", in_data.index(), in_data.duration()});
      return true;
    };
    links.use_skill = [this](unit&, const ns_ability::ability_stat_data& in_data, bool, bool) {
      used_.push_back({"skill", in_data.index(), in_data.duration()});
      return true;
    };
    links.use_make = [this](unit&, const ns_ability::ability_stat_data& in_data) {
      used_.push_back({"make", in_data.index(), in_data.duration()});
      return true;
    };
    links.attack_equipment_sub = [this](unit&, const ns_ability::ability_stat_data& in_data) {
      used_.push_back({"sub", in_data.index(), in_data.duration()});
      return true;
    };
  }
  void give_skill(unit& io_unit, idx in_skill, float in_duration = 2.0f) {
    unit_base_stat base;
    base.skill_index = static_cast<int32_t>(in_skill);
    base.skill_ratio = 1.5f;
    base.skill_duration = in_duration;
    base.skill_cooltime = 8.0f;
    // With a base of 0 the floor pass roll depends only on the probability ability a test adds.
    base.skill_probability = 0.0f;
    base.skill_target_type = T::ONE;
    io_unit.data()->set_skill_info(base);
  }
  // Builds a fresh record for each use. The volley test expects an attack of 100 and an added
  // damage ratio of 0.5, in line with the 100 and the 1.5 (less 1) given here.
  std::shared_ptr<ns_skill::skill_effect_data> record(idx in_skill) const {
    return std::make_shared<ns_skill::skill_effect_data>(static_cast<int32_t>(in_skill), ns_buff::buff_enum::NONE,
                                                         nullptr, 0, true, 0, 100, 0.0f, 1.5f, 1.0f, 0.0f, 5.0f,
                                                         -1.0f, true);
  }

  struct use_seen {
    std::string user;
    int32_t index;
    float duration;
  };
  ns_skill::skill_table_fixture table_{content_};
  test_unit* user_ = nullptr;
  std::vector<use_seen> used_;
  int objects_ = 0;
  // Declared last, so it is destroyed before the counter its handler raises.
  subscription made_;
};

TEST_F(unit_skill_kinds_test, use_ability_goes_to_the_user_of_the_ability_type) {
  struct row {
    ab::index ability;
    const char* user;
  };
  const row rows[] = {{ab::SKILL_TARGET_CHANGE, "skill"}, {ab::SKILL_BLEEDING, "buff"}, {ab::MAKE_MARTIN, "make"},
                      {ab::EQUIPMENT_SUB_IRONBALL, "sub"}};
  for (const row& r : rows) {
    // Emptied each round, so the size check below proves that exactly one user was called for this
    // ability.
    used_.clear();
    const ns_ability::ability_stat_data data(r.ability, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, -1.0f, 0, -1);
    EXPECT_EQ(util_ability_use::instance().use_ability(user_, &data), 1) << r.user;
    ASSERT_EQ(used_.size(), 1u) << r.user;
    EXPECT_EQ(used_[0].user, r.user);
  }
  // A stat ability, an index without row, no unit, and an empty user.
  const ns_ability::ability_stat_data stat(ab::SKILL_PROB_ADD, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, -1.0f, 0, -1);
  // No row was written for this index, so its type cannot be found.
  const ns_ability::ability_stat_data no_row(ab::FLAT, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, -1.0f, 0, -1);
  EXPECT_EQ(util_ability_use::instance().use_ability(user_, &stat), 0);
  EXPECT_EQ(util_ability_use::instance().use_ability(user_, &no_row), 0);
  EXPECT_EQ(util_ability_use::instance().use_ability(nullptr, &stat), 0);
  // The type still points to the buff user, but an empty link makes the answer 0 instead of a call
  // that throws.
  ability_use_links::instance().use_buff = nullptr;
  const ns_ability::ability_stat_data buff(ab::SKILL_BLEEDING, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, -1.0f, 0, -1);
  EXPECT_EQ(util_ability_use::instance().use_ability(user_, &buff), 0);
}

TEST_F(unit_skill_kinds_test, an_active_kind_of_another_skill_finds_nobody_and_is_not_enabled) {
  // An enemy stands close by, so the empty result comes from the skill mismatch and not from a
  // lack of targets.
  make_unit(team::ENEMY_TEAM, unit_enum::HERO, 1.0f);
  give_skill(*user_, idx::BERSERKER_BLEEDING);
  unit_skill_active pink_flare(user_, static_cast<int32_t>(idx::PINK_FLARE));
  EXPECT_FALSE(pink_flare.refresh_target());
  EXPECT_EQ(pink_flare.target_list(), nullptr);
  EXPECT_FALSE(pink_flare.is_enable_use());
  // Without an owner the search has to answer false rather than read through the null pointer.
  unit_skill_active no_owner(nullptr, static_cast<int32_t>(idx::PINK_FLARE));
  EXPECT_FALSE(no_owner.refresh_target());
}

TEST_F(unit_skill_kinds_test, berserker_bleeding_needs_no_target_and_bleeds_after_its_object) {
  give_skill(*user_, idx::BERSERKER_BLEEDING, 2.0f);
  give_ability(*user_, ab::BLEEDING_DURATION_SEC_ADD_WHEN_SKILL_BERSERKER_BLEEDING, 1.5f);
  unit_skill_berserker_bleeding kind(user_);
  // The result is ignored on purpose: there is nobody to find, and the kind must be enabled all
  // the same.
  kind.refresh_target();
  EXPECT_TRUE(kind.is_enable_use());
  // No target: the skill object refuses, the bleeding still comes.
  EXPECT_EQ(kind.use_skill(nullptr, true, record(idx::BERSERKER_BLEEDING), T::ALL), 1);
  // No object was made, yet the bleeding below was used and the answer was 1.
  EXPECT_EQ(objects_, 0);
  ASSERT_EQ(used_.size(), 1u);
  EXPECT_EQ(used_[0].index, ab::SKILL_BLEEDING);
  // The skill's own 2.0 seconds plus 1.5 from the ability.
  EXPECT_FLOAT_EQ(used_[0].duration, 3.5f);
  const std::vector<unit*> targets = {make_unit(team::ENEMY_TEAM)};
  // With a target the object is made as well, and the bleeding comes a second time, once per use.
  EXPECT_EQ(kind.use_skill(&targets, true, record(idx::BERSERKER_BLEEDING), T::ALL), 1);
  EXPECT_EQ(objects_, 1);
  EXPECT_EQ(used_.size(), 2u);
}

TEST_F(unit_skill_kinds_test, robin_fires_one_projectile_per_target_and_position_a_frame_apart) {
  give_skill(*user_, idx::UNIQUE_SOLDIER_ROBIN);
  const std::vector<unit_bullet_info> bullets = {unit_bullet_info(static_cast<ns_bullet::bullet_enum::index>(2))};
  // Handed over by address, so the vector has to live until the last use in this test.
  user_->data()->set_bullet_info(&bullets);
  // Two positions, so each target should receive two bullets.
  unit_skill_links::instance().skill_bullet_pos_list = [](unit&) {
    return std::vector<engine::vec2>{{0.5f, 1.0f}, {0.5f, 1.5f}};
  };
  std::vector<unit*> targets;
  for (float x : {2.0f, 3.0f, 4.0f}) targets.push_back(make_unit(team::ENEMY_TEAM, unit_enum::HERO, x));
  targets.insert(targets.begin() + 1, user_);  // the user itself is skipped
  unit_skill_unique_soldier_robin kind(user_);
  ASSERT_EQ(kind.use_skill(&targets, true, record(idx::UNIQUE_SOLDIER_ROBIN), T::ALL), 1);
  // Three enemies times two positions; the user placed among the targets adds none.
  ASSERT_EQ(bullets_.size(), 6u);
  for (size_t i = 0; i < bullets_.size(); ++i) {
    // Bullets come target by target, so even places hold the first bullet of a target. Only that
    // one plays the hurt animation and knocks back, which keeps a target from being pushed twice.
    const bool first_of_target = i % 2 == 0;
    const ns_bullet::bullet_obj_data& b = *bullets_[i].bullet;
    // Delays run 0 to 5 without a gap, so the skipped user takes up no frame.
    EXPECT_EQ(bullets_[i].delay_frame, static_cast<int32_t>(i));
    // One main target for the whole volley: the very first bullet.
    EXPECT_EQ(b.is_main_target(), i == 0) << i;
    EXPECT_EQ(b.use_hurt_ani(), first_of_target) << i;
    EXPECT_FLOAT_EQ(b.knock_back_distance(), first_of_target ? 0.5f : 0.0f) << i;
    EXPECT_FLOAT_EQ(b.damage_add_ratio(), 0.5f);
    EXPECT_EQ(b.attack(), 100);
  }
  // Without skill positions nothing is fired.
  bullets_.clear();
  unit_skill_links::instance().skill_bullet_pos_list = nullptr;
  EXPECT_EQ(kind.use_skill(&targets, true, record(idx::UNIQUE_SOLDIER_ROBIN), T::ALL), 0);
  EXPECT_TRUE(bullets_.empty());
}

TEST_F(unit_skill_kinds_test, the_floor_pass_spends_a_use_before_its_floor_checks_and_roll) {
  engine::create_object("scene_mgr")->add_component<ns_scene::scene_mgr>();
  // The pass works only in the tower scene, so the scene is set before any row runs.
  ns_scene::scene_mgr::instance()->reset_scene(ns_scene::scene_enum::INFINITY_TOWER);
  struct row {
    tower_floor_info floor;
    float prob_add;
    bool enabled;
  };
  // The first two rows carry a certain roll, so only the floor can refuse them; the last two share
  // a floor and differ only in the roll.
  const row rows[] = {
      {{7, 7, false}, 1.0f, false},  // the best floor reached
      {{6, 7, true}, 1.0f, false},   // a boss floor
      {{6, 7, false}, 0.0f, false},  // the roll fails at 0
      {{6, 7, false}, 1.0f, true},
  };
  for (const row& r : rows) {
    unit_skill_links::instance().infinity_tower_floor = [r] { return r.floor; };
    // A new unit per row: its use count starts at 0 and no ability carries over from the row
    // before.
    test_unit* user = make_unit(team::MY_TEAM);
    give_skill(*user, idx::STAGE_PASS_INFINITY_TOWER);
    user->data()->set_max_use_skill_count(5);
    if (r.prob_add > 0.0f) give_ability(*user, ab::SKILL_PROB_ADD, r.prob_add);
    unit_skill_stage_pass_infinity_tower kind(user);
    EXPECT_EQ(kind.is_enable_use(), r.enabled) << r.floor.current_lv;
    // One use is gone in every row, including the three that were refused.
    EXPECT_EQ(user->data()->use_skill_count(), 1);
  }
  give_skill(*user_, idx::STAGE_PASS_INFINITY_TOWER);
  user_->data()->set_max_use_skill_count(5);
  // Used up, or outside the tower: refused before anything is spent.
  user_->data()->set_use_skill_count(5);
  EXPECT_FALSE(unit_skill_stage_pass_infinity_tower(user_).is_enable_use());
  EXPECT_EQ(user_->data()->use_skill_count(), 5);
  // Uses are left again, so the refusal below can only come from the scene.
  user_->data()->set_use_skill_count(0);
  ns_scene::scene_mgr::instance()->reset_scene(ns_scene::scene_enum::GAME);
  EXPECT_FALSE(unit_skill_stage_pass_infinity_tower(user_).is_enable_use());
  EXPECT_EQ(user_->data()->use_skill_count(), 0);
}

TEST(unit_skill_data_test, reset_keeps_the_ratio_and_zeroes_the_probability) {
  // No starting value is 0 or -1, so a field that reads so afterwards was set by the reset.
  unit_skill_data data{3, 1.5f, 0.4f, 2.0f, 8.0f, 5.0f, 1.0f, 2, 3.0f};
  data.reset();
  EXPECT_EQ(data.index, -1);
  EXPECT_FLOAT_EQ(data.ratio, 1.5f);
  EXPECT_FLOAT_EQ(data.probability, 0.0f);
  EXPECT_FLOAT_EQ(data.cooltime, -1.0f);
  EXPECT_FLOAT_EQ(data.remain_cooltime, -1.0f);
  EXPECT_EQ(data.target_type, -1);
}

}  // namespace
}  // namespace ns_unit
