// The hero management popup over the packaged tables: its opening, hero
// stepping and picking, the stat panel and the back key, the worn slots and
// the growth tab's star add and transcendence panels.
#include <gtest/gtest.h>

#include <algorithm>

#include "goods/counted_stores.h"
#include "goods/user_info_mgr.h"
#include "hero_screens/hero_screen_texts.h"
#include "hero_screens/hero_manage/hero_manage_test_fixture.h"
#include "items/equipment_info_mgr.h"
#include "ui/esc_input_checker.h"
#include "ui/tutorial_mgr.h"
#include "units/unit_mgr.h"

namespace {

using namespace hero_manage_test;
using ns_input_checker::esc_input_checker;
using ns_input_checker::esc_input_enum;

class hero_manage_popup : public fixture {};

// Opening goes through set_info, so a refused parameter list must return null and leave nothing on
// screen. The second half leaves the popup on another tab first, because a fresh popup would show
// growth anyway and prove nothing.
TEST_F(hero_manage_popup, refuses_short_lists_and_heroes_not_owned_and_always_opens_on_growth) {
  own({0, 1});
  struct row {
    std::vector<int32_t> params;
    const char* why;
  };
  // Only heroes 0 and 1 are owned, so 7 is refused for ownership while 0 in the second row is
  // refused for its scene alone.
  const row refused[] = {{{SCENE}, "one entry"}, {{-1, 0}, "no scene"}, {{SCENE, -1}, "no hero"}, {{SCENE, 7}, "not owned"}};
  for (const row& r : refused) {
    EXPECT_EQ(open<hero_manage>(idx::HERO_MANAGE, r.params), nullptr) << r.why;
    EXPECT_FALSE(is_shown(idx::HERO_MANAGE)) << r.why;
  }
  hero_manage* popup = open_manage(SCENE, 0);
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->current_type(), hero_manage::ABILITY);
  click(popup, "contents/right/tab/item_soldier");
  EXPECT_EQ(popup->current_type(), hero_manage::SOLDIER);
  EXPECT_TRUE(active(popup, "contents/right/soldier"));
  // Opening while the popup is already shown hands back the same object with the new hero, so the
  // soldier tab chosen above has to be undone by set_info itself.
  EXPECT_EQ(open_manage(SCENE, 1), popup);
  EXPECT_EQ(popup->current_type(), hero_manage::ABILITY);
  EXPECT_EQ(popup->hero_index(), 1);
}

TEST_F(hero_manage_popup, stepping_wraps_around_the_list_and_picks_are_ignored_for_the_shown_hero) {
  own({0, 1, 2});
  hero_manage* popup = open_manage(SCENE, 0);
  ASSERT_NE(popup, nullptr);
  auto* list = popup->heroes();
  ASSERT_EQ(list->list_count(), 3);
  // The ends are read from the list rather than taken to be heroes 0 and 2, so the test does not
  // depend on how the list is sorted.
  const int32_t first = list->get_hero_index(0);
  const int32_t last = list->get_hero_index(2);

  heroes().dispatch_select_root(static_cast<ns_unit::hero::hero_enum::index>(last));
  EXPECT_EQ(popup->hero_index(), last);
  EXPECT_EQ(list->rows()->selected_hero_index(), last);
  // The last of three rows is shown, so a step of 1 has to wrap to row 0, and the step of -1 after
  // it wraps back to row 2.
  heroes().dispatch_select_change(1);
  EXPECT_EQ(popup->hero_index(), first);
  heroes().dispatch_select_change(-1);
  EXPECT_EQ(popup->hero_index(), last);
  // Rows run from 0 to 2, so row 3 is the first one past the end and must answer -1 instead of
  // wrapping as the steps do.
  EXPECT_EQ(list->get_hero_index(3), -1);
}

TEST_F(hero_manage_popup, the_stat_panel_opens_for_hero_events_only_and_the_back_key_closes_it_first) {
  own({0});
  hero_manage* popup = open_manage(SCENE, 0);
  ASSERT_NE(popup, nullptr);
  auto& units = ns_unit::unit_mgr::instance();
  // The same event carries soldiers too, and the popup has to sort them out by the unit type.
  units.dispatch_stat_show(ns_unit::unit_enum::SOLDIER, true);
  EXPECT_FALSE(active(popup, "stat"));
  // The show event is sent twice on purpose. The count below must still be 1, since a second back
  // key entry would use up the press meant for the popup.
  units.dispatch_stat_show(ns_unit::unit_enum::HERO, true);
  units.dispatch_stat_show(ns_unit::unit_enum::HERO, true);
  ASSERT_TRUE(active(popup, "stat"));
  EXPECT_EQ(popup->stat_panel()->stat_list()->data_count(), 22);
  const auto& stack = esc_input_checker::instance()->items();
  EXPECT_EQ(std::count(stack.begin(), stack.end(), ns_input_checker::esc_input_data(esc_input_enum::STAT_SHOW)), 1);

  // The first press may take only the stat panel, which sits above the popup on the back key
  // stack. The second reaches the popup, which gets 30 frames to go away before it is checked.
  esc_input_checker::instance()->check_cancel();
  EXPECT_FALSE(active(popup, "stat"));
  EXPECT_TRUE(is_shown(idx::HERO_MANAGE));
  esc_input_checker::instance()->check_cancel();
  step(30);
  EXPECT_FALSE(is_shown(idx::HERO_MANAGE));
}

TEST_F(hero_manage_popup, the_hero_stat_toggle_shows_and_hides_the_stat_panel) {
  own({0});
  hero_manage* popup = open_manage(SCENE, 0);
  ASSERT_NE(popup, nullptr);
  EXPECT_FALSE(active(popup, "stat"));
  click(popup, "btn_stat");
  EXPECT_TRUE(active(popup, "stat"));
  click(popup, "btn_stat");
  EXPECT_FALSE(active(popup, "stat"));
}

TEST_F(hero_manage_popup, closing_rebuilds_the_game_scenes_team_whatever_scene_it_edited) {
  own({0});
  std::vector<int32_t> remade;
  // The listener is connected before the popup opens, so comparing the whole vector also proves
  // that opening raises no rebuild and closing raises exactly one.
  auto hook = ns_party::party_mgr::instance().event_my_team_remake.connect([&](int32_t in_scene) { remade.push_back(in_scene); });
  // Any scene other than GAME would do here; with GAME itself the test could not tell the edited
  // scene from the one rebuilt.
  hero_manage* popup = open_manage(S::PVP_BASIC, 0);
  ASSERT_NE(popup, nullptr);
  popup->hide(false);
  EXPECT_EQ(remade, std::vector<int32_t>{S::GAME});
}

TEST_F(hero_manage_popup, a_bow_hero_without_a_wear_record_shows_four_empty_slots_and_the_bow_symbol) {
  const int32_t bow = hero_with_weapon(1);
  // The helper returns -1 when no hero in the table has weapon kind 1, and the test stops here
  // rather than go on with a hero that does not exist.
  ASSERT_GE(bow, 0);
  own({bow});
  hero_manage* popup = open_manage(SCENE, bow);
  ASSERT_NE(popup, nullptr);
  auto* row = popup->overview_part()->equipment_row();
  for (int32_t type = 0; type < 4; ++type) EXPECT_EQ(row->get_item(type)->inventory_index(), -1) << type;
  // The weapon slot's symbol follows the bow ("slot_symbol-bow" of the equipment pictures).
  EXPECT_EQ(row->weapon_sub_type(), 1);
  EXPECT_EQ(row->get_item(0)->img_symbol()->get_sprite(), ns_equipment::equipment_mgr::get_pic_slot_symbol(0, 1));
}

TEST_F(hero_manage_popup, a_filled_slot_selects_then_takes_off_and_with_double_taps_only_a_quick_second_tap_does) {
  own({0});
  struct row {
    bool double_click;
    int wait_frames;  // between the two taps
    bool taken_off;
  };
  // In single tap mode the wait does not matter. In double tap mode 60 frames let the click count
  // fall back, so the second tap counts as a first one again and takes nothing off; after 5 frames
  // the count reaches 2 and the item comes off.
  const row rows[] = {{false, 60, true}, {true, 60, false}, {true, 5, true}};
  for (const row& r : rows) {
    // Each row needs the item worn and still marked new, and the row before may have changed both,
    // so the stores are filled again.
    reset_stores();
    game_info_mgr::instance().set_use_double_click(r.double_click);
    ns_equipment::equipment_info_mgr_my::instance().load_from_server(0, 5, 0, 0, false, -1, true);
    ns_equipment::equipment_mgr::instance().equip_set(0, 0, 0, SCENE, false, false, false);
    hero_manage* popup = open_manage(SCENE, 0);
    ASSERT_NE(popup, nullptr);
    auto* weapon = popup->overview_part()->equipment_row()->get_item(0);
    ASSERT_EQ(weapon->inventory_index(), 0);
    ASSERT_TRUE(weapon->symbol_new()->active_self());
    // The double tap row with the long wait ends on a click count of 1. Should the slot object be
    // reused, these frames give that count time to reset, so the next tap is again a first one.
    step(30);
    weapon->onClick();
    EXPECT_EQ(popup->current_type(), hero_manage::EQUIPMENT) << r.double_click;
    // The slot row does not select the slot in its click handler. It sends the selection through
    // equipment_mgr, so this also checks that the answer comes back to the row.
    EXPECT_EQ(popup->overview_part()->equipment_row()->selected(), weapon);
    EXPECT_FALSE(weapon->symbol_new()->active_self());
    step(r.wait_frames);
    weapon->onClick();
    step(2);
    // An empty slot reports inventory index -1, so the comparison is true exactly when the item
    // was taken off.
    EXPECT_EQ(weapon->inventory_index() == -1, r.taken_off) << r.double_click << " " << r.wait_frames;
    popup->hide(false);
    step(2);
  }
}

TEST_F(hero_manage_popup, star_add_and_transcendence_show_their_shortfalls_in_red_and_their_costs) {
  struct row {
    int lv, star, awakening, transcedence;
    const char* part;
    const char* fail_key;
    const char* need_lv;
    std::vector<const char*> needs;
    const char* cost;
  };
  // The first hero is level 30 where star add asks for 40, the second level 89 where transcendence
  // asks for 90. Both own none of the goods asked for, which gives the red 0 before each needed
  // count.
  const row rows[] = {
      {30, 4, 0, 0, "star_add", "STAR_ADD_LV_FAIL", "40", {"<color=Red>0</color>/15"}, "150,000"},
      {89, 5, 2, 2, "transcedence", "TRANSCEDENCE_LV_FAIL", "90", {"<color=Red>0</color>/13\n", "<color=Red>0</color>/8"}, "750"},
  };
  for (const row& r : rows) {
    ns_unit::hero::hero_info_mgr_my::instance().reset();
    // The store takes experience and not a level, so the level is turned into the experience that
    // reaches it.
    const int32_t exp = ns_unit::unit_level_mgr::instance().get_exp(ns_unit::unit_enum::HERO, r.lv);
    ns_unit::hero::hero_info_mgr_my::instance().load_from_server(ns_unit::hero::hero_enum::index(0), exp, r.star,
                                                                 r.awakening, 0, r.transcedence, 0, 0, false);
    hero_manage* popup = open_manage(SCENE, 0);
    ASSERT_NE(popup, nullptr);
    auto* growth = part<ns_hero_ui::manage::hero_ability::hero_ability>(popup, "contents/right/ability");
    ASSERT_NE(growth, nullptr);
    growth->onClickTab(std::string(r.part) == "star_add" ? ns_hero_ui::manage::hero_ability::STAR_ADD
                                                          : ns_hero_ui::manage::hero_ability::TRANSCEDENCE);
    const std::string base = std::string("contents/right/ability/btm/") + r.part;
    const std::string desc = text_at(popup, base + "/txt_desc");
    const std::string fail = "<color=Red>- " + ns_hero_ui::str_key(r.fail_key, {r.need_lv, std::to_string(r.lv)}) + "</color>\n";
    // Searching backwards from position 0 can match only at the very start, so this asks that the
    // failure line comes first in the description.
    EXPECT_EQ(desc.rfind(fail, 0), 0u) << desc;
    for (const char* need : r.needs)
      EXPECT_NE(text_at(popup, base + "/action/txt_need").find(need), std::string::npos)
          << text_at(popup, base + "/action/txt_need");
    EXPECT_EQ(text_at(popup, base + "/action/btn_action/txt"), r.cost);
    popup->hide(false);
    step(2);
  }
  // A 5-star hero: the first description line alone and only the help.
  ns_unit::hero::hero_info_mgr_my::instance().reset();
  ns_unit::hero::hero_info_mgr_my::instance().load_from_server(ns_unit::hero::hero_enum::index(0), 0, 5, 0, 0, 0, 0, 0, false);
  hero_manage* popup = open_manage(SCENE, 0);
  auto* growth = part<ns_hero_ui::manage::hero_ability::hero_ability>(popup, "contents/right/ability");
  growth->onClickTab(ns_hero_ui::manage::hero_ability::STAR_ADD);
  // With 0 experience the hero is at a low level, yet no red level line may appear, because at 5
  // stars there is no star left to add. Equality with the first line proves that nothing is put
  // before or after it.
  EXPECT_EQ(text_at(popup, "contents/right/ability/btm/star_add/txt_desc"), text_of("STAR_ADD_DESC1"));
  EXPECT_TRUE(active(popup, "contents/right/ability/btm/star_add/action/txt_help"));
  EXPECT_FALSE(active(popup, "contents/right/ability/btm/star_add/action/btn_action"));
}

// The tutorial's find of a tab points at the tab, and ends the tutorial for a tab type the popup lacks.
TEST_F(hero_manage_popup, the_tutorials_tab_find_ends_it_for_a_missing_tab) {
  own({0});
  hero_manage* popup = open_manage(SCENE, 0);
  ASSERT_NE(popup, nullptr);
  using ns_tutorial::tutorial_enum;
  auto& tutorial = ns_tutorial::tutorial_mgr::instance();
  // The tutorial manager is shared by the whole test program, so its state is cleared before the
  // test and again at its end.
  tutorial.reset_for_test();
  int ended = 0;
  auto hook = tutorial.event_end.connect([&ended](tutorial_enum::index, bool) { ++ended; });
  // std::any keeps the exact type it is given, so the tab goes in as int32_t and not as the
  // popup's own enum.
  tutorial.dispatch_state_change(tutorial_enum::state::FIND_HERO_MANAGE_TAB, int32_t{hero_manage::EQUIPMENT});
  EXPECT_EQ(ended, 0);
  // Tabs run from 0 to 3, so 99 has no button to point at.
  tutorial.dispatch_state_change(tutorial_enum::state::FIND_HERO_MANAGE_TAB, int32_t{99});
  EXPECT_EQ(ended, 1);
  tutorial.reset_for_test();
}

}  // namespace
