// The warehouse as the player reads it off the object tree.
#include <gtest/gtest.h>

#include "goods/reward_box_test_fixture.h"
#include "goods/reward_templates.h"
#include "goods/reward_box_mgr.h"
#include "items/obj_make_test_fixture.h"
#include "items/warehouse_manage.h"
#include "items/warehouse_material_lists.h"
#include "items/warehouse_mgr.h"
#include "items/warehouse_obj_make_inven.h"
#include "items/warehouse_reward_box_inven.h"
#include "items/warehouse_templates.h"

namespace {

using namespace ns_warehouse::manage;
using popup_test::index;

// Each test loads boxes or goods into the stores first and then opens the popup, so what is
// checked is what the popup reads at opening, unless the test itself sends an event or switches
// the tab.
class warehouse_test : public reward_box_test::fixture {
 protected:
  void SetUp() override {
    fixture::SetUp();
    ns_reward::register_reward_popup_templates();
    register_warehouse_templates();
  }
  // EXPECT is used because ASSERT cannot return from a function with a result, so a failed show
  // still runs on to the lookup. The result is null when the popup is absent or of another type,
  // which is why the tests assert it before use.
  warehouse_manage* open(int32_t in_type, bool in_is_check_empty) {
    EXPECT_TRUE(ns_warehouse::warehouse_mgr::instance().show_manage(in_type, in_is_check_empty));
    step(60);
    return dynamic_cast<warehouse_manage*>(mgr().get_item(index::WAREHOUSE_MANAGE));
  }
  // Expects a non-null popup whose root has a "contents" child; the tabs' objects are looked up
  // beneath that child.
  static engine::game_object* part(warehouse_manage* in_popup, const char* in_name) {
    return in_popup->owner()->find_child("contents")->find_child(in_name);
  }
  static reward_box_inven::list* box_list(warehouse_manage* in_popup) {
    return part(in_popup, "reward_box")->find_child("list")->get_component<reward_box_inven::list>();
  }
};

TEST_F(warehouse_test, the_warehouse_button_leaves_an_empty_box_tab_for_the_recipes) {
  struct row {
    int boxes;
    bool is_check_empty;
    warehouse_manage::type expected;
  };
  // The flag matters only without boxes. With none held and the check on, a request for REWARD_BOX
  // lands on OBJ_MAKE; one box, or the check turned off, keeps the requested tab.
  for (const row& r : {row{0, true, warehouse_manage::OBJ_MAKE}, row{1, true, warehouse_manage::REWARD_BOX},
                       row{0, false, warehouse_manage::REWARD_BOX}}) {
    // The store is set up anew for each row, so the box loaded for the second row does not count
    // in the third.
    boxes().init();
    for (int i = 0; i < r.boxes; ++i) boxes().load_from_server(i, 0, 60, false);
    warehouse_manage* popup = open(warehouse_manage::REWARD_BOX, r.is_check_empty);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->parts().current_type(), r.expected) << r.boxes << " boxes";
    const bool on_boxes = r.expected == warehouse_manage::REWARD_BOX;
    // The popup's own record of its tab and the object tree are checked separately, as the tab
    // could change without its object being switched.
    EXPECT_EQ(part(popup, "reward_box")->active_self(), on_boxes);
    mgr().reset();
  }
}

TEST_F(warehouse_test, held_boxes_come_first_then_empty_places_up_to_the_places) {
  // 14 lies above that minimum, so the row count below must come from this setting. With three
  // boxes loaded, 14 - 3 = 11 places stay empty.
  boxes().inventory_count_set(14, false);  // the store keeps at least 12 places
  for (int i = 0; i < 3; ++i) boxes().load_from_server(i, 0, 60, false);
  warehouse_manage* popup = open(warehouse_manage::REWARD_BOX, true);
  ASSERT_NE(popup, nullptr);
  reward_box_inven::list* rows = box_list(popup);
  ASSERT_EQ(rows->data_count(), 14);
  int held = 0, empty = 0;
  // An empty place is a real row without an info. The conditional picks one of the two counters,
  // and the increment applies to the one picked.
  for (int i = 0; i < rows->data_count(); ++i) (rows->GetDataType(i)->info ? held : empty)++;
  EXPECT_EQ(held, 3);
  EXPECT_EQ(empty, 11);
  // Row 2 is the last held box and row 3 the first empty place, which reports -1 instead of an
  // inventory index.
  EXPECT_EQ(rows->GetDataType(2)->inventory_index(), 2);
  EXPECT_EQ(rows->GetDataType(3)->inventory_index(), -1);
  // A box arriving later rebuilds the list through the manager's event.
  boxes().load_from_server(3, 1, 60, false);
  // Sent after the load, so the rebuilt rows find the fourth box. The list pointer was fetched
  // before the event, so the component has to survive the rebuild with only its data changed.
  ns_reward_box::reward_box_mgr::instance().dispatch_refresh();
  EXPECT_EQ(rows->GetDataType(3)->inventory_index(), 3);
}

TEST_F(warehouse_test, a_ready_box_opens_and_a_counting_one_shows_its_overview) {
  boxes().load_from_server(0, 0, 0, false);   // ready
  boxes().load_from_server(1, 0, 60, false);  // a minute to go
  warehouse_manage* popup = open(warehouse_manage::REWARD_BOX, false);
  ASSERT_NE(popup, nullptr);
  reward_box_inven::list* rows = box_list(popup);
  // The click below proves something only if the box is already complete, which a remaining time
  // of 0 gives.
  ASSERT_EQ(rows->GetDataType(0)->info->state(), ns_reward_box::reward_box_enum::COMPLETE);
  rows->GetItemType(0)->onClick();
  step(3);
  // This has to be checked before row 1 is clicked, because that click shows this same popup.
  EXPECT_FALSE(mgr().is_show(index::REWARD_BOX_OVERVIEW_HAVE));
  rows->GetItemType(1)->onClick();
  step(3);
  EXPECT_TRUE(mgr().is_show(index::REWARD_BOX_OVERVIEW_HAVE));
  rows->GetItemType(2)->onClick();  // an empty place does nothing
  EXPECT_FALSE(rows->GetItemType(2)->owner()->find_child("slot")->active_self());
}

TEST_F(warehouse_test, material_tabs_list_every_kind_with_counts_and_soul_stones_hide_a_zero) {
  // Goods are set before the popup opens. The second argument is the kind, which is also the row
  // in the lists below: kind 2 with 3 held shows in row 2, kind 1 with 7 held in row 1.
  ASSERT_TRUE(ns_goods::goods_mgr::instance().set_goods(ns_reward::reward_enum::SOUL_STONE, 2, 3));
  ASSERT_TRUE(ns_goods::goods_mgr::instance().set_goods(ns_reward::reward_enum::EQUIPMENT_INGREDIENT, 1, 7));
  warehouse_manage* popup = open(warehouse_manage::REWARD_BOX, false);
  ASSERT_NE(popup, nullptr);
  popup->set_part(warehouse_manage::SOUL_STONE);
  step(2);
  auto* stones = part(popup, "soul_stone")->find_child("list")->get_component<soul_stone::list>();
  // All four kinds have a row although only one is held; a zero hides the number, not the row.
  ASSERT_EQ(stones->data_count(), 4);
  for (int i = 0; i < 4; ++i)
    EXPECT_EQ(stones->GetItemType(i)->owner()->find_child("txt_value")->active_self(), i == 2) << i;
  EXPECT_EQ(stones->GetItemType(2)->owner()->find_child("txt_value")->get_component<engine::text>()->get_text(), "3");

  struct row {
    warehouse_manage::type tab;
    const char* part_name;
    int rows;
  };
  for (const row& r : {row{warehouse_manage::EQUIPMENT_INGREDIENT, "equipment_ingredient", 4},
                       row{warehouse_manage::CARD_INGREDIENT, "card_ingredient", 5},
                       row{warehouse_manage::ETC, "etc", 12}}) {
    popup->set_part(r.tab);
    step(2);
    // These three tabs share one list type, while the soul stones have their own.
    auto* rows = part(popup, r.part_name)->find_child("list")->get_component<list::material_list>();
    EXPECT_EQ(rows->data_count(), r.rows) << r.part_name;
  }
  // The ETC tab is the current one by now, so this also relies on a tab that was left keeping its
  // rows.
  auto* ingredients = part(popup, "equipment_ingredient")->find_child("list")->get_component<list::material_list>();
  EXPECT_EQ(ingredients->GetDataType(1)->reward_value(), 7);
  EXPECT_EQ(ingredients->GetDataType(0)->reward_value(), 0);  // none held is listed too
  auto* etc_rows = part(popup, "etc")->find_child("list")->get_component<list::material_list>();
  // Row 11 is the last of the 12, so this pins the end of the list's fixed order.
  EXPECT_EQ(etc_rows->GetDataType(11)->reward_type(), ns_reward::reward_enum::GOODS);
  EXPECT_EQ(etc_rows->GetDataType(11)->reward_index(), ns_goods::goods_enum::KEY_STONE);
}

}  // namespace

namespace {

using namespace ns_warehouse::manage;
using popup_test::index;

class warehouse_recipes_test : public obj_make_test::fixture {
 protected:
  void SetUp() override {
    fixture::SetUp();
    register_warehouse_templates();
  }
  // Gives null when the popup is not shown. The list is found by its path from the popup's root,
  // so renaming an object on that path breaks these tests.
  obj_make_inven::list* open_recipes() {
    EXPECT_TRUE(ns_warehouse::warehouse_mgr::instance().show_manage(warehouse_manage::OBJ_MAKE, false));
    auto* popup = shown<warehouse_manage>(index::WAREHOUSE_MANAGE);
    return popup ? popup->owner()->find_child("contents/obj_make/list")->get_component<obj_make_inven::list>()
                 : nullptr;
  }
  static engine::game_object* row_child(obj_make_inven::list* in_list, int in_row, const char* in_name) {
    return in_list->GetItemType(in_row)->owner()->find_child(in_name);
  }
};

TEST_F(warehouse_recipes_test, every_recipe_is_listed_and_only_a_running_job_shows_its_time) {
  // Recipe 0 gets no job, recipe 1 one with 600 still to go and recipe 2 one with nothing left,
  // which gives the three cases of the table below.
  held(1, 0, 600);
  held(2, 0, 0);  // its period is over
  obj_make_inven::list* rows = open_recipes();
  ASSERT_NE(rows, nullptr);
  ASSERT_EQ(rows->data_count(), 4);
  struct row {
    int index;
    bool time, end, is_new;
  };
  // The new mark goes with holding a job, running or over, while the time and the end text exclude
  // each other.
  for (const row& r : {row{0, false, false, false}, row{1, true, false, true}, row{2, false, true, true}}) {
    EXPECT_EQ(row_child(rows, r.index, "txt_time")->active_self(), r.time) << r.index;
    EXPECT_EQ(row_child(rows, r.index, "txt_end")->active_self(), r.end) << r.index;
    EXPECT_EQ(row_child(rows, r.index, "symbol_new")->active_self(), r.is_new) << r.index;
    EXPECT_FALSE(row_child(rows, r.index, "txt_progress")->active_self());
  }
  EXPECT_FALSE(rows->GetDataType(0)->is_enable());
  EXPECT_TRUE(rows->GetDataType(1)->is_enable());
  // A job taken while the tab is open shows through the facade's event.
  held(0, 0, 600);
  facade().dispatch_refresh(0);
  EXPECT_TRUE(row_child(rows, 0, "txt_time")->active_self());
}

TEST_F(warehouse_recipes_test, after_remove_event_no_recipe_event_reaches_the_tab) {
  obj_make_inven::list* rows = open_recipes();
  ASSERT_NE(rows, nullptr);
  auto* tab = rows->owner()->parent()->get_component<obj_make_inven::obj_make_inven>();
  tab->remove_event();
  // The store really changes here. The same job followed by a refresh lights the time in the test
  // above, so a hidden time now means that the event did not reach the tab.
  held(0, 0, 600);
  facade().dispatch_refresh(-1);
  facade().dispatch_cooltime_refresh(-1);
  EXPECT_FALSE(row_child(rows, 0, "txt_time")->active_self());
}

}  // namespace
