#include <gtest/gtest.h>

#include <string>

#include "engine/game_object.h"
#include "engine/input.h"
#include "engine/ui_dropdown.h"
#include "engine/ui_graphic.h"
#include "engine/ui_input_field.h"
#include "engine/ui_rect_transform.h"
#include "frame/conf.h"
#include "tools/map_tool/control.h"
#include "tools/map_tool/map_tool_test_support.h"
#include "ui/dropdown_list.h"

namespace ns_map_tool {
namespace {

using engine::key_code;
using filter = map_tool_enum::filter_type;

// The panel used the way a person does: a press and a release of the left
// button at the centre of the widget on screen.
class panel_test : public test_support::editor_scene_fixture {
 protected:
  void SetUp() override {
    editor_scene_fixture::SetUp();
    start_editor(2);
    panel_ = engine::find("map_tool/canvas/control");
    ASSERT_NE(panel_, nullptr);
  }
  void TearDown() override {
    engine::input::feed_clear();
    step();
    editor_scene_fixture::TearDown();
  }
  engine::game_object* widget(const std::string& in_path) const {
    engine::game_object* obj = panel_->find_child(in_path);
    EXPECT_NE(obj, nullptr) << in_path;
    return obj;
  }
  void click(const std::string& in_path) { click(*widget(in_path)); }
  void click(const engine::game_object& in_obj) {
    const auto corners = in_obj.get_component<engine::rect_transform>()->world_corners();
    engine::input::feed_pointer({(corners[0].x + corners[2].x) / 2.0f, (corners[0].y + corners[2].y) / 2.0f});
    engine::input::feed_key(key_code::mouse0, true);
    step();
    engine::input::feed_key(key_code::mouse0, false);
    step();
  }
  void press_key(key_code in_key) {
    engine::input::feed_key(in_key, true);
    step();
    engine::input::feed_key(in_key, false);
    step();
  }
  std::string label(const std::string& in_path) const {
    return widget(in_path + "/txt")->get_component<engine::text>()->get_text();
  }
  engine::game_object* panel_ = nullptr;
};

TEST_F(panel_test, buttons_and_tabs_on_screen_run_their_handlers) {
  // The blocking image covers only the tabs' area: the buttons work with no stage selected.
  click("btn_add");
  EXPECT_EQ(table().count(), 4);
  tool().set_select_index(3);
  click("btn_copy");
  click("btn_add_paste");
  EXPECT_EQ(table().count(), 5);
  click("btn_remove");
  EXPECT_EQ(table().count(), 4);
  click("btn_save");
  step(2 + 12);
  EXPECT_TRUE(mgr().is_show(popup_test::index::COMMON_CONFIRM_POPUP));
  mgr().hide_all(false);
  step(30);

  auto* panel = panel_->get_component<control::control>();
  EXPECT_EQ(label("tab/item_story"), "스토리");
  click("tab/item_story");
  EXPECT_EQ(panel->current_type(), control::control::STORY);
  EXPECT_TRUE(widget("story")->active_self());
  EXPECT_FALSE(widget("normal")->active_self());
  click("tab/item_normal");
  EXPECT_EQ(panel->current_type(), control::control::NORMAL);
  for (const auto& row : control::control::buttons())
    EXPECT_EQ(widget(std::string(row.name))->active_self(), !row.is_debug || conf::is_debug) << row.name;
}

TEST_F(panel_test, filter_box_shows_its_filters_before_one_is_picked_and_find_box_takes_typing) {
  engine::dropdown* list = widget("filter")->get_component<engine::dropdown>();
  ASSERT_EQ(list->option_count(), static_cast<int>(filter::END));
  EXPECT_EQ(label("filter"), "NONE");
  // A click opens every filter for a look and writes none.
  const auto& rows = widget("filter")->get_component<ns_ui::dropdown_list>()->rows();
  click("filter");
  ASSERT_EQ(rows.size(), static_cast<size_t>(filter::END));
  for (size_t i = 0; i < rows.size(); ++i)
    EXPECT_EQ(rows[i]->find_child("txt")->get_component<engine::text>()->get_text(), list->options()[i]);
  EXPECT_EQ(tool().get_filter_type(), filter::NONE);
  // A click on the box again closes the list unpicked; a click on a filter picks it.
  click("filter");
  EXPECT_TRUE(rows.empty());
  EXPECT_EQ(tool().get_filter_type(), filter::NONE);
  click("filter");
  ASSERT_EQ(rows.size(), static_cast<size_t>(filter::END));
  click(*rows[static_cast<size_t>(filter::INDEX)].get());
  EXPECT_EQ(tool().get_filter_type(), filter::INDEX);
  EXPECT_EQ(label("filter"), "INDEX");
  EXPECT_TRUE(rows.empty());

  // A click gives the find box the keyboard; while it has it, "d" is text, not a removal.
  engine::input_field* find = widget("input_find")->get_component<engine::input_field>();
  click("input_find");
  ASSERT_TRUE(find->is_focused());
  find->set_text("2");
  press_key(key_code::d);
  EXPECT_EQ(tool().select_index(), 2);
  EXPECT_EQ(label("input_find"), "2" + std::string(engine::input_field::CARET)) << "the caret while it has the keyboard";
  EXPECT_NE(table().get_item(2), nullptr);
  press_key(key_code::enter);
  EXPECT_FALSE(find->is_focused());
  EXPECT_EQ(label("input_find"), "2");
  press_key(key_code::d);
  EXPECT_EQ(table().get_item(2), nullptr);
}

}  // namespace
}  // namespace ns_map_tool
