/*
 * Drives the free pick, choice and ten-pick result popups by way of card_mgr, with hooks in place
 * of the pick shop. The fixture sets up sample cards, registers the screen templates and installs
 * a small entry for the SELECT type, and it puts hooks and card state back after each test so that
 * none leaks into the next. Popups open and close over several steps, so the tests call step
 * before they look at the result. Expected lists are worked out from the card table or from the
 * cards dealt, not written down as fixed values.
 */
#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/templates.h"
#include "engine/ui_graphic.h"
#include "frame/lang_mgr.h"
#include "item_screens/card/card_pick_multi_result.h"
#include "item_screens/card/card_pick_popups.h"
#include "item_screens/card/card_screens.h"
#include "item_screens/item_pick_links.h"
#include "items/card_data.h"
#include "items/card_links.h"
#include "items/card_local_data.h"
#include "items/card_test_support.h"
#include "ui/popup_test_support.h"

namespace ns_card_ui {
namespace {

using popup_test::index;
using pick_type = ns_card::card_enum::pick_type;
constexpr std::string_view ENTRY = "test/card_free_entry";

// The free pick, choice list and choice overview popups with a stand-in for the pick shop's entry.
class card_pick_popups : public popup_test::popup_fixture {
 protected:
  void SetUp() override {
    popup_fixture::SetUp();
    card_test::set_up_cards();
    register_card_screen_templates();
    // SetUp runs before each test, and this check keeps a later run from registering the name
    // twice.
    if (!engine::has_template(ENTRY))
      engine::register_template(ENTRY, [](engine::game_object& io_root) {
        io_root.add_component<engine::rect_transform>();
        // The pick button hook below finds this child by name, and the popup shows or hides it by
        // the ticket count.
        engine::create_object("btn_pick", &io_root)->add_component<engine::rect_transform>();
      });
    auto& links = ns_item_ui::item_pick_links::instance();
    // Only SELECT has an entry. The empty path for other types lets a test watch a type being
    // refused.
    links.card_free_contents_template = [](int32_t in_type) {
      return in_type == static_cast<int32_t>(pick_type::SELECT) ? std::string(ENTRY) : std::string();
    };
    links.refresh_card_free_contents = [](engine::game_object&) { return true; };
    links.card_free_contents_pick_button = [](engine::game_object& in_contents) {
      return in_contents.find_child("btn_pick");
    };
  }
  void TearDown() override {
    // The hooks live in singletons that outlast the fixture, and some tests' lambdas capture
    // locals by reference, so they must not stay installed after the test.
    ns_item_ui::item_pick_links::instance().reset_to_defaults();
    ns_card::card_links::instance().shop_row = nullptr;
    card_test::reset_card_state();
    popup_fixture::TearDown();
  }
  // Gives null both when no popup is there and when it is not a P, so each caller asserts on the
  // result before using it.
  template <class P>
  P* shown(index in_index) {
    step(4);
    return dynamic_cast<P*>(mgr().get_item(in_index));
  }
  static std::vector<int32_t> listed(select_list::card_select_list* in_popup) {
    std::vector<int32_t> out;
    for (int i = 0; i < in_popup->grid()->data_count(); ++i) out.push_back(in_popup->grid()->GetDataType(i)->card_index());
    return out;
  }
  // Builds the expected list from the table with the same pickable test the popup uses. Passing -1
  // excludes no held kind, as no row has that key.
  static std::vector<int32_t> pickable_except(int32_t in_held) {
    std::vector<int32_t> out;
    const auto& table = ns_card::local_data::instance();
    for (const int32_t key : *table.index_list())
      if (table.get_data_using_index(key)->pick_enable() && key != in_held) out.push_back(key);
    return out;
  }
};

TEST_F(card_pick_popups, the_choice_lists_leave_out_unpickable_rows_and_for_not_have_every_held_kind) {
  // Card 0 becomes the one held kind, which is why the SELECT_NOT_HAVE list is compared with
  // pickable_except(0).
  ns_card::card_info_mgr_my::instance().add_item(static_cast<ns_card::card_enum::index>(0), false, true, false);
  auto& cards = ns_card::card_mgr::instance();
  ASSERT_TRUE(cards.show_select_list(pick_type::SELECT_NOT_HAVE, true));
  auto* popup = shown<select_list::card_select_list>(index::CARD_SELECT_LIST);
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(listed(popup), pickable_except(0));
  EXPECT_EQ(popup->owner()->find_child("txt_title")->get_component<engine::text>()->get_text(),
            lang_mgr::instance().get_text("CARD_PICK_SELECT_NOT_HAVE"));
  EXPECT_LT(listed(popup).size(), ns_card::local_data::instance().index_list()->size())
      << "the sample table has an unpickable row";
  // The popup pointer from the first call is reused on purpose: the second call has to refill the
  // open list, and SELECT brings the held card 0 back.
  cards.show_select_list(pick_type::SELECT, true);
  step(4);
  EXPECT_EQ(listed(popup), pickable_except(-1)) << "an open list takes the new type";
}

TEST_F(card_pick_popups, the_choice_overview_takes_free_choosing_picks_only_and_hands_the_choice_on) {
  auto& cards = ns_card::card_mgr::instance();
  // The first case fails on the free flag alone and the second on the type alone, so each
  // condition is tested by itself.
  const struct {
    pick_type type;
    bool is_free;
  } refused[] = {{pick_type::SELECT, false}, {pick_type::NORMAL, true}};
  for (const auto& c : refused) {
    cards.show_select_overview(static_cast<ns_card::card_enum::index>(0), c.type, c.is_free);
    step(4);
    EXPECT_FALSE(mgr().is_show(index::CARD_SELECT_OVERVIEW)) << static_cast<int>(c.type);
  }
  cards.show_select_overview(static_cast<ns_card::card_enum::index>(3), pick_type::SELECT, true);
  auto* overview = shown<select_overview::card_select_overview>(index::CARD_SELECT_OVERVIEW);
  ASSERT_NE(overview, nullptr);
  EXPECT_FALSE(overview->txt_help()->active_self()) << "card 3 is the monster card";
  std::vector<int32_t> picked;
  // Kept in a variable so that the subscription lasts until the picks are compared.
  auto on_pick = cards.event_pick.connect([&](ns_card::card_enum::index in_index, pick_type, bool in_is_free) {
    if (in_is_free) picked.push_back(static_cast<int32_t>(in_index));
  });
  step(14);
  overview->onPickClick();
  step(14);
  ns_popup::popup* ask = mgr().get_item(index::COMMON_CONFIRM_POPUP);
  ASSERT_NE(ask, nullptr);
  const std::string desc = ask->owner()->find_child("txt_desc")->get_component<engine::text>()->get_text();
  // The colour code in the text shows that the card's name went through str_color on its way into
  // the confirmation.
  EXPECT_NE(desc.find("#FF0000"), std::string::npos) << desc;
  // Calls the method that the confirmation's OK leads to, without pressing OK, so exactly one free
  // pick of card 3 has to arrive.
  overview->onPick();
  EXPECT_EQ(picked, (std::vector<int32_t>{3}));
}

TEST_F(card_pick_popups, the_free_pick_keeps_its_entry_for_the_same_type_and_shows_the_button_by_tickets) {
  auto& cards = ns_card::card_mgr::instance();
  cards.show_pick_free(pick_type::SELECT);
  auto* popup = shown<card_pick_free>(index::CARD_PICK_FREE);
  ASSERT_NE(popup, nullptr);
  // Kept to compare addresses later: an equal pointer shows that the entry was not rebuilt.
  engine::game_object* entry = popup->contents();
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry->parent()->children().front(), entry) << "the entry is the first child";
  // No ticket was added in this test, so the count is 0 and the button has to be hidden.
  ASSERT_EQ(popup->pick_count(), 0);
  EXPECT_FALSE(popup->pick_button()->active_self()) << "no ticket, no button";
  cards.show_pick_free(pick_type::SELECT);
  step(4);
  EXPECT_EQ(popup->contents(), entry);
  cards.show_pick_free(pick_type::NORMAL);  // no entry for this type: refused, the shown one kept
  step(4);
  EXPECT_EQ(popup->contents(), entry);
  EXPECT_EQ(popup->pick_type(), static_cast<int32_t>(pick_type::SELECT));
  // The type matches the shown entry, so onRefreshFree hides the popup; the steps after it give
  // the closing time to finish.
  cards.dispatch_refresh_free(pick_type::SELECT);
  step(30);
  EXPECT_FALSE(mgr().is_show(index::CARD_PICK_FREE)) << "a count change of its type closes it";
}

TEST_F(card_pick_popups, the_ten_pick_result_lists_held_cards_in_order_and_picks_again_once_per_delay) {
  auto& store = ns_card::card_info_mgr_my::instance();
  std::vector<int32_t> dealt;
  for (int i = 0; i < 11; ++i)
    dealt.push_back(store.add_item(static_cast<ns_card::card_enum::index>(i % 3), false, true, false));
  // The answer keeps all eleven indices. The fifth card, dealt[4], is then removed from the store
  // and from dealt, so the answer names a card no longer held while dealt becomes the expected
  // grid.
  const std::vector<int32_t> answer = dealt;
  store.remove_item(dealt[4], false);
  dealt.erase(dealt.begin() + 4);
  // set_info refuses to show the result without a price, so the hook supplies a row for whatever
  // shop id it is asked.
  ns_card::card_links::instance().shop_row = [](int32_t) {
    return std::optional<ns_card::shop_cost_view>(ns_card::shop_cost_view{0, 2700});
  };
  int asked = 0;
  // Accepts at once, so onPick runs inside the first onPickClick and the pick delay is already
  // active when the second press comes.
  ns_item_ui::item_pick_links::instance().pick_confirm = [&](int32_t in_shop, int32_t, std::function<void()> in_ok) {
    EXPECT_EQ(in_shop, pick_multi_result::card_pick_multi_result::SHOP_CARD_PICK_NORMAL_10);
    ++asked;
    in_ok();
    return true;
  };
  ASSERT_TRUE(ns_card::card_mgr::instance().show_pick_multi_result(&answer));
  auto* popup = shown<pick_multi_result::card_pick_multi_result>(index::CARD_PICK_MULTI_RESULT);
  ASSERT_NE(popup, nullptr);
  std::vector<int32_t> listed_cards;
  for (int i = 0; i < popup->grid()->data_count(); ++i) listed_cards.push_back(popup->grid()->GetDataType(i)->inventory_index());
  EXPECT_EQ(listed_cards, dealt) << "ten of the eleven, in the answer's order";
  step(14);
  popup->onPickClick();
  popup->onPickClick();
  EXPECT_EQ(asked, 1) << "the second press falls in the pick delay";
}

}  // namespace
}  // namespace ns_card_ui
