// The party load popup's card control as the client joins it: its card list
// is the stage select's card row and shows the deck of the source scene's
// set the player picks on its chooser with taps.
#include <gtest/gtest.h>

#include "parties/party_load.h"
#include "parties/party_load_links.h"
#include "parties/party_load_set.h"
#include "parties/party_popups_test_support.h"
#include "engine/ui_dropdown.h"
#include "stage_select_links.h"
#include "support/tap.h"
#include "ui/dropdown_list.h"
#include "ui/sort_mgr.h"
#include "world_map/team_overview_card_list.h"

namespace {

namespace mid = map::stage_select::stage::mid;
using party_popup_test::index;
using party_popup_test::S;

class party_load_cards_join : public party_popup_test::fixture {
 protected:
  void SetUp() override {
    fixture::SetUp();
    make_tappable_screen({1280.0f, 720.0f});
    client::connect_stage_select_links();
  }
  void TearDown() override {
    ns_party::load::party_load_links::instance().card_list_refresh = nullptr;
    fixture::TearDown();
  }
  // An owned card of the catalogue index; its inventory index.
  static int32_t add(int32_t in_card_index) {
    return ns_card::card_info_mgr_my::instance().add_item(static_cast<ns_card::card_enum::index>(in_card_index), false,
                                                          true, false);
  }
  // Taps the drop-down's face, then the row of its open list that names the sort type.
  ::testing::AssertionResult pick_on_chooser(const engine::game_object& in_face, int in_type) {
    const auto frame = [this] { step(); };
    if (auto tapped = test_support::tap(in_face, frame); !tapped) return tapped;
    step(2);
    const auto* shown = in_face.get_component<ns_ui::dropdown_list>();
    const auto* list = in_face.get_component<engine::dropdown>();
    if (!shown || !list || shown->rows().empty()) return ::testing::AssertionFailure() << "the chooser's list does not open";
    const std::string name = ns_sort::sort_mgr::instance().str_type(in_type);
    for (size_t i = 0; i < shown->rows().size() && i < list->options().size(); ++i)
      if (list->options()[i] == name && shown->rows()[i]) {
        if (auto tapped = test_support::tap(*shown->rows()[i], frame); !tapped) return tapped;
        step(2);
        return ::testing::AssertionSuccess();
      }
    return ::testing::AssertionFailure() << "no row \"" << name << "\"";
  }
  static ns_card_equip::card_equip_info_mgr& decks() { return ns_card_equip::card_equip_info_mgr_my::instance(); }
};

TEST_F(party_load_cards_join, the_card_control_shows_the_deck_of_the_source_set_picked_on_its_chooser) {
  const int32_t first = add(0), second = add(1);
  decks().equip_set(S::GAME, 0, 1, first, false, false);
  decks().equip_set(S::GAME, 2, 3, second, false, false);
  auto* popup = open<ns_party::load::party_load>(index::PARTY_LOAD, {S::GAME, 1});
  ASSERT_NE(popup, nullptr);
  engine::game_object* card = popup->owner()->find_child("party_set/card_control/card");
  ASSERT_NE(card, nullptr);
  const mid::card_list* list = card->get_component<mid::card_list>();
  ASSERT_NE(list, nullptr);
  // Opening shows set 0 of the source scene.
  ASSERT_EQ(list->item_count(), 5u);
  ASSERT_NE(list->get_item(1)->card_info(), nullptr);
  EXPECT_EQ(list->get_item(1)->card_info()->inventory_index(), first);
  EXPECT_EQ(list->get_item(3)->card_info(), nullptr);

  // The player picks the third set on the chooser: a tap opens its list, a tap on that set's row picks it.
  ASSERT_TRUE(pick_on_chooser(*popup->source_view()->cards()->set_chooser()->owner(), ns_sort::sort_enum::SET_3));
  EXPECT_EQ(list->set_index(), 2);
  ASSERT_EQ(list->item_count(), 5u);
  EXPECT_EQ(list->get_item(1)->card_info(), nullptr);
  ASSERT_NE(list->get_item(3)->card_info(), nullptr);
  EXPECT_EQ(list->get_item(3)->card_info()->inventory_index(), second);
  EXPECT_EQ(popup->card_set_index(), 2);
}

}  // namespace
