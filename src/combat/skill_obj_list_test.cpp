#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "combat/hit_test_fixture.h"
#include "combat/skill_obj_links.h"
#include "combat/skill_obj_list.h"
#include "combat/skill_obj_mgr.h"
#include "combat/skill_table_fixture.h"
#include "frame/timer.h"

namespace ns_skill_obj {
namespace {

using ns_unit::unit_enum;
using team = ns_team::team_enum;
using idx = ns_skill::skill_enum::index;
using T = ns_skill::skill_enum;

class skill_obj_list_test : public ns_unit::hit_test {
 protected:
  void SetUp() override {
    hit_test::SetUp();
    engine::create_object("timer")->add_component<ns_timer::timer>();
    table_.add(idx::FIREBALL_TYPE1, ns_skill::active_row(T::ATTACK, 1));  // no object type
    ns_skill::skill_test_row each = ns_skill::active_row(T::ATTACK, 1);
    each.object_type = static_cast<int32_t>(T::object_type::MONO);
    each.show_type = static_cast<int32_t>(T::show_type::EACH);
    table_.add(idx::DRAGONS_CLAW, each);
    table_.load();
    list_ = engine::create_object("skill objects")->add_component<skill_obj_list>();
    ASSERT_TRUE(list_->add_event());
    skill_obj_links& links = skill_obj_links::instance();
    links.get_skill_obj_info = [this](int32_t in_skill) {
      skill_obj_info info;
      info.skill_index = in_skill;
      info.effect_time = effect_time_;
      info.complete_time = 1.0f;
      return std::optional<skill_obj_info>(info);
    };
    links.play_object = [this](const std::shared_ptr<skill_obj_data>&, const skill_obj_info&, int32_t in_index) {
      played_.push_back(in_index);
      return true;
    };
    from_ = make_unit(team::MY_TEAM);
  }
  void TearDown() override {
    skill_obj_links::instance().reset_to_defaults();
    hit_test::TearDown();
  }
  bool use(idx in_skill, const std::vector<ns_unit::unit*>& in_targets) {
    auto r = std::make_shared<ns_skill::skill_effect_data>(static_cast<int32_t>(in_skill), ns_buff::buff_enum::NONE,
                                                           nullptr, 0, false, 0, 100, 0.0f, 1.0f, 1.0f, 0.0f, -1.0f,
                                                           -1.0f, true);
    return skill_obj_mgr::instance().make_skill(from_, &in_targets, true, r, T::ALL);
  }

  ns_skill::skill_table_fixture table_{content_};
  skill_obj_list* list_ = nullptr;
  ns_unit::test_unit* from_ = nullptr;
  float effect_time_ = 0.5f;
  std::vector<int32_t> played_;
};

TEST_F(skill_obj_list_test, a_skill_without_an_object_type_takes_effect_at_once) {
  ns_unit::test_unit* target = make_unit(team::ENEMY_TEAM);
  ASSERT_TRUE(use(idx::FIREBALL_TYPE1, {target}));
  EXPECT_LT(target->hp(), 1000);
  EXPECT_TRUE(played_.empty());
}

TEST_F(skill_obj_list_test, per_target_objects_come_one_at_once_then_five_a_frame) {
  std::vector<ns_unit::unit*> targets;
  for (int i = 0; i < 7; ++i) targets.push_back(make_unit(team::ENEMY_TEAM));
  ASSERT_TRUE(use(idx::DRAGONS_CLAW, targets));
  EXPECT_EQ(played_, std::vector<int32_t>{0});
  app_.step(1.0f / 60.0f);
  EXPECT_EQ(played_, (std::vector<int32_t>{0, 1, 2, 3, 4, 5}));
  app_.step(1.0f / 60.0f);
  EXPECT_EQ(played_.size(), 7u);
}

TEST_F(skill_obj_list_test, settings_without_an_effect_time_make_no_object_and_no_effect) {
  effect_time_ = 0.0f;
  ns_unit::test_unit* target = make_unit(team::ENEMY_TEAM);
  ASSERT_TRUE(use(idx::DRAGONS_CLAW, {target}));
  app_.step(1.0f / 60.0f);
  EXPECT_TRUE(played_.empty());
  EXPECT_EQ(target->hp(), 1000);
}

}  // namespace
}  // namespace ns_skill_obj
