// The stage editor as `client --tool map` opens it: the composed client in
// the editor's scene, its start routine, then an edit saved, and a load that
// brings back the packaged table.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/diagnostics.h"
#include "command_line.h"
#include "support/tap.h"
#include "engine/app.h"
#include "engine/game_object.h"
#include "engine/input.h"
#include "engine/regular_file.h"
#include "engine/ui_button.h"
#include "engine/ui_graphic.h"
#include "engine/ui_rect_transform.h"
#include "engine/ui_screen.h"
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
  // Its start says nothing of a blank button: every one gets its caption or choice.
  std::vector<std::string> blank;
  engine::set_diagnostic_sink([&blank](std::string_view, std::string_view in_text) {
    if (in_text.starts_with("no caption")) blank.emplace_back(in_text);
  });
  ASSERT_EQ(app.load_scene(client::tool_scene("map")), 1);
  for (int i = 0; i < 10; ++i) app.step(1.0f / 60.0f);
  engine::set_diagnostic_sink(nullptr);
  EXPECT_TRUE(blank.empty()) << blank.size() << " lines, the first: " << blank.front();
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
  // The screen is the window the tool asked for, as the window client makes it.
  engine::set_screen_size({1860.0f, 900.0f});
  for (int i = 0; i < 2; ++i) app.step(1.0f / 60.0f);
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
  const test_support::frame_step one_frame = [&step] { step(1); };
  // A tap on the control at that path under the canvas, as a person makes it.
  const auto tap_at = [&](const std::string& in_path) {
    const size_t slash = in_path.rfind('/');
    const std::string canvas = std::string(ns_map_tool::SCENE_NAME) + "/canvas";
    const engine::game_object* root =
        engine::find(slash == std::string::npos ? canvas : canvas + "/" + in_path.substr(0, slash));
    return test_support::tap(slash == std::string::npos ? in_path : in_path.substr(slash + 1), root, one_frame);
  };
  const auto click_on_screen = [&](const char* in_button) { return tap_at(std::string("control/") + in_button); };
  // The field at that path tapped, emptied, the text typed, Enter pressed.
  const auto enter = [&](const std::string& in_path, std::string_view in_text) {
    if (auto tapped = click_on_screen(in_path.c_str()); !tapped) return tapped;
    const auto* field = engine::find(std::string(ns_map_tool::SCENE_NAME) + "/canvas/control/" + in_path)
                            ->get_component<engine::input_field>();
    return test_support::retype(field->text(), in_text, one_frame);
  };

  // The panel toggle, outside the panel, hides it and brings it back.
  engine::game_object* panel = engine::find(std::string(ns_map_tool::SCENE_NAME) + "/canvas/control");
  ASSERT_NE(panel, nullptr);
  ASSERT_TRUE(tap_at("btn_control_toggle"));
  EXPECT_FALSE(panel->active_self());

  // With the panel hidden, a right-button drag on the sheet pans the map
  // with the pointer, within the sheet's bounds (it starts at its left and
  // bottom edges).
  auto* sheet = engine::find(std::string(ns_map_tool::SCENE_NAME) + "/canvas/map/contents")
                    ->get_component<engine::rect_transform>();
  const engine::vec2 pan_start = sheet->anchored_position();
  const auto view = engine::find(std::string(ns_map_tool::SCENE_NAME) + "/canvas/map")
                        ->get_component<engine::rect_transform>()
                        ->world_corners();
  const engine::vec2 from{view[0].x + 300.0f, view[0].y + 40.0f};
  engine::input::feed_pointer(from);
  engine::input::feed_key(engine::key_code::mouse1, true);
  step(1);
  for (int i = 1; i <= 10; ++i) {
    engine::input::feed_pointer({from.x - 20.0f * static_cast<float>(i), from.y + 20.0f * static_cast<float>(i)});
    step(1);
  }
  engine::input::feed_key(engine::key_code::mouse1, false);
  step(1);
  EXPECT_NEAR(sheet->anchored_position().x - pan_start.x, -200.0f, 0.5f);
  EXPECT_NEAR(sheet->anchored_position().y - pan_start.y, 200.0f, 0.5f);
  ASSERT_TRUE(tap_at("btn_control_toggle"));
  EXPECT_TRUE(panel->active_self());

  // Save and Load ask first: the common confirmation shows in the editor's
  // scene and its confirm button goes ahead.
  using popup_index = ns_popup::popup_enum::index;
  ns_popup::popup_mgr& popups = ns_popup::popup_mgr::instance();
  const auto confirm = [&] {
    for (int i = 0; i < 120 && !popups.is_show(popup_index::COMMON_CONFIRM_POPUP); ++i) step(1);
    ASSERT_TRUE(popups.is_show(popup_index::COMMON_CONFIRM_POPUP));
    step(15);  // past its fade-in
    ASSERT_TRUE(test_support::tap("btn_confirm", popups.get_item(popup_index::COMMON_CONFIRM_POPUP)->owner(), one_frame));
    for (int i = 0; i < 120 && popups.is_show(popup_index::COMMON_CONFIRM_POPUP); ++i) step(1);
    EXPECT_FALSE(popups.is_show(popup_index::COMMON_CONFIRM_POPUP));
  };
  ASSERT_TRUE(click_on_screen("btn_add"));
  EXPECT_EQ(table.count(), before + 1);
  // What the Load button reads: the packaged table.
  ASSERT_TRUE(map::map_mgr::instance().load(false));
  const std::vector<uint8_t> packaged = *table.save();

  // An edit, saved, the table reset, and loaded back.
  table.reset();
  for (int i = 0; i < 3; ++i) table.add_item();
  table.get_item(1)->set_max_lv(4);
  ASSERT_EQ(tool.connect_item(1, 2), 1);

  // Stage 1 found by its number: the normal tab shows its values at once.
  // Its stage number typed renames it, a level typed for it stays its own
  // when stage 2 is found and given another.
  const auto shown = [](const char* in_path) {
    return engine::find(std::string(ns_map_tool::SCENE_NAME) + "/canvas/control/normal/" + in_path)
        ->get_component<engine::text>()
        ->get_text();
  };
  ASSERT_TRUE(enter(std::string(ns_map_tool::control::control::FIND), "1"));
  EXPECT_EQ(tool.select_index(), 1);
  EXPECT_EQ(shown("input_max_lv/txt"), "4");
  EXPECT_EQ(shown("txt_full_name"), "Chapter 1-1");
  ASSERT_TRUE(enter("normal/input_stage", "5"));
  test_support::press_key(engine::key_code::enter, one_frame);
  EXPECT_EQ(shown("txt_full_name"), "Chapter 1-5");
  ASSERT_TRUE(enter("normal/input_max_lv", "9"));
  test_support::press_key(engine::key_code::enter, one_frame);
  ASSERT_TRUE(enter(std::string(ns_map_tool::control::control::FIND), "2"));
  EXPECT_EQ(tool.select_index(), 2);
  EXPECT_EQ(shown("input_max_lv/txt"), "1");
  ASSERT_TRUE(enter("normal/input_max_lv", "7"));
  test_support::press_key(engine::key_code::enter, one_frame);

  // Stage 2's enemy, reward and guild tabs, reached by their tab buttons:
  // an entry added and given a stage level, a reward added and given a
  // value, and a region reward of 125 per half hour.
  // The field of that name under the row tapped, emptied, the text typed, Enter pressed.
  const auto enter_in = [&](const engine::game_object& in_row, const char* in_name, std::string_view in_text) {
    if (auto tapped = test_support::tap(in_name, &in_row, one_frame); !tapped) return tapped;
    const auto* field = in_row.find_child(in_name)->get_component<engine::input_field>();
    auto typed = test_support::retype(field->text(), in_text, one_frame);
    test_support::press_key(engine::key_code::enter, one_frame);
    return typed;
  };
  ASSERT_TRUE(click_on_screen("tab/item_enemy"));
  ASSERT_TRUE(click_on_screen("enemy/list/btn_add"));
  auto* enemies = engine::find(std::string(ns_map_tool::SCENE_NAME) + "/canvas/control/enemy/list")
                      ->get_component<ns_map_tool::control::enemy::type::list>();
  ASSERT_EQ(enemies->items().size(), 1u);
  ASSERT_TRUE(enter_in(*enemies->get_item(0)->sub_normal()->owner(), "input_stage_lv", "4"));
  ASSERT_TRUE(enter("enemy/input_start_count", "6"));
  test_support::press_key(engine::key_code::enter, one_frame);
  ASSERT_TRUE(click_on_screen("tab/item_reward"));
  ASSERT_TRUE(click_on_screen("reward/list/btn_add"));
  auto* rewards = engine::find(std::string(ns_map_tool::SCENE_NAME) + "/canvas/control/reward/list")
                      ->get_component<ns_map_tool::control::reward::type::list>();
  ASSERT_EQ(rewards->items().size(), 1u);
  ASSERT_TRUE(enter_in(*rewards->get_item(0)->owner(), "input_reward_value", "777"));
  ASSERT_TRUE(click_on_screen("tab/item_guild"));
  ASSERT_TRUE(enter("guild/input_reward_value_period", "125"));
  test_support::press_key(engine::key_code::enter, one_frame);
  ASSERT_TRUE(click_on_screen("btn_save"));
  confirm();
  // The saved file holds the edit; the Load button brings back the packaged table.
  const std::optional<std::string> file = engine::read_regular_file((dir / "stage.bytes").string(), 1 << 24);
  ASSERT_TRUE(file.has_value());
  ASSERT_TRUE(click_on_screen("btn_load"));
  confirm();
  EXPECT_EQ(*table.save(), packaged);
  const std::vector<uint8_t> saved(file->begin(), file->end());
  ASSERT_TRUE(table.load(&saved));
  ASSERT_EQ(table.count(), 3);
  EXPECT_EQ(table.get_item(1)->max_lv(), 9);
  EXPECT_EQ(table.get_item(1)->str_stage(), "5");
  EXPECT_EQ(table.get_item(1)->name(), "Chapter 1-5");
  EXPECT_EQ(table.get_item(2)->max_lv(), 7);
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
