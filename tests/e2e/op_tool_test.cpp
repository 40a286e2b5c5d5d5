// The operator scene as `client --tool op` opens it, on loopback with an
// operator credential from the network-settings file: a coupon type saved
// and listed, three codes generated, and a grade move applied, each through
// the scene's buttons and the common confirm popup, tapped; the number
// inputs commit once their edit ends; a ranking longer than its list
// scrolls with the wheel to its last row, which takes an edit.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/diagnostics.h"
#include "command_line.h"
#include "engine/app.h"
#include "engine/game_object.h"
#include "engine/input.h"
#include "engine/ui_button.h"
#include "engine/ui_dropdown.h"
#include "engine/ui_input_field.h"
#include "engine/ui_rect_transform.h"
#include "engine/ui_screen_bounds.h"
#include "network/http_connect.h"
#include "network/network_settings.h"
#include "scene_registration.h"
#include "support/loopback_devserver.h"
#include "support/loopback_transport.h"
#include "support/tap.h"
#include "ui/popup.h"
#include "ui/popup_mgr.h"

#if CLIENT_TOOLS
#include "support/offscreen_painter.h"
#include "tools/op_tool/controller.h"
#include "tools/op_tool/coupon_generate.h"
#include "tools/op_tool/coupon_reward.h"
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
  test_support::frame_step tap_step() {
    return [this] {
      lib_network::http_connect::instance().client().wait(10);
      app_.step(FRAME);
    };
  }
  // A tap on the control at that path, as a person makes it (support/tap.h).
  ::testing::AssertionResult tap(const std::string& in_path) {
    const size_t slash = in_path.rfind('/');
    const std::string panel = std::string(ns_op_tool::SCENE_NAME) + "/canvas/control";
    const engine::game_object* root =
        engine::find(slash == std::string::npos ? panel : panel + "/" + in_path.substr(0, slash));
    if (root == nullptr) return ::testing::AssertionFailure() << "no " << in_path;
    return test_support::tap(slash == std::string::npos ? in_path : in_path.substr(slash + 1), root, tap_step());
  }
  ::testing::AssertionResult type_text(std::string_view in_text) { return test_support::type_text(in_text, tap_step()); }
  ::testing::AssertionResult tap(const engine::game_object* in_root, const char* in_name) {
    return test_support::tap(in_name, in_root, tap_step());
  }
  // The field tapped, the text typed into it, Enter pressed.
  ::testing::AssertionResult enter(const engine::game_object* in_root, const char* in_name, std::string_view in_text) {
    if (auto tapped = tap(in_root, in_name); !tapped) return tapped;
    if (auto typed = test_support::type_text(in_text, tap_step()); !typed) return typed;
    test_support::press_key(engine::key_code::enter, tap_step());
    return ::testing::AssertionSuccess();
  }
  // The guild tab's grade move panel, its players loaded by its button; null
  // when a tap fails or the load never ends.
  engine::game_object* load_grade_moves() {
    if (!tap("tab/item_guild") || !tap("guild/tab/item_grade_move") || !idle()) return nullptr;
    engine::game_object* moves = find("guild/grade_move");
    if (moves == nullptr || !tap(moves, "btn_load") || !idle()) return nullptr;
    return moves;
  }
  // The common confirm popup comes up and its confirm button is tapped.
  ::testing::AssertionResult confirm() {
    using index = ns_popup::popup_enum::index;
    ns_popup::popup_mgr& popups = ns_popup::popup_mgr::instance();
    if (!run_until([&] { return popups.is_show(index::COMMON_CONFIRM_POPUP); }))
      return ::testing::AssertionFailure() << "no confirmation";
    frames(15);  // past its fade-in
    if (auto tapped = tap(popups.get_item(index::COMMON_CONFIRM_POPUP)->owner(), "btn_confirm"); !tapped) return tapped;
    if (!run_until([&] { return !popups.is_show(index::COMMON_CONFIRM_POPUP); }))
      return ::testing::AssertionFailure() << "the confirmation stays";
    return ::testing::AssertionSuccess();
  }

  engine::app app_;
  std::unique_ptr<devserver::server> server_;
  std::filesystem::path settings_file_;
};

TEST_F(op_tool_client, saves_a_coupon_type_generates_codes_and_moves_a_grade) {
  ASSERT_TRUE(parse_tool("op").ok);
  // Its start says nothing of a blank button: every one gets its caption or choice.
  std::vector<std::string> blank;
  engine::set_diagnostic_sink([&blank](std::string_view, std::string_view in_text) {
    if (in_text.starts_with("no caption")) blank.emplace_back(in_text);
  });
  ASSERT_EQ(app_.load_scene(client::tool_scene("op")), 1);
  frames(10);
  engine::set_diagnostic_sink(nullptr);
  EXPECT_TRUE(blank.empty()) << blank.size() << " lines, the first: " << blank.front();
  ASSERT_EQ(app_.scene_name(), ns_op_tool::SCENE_NAME);
  const auto* start = engine::find(ns_op_tool::SCENE_NAME)->get_component<ns_op_tool::controller>();
  ASSERT_NE(start, nullptr);
  EXPECT_EQ(start->step(), ns_op_tool::controller::DONE);
  EXPECT_TRUE(server_->requests().empty()) << "nothing is sent at start";
  {
    // Its loading over, the frame shows the tool, no loading screen.
    test_support::offscreen_painter painter;
    ASSERT_TRUE(painter.ready());
    const engine::window::frame_record& frame = painter.paint(app_);
    EXPECT_TRUE(frame.texts_with("Loading").empty());
    EXPECT_FALSE(frame.texts_with("유저").empty()) << "the user tab is drawn";
  }

  // Coupon: the stored types, then a new one saved and listed.
  ASSERT_TRUE(tap("tab/item_coupon"));
  ASSERT_TRUE(idle());
  auto* types = find("coupon/coupon_type")->get_component<ns_op_tool::coupon::coupon_type::part_coupon_type>();
  ASSERT_EQ(types->get_list()->items().size(), 2u);
  ASSERT_TRUE(tap("coupon/coupon_type/btn_add"));
  engine::game_object* row = types->get_list()->items().back()->owner();
  ASSERT_TRUE(enter(row, "input_name", "summer"));
  ASSERT_TRUE(enter(row, "input_date", "2027-08-31"));
  ASSERT_TRUE(tap(row, "btn_update"));
  ASSERT_TRUE(confirm());
  ASSERT_TRUE(idle());
  const auto adds = server_->requests_named("coupon_type_add_req");
  ASSERT_EQ(adds.size(), 1u);
  ASSERT_EQ(adds[0].fields.size(), 3u);
  EXPECT_EQ(adds[0].fields[0].value, "summer");
  EXPECT_EQ(adds[0].fields[1].value, "0");
  EXPECT_EQ(adds[0].fields[2].value, "2027-08-31");
  EXPECT_EQ(server_->requests_named("coupon_type_get_req").size(), 2u) << "saved, then listed again";

  // A reward's number typed "1", Backspace, "2": committed once, when the edit ends.
  ASSERT_TRUE(tap("coupon/tab/item_reward"));
  ASSERT_TRUE(idle());
  auto* rewards = find("coupon/reward")->get_component<ns_op_tool::coupon::reward::part_reward>();
  ASSERT_TRUE(tap("coupon/reward/btn_add"));
  engine::game_object* reward = rewards->get_list()->items().back()->owner();
  ASSERT_TRUE(tap(reward, "input_reward_index"));
  ASSERT_TRUE(test_support::press_backspace(1, tap_step()));  // the shown 0
  ASSERT_TRUE(type_text("1"));
  ASSERT_TRUE(test_support::press_backspace(1, tap_step()));
  ASSERT_TRUE(type_text("2"));
  EXPECT_EQ(reward->find_child("input_reward_index")->get_component<engine::input_field>()->text(), "2");
  test_support::press_key(engine::key_code::enter, tap_step());
  ASSERT_TRUE(enter(reward, "input_reward_value", "5"));
  ASSERT_TRUE(tap(reward, "btn_update"));
  ASSERT_TRUE(confirm());
  ASSERT_TRUE(idle());
  const auto reward_adds = test_support::sent_forms(*server_, "coupon_reward_add_req");
  ASSERT_EQ(reward_adds.size(), 1u);
  EXPECT_EQ(reward_adds[0], (test_support::sent_form{{"type", "1"}, {"reward_type", "0"}, {"reward_index", "2"},
                                                      {"reward_value", "5"}}));

  // Three codes for the first type.
  ASSERT_TRUE(tap("coupon/tab/item_generate"));
  ASSERT_TRUE(idle());
  engine::game_object* gen = find("coupon/generate");
  ASSERT_TRUE(enter(gen, "input_count", "3"));
  ASSERT_TRUE(tap(gen, "btn_generate"));
  ASSERT_TRUE(confirm());
  ASSERT_TRUE(idle());
  const auto generated = server_->requests_named("coupon_generate_req");
  ASSERT_EQ(generated.size(), 1u);
  EXPECT_EQ(generated[0].fields[0].value, "1");
  EXPECT_EQ(generated[0].fields[1].value, "3");
  EXPECT_EQ(gen->find_child("input_coupon")->get_component<engine::input_field>()->text(),
            "AAAA1111BBBB2222\nCCCC3333DDDD4444\nEEEE5555FFFF6666");

  // Guild: a grade's players loaded, one moved ("1", Backspace, "2" typed,
  // the edit ended), the list reloaded.
  engine::game_object* moves = load_grade_moves();
  ASSERT_NE(moves, nullptr);
  auto* list = moves->find_child("list")->get_component<ns_op_tool::guild::grade_move::list>();
  ASSERT_EQ(list->items().size(), 2u);
  engine::game_object* second = list->items()[1]->owner();
  ASSERT_TRUE(tap(second, "input_grade"));
  ASSERT_TRUE(test_support::press_backspace(1, tap_step()));  // the shown grade, one digit
  ASSERT_TRUE(type_text("1"));
  ASSERT_TRUE(test_support::press_backspace(1, tap_step()));
  ASSERT_TRUE(type_text("2"));
  test_support::press_key(engine::key_code::enter, tap_step());
  EXPECT_EQ(second->find_child("input_grade")->get_component<engine::input_field>()->text(), "2");
  ASSERT_TRUE(tap(moves, "btn_apply"));
  ASSERT_TRUE(idle());
  const auto sets = server_->requests_named("guild_new_grade_set_req");
  ASSERT_EQ(sets.size(), 1u);
  ASSERT_EQ(sets[0].fields.size(), 1u);
  EXPECT_EQ(sets[0].fields[0].value, "u2|2");
  EXPECT_EQ(server_->requests_named("guild_score_ranking_get_req").size(), 2u);

  // Every request went to the operator endpoint with the credential.
  for (const devserver::recorded_request& r : server_->requests()) {
    EXPECT_EQ(r.kind, devserver::request_kind::tool) << r.name;
    EXPECT_EQ(r.authorization, std::string("Bearer ") + TOKEN) << r.name;
  }
}

// A grade with forty players, more than its list shows: the wheel over the
// list brings the last row up into the list's area, where it takes an edit.
TEST_F(op_tool_client, a_ranking_longer_than_its_list_scrolls_to_its_last_row_which_takes_an_edit) {
  std::string ranking = "0|1|";
  for (int i = 1; i <= 40; ++i) ranking += "u" + std::to_string(i) + "|" + std::to_string(2000 - i) + "|1|10|2|12|p" + std::to_string(i) + "|";
  devserver::scripted_answer long_ranking;
  long_ranking.body = ranking + "end";
  server_->script("guild_score_ranking_get_req", long_ranking, "", 1);
  ASSERT_EQ(app_.load_scene(client::tool_scene("op")), 1);
  frames(10);
  engine::game_object* moves = load_grade_moves();
  ASSERT_NE(moves, nullptr);
  engine::game_object* area = moves->find_child("list");
  auto* list = area->get_component<ns_op_tool::guild::grade_move::list>();
  ASSERT_EQ(list->items().size(), 40u);
  engine::game_object* last = list->items().back()->owner();
  engine::screen_rect box, row;
  ASSERT_TRUE(engine::screen_bounds_of(*area, box));
  const auto inside = [&] { return engine::screen_bounds_of(*last, row) && row.bottom >= box.bottom && row.top <= box.top; };
  ASSERT_FALSE(inside()) << "the last row starts past the list's bottom";
  engine::input::feed_pointer(box.centre());
  for (int notch = 0; notch < 60 && !inside(); ++notch) {
    engine::input::feed_wheel(-1.0f);  // toward the player: later rows
    frames(1);
  }
  ASSERT_TRUE(inside());
  ASSERT_TRUE(enter(last, "input_grade", "3"));
  ASSERT_TRUE(tap(moves, "btn_apply"));
  ASSERT_TRUE(idle());
  const auto sets = server_->requests_named("guild_new_grade_set_req");
  ASSERT_EQ(sets.size(), 1u);
  ASSERT_EQ(sets[0].fields.size(), 1u);
  EXPECT_NE(sets[0].fields[0].value.find("u40|"), std::string::npos) << sets[0].fields[0].value;
}

#else

TEST(op_tool_client, a_build_without_tools_refuses_the_tool) { EXPECT_FALSE(parse_tool("op").ok); }

#endif

}  // namespace
