/*
 * Drives the reward tab through its real widgets and checks the stage data behind them, covering
 * add and clone, row order, write-through edits and index captions. Tests put entries straight
 * into stage 1, then select it again, because direct changes build no rows. From there, edits go
 * through input fields and selectors, and the results are read back from the entry, the row or its
 * caption.
 */
#include "tools/map_tool/reward_tab.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/game_object.h"
#include "engine/ui_dropdown.h"
#include "engine/ui_graphic.h"
#include "engine/ui_input_field.h"
#include "frame/lang_mgr.h"
#include "goods/reward_util_str.h"
#include "tools/map_tool/control.h"
#include "tools/map_tool/map_tool_test_support.h"
#include "ui/pic_enums.h"

namespace ns_map_tool {
namespace {

using r = ns_reward::reward_enum;
using control::reward::type::item;
using appear = ::map::map_enum::reward_appear_type;

// The editor with stages 0..2, the reward tab shown and stage 1 selected.
class reward_tab_test : public test_support::editor_scene_fixture {
 protected:
  void SetUp() override {
    editor_scene_fixture::SetUp();
    start_editor(2);
    tab_ = show_tab<control::reward::reward>(control::control::REWARD, "reward");
    // A failure here ends SetUp, so the next line never uses a null tab and the test body is
    // skipped.
    ASSERT_NE(tab_, nullptr);
    list_ = tab_->entry_list();
    stage_ = table().get_item(1).get();
    tool().set_select_index(1);
  }
  // Writes to the stage only and returns the entry's key; the list shows the entry after the next
  // selection.
  int32_t add_entry(int32_t in_type, int32_t in_index, int64_t in_value, int32_t in_stage_lv) {
    const int32_t key = stage_->add_reward();
    stage_->set_reward_info(key, in_type, in_index);
    stage_->set_reward_value(key, in_value);
    stage_->set_reward_stage_lv(key, in_stage_lv);
    return key;
  }
  static engine::input_field* input_of(item* in_row, const char* in_name) {
    return in_row->owner()->find_child(in_name)->get_component<engine::input_field>();
  }
  // The index input is looked up under the index field's own object, not under the row as in
  // input_of.
  static engine::input_field* index_input(item* in_row) {
    return in_row->index_field()->owner()->find_child("input")->get_component<engine::input_field>();
  }

  control::reward::reward* tab_ = nullptr;
  control::reward::type::list* list_ = nullptr;
  ::map::stage_data* stage_ = nullptr;
};

TEST_F(reward_tab_test, an_add_fills_the_free_key_with_goods_zero_and_sorts_at_the_next_selection) {
  for (int i = 0; i < 4; ++i) add_entry(r::GOODS, 1, 10, 2);
  // Frees a key in the middle, so the add below must reuse 2 rather than continue after 3.
  stage_->remove_reward(2);
  tool().set_select_index(1);
  list_->onItemAdd();
  item* row = list_->get_last_item();
  ASSERT_EQ(row->index(), 2);
  const auto entry = stage_->get_reward_item(2);
  EXPECT_EQ(entry->get_appear_type(), appear::NORMAL);
  EXPECT_EQ(entry->type(), r::GOODS);
  EXPECT_EQ(entry->index(), 0);
  EXPECT_EQ(entry->stage_lv(), -1);
  EXPECT_EQ(entry->value(), -1);
  // Three entries were left after the removal, and the add makes four.
  EXPECT_EQ(list_->count_caption(), "Count 4");

  // A copy takes the last row as shown, not the highest key.
  input_of(row, "input_stage_lv")->set_text("9");
  list_->onItemAddAndClone();
  // The edited row has key 2 and level 9, while key 3 still has level 2, so reading 9 proves which
  // row was copied.
  EXPECT_EQ(stage_->get_reward_item(list_->get_last_item()->index())->stage_lv(), 9);
}

TEST_F(reward_tab_test, rows_sort_by_stage_level_then_type_then_index_descending) {
  add_entry(r::GOODS, 0, 1, 3);
  add_entry(r::CARD, 0, 1, 3);
  add_entry(r::GOODS, 2, 1, 5);
  tool().set_select_index(1);
  std::vector<std::pair<int, int>> shown;
  for (const item* row : list_->items()) shown.emplace_back(row->stage_lv(), row->select_reward_type());
  // Level 5 leads although it was added last; the two level 3 rows tie, and type puts CARD before
  // GOODS.
  EXPECT_EQ(shown, (std::vector<std::pair<int, int>>{{5, r::GOODS}, {3, r::CARD}, {3, r::GOODS}}));
}

TEST_F(reward_tab_test, edits_write_through_and_only_a_value_edit_raises_nothing) {
  const int32_t key = add_entry(r::GOODS, 1, 100, 2);
  tool().set_select_index(1);
  item* row = list_->get_last_item();
  int refreshed = 0;
  auto sub = tool().event_reward_refresh.connect([&refreshed](int32_t) { ++refreshed; });

  input_of(row, "input_reward_value")->set_text("250");
  EXPECT_EQ(stage_->get_reward_item(key)->value(), 250);
  EXPECT_EQ(refreshed, 0);

  // A negative index is refused and the entry keeps 1.
  index_input(row)->set_text("-3");
  EXPECT_EQ(stage_->get_reward_item(key)->index(), 1);
  row->type_selector()->set_select_reward_type(r::CARD_FREE);
  EXPECT_EQ(stage_->get_reward_item(key)->type(), r::CARD_FREE);
  // Changing the type also returns the index to 0, in both entry and row.
  EXPECT_EQ(stage_->get_reward_item(key)->index(), 0);
  EXPECT_EQ(row->select_reward_index(), 0);
  row->appear_selector()->set_select_appear_type(appear::SUB);
  EXPECT_EQ(stage_->get_reward_item(key)->get_appear_type(), appear::SUB);
  // Counts the index, type and appear steps together, since the value edit left it at 0.
  EXPECT_EQ(refreshed, 3);
}

TEST_F(reward_tab_test, an_index_that_names_nothing_reads_emptry_in_red) {
  using control::reward::type::reward_index;
  EXPECT_EQ(reward_index::str_caption(r::GOODS, 9999), "emptry");
  add_entry(r::TROPHY_RANDOM, 9999, 1, 1);
  // The 1 matches the single entry added above; no row exists yet, so the count comes from stage
  // data.
  EXPECT_EQ(reward_index::str_caption(r::TROPHY_RANDOM, 9999), "emptry(1/)");
  const std::string gold = ns_reward::util_str().str_reward(r::GOODS, 0, true);
  // Keeps the next comparison from passing on two empty strings.
  ASSERT_FALSE(gold.empty());
  EXPECT_EQ(reward_index::str_caption(r::GOODS, 0), gold);

  tool().set_select_index(1);
  item* row = list_->get_last_item();
  const auto* caption = row->index_field()->owner()->find_child("txt")->get_component<engine::text>();
  EXPECT_EQ(caption->get_text(), "emptry(1/)");
  EXPECT_EQ(caption->get_color().r, 1.0f);
  EXPECT_EQ(caption->get_color().g, 0.0f);
}

}  // namespace
}  // namespace ns_map_tool
