// The warehouse's tabs tapped in the composed client as a person does: each
// tab's items stand in rows inside the list's view, no two on one spot, and
// a tap on an item that is a control opens what it opens.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "composed_client_fixture.h"
#include "items/warehouse_tab_rows.h"
#include "ui/popup.h"
#include "ui/popup_mgr.h"

namespace {

using index = ns_popup::popup_enum::index;
using test_support::screen_box;

// A tab, the part of its first item a person taps ("." the item itself)
// and the popup that tap opens: a held recipe opens its job.
struct tab_case {
  const char* tab;
  const char* part;
  const char* control;
  index opens;
};

constexpr tab_case TABS[] = {
    {"item_reward_box", "reward_box", ".", index::REWARD_BOX_OVERVIEW_HAVE},
    {"item_obj_make", "obj_make", "pic", index::OBJ_MAKE_MANAGE},
    {"item_equipment_ingredient", "equipment_ingredient", "slot", index::REWARD_OVERVIEW},
    {"item_card_ingredient", "card_ingredient", "slot", index::REWARD_OVERVIEW},
    {"item_boss_ingredient", "boss_ingredient", "slot", index::REWARD_OVERVIEW},
    {"item_soul_stone", "soul_stone", ".", index::REWARD_OVERVIEW},
    {"item_etc", "etc", "slot", index::REWARD_OVERVIEW},
};
static_assert(std::size(TABS) == std::size(ns_warehouse::manage::TAB_ROWS));

bool overlaps(const screen_box& a, const screen_box& b) {
  return std::min(a.right, b.right) - std::max(a.left, b.left) > 0.5f &&
         std::min(a.top, b.top) - std::max(a.bottom, b.bottom) > 0.5f;
}
bool holds(const screen_box& in_outer, const screen_box& in_inner) {
  constexpr float EPS = 0.5f;
  return in_inner.left >= in_outer.left - EPS && in_inner.right <= in_outer.right + EPS &&
         in_inner.bottom >= in_outer.bottom - EPS && in_inner.top <= in_outer.top + EPS;
}

class warehouse_tabs : public e2e_support::composed_client_test {
 protected:
  static bool is_show(index in_index) { return ns_popup::popup_mgr::instance().is_show(in_index); }
  static engine::game_object* list_of(const char* in_part) {
    const engine::game_object* root = shown_root(index::WAREHOUSE_MANAGE);
    engine::game_object* part = root ? root->find_child(std::string("contents/") + in_part) : nullptr;
    return part && part->active_in_hierarchy() ? part->find_child("list") : nullptr;
  }
  static std::vector<engine::game_object*> items_of(const engine::game_object& in_list) {
    std::vector<engine::game_object*> items;
    for (engine::game_object* obj : in_list.children())
      if (obj->active_in_hierarchy()) items.push_back(obj);
    return items;
  }
  // The items that stand in the view: every item lies wholly inside it or
  // wholly below it (reached by scrolling); none lies beside or above it.
  static ::testing::AssertionResult laid_out(const engine::game_object& in_list,
                                             std::vector<engine::game_object*>& out_shown) {
    screen_box view;
    if (!test_support::screen_box_of(in_list, view)) return ::testing::AssertionFailure() << "the list has no rectangle";
    std::vector<screen_box> boxes;
    for (engine::game_object* item : items_of(in_list)) {
      screen_box box;
      if (!test_support::screen_box_of(*item, box) || box.width() < 1.0f || box.height() < 1.0f)
        return ::testing::AssertionFailure() << test_support::path_of(item) << " has no rectangle";
      if (box.top <= view.bottom + 0.5f) continue;
      if (!holds(view, box))
        return ::testing::AssertionFailure() << test_support::path_of(item) << " at " << test_support::box_text(box)
                                             << " lies outside the view " << test_support::box_text(view);
      for (const screen_box& other : boxes)
        if (overlaps(other, box))
          return ::testing::AssertionFailure() << test_support::path_of(item) << " at " << test_support::box_text(box)
                                               << " shares its spot with an item at " << test_support::box_text(other);
      boxes.push_back(box);
      out_shown.push_back(item);
    }
    if (out_shown.empty()) return ::testing::AssertionFailure() << "no item stands in the view";
    // In reading order, the first record's item first.
    std::stable_sort(out_shown.begin(), out_shown.end(), [](const engine::game_object* a, const engine::game_object* b) {
      screen_box p, q;
      test_support::screen_box_of(*a, p);
      test_support::screen_box_of(*b, q);
      return p.top != q.top ? p.top > q.top : p.left < q.left;
    });
    return ::testing::AssertionSuccess();
  }
};

TEST_F(warehouse_tabs, every_tab_lays_its_items_in_the_view_and_their_taps_open_what_they_show) {
  // Slot 1 holds a D box with 500 s to go, so its tap shows the box.
  server_->script("reward_box_get_req", devserver::scripted_answer{.body = "0|1|1|0|500|0|end"}, "", 1);
  // The player holds recipes 0 and 1 (the server's seed), which the recipe tab's fetch brings.
  ASSERT_TRUE(to_the_map());
  ASSERT_TRUE(tap_until("btn_warehouse", [] { return is_show(index::WAREHOUSE_MANAGE); }));
  ASSERT_TRUE(shown_and_settled(index::WAREHOUSE_MANAGE));
  for (const tab_case& row : TABS) {
    SCOPED_TRACE(row.tab);
    // The selected tab takes no tap: the warehouse opens on the reward boxes.
    if (list_of(row.part) == nullptr) {
      ASSERT_TRUE(tap_until(row.tab, [&] { return list_of(row.part) != nullptr; }, 600, index::WAREHOUSE_MANAGE));
    }
    settle(30);
    std::vector<engine::game_object*> shown;
    ASSERT_TRUE(laid_out(*list_of(row.part), shown));
    if (std::string(row.part) == "reward_box") {
      // A held box shows its picture, an empty place its empty mark instead.
      for (const engine::game_object* cell : shown) {
        const bool filled = cell == shown.front();
        EXPECT_EQ(cell->find_child("slot")->active_in_hierarchy(), filled) << test_support::path_of(cell);
        EXPECT_EQ(cell->find_child("img_empty")->active_in_hierarchy(), !filled) << test_support::path_of(cell);
      }
    }
    const std::string control = row.control;
    engine::game_object* first = shown.front();
    engine::game_object* target = control == "." ? first : first->find_child(control);
    ASSERT_NE(target, nullptr) << control;
    ASSERT_TRUE(tap_until(*target, [&] { return is_show(row.opens); }));
    ASSERT_TRUE(shown_and_settled(row.opens));
    ASSERT_TRUE(tap_until("btn_close", [&] { return !is_show(row.opens); }, 600, row.opens));
    ASSERT_TRUE(shown_and_settled(index::WAREHOUSE_MANAGE));
  }
}

}  // namespace
