// The operator scene as `client --tool op` opens it, on loopback with an
// operator credential from the network-settings file: a coupon type saved
// and listed, three codes generated, and a grade move applied, each through
// the scene's buttons and the common confirm popup.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "command_line.h"
#include "engine/app.h"
#include "engine/game_object.h"
#include "engine/input.h"
#include "engine/ui_button.h"
#include "engine/ui_dropdown.h"
#include "engine/ui_input_field.h"
#include "engine/ui_rect_transform.h"
#include "network/http_connect.h"
#include "network/network_settings.h"
#include "scene_registration.h"
#include "support/loopback_devserver.h"
#include "ui/popup.h"
#include "ui/popup_mgr.h"

#if CLIENT_TOOLS
#include "tools/op_tool/controller.h"
#include "tools/op_tool/coupon_generate.h"
#include "tools/op_tool/coupon_type.h"
#include "tools/op_tool/guild_grade_move.h"
#include "tools/op_tool/scene_op_tool.h"
#endif

namespace {

client::command_line parse_tool(const char* in_name) {
  const char* argv[] = {"client", "--headless", "--tool", in_name};
  return client::parse_command_line(4, argv);
}

#if CLIENT_TOOLS

constexpr float FRAME = 1.0f / 60.0f;
constexpr const char* TOKEN = "e2e-operator-token-81";

class op_tool_client : public ::testing::Test {
 protected:
  void SetUp() override {
    server_ = test_support::start_loopback_devserver(test_support::PROTOCOL_MODE);
    ASSERT_TRUE(server_);
    settings_file_ = std::filesystem::temp_directory_path() / ("op_tool_e2e_" + std::to_string(::getpid()) + ".cfg");
    std::ofstream(settings_file_) << "# the operator endpoint on loopback\nop_tool_base=" << server_->base_url()
                                  << "/varo/op_tool\nop_tool_token=" << TOKEN << "\n";
    ASSERT_EQ(settings().load_file(settings_file_.string()), 1);
    client::compose(app_);
  }
  void TearDown() override {
    test_support::expect_no_violations(*server_);
    settings().reset();
    std::filesystem::remove(settings_file_);
  }
  static lib_network::network_settings& settings() { return lib_network::network_settings::instance(); }
  template <class F>
  bool run_until(F in_done, int in_max_frames = 600) {
    for (int i = 0; i < in_max_frames && !in_done(); ++i) {
      lib_network::http_connect::instance().client().wait(10);
      app_.step(FRAME);
    }
    return in_done();
  }
  void frames(int in_count) {
    run_until([] { return false; }, in_count);
  }
  bool idle() { return run_until([] { return lib_network::http_connect::instance().item_count() == 0; }); }
  static engine::game_object* find(const std::string& in_path) {
    return engine::find(std::string(ns_op_tool::SCENE_NAME) + "/canvas/control/" + in_path);
  }
  // A click where the button stands on screen, as a person makes it.
  void click_on_screen(const std::string& in_path) {
    const auto corners = find(in_path)->get_component<engine::rect_transform>()->world_corners();
    engine::input::feed_pointer({(corners[0].x + corners[2].x) / 2.0f, (corners[0].y + corners[2].y) / 2.0f});
    engine::input::feed_key(engine::key_code::mouse0, true);
    app_.step(FRAME);
    engine::input::feed_key(engine::key_code::mouse0, false);
    app_.step(FRAME);
  }
  static void click(engine::game_object* in_obj, const char* in_child) {
    in_obj->find_child(in_child)->get_component<engine::button>()->click();
  }
  static void type(engine::game_object* in_obj, const char* in_child, const std::string& in_text) {
    in_obj->find_child(in_child)->get_component<engine::input_field>()->set_text(in_text);
  }
  // The common confirm popup comes up and its confirm button is pressed.
  bool confirm() {
    using index = ns_popup::popup_enum::index;
    ns_popup::popup_mgr& popups = ns_popup::popup_mgr::instance();
    if (!run_until([&] { return popups.is_show(index::COMMON_CONFIRM_POPUP); })) return false;
    frames(15);  // past its fade-in
    click(popups.get_item(index::COMMON_CONFIRM_POPUP)->owner(), "btn_confirm");
    return run_until([&] { return !popups.is_show(index::COMMON_CONFIRM_POPUP); });
  }

  engine::app app_;
  std::unique_ptr<devserver::server> server_;
  std::filesystem::path settings_file_;
};

TEST_F(op_tool_client, saves_a_coupon_type_generates_codes_and_moves_a_grade) {
  ASSERT_TRUE(parse_tool("op").ok);
  ASSERT_EQ(app_.load_scene(client::tool_scene("op")), 1);
  frames(10);
  ASSERT_EQ(app_.scene_name(), ns_op_tool::SCENE_NAME);
  const auto* start = engine::find(ns_op_tool::SCENE_NAME)->get_component<ns_op_tool::controller>();
  ASSERT_NE(start, nullptr);
  EXPECT_EQ(start->step(), ns_op_tool::controller::DONE);
  EXPECT_TRUE(server_->requests().empty()) << "nothing is sent at start";

  // Coupon: the stored types, then a new one saved and listed.
  click_on_screen("tab/item_coupon");
  ASSERT_TRUE(idle());
  auto* types = find("coupon/coupon_type")->get_component<ns_op_tool::coupon::coupon_type::part_coupon_type>();
  ASSERT_EQ(types->get_list()->items().size(), 2u);
  click(find("coupon/coupon_type"), "btn_add");
  engine::game_object* row = types->get_list()->items().back()->owner();
  type(row, "input_name", "summer");
  type(row, "input_date", "2027-08-31");
  click(row, "btn_update");
  ASSERT_TRUE(confirm());
  ASSERT_TRUE(idle());
  const auto adds = server_->requests_named("coupon_type_add_req");
  ASSERT_EQ(adds.size(), 1u);
  ASSERT_EQ(adds[0].fields.size(), 3u);
  EXPECT_EQ(adds[0].fields[0].value, "summer");
  EXPECT_EQ(adds[0].fields[1].value, "0");
  EXPECT_EQ(adds[0].fields[2].value, "2027-08-31");
  EXPECT_EQ(server_->requests_named("coupon_type_get_req").size(), 2u) << "saved, then listed again";

  // Three codes for the first type.
  click(find("coupon/tab"), "item_generate");
  ASSERT_TRUE(idle());
  engine::game_object* gen = find("coupon/generate");
  type(gen, "input_count", "3");
  click(gen, "btn_generate");
  ASSERT_TRUE(confirm());
  ASSERT_TRUE(idle());
  const auto generated = server_->requests_named("coupon_generate_req");
  ASSERT_EQ(generated.size(), 1u);
  EXPECT_EQ(generated[0].fields[0].value, "1");
  EXPECT_EQ(generated[0].fields[1].value, "3");
  EXPECT_EQ(gen->find_child("input_coupon")->get_component<engine::input_field>()->text(),
            "AAAA1111BBBB2222\nCCCC3333DDDD4444\nEEEE5555FFFF6666");

  // Guild: a grade's players loaded, one moved, the list reloaded.
  click_on_screen("tab/item_guild");
  click(find("guild/tab"), "item_grade_move");
  ASSERT_TRUE(idle());
  engine::game_object* moves = find("guild/grade_move");
  click(moves, "btn_load");
  ASSERT_TRUE(idle());
  auto* list = moves->find_child("list")->get_component<ns_op_tool::guild::grade_move::list>();
  ASSERT_EQ(list->items().size(), 2u);
  type(list->items()[1]->owner(), "input_grade", "1");
  click(moves, "btn_apply");
  ASSERT_TRUE(idle());
  const auto sets = server_->requests_named("guild_new_grade_set_req");
  ASSERT_EQ(sets.size(), 1u);
  ASSERT_EQ(sets[0].fields.size(), 1u);
  EXPECT_EQ(sets[0].fields[0].value, "u2|1");
  EXPECT_EQ(server_->requests_named("guild_score_ranking_get_req").size(), 2u);

  // Every request went to the operator endpoint with the credential.
  for (const devserver::recorded_request& r : server_->requests()) {
    EXPECT_EQ(r.kind, devserver::request_kind::tool) << r.name;
    EXPECT_EQ(r.authorization, std::string("Bearer ") + TOKEN) << r.name;
  }
}

#else

TEST(op_tool_client, a_build_without_tools_refuses_the_tool) { EXPECT_FALSE(parse_tool("op").ok); }

#endif

}  // namespace
