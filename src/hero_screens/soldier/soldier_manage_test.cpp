// SOLDIER_MANAGE over the packaged tables: the popup's refusals, scene and
// stat panel rules, and the MANAGE tab's grid (padding, the one framed
// cell, the first selection, sorts keeping the selection).
#include <gtest/gtest.h>

#include "frame/scene_enum.h"
#include "goods/goods_mgr.h"
#include "goods/user_info_mgr.h"
#include "hero_screens/hero_screen_texts.h"
#include "hero_screens/soldier/count_limit_soldier.h"
#include "hero_screens/soldier/soldier_buy_offer.h"
#include "hero_screens/hero_manage/hero_manage_test_fixture.h"
#include "hero_screens/soldier/soldier_manage.h"
#include "hero_screens/soldier/soldier_manage_shop.h"
#include "hero_screens/soldier/soldier_manage_tab.h"
#include "heroes/soldier_info_mgr.h"
#include "heroes/unit_level_mgr.h"
#include "ui/tutorial_mgr.h"
#include "units/unit_mgr.h"

namespace {

using namespace hero_manage_test;
using ns_soldier_ui::manage::soldier_manage;
namespace tab = ns_soldier_ui::manage::manage;

// Packaged kinds: 0 a NORMAL first job, 5 SPECIAL.
constexpr int32_t NORMAL_KIND = 0, SPECIAL_KIND = 5;

// Every helper below reads popup_, which only open_on fills, so a test opens the popup through it
// before asking for the tab, the grid or the stat panel.
class soldier_manage_popup : public fixture {
 protected:
  // The store is loaded with experience, not with a level: get_exp turns the wanted level into the
  // experience to load, so a soldier meant to be level 20 gets whatever the level table gives for
  // 20.
  static void own_lv(int32_t in_inventory, int32_t in_kind, int32_t in_lv) {
    const int32_t exp = ns_unit::unit_level_mgr::instance().get_exp(ns_unit::unit_enum::SOLDIER, in_lv);
    ns_unit::soldier::soldier_info_mgr_my::instance().load_from_server(
        in_inventory, ns_unit::soldier::soldier_enum::index(in_kind), exp, 0, false, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 0);
  }
  // A refused open leaves popup_ null as well as returning null, which is why the tests assert the
  // result before they use any other helper.
  soldier_manage* open_on(int32_t in_scene, soldier_manage::type in_tab) {
    popup_ = open<soldier_manage>(idx::SOLDIER_MANAGE, {in_scene, in_tab});
    return popup_;
  }
  tab::manage* manage_tab() const { return part<tab::manage>(popup_, "contents/manage"); }
  tab::inventory::list* grid() const { return manage_tab()->inventory_panel()->grid(); }
  // Soldier cells, empty cells and the inventory indexes of the framed cells on screen.
  struct cells {
    // The two counts cover the whole data list, while framed covers only the cells the list view
    // has on screen.
    int soldiers = 0, empty = 0;
    std::vector<int32_t> framed;
  };
  // Frames are read from the cells themselves, not from the data's select flag, so a frame left
  // behind on an old cell shows up as a second entry in framed.
  cells read_cells() const {
    cells out;
    // The conditional yields one of the two counters itself, and the ++ after the parentheses
    // raises it: a negative inventory index counts as empty, 0 and above as a soldier.
    for (int i = 0; i < grid()->data_count(); ++i) (grid()->GetDataType(i)->inventory_index() < 0 ? out.empty : out.soldiers)++;
    for (int slot = 0; slot < grid()->item_count(); ++slot)
      if (auto* cell = grid()->item_at(slot); cell && cell->data() && cell->is_select_shown())
        out.framed.push_back(cell->inventory_index());
    return out;
  }
  // Sends the event straight from the unit manager instead of clicking a button, so it can also be
  // sent on tabs where the panel must stay closed.
  static void press_stat(bool in_is_show) {
    ns_unit::unit_mgr::instance().dispatch_stat_show(ns_unit::unit_enum::SOLDIER, in_is_show);
  }
  bool stat_shown() const { return active(popup_, "stat"); }

  soldier_manage* popup_ = nullptr;
};

TEST_F(soldier_manage_popup, one_entry_is_refused_and_a_scene_outside_battle_serves_the_game_party) {
  // The list holds a scene but no tab, so the popup must refuse it and stay hidden.
  EXPECT_EQ(open<soldier_manage>(idx::SOLDIER_MANAGE, {S::GAME}), nullptr);
  EXPECT_FALSE(is_shown(idx::SOLDIER_MANAGE));
  ASSERT_NE(open_on(S::LOBBY, soldier_manage::PARTY), nullptr);
  EXPECT_EQ(popup_->scene_index(), S::GAME);
  EXPECT_EQ(popup_->current_type(), soldier_manage::PARTY);
  for (const char* name : {"item_manage", "item_party", "item_shop_normal", "item_shop_special"})
    EXPECT_TRUE(popup_->owner()->find_child(std::string("contents/tab/") + name)) << name;
}

TEST_F(soldier_manage_popup, the_grid_pads_to_twenty_cells) {
  // Each pair is soldiers owned and empty cells expected: 3 soldiers need 20 - 3 = 17 empty cells,
  // while 25 are already past the minimum and get none.
  for (const auto& c : {std::pair{3, 17}, std::pair{25, 0}}) {
    // The second round reuses the inventory indexes from 0 up, so the store is emptied first and
    // holds only that round's soldiers.
    ns_unit::soldier::soldier_info_mgr_my::instance().reset();
    for (int32_t i = 0; i < c.first; ++i) own_soldier(i, NORMAL_KIND);
    ASSERT_NE(open_on(S::GAME, soldier_manage::MANAGE), nullptr);
    const cells got = read_cells();
    EXPECT_EQ(got.soldiers, c.first);
    EXPECT_EQ(got.empty, c.second);
    // The popup is closed and given time to go, so that the next round opens it anew over the
    // changed store.
    mgr().hide(idx::SOLDIER_MANAGE, false);
    step(30);
  }
}

TEST_F(soldier_manage_popup, the_first_visit_selects_the_stores_first_soldier_and_sorts_keep_the_selection) {
  // Store order [7, 2]; by type the SPECIAL soldier 2 comes first.
  own_lv(7, NORMAL_KIND, 20);
  own_lv(2, SPECIAL_KIND, 1);
  ASSERT_NE(open_on(S::GAME, soldier_manage::MANAGE), nullptr);
  // The grid opens ordered by type and shows soldier 2 first, but the default selection comes from
  // the store's order, so the frame belongs on soldier 7 in the second cell.
  EXPECT_EQ(grid()->GetDataType(0)->inventory_index(), 2);
  EXPECT_EQ(read_cells().framed, std::vector<int32_t>{7});
  EXPECT_EQ(manage_tab()->inventory_index(), 7);
  EXPECT_TRUE(active(popup_, "contents/manage/detail"));

  // By level soldier 7 leads; the selection and its single frame follow it.
  manage_tab()->inventory_panel()->sort_list()->set_current_sort_type(ns_sort::sort_enum::LV);
  step(5);
  // Soldier 7 is level 20 and soldier 2 level 1, so the cells swap places; the frame has to move
  // with the soldier and not stay on the cell position.
  EXPECT_EQ(grid()->GetDataType(0)->inventory_index(), 7);
  EXPECT_EQ(read_cells().framed, std::vector<int32_t>{7});

  // A cell click selects through the soldier manager; an empty cell does nothing.
  grid()->GetItemType(1)->owner()->get_component<engine::button>()->click();
  step(5);
  // After the level sort the order is [7, 2], so cell 1 was soldier 2 and the click moves both the
  // detail panel and the frame to it.
  EXPECT_EQ(manage_tab()->inventory_index(), 2);
  EXPECT_EQ(read_cells().framed, std::vector<int32_t>{2});
  // With two soldiers in cells 0 and 1, cell 2 is the first padding cell; its inventory index is
  // -1 and the selection stays on 2.
  grid()->GetItemType(2)->onClick();
  EXPECT_EQ(manage_tab()->inventory_index(), 2);
}

TEST_F(soldier_manage_popup, the_stat_panel_shows_only_on_manage_and_never_survives_a_switch) {
  // A soldier is owned from the start, so the refusal on the PARTY tab comes from the tab and not
  // from having nobody to show.
  own_lv(0, NORMAL_KIND, 5);
  ASSERT_NE(open_on(S::GAME, soldier_manage::PARTY), nullptr);
  press_stat(true);
  EXPECT_FALSE(stat_shown());
  popup_->onClickTab(soldier_manage::MANAGE);
  step(5);
  press_stat(true);
  EXPECT_TRUE(stat_shown());
  popup_->onClickTab(soldier_manage::SHOP_NORMAL);
  step(5);
  // No hide event was sent here: the tab switch alone has to close the panel.
  EXPECT_FALSE(stat_shown());
}

TEST_F(soldier_manage_popup, changes_while_the_tab_is_hidden_are_applied_at_its_next_visit) {
  own_soldier(0, NORMAL_KIND);
  ASSERT_NE(open_on(S::GAME, soldier_manage::MANAGE), nullptr);
  popup_->onClickTab(soldier_manage::SHOP_NORMAL);
  own_soldier(1, NORMAL_KIND);
  // The event carries the soldier's kind, not an inventory index. The tab is hidden at this point,
  // so it may only note that its grid is out of date.
  ns_unit::soldier::soldier_mgr::instance().dispatch_buy_complete(NORMAL_KIND);
  EXPECT_TRUE(manage_tab()->need_refresh_inventory());
  // The purchase adds a cell but leaves the selected soldier 0 as it was, so the detail panel has
  // nothing to redraw.
  EXPECT_FALSE(manage_tab()->need_refresh_detail());
  popup_->onClickTab(soldier_manage::MANAGE);
  step(5);
  EXPECT_FALSE(manage_tab()->need_refresh_inventory());
  EXPECT_EQ(read_cells().soldiers, 2);
  // The rebuild keeps soldier 0 selected; the newly bought soldier 1 does not take the frame.
  EXPECT_EQ(read_cells().framed, std::vector<int32_t>{0});
}

TEST_F(soldier_manage_popup, the_counter_prices_places_and_buys_only_what_is_held) {
  using ns_soldier_ui::count_limit_soldier;
  // The expected prices rise by 200 for each full 20 places above 100: size 110 is still in the
  // first step and costs 200, 120 starts the second at 400, and 280 is nine steps up at 2000. At
  // 300 the result is -1, as no more places are sold.
  for (const auto& [size, cost] :
       {std::pair{100, 200}, std::pair{110, 200}, std::pair{120, 400}, std::pair{280, 2000}, std::pair{300, -1}})
    EXPECT_EQ(count_limit_soldier::get_add_cost(size), cost) << size;

  own_soldier(0, NORMAL_KIND);
  ASSERT_NE(open_on(S::GAME, soldier_manage::MANAGE), nullptr);
  const std::string path = "contents/manage/inventory/count_limit";
  EXPECT_EQ(text_at(popup_, path + "/txt_count"), "1/100");
  auto* counter = part<count_limit_soldier>(popup_, path);
  ASSERT_NE(counter, nullptr);
  ASSERT_TRUE(counter->show_add_confirm_popup());
  step(14);
  const std::string price = ns_goods::goods_mgr::instance().str_cost(ns_goods::goods_enum::STAR_STONE, 200, true);
  // The text takes the places added, the size now, the size afterwards and the price: 20, 100, 120
  // and 200 stones.
  EXPECT_EQ(text_at(mgr().get_item(idx::COMMON_CONFIRM_POPUP), "txt_desc"),
            ns_hero_ui::str_key("SLOT_ADD_CONFIRM", {"20", "100", "120", "<color=#FF0000>" + price + "</color>"}));

  // 150 stones are less than the price of 200, so confirming the popup that is already open must
  // send no request.
  ns_user::user_info_mgr::instance().set_goods(ns_goods::goods_enum::STAR_STONE, 150);
  step(30);
  click(mgr().get_item(idx::COMMON_CONFIRM_POPUP), "btn_confirm");
  step(30);
  drain();
  EXPECT_TRUE(sent("soldier_inventory_add_req").empty()) << "short of stones: nothing sent";
  ns_user::user_info_mgr::instance().set_goods(ns_goods::goods_enum::STAR_STONE, 200);
  // The handler is called directly with the price as its one argument. The balance is now exactly
  // 200, which covers the cost, so one request goes out.
  counter->onInventoryAdd(std::make_shared<std::vector<std::any>>(std::vector<std::any>{200}));
  drain();
  ASSERT_EQ(sent("soldier_inventory_add_req").size(), 1u);
  EXPECT_FALSE(value(sent("soldier_inventory_add_req")[0], "uid").empty());

  // A purchase redraws the count at once: the 100th soldier reads full, in red.
  auto& store = ns_unit::soldier::soldier_info_mgr_my::instance();
  store.inventory_count_set(100, false);
  // Soldier 0 is already owned, so indexes 1 to 99 bring the store to exactly 100.
  for (int32_t i = 1; i < 100; ++i) own_soldier(i, NORMAL_KIND);
  ns_unit::soldier::soldier_mgr::instance().dispatch_buy_complete(NORMAL_KIND);
  EXPECT_EQ(text_at(popup_, path + "/txt_count"), "<color=#FF0000>100</color>/100");

  store.inventory_count_set(300, false);
  ns_unit::soldier::soldier_mgr::instance().dispatch_inventory_refresh();
  // 300 is the size whose price is -1, so the plus button disappears, and asking for the popup
  // directly is refused too.
  EXPECT_FALSE(active(popup_, path + "/btn_plus"));
  EXPECT_FALSE(counter->show_add_confirm_popup());
}

TEST_F(soldier_manage_popup, the_shops_offer_first_jobs_and_unowned_special_kinds) {
  namespace shop = ns_soldier_ui::manage::manage_shop;
  ASSERT_NE(open_on(S::GAME, soldier_manage::SHOP_NORMAL), nullptr);
  // Looks the shop up and reads its list on each call, so the same lambda shows the offers before
  // and after a purchase.
  const auto offers = [&](const char* in_part) {
    std::vector<int32_t> kinds;
    const shop::list* list = part<shop::shop>(popup_, std::string("contents/") + in_part)->offers();
    for (int i = 0; i < list->data_count(); ++i) kinds.push_back(list->GetDataType(i)->soldier_index());
    return kinds;
  };
  EXPECT_EQ(offers("shop_normal"), std::vector<int32_t>{NORMAL_KIND}) << "later jobs are reached by job change";
  popup_->onClickTab(soldier_manage::SHOP_SPECIAL);
  step(5);
  EXPECT_EQ(offers("shop_special"), std::vector<int32_t>{SPECIAL_KIND});
  const shop::item* offer = part<shop::shop>(popup_, "contents/shop_normal")->offers()->GetItemType(0);
  ASSERT_NE(offer, nullptr);
  // Searching backwards from position 0 can only match at the very start, so a result of 0 means
  // the description begins with "- ".
  EXPECT_EQ(text_at(popup_, "contents/shop_normal/list/" + offer->owner()->name() + "/txt_desc").rfind("- ", 0), 0u);

  // The soldier goes into the store before the event is sent, because the shops work out their
  // offers from what is owned when they hear of the purchase.
  own_soldier(0, SPECIAL_KIND);
  ns_unit::soldier::soldier_mgr::instance().dispatch_buy_complete(SPECIAL_KIND);
  EXPECT_TRUE(offers("shop_special").empty()) << "a player holds one of each special kind";
  EXPECT_EQ(offers("shop_normal"), std::vector<int32_t>{NORMAL_KIND});
}

TEST_F(soldier_manage_popup, a_ground_kind_without_a_ground_hero_asks_twice_before_buying) {
  namespace shop = ns_soldier_ui::manage::manage_shop;
  ns_user::user_info_mgr::instance().set_goods(ns_goods::goods_enum::GOLD, 100000);
  ASSERT_NE(open_on(S::GAME, soldier_manage::SHOP_NORMAL), nullptr);
  // The second question depends on this: it is asked only when no hero can lead the kind being
  // bought.
  ASSERT_FALSE(ns_soldier_ui::buy_offer::is_exist_hero(0)) << "the fixture owns no ground hero";
  shop::item* offer = part<shop::shop>(popup_, "contents/shop_normal")->offers()->GetItemType(0);
  ASSERT_NE(offer, nullptr);
  offer->btn_obj()->get_component<engine::button>()->click();
  step(30);
  ns_popup::popup* first = mgr().get_item(idx::COMMON_CONFIRM_POPUP);
  ASSERT_NE(first, nullptr);
  EXPECT_NE(text_at(first, "txt_desc").find(ns_unit::soldier::soldier_mgr::instance().str_name(NORMAL_KIND)),
            std::string::npos);
  click(first, "btn_confirm");
  step(30);
  // Both questions use the same popup index, so the popup is fetched again after the first
  // confirmation and told apart by its text.
  ns_popup::popup* second = mgr().get_item(idx::COMMON_CONFIRM_POPUP);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(text_at(second, "txt_desc"),
            ns_hero_ui::str_key("SOLDIER_BUY_HERO_NONE_CONFIRM", {text_of("POS_GROUND")}));
  const auto& store = ns_unit::soldier::soldier_info_mgr_my::instance();
  EXPECT_EQ(store.count(), 0) << "nothing bought before the second confirmation";
  click(second, "btn_confirm");
  step(30);
  EXPECT_EQ(store.count(), 1);
  // The price of 1000 gold is taken once, although two confirmations were given.
  EXPECT_EQ(ns_user::user_info_mgr::instance().get_goods(ns_goods::goods_enum::GOLD), 100000 - 1000);
}

// The tutorial's find of a buy button: a kind the shop lists, else the tutorial ends.
TEST_F(soldier_manage_popup, the_tutorials_buy_button_find_ends_it_for_a_kind_not_offered) {
  using ns_tutorial::tutorial_enum;
  auto& tutorial = ns_tutorial::tutorial_mgr::instance();
  // The tutorial manager is shared by the whole process, so it is reset here and again at the end
  // to keep state from passing between tests.
  tutorial.reset_for_test();
  int ended = 0;
  auto hook = tutorial.event_end.connect([&ended](tutorial_enum::index, bool) { ++ended; });
  ASSERT_NE(open_on(S::GAME, soldier_manage::SHOP_NORMAL), nullptr);
  // ended_after is a running total, so the order of the rows matters: the listed NORMAL kind
  // leaves it at 0, then the SPECIAL kind, absent from this shop, raises it to 1.
  const struct {
    tutorial_enum::state::value state;
    int32_t data;
    int ended_after;
  } finds[] = {{tutorial_enum::state::FIND_SOLDIER_BUY_BTN, NORMAL_KIND, 0},
               {tutorial_enum::state::FIND_SOLDIER_BUY_BTN, SPECIAL_KIND, 1}};
  for (const auto& f : finds) {
    tutorial.dispatch_state_change(f.state, f.data);
    EXPECT_EQ(ended, f.ended_after) << f.data;
  }
  tutorial.reset_for_test();
}

}  // namespace
