#pragma once
// The stage editor's scene with the popups, its stage list started (stage 0
// made) and a few more stages added, for the panel and tab tests.
#include <gtest/gtest.h>

#include <string>

#include "engine/game_object.h"
#include "engine/ui_screen.h"
#include "frame/lang_enum.h"
#include "frame/lang_mgr.h"
#include "tools/map_tool/control.h"
#include "tools/map_tool/map_tool_mgr.h"
#include "tools/map_tool/scene_map_tool.h"
#include "ui/popup_test_support.h"
#include "world_map/stage_data_mgr.h"

namespace ns_map_tool::test_support {

class editor_scene_fixture : public popup_test::popup_fixture {
 protected:
  // Stages 0..in_last once set up.
  void start_editor(int in_last) {
    engine::set_screen_size({1860.0f, 900.0f});
    lang_mgr::instance().load(lang_enum::ENG);
    table().reset();
    tool().set_select_index_silently(-1);
    tool().set_filter_type(map_tool_enum::filter_type::NONE);
    build_scene_map_tool();
    step(2);
    for (int i = 0; i < in_last; ++i) tool().dispatch_stage_add();
  }
  // The language loaded again (the editor's selectors fill on its event),
  // then the tab shown; its part, or null.
  template <class Part>
  Part* show_tab(control::control::type in_tab, const std::string& in_name) {
    lang_mgr::instance().load(lang_enum::ENG);
    auto* panel = engine::find("map_tool/canvas/control")->get_component<control::control>();
    if (!panel || !panel->set_type(in_tab)) return nullptr;
    engine::game_object* obj = engine::find("map_tool/canvas/control/" + in_name);
    return obj ? obj->get_component<Part>() : nullptr;
  }
  void TearDown() override {
    table().reset();
    popup_fixture::TearDown();
  }
  static ::map::stage_data_mgr& table() { return ::map::stage_data_mgr::instance(); }
  static map_tool_mgr& tool() { return map_tool_mgr::instance(); }
};

}  // namespace ns_map_tool::test_support
