#pragma once
// The stage editor's scene with the popups, its stage list started (stage 0
// made) and a few more stages added, for the panel and tab tests.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "engine/game_object.h"
#include "engine/templates.h"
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
    build_as_loaded();
    step(2);
    for (int i = 0; i < in_last; ++i) tool().dispatch_stage_add();
  }
  // The scene built as a scene load builds it: nothing wakes before the
  // whole scene stands, so a part that reads another's woken state while
  // being built fails here as it does in the client. A template's build
  // holds the wakes the same way; its empty root goes again.
  static void build_as_loaded() {
    static constexpr std::string_view HOLDER = "test/map_tool_scene";
    if (!engine::has_template(HOLDER)) engine::register_template(HOLDER, [](engine::game_object&) { build_scene_map_tool(); });
    engine::destroy(engine::instantiate(HOLDER));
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
