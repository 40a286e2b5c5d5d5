/*
 * Opens the album through the card manager, as the game does, and compares its grid with the card
 * table. The fixture lays the card data and screen templates over the popup fixture, and open
 * returns the popup ready for its checks.
 */
#include <gtest/gtest.h>

#include <vector>

#include "item_screens/card/card_album.h"
#include "item_screens/card/card_overview_popups.h"
#include "item_screens/card/card_screens.h"
#include "items/card_local_data.h"
#include "items/card_test_support.h"
#include "ui/popup_test_support.h"

namespace ns_card_ui {
namespace {

using popup_test::index;

class card_album_popup : public popup_test::popup_fixture {
 protected:
  void SetUp() override {
    popup_fixture::SetUp();
    card_test::set_up_cards();
    register_card_screen_templates();
  }
  void TearDown() override {
    // Undone in the reverse order of SetUp, so the card state is reset while the popup fixture
    // still stands.
    card_test::reset_card_state();
    popup_fixture::TearDown();
  }
  album* open(int32_t in_scene, int32_t in_tab) {
    ns_card::card_mgr::instance().show_album(in_scene, in_tab);
    step(4);
    // The cast gives null both for a popup that is not there and for one of another class.
    return dynamic_cast<album*>(mgr().get_item(index::CARD_ALBUM));
  }
};

TEST_F(card_album_popup, shows_one_picture_per_table_row_in_table_order_held_or_not_and_a_tap_opens_its_overview) {
  album* popup = open(3, 7);  // the arguments are not read
  ASSERT_NE(popup, nullptr);
  auto* grid = popup->owner()->find_child("contents/equip_set/list")->get_component<all_list>();
  ASSERT_NE(grid, nullptr);
  std::vector<int32_t> shown;
  for (int i = 0; i < grid->data_count(); ++i) shown.push_back(grid->GetDataType(i)->card_index());
  // The whole index list is expected, so this holds for a table without negative keys, which the
  // grid skips. The next check is needed because two empty lists would also be equal.
  EXPECT_EQ(shown, *ns_card::local_data::instance().index_list());
  EXPECT_FALSE(shown.empty());
  all_item* first = grid->GetItemType(0);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->img_pic()->get_sprite(), ns_card::card_mgr::get_pic(grid->GetDataType(0)->card_index()));
  first->onClick();
  step(4);
  EXPECT_TRUE(mgr().is_show(index::CARD_OVERVIEW));
}

}  // namespace
}  // namespace ns_card_ui
