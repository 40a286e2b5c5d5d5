// The growth tab and its level-up and awakening sub-tabs, hosted under a
// plain object as the hero management popup hosts them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "goods/counted_stores.h"
#include "hero_screens/awakening.h"
#include "hero_screens/gold_awakening.h"
#include "hero_screens/ability_unlock_list.h"
#include "hero_screens/hero_ability.h"
#include "hero_screens/hero_screen_texts.h"
#include "hero_screens/hero_screens_test_fixture.h"
#include "hero_screens/level_up.h"
#include "heroes/hero_info.h"
#include "heroes/hero_mgr.h"
#include "frame/util_mgr.h"

namespace {

namespace ha = ns_hero_ui::manage::hero_ability;
using ns_unit::hero::hero_enum;
using idx = popup_test::index;
constexpr hero_enum::index HERO = hero_enum::MATILDA;
constexpr int32_t SCENE = 2;

// Builds the whole growth tab from its template for each test and drives it through refresh, tab
// clicks and hero manager events. The helpers address nodes by their path below "btm", so these
// tests also hold the child names used by the build functions.
class growth_tab : public hero_screens_test::fixture {
 protected:
  void SetUp() override {
    fixture::SetUp();
    tab_obj_ = make(ns_hero_ui::GROWTH_TAB_TEMPLATE);
    ASSERT_NE(tab_obj_, nullptr);
    tab_ = tab_obj_->get_component<ha::hero_ability>();
    ASSERT_NE(tab_, nullptr);
  }
  // Uses the tab's own parameter layout: the scene comes first and the hero second. The tab reads
  // only the hero.
  bool open(int32_t in_hero) {
    return tab_->refresh(util_mgr::instance().make_obj_list(std::vector<std::any>{SCENE, in_hero}));
  }
  std::string level_up(const char* in_path) { return label(tab_obj_->find_child("btm/level_up"), in_path); }
  bool level_up_shown(const char* in_path) { return shown(tab_obj_->find_child("btm/level_up"), in_path); }
  engine::game_object* panel(const char* in_name) { return tab_obj_->find_child(std::string("btm/") + in_name); }

  engine::game_object* tab_obj_ = nullptr;
  ha::hero_ability* tab_ = nullptr;
};

// The rows walk through default_type's checks in order. A hero at level 1 is below its cap, so
// LEVEL_UP wins; 40 with 4 stars is at its cap but can gain a star; 50 with 5 stars can awaken; 70
// with awakening 2 has only TRANSCEDENCE left. The last row, with transcedence 4, still lands
// there because that is the final fallback.
TEST_F(growth_tab, opens_on_the_sub_tab_of_the_next_growth_step) {
  struct row {
    int lv, star, awakening, transcedence;
    ha::type expected;
  };
  const row rows[] = {
      {1, 5, 0, 0, ha::LEVEL_UP},       {40, 4, 0, 0, ha::STAR_ADD},      {50, 5, 0, 0, ha::AWAKENING},
      {70, 5, 2, 0, ha::TRANSCEDENCE},  {110, 5, 2, 4, ha::TRANSCEDENCE},
  };
  for (const row& r : rows) {
    // Clears the state of the row before, so each row is judged on its own hero.
    my().reset();
    own(HERO, r.lv, r.star, r.awakening, 0, r.transcedence);
    open(HERO);
    EXPECT_EQ(tab_->current_type(), r.expected) << r.lv << " " << r.star << " " << r.awakening;
  }
  // A hero the player does not own leaves the sub-tab as it was.
  tab_->set_part(ha::GOLD_AWAKENING);
  // With no owned hero there is no growth state to choose from, so refresh passes the current
  // sub-tab back to set_part. GOLD_AWAKENING was set by hand because default_type never returns
  // it.
  open(hero_enum::ROSE);
  EXPECT_EQ(tab_->current_type(), ha::GOLD_AWAKENING);
  // Hero -1 is refused before the tab stores it.
  EXPECT_FALSE(open(-1));
}

// After the step to 50 the hero is at its cap, so reopening the tab would choose AWAKENING. The
// refresh event only redraws the current part, so the player stays on LEVEL_UP and sees the cap
// label in place of the step and the button.
TEST_F(growth_tab, a_level_up_to_the_cap_stays_on_level_up_and_shows_the_cap_label) {
  own(HERO, 49, 5);
  set_gold(100000000);
  ASSERT_TRUE(open(HERO));
  ASSERT_EQ(tab_->current_type(), ha::LEVEL_UP);
  EXPECT_TRUE(level_up_shown("action/btn_action"));
  EXPECT_FALSE(level_up_shown("action/txt_lv_max"));
  // Searching backwards from position 0 can match only at the start, so this checks the prefix and
  // leaves the experience figure after it open.
  EXPECT_EQ(level_up("action/txt_lv").rfind("Lv.49 to Lv.50 of Max 50", 0), 0u) << level_up("action/txt_lv");

  ASSERT_TRUE(heroes().level_up_using_gold(HERO));
  EXPECT_EQ(tab_->current_type(), ha::LEVEL_UP);
  EXPECT_TRUE(level_up_shown("action/txt_lv_max"));
  EXPECT_FALSE(level_up_shown("action/txt_lv"));
  EXPECT_FALSE(level_up_shown("action/btn_action"));
}

TEST_F(growth_tab, hero_refreshes_redraw_only_for_the_shown_hero_or_all) {
  ns_unit::hero::hero_info* hero = own(HERO, 10, 5);
  own(hero_enum::ROSE, 10, 5);
  ASSERT_TRUE(open(HERO));
  const std::string before = level_up("action/txt_lv");
  // Changing the experience directly does not redraw the tab, so the label can still show level 10
  // when the event for ROSE arrives. That event is ignored as it names another hero; NONE stands
  // for all heroes and brings the label to 20.
  hero->set_exp(ns_unit::unit_level_mgr::instance().get_exp(ns_unit::unit_enum::HERO, 20));
  heroes().dispatch_refresh(hero_enum::ROSE);
  EXPECT_EQ(level_up("action/txt_lv"), before);
  heroes().dispatch_refresh(hero_enum::NONE);
  EXPECT_EQ(level_up("action/txt_lv").rfind("Lv.20 to Lv.21", 0), 0u) << level_up("action/txt_lv");
}

TEST_F(growth_tab, the_level_line_groups_the_missing_experience_by_thousands) {
  using ha::level_up::action;
  // The arguments are the level, the missing experience and the cap. 999 and 1234 lie on either
  // side of the first thousands separator.
  EXPECT_EQ(action::str_lv(5, 1234, 50), "Lv.5 to Lv.6 of Max 50, 1,234 exp");
  EXPECT_EQ(action::str_lv(5, 999, 50), "Lv.5 to Lv.6 of Max 50, 999 exp");
}

TEST_F(growth_tab, the_preview_lists_the_five_main_stats_now_and_at_the_next_level) {
  own(HERO, 10, 5);
  ASSERT_TRUE(open(HERO));
  auto* preview = find<ha::level_up::list>(panel("level_up"), "list");
  ASSERT_NE(preview, nullptr);
  ASSERT_EQ(preview->data_count(), 5);
  // The order matters to the checks below, which read attack at 0 and hp at 4.
  const ns_unit::stat_enum::index order[] = {ns_unit::stat_enum::ATTACK, ns_unit::stat_enum::DEFENSE,
                                             ns_unit::stat_enum::SKILL_ATTACK, ns_unit::stat_enum::SKILL_DEFENSE,
                                             ns_unit::stat_enum::HP};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(preview->GetDataType(i)->stat_index_value(), order[i]) << i;
  // The fixture's table raises attack and hp with the level.
  EXPECT_GT(preview->GetDataType(0)->next_value(), preview->GetDataType(0)->current_value());
  EXPECT_GT(preview->GetDataType(4)->next_value(), preview->GetDataType(4)->current_value());
  EXPECT_GT(preview->GetDataType(0)->current_value(), 0.0f);
}

// The hero is one level short of 50. The sub-tab still offers the step: the red line comes first,
// the button stays visible, and the failure is reported only after the confirmation's OK.
// Confirming that second popup then switches the tab to LEVEL_UP.
TEST_F(growth_tab, awakening_below_its_level_shows_the_red_line_and_the_level_popup_moves_to_level_up) {
  own(HERO, 49, 5);
  ASSERT_TRUE(open(HERO));
  tab_->onClickTab(ha::AWAKENING);
  engine::game_object* awake = panel("awakening");
  EXPECT_EQ(label(awake, "txt_desc"), "<color=Red>- Needs 50, now 49</color>\nDesc1\nCap +10\nOpens []");
  EXPECT_EQ(label(awake, "action/txt_lv"), "A0 -> A1");
  // Both materials are short, 0 of 2, so only the held numbers are red.
  EXPECT_EQ(label(awake, "action/txt_need"), "Card <color=Red>0</color>/2\nStone B <color=Red>0</color>/2");
  EXPECT_EQ(label(awake, "action/btn_action/txt"), "250");
  EXPECT_FALSE(shown(awake, "action/txt_help"));

  find<engine::button>(awake, "action/btn_action")->click();
  step(2);
  EXPECT_EQ(text_in(idx::COMMON_CONFIRM_POPUP, "txt_title"), "Awakening");
  EXPECT_EQ(confirm_desc(), "Sure?");
  click(idx::COMMON_CONFIRM_POPUP, "btn_confirm");
  step(2);
  // The same confirm popup is reused with another text; here only the current level is red, unlike
  // the panel's line, which is red as a whole.
  EXPECT_EQ(confirm_desc(), "Needs 50, now <color=Red>49</color>");
  click(idx::COMMON_CONFIRM_POPUP, "btn_confirm");
  EXPECT_EQ(tab_->current_type(), ha::LEVEL_UP);
}

// The last argument of own gives the hero 2 cards, and the store gets 2 stones, exactly the need
// of the first awakening. At level 50 the failure line is gone as well.
TEST_F(growth_tab, held_cards_and_stones_equal_to_the_need_are_not_red_and_awakening_2_shows_only_help) {
  ns_unit::hero::hero_info* hero = own(HERO, 50, 5, 0, 0, 0, 2);
  materials().set_item(1, 2);
  ASSERT_TRUE(open(HERO));
  tab_->onClickTab(ha::AWAKENING);
  engine::game_object* awake = panel("awakening");
  EXPECT_EQ(label(awake, "txt_desc"), "Desc1\nCap +10\nOpens []");
  EXPECT_EQ(label(awake, "action/txt_need"), "Card 2/2\nStone B 2/2");

  hero->set_awakening(2);
  // The event redraws the AWAKENING part in place, so its maximum state can be checked without
  // opening the tab again.
  heroes().dispatch_refresh(HERO);
  EXPECT_EQ(label(awake, "txt_desc"), "Desc1");
  EXPECT_TRUE(shown(awake, "action/txt_help"));
  for (const char* part : {"action/txt_lv", "action/txt_need", "action/btn_action"}) EXPECT_FALSE(shown(awake, part));
}

// Level 50 meets the level need, so the description holds only the gain. The price and the
// material are looked up by the current level, 9, not by the level to be reached. At 10 the block
// switches to its help text.
TEST_F(growth_tab, gold_awakening_9_asks_fifty_million_gold_and_1000_stone_c_and_10_shows_only_help) {
  ns_unit::hero::hero_info* hero = own(HERO, 50, 5, 0, 9);
  ASSERT_TRUE(open(HERO));
  // The click is needed because opening a hero never selects this sub-tab by itself.
  tab_->onClickTab(ha::GOLD_AWAKENING);
  engine::game_object* gold = panel("gold_awakening");
  EXPECT_EQ(label(gold, "txt_desc"), "Cap +3");
  EXPECT_EQ(label(gold, "action/txt_lv"), "G9 -> G10");
  EXPECT_EQ(label(gold, "action/txt_need"), "Stone C <color=Red>0</color>/1,000");
  EXPECT_EQ(label(gold, "action/btn_action/txt"), "50,000,000");

  hero->set_gold_awakening(10);
  heroes().dispatch_refresh(HERO);
  EXPECT_EQ(label(gold, "txt_desc"), "- Done");
  EXPECT_TRUE(shown(gold, "action/txt_help"));
  EXPECT_FALSE(shown(gold, "action/btn_action"));
}

}  // namespace

namespace {

namespace skill = ns_hero_ui::manage::hero_ability::skill;

class ability_unlock : public hero_screens_test::fixture {};

// A step that is still ahead is dimmed only for an owned hero; for one not owned the same text
// keeps full alpha. Once reached, the line drops its bracketed tag and keeps full alpha too.
TEST_F(ability_unlock, lines_grey_only_an_owned_heros_steps_ahead_and_soldier_slots_never_show) {
  engine::game_object* obj = make(ns_hero_ui::ABILITY_UNLOCK_TEMPLATE);
  auto* list = obj->get_component<skill::list>();
  ASSERT_NE(list, nullptr);
  struct row {
    bool reached, owned;
    const char* text;
    float alpha;
  };
  const row rows[] = {
      {false, false, "- Heal({0})", 1.0f},
      {false, true, "- Heal({0})", skill::item::ALPHA_AHEAD},
      {true, true, "- Heal", 1.0f},
  };
  for (const row& r : rows) {
    ASSERT_TRUE(list->set_item("S3", "Heal", r.reached, r.owned));
    const skill::item* line = list->items().back().get();
    // The expected text is filled with the coloured tag; the reached row has no {0}, so nothing is
    // inserted there.
    EXPECT_EQ(line->txt_desc()->get_text(), ns_hero_ui::str_fill(r.text, {"<color=#00FFFF>S3</color>"}));
    EXPECT_FLOAT_EQ(line->get_game_obj()->get_component<engine::image>()->get_color().a, r.alpha);
  }
  const auto row3 = heroes().get_data(3);
  const ns_unit::hero::hero_grow_data slot(ns_unit::hero::hero_enum::grow_type::STAR_ADD, 2,
                                           ns_unit::hero::hero_enum::grow_result::SOLDIER_SLOT_OPEN, 1);
  // The soldier slot is refused and adds no line, so the three lines from the loop remain.
  EXPECT_FALSE(list->set_item_using_star(nullptr, row3.get(), slot, -1));
  EXPECT_EQ(list->items().size(), 3u);
  // Refresh succeeds even with nothing to list, and it removes the lines added by hand.
  EXPECT_TRUE(list->refresh(row3.get(), ns_team::team_enum::MY_TEAM));
  EXPECT_TRUE(list->items().empty());  // the fixture's heroes unlock no abilities
}

}  // namespace
