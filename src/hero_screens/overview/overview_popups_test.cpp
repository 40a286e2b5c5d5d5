// The overview popups over small tables: HERO_OVERVIEW's buttons and pick
// guard, HERO_OVERVIEW_LIST's wrapping arrows, the monster overview's
// ability tab, and the soldier overviews' tabs, ranges and job tree.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "combat/skill_local_data.h"
#include "frame/lang_mgr.h"
#include "frame/timer.h"
#include "goods/counted_stores.h"
#include "hero_screens/hero_screen_texts.h"
#include "hero_screens/hero_screens_test_fixture.h"
#include "hero_screens/overview/hero_overview.h"
#include "hero_screens/overview/soldier_overview.h"
#include "hero_screens/overview/soldier_panels.h"
#include "hero_screens/overview/unit_overview.h"
#include "heroes/soldier_data.h"
#include "heroes/soldier_local_data.h"
#include "heroes/soldier_mgr.h"
#include "units/monster_local_data.h"
#include "units/monster_mgr.h"

namespace {

namespace ov = ns_hero_ui::overview;
using idx = popup_test::index;
using ns_unit::hero::hero_enum;
using team = ns_team::team_enum;

// Adds to the shared hero screens fixture the few texts the labels need and loaders for small
// monster, soldier and skill tables. A test calls the loader it needs before it opens a popup,
// since the overviews read their rows from process-wide singletons.
class overview_popups : public hero_screens_test::fixture {
 protected:
  void SetUp() override {
    fixture::SetUp();
    // The texts are short patterns so that expected labels can be worked out by hand:
    // FREE_USE_AGAIN with 2 gives "Free x2", and JOB_CHANGE_LV wraps whatever level text it is
    // given.
    content_.write("lang/lang_eng", R"({"infos":[{"i":"FREE_USE_AGAIN","s":"Free x{0}"},)"
                                    R"({"i":"INC_VALUE_RANGE","s":"{0} and {1}"},{"i":"JOB_CHANGE_LV","s":"At {0}"},)"
                                    R"({"i":"LV","s":"Lv.{0}"},{"i":"MAX_LV_VALUE","s":"Max {0}"}]})");
    // A fatal failure in SetUp keeps the test body from running, so no test goes on without its
    // texts.
    ASSERT_EQ(lang_mgr::instance().init(true), 1);
  }
  void TearDown() override {
    // The tables are singletons and outlive the fixture object; without these calls the rows of
    // one test would still be loaded in the next. They are emptied before the base fixture takes
    // down what it set up.
    ns_unit::monster::local_data::instance().dispose();
    ns_unit::soldier::local_data::instance().dispose();
    ns_skill::local_data::instance().dispose();
    ns_skill::local_active_data::instance().dispose();
    fixture::TearDown();
  }
  template <class P>
  static P* shown_popup(idx in_index) {
    // Null means either that the popup is not shown or that the item under this index is of
    // another class, so the ASSERT_NE after each call checks both.
    return mgr().is_show(in_index) ? dynamic_cast<P*>(mgr().get_item(in_index)) : nullptr;
  }
  static bool btn(ns_popup::popup* in_popup, const char* in_name) { return shown(in_popup->owner(), in_name); }
  // Monsters 0 (no skill) and 1 (skill 0), skill 0 an active one.
  void load_monsters() {
    content_.write("data/skill", R"({"infos":[{"i":0,"n":"SKILL_NAME_0","u_t":0,"u_t_i":0}]})");
    content_.write("data/skill_active", R"({"infos":[{"i":0,"f":"fireball","a_t":0,"b_i":-1}]})");
    ns_skill::local_active_data::instance().load_data();
    ns_skill::local_data::instance().load_data();
    content_.write("data/monster", R"({"infos":[{"i":0,"n":"MONSTER_NAME_0","b_a":10,"b_h":100,"sk_i":-1,"t":0},)"
                                   R"({"i":1,"n":"MONSTER_NAME_1","b_a":10,"b_h":100,"sk_i":0,"sk_c":5,"t":0}]})");
    // A failed ASSERT leaves this helper but not the calling test, which would go on with an
    // incomplete table.
    ASSERT_EQ(ns_unit::monster::local_data::instance().load_data(), 1);
  }
  // The tree 0 -> 1, 2 -> 3 (under 1), 4 (under 2); 5 SPECIAL; 2 and 5 with a skill;
  // 1 with attack base 20 and increase 3.
  void load_soldiers() {
    content_.write("data/skill", R"({"infos":[{"i":0,"n":"SKILL_NAME_0","u_t":0,"u_t_i":0}]})");
    content_.write("data/skill_active", R"({"infos":[{"i":0,"f":"fireball","a_t":0,"b_i":-1}]})");
    ns_skill::local_active_data::instance().load_data();
    ns_skill::local_data::instance().load_data();
    // j_p_i names the parent kind, with -1 for none, so 0 and 5 are both roots but 5 has no
    // children. b_a and l_a are the attack base and increase; a row without sk_i has no skill.
    content_.write("data/soldier",
                   R"({"infos":[{"i":0,"n":"S0","b_a":10,"l_a":2,"t":0,"j_p_i":-1},)"
                   R"({"i":1,"n":"S1","b_a":20,"l_a":3,"t":0,"j_p_i":0},)"
                   R"({"i":2,"n":"S2","b_a":12,"l_a":2,"sk_i":0,"t":0,"j_p_i":0},)"
                   R"({"i":3,"n":"S3","b_a":14,"l_a":3,"t":0,"j_p_i":1},)"
                   R"({"i":4,"n":"S4","b_a":16,"l_a":3,"t":0,"j_p_i":2},)"
                   R"({"i":5,"n":"S5","b_a":20,"l_a":4,"sk_i":0,"t":1,"j_p_i":-1}]})");
    ASSERT_EQ(ns_unit::soldier::local_data::instance().load_data(), 1);
  }
};

TEST_F(overview_popups, the_hero_overview_offers_buttons_by_team_ownership_and_free_picks) {
  // Fewer than six entries are refused.
  show(idx::HERO_OVERVIEW, {int32_t{3}, int32_t{1}});
  step(3);
  EXPECT_FALSE(mgr().is_show(idx::HERO_OVERVIEW));
  own(hero_enum::MATILDA, 5, 1);
  // The three flags are pick result, free pick allowed and deploy allowed. All are true here, so
  // the hidden buttons below are due to the team being NONE and not to a flag.
  ASSERT_TRUE(heroes().show_overview(ns_hero_ui::hero_to_show(3), 5, team::NONE, true, true, true));
  step(30);
  auto* popup = shown_popup<ov::hero_overview>(idx::HERO_OVERVIEW);
  ASSERT_NE(popup, nullptr);
  for (const char* name : {"btn_buy", "btn_pick", "btn_pick_again", "btn_deploy"}) EXPECT_FALSE(btn(popup, name)) << name;
  EXPECT_EQ(find<ov::contents>(popup->owner(), "contents")->hero_info(), nullptr);

  // Two free picks of the NORMAL type are what turn the next showing into a free one; the count
  // also appears in the button text.
  ns_unit::hero::hero_free_info_mgr::instance().set_item(static_cast<int32_t>(hero_enum::pick_type::NORMAL), 2);
  // Shown again while still open, the popup is filled anew in the same object, so the pointer
  // taken above is still used for the checks that follow.
  ASSERT_TRUE(heroes().show_overview(ns_hero_ui::hero_to_show(3), 5, team::MY_TEAM, true, true, false));
  step(3);
  EXPECT_TRUE(btn(popup, "btn_pick_again"));
  EXPECT_EQ(label(popup->owner(), "btn_pick_again/txt"), "Free x2");
  // The free and the paid pick buttons exclude each other: with free picks left, btn_pick_again
  // takes the place of btn_pick.
  EXPECT_FALSE(btn(popup, "btn_pick"));
  EXPECT_FALSE(btn(popup, "btn_buy"));  // owned
  EXPECT_TRUE(popup->is_free());
  EXPECT_NE(find<ov::contents>(popup->owner(), "contents")->hero_info(), nullptr);

}

TEST_F(overview_popups, every_action_waits_out_the_pick_flash_the_close_too) {
  own(hero_enum::MATILDA, 5, 1);
  ns_unit::hero::hero_free_info_mgr::instance().set_item(static_cast<int32_t>(hero_enum::pick_type::NORMAL), 2);
  ASSERT_TRUE(heroes().show_overview(ns_hero_ui::hero_to_show(3), 5, team::MY_TEAM, true, true, false));
  // The longer wait comes before the check that actions are enabled, because is_enable_action also
  // refuses while the click guard is on, not just during the pick flash.
  step(30);
  auto* popup = shown_popup<ov::hero_overview>(idx::HERO_OVERVIEW);
  ASSERT_NE(popup, nullptr);
  ASSERT_TRUE(popup->is_enable_action());
  popup->onPickClick();
  EXPECT_TRUE(ns_timer::timer::instance()->is_exist(ns_timer::timer_enum::PICK_DELAY));
  EXPECT_FALSE(popup->is_enable_action());
  // Both clicks arrive while the PICK_DELAY timer exists and have to be dropped, not queued: after
  // a few steps the popup is still open and no review has appeared.
  popup->onCloseClick();
  popup->onReviewClick();
  step(3);
  EXPECT_TRUE(mgr().is_show(idx::HERO_OVERVIEW));
  EXPECT_FALSE(mgr().is_show(idx::HERO_REVIEW));
  // Steps until the timer is gone, but at most 120 times, so a timer that never ends fails the
  // next check instead of hanging the test.
  for (int i = 0; i < 120 && ns_timer::timer::instance()->is_exist(ns_timer::timer_enum::PICK_DELAY); ++i) step();
  EXPECT_FALSE(ns_timer::timer::instance()->is_exist(ns_timer::timer_enum::PICK_DELAY));
  EXPECT_FALSE(shown(popup->owner(), "bright"));
}

TEST_F(overview_popups, the_overview_list_wraps_its_arrows_and_clamps_the_first_position) {
  const std::vector<std::shared_ptr<ns_unit::hero::hero_data>> rows{heroes().get_data(3), heroes().get_data(5),
                                                                    heroes().get_data(7)};
  // The second argument is a position in the rows, not a hero index. 7 lies past the last
  // position, 2, and is clamped to it; that row happens to hold hero 7.
  ASSERT_TRUE(heroes().show_overview_list(&rows, 7));
  step(3);
  auto* popup = shown_popup<ov::hero_overview_list>(idx::HERO_OVERVIEW_LIST);
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->current_index(), 2);
  EXPECT_EQ(find<ov::contents>(popup->owner(), "contents")->hero_index(), 7);
  // The arrow texts are one-based numbers of the pages they lead to. From position 2 of three,
  // left goes to position 1, shown as "2", and right wraps to position 0, shown as "1".
  EXPECT_EQ(popup->str_arrow_left(), "2");
  EXPECT_EQ(popup->str_arrow_right(), "1");
  step(30);
  // Stepping right from the last position, 2, wraps to 0, and the contents must follow to that
  // row's hero, 3.
  popup->onArrowRightClick();
  EXPECT_EQ(popup->current_index(), 0);
  EXPECT_EQ(find<ov::contents>(popup->owner(), "contents")->hero_index(), 3);

  const std::vector<std::shared_ptr<ns_unit::hero::hero_data>> one{heroes().get_data(5)};
  // With a single row both arrows would lead back to the same page, so they are hidden.
  ASSERT_TRUE(heroes().show_overview_list(&one, 0));
  step(3);
  EXPECT_FALSE(btn(popup, "btn_arrow_left"));
  EXPECT_FALSE(btn(popup, "btn_arrow_right"));
}

TEST_F(overview_popups, a_monster_without_skills_hides_ability_and_one_opened_over_it_shows_its_skill) {
  load_monsters();
  ns_unit::monster::monster_mgr::instance().show_overview(9, 1);  // no such monster
  step(3);
  EXPECT_FALSE(mgr().is_show(idx::MONSTER_OVERVIEW));
  // Level 0 is accepted and raised to 1, as the lv() check below shows. Monster 0 has sk_i -1,
  // which hides its ability tab.
  ASSERT_EQ(ns_unit::monster::monster_mgr::instance().show_overview(0, 0), 1);
  step(3);
  auto* popup = shown_popup<ns_monster_ui::overview::monster_overview>(idx::MONSTER_OVERVIEW);
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->lv(), 1);
  EXPECT_FALSE(popup->is_tab_visible(ov::unit_overview::ABILITY));
  // A summon's help opens the same popup for another unit: its skill is built anew.
  ASSERT_EQ(ns_unit::monster::monster_mgr::instance().show_overview(1, 3), 1);
  step(3);
  EXPECT_EQ(popup->unit_index(), 1);
  EXPECT_TRUE(popup->is_tab_visible(ov::unit_overview::ABILITY));
  EXPECT_TRUE(shown(popup->owner(), "contents/ability/skill"));
  // Monster 1 has just an active skill, so the ability page shows the skill block and leaves out
  // the normal attack and passive blocks.
  EXPECT_FALSE(shown(popup->owner(), "contents/ability/normal_attack"));
  EXPECT_FALSE(shown(popup->owner(), "contents/ability/passive_skill"));
}

TEST_F(overview_popups, soldier_overviews_choose_by_type_and_show_tabs_by_skill_and_tree) {
  load_soldiers();
  auto& soldiers = ns_unit::soldier::soldier_mgr::instance();
  // Soldier 1 has type 0 and opens the range popup; soldier 5, with type 1, opens the plain one
  // further down. Soldier 1 has no skill but has a parent and a child, so it gets the job tab and
  // no ability tab.
  ASSERT_TRUE(soldiers.show_overview(1, 1, team::NONE, true));
  step(3);
  auto* range = shown_popup<ns_soldier_ui::overview_range::soldier_overview_range>(idx::SOLDIER_OVERVIEW_RANGE);
  ASSERT_NE(range, nullptr);
  EXPECT_FALSE(range->is_tab_visible(ns_soldier_ui::overview::soldier_overview::ABILITY));
  EXPECT_TRUE(range->is_tab_visible(ns_soldier_ui::overview::soldier_overview::JOB_CHANGE));
  EXPECT_EQ(range->current_type(), ns_soldier_ui::overview::soldier_overview::STAT);

  // The reverse case: soldier 5 has a skill but neither parent nor children, so the ability tab
  // shows and the job tab does not. Its level 0 is raised to 1.
  ASSERT_TRUE(soldiers.show_overview(5, 0, team::NONE, true));
  step(3);
  auto* plain = shown_popup<ns_soldier_ui::overview::soldier_overview>(idx::SOLDIER_OVERVIEW);
  ASSERT_NE(plain, nullptr);
  EXPECT_EQ(plain->lv(), 1);
  EXPECT_TRUE(plain->is_tab_visible(ns_soldier_ui::overview::soldier_overview::ABILITY));
  EXPECT_FALSE(plain->is_tab_visible(ns_soldier_ui::overview::soldier_overview::JOB_CHANGE));
  // The soldier is at level 1, so the 70 has to come from another value in the label. Searching
  // for it leaves the rest of the wording free.
  EXPECT_NE(label(plain->owner(), "txt_level").find("70"), std::string::npos) << label(plain->owner(), "txt_level");
  EXPECT_FALSE(soldiers.show_overview(9, 1, team::NONE, true));
}

TEST_F(overview_popups, the_range_rows_read_min_max_and_increase_and_the_tree_follows_positions) {
  load_soldiers();
  engine::game_object* part = make(ns_soldier_ui::overview_range::STAT_RANGE_PART_TEMPLATE);
  auto* stat = part->get_component<ns_soldier_ui::overview_range::stat::stat>();
  // The entries start with the soldier index and the level: soldier 1 at level 10.
  ASSERT_TRUE(stat->refresh(util_mgr::instance().make_obj_list(std::vector<std::any>{int32_t{1}, int32_t{10}, int32_t{-1}})));
  auto* rows = stat->stat_list();
  // The rows come in three blocks of 2, 5 and 15, at positions 0 to 1, 2 to 6 and 7 to 21.
  // Position 2 is thus the first of the second block and 21 the last of all; a row added to an
  // earlier block shifts both checks.
  ASSERT_EQ(rows->data_count(), 2 + 5 + 15);
  EXPECT_EQ(rows->GetDataType(0)->stat_type(), ns_unit::stat_enum::NORMAL_ATTACK_TYPE);
  const auto attack = rows->GetDataType(2);
  ASSERT_NE(attack, nullptr);
  EXPECT_EQ(attack->stat_type(), ns_unit::stat_enum::ATTACK);
  // The low value at level 10 is the base plus nine increases: 20 + 9 * 3 = 47. The last two
  // numbers are the increase range itself, 3 to 8.
  EXPECT_EQ(std::vector<int32_t>({attack->value_min(), attack->value_max(), attack->inc_value_min(),
                                  attack->inc_value_max()}),
            (std::vector<int32_t>{47, 96, 3, 8}));
  EXPECT_EQ(rows->GetDataType(21)->stat_type(), ns_unit::stat_enum::RESISTANCE_SLOW);
  engine::game_object* row = engine::instantiate(ns_soldier_ui::overview_range::stat::list::ITEM_TEMPLATE, root_);
  step();
  auto* line = row->find_child("stat_item")->get_component<ns_soldier_ui::overview_range::stat::stat_item>();
  ASSERT_TRUE(line->set_info(*attack));
  EXPECT_EQ(line->txt_value()->get_text(), "47 ~ 96");
  EXPECT_EQ(line->txt_value_inc()->get_text(), "3 and 8");

  engine::game_object* tree_obj = make(ns_soldier_ui::overview_range::JOB_CHANGE_PART_TEMPLATE);
  auto* tree = tree_obj->get_component<ns_soldier_ui::overview_range::job_change::job_change>();
  // Soldier 3 is a leaf, yet the tree is laid out from its root: position (0, 0) holds soldier 0,
  // and the other branch with 2 and 4 is filled as well.
  ASSERT_TRUE(tree->refresh(util_mgr::instance().make_obj_list(std::vector<std::any>{int32_t{3}, int32_t{1}, int32_t{-1}})));
  // Tells two kinds of gap apart: -2 when the tree has no node at that depth and slot, -1 when the
  // node exists but holds no soldier.
  auto kind_at = [&](int d, int s) { return tree->node_at(d, s) ? tree->node_at(d, s)->soldier_index() : -2; };
  EXPECT_EQ(std::vector<int>({kind_at(0, 0), kind_at(1, 0), kind_at(1, 1), kind_at(2, 0), kind_at(2, 1)}),
            (std::vector<int>{0, 1, 2, 3, 4}));
  // The help text depends on the depth: 30 for the first job change and 50 for the second. The
  // root is nobody's next job, so its help object stays inactive.
  EXPECT_EQ(tree->node_at(1, 0)->txt_help()->get_text(), "At <color=#FF0000>30</color>");
  EXPECT_EQ(tree->node_at(2, 1)->txt_help()->get_text(), "At <color=#FF0000>50</color>");
  EXPECT_FALSE(tree->node_at(0, 0)->txt_help()->owner()->active_self());
  // A next job without a row keeps its place: the kind after it moves one slot on.
  ns_unit::soldier::soldier_data hand_made;
  hand_made.add_job_next_soldier_index(static_cast<ns_unit::soldier::soldier_enum::index>(40));
  hand_made.add_job_next_soldier_index(ns_unit::soldier::soldier_enum::ASSASSIN);
  // Soldier 5 has no tree, so the refresh is refused, but it still empties the nodes. That matters
  // for the next checks: slot (2, 1) held soldier 4 before, and -1 there must not be confused with
  // a leftover.
  EXPECT_FALSE(tree->refresh(
      util_mgr::instance().make_obj_list(std::vector<std::any>{int32_t{5}, int32_t{1}, int32_t{-1}})));  // SPECIAL
  EXPECT_EQ(kind_at(0, 0), -1);
  // The two next jobs take slots 1 and 2 at depth 2. Kind 40 has no row and leaves slot 1 empty,
  // while ASSASSIN, index 3, stays in slot 2 instead of closing the gap.
  tree->place(&hand_made, 1);
  EXPECT_EQ(kind_at(2, 1), -1);
  EXPECT_EQ(kind_at(2, 2), 3);
}

}  // namespace
