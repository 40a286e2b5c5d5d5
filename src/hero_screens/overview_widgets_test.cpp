// The overview widgets: the skill summary, the stat part's fixed rows and
// its help button, and the hero detail popup over a stand-in body.
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "combat/skill_local_data.h"
#include "frame/util_mgr.h"
#include "hero_screens/hero_detail.h"
#include "hero_screens/hero_screens_test_fixture.h"
#include "hero_screens/overview_stat.h"
#include "hero_screens/skill_brief.h"
#include "heroes/hero_mgr.h"
#include "units/unit_base_stat.h"

namespace {

using ns_unit::hero::hero_enum;
using idx = popup_test::index;
namespace ov = ns_hero_ui::overview;

// The overview body later work builds: it only records what it is asked.
struct recorded_contents {
  // No call in these tests passes -2, so a field still at -2 means the body was never asked for
  // it.
  int32_t hero = -2, lv = -2, team = -2, card = -2, part = -2;
};
// Global because the popup's object gets its body through a builder callback, which leaves the
// test no pointer to it.
recorded_contents g_contents;

class contents_stand_in : public ov::contents {
 public:
  bool set_info(int32_t in_hero, int32_t in_lv, ov::team_type in_team, int32_t in_card) override {
    // Carries the recorded part over, so the record comes out the same whichever of set_info and
    // set_part is called first.
    g_contents = {in_hero, in_lv, in_team, in_card, g_contents.part};
    return true;
  }
  bool set_part(type in_type) override {
    g_contents.part = in_type;
    return true;
  }
};

class overview_widgets : public hero_screens_test::fixture {
 protected:
  static logic::enums::obj_list params(std::vector<std::any> in_values) {
    // std::any keeps the exact type it is given, which is why callers spell out int32_t and pass a
    // typed null pointer.
    return util_mgr::instance().make_obj_list(in_values);
  }
};

TEST_F(overview_widgets, the_skill_summary_quotes_the_name_in_cyan_and_hides_without_a_skill) {
  content_.write("data/skill", R"({"infos":[{"i":0,"n":"SKILL_NAME_0","d_b":"SKILL_BRIEF_0","u_t":0,"u_t_i":0}]})");
  content_.write("data/skill_active", R"({"infos":[{"i":0,"f":"fireball","a_t":0,"t_tm":1,"b_i":-1}]})");
  content_.write("data/skill_passive", R"({"infos":[]})");
  // The active and passive tables are loaded ahead of the general skill table, whose single entry
  // has index 0 like the active one.
  ns_skill::local_active_data::instance().load_data();
  ns_skill::local_passive_data::instance().load_data();
  ns_skill::local_data::instance().load_data();

  engine::game_object* obj = engine::create_object("skill", root_);
  engine::text* txt = ns_popup::build_text(*obj, "txt")->get_component<engine::text>();
  auto* brief = obj->add_component<ov::skill_brief>();
  ns_unit::unit_base_stat with_skill;
  with_skill.skill_index = 0;
  with_skill.skill_cooltime = 10.0f;
  // A copy that differs only in its skill index, so the hidden text below can have no other cause.
  ns_unit::unit_base_stat without = with_skill;
  without.skill_index = -1;

  ASSERT_TRUE(brief->set_info(&with_skill, 100, nullptr));
  // rfind with position 0 returns 0 only if the text starts with this prefix; whatever follows the
  // two spaces is left open.
  EXPECT_EQ(txt->get_text().rfind("<color=#00FFFF>'Fireball'</color>  ", 0), 0u) << txt->get_text();
  EXPECT_TRUE(txt->owner()->active_self());
  EXPECT_FALSE(brief->set_info(&without, 100, nullptr));
  EXPECT_FALSE(txt->owner()->active_self());
  // Setting a skill again after a failure must bring the text back, not leave it hidden.
  EXPECT_TRUE(brief->set_info(&with_skill, 100, nullptr));
  EXPECT_TRUE(txt->owner()->active_self());
  // The cast picks the hero_info overload; a null hero has to hide the text as well.
  EXPECT_FALSE(brief->set_info(static_cast<const ns_unit::hero::hero_info*>(nullptr)));
  EXPECT_FALSE(txt->owner()->active_self());

  // The tables are singletons, so they are emptied here to keep this skill out of later tests.
  ns_skill::local_data::instance().dispose();
  ns_skill::local_active_data::instance().dispose();
  ns_skill::local_passive_data::instance().dispose();
}

TEST_F(overview_widgets, the_stat_part_lists_22_rows_in_order_and_counts_level_0_as_level_1) {
  engine::game_object* part_obj = make(ns_hero_ui::HERO_STAT_PART_TEMPLATE);
  auto* part = part_obj->get_component<ov::stat::stat>();
  ASSERT_NE(part, nullptr);
  ns_unit::hero::hero_info* none = nullptr;
  // Refreshes the part at a level and reads row 2, which is ATTACK in STAT_ORDER. It returns the
  // number itself, because the next refresh rebuilds the rows.
  auto attack_at = [&](int32_t in_lv) {
    EXPECT_TRUE(part->refresh(params({int32_t{3}, in_lv, int32_t{0}, none})));
    return part->stat_list()->GetDataType(2)->value();
  };
  const float at_0 = attack_at(0);
  ASSERT_EQ(part->stat_list()->data_count(), 22);
  for (int i = 0; i < 22; ++i) EXPECT_EQ(part->stat_list()->GetDataType(i)->stat_type(), ov::stat::STAT_ORDER[i]) << i;
  EXPECT_EQ(part->stat_list()->GetDataType(0)->stat_type(), ns_unit::stat_enum::NORMAL_ATTACK_TYPE);
  EXPECT_EQ(part->stat_list()->GetDataType(21)->stat_type(), ns_unit::stat_enum::RESISTANCE_SLOW);
  // Equal values at 0 and 1 show the floor; the larger value at 10 shows that the level really
  // reaches the calculation.
  EXPECT_FLOAT_EQ(at_0, attack_at(1));
  EXPECT_GT(attack_at(10), at_0);
  // Three values are one short of the four that refresh requires, even though the hero itself is
  // valid.
  EXPECT_FALSE(part->refresh(params({int32_t{3}, int32_t{1}, int32_t{0}})));
  EXPECT_FALSE(part->refresh(params({int32_t{9}, int32_t{1}, int32_t{0}, none})));  // no table row
}

TEST_F(overview_widgets, the_stat_help_opens_the_maximum_stat_popup_for_heroes_not_the_players_own) {
  engine::game_object* part_obj = make(ns_hero_ui::HERO_STAT_PART_TEMPLATE);
  auto* part = part_obj->get_component<ov::stat::stat>();
  ns_unit::hero::hero_info* none = nullptr;
  own(hero_enum::MATILDA, 5, 1);
  // Hero 3 is owned in both rounds and only the team changes: 0 opens the stat detail, 1 the
  // common popup. Team 0 has to go first, since nothing closes the popup that team 1 leaves open.
  for (int32_t team : {0, 1}) {
    ASSERT_TRUE(part->refresh(params({int32_t{3}, int32_t{5}, team, none})));
    part->onHelpClick();
    step(3);
    EXPECT_EQ(mgr().is_show(idx::COMMON_POPUP), team == 1) << team;
  }
}

TEST_F(overview_widgets, the_hero_detail_popup_shows_an_owned_hero_at_its_level_and_others_at_level_1) {
  // Installed before the popup is shown, so that its body is the recording one.
  ns_hero_ui::hero_screen_links::instance().build_contents = [](engine::game_object& io_obj) {
    io_obj.add_component<contents_stand_in>();
  };
  // The request itself is accepted, yet after the steps the popup for index -1 is not open; both
  // halves are checked.
  ASSERT_TRUE(show(idx::HERO_DETAIL, {int32_t{-1}}));
  step(3);
  EXPECT_FALSE(mgr().is_show(idx::HERO_DETAIL));

  // Level 12 and the final 7 are distinctive values that must turn up below as the level and the
  // card.
  own(hero_enum::MATILDA, 12, 3, 0, 0, 0, 7);
  ASSERT_TRUE(heroes().show_detail(my().get_item(hero_enum::MATILDA).get()));
  step(3);
  ASSERT_TRUE(mgr().is_show(idx::HERO_DETAIL));
  EXPECT_EQ(g_contents.hero, 3);
  EXPECT_EQ(g_contents.lv, 12);
  EXPECT_EQ(g_contents.card, 7);
  EXPECT_EQ(g_contents.team, 0);
  EXPECT_EQ(g_contents.part, ov::contents::ABILITY);

  mgr().reset();
  // Clears the first popup's record; otherwise the ABILITY part expected again below could be a
  // leftover.
  g_contents = {};
  ASSERT_TRUE(show(idx::HERO_DETAIL, {int32_t{6}}));
  step(3);
  EXPECT_TRUE(mgr().is_show(idx::HERO_DETAIL));
  // Hero 6 was never given to the player, so it falls back to level 1 and card 0.
  EXPECT_EQ(g_contents.hero, 6);
  EXPECT_EQ(g_contents.lv, 1);
  EXPECT_EQ(g_contents.card, 0);
  EXPECT_EQ(g_contents.part, ov::contents::ABILITY);

}

// Sets no body builder of its own; the popup still has to open when there is no contents widget to
// fill.
TEST_F(overview_widgets, the_hero_detail_popup_opens_without_a_body) {
  ASSERT_TRUE(show(idx::HERO_DETAIL, {int32_t{6}}));
  step(3);
  EXPECT_TRUE(mgr().is_show(idx::HERO_DETAIL));
}

}  // namespace
