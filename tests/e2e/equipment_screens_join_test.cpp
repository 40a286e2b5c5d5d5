// The equipment manage popup as the composed client reaches it: the world
// map menu's equipment entry opens it on a tab its store allows.
#include <gtest/gtest.h>

#include "composed_client_fixture.h"
#include "equipment_taps.h"
#include "engine/game_object.h"
#include "engine/ui_graphic.h"
#include "engine/ui_screen_bounds.h"
#include "goods/goods_mgr.h"
#include "goods/user_info_mgr.h"
#include "heroes/hero_info_mgr.h"
#include "item_screens/equipment/equipment_detail.h"
#include "item_screens/equipment/equipment_disassemble.h"
#include "item_screens/equipment/equipment_sell.h"
#include "item_screens/equipment/equipment_equip.h"
#include "item_screens/equipment/equipment_equip_confirms.h"
#include "item_screens/equipment/equipment_equip_state.h"
#include "item_screens/equipment/equipment_make_confirm.h"
#include "items/equipment_equip_info_mgr.h"
#include "items/equipment_mgr.h"
#include "item_screens/equipment/equipment_manage.h"
#include "item_screens/equipment/manage_inventory_list.h"
#include "item_screens/equipment/recipe_detail.h"
#include "item_screens/equipment/equipment_stat_list.h"
#include "items/equipment_info.h"
#include "parties/obj_make_equipment_select_detail.h"
#include "items/equipment_info_mgr.h"
#include "items/equipment_tables.h"
#include "ui/dropdown_list.h"
#include "ui/pic_enums.h"
#include "ui/popup_mgr.h"
#include "world_map/map_menu.h"

namespace {

using index = ns_popup::popup_enum::index;
using ns_equipment::manage::equipment_manage;

// Each test first reaches the map or the lobby, puts what it needs into the client's equipment
// store, then taps through the popups and checks both the store and the requests the devserver
// recorded. Item numbers from 900 up are chosen by the tests, and the same number must appear in
// the store, on the server and in the request.
class equipment_screens_join : public e2e_support::equipment_taps<e2e_support::composed_client_test> {
 protected:
  // From the world map, the menu's equipment entry tapped as a player does,
  // the popup once its opening fade is over.
  equipment_manage* open_from_the_map() {
    // The result is kept so that a failed tap is reported with its own message here, while the
    // caller still gets null and stops at its own assertion.
    const ::testing::AssertionResult tapped = tap_map_menu("btn_equipment");
    EXPECT_TRUE(tapped);
    if (!tapped) return nullptr;
    return shown<equipment_manage>(index::EQUIPMENT_MANAGE);
  }
  // The popup once shown and past its fade-in.
  template <class P>
  P* shown(index in_index) {
    // Null means either that the popup did not show within 120 frames or that it is not a P, so
    // callers must check it. The settling comes before the return because callers tap straight
    // away.
    ns_popup::popup_mgr& popups = ns_popup::popup_mgr::instance();
    if (!run_until([&] { return popups.is_show(in_index); }, 120, 1)) return nullptr;
    settle(30);
    return dynamic_cast<P*>(popups.get_item(in_index));
  }
  static std::string value(const devserver::recorded_request& in_request, const std::string& in_key) {
    for (const auto& [k, v] : in_request.fields)
      if (k == in_key) return v;
    return "<none>";
  }
};

TEST_F(equipment_screens_join, the_map_menus_equipment_entry_opens_the_manage_popup) {
  ASSERT_TRUE(to_the_map());
  auto* popup = open_from_the_map();
  ASSERT_NE(popup, nullptr);
  // The expected tab follows from what the player owns at this moment: manage with at least one
  // item, pick with an empty store.
  const bool owns_any = ns_equipment::equipment_info_mgr_my::instance().total_size() > 0;
  EXPECT_EQ(popup->current_tab(), owns_any ? equipment_manage::MANAGE : equipment_manage::PICK);
  EXPECT_TRUE(popup->owner()->find_child(owns_any ? "contents/manage" : "contents/pick")->active_self());
}

// The kind's sort chooser opens its orders on a tap; the order tapped
// remakes the grid in it.
// Every equipment of the packaged tables has its picture in its sheet,
// under the name its base row gives ("cane-7"), so no screen draws it blank.
TEST_F(equipment_screens_join, every_packaged_equipment_finds_its_picture) {
  ASSERT_TRUE(to_the_map());
  const std::vector<int32_t>* bases = ns_equipment::local_base_data::instance().index_list();
  // An empty table would let the loop below pass without looking at a single picture.
  ASSERT_TRUE(bases && !bases->empty());
  for (int32_t base : *bases)
    EXPECT_NE(ns_equipment::equipment_mgr::instance().get_pic(base), nullptr)
        << ns_equipment::equipment_mgr::instance().get_base_data(base)->filename();
}

TEST_F(equipment_screens_join, the_sort_chooser_sorts_the_grid_by_the_order_tapped) {
  ASSERT_TRUE(to_the_map());
  auto* popup = open_from_the_map();
  ASSERT_NE(popup, nullptr);
  engine::game_object* sort = nullptr;
  engine::vec2 centre;
  ASSERT_TRUE(test_support::find_reachable("sort", popup->owner(), sort, centre));
  // The inventory part sits on the chooser's parent, and it holds both the sort order and the grid
  // being checked.
  auto* part = sort->parent()->get_component<ns_equipment::manage::manage::inventory::part_equipment>();
  ASSERT_NE(part, nullptr);
  EXPECT_EQ(part->sort_type(), ns_sort::sort_enum::GRADE);
  // The count before sorting is compared again afterwards, so an order that dropped or doubled
  // items would fail.
  const int shown = part->get_list()->data_count();
  ASSERT_TRUE(tap(*sort));
  settle(2);
  const auto& orders = sort->get_component<ns_ui::dropdown_list>()->rows();
  ASSERT_EQ(orders.size(), 7u);  // grade, level, then the five stats
  // Row 1 is the level order, which differs from the grade order checked above, so the tap has to
  // change something.
  ASSERT_TRUE(tap(*orders[1]));
  settle(2);
  EXPECT_EQ(part->sort_type(), ns_sort::sort_enum::LV);
  EXPECT_EQ(part->get_list()->data_count(), shown);
  // No rows left means the chooser closed itself after the choice.
  EXPECT_TRUE(sort->get_component<ns_ui::dropdown_list>()->rows().empty());
}

// The make tab tells the player making is coming; the making part itself
// (kept for the map tool) asks for the experience and makes a recipe.
TEST_F(equipment_screens_join, the_make_tab_is_coming_soon_and_the_make_part_makes_the_first_recipe) {
  ASSERT_TRUE(to_the_map());
  // With one item owned the popup opens on the manage tab, which is the tab expected to stay
  // current after the make tab is tapped.
  ns_equipment::equipment_info_mgr_my::instance().load_from_server(900, 5, 0, 0, false, -1, false);
  equipment_manage* popup = open_from_the_map();
  ASSERT_NE(popup, nullptr);
  ASSERT_TRUE(tap(index::EQUIPMENT_MANAGE, "item_make"));
  settle(10);
  EXPECT_EQ(popup->current_tab(), equipment_manage::MANAGE);
  ASSERT_TRUE(ns_popup::popup_mgr::instance().is_show(index::COMMON_POPUP));
  // The notice has to be gone before the test goes on, or the later wait for a popup would run
  // with it still on top.
  ASSERT_TRUE(tap_until("btn_yes", [] { return !ns_popup::popup_mgr::instance().is_show(index::COMMON_POPUP); }, 120,
                        index::COMMON_POPUP));
  settle(10);
  // The experience is asked for when the make part opens, so no request here shows that the tap
  // did not open it.
  EXPECT_TRUE(server_->requests_named("equipment_make_exp_get_req").empty());
  popup->set_part(equipment_manage::MAKE);  // the map tool's way in
  settle(10);
  ASSERT_EQ(popup->current_tab(), equipment_manage::MAKE);
  // The condition is never true, so this runs to its limit and gives the server's answer time to
  // arrive; the false it returns is ignored on purpose.
  run_until([] { return false; }, 60, 5);  // the experience answer
  const auto asked = server_->requests_named("equipment_make_exp_get_req");
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(value(asked[0], "uid"), KNOWN_UID);
  EXPECT_NE(value(asked[0], "db_idx"), "<none>");
  auto* detail = popup->owner()->find_child("contents/make/detail")->get_component<ns_equipment::manage::make::detail::detail>();
  // Recipe 0 must be the one shown, since the ingredients below are counted out for it.
  ASSERT_EQ(detail->deck_index(), 0);

  // What recipe 0 takes: 2 of boss ingredient 0, 1 D, the gold.
  ns_goods::goods_mgr& goods = ns_goods::goods_mgr::instance();
  // The client's own goods are set directly, and the server is given the same amounts separately
  // below. Both sides need them: the client offers the making from its own counts, and the server
  // keeps its own.
  goods.set_goods(ns_reward::reward_enum::BOSS_INGREDIENT, 0, 2);
  goods.set_goods(ns_reward::reward_enum::EQUIPMENT_INGREDIENT, 0, 1);
  ns_user::user_info_mgr::instance().set_goods(0, 100000);
  // The server holds the same ingredients (its gold covers the price).
  ASSERT_TRUE(server_->apply("goods_add2_req", {{"type", "13"}, {"idx", "0"}, {"value", "2"}, {"detail", "test"}}));
  ASSERT_TRUE(server_->apply("goods_add2_req", {{"type", "14"}, {"idx", "0"}, {"value", "1"}, {"detail", "test"}}));
  ns_popup::popup_mgr& popups = ns_popup::popup_mgr::instance();
  // Two buttons are named btn_make, so this one is looked up under the recipe detail and the later
  // one under the confirm popup.
  ASSERT_TRUE(tap("btn_make", detail->owner()));
  ASSERT_TRUE(run_until([&] { return popups.is_show(index::EQUIPMENT_MAKE_CONFIRM); }, 120, 1));
  settle(30);  // past the fade-in
  auto* confirm = dynamic_cast<ns_equipment_make::equipment_make_confirm*>(popups.get_item(index::EQUIPMENT_MAKE_CONFIRM));
  ASSERT_NE(confirm, nullptr);
  // The size is read just before confirming, so the growth by one can come from this making alone,
  // whatever the player owned at login.
  const int before = ns_equipment::equipment_info_mgr_my::instance().total_size();
  ASSERT_TRUE(tap(index::EQUIPMENT_MAKE_CONFIRM, "btn_make"));
  run_until([] { return false; }, 60, 5);
  EXPECT_EQ(ns_equipment::equipment_info_mgr_my::instance().total_size(), before + 1);
  const auto made = server_->requests_named("equipment_make2_req");
  ASSERT_EQ(made.size(), 1u);
  EXPECT_EQ(value(made[0], "uid"), KNOWN_UID);
  // Each entry reads type|index|amount: 14|0|1 is one equipment ingredient 0, 13|0|2 is two of
  // boss ingredient 0, and 0|0|5000 is the gold. They match the goods set above, where 100000 gold
  // leaves plenty over.
  EXPECT_EQ(value(made[0], "goods_list"), "14|0|1,13|0|2,0|0|5000");
  EXPECT_EQ(value(made[0], "exp"), "20");
}

// The making screen reaches the stat list through a link, so the test calls that link directly on
// an object of its own, without opening the popup.
TEST_F(equipment_screens_join, the_object_making_detail_draws_an_items_stats_through_the_stat_list) {
  ASSERT_TRUE(reached_scene("lobby"));
  auto& store = ns_equipment::equipment_info_mgr_my::instance();
  store.load_from_server(900, 5, 0, 0, false, -1, false);
  const ns_unit::stat_data attack(ns_unit::stat_enum::ATTACK, 12.0f);
  // The item gets one known stat, attack 12, so that the first row of the list can be checked by
  // its kind.
  store.load_stat_from_server(900, &attack);
  engine::game_object* obj = engine::create_object("stat");
  const auto& link = ns_obj_make::equipment_select::obj_make_select_links::instance().stat_refresh;
  // An empty link would fail here instead of at the call below.
  ASSERT_TRUE(link);
  link(obj, store.get_info_using_inventory_index(900).get(), -1);
  auto* list = obj->get_component<ns_equipment::manage::manage::detail::stat::list>();
  ASSERT_NE(list, nullptr);
  ASSERT_GT(list->data_count(), 0);
  EXPECT_EQ(list->GetDataType(0)->stat_data().index_, ns_unit::stat_enum::ATTACK);
  EXPECT_FALSE(list->GetDataType(0)->is_hidden());
  // The store is a shared instance, so the test takes its item out itself, and the object it
  // created is destroyed by hand as well.
  store.remove_item(900, false);
  engine::destroy(obj);
}

// The level is drawn by a second link of the same set, again called on an object made here. The 7
// given to the store as the item's reinforcement must come back as the text "7".
TEST_F(equipment_screens_join, the_object_making_detail_shows_a_reinforced_items_level) {
  ASSERT_TRUE(reached_scene("lobby"));
  auto& store = ns_equipment::equipment_info_mgr_my::instance();
  store.load_from_server(901, 5, 7, 0, false, -1, false);
  engine::game_object* obj = engine::create_object("reinforcement_lv");
  const auto& link = ns_obj_make::equipment_select::obj_make_select_links::instance().reinforcement_lv_refresh;
  ASSERT_TRUE(link);
  link(obj, store.get_info_using_inventory_index(901).get(), -1);
  const auto* txt = obj->get_component<engine::text>();
  ASSERT_NE(txt, nullptr);
  EXPECT_EQ(txt->get_text(), "7");
  store.remove_item(901, false);
  engine::destroy(obj);
}

// The path is detail, hero chooser, confirm popup, request. The hero must be one whose weapon is
// not a sword, since the confirm popup expected below is the one for an unsuitable weapon.
TEST_F(equipment_screens_join, the_details_equip_button_chooses_a_hero_and_confirms_an_unsuitable_weapon) {
  ASSERT_TRUE(to_the_map());
  ns_equipment::equipment_mgr& equipment = ns_equipment::equipment_mgr::instance();
  // The search stops at the first hero whose weapon sub type is 2, because the loop also ends once
  // hero is no longer -1. If none of the 41 matches, hero stays -1 and the assertion below stops
  // the test.
  int32_t hero = -1;
  for (int32_t h = 0; h < 41 && hero < 0; ++h)
    if (equipment.get_weapon_sub_type(h) == 2) hero = h;  // a cane hero
  ASSERT_GE(hero, 0);
  // The hero is put among the player's own so that the chooser has a row for it.
  ns_unit::hero::hero_info_mgr_my::instance().load_from_server(static_cast<ns_unit::hero::hero_enum::index>(hero), 0, 1,
                                                               0, 0, 0, 0, 0, false);
  auto& store = ns_equipment::equipment_info_mgr_my::instance();
  store.load_from_server(902, 5, 0, 0, false, -1, false);  // a sword
  // The server must own item 902 too, as it receives the equip request; the entry carries the same
  // number and base 5 as the store's.
  ASSERT_TRUE(server_->apply("equipment_add2_req", {{"equipment_list", "902|5|-1"}, {"is_force", "0"}}));
  auto* detail = select("item_sword", 902);
  ASSERT_NE(detail, nullptr);
  ns_popup::popup_mgr& popups = ns_popup::popup_mgr::instance();
  ASSERT_TRUE(tap("btn_equip", detail->owner()));
  ASSERT_TRUE(run_until([&] { return popups.is_show(index::EQUIPMENT_EQUIP); }, 120, 1));
  settle(30);  // past the fade-in
  auto* chooser = dynamic_cast<ns_equipment::equipment_equip::equipment_equip*>(popups.get_item(index::EQUIPMENT_EQUIP));
  ASSERT_NE(chooser, nullptr);
  // This is the row's place in the chooser's data, not on screen: the row may lie outside the
  // view, so the wheel has to bring it in before it can be tapped.
  int at = -1;
  for (int i = 0; i < chooser->get_list()->data_count(); ++i)
    if (chooser->get_list()->GetDataType(i)->hero_index() == hero) at = i;
  ASSERT_GE(at, 0);

  // the item's own overview over the chooser
  ASSERT_TRUE(tap(*chooser->owner()->find_child("btn_info")));
  EXPECT_TRUE(run_until([&] { return popups.is_show(index::EQUIPMENT_OVERVIEW_HAVE_EQUIP); }, 120, 1));
  // The overview covers the chooser, so it must be closed before a row can be tapped.
  ASSERT_TRUE(tap_until("btn_close", [&] { return !popups.is_show(index::EQUIPMENT_OVERVIEW_HAVE_EQUIP); }, 120,
                        index::EQUIPMENT_OVERVIEW_HAVE_EQUIP));
  settle(10);

  // The hero's own row, brought into the chooser's view by the wheel.
  engine::game_object* row = wheel_to(*chooser->get_list(), at);
  ASSERT_NE(row, nullptr);
  engine::game_object* equip = row->find_child("btn_equip");
  ASSERT_NE(equip, nullptr);
  ASSERT_TRUE(tap(*equip));
  settle(40);
  ASSERT_TRUE(run_until([&] { return popups.is_show(index::EQUIPMENT_EQUIP_CONFIRM); }, 120, 1));
  // The confirm popup replaces the chooser; the two are not shown together.
  EXPECT_FALSE(popups.is_show(index::EQUIPMENT_EQUIP));
  settle(30);  // past the fade-in
  auto* confirm = dynamic_cast<ns_equipment::equipment_equip_confirm*>(popups.get_item(index::EQUIPMENT_EQUIP_CONFIRM));
  ASSERT_NE(confirm, nullptr);
  ASSERT_TRUE(tap(index::EQUIPMENT_EQUIP_CONFIRM, "btn_equip"));
  run_until([] { return false; }, 60, 5);
  const auto sent = server_->requests_named("equipment_equip_set_req");
  // Exactly one request, sent after the confirmation, carries the hero found above and the item's
  // number.
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(value(sent[0], "uid"), KNOWN_UID);
  EXPECT_EQ(value(sent[0], "hero"), std::to_string(hero));
  EXPECT_EQ(value(sent[0], "type"), "0");
  EXPECT_EQ(value(sent[0], "inven"), "902");
  // Looking the hero up by item shows that the client recorded the equipping as well, beyond
  // sending it.
  EXPECT_EQ(ns_equipment_equip::equipment_equip_info_mgr_my::instance().get_hero_index(-1, 902), hero);
  store.remove_item(902, false);
}

// The detail's sale and disassembly buttons, each through its popup to the
// request the server records.
// The equip state lists more scenes than its view holds: the wheel brings
// the last scene's row into view and its button chooses a hero for that
// scene; a drag brings the first row back, and its button takes a tap too.
TEST_F(equipment_screens_join, every_scene_row_of_the_equip_state_is_reached_by_the_wheel_and_a_drag) {
  ASSERT_TRUE(to_the_map());
  // The item exists in the client's store alone, which is enough because this test opens choosers
  // but never equips anything.
  ns_equipment::equipment_info_mgr_my::instance().load_from_server(903, 5, 0, 0, false, -1, false);
  auto* detail = select("item_sword", 903);
  ASSERT_NE(detail, nullptr);
  ns_popup::popup_mgr& popups = ns_popup::popup_mgr::instance();
  ASSERT_TRUE(tap("btn_equip_state", detail->owner()));
  auto* state = shown<ns_equipment::equipment_equip_state::equipment_equip_state>(index::EQUIPMENT_EQUIP_STATE);
  ASSERT_NE(state, nullptr);
  const auto* rows = state->get_list();
  ASSERT_GT(rows->data_count(), 1);
  // The scene is read from the list's data, so it is known before its row is in view, and the
  // chooser opened from that row can be checked against it.
  const int32_t last_scene = rows->GetDataType(rows->data_count() - 1)->scene_index();
  engine::game_object* last = wheel_to_last(*rows);
  ASSERT_NE(last, nullptr) << "the wheel never brings the last scene into view";
  // Every scene row has a btn_equip, so the search is confined to this row.
  ASSERT_TRUE(tap("btn_equip", last));
  auto* chooser = shown<ns_equipment::equipment_equip::equipment_equip>(index::EQUIPMENT_EQUIP);
  ASSERT_NE(chooser, nullptr);
  EXPECT_EQ(chooser->scene_index(), last_scene);
  // The chooser is taken away so that the drag below lands on the equip state's list.
  popups.remove_item(std::vector<index>{index::EQUIPMENT_EQUIP});
  settle(5);

  // A drag downwards over the rows, as a person pulls the list back to its top.
  engine::screen_rect view, box;
  ASSERT_TRUE(engine::screen_bounds_of(*rows->owner(), view));
  // Gives the first row when it lies wholly inside the view, allowing one unit at either edge, and
  // null when it has no item or no bounds. Heights grow upwards: with a view from 100 to 500, a
  // row whose top is 500.5 counts as inside, one whose top is 502 does not.
  const auto first_in_view = [&]() -> engine::game_object* {
    auto* item = rows->GetItemType(0);
    if (!item || !engine::screen_bounds_of(*item->owner(), box)) return nullptr;
    return box.top <= view.top + 1.0f && box.bottom >= view.bottom - 1.0f ? item->owner() : nullptr;
  };
  // Were the first row visible already, the loop below would not drag at all and the test would
  // prove nothing.
  ASSERT_EQ(first_in_view(), nullptr) << "the first row shows while the last one does";
  // One pull covers the view's height less ten units at each end, which may fall short of the top,
  // so up to four are made. The settling lets the list come to rest before the row is measured
  // again.
  for (int pull = 0; pull < 4 && first_in_view() == nullptr; ++pull) {
    test_support::drag({view.centre().x, view.top - 10.0f}, {view.centre().x, view.bottom + 10.0f}, tap_step());
    settle(20);
  }
  engine::game_object* first = first_in_view();
  ASSERT_NE(first, nullptr) << "a drag never brings the first scene back";
  ASSERT_TRUE(tap("btn_equip", first));
  chooser = shown<ns_equipment::equipment_equip::equipment_equip>(index::EQUIPMENT_EQUIP);
  ASSERT_NE(chooser, nullptr);
  // The chooser must now carry the first row's scene, which shows that a row dragged back still
  // answers with its own data.
  EXPECT_EQ(chooser->scene_index(), rows->GetDataType(0)->scene_index());
}

// Selling and disassembling take the same steps, so one loop runs both, with the popup and request
// name as the differences.
TEST_F(equipment_screens_join, the_details_sell_and_disassemble_buttons_send_their_requests) {
  ASSERT_TRUE(to_the_map());
  auto& store = ns_equipment::equipment_info_mgr_my::instance();
  ns_popup::popup_mgr& popups = ns_popup::popup_mgr::instance();
  struct action {
    index popup;
    const char* request;
  };
  for (const action& a : {action{index::EQUIPMENT_SELL, "equipment_sell_req"},
                          action{index::EQUIPMENT_DISASSEMBLE, "equipment_disassemble2_req"}}) {
    // The item is given again on each pass, to the client and to the server, because the pass
    // before has used it up.
    store.load_from_server(903, 5, 0, 0, false, -1, false);  // a D sword
    ASSERT_TRUE(server_->apply("equipment_add2_req", {{"equipment_list", "903|5|-1"}, {"is_force", "0"}}));
    auto* detail = select("item_sword", 903);
    ASSERT_NE(detail, nullptr) << a.request;
    const bool is_sale = a.popup == index::EQUIPMENT_SELL;
    // The detail and the popup it opens use the same button name, so the first tap is confined to
    // the detail and the second to the popup.
    ASSERT_TRUE(tap(is_sale ? "btn_sell" : "btn_disassemble", detail->owner())) << a.request;
    ASSERT_TRUE(run_until([&] { return popups.is_show(a.popup); }, 120, 1)) << a.request;
    settle(30);  // past the fade-in
    ASSERT_TRUE(tap(a.popup, is_sale ? "btn_sell" : "btn_disassemble")) << a.request;
    run_until([] { return false; }, 60, 5);
    // The item must have left the client's store by the time the request is checked.
    EXPECT_EQ(store.get_info_using_inventory_index(903), nullptr) << a.request;
    const auto sent = server_->requests_named(a.request);
    ASSERT_EQ(sent.size(), 1u) << a.request;
    EXPECT_EQ(value(sent[0], "uid"), KNOWN_UID);
    EXPECT_EQ(value(sent[0], "inven_list"), "903");
    EXPECT_NE(value(sent[0], "db_idx"), "<none>");
    if (is_sale) {
      EXPECT_EQ(value(sent[0], "goods_value"), "150");  // a D sword unreinforced
    } else {
      // Finding the text at position 0 is a prefix test: "14|0|3" passes and "13|0|3" does not.
      // The type and index are fixed this way while the amount is left open.
      EXPECT_EQ(value(sent[0], "ingredient_list").rfind("14|0|", 0), 0u) << value(sent[0], "ingredient_list");
    }
    // Whatever is still open is closed, so that the second pass starts from the map like the
    // first.
    popups.hide_all(true);
    settle(30);
  }
}

}  // namespace
