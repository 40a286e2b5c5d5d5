/*
 * Tests sub-weapons from table row to fired bullet, on skeletons and templates that the fixture
 * writes itself. A test gives a unit an ability with carry, refreshes its sub-weapons and triggers
 * the skill; the bullets recorded in bullets_, the reports and the build count then show what
 * happened. Frames advance only through run, in fixed steps, so animation events fall on known
 * frames.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combat/equipment_sub_list.h"
#include "combat/equipment_sub_mgr.h"
#include "combat/hit_test_fixture.h"
#include "combat/skill_target_links.h"
#include "engine/diagnostics.h"
#include "engine/skeleton_animation.h"
#include "engine/templates.h"
#include "frame/resource_loader.h"

namespace ns_equipment_sub {
namespace {

using team = ns_team::team_enum;
using ab = ns_ability::ability_enum;
using ns_unit::unit;
constexpr float FRAME = 1.0f / 60.0f;

// A skeleton with the given bullet bones, a looping "normal" and, when asked, a 0.5 s "skill" whose event is at 0.2 s.
std::string sub_skeleton(int in_bullet_bones, bool in_has_skill) {
  std::string bones = R"({"name":"root"})";
  // Each bone gets its own x, equal to its number: for 2 the list is root, "bullet1" at x 1 and
  // "bullet2" at x 2.
  for (int i = 1; i <= in_bullet_bones; ++i)
    bones += R"(,{"name":"bullet)" + std::to_string(i) + R"(","parent":"root","x":)" + std::to_string(i) + "}";
  std::string animations = R"({"name":"normal","duration":1.0,"loop":true})";
  // Without this entry the skeleton has no "skill", and the item fires inside ready_skill instead
  // of waiting for the event.
  if (in_has_skill)
    animations += R"(,{"name":"skill","duration":0.5,"events":[{"time":0.2,"name":"skill"}]})";
  return R"({"bones":[)" + bones + R"(],"events":[{"name":"skill","int":0}],"animations":[)" + animations + "]}";
}

class equipment_sub_test : public ns_unit::hit_test {
 protected:
  void SetUp() override {
    hit_test::SetUp();
    // Reports are collected so that tests can count and search them. The sink captures this
    // fixture, so TearDown has to replace it.
    engine::set_diagnostic_sink([this](std::string_view, std::string_view in_text) { reports_.emplace_back(in_text); });
    engine::create_object("loader")->add_component<ns_loader::resource_loader>();
    std::string rows;
    // Each ability index up to the last one used gets a place in the array; those the tests do not
    // need are null.
    for (int32_t i = 0; i <= ab::EQUIPMENT_SUB_VARO_SWORD; ++i) {
      if (i > 0) rows += ",";
      const bool used = i == ab::EQUIPMENT_SUB_IRONBALL || i == ab::EQUIPMENT_SUB_VARO_SWORD;
      rows += used ? R"({"i":)" + std::to_string(i) + R"(,"t":4,"e_t":1})" : "null";
    }
    content_.write("data/ability", R"({"infos":[)" + rows + "]}");
    ASSERT_EQ(ns_ability::local_data::instance().load_data(), 1);
    // The first row has one bullet entry and the second has none, so one sub-weapon shoots and the
    // other only plays its animation.
    write_table(R"({"i":0,"t":0,"f":"ironball","bu1_i":25,"bu2_i":-1,"bu3_i":-1,"bu4_i":-1},)"
                R"({"i":1,"t":0,"f":"varo_sword","bu1_i":-1})");
    // The bone count sets the size of a volley: 3 bones and 2 living targets make 6 bullets.
    register_sub("ironball", 3, true);
    register_sub("varo_sword", 1, true);
    // Stands in for the search for targets: it returns the living test units of the asked side and
    // ignores the asking unit and the range, so distance plays no part here.
    ns_unit::skill_target_links::instance().attack_candidates = [this](team::team_type in_side, unit*, float) {
      // The optional is filled even when nobody is found, so the caller gets an empty list and not
      // a missing one.
      std::optional<std::vector<unit*>> found = std::vector<unit*>{};
      for (ns_unit::test_unit* u : units_)
        if (u->team() == in_side && !u->is_dead()) found->push_back(u);
      return found;
    };
    ns_unit::skill_target_links::instance().other_candidates =
        ns_unit::skill_target_links::instance().attack_candidates;
    owner_ = make_unit(team::MY_TEAM);
  }
  void TearDown() override {
    // The links, the table, the pool and the sink are shared by all tests, so each is put back.
    // Emptying the pool keeps a later test from popping an object built here.
    ns_unit::skill_target_links::instance().reset_to_defaults();
    local_data::instance().dispose();
    equipment_sub_pool::instance().dispose();
    engine::set_diagnostic_sink({});
    hit_test::TearDown();
  }
  void write_table(const std::string& in_rows) {
    content_.write("data/equipment_sub", R"({"infos":[)" + in_rows + "]}");
    // The result is not asserted, because this also loads tables with bad rows. A second call
    // replaces the earlier rows.
    local_data::instance().load_data();
  }
  void register_sub(const std::string& in_file, int in_bones, bool in_has_skill) {
    content_.write("skeleton/sub_" + in_file, sub_skeleton(in_bones, in_has_skill));
    engine::register_template("equipment_sub/" + in_file, [this, in_file](engine::game_object& in_root) {
      // Counts real builds only: an item taken back from the pool leaves the number as it was.
      ++built_;
      in_root.add_component<engine::skeleton_animation>()->set_skeleton_data("sub_" + in_file);
      in_root.add_component<engine::mesh_renderer>();
      // Both rows have type 0, the attack kind, for which the factory asks for exactly this
      // component.
      in_root.add_component<equipment_sub_attack>();
    });
  }
  // The sub-weapon ability of that kind, usable, aiming at all enemies in reach.
  static void carry(unit& io_unit, ab::index in_ability) {
    // The ratio of 1.3 is what the refresh test reads back from the item as 0.3.
    const ns_ability::ability_stat_data data(in_ability, 1.3f, 1.0f, 10.0f, 0.0f, -1.0f, -1.0f,
                                             ns_skill::skill_enum::ALL, -1);
    // A failed assertion here leaves only this helper; the calling test is marked as failed but
    // runs on.
    ASSERT_TRUE(io_unit.brain()->ability_data()->refresh_ability(&data, false, ns_unit::stat_enum::DEFAULT,
                                                                  io_unit.team(), io_unit.id()));
  }
  void run(int in_frames) {
    for (int i = 0; i < in_frames; ++i) app_.step(FRAME);
  }

  std::vector<std::string> reports_;
  ns_unit::test_unit* owner_ = nullptr;
  int built_ = 0;
};

TEST_F(equipment_sub_test, bad_rows_carry_nothing_and_are_named) {
  // Only index 3 is kept. Index 0 differs in its type, 1 in its bullet value and 2 in its empty
  // file name, while a bullet value of -1 is accepted and leaves the bullet list empty.
  write_table(R"({"i":0,"t":1,"f":"ironball","bu1_i":25},{"i":1,"t":0,"f":"x","bu1_i":46},)"
              R"({"i":2,"t":0,"f":"","bu1_i":25},{"i":3,"t":0,"f":"fire","bu1_i":-1})");
  EXPECT_EQ(local_data::instance().item_count(), 1);
  // Has to be an ASSERT, since the lines below index into reports_.
  ASSERT_EQ(reports_.size(), 3u);
  EXPECT_NE(reports_[0].find("row 0"), std::string::npos);
  EXPECT_NE(reports_[2].find("row 2"), std::string::npos);
  EXPECT_FALSE(equipment_sub_mgr::instance().is_attack_type(0));
  EXPECT_TRUE(equipment_sub_mgr::instance().is_attack_type(3));
  EXPECT_TRUE(equipment_sub_mgr::instance().get_data(3)->bullet_info_list().empty());
}

TEST_F(equipment_sub_test, a_refresh_pools_the_carried_sub_weapons_and_takes_them_back) {
  carry(*owner_, ab::EQUIPMENT_SUB_IRONBALL);
  carry(*owner_, ab::EQUIPMENT_SUB_VARO_SWORD);
  ASSERT_TRUE(equipment_sub_carry::refresh_equipment_sub(*owner_));
  EXPECT_TRUE(equipment_sub_carry::has_equipment_sub(*owner_));
  const equipment_sub_list* list = equipment_sub_list::of(owner_);
  ASSERT_NE(list->get_item(equipment_sub_enum::IRONBALL), nullptr);
  EXPECT_EQ(list->get_item(equipment_sub_enum::IRONBALL)->owner()->name(), "equipment_sub_IRONBALL");
  EXPECT_NE(list->get_item(equipment_sub_enum::VARO_SWORD), nullptr);
  EXPECT_FLOAT_EQ(list->get_item(equipment_sub_enum::IRONBALL)->ratio(), 0.3f);  // the ability's ratio less 1
  EXPECT_EQ(built_, 2);
  // Pools both items and pops them again, so built_ stays at 2. They are in use once more when the
  // other unit refreshes, which finds the pool empty and brings the count to 3.
  ASSERT_TRUE(equipment_sub_carry::refresh_equipment_sub(*owner_));
  ns_unit::test_unit* other = make_unit(team::MY_TEAM);
  carry(*other, ab::EQUIPMENT_SUB_IRONBALL);
  ASSERT_TRUE(equipment_sub_carry::refresh_equipment_sub(*other));
  EXPECT_EQ(built_, 3);  // the second unit's iron ball is new; the first unit's two came from the pool
  // A second sub-weapon of the same index is refused.
  EXPECT_FALSE(equipment_sub_list::of(owner_)->add_item(equipment_sub_enum::IRONBALL, owner_,
                                                        {1.0f, -1.0f, -1.0f, 0, 0.0f}));
}

TEST_F(equipment_sub_test, a_volley_shoots_from_every_bone_at_every_living_target_on_the_skill_event) {
  struct row {
    bool first_dies;
    size_t bullets;
    size_t main_hits;
  };
  carry(*owner_, ab::EQUIPMENT_SUB_IRONBALL);
  ASSERT_TRUE(equipment_sub_carry::refresh_equipment_sub(*owner_));
  // With both targets alive, 3 bones make 6 bullets, 3 of them at the main target. If that one
  // dies, 3 bullets remain and none is a main hit: the second target does not take over the role.
  for (const row& r : {row{false, 6, 3}, row{true, 3, 0}}) {
    bullets_.clear();
    ns_unit::test_unit* first = make_unit(team::ENEMY_TEAM, ns_unit::unit_enum::HERO, 2.0f);
    ns_unit::test_unit* second = make_unit(team::ENEMY_TEAM, ns_unit::unit_enum::HERO, 3.0f);
    ASSERT_TRUE(equipment_sub_carry::ready_skill_equipment_sub(*owner_, equipment_sub_enum::IRONBALL));
    // The death falls between finding the targets and firing, so it shows that dead targets are
    // dropped at the moment of the shot.
    if (r.first_dies) first->dead(true, false, false);
    EXPECT_TRUE(bullets_.empty());  // the shots wait for the "skill" event
    // The event at 0.2 s is 12 frames in; the 13th makes sure that rounding does not leave it just
    // ahead.
    run(13);                        // 0.2 s
    ASSERT_EQ(bullets_.size(), r.bullets) << r.first_dies;
    size_t main = 0;
    for (size_t i = 0; i < bullets_.size(); ++i) {
      // The delay counts through the whole volley, 0 to 5 for six bullets, and does not start
      // again for each target.
      EXPECT_EQ(bullets_[i].delay_frame, static_cast<int32_t>(i));
      EXPECT_EQ(bullets_[i].bullet->bullet_index(), ns_bullet::bullet_enum::IRONBALL_DURIAN);
      EXPECT_EQ(bullets_[i].bullet->attack_type(), ns_unit::unit_enum::SUB);
      if (bullets_[i].bullet->is_main_target()) ++main;
    }
    EXPECT_EQ(main, r.main_hits);
    // Both die so that the next round finds only its own two enemies.
    first->dead(true, false, false);
    second->dead(true, false, false);
    // With the 13 frames before, this makes 43, about 0.72 s, so the 0.5 s "skill" is over before
    // the next round.
    run(30);
  }
}

TEST_F(equipment_sub_test, without_targets_bullets_or_skill_animation) {
  carry(*owner_, ab::EQUIPMENT_SUB_VARO_SWORD);
  ASSERT_TRUE(equipment_sub_carry::refresh_equipment_sub(*owner_));
  EXPECT_FALSE(equipment_sub_carry::ready_skill_equipment_sub(*owner_, equipment_sub_enum::VARO_SWORD));  // no target
  make_unit(team::ENEMY_TEAM, ns_unit::unit_enum::HERO, 2.0f);
  EXPECT_TRUE(equipment_sub_carry::ready_skill_equipment_sub(*owner_, equipment_sub_enum::VARO_SWORD));
  // 20 frames are about 0.33 s, well past the event at 0.2 s.
  run(20);
  EXPECT_TRUE(bullets_.empty());  // no bullet entry: "skill" plays, nothing is fired

  register_sub("ironball", 2, false);  // no "skill" animation: fires at once
  // Makes sure that the archer's iron ball is built from the template registered just above.
  equipment_sub_pool::instance().dispose();
  ns_unit::test_unit* archer = make_unit(team::MY_TEAM);
  carry(*archer, ab::EQUIPMENT_SUB_IRONBALL);
  ASSERT_TRUE(equipment_sub_carry::refresh_equipment_sub(*archer));
  EXPECT_TRUE(equipment_sub_carry::ready_skill_equipment_sub(*archer, equipment_sub_enum::IRONBALL));
  // 2 bones and one living enemy give 2 bullets, and no frame has run since the call.
  EXPECT_EQ(bullets_.size(), 2u);
}

}  // namespace
}  // namespace ns_equipment_sub
