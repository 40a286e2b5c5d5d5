// The equipment overview popups in the popup system over the packaged
// tables: rows 0 (grade A cane), 1 (set ring), 2 and 5 (two grades of one
// base, 5 not for one hero type).
#include <gtest/gtest.h>

#include <algorithm>

#include "item_screens/equipment/equipment_screens_test_fixture.h"
#include "item_screens/equipment/overview_compare.h"
#include "item_screens/equipment/overview_popups.h"
#include "items/equipment_data.h"
#include "items/equipment_equip_mgr.h"
#include "items/equipment_info.h"
#include "items/equipment_info_mgr.h"
#include "items/equipment_tables.h"
#include "support/offscreen_painter.h"
#include "ui/btn_labels.h"

namespace {

using namespace equipment_screens_test;
using namespace ns_equipment::overview;
using team = ns_team::team_enum;
using pindex = ns_popup::popup_enum::index;

// Helpers for opening a popup through the managers and reading back what its widgets show.
class overview_popups : public equipment_manage_popup {
 protected:
  // Steps the app before looking, so the popup requested just before has time to open. Null stands
  // for three cases: no popup under that index, one of another class, or one that is not shown.
  // The ASSERT_NE after each call covers them all.
  template <class P>
  P* shown(pindex in_index) {
    step(60);
    auto* popup = dynamic_cast<P*>(mgr().get_item(in_index));
    return popup && is_shown(in_index) ? popup : nullptr;
  }
  // Reads the label on an arrow, the one-based position it leads to. The arrow must exist, as the
  // result of part is not tested.
  static std::string arrow(const ns_popup::popup* in_popup, const char* in_name) {
    return part<btn_arrow>(in_popup, in_name)->text();
  }
  // Keeps the order given, so a position in the list can differ from the row number: in {0, 1, 3}
  // position 2 holds row 3.
  static std::vector<std::shared_ptr<ns_equipment::equipment_data>> rows(std::initializer_list<int32_t> in_rows) {
    std::vector<std::shared_ptr<ns_equipment::equipment_data>> out;
    for (int32_t row : in_rows) out.push_back(equipment_mgr::instance().get_data(row));
    return out;
  }
  static std::string name_of(int32_t in_row) { return equipment_mgr::instance().str_name(in_row); }
  static bool contains(const std::string& in_text, const std::string& in_part) {
    return in_text.find(in_part) != std::string::npos;
  }
};

TEST_F(overview_popups, browsing_starts_clamped_and_the_arrows_wrap_around) {
  equipment_mgr& equipment = equipment_mgr::instance();
  equipment.show_overview_list(rows({0, 1, 3}), 0);
  auto* list = shown<equipment_overview_list>(pindex::EQUIPMENT_OVERVIEW_LIST);
  ASSERT_NE(list, nullptr);
  // At position 0 of three, the left neighbour wraps to position 2, labelled 3, and the right
  // neighbour is position 1, labelled 2.
  EXPECT_EQ(arrow(list, "btn_arrow_left"), "3");
  EXPECT_EQ(arrow(list, "btn_arrow_right"), "2");
  list->onArrowLeftClick();
  EXPECT_EQ(list->current_index(), 2);
  // The name of row 3 shows that the view was given the row's catalogue index and not the position
  // 2.
  EXPECT_TRUE(contains(text_at(list, "contents/txt_name"), name_of(3)));
  list->hide(false);

  // A start of 99 lies past five rows and must end up on the last, position 4.
  equipment.show_overview_list(rows({0, 1, 2, 3, 4}), 99);
  list = shown<equipment_overview_list>(pindex::EQUIPMENT_OVERVIEW_LIST);
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->current_index(), 4);
  EXPECT_TRUE(contains(text_at(list, "contents/txt_name"), name_of(4)));
  list->hide(false);

  // With one row both arrows would lead back to the same row, so neither is shown.
  equipment.show_overview_list(rows({0}), 0);
  list = shown<equipment_overview_list>(pindex::EQUIPMENT_OVERVIEW_LIST);
  ASSERT_NE(list, nullptr);
  EXPECT_FALSE(active(list, "btn_arrow_left"));
  EXPECT_FALSE(active(list, "btn_arrow_right"));
}

TEST_F(overview_popups, an_unidentified_item_opens_on_the_last_grade_and_right_wraps_to_the_first) {
  item(70, 2, 2);  // unidentified, base 2
  equipment_mgr::instance().show_overview_hidden(2, 70);
  auto* hidden = shown<equipment_overview_hidden>(pindex::EQUIPMENT_OVERVIEW_HIDDEN);
  ASSERT_NE(hidden, nullptr);
  const auto grades = ns_equipment::local_data::instance().get_data_list_using_base_index(2);
  // With a single grade the first and last would be the same row, and the wrap checked below would
  // prove nothing.
  ASSERT_GE(grades->size(), 2u);
  // Compares shared pointers, so it holds only if the popup shows the very same row object and not
  // just an equal one.
  EXPECT_EQ(hidden->current_equipment_data(), grades->back());
  EXPECT_TRUE(active(hidden, "btn_analyze"));
  hidden->onArrowRightClick();
  EXPECT_EQ(hidden->current_equipment_data(), grades->front());
  // Row 5 is not for every hero type, row 2 is: only row 5 shows the help.
  for (size_t i = 0; i < grades->size(); ++i) {
    const int32_t row = hidden->current_equipment_data()->index();
    // Other grades of this base are passed over without a check. One right click per grade visits
    // each of them once, starting from the first.
    if (row == 5 || row == 2) {
      EXPECT_EQ(active(hidden, "contents/txt_disable_help"), row == 5);
    }
    hidden->onArrowRightClick();
  }
  hidden->hide(false);

  equipment_mgr::instance().show_overview_hidden(2, -1);  // not owned: no buttons
  hidden = shown<equipment_overview_hidden>(pindex::EQUIPMENT_OVERVIEW_HIDDEN);
  ASSERT_NE(hidden, nullptr);
  // With -1 as the inventory index there is no item to act on, so all three buttons must be hidden
  // although the rows can still be browsed.
  for (const char* button : {"btn_analyze", "btn_sell", "btn_disassemble"}) EXPECT_FALSE(active(hidden, button));
}

// Read from the frame: every grade's stat list of an unidentified ring,
// however many stats it may roll, stays above the popup's button row.
TEST_F(overview_popups, an_unidentified_rings_stat_rows_stay_above_its_buttons) {
  item(72, RING, 1);
  equipment_mgr::instance().show_overview_hidden(1, 72);
  auto* hidden = shown<equipment_overview_hidden>(pindex::EQUIPMENT_OVERVIEW_HIDDEN);
  ASSERT_NE(hidden, nullptr);
  const auto grades = ns_equipment::local_data::instance().get_data_list_using_base_index(1);
  ASSERT_FALSE(grades->empty());
  const engine::game_object* stat_list = hidden->owner()->find_child("contents/stat");
  const auto* analyze = part<engine::image>(hidden, "btn_analyze");
  test_support::offscreen_painter painter;
  ASSERT_TRUE(painter.ready());
  // Keeps the largest number of rows drawn on a page. The position checks pass by themselves when
  // nothing is drawn, so the final comparison with 6 also proves that a long list was really
  // measured.
  size_t most_rows = 0;
  for (size_t page = 0; page < grades->size(); ++page) {
    const engine::window::frame_record& frame = painter.paint(app_);
    const auto faces = frame.of(analyze);
    ASSERT_FALSE(faces.empty());
    // The top edge of the analyse button's picture is the limit. Positions grow downwards, so a
    // text's y plus its height must not exceed it.
    const float buttons_top = faces.front()->box.y;
    size_t rows = 0;
    for (const engine::game_object* row : stat_list->children())
      for (const char* half : {"txt_name", "txt_value"})
        for (const engine::window::drawn* d : frame.of(row->find_child(half)->get_component<engine::text>())) {
          EXPECT_LE(d->box.y + d->box.h, buttons_top) << page << " " << d->content;
          // Counts each row once: the character at position 4 is n in txt_name and v in txt_value,
          // so only the name half adds to the number.
          rows += half[4] == 'n' ? 1 : 0;
        }
    most_rows = std::max(most_rows, rows);
    hidden->onArrowRightClick();
    // Lets the app run between turning the page and the next paint, so the frame shows the new
    // grade.
    step(2);
  }
  EXPECT_GT(most_rows, 6u) << "a grade lists more stats than the list's first rows";
}

// Runs the same steps for both teams with the same inventory index, 80, and asks for buttons each
// time. Only the player's side may show them and react to the refresh.
TEST_F(overview_popups, the_owned_view_has_buttons_and_follows_refreshes_only_for_the_players_own_item) {
  struct side {
    team::team_type side_team;
    bool buttons;
  };
  for (const side& s : {side{team::MY_TEAM, true}, side{team::ENEMY_TEAM, false}}) {
    ns_equipment::equipment_info_mgr& store = ns_equipment::equipment_info_mgr::get_info_mgr(s.side_team);
    store.load_from_server(80, CANE, 0, 0, false, -1, false);
    equipment_mgr::instance().show_overview_have(80, s.side_team, true);
    auto* have = shown<equipment_overview_have>(pindex::EQUIPMENT_OVERVIEW_HAVE);
    ASSERT_NE(have, nullptr) << s.side_team;
    for (const char* button : {"btn_equip", "btn_sell", "btn_disassemble"})
      EXPECT_EQ(active(have, button), s.buttons) << s.side_team << " " << button;
    // The level changes in the store first and the event follows, so +3 can reach the open popup
    // only through its refresh handler.
    store.get_info_using_inventory_index(80)->set_reinforcement_lv(3);
    ns_equipment_equip::equipment_equip_mgr::instance().dispatch_equip_item_refresh(S::GAME, cane_hero_, WEAPON, 80);
    EXPECT_EQ(contains(text_at(have, "contents/txt_name"), "+3"), s.buttons) << s.side_team;
    have->hide(false);
    step(2);
  }
  // The enemy store is reached through a shared instance and was filled by this test, so it is
  // initialised again at the end.
  ns_equipment::equipment_info_mgr_enemy::instance().init();
}

TEST_F(overview_popups, compare_panels_show_their_items_over_the_grid_and_minus_one_keeps_the_grid) {
  item(90, RING);
  item(91, RING);
  item(92, RING, 1);  // unidentified: not in the grid
  item(93, CANE);
  // Opens with item 90 on the left and -1 on the right. Of the four items only 90 and 91 belong in
  // the left grid: 92 is unidentified and 93 is a cane, so the count is 2 and position 1 is item
  // 91.
  equipment_mgr::instance().show_overview_have_compare(RING_TYPE, 90, -1);
  auto* popup = shown<compare::equipment_overview_have_compare>(pindex::EQUIPMENT_OVERVIEW_HAVE_COMPARE);
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(popup->left()->overview()->owner()->active_self());
  ASSERT_EQ(popup->left()->get_list()->data_count(), 2);
  EXPECT_EQ(popup->left()->get_list()->GetDataType(1)->inventory_index(), 91);
  EXPECT_FALSE(popup->right()->overview()->owner()->active_self());
  EXPECT_EQ(popup->right()->get_list()->data_count(), 0);

  ns_equipment::equipment_info_mgr_my::instance().get_info_using_inventory_index(91)->set_reinforcement_lv(2);
  // The left panel still shows item 90, so the new level of 91 must not appear until its cell is
  // clicked.
  EXPECT_FALSE(contains(text_at(popup, "compare_left/contents/txt_name"), "+2"));
  popup->left()->get_list()->GetItemType(1)->onClick();
  EXPECT_TRUE(contains(text_at(popup, "compare_left/contents/txt_name"), "+2"));
  EXPECT_EQ(popup->left()->get_list()->data_count(), 2);
  // Calls set_info on the open popup with the sides exchanged: -1 hides the left item but leaves
  // its grid of two, while the right panel now shows 91.
  ASSERT_TRUE(popup->set_info(std::make_shared<std::vector<std::any>>(std::vector<std::any>{RING_TYPE, -1, 91})));
  EXPECT_FALSE(popup->left()->overview()->owner()->active_self());
  EXPECT_EQ(popup->left()->get_list()->data_count(), 2);  // the grid it had
  EXPECT_TRUE(popup->right()->overview()->owner()->active_self());
}

// Uses the same ring in three popups, so a difference in the set-effect button comes from the
// popup and not from the item.
TEST_F(overview_popups, the_set_effect_button_shows_for_a_set_row_unless_the_popup_leaves_it_out) {
  equipment_mgr& equipment = equipment_mgr::instance();
  equipment.show_overview(RING);
  auto* overview = shown<equipment_overview>(pindex::EQUIPMENT_OVERVIEW);
  ASSERT_NE(overview, nullptr);
  EXPECT_TRUE(active(overview, "contents/btn_set_effect"));
  overview->hide(false);
  equipment.show_overview_set(RING);
  overview = shown<equipment_overview>(pindex::EQUIPMENT_OVERVIEW_SET);
  ASSERT_NE(overview, nullptr);
  EXPECT_FALSE(active(overview, "contents/btn_set_effect"));
  overview->hide(false);

  item(81, RING);
  equipment.show_overview_have_equip(81, team::MY_TEAM);
  auto* have = shown<equipment_overview_have_equip>(pindex::EQUIPMENT_OVERVIEW_HAVE_EQUIP);
  ASSERT_NE(have, nullptr);
  EXPECT_TRUE(active(have, "contents/btn_set_effect"));
  EXPECT_FALSE(active(have, "contents/txt_stat_help"));
}

}  // namespace
