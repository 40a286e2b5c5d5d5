// The card lists a pick opens, opened as a person opens them from the pick
// shop's card tab and read from what the window draws: the ten-pick's result
// and the free choice's card list start at their top left, and every entry
// comes into the view and takes a tap, the list dragged up as far as it goes.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "drawn_check.h"
#include "engine/game_object.h"
#include "frame/game_mgr.h"
#include "goods/counted_stores.h"
#include "goods/goods_mgr.h"
#include "item_screens/card/card_pick_multi_result.h"
#include "item_screens/card/card_pick_popups.h"
#include "shop/pick/pick_card.h"
#include "shop/pick/pick_contents.h"
#include "shop/pick/pick_shop.h"
#include "support/tap.h"
#include "sweep_fixture.h"
#include "ui/popup_mgr.h"

namespace {

using index = ns_popup::popup_enum::index;
using engine::game_object;
using engine::window::drawn;
using R = ns_reward::reward_enum;
using G = ns_goods::goods_enum;
using card_pick = ns_card::card_enum::pick_type;

// How far the first entry may stand from the view's top left corner: its cell's margin.
constexpr float CORNER_SLACK = 12.0f;
constexpr int MAX_DRAGS = 8;

class card_lists : public e2e_support::sweep::sweep_fixture {
 protected:
  void TearDown() override {
    ns_card::card_free_info_mgr::instance().set_item(static_cast<int32_t>(card_pick::SELECT), 0);
    sweep_fixture::TearDown();
  }
  static bool is_show(index in_index) { return ns_popup::popup_mgr::instance().is_show(in_index); }
  static ns_popup::popup* settled_popup(index in_index) {
    ns_popup::popup* shown = is_show(in_index) ? ns_popup::popup_mgr::instance().get_item(in_index) : nullptr;
    return shown != nullptr && !shown->did_click() ? shown : nullptr;
  }

  // The pick shop opened from the map's menu, on its card tab.
  ns_pick_shop::pick_shop* open_card_tab() {
    if (!tap_map_menu("btn_pick")) return nullptr;
    if (!run_until([] { return settled_popup(index::PICK_SHOP) != nullptr; }, 240, 1)) return nullptr;
    auto* shop = dynamic_cast<ns_pick_shop::pick_shop*>(settled_popup(index::PICK_SHOP));
    if (shop == nullptr || !tap(index::PICK_SHOP, "item_card")) return nullptr;
    settle(5);
    return shop;
  }
  // The card tab entry's pick button, tapped once its row is bound.
  ::testing::AssertionResult tap_entry(ns_pick_shop::pick_shop& in_shop, int32_t in_type) {
    ns_pick_shop::contents_base* found = nullptr;
    run_until(
        [&] {
          game_object* obj = in_shop.owner()->find_child("contents/card/list");
          auto* list = obj ? obj->get_component<ns_pick_shop::entry_list>() : nullptr;
          const auto data = list ? list->get_item_data(in_type, -1) : nullptr;
          ns_pick_shop::entry_item* row = data ? list->get_item_using_data(data.get()) : nullptr;
          found = row ? row->contents() : nullptr;
          return found != nullptr && found->btn_obj() != nullptr;
        },
        120, 1);
    if (found == nullptr) return ::testing::AssertionFailure() << "no bound entry of kind " << in_type;
    return tap(found->btn_obj()->name(), found->owner());
  }
  ::testing::AssertionResult confirm() {
    if (!run_until([] { return settled_popup(index::COMMON_CONFIRM_POPUP) != nullptr; }, 120, 1))
      return ::testing::AssertionFailure() << "no confirmation";
    return tap(index::COMMON_CONFIRM_POPUP, "btn_confirm");
  }

  // The view's rectangle in window pixels (origin top left).
  SDL_FRect view_of(const game_object& in_list) {
    test_support::screen_box box;
    EXPECT_TRUE(test_support::screen_box_of(in_list, box));
    return e2e_support::sweep::window_box(box, static_cast<float>(painter().height()));
  }
  // The window box around what the entry draws in the frame (its texts aside); false when it draws nothing.
  static bool drawn_box(const engine::window::frame_record& in_frame, const game_object& in_entry, SDL_FRect& out_box) {
    bool any = false;
    for (const drawn& item : in_frame.items) {
      if (item.source == nullptr || item.what == drawn::kind::text) continue;
      const game_object* o = item.source->owner();
      while (o != nullptr && o != &in_entry) o = o->parent();
      if (o == nullptr) continue;
      if (!any) out_box = item.box;
      SDL_UnionFRect(&out_box, &item.box, &out_box);
      any = true;
    }
    return any;
  }
  // The first drawn entry's top left corner stands at the view's.
  ::testing::AssertionResult starts_at_top_left(const game_object& in_list) {
    const SDL_FRect view = view_of(in_list);
    const engine::window::frame_record& frame = painter().paint(app_);
    float top = 1e9f, left = 1e9f;
    for (const game_object* entry : in_list.children()) {
      SDL_FRect box;
      if (!entry->active_in_hierarchy() || !drawn_box(frame, *entry, box)) continue;
      top = std::min(top, box.y);
      left = std::min(left, box.x);
    }
    if (top > 1e8f) return ::testing::AssertionFailure() << "the list draws no entry";
    if (top < view.y - 1.0f || top - view.y > CORNER_SLACK || left < view.x - 1.0f || left - view.x > CORNER_SLACK)
      return ::testing::AssertionFailure() << "the first entry stands at (" << left << ", " << top << "), the view at "
                                           << e2e_support::sweep::frect_text(view);
    return ::testing::AssertionSuccess();
  }
  // Entries whose card is drawn whole inside the view and takes a tap at its centre.
  template <class Item>
  void note_reachable(const game_object& in_list, std::set<const void*>& io_seen) {
    const SDL_FRect view = view_of(in_list);
    const engine::window::frame_record& frame = painter().paint(app_);
    for (const game_object* entry : in_list.children()) {
      const auto* item = entry->get_component<Item>();
      const game_object* card = entry->find_child("contents");
      SDL_FRect drawn_at;
      test_support::screen_box laid;
      if (item == nullptr || !item->data() || card == nullptr || !entry->active_in_hierarchy() ||
          !test_support::screen_box_of(*card, laid) || !drawn_box(frame, *entry, drawn_at))
        continue;
      // The view's mask clips what passes its edge: the card is drawn whole only inside it.
      const SDL_FRect whole = e2e_support::sweep::window_box(laid, static_cast<float>(painter().height()));
      if (e2e_support::sweep::overrun(whole, drawn_at) > 1.0f || e2e_support::sweep::overrun(drawn_at, view) > 1.0f)
        continue;
      engine::vec2 centre;
      std::string why;
      if (test_support::check_reach(*card, centre, why) == test_support::reach::ok) io_seen.insert(item->data().get());
    }
  }
  // The popup's "list" once it shows and has settled, null when it does not show.
  game_object* shown_list(index in_index, int in_max_frames) {
    if (!run_until([in_index] { return settled_popup(in_index) != nullptr; }, in_max_frames, 1)) return nullptr;
    settle(10);
    ns_popup::popup* shown = settled_popup(in_index);
    return shown != nullptr ? shown->owner()->find_child("list") : nullptr;
  }
  template <class Item>
  void expect_every_entry_from_the_top(const game_object& in_list, int in_entries) {
    EXPECT_TRUE(starts_at_top_left(in_list));
    EXPECT_EQ(reachable_entries<Item>(in_list), static_cast<size_t>(in_entries));
  }
  // How many entries come into the view and take a tap, the list dragged up
  // from its middle until nothing new comes.
  template <class Item>
  size_t reachable_entries(const game_object& in_list) {
    std::set<const void*> seen;
    note_reachable<Item>(in_list, seen);
    for (int drag = 0; drag < MAX_DRAGS; ++drag) {
      const size_t before = seen.size();
      const SDL_FRect view = view_of(in_list);
      const float x = view.x + view.w / 2.0f;
      const float bottom = static_cast<float>(painter().height()) - (view.y + view.h);
      test_support::drag({x, bottom + view.h * 0.3f}, {x, bottom + view.h * 0.9f}, tap_step());
      settle(30);
      note_reachable<Item>(in_list, seen);
      if (seen.size() == before) break;
    }
    return seen.size();
  }
};

TEST_F(card_lists, the_ten_picks_cards_start_at_the_top_and_each_comes_into_reach) {
  ASSERT_TRUE(to_the_map());
  ns_pick_shop::pick_shop* shop = open_card_tab();
  ASSERT_NE(shop, nullptr);
  game_mgr::instance().reset_action_time();
  ns_goods::goods_mgr::instance().set_goods(R::GOODS, G::STAR_STONE, 2000);
  ASSERT_TRUE(tap_entry(*shop, ns_pick_shop::pick_card::NORMAL_10));
  ASSERT_TRUE(confirm());
  game_object* view = shown_list(index::CARD_PICK_MULTI_RESULT, 900);
  ASSERT_NE(view, nullptr);
  ASSERT_EQ(view->get_component<ns_card_ui::pick_multi_result::list>()->data_count(), 11);
  expect_every_entry_from_the_top<ns_card_ui::pick_multi_result::item>(*view, 11);
}

TEST_F(card_lists, the_free_choices_cards_start_at_the_top_and_each_comes_into_reach) {
  ASSERT_TRUE(to_the_map());
  ns_card::card_free_info_mgr::instance().set_item(static_cast<int32_t>(card_pick::SELECT), 1);
  ns_pick_shop::pick_shop* shop = open_card_tab();
  ASSERT_NE(shop, nullptr);
  ASSERT_TRUE(tap_entry(*shop, ns_pick_shop::pick_card::SELECT_FREE));
  game_object* view = shown_list(index::CARD_SELECT_LIST, 240);
  ASSERT_NE(view, nullptr);
  const int choices = view->get_component<ns_card_ui::select_list::list>()->data_count();
  ASSERT_GT(choices, 0);
  expect_every_entry_from_the_top<ns_card_ui::select_list::item>(*view, choices);
}

}  // namespace
