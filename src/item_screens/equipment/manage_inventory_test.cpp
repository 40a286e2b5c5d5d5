// The manage tab's part and kind grids in the popup, over the packaged
// tables and the devserver on loopback: the default choice, the two click
// modes, the click-count reset and the new mark.
#include <gtest/gtest.h>

#include "item_screens/equipment/equipment_equip.h"

#include <any>
#include <vector>

#include "engine/game_object.h"
#include "frame/game_info_mgr.h"
#include "hero_screens/screen_nodes.h"
#include "goods/counted_stores.h"
#include "goods/goods_mgr.h"
#include "goods/user_info_mgr.h"
#include "item_screens/equipment/analyze_result.h"
#include "item_screens/equipment/btn_analyze_count.h"
#include "item_screens/equipment/count_limit_equipment.h"
#include "item_screens/equipment/equipment_inventory.h"
#include "item_screens/equipment/equipment_screens_test_fixture.h"
#include "item_screens/equipment/manage_inventory_list.h"
#include "ui/pic_enums.h"
#include "ui/popup_mgr.h"
#include "ui/popup_templates.h"

namespace {

using namespace equipment_screens_test;
namespace inv = ns_equipment::manage::manage::inventory;

// Tests here read rows and popups through these helpers and not through kept pointers, because a
// refresh can rebind a row to another item and a hidden popup may still be registered.
class manage_grid : public equipment_manage_popup {
 protected:
  void SetUp() override {
    equipment_manage_popup::SetUp();
  }
  void TearDown() override {
    // The click mode lives in a singleton that outlasts the test, so a test that switched to
    // single clicks has to put double clicks back for the next one.
    game_info_mgr::instance().set_use_double_click(true);
    equipment_manage_popup::TearDown();
  }
  static inv::list* grid(const equipment_manage* in_popup, const char* in_kind) {
    return part<inv::list>(in_popup, std::string("contents/manage/inventory/") + in_kind + "/list");
  }
  // Finds a row by its item and not by its position, and gives null when no bound row shows that
  // item. Callers here use the result unchecked, so the item has to be in the grid.
  static inv::item* row_of(const inv::list* in_list, int32_t in_inventory_index) {
    for (int i = 0; i < in_list->data_count(); ++i)
      if (inv::item* row = in_list->GetItemType(i); row && row->inventory_index() == in_inventory_index) return row;
    return nullptr;
  }
  // The hero chooser shown for the item, null when it is not.
  static ns_equipment::equipment_equip::equipment_equip* chooser() {
    // Being registered is not enough: the popup must also be shown, so a chooser that was hidden
    // but still exists counts as closed.
    auto* popup = dynamic_cast<ns_equipment::equipment_equip::equipment_equip*>(mgr().get_item(index::EQUIPMENT_EQUIP));
    return popup && is_shown(index::EQUIPMENT_EQUIP) ? popup : nullptr;
  }
  static int equip_opened() { return chooser() ? 1 : 0; }
  void close_equip() {
    mgr().hide(index::EQUIPMENT_EQUIP, false);
    step(2);
  }
};

TEST_F(manage_grid, with_only_rings_the_first_ring_in_store_order_is_chosen_and_its_tab_shown) {
  item(31, RING);
  item(30, RING);
  equipment_manage* popup = open();
  ASSERT_NE(popup, nullptr);
  auto* panel = part<inv::inventory>(popup, "contents/manage/inventory");
  EXPECT_EQ(panel->current_tab(), inv::inventory::RING);
  inv::list* rings = grid(popup, "ring");
  ASSERT_NE(rings, nullptr);
  EXPECT_EQ(rings->data_count(), 2);
  ASSERT_TRUE(rings->select_item_data());
  // The expected index is read from the store and not written as 30 or 31, so the test holds
  // whichever of the two the store puts first.
  EXPECT_EQ(rings->select_item_data()->inventory_index(),
            ns_equipment::equipment_info_mgr_my::instance().get_item(ns_equipment::equipment_enum::type::RING)->index_list().front());
  EXPECT_TRUE(active(popup, "contents/manage/detail/contents"));
  EXPECT_NE(text_at(popup, "contents/manage/setting_scene"), "");
}

TEST_F(manage_grid, the_selected_row_clicked_again_or_a_double_click_opens_equipping) {
  item(10, SWORD);
  item(11, SWORD);
  struct mode {
    bool double_click;
    // Counted after the selecting click: one further click in single mode, two in double mode.
    int clicks_to_open;  // on the row once it is selected (the selection rebinds it)
    bool next_click_opens;
  };
  // Single clicks: the first selects, the next on the selected row opens, and so does another.
  // Double clicks: two within 0.4 s open; one more within them does nothing.
  for (const mode& m : {mode{false, 1, true}, mode{true, 2, false}}) {
    SCOPED_TRACE(m.double_click ? "double clicks" : "single clicks");
    game_info_mgr::instance().set_use_double_click(m.double_click);
    equipment_manage* popup = open();
    ASSERT_NE(popup, nullptr);
    inv::list* swords = grid(popup, "sword");
    ASSERT_EQ(swords->data_count(), 2);
    inv::item* second = swords->GetItemType(1);
    ASSERT_NE(second, nullptr);
    // The index is kept, not the row, because selecting rebinds rows; each later click looks the
    // row up again with row_of.
    const int32_t chosen = second->inventory_index();
    second->onClick();
    EXPECT_EQ(swords->select_item_data()->inventory_index(), chosen) << "selected through the detail's refresh";
    step(2);
    EXPECT_EQ(equip_opened(), 0);
    // No step() runs between these clicks, so in double mode both fall inside the 0.4 s window.
    for (int i = 0; i < m.clicks_to_open; ++i) row_of(swords, chosen)->onClick();
    step(10);
    ASSERT_NE(chooser(), nullptr);
    EXPECT_EQ(chooser()->scene_index(), S::GAME);
    EXPECT_EQ(chooser()->inventory_index(), chosen);
    close_equip();
    // A lone click on the row that is still selected: it opens the chooser again in single mode
    // and does nothing in double mode.
    row_of(swords, chosen)->onClick();
    step(10);
    EXPECT_EQ(equip_opened(), m.next_click_opens ? 1 : 0);
    close_equip();
    // The manage popup is closed before the next mode, so each pass starts from its own default
    // selection.
    mgr().hide(index::EQUIPMENT_MANAGE, false);
    step(30);
  }
}

TEST_F(manage_grid, the_click_count_clears_after_a_rebuild_and_leaves_a_destroyed_row_alone) {
  item(10, SWORD);
  game_info_mgr::instance().set_use_double_click(true);
  equipment_manage* popup = open();
  ASSERT_NE(popup, nullptr);
  inv::item* row = grid(popup, "sword")->GetItemType(0);
  row->onClick();
  EXPECT_EQ(row->click_count(), 1);
  // Raised while the click count is still 1, so the rebuild happens in the middle of the click
  // window.
  ns_equipment::equipment_mgr::instance().dispatch_refresh();  // the grid rebuilt, the row rebound
  step(40);
  // The same row pointer is read again: the count has to return to 0 even though the row was
  // rebound in between.
  EXPECT_EQ(row->click_count(), 0);

  row->onClick();
  mgr().hide(index::EQUIPMENT_MANAGE, false);  // the row goes before its timer ends
  // Runs past the end of the click window with the popup hidden. The pending timer must cope with
  // a row that is gone and must not open the chooser.
  step(40);
  EXPECT_EQ(equip_opened(), 0);
}

TEST_F(manage_grid, a_new_item_reports_its_mark_once) {
  // Item 10 is loaded directly, with its own flags, while 11 goes through the fixture's helper.
  // Just one of the two is expected to send a mark request.
  ns_equipment::equipment_info_mgr_my::instance().load_from_server(10, SWORD, 0, 0, false, -1, true);
  item(11, SWORD);
  equipment_manage* popup = open();  // the new sword is chosen first
  ASSERT_NE(popup, nullptr);
  inv::list* swords = grid(popup, "sword");
  game_info_mgr::instance().set_use_double_click(false);
  // Item 10 starts out selected, and in single mode a click on the selected row opens the chooser.
  // Moving the selection to 11 first makes the next click on 10 a plain selection.
  for (int i = 0; i < swords->data_count(); ++i)
    if (inv::item* row = swords->GetItemType(i); row && row->inventory_index() != 10) row->onClick();
  for (int i = 0; i < swords->data_count(); ++i)
    if (inv::item* row = swords->GetItemType(i); row && row->inventory_index() == 10) {
      row->onClick();
      EXPECT_FALSE(row->is_new_shown());
    }
  drain();
  // Item 10 has been selected twice by now, once by default and once by the click, yet one request
  // is expected in total.
  EXPECT_EQ(sent("equipment_new_set_req").size(), 1u);
}

}  // namespace

namespace {

TEST_F(manage_grid, the_counter_prices_twenty_slots_and_buys_them_only_with_the_stones) {
  struct price {
    int slots;
    int cost;
  };
  // The price stays at 200 from 100 to 110 slots, has grown to 2000 by 280, and is -1 at 300,
  // where nothing more is on sale and the plus button is hidden.
  for (const price& p : {price{100, 200}, price{110, 200}, price{280, 2000}, price{300, -1}})
    EXPECT_EQ(ns_equipment::count_limit_equipment::get_add_cost(p.slots), p.cost) << p.slots;
  item(10, SWORD);
  auto& store = ns_equipment::equipment_info_mgr_my::instance();
  store.inventory_count_set(300, false);
  equipment_manage* popup = open();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(text_at(popup, "contents/manage/inventory/count_limit/txt_count"), "1/300");
  EXPECT_FALSE(active(popup, "contents/manage/inventory/count_limit/btn_plus"));
  store.inventory_count_set(100, false);
  // The popup is already open, so the changed limit reaches the counter through this event.
  ns_equipment::equipment_mgr::instance().dispatch_inventory_refresh();
  EXPECT_TRUE(active(popup, "contents/manage/inventory/count_limit/btn_plus"));

  auto* counter = part<ns_equipment::count_limit_equipment>(popup, "contents/manage/inventory/count_limit");
  // The offer names its price in star stones, as the card and soldier counters do.
  ASSERT_TRUE(counter->show_add_confirm_popup());
  step(14);
  const std::string stones = ns_goods::goods_mgr::instance().str_cost(ns_goods::goods_enum::STAR_STONE, 200, true);
  // Makes the next check meaningful: were the cost text the bare number, finding it in the
  // description would not prove that the currency is named.
  ASSERT_NE(stones, "200");
  EXPECT_NE(text_at(mgr().get_item(index::COMMON_CONFIRM_POPUP), "txt_desc").find("<color=#FF0000>" + stones + "</color>"),
            std::string::npos);
  mgr().hide(index::COMMON_CONFIRM_POPUP, false);
  // The price travels as the single entry of a parameter list, and the handler is called directly,
  // with no press on the confirm button.
  const auto offer = std::make_shared<std::vector<std::any>>(std::vector<std::any>{200});
  // One stone short of the price of 200: no request may go out. With exactly 200 below, one must,
  // so the comparison has to accept equality.
  ns_user::user_info_mgr::instance().set_goods(ns_goods::goods_enum::STAR_STONE, 199);
  counter->onInventoryAdd(offer);
  drain();
  EXPECT_TRUE(sent("equipment_inventory_add_req").empty());
  ns_user::user_info_mgr::instance().set_goods(ns_goods::goods_enum::STAR_STONE, 200);  // exactly the price
  counter->onInventoryAdd(offer);
  drain();
  EXPECT_EQ(sent("equipment_inventory_add_req").size(), 1u);
}

TEST_F(manage_grid, the_analyse_button_counts_its_kinds_tickets) {
  namespace an = ns_equipment_analyze;
  auto& tickets = an::equipment_analyze_info_mgr::instance();
  tickets.set_item(an::equipment_analyze_enum::D, 2);
  engine::game_object* btn = engine::create_object("btn_analyze");
  ns_equipment::build_btn_analyze(*btn);
  // Reads the label anew at each call. It holds a plain pointer to the button, so it must not be
  // called after the destroy at the end.
  const auto shown = [btn] { return btn->find_child("txt_count")->get_component<engine::text>()->get_text(); };
  EXPECT_EQ(shown(), "(2/1)");
  tickets.set_item(an::equipment_analyze_enum::D, 3);
  // The store already holds 3, but the event names kind C. The label staying at 2 shows that the
  // button answers to its own kind alone.
  an::equipment_analyze_mgr::instance().dispatch_refresh(an::equipment_analyze_enum::C);  // another kind
  EXPECT_EQ(shown(), "(2/1)");
  an::equipment_analyze_mgr::instance().dispatch_refresh(an::equipment_analyze_enum::D);
  EXPECT_EQ(shown(), "(3/1)");
  // The ticket store is a singleton, so the count is put back to 0 for the tests that follow.
  tickets.set_item(an::equipment_analyze_enum::D, 0);
  engine::destroy(btn);
}

}  // namespace

namespace {

TEST_F(manage_grid, the_analysis_result_lists_the_identified_items_in_order) {
  item(10, SWORD);
  item(11, RING);
  auto& store = ns_equipment::equipment_info_mgr_my::instance();
  using items = std::vector<std::shared_ptr<ns_equipment::equipment_info>>;
  // Passes the one value as a span of length 1 over the caller's object, which lives until the
  // call returns. The result is null when the popup was not opened.
  const auto show = [this](const std::any& in_items) {
    ns_popup::popup_mgr::instance().show_using_params(index::EQUIPMENT_ANALYZE_RESULT, {&in_items, 1});
    step(30);
    return mgr().get_item(index::EQUIPMENT_ANALYZE_RESULT);
  };
  // An empty list opens nothing.
  EXPECT_EQ(show(std::any(items{})), nullptr);
  // The null between the two items must be dropped without a blank row, and 11 must stay ahead of
  // 10: the rows follow the list given, not the index.
  auto* popup = dynamic_cast<ns_equipment::analyze_result::equipment_analyze_result*>(
      show(std::any(items{store.get_info_using_inventory_index(11), nullptr, store.get_info_using_inventory_index(10)})));
  ASSERT_NE(popup, nullptr);
  const auto* rows = popup->get_list();
  ASSERT_EQ(rows->data_count(), 2);
  EXPECT_EQ(rows->GetDataType(0)->inventory_index(), 11);
  EXPECT_EQ(rows->GetDataType(1)->inventory_index(), 10);
}

}  // namespace
