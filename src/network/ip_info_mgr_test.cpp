/*
 * Checks the address rotation, the url policy and the command-line settings through their public
 * calls. The rotation tests build their own managers, so no list or index carries over from one
 * test to the next. Where the order of addresses matters, refresh_with_start first brings the
 * random start to a known index, and the expected patterns follow from there by hand.
 */
#include "network/ip_info_mgr.h"

#include <gtest/gtest.h>

#include "network/network_settings.h"
#include "network/url_policy.h"

namespace {

using lib_network::ip_info_mgr;

// Repeats the suffix that ip_info appends, so expectations can be written as bare addresses.
std::string pattern(const std::string& ip) { return ip + "/handler/{0}.php"; }

// A manager whose random start is `in_start` over `in_mains` (found by
// trying seeds, so the test does not depend on the generator's numbers).
void refresh_with_start(ip_info_mgr& mgr, int in_start) {
  // Each refresh draws once from a freshly seeded generator, so the start depends only on the seed
  // and the list length. The list needs an enabled address; otherwise refresh leaves the index at
  // -1 and no seed matches.
  for (uint32_t seed = 1; seed < 1000; ++seed) {
    mgr.seed(seed);
    mgr.refresh();
    if (mgr.ip_index() == in_start) return;
  }
  // This gtest macro returns from the helper only; the calling test is marked failed but keeps
  // running.
  FAIL() << "no seed gives start " << in_start;
}

TEST(ip_info_mgr, same_seed_same_start) {
  ip_info_mgr a, b;
  for (auto* mgr : {&a, &b}) {
    mgr->reset();
    for (int i = 0; i < 7; ++i) mgr->add_main_ip("https://s" + std::to_string(i) + ".example");
    // The constructor seeds from random_device, so equal starts can be expected only after this
    // call.
    mgr->seed(42);
    mgr->refresh();
  }
  EXPECT_EQ(a.ip_index(), b.ip_index());
}

TEST(ip_info_mgr, round_robin_from_the_random_start_skipping_disabled) {
  ip_info_mgr mgr;
  mgr.reset();
  for (const char* ip : {"https://a", "https://b", "https://c"}) ASSERT_EQ(mgr.add_main_ip(ip), 1);
  refresh_with_start(mgr, 2);
  EXPECT_EQ(mgr.pop_full_ip(), pattern("https://c"));
  // Handing out c at index 2 left the index at 3, which wraps to 0.
  EXPECT_EQ(mgr.pop_full_ip(), pattern("https://a"));
  EXPECT_EQ(mgr.set_disable_prev_item(), 1);  // a goes
  EXPECT_EQ(mgr.pop_full_ip(), pattern("https://b"));
  EXPECT_EQ(mgr.pop_full_ip(), pattern("https://c"));
  // The index wraps to 0 again, finds a disabled and moves on to b.
  EXPECT_EQ(mgr.pop_full_ip(), pattern("https://b"));
  // The exact address a failed request used, whatever was handed out since.
  EXPECT_EQ(mgr.set_disable_item(pattern("https://c")), 1);
  EXPECT_EQ(mgr.pop_full_ip(), pattern("https://b"));
}

TEST(ip_info_mgr, falls_back_to_sub_then_fail) {
  ip_info_mgr mgr;
  mgr.reset();
  mgr.add_main_ip("https://m");
  mgr.add_sub_ip("https://s");
  mgr.refresh();
  EXPECT_EQ(mgr.pop_full_ip(), pattern("https://m"));
  mgr.set_disable_prev_item();
  EXPECT_EQ(mgr.pop_full_ip(), pattern("https://s"));
  EXPECT_EQ(mgr.current_type(), ip_info_mgr::SUB);
  // A list with one enabled entry keeps returning it, since the index wraps from 1 to 0.
  EXPECT_EQ(mgr.pop_full_ip(), pattern("https://s"));
  mgr.set_disable_prev_item();
  EXPECT_EQ(mgr.pop_full_ip(), "");
  // FAIL is the enumerator here; gtest's macro of that name expands only before an opening
  // parenthesis.
  EXPECT_EQ(mgr.current_type(), ip_info_mgr::FAIL);
  EXPECT_EQ(mgr.set_disable_prev_item(), 0);
  EXPECT_EQ(mgr.refresh(), 0);
}

TEST(ip_info_mgr, refuses_empty_duplicate_and_unsafe_addresses) {
  ip_info_mgr mgr;
  mgr.reset();
  EXPECT_EQ(mgr.add_main_ip(""), 0);
  EXPECT_EQ(mgr.add_main_ip("https://a"), 1);
  EXPECT_EQ(mgr.add_main_ip("https://a"), 0);
  // Duplicates are looked for within one list, so the sub list accepts an address that main
  // already has.
  EXPECT_EQ(mgr.add_sub_ip("https://a"), 1);  // another list
  EXPECT_EQ(mgr.add_main_ip("http://game.example"), 0);
  EXPECT_EQ(mgr.add_main_ip("file:///etc/passwd"), 0);
  EXPECT_EQ(mgr.add_main_ip("http://127.0.0.1:18080/s1"), 1);
  EXPECT_TRUE(mgr.is_exist_ip(ip_info_mgr::MAIN, "https://a"));
  EXPECT_EQ(mgr.get_item(ip_info_mgr::MAIN, 5), nullptr);
}

TEST(ip_info_mgr, search_gives_up_after_fifty_probes) {
  ip_info_mgr mgr;
  mgr.reset();
  // The list must be longer than MAX_PROBE, or the search would end by coming full circle instead.
  for (int i = 0; i < 70; ++i) mgr.add_main_ip("https://s" + std::to_string(i));
  for (int i = 0; i < 70; ++i)
    if (i != 60) const_cast<lib_network::ip_info*>(mgr.get_item(ip_info_mgr::MAIN, i))->set_is_enable(false);
  // From start 0 the 50 probes cover indexes 0 to 49, while the one enabled entry is at 60.
  refresh_with_start(mgr, 0);
  EXPECT_EQ(mgr.pop_full_ip(), "");  // the 60th after the start is out of reach
}

TEST(url_policy, https_anywhere_http_only_to_loopback) {
  struct url_case {
    const char* url;
    bool allowed;
  };
  // The refused http rows include a host that merely begins with the loopback address and one with
  // a user part before the host; a scheme without a host and a space in the host fail even under
  // https.
  const std::vector<url_case> cases = {
      {"https://game.example/varo", true}, {"http://127.0.0.1:18080/varo", true}, {"http://localhost/x", true},
      {"http://[::1]:80/", true},          {"http://game.example", false},         {"http://127.0.0.1.evil.com", false},
      {"http://user@evil.com", false},     {"ftp://127.0.0.1", false},             {"https://", false},
      {"https://a b", false},              {"", false},
  };
  for (const auto& c : cases) EXPECT_EQ(lib_network::is_allowed_url(c.url), c.allowed) << c.url;
}

TEST(network_settings, command_line_replaces_defaults_within_policy) {
  // A copy, so the arguments applied below do not change the settings object that instance() gives
  // to others.
  lib_network::network_settings settings = lib_network::network_settings::instance();
  settings.reset();
  EXPECT_EQ(settings.account_url("ip_get_req"), "http://127.0.0.1:18080/varo/ip_get_req.php");
  const char* argv[] = {"client", "--account-base", "https://acc.example/varo/", "--op-tool-base",
                        "http://evil.example/varo/op_tool", "--other", "x"};
  // The count of 7 includes the program name. A result of 0 does not mean that nothing was
  // applied: the account address given in the same call is in effect on the next line.
  EXPECT_EQ(settings.apply_args(7, argv), 0);  // the operator address was refused
  EXPECT_EQ(settings.account_mail_url("register_verify"), "https://acc.example/varo/mail/register_verify.php");
  EXPECT_EQ(settings.op_tool_base(), lib_network::network_settings::DEFAULT_OP_TOOL_BASE);
}

}  // namespace
