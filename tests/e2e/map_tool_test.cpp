// The stage editor as `client --tool map` opens it: the composed client in
// the editor's scene, its start routine, then an edit saved, and a load that
// brings back the packaged table.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "command_line.h"
#include "engine/app.h"
#include "engine/game_object.h"
#include "engine/input.h"
#include "engine/regular_file.h"
#include "engine/ui_button.h"
#include "engine/ui_rect_transform.h"
#include "frame/game_event_mgr.h"
#include "scene_registration.h"
#include "ui/popup.h"
#include "ui/popup_mgr.h"

#if CLIENT_TOOLS
#include "engine/ui_input_field.h"
#include "tools/map_tool/control.h"
#include "tools/map_tool/enemy_tab.h"
#include "tools/map_tool/map_tool_controller.h"
#include "tools/map_tool/reward_tab.h"
#include "tools/map_tool/map_tool_mgr.h"
#include "tools/map_tool/scene_map_tool.h"
#include "world_map/map_mgr.h"
#include "world_map/stage_data_mgr.h"
#endif

namespace {

client::command_line parse_tool(const char* in_name) {
  const char* argv[] = {"client", "--headless", "--tool", in_name};
  return client::parse_command_line(4, argv);
}

#if CLIENT_TOOLS

TEST(map_tool_client, opens_the_editor_edits_saves_and_loads_back) {
  ASSERT_TRUE(parse_tool("map").ok);
  EXPECT_FALSE(parse_tool("paint").ok);
  EXPECT_EQ(client::tool_scene("paint"), "");

  const std::filesystem::path dir = std::filesystem::temp_directory_path() / ("map_tool_e2e_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  engine::app app;
  auto& services = static_cast<engine::local_app_services&>(app.services());
  services.set_data_path(dir.string());
  client::compose(app);
  ASSERT_EQ(app.load_scene(client::tool_scene("map")), 1);
  for (int i = 0; i < 10; ++i) app.step(1.0f / 60.0f);
  EXPECT_EQ(app.scene_name(), ns_map_tool::SCENE_NAME);

  // The start routine ran whole: the desktop window, 60 fps, the language.
  engine::game_object* root = engine::find(ns_map_tool::SCENE_NAME);
  ASSERT_NE(root, nullptr);
  const ns_map_tool::controller* start = root->get_component<ns_map_tool::controller>();
  ASSERT_NE(start, nullptr);
  EXPECT_EQ(start->step(), ns_map_tool::controller::DONE);
  EXPECT_EQ(services.last_window_mode().width, 1860);
  EXPECT_EQ(services.last_window_mode().height, 900);
  EXPECT_FALSE(services.last_window_mode().is_full_screen);
  EXPECT_EQ(services.target_frame_rate(), 60);
  // The language table loads once a process, so an earlier test may have
  // loaded it; its load event is what the editor hears.
  ns_map_tool::map_tool_mgr& tool = ns_map_tool::map_tool_mgr::instance();
  game_event_mgr::instance().dispatch_lang_loadedd();
  EXPECT_TRUE(tool.is_lang_loaded());

  // The panel's Add button, clicked where it stands on screen, adds a stage.
  map::stage_data_mgr& table = map::stage_data_mgr::instance();
  const int before = table.count();
  const auto step = [&app](int in_frames) {
    for (int i = 0; i < in_frames; ++i) app.step(1.0f / 60.0f);
  };
  const auto tap_at = [&](const std::string& in_path) {
    engine::game_object* button = engine::find(std::string(ns_map_tool::SCENE_NAME) + "/canvas/" + in_path);
    ASSERT_NE(button, nullptr) << in_path;
    const auto corners = button->get_component<engine::rect_transform>()->world_corners();
    engine::input::feed_pointer({(corners[0].x + corners[2].x) / 2.0f, (corners[0].y + corners[2].y) / 2.0f});
    engine::input::feed_key(engine::key_code::mouse0, true);
    step(1);
    engine::input::feed_key(engine::key_code::mouse0, false);
    step(1);
  };
  const auto click_on_screen = [&](const char* in_button) { tap_at(std::string("control/") + in_button); };

  // The panel toggle, outside the panel, hides it and brings it back.
  engine::game_object* panel = engine::find(std::string(ns_map_tool::SCENE_NAME) + "/canvas/control");
  ASSERT_NE(panel, nullptr);
  tap_at("btn_control_toggle");
  EXPECT_FALSE(panel->active_self());
  tap_at("btn_control_toggle");
  EXPECT_TRUE(panel->active_self());

  // Save and Load ask first: the common confirmation shows in the editor's
  // scene and its confirm button goes ahead.
  using popup_index = ns_popup::popup_enum::index;
  ns_popup::popup_mgr& popups = ns_popup::popup_mgr::instance();
  const auto confirm = [&] {
    for (int i = 0; i < 120 && !popups.is_show(popup_index::COMMON_CONFIRM_POPUP); ++i) step(1);
    ASSERT_TRUE(popups.is_show(popup_index::COMMON_CONFIRM_POPUP));
    step(15);  // past its fade-in
    popups.get_item(popup_index::COMMON_CONFIRM_POPUP)->owner()->find_child("btn_confirm")->get_component<engine::button>()->click();
    for (int i = 0; i < 120 && popups.is_show(popup_index::COMMON_CONFIRM_POPUP); ++i) step(1);
    EXPECT_FALSE(popups.is_show(popup_index::COMMON_CONFIRM_POPUP));
  };
  click_on_screen("btn_add");
  EXPECT_EQ(table.count(), before + 1);
  // What the Load button reads: the packaged table.
  ASSERT_TRUE(map::map_mgr::instance().load(false));
  const std::vector<uint8_t> packaged = *table.save();

  // An edit, saved, the table reset, and loaded back.
  table.reset();
  for (int i = 0; i < 3; ++i) table.add_item();
  table.get_item(2)->set_max_lv(9);
  ASSERT_EQ(tool.connect_item(1, 2), 1);

  // Stage 2's enemy, reward and guild tabs, reached by their tab buttons:
  // an entry added and given a stage level, a reward added and given a
  // value, and a region reward of 125 per half hour.
  tool.set_select_index(2);
  // A tab button's click, as the panel's own tab bar takes it.
  const auto click_tab = [](const char* in_tab) {
    engine::find(std::string(ns_map_tool::SCENE_NAME) + "/canvas/control/tab/" + in_tab)->get_component<engine::button>()->click();
  };
  const auto field = [](const std::string& in_path) {
    engine::game_object* obj = engine::find(std::string(ns_map_tool::SCENE_NAME) + "/canvas/control/" + in_path);
    return obj ? obj->get_component<engine::input_field>() : nullptr;
  };
  click_tab("item_enemy");
  click_on_screen("enemy/list/btn_add");
  auto* enemies = engine::find(std::string(ns_map_tool::SCENE_NAME) + "/canvas/control/enemy/list")
                      ->get_component<ns_map_tool::control::enemy::type::list>();
  ASSERT_EQ(enemies->items().size(), 1u);
  enemies->get_item(0)->sub_normal()->owner()->find_child("input_stage_lv")->get_component<engine::input_field>()->set_text("4");
  field("enemy/input_start_count")->set_text("6");
  click_tab("item_reward");
  click_on_screen("reward/list/btn_add");
  auto* rewards = engine::find(std::string(ns_map_tool::SCENE_NAME) + "/canvas/control/reward/list")
                      ->get_component<ns_map_tool::control::reward::type::list>();
  ASSERT_EQ(rewards->items().size(), 1u);
  rewards->get_item(0)->owner()->find_child("input_reward_value")->get_component<engine::input_field>()->set_text("777");
  click_tab("item_guild");
  field("guild/input_reward_value_period")->set_text("125");
  click_on_screen("btn_save");
  confirm();
  // The saved file holds the edit; the Load button brings back the packaged table.
  const std::optional<std::string> file = engine::read_regular_file((dir / "stage.bytes").string(), 1 << 24);
  ASSERT_TRUE(file.has_value());
  click_on_screen("btn_load");
  confirm();
  EXPECT_EQ(*table.save(), packaged);
  const std::vector<uint8_t> saved(file->begin(), file->end());
  ASSERT_TRUE(table.load(&saved));
  ASSERT_EQ(table.count(), 3);
  EXPECT_EQ(table.get_item(2)->max_lv(), 9);
  EXPECT_TRUE(table.is_connected_next(1, 2));
  const map::stage_data& loaded = *table.get_item(2);
  ASSERT_EQ(loaded.enemy_index_list().size(), 1u);
  EXPECT_EQ(loaded.get_enemy_item(0)->data_.type_, ns_unit::unit_enum::MONSTER);
  EXPECT_EQ(loaded.get_enemy_item(0)->stage_lv_, 4);
  EXPECT_EQ(loaded.scaling().count_start_, 6);
  ASSERT_EQ(loaded.reward_index_list().size(), 1u);
  EXPECT_EQ(loaded.get_reward_item(0)->value(), 777);
  EXPECT_EQ(loaded.guild_data()->reward_value(), 3000);
  table.reset();
  std::filesystem::remove_all(dir);
}

#else

TEST(map_tool_client, a_build_without_tools_refuses_the_tool) { EXPECT_FALSE(parse_tool("map").ok); }

#endif

}  // namespace
