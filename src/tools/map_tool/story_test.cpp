/*
 * Checks the story tab in the running editor, in both directions: a pick in a dropdown reaches the
 * selected stage and updates the use count, and showing a stage leaves the records alone. Picks
 * are made by setting the dropdown's value, which raises the same change report as the designer's
 * choice.
 */
#include "tools/map_tool/story.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/game_object.h"
#include "engine/ui_dropdown.h"
#include "engine/ui_screen.h"
#include "frame/lang_enum.h"
#include "frame/lang_mgr.h"
#include "tools/map_tool/control.h"
#include "tools/map_tool/map_tool_mgr.h"
#include "tools/map_tool/scene_map_tool.h"
#include "tools/map_tool/story_chooser.h"
#include "tools/map_tool/map_tool_test_support.h"
#include "world_map/stage_data_mgr.h"
#include "world_map/map_mgr.h"

namespace ns_map_tool {
namespace {

constexpr int32_t STORY_MOON = 45;

// The editor's scene, started with stages 0..2, the story tab shown.
class story_tab_test : public test_support::editor_scene_fixture {
 protected:
  void SetUp() override {
    editor_scene_fixture::SetUp();
    start_editor(2);
    panel_ = engine::find("map_tool/canvas/control")->get_component<control::control>();
    ASSERT_TRUE(panel_->set_type(control::control::STORY));
    event_ = engine::find("map_tool/canvas/control/story/event")->get_component<control::story::story_event>();
    toon_ = engine::find("map_tool/canvas/control/story/toon")->get_component<control::story::story_toon>();
    ASSERT_TRUE(event_ && toon_);
  }
  static engine::dropdown* list_of(control::story::story_chooser* in_chooser) {
    return in_chooser->owner()->get_component<engine::dropdown>();
  }
  std::string event_entry(int32_t in_index) const {
    // The index must be a listed one, because its entry number is used on the options directly.
    return list_of(event_)->options()[static_cast<size_t>(event_->get_list_index(in_index))];
  }

  control::control* panel_ = nullptr;
  control::story::story_event* event_ = nullptr;
  control::story::story_toon* toon_ = nullptr;
};

TEST_F(story_tab_test, entries_carry_their_use_counts_and_a_pick_writes_the_stage) {
  EXPECT_EQ(event_->entry_count(), 10);
  // Comics 0 to 14 make fifteen entries, and the one for none makes sixteen.
  EXPECT_EQ(toon_->entry_count(), 16);
  EXPECT_EQ(list_of(event_)->options().front(), "없음");
  const std::string moon = ::map::map_mgr::instance().str_story_event(STORY_MOON);
  ASSERT_FALSE(moon.empty());
  EXPECT_EQ(event_entry(STORY_MOON), moon + "(0)");

  tool().set_select_index(1);
  EXPECT_EQ(event_->select_index(), -1);
  list_of(event_)->set_value(event_->get_list_index(STORY_MOON));  // the designer's pick
  EXPECT_EQ(table().get_item(1)->story_event_index(), STORY_MOON);
  // The count moves from 0 to 1 as part of the pick itself, with no new selection in between.
  EXPECT_EQ(event_entry(STORY_MOON), moon + "(1)");
}

TEST_F(story_tab_test, showing_a_stage_writes_nothing_back) {
  table().get_item(2)->set_story_event_index(STORY_MOON);
  table().get_item(2)->set_story_toon_index(3);
  table().get_item(1)->set_story_toon_index(99);  // no such comic
  tool().set_select_index(2);
  EXPECT_EQ(event_->select_index(), STORY_MOON);
  EXPECT_EQ(toon_->select_index(), 3);
  // No entry matches 99, so the chooser stays on none after its rebuild, and the stage must still
  // hold 99 rather than the -1 on show.
  tool().set_select_index(1);
  EXPECT_EQ(event_->select_index(), -1);
  EXPECT_EQ(toon_->select_index(), -1);
  EXPECT_EQ(table().get_item(1)->story_toon_index(), 99);
  EXPECT_EQ(table().get_item(2)->story_event_index(), STORY_MOON);

  tool().set_select_index(-1);  // nothing selected: a pick changes nothing
  // The dropdown moves and reports the pick, but there is no selected stage to write it to.
  list_of(toon_)->set_value(toon_->get_list_index(5));
  // Looks through the whole table, so a write to the previously shown stage would be noticed too.
  for (int32_t index : table().index_list()) EXPECT_NE(table().get_item(index)->story_toon_index(), 5);
}

}  // namespace
}  // namespace ns_map_tool
