// The card care screens as the composed client reaches them: the world map
// menu's card entry opens the card manage popup, whose MANAGE tab leads to
// the size widget, reinforcement, the multi-disassembly and the equip state,
// every step a tap on the control a player taps, on its popup's panel.
#include <gtest/gtest.h>

#include "composed_client_fixture.h"
#include "engine/game_object.h"
#include "goods/goods_mgr.h"
#include "goods/user_info_mgr.h"
#include "item_screens/card/card_disassemble_popups.h"
#include "item_screens/card/card_equip_state.h"
#include "item_screens/card/card_manage.h"
#include "item_screens/card/card_manage_tab.h"
#include "item_screens/card/card_reinforcement_popup.h"
#include "item_screens/card/card_select.h"
#include "item_screens/equipment/select_disassemble_result.h"
#include "items/blacksmith_data.h"
#include "items/card_blacksmith_mgr.h"
#include "items/card_info.h"
#include "items/card_info_mgr.h"
#include "items/card_mgr.h"
#include "ui/popup_mgr.h"

namespace {

using index = ns_popup::popup_enum::index;
using ns_card_ui::manage::card_manage;
namespace tab = ns_card_ui::manage::manage;

// The equipment actions' result panel stands in until they land.
class quiet_result : public ns_equipment::select_disassemble::result {
 public:
  // Both overrides ignore their data and report success, so the disassembly flow can go on without
  // a real result panel.
  bool set_info_possible(const ns_blacksmith::disassemble_expect_data*) override { return true; }
  bool set_info(const ns_blacksmith::disassemble_result_data*) override { return true; }
};

class card_care_join : public e2e_support::composed_client_test {
 protected:
  // The test puts its own build_result into a shared links object, so the defaults return here
  // before the base fixture tears the client down.
  void TearDown() override {
    ns_equipment::select_disassemble::select_disassemble_links::instance().reset_to_defaults();
    composed_client_test::TearDown();
  }
  ns_popup::popup_mgr& popups() { return ns_popup::popup_mgr::instance(); }
  // From the world map, the menu's card entry, then the MANAGE tab, tapped as a player does.
  card_manage* open_manage_tab() {
    // The plain name "btn" is searched under the card entry only. Failures here are EXPECTs, so
    // the method carries on and may return null, which the caller has to check.
    EXPECT_TRUE(tap("btn", engine::find("btn_card")));
    auto* popup = shown<card_manage>(index::CARD_MANAGE);
    if (popup) {
      EXPECT_TRUE(tap(index::CARD_MANAGE, "item_manage"));
    }
    settle();
    return popup;
  }
  // The condition is never true, so run_until uses its whole budget of 60. That gives requests,
  // answers and popup animations time to finish before the next check.
  void settle() { run_until([] { return false; }, 60, 5); }
  // Taps the popup's control, which stands on the popup's panel, then lets
  // its requests and answers through.
  void tap_in(index in_popup, std::string_view in_name) {
    // The position is checked before the tap, because a tap such as the one on "btn_close" can
    // take the popup away and leave nothing to measure.
    EXPECT_TRUE(on_panel(in_popup, in_name));
    EXPECT_TRUE(tap(in_popup, in_name)) << in_name;
    settle();
  }
  // Each way to fail returns its own message: popup not shown, control not reachable, no panel or
  // rectangle, or control outside the panel.
  static ::testing::AssertionResult on_panel(index in_popup, std::string_view in_name) {
    const engine::game_object* root = shown_root(in_popup);
    engine::game_object* control = nullptr;
    engine::vec2 centre;
    if (!root) return ::testing::AssertionFailure() << "popup " << static_cast<int>(in_popup) << " is not shown";
    if (auto found = test_support::find_reachable(in_name, root, control, centre); !found) return found;
    const engine::game_object* panel = root->find_child("img_panel");
    test_support::screen_box on{}, box{};
    if (!panel || !test_support::screen_box_of(*panel, on) || !test_support::screen_box_of(*control, box))
      return ::testing::AssertionFailure() << "no panel or rectangle for " << in_name;
    // Touching edges count as inside. On a panel from 100 to 500 across, a control from 480 to 520
    // fails because 520 is past the right edge, even though its centre, the point a tap would aim
    // at, lies on the panel.
    if (box.left >= on.left && box.right <= on.right && box.bottom >= on.bottom && box.top <= on.top)
      return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << test_support::path_of(control) << " at " << test_support::box_text(box)
                                         << " lies off its panel at " << test_support::box_text(on);
  }
  // Confirms the common confirm popup with its own button.
  void confirm() {
    // A failed ASSERT leaves only this helper. The test is marked as failed but its body goes on
    // to the next statement.
    ASSERT_NE(shown<ns_popup::popup>(index::COMMON_CONFIRM_POPUP), nullptr);
    tap_in(index::COMMON_CONFIRM_POPUP, "btn_confirm");
  }
  // The popup once it shows and has finished its opening.
  template <class P>
  P* shown(index in_index) {
    // The show test comes first, so get_item is asked only for a popup that is up. The wait's
    // outcome is ignored: the next line looks at is_show alone, so a popup still opening after 120
    // is returned too. A popup of another class than P gives null.
    run_until([&] { return popups().is_show(in_index) && !popups().get_item(in_index)->did_click(); }, 120, 1);
    return popups().is_show(in_index) ? dynamic_cast<P*>(popups().get_item(in_index)) : nullptr;
  }
  // The entry of a list that shows the card, for a tap.
  template <class Entry>
  static const engine::game_object* entry_of(const engine::game_object& in_list, int32_t in_inventory_index) {
    // Inactive entries and entries without data are passed over, so only a cell the player could
    // see is returned. The overloads below let one search serve both grids, whose entries hold
    // different data types.
    for (Entry* each : in_list.get_components_in_children<Entry>(false))
      if (each->owner()->active_in_hierarchy() && each->data() && inventory_index_of(*each->data()) == in_inventory_index)
        return each->owner();
    return nullptr;
  }
  static int32_t inventory_index_of(const tab::inventory::item_data& in_data) { return in_data.inventory_index(); }
  static int32_t inventory_index_of(const ns_card_ui::select::inven::item_data& in_data) {
    // A cell without a card gives -1, which matches neither of the cards looked up here, 3 and 7.
    return in_data.card_info() ? in_data.card_info()->inventory_index() : -1;
  }
  void tap_card(const engine::game_object& in_list, int32_t in_inventory_index) {
    const engine::game_object* entry = entry_of<tab::inventory::item>(in_list, in_inventory_index);
    ASSERT_NE(entry, nullptr) << "card " << in_inventory_index << " is not in the grid";
    EXPECT_TRUE(tap(*entry)) << "card " << in_inventory_index;
    settle();
  }
  static std::string value(const devserver::recorded_request& in_request, const std::string& in_key) {
    for (const auto& [k, v] : in_request.fields)
      if (k == in_key) return v;
    return "<none>";
  }
  void expect_player(const devserver::recorded_request& in_request) {
    EXPECT_EQ(value(in_request, "uid"), KNOWN_UID);
    // Only the presence of db_idx is checked, not its value.
    EXPECT_NE(value(in_request, "db_idx"), "<none>");
  }
};

// The steps share one open popup and depend on their order: each inner popup is closed before the
// grid is tapped again, and the disassembly comes last because it removes both cards.
TEST_F(card_care_join, the_manage_tab_reaches_slots_reinforcement_disassembly_and_the_decks_of_a_card) {
  ASSERT_TRUE(to_the_map());
  ns_card::card_info_mgr& store = ns_card::card_info_mgr_my::instance();
  for (int32_t at : {3, 7}) {
    // Client and server keep separate stores, so each card is put into both. For card 3 the server
    // gets the list "3|0", then a reinforcement at no cost.
    store.load_from_server(at, static_cast<ns_card::card_enum::index>(0), 1, 0, false, false);
    // The server holds the same card: added at level 0, then one free step up.
    const std::string inventory = std::to_string(at);
    ASSERT_TRUE(server_->apply("card_add2_req", {{"card_list", inventory + "|0"}, {"is_force", "1"}}));
    ASSERT_TRUE(server_->apply("card_reinforcement_req", {{"inven", inventory}, {"succ", "1"}, {"goods_list", "0|0|0"}}));
  }
  // Set before the multi-disassembly popup is opened. The component belongs to the object it is
  // added to; the returned pointer only refers to it.
  ns_equipment::select_disassemble::select_disassemble_links::instance().build_result = [](engine::game_object& io) {
    return static_cast<ns_equipment::select_disassemble::result*>(io.add_component<quiet_result>());
  };
  card_manage* popup = open_manage_tab();
  ASSERT_NE(popup, nullptr);
  ASSERT_EQ(popup->current_tab(), card_manage::MANAGE);
  auto* detail = popup->owner()->find_child("contents/manage/detail")->get_component<tab::detail::detail>();
  ASSERT_NE(detail, nullptr);
  // Before any cell is tapped, the detail already shows the card the store finds for index 0.
  EXPECT_EQ(detail->inventory_index(), store.get_item_using_index(0)->inventory_index());
  const engine::game_object* grid = popup->owner()->find_child("contents/manage/inventroy/list");
  ASSERT_NE(grid, nullptr);

  // More slots, paid in star stones.
  ns_user::user_info_mgr::instance().set_goods(ns_goods::goods_enum::STAR_STONE, 100000);
  tap_in(index::CARD_MANAGE, "btn_plus");
  confirm();
  const auto added = server_->requests_named("card_inventory_add_req");
  // Exactly one request: the tap and its confirmation must not send it twice.
  ASSERT_EQ(added.size(), 1u);
  expect_player(added[0]);

  // One reinforcement try of card 3, with what it needs held.
  tap_card(*grid, 3);
  EXPECT_EQ(detail->inventory_index(), 3);
  // The needs are worked out from the card as the client now holds it, so the amounts given below
  // follow the tables instead of being fixed here.
  const auto need = ns_card_blacksmith::card_blacksmith_mgr::instance().make_reinforcement_data(store.get_item(3).get());
  ASSERT_TRUE(need);
  // Gives the goods on both sides, so that the client offers the try and the server can accept it.
  // An item needed 5 times is given as 15, and a cost of 2000 as 102000.
  const auto give = [&](int32_t in_type, int32_t in_index, int64_t in_value) {
    ns_goods::goods_mgr::instance().set_goods(in_type, in_index, in_value);
    ASSERT_TRUE(server_->apply("goods_add2_req", {{"type", std::to_string(in_type)}, {"idx", std::to_string(in_index)},
                                                  {"value", std::to_string(in_value)}}));
  };
  for (const auto& item : need->need_items_list()) give(item->type(), item->index(), item->value() + 10);
  give(ns_reward::reward_enum::GOODS, need->goods_type(), need->cost() + 100000);
  // Both popups have a control of this name; the popup index decides which one is tapped. The
  // first opens the reinforcement popup, the second makes the try.
  tap_in(index::CARD_MANAGE, "btn_reinforcement");
  ASSERT_NE(shown<ns_card_ui::reinforcement::card_reinforcement>(index::CARD_REINFORCEMENT), nullptr);
  tap_in(index::CARD_REINFORCEMENT, "btn_reinforcement");
  const auto tried = server_->requests_named("card_reinforcement_req");
  ASSERT_EQ(tried.size(), 1u);
  expect_player(tried[0]);
  // Only the request is checked, not whether the step succeeded.
  EXPECT_EQ(value(tried[0], "inven"), "3");
  tap_in(index::CARD_REINFORCEMENT, "btn_close");
  EXPECT_FALSE(popups().is_show(index::CARD_REINFORCEMENT));

  // Where card 7 is placed, and out of every deck.
  tap_card(*grid, 7);
  EXPECT_EQ(detail->inventory_index(), 7);
  tap_in(index::CARD_MANAGE, "btn_equip_state");
  ASSERT_NE(shown<ns_card_ui::equip_state::card_equip_state>(index::CARD_EQUIP_STATE), nullptr);
  tap_in(index::CARD_EQUIP_STATE, "btn_unequip_all");
  confirm();
  const auto unequipped = server_->requests_named("card_equip_unequip_all_req");
  ASSERT_EQ(unequipped.size(), 1u);
  expect_player(unequipped[0]);
  EXPECT_EQ(value(unequipped[0], "inventory_index"), "7");
  const auto reloaded = server_->requests_named("card_equip_get3_req");
  ASSERT_FALSE(reloaded.empty());
  // The decks may be loaded more than once, so the last request is the one that counts, after the
  // list is known not to be empty.
  EXPECT_EQ(value(reloaded.back(), "scene"), "-1");
  tap_in(index::CARD_EQUIP_STATE, "btn_close");
  EXPECT_FALSE(popups().is_show(index::CARD_EQUIP_STATE));

  // Both cards ticked in the multi-disassembly and taken apart in one request.
  tap_in(index::CARD_MANAGE, "btn_select_disassemble");
  auto* multi = shown<ns_card_ui::select_disassemble::card_select_disassemble>(index::CARD_SELECT_DISASSEMBLE);
  ASSERT_NE(multi, nullptr);
  // This popup has its own grid with its own entry type, so tap_card, which searches the manage
  // tab's entries, does not fit here.
  const engine::game_object* cells = multi->owner()->find_child("inven/list");
  ASSERT_NE(cells, nullptr);
  for (int32_t at : {3, 7}) {
    const engine::game_object* cell = entry_of<ns_card_ui::select::inven::item>(*cells, at);
    ASSERT_NE(cell, nullptr) << "card " << at << " is not in the multi-disassembly's grid";
    EXPECT_TRUE(tap(*cell)) << "card " << at;
    settle();
  }
  tap_in(index::CARD_SELECT_DISASSEMBLE, "btn_disassemble");
  confirm();
  const auto taken = server_->requests_named("card_disassemble3_req");
  ASSERT_EQ(taken.size(), 1u);
  expect_player(taken[0]);
  // One request carries both cards, joined by a comma.
  EXPECT_EQ(value(taken[0], "inven_list"), "3,7");
  // confirm() has already let the answer through, so the client's store must have dropped both
  // cards by now.
  EXPECT_EQ(store.get_item(3), nullptr);
  EXPECT_EQ(store.get_item(7), nullptr);
}

}  // namespace
