// The operator scene's tab frame and its request channel: what is shown and
// sent at start and on tab clicks, the unique queue, the credential header,
// and the refusals without a credential or with a base outside the rules.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/diagnostics.h"
#include "tools/op_tool/containers.h"
#include "tools/op_tool/coupon_type.h"
#include "tools/op_tool/op_tool_test_support.h"

namespace ns_op_tool {
namespace {

using test_support::TOKEN;

class op_tool_frame : public test_support::op_tool_scene_fixture {};

// The server keeps every request since SetUp, so the counts below add up over the whole test.
TEST_F(op_tool_frame, tabs_refresh_their_panel_once_and_inner_tabs_on_each_click) {
  control* top = engine::find("op_tool/canvas/control")->get_component<control>();
  ASSERT_NE(top, nullptr);
  // Start: the user tab and its empty basic panel; nothing sent.
  EXPECT_EQ(top->current_type(), control::USER);
  EXPECT_TRUE(find("user/basic")->active_self());
  EXPECT_FALSE(top->owner()->find_child("coupon")->active_self());
  click("tab/item_user");  // the selected tab is not clickable
  click("user/tab/item_goods");
  EXPECT_TRUE(find("user/goods")->active_self());
  // Without the drain a request could still be under way, and the count of 0 would prove nothing.
  drain();
  EXPECT_EQ(sent_count(), 0u);

  click("tab/item_coupon");
  drain();
  EXPECT_EQ(sent("coupon_type_get_req").size(), 1u);
  EXPECT_TRUE(find("coupon/coupon_type")->active_self());
  click("tab/item_user");
  click("tab/item_coupon");
  drain();
  EXPECT_EQ(sent("coupon_type_get_req").size(), 1u) << "no second refresh of the container";
  click("coupon/tab/item_reward");
  drain();
  // The reward tab asks for the types as well as the rewards: one type request from the first
  // opening plus this one makes 2, and with the reward request 3 in all.
  EXPECT_EQ(sent("coupon_type_get_req").size(), 2u);
  EXPECT_EQ(sent("coupon_reward_get_req").size(), 1u);
  click("coupon/tab/item_use_info");
  drain();
  EXPECT_EQ(sent_count(), 3u) << "the use information panel sends nothing";
  // Every operator request carried the credential and only its own fields.
  for (const devserver::recorded_request& r : server_->requests()) {
    EXPECT_EQ(r.kind, devserver::request_kind::tool);
    EXPECT_EQ(r.authorization, std::string("Bearer ") + TOKEN) << r.name;
    // These requests are plain reads without form fields, so a player's uid or db index added to
    // them would show here.
    EXPECT_TRUE(r.fields.empty()) << r.name;
  }
}

TEST_F(op_tool_frame, a_reload_pressed_twice_before_the_answer_sends_once) {
  click("tab/item_coupon");
  drain();
  auto* panel = part<coupon::coupon_type::part_coupon_type>("coupon/coupon_type");
  ASSERT_NE(panel, nullptr);
  click("coupon/coupon_type/btn_refresh");
  // Both clicks come before the drain, so the second finds the first still waiting and the unique
  // flag keeps just one. With the request from opening the tab that makes 2.
  click("coupon/coupon_type/btn_refresh");
  drain();
  EXPECT_EQ(sent("coupon_type_get_req").size(), 2u);
  // The devserver lists two types; a reload that appended instead of replacing would show more.
  EXPECT_EQ(panel->get_list()->items().size(), 2u);
}

TEST_F(op_tool_frame, without_a_credential_nothing_is_sent_and_the_operator_is_told_once) {
  std::vector<std::string> lines;
  // Installed before the first send, so the refusal's line and those of the later sends are all
  // searched for the credentials.
  engine::set_diagnostic_sink([&](std::string_view in_tag, std::string_view in_text) {
    lines.push_back(std::string(in_tag) + " " + std::string(in_text));
  });
  // Has a valid base but no token, so the credential check is the one that refuses. The
  // environment variable is cleared because it would otherwise step in.
  lib_network::network_settings bare;
  ASSERT_EQ(bare.set_op_tool_base(server_->base_url() + "/varo/op_tool"), 1);
  ::unsetenv(lib_network::network_settings::OP_TOOL_TOKEN_ENV);
  tool().set_settings(&bare);
  EXPECT_EQ(tool().send_packet("guild_enable_req", std::nullopt, nullptr, false, true), 0);
  EXPECT_EQ(tool().send_packet("guild_grade_get_req", std::nullopt, nullptr, false, true), 0);
  EXPECT_EQ(tool().told_count(), 1);

  // The environment's credential is used when the file gives none.
  ::setenv(lib_network::network_settings::OP_TOOL_TOKEN_ENV, "env-token-1", 1);
  // The same settings object now succeeds, so the environment is read at the time of the call and
  // not kept from earlier.
  EXPECT_EQ(tool().send_packet("guild_enable_req", std::nullopt, nullptr, false, true), 1);
  ::unsetenv(lib_network::network_settings::OP_TOOL_TOKEN_ENV);
  // Switched back while the first request may still be queued: its header was built when it was
  // sent, so it keeps the environment's credential. The pointer to the local settings must also go
  // before they do.
  tool().set_settings(&settings_);
  EXPECT_EQ(tool().send_packet("guild_grade_get_req", std::nullopt, nullptr, false, true), 1);
  drain();
  engine::set_diagnostic_sink(nullptr);
  const auto requests = server_->requests();
  ASSERT_EQ(requests.size(), 2u);
  EXPECT_EQ(requests[0].authorization, "Bearer env-token-1");
  EXPECT_EQ(requests[1].authorization, std::string("Bearer ") + TOKEN);
  // An empty list would let the loop below pass without looking at anything.
  ASSERT_FALSE(lines.empty());
  for (const std::string& line : lines) {
    EXPECT_EQ(line.find(TOKEN), std::string::npos) << line;
    EXPECT_EQ(line.find("env-token-1"), std::string::npos) << line;
  }
}

TEST_F(op_tool_frame, the_credential_is_read_from_the_file_only_never_the_command_line) {
  lib_network::network_settings s;
  // Tries the option in two spellings; neither may set the token. With the environment cleared as
  // well, the result has to be empty.
  const char* argv[] = {"client", "--op-tool-token", "cli-token", "--op_tool_token", "cli-token"};
  s.apply_args(5, argv);
  ::unsetenv(lib_network::network_settings::OP_TOOL_TOKEN_ENV);
  EXPECT_EQ(s.op_tool_token(), "");
  const struct {
    const char* token;
    int stored;
  } cases[] = {{"abc.DEF-123", 1}, {"", 0}, {"two words", 0}, {"line\r\nX-Forged: 1", 0}};
  for (const auto& c : cases) EXPECT_EQ(s.set_op_tool_token(c.token), c.stored) << c.token;
  // Three refused values later the first token still stands: a refusal does not clear what was
  // stored.
  EXPECT_EQ(s.op_tool_token(), "abc.DEF-123");
}

// Needs no scene, as the check is static. Only the end of the path counts, so "/x/varo/op_tool"
// passes, and "?x=1" is cut off before the comparison. An address without a path fails even with
// https.
TEST(op_tool_base, only_https_or_loopback_http_ending_in_the_tool_path) {
  const struct {
    const char* base;
    bool allowed;
  } cases[] = {
      {"http://example.org/varo/op_tool", false},     {"https://ops.example.org/varo/op_tool", true},
      {"http://127.0.0.1:18080/varo/op_tool", true},  {"http://localhost/x/varo/op_tool", true},
      {"https://ops.example.org/varo/other", false},  {"https://ops.example.org", false},
      {"ftp://ops.example.org/varo/op_tool", false},  {"https://ops.example.org/varo/op_tool?x=1", true},
  };
  for (const auto& c : cases) EXPECT_EQ(op_tool_mgr::is_allowed_base(c.base), c.allowed) << c.base;
}

TEST_F(op_tool_frame, a_base_outside_the_rules_is_refused_before_the_transport) {
  lib_network::network_settings other;
  ASSERT_EQ(other.set_op_tool_token(TOKEN), 1);
  // The settings accept this loopback base, whatever its path; the path is judged in send_packet,
  // which is what refuses here.
  ASSERT_EQ(other.set_op_tool_base(server_->base_url() + "/varo/elsewhere"), 1);
  tool().set_settings(&other);
  EXPECT_EQ(tool().send_packet("guild_enable_req", std::nullopt, nullptr, false, true), 0);
  // The settings refuse plain http to another machine outright.
  EXPECT_EQ(other.set_op_tool_base("http://example.org/varo/op_tool"), 0);
  // The tool holds a bare pointer to the local settings, so it is moved off them before they go
  // out of scope.
  tool().set_settings(&settings_);
  drain();
  EXPECT_EQ(sent_count(), 0u);
}

}  // namespace
}  // namespace ns_op_tool
