// Object making's condition rows and equipment selection as the player reads
// them: the check marks and texts, what the lists offer, the default
// selection, the button's label and the clicks that place an item.
#include <gtest/gtest.h>

#include "frame/game_info_mgr.h"
#include "heroes/hero_mgr.h"
#include "items/obj_make_info_mgr.h"
#include "items/obj_make_mgr.h"
#include "items/obj_make_tables.h"
#include "parties/obj_make_condition.h"
#include "parties/obj_make_equipment_select.h"
#include "parties/party_popups_test_support.h"
#include "support/drawn_under.h"
#include "ui/popup_place.h"
#include "ui/ui_raycast_mgr.h"
#include "support/offscreen_painter.h"
#include "support/tap.h"

namespace {

using namespace party_popup_test;
using namespace ns_obj_make::equipment_select;
constexpr int32_t EQUIPMENT = ns_reward::reward_enum::EQUIPMENT;

// Recipe 0 takes one or two items; recipe 1 takes 500 of goods (0, 0).
class obj_make_select : public fixture {
 protected:
  // Jobs left by an earlier test are cleared before recipes 0 and 1 each get theirs. The inventory
  // items are known by their first number from here on: item 11 is the list entry "item_11".
  void SetUp() override {
    fixture::SetUp();
    ns_obj_make::local_data::instance().load_data();
    ns_obj_make::local_condition_data::instance().load_data();
    jobs().reset_items();
    jobs().load_from_server(0, 0, 3, 600, false);
    jobs().load_from_server(1, 0, -1, 600, false);
    // Swords 10 and 11, a cane 12.
    for (auto [index, row] : {std::pair{10, 2}, std::pair{11, 5}, std::pair{12, 0}})
      ns_equipment::equipment_info_mgr_my::instance().load_from_server(index, row, 1, 0, false, -1, false);
  }
  // The double click setting and the jobs live in singletons that outlast the fixture, so they are
  // put back here; left on, the setting would change what a second click does in the next test.
  void TearDown() override {
    game_info_mgr::instance().set_use_double_click(false);
    jobs().reset_items();
    ns_obj_make::local_data::instance().dispose();
    fixture::TearDown();
  }
  static ns_obj_make::obj_make_info_mgr& jobs() { return ns_obj_make::obj_make_info_mgr::instance(); }
  // Inventory index of the item in a slot of recipe 0, or -1 while the slot is empty. It reads the
  // job, not the popup's display.
  static int32_t placed(int32_t in_slot) {
    const auto ingredient = jobs().get_item(0)->get_ingredient_item(in_slot);
    return ingredient ? ingredient->inventory_index() : -1;
  }
  obj_make_equipment_select* open_select(int32_t in_recipe, int32_t in_slot) {
    return open<obj_make_equipment_select>(index::OBJ_MAKE_EQUIPMENT_SELECT, {in_recipe, in_slot});
  }
  static std::vector<std::string> swords(const obj_make_equipment_select* in_popup) {
    std::vector<std::string> out;
    engine::game_object* list = in_popup->owner()->find_child("contents/manage/inventory/sword/list");
    // Idle entries wait hidden in the list's pool.
    for (int i = 0; i < list->child_count(); ++i)
      if (list->child(i)->active_self()) out.push_back(std::string(list->child(i)->name()));
    return out;
  }
  // Finds an entry by its bound name, so the result is null for an item that is not offered and
  // also for one the scrolled grid has not built an entry for yet.
  static item* sword(const obj_make_equipment_select* in_popup, int32_t in_index) {
    return part<item>(in_popup, "contents/manage/inventory/sword/list/item_" + std::to_string(in_index));
  }
};

// One list is too short, one has a negative recipe and one a negative slot; each must make the
// popup refuse to open.
TEST_F(obj_make_select, bad_parameters_leave_it_empty) {
  const std::vector<std::vector<int32_t>> lists = {{0}, {-1, 0}, {0, -1}};
  for (const auto& list : lists)
    EXPECT_EQ(open<obj_make_equipment_select>(index::OBJ_MAKE_EQUIPMENT_SELECT, list), nullptr) << list.size();
}

// Sword 10 fills slot 0, so slot 1 is offered 11 alone, which is selected by default and carries
// the placing label. Opened for slot 0, the popup starts on 10, the item already there, and the
// same button takes it out.
TEST_F(obj_make_select, an_item_in_slot_0_is_not_offered_to_slot_1_and_slot_0_takes_it_out) {
  ASSERT_TRUE(jobs().add_ingredient_item(0, 0, EQUIPMENT, 10, false, false));
  obj_make_equipment_select* popup = open_select(0, 1);
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(swords(popup), std::vector<std::string>{"item_11"});
  EXPECT_EQ(popup->manage()->detail_view()->inventory_index(), 11);
  EXPECT_EQ(text_at(popup, "contents/manage/detail/contents/btn_batch/txt"), text_of("DEPLOY2"));
  mgr().hide(index::OBJ_MAKE_EQUIPMENT_SELECT, false);
  step(3);
  popup = open_select(0, 0);
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->manage()->detail_view()->inventory_index(), 10);
  EXPECT_EQ(text_at(popup, "contents/manage/detail/contents/btn_batch/txt"), text_of("UNEQUIP2"));
  popup->manage()->detail_view()->onBatchClick();
  EXPECT_EQ(placed(0), -1);
  step(30);
  EXPECT_FALSE(is_shown(index::OBJ_MAKE_EQUIPMENT_SELECT));
}

// With the setting on, the second click counts only within CLICK_COUNT_RESET_SEC, 0.4 seconds: 18
// frames are 0.3 seconds and place the item, 30 frames are 0.5 seconds and leave it merely
// selected. With the setting off, a second click after the same 30 frames does place it.
TEST_F(obj_make_select, clicks_select_then_place_by_the_double_click_setting) {
  struct click_case {
    bool double_click;
    int frames_between;  // at 60 frames a second
    int32_t expect_placed;
  };
  const click_case cases[] = {{true, 18, 11}, {true, 30, -1}, {false, 30, 11}};
  for (const click_case& c : cases) {
    // A case that placed sword 11 leaves it in slot 1; without this the case that expects -1 would
    // find it still there.
    jobs().unequip_ingredient_item(0, 1, EQUIPMENT, false, false);
    game_info_mgr::instance().set_use_double_click(c.double_click);
    obj_make_equipment_select* popup = open_select(0, 1);
    ASSERT_NE(popup, nullptr);
    sword(popup, 11)->onClick();
    step(c.frames_between);
    // The grid recycles its entries, so the entry is looked up again after the frames and not kept
    // from the first click.
    if (item* entry = sword(popup, 11)) entry->onClick();
    EXPECT_EQ(placed(1), c.expect_placed) << c.double_click << " " << c.frames_between;
    if (c.expect_placed < 0) {
      EXPECT_TRUE(active(popup, "contents/manage/inventory/sword/list/item_11/img_select"));
    }
    mgr().hide(index::OBJ_MAKE_EQUIPMENT_SELECT, false);
    step(3);
  }
}

// By taps alone: the kind tabs switch the grid, a tap on an entry picks it
// and the batch button places it.
TEST_F(obj_make_select, an_item_is_placed_by_taps_on_its_kind_tab_its_entry_and_the_batch_button) {
  make_tappable_screen({1280.0f, 720.0f});
  obj_make_equipment_select* popup = open_select(0, 1);
  ASSERT_NE(popup, nullptr);
  const engine::game_object* root = popup->owner();
  const auto frame = [this] { step(); };
  ASSERT_TRUE(test_support::tap("item_cane", root, frame));
  EXPECT_TRUE(active(popup, "contents/manage/inventory/cane"));
  EXPECT_FALSE(active(popup, "contents/manage/inventory/sword"));
  // The cane tab is open here; the other five need only be within a pointer's reach, so they are
  // looked for and not tapped.
  for (const char* kind : {"item_bow", "item_shield", "item_ring", "item_necklace", "item_sword"}) {
    engine::game_object* tab = nullptr;
    engine::vec2 centre;
    EXPECT_TRUE(test_support::find_reachable(kind, root, tab, centre)) << kind;
  }
  ASSERT_TRUE(test_support::tap("item_sword", root, frame));
  ASSERT_TRUE(test_support::tap(*sword(popup, 11)->owner(), frame));
  EXPECT_EQ(popup->manage()->detail_view()->inventory_index(), 11);
  EXPECT_TRUE(active(popup, "contents/manage/inventory/sword/list/item_11/img_select"));
  // The entry was tapped once, which only selects it, so the placement checked next comes from the
  // button.
  ASSERT_TRUE(test_support::tap("btn_batch", root, frame));
  EXPECT_EQ(placed(1), 11);
}

// Forty swords: the list shows what fits its panel, and a drag sideways
// brings the last one to where a tap selects it.
TEST_F(obj_make_select, a_long_inventory_stays_on_its_panel_and_scrolls_to_its_last_item) {
  // With swords 10 and 11 this makes 42. The list is 432 high at a pitch of 108, so it has four
  // rows and needs eleven columns, some 1188 wide against a list width of 724: the last ones start
  // out of view.
  for (int32_t index = 100; index < 140; ++index)
    ns_equipment::equipment_info_mgr_my::instance().load_from_server(index, 5, 1, 0, false, -1, false);
  make_tappable_screen({1280.0f, 720.0f});
  // The lists' drags read the pointer through the raycast service.
  ASSERT_TRUE(ns_raycast::ui_raycast_mgr::instance().reset());
  obj_make_equipment_select* popup = open_select(0, 1);
  ASSERT_NE(popup, nullptr);
  const auto frame = [this] { step(); };
  test_support::offscreen_painter painter;
  ASSERT_TRUE(painter.ready());
  const engine::game_object* panel = popup->owner()->find_child(ns_popup::PANEL_NAME);
  const engine::game_object* list_obj = popup->owner()->find_child("contents/manage/inventory/sword/list");
  const auto drawn_panel = painter.paint(app_).of(panel->get_component<engine::image>());
  ASSERT_FALSE(drawn_panel.empty());
  const SDL_FRect box = drawn_panel.front()->box;
  // Each entry's ground and picture.
  const auto pictures = test_support::drawn_under(painter.record(), *list_obj, engine::window::drawn::kind::patch);
  // Ten entries at two patches each; the lower bound keeps the loop below from passing on a list
  // that drew nothing.
  ASSERT_GE(pictures.size(), 20u);
  for (const engine::window::drawn* d : pictures) {
    if (d->box.w <= 0.0f || d->box.h <= 0.0f) continue;  // wholly masked: not shown
    EXPECT_GE(d->box.x, box.x) << test_support::path_of(d->source->owner());
    EXPECT_LE(d->box.x + d->box.w, box.x + box.w) << test_support::path_of(d->source->owner());
    EXPECT_LE(d->box.y + d->box.h, box.y + box.h) << test_support::path_of(d->source->owner());
  }
  EXPECT_EQ(sword(popup, 139), nullptr) << "the last sword is not built before it scrolls into view";
  test_support::screen_box view;
  ASSERT_TRUE(test_support::screen_box_of(*list_obj, view));
  const float y = view.centre().y;
  // Each drag scrolls by almost a list's width. The loop ends once the last sword has a shown
  // entry, or after eight drags, so a list that does not scroll fails below instead of hanging the
  // test.
  for (int drags = 0; drags < 8 && (!sword(popup, 139) || !sword(popup, 139)->owner()->active_in_hierarchy()); ++drags)
    test_support::drag({view.right - 10.0f, y}, {view.left + 10.0f, y}, frame);
  // One second lets the scrolling come to rest, since the tap aims at where the entry stands.
  step(60);
  ASSERT_NE(sword(popup, 139), nullptr);
  ASSERT_TRUE(test_support::tap(*sword(popup, 139)->owner(), frame));
  EXPECT_EQ(popup->manage()->detail_view()->inventory_index(), 139);
}

TEST_F(obj_make_select, an_item_a_hero_wears_is_asked_about_first) {
  own({3});
  ns_equipment_equip::equipment_equip_info_mgr_my::instance().load_from_server(S::GAME, 3, 0, 11);
  obj_make_equipment_select* popup = open_select(0, 1);
  ASSERT_NE(popup, nullptr);
  popup->onEquipClick(11);
  step(3);
  EXPECT_TRUE(is_shown(index::COMMON_CONFIRM_POPUP));
  EXPECT_EQ(placed(1), -1);
  // The test calls the handler itself and does not answer the confirm popup. The item index
  // travels in a std::any, which gives back only the exact type put in, hence the spelled out
  // int32_t.
  popup->onEquip(std::make_shared<std::vector<std::any>>(std::vector<std::any>{int32_t{11}}));
  EXPECT_EQ(placed(1), 11);
}

// A row's state is read from the alpha of its check mark, 1 for a condition that holds and 0 for
// one that does not. Recipe 0 has its two items, while recipe 1 lacks its 500 goods.
TEST_F(obj_make_select, condition_rows_tick_what_holds_and_show_no_row_for_no_make) {
  engine::game_object* anchor = engine::create_object("condition");
  const auto recipe = ns_obj_make::obj_make_mgr::instance().get_data(0);
  // Both of the recipe's two slots filled: its count condition holds.
  ASSERT_TRUE(jobs().add_ingredient_item(0, 0, EQUIPMENT, 10, false, false));
  ASSERT_TRUE(jobs().add_ingredient_item(0, 1, EQUIPMENT, 11, false, false));
  ASSERT_TRUE(ns_obj_make::condition_set_info(anchor, recipe.get(), jobs().get_item(0).get(), 1));
  // The component is on the anchor only after the first condition_set_info. The later calls refill
  // this same one and replace its rows, which is why the count stays at one for the second recipe.
  const auto* list = anchor->get_component<ns_obj_make::condition>();
  ASSERT_EQ(list->items().size(), 1u);
  const ns_obj_make::condition_item* row = list->items()[0].get();
  EXPECT_FLOAT_EQ(row->owner()->find_child("img_check")->get_component<engine::image>()->get_color().a, 1.0f);
  const auto& core = ns_obj_make::obj_make_mgr::instance();
  const auto* first = recipe->condition_items()[0].get();
  EXPECT_EQ(row->owner()->find_child("txt")->get_component<engine::text>()->get_text(),
            core.str_condition(first, 1) + core.str_progress(first, jobs().get_item(0).get(), 1));
  const auto goods = ns_obj_make::obj_make_mgr::instance().get_data(1);
  ASSERT_TRUE(ns_obj_make::condition_set_info(anchor, goods.get(), jobs().get_item(1).get(), 1));
  step(1);
  ASSERT_EQ(list->items().size(), 1u);
  EXPECT_FLOAT_EQ(list->items()[0]->owner()->find_child("img_check")->get_component<engine::image>()->get_color().a,
                  0.0f);
  // For zero makes the call returns false and also clears the rows shown before.
  EXPECT_FALSE(ns_obj_make::condition_set_info(anchor, recipe.get(), jobs().get_item(0).get(), 0));
  EXPECT_TRUE(list->items().empty());
}

}  // namespace
