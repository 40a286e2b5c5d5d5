/*
 * Runs the control panel inside a started editor scene and checks its effect on the stage table,
 * the selection and the confirmation popup. Shortcuts are exercised by feeding key states and
 * stepping frames; the find box and filter handlers are called directly. The expected counts build
 * on the four stages the fixture starts with.
 */
#include "tools/map_tool/control.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/game_object.h"
#include "engine/input.h"
#include "engine/ui_button.h"
#include "engine/ui_input_field.h"
#include "engine/ui_screen.h"
#include "frame/lang_enum.h"
#include "frame/lang_mgr.h"
#include "tools/map_tool/map_tool_mgr.h"
#include "tools/map_tool/scene_map_tool.h"
#include "tools/map_tool/stage_list.h"
#include "tools/map_tool/map_tool_test_support.h"
#include "world_map/stage_data_mgr.h"

namespace ns_map_tool {
namespace {

using engine::key_code;

// The editor's scene with the popups, started with stages 0..3.
class control_test : public test_support::editor_scene_fixture {
 protected:
  // start_editor(3) creates indexes 0 to 3, hence the count of 4. The lookups follow it because
  // they need the started scene.
  void SetUp() override {
    editor_scene_fixture::SetUp();
    start_editor(3);
    panel_ = engine::find("map_tool/canvas/control")->get_component<control::control>();
    block_ = engine::find("map_tool/canvas/control/img_block");
    ASSERT_NE(block_, nullptr);
    ASSERT_NE(panel_, nullptr);
    ASSERT_EQ(table().count(), 4);
  }
  // The cleared keys get one more frame while the scene still exists, so no held key carries over
  // into the next test.
  void TearDown() override {
    engine::input::feed_clear();
    step();
    editor_scene_fixture::TearDown();
  }
  // All keys go down before the single step, so the panel meets them in the same frame.
  void press(std::vector<key_code> in_keys) {
    for (key_code k : in_keys) engine::input::feed_key(k, true);
    step();
  }
  void release(std::vector<key_code> in_keys) {
    for (key_code k : in_keys) engine::input::feed_key(k, false);
    step();
  }
  static bool confirm_shown() { return mgr().is_show(popup_test::index::COMMON_CONFIRM_POPUP); }
  bool block_shown() const { return block_->active_self(); }

  control::control* panel_ = nullptr;
  engine::game_object* block_ = nullptr;
};

TEST_F(control_test, shortcuts_wait_for_control_to_be_released) {
  press({key_code::left_control});
  // A is released before Control, so the later A is a fresh press; 4 and then 5 shows the first
  // was dropped, not postponed.
  press({key_code::a});
  release({key_code::a});
  EXPECT_EQ(table().count(), 4);
  release({key_code::left_control});
  press({key_code::a});
  release({key_code::a});
  EXPECT_EQ(table().count(), 5);
}

TEST_F(control_test, one_shortcut_a_frame_and_none_while_typing) {
  // S and L in one frame: only the save is asked, and its OK saves.
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / ("control_test_" + std::to_string(::getpid()));
  // The process id keeps parallel runs apart, and the moved data path sends stage.bytes into this
  // throwaway directory.
  std::filesystem::create_directories(dir);
  static_cast<engine::local_app_services&>(app_.services()).set_data_path(dir.string());
  press({key_code::s, key_code::l});
  release({key_code::s, key_code::l});
  step(2 + 12);  // the template, then its fade-in
  ASSERT_TRUE(confirm_shown());
  ns_popup::popup* p = mgr().get_item(popup_test::index::COMMON_CONFIRM_POPUP);
  p->owner()->find_child("btn_confirm")->get_component<engine::button>()->click();
  step(30);
  EXPECT_TRUE(std::filesystem::exists(dir / "stage.bytes"));
  EXPECT_FALSE(confirm_shown());
  EXPECT_EQ(table().count(), 4);
  std::filesystem::remove_all(dir);

  // The same key is tried twice on stage 2, so only the field's focus can explain the different
  // outcomes.
  tool().set_select_index(2);
  engine::game_object* field_obj = engine::create_object("find_stage");
  engine::input_field* field = field_obj->add_component<engine::input_field>();
  field->activate();
  press({key_code::d});
  release({key_code::d});
  EXPECT_NE(table().get_item(2), nullptr);
  field->deactivate();
  press({key_code::d});
  release({key_code::d});
  EXPECT_EQ(table().get_item(2), nullptr);
}

TEST_F(control_test, find_stage_and_the_blocking_image) {
  EXPECT_TRUE(block_shown());
  // 9 lies past the last index 3, and -1 equals the value that stands for no selection.
  for (const char* ignored : {"9", "x", "", "-1"}) {
    panel_->onFindStageInput(ignored);
    EXPECT_EQ(tool().select_index(), -1) << ignored;
  }
  panel_->onFindStageInput("0");
  EXPECT_EQ(tool().select_index(), 0);
  EXPECT_FALSE(block_shown());
  tool().dispatch_stage_reset();
  EXPECT_TRUE(block_shown());
  panel_->onFilterSelect(static_cast<int>(map_tool_enum::filter_type::GOLD));
  EXPECT_EQ(tool().get_filter_type(), map_tool_enum::filter_type::GOLD);
}

}  // namespace
}  // namespace ns_map_tool
