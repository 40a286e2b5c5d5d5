/*
 * Checks three rules that need no session or transport: how two version texts compare, what a
 * freshly made uid looks like, and how long a nickname may be. The version and nickname tests run
 * through tables of inputs with their expected answers, while the uid test draws many values and
 * looks at their spread.
 */
#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>
#include <utility>

#include "network/nickname_length.h"
#include "network/nickname_make_popup.h"
#include "network/util_account.h"
#include "network/util_login.h"

namespace {

using ns_network::util_login;

TEST(util_login, compares_versions_part_by_part) {
  struct row {
    const char* client;
    const char* recent;
    util_login::version_state expected;
  };
  // Parts compare as numbers, not as text: "2.0.0" against "10.0.0" is DOWN because 2 < 10, though
  // the character "2" sorts after "1". A text without exactly three parts gives NONE.
  const row rows[] = {
      {"1.2.3", "1.2.2", util_login::UP},   {"1.2.3", "1.3.0", util_login::DOWN}, {"1.2.3", "1.2.3", util_login::SAME},
      {"2.0.0", "10.0.0", util_login::DOWN}, {"1.10.0", "1.9.9", util_login::UP}, {"1.2.3", "", util_login::NONE},
      {"1.2.3", "1.2", util_login::NONE},   {"1.2.3", "1.2.3.4", util_login::NONE},
  };
  for (const row& r : rows) EXPECT_EQ(util_login::compare_versions(r.client, r.recent), r.expected) << r.recent;
}

TEST(util_account, a_new_uid_is_sixteen_digits_drawn_independently) {
  std::set<std::string> seen;
  std::array<int, 10> first_digit{};
  for (int i = 0; i < 2000; ++i) {
    const std::string uid = ns_network::util_account::make_uid();
    // ASSERT leaves the test on a wrong size or a non-digit, so uid[0] below exists and its index
    // stays within 0 to 9.
    ASSERT_EQ(uid.size(), 16u);
    for (char c : uid) ASSERT_TRUE(c >= '0' && c <= '9') << uid;
    ++first_digit[static_cast<size_t>(uid[0] - '0')];
    seen.insert(uid);
  }
  // With 10^16 possible uids, a repeat among 2000 independent draws is practically impossible, so
  // a smaller set points to a repeating generator. The limit of 120 lies about six standard
  // deviations below the expected 200, so chance alone hardly fails it.
  EXPECT_EQ(seen.size(), 2000u);
  // Leading zeros occur like any other digit (about 200 of 2000).
  for (int count : first_digit) EXPECT_GT(count, 120);
}

TEST(nickname_make_popup, counts_length_in_utf16_code_units) {
  EXPECT_EQ(ns_network::nickname_make_popup::utf16_length(""), 0);
  EXPECT_EQ(ns_network::nickname_make_popup::utf16_length("Aria"), 4);
  EXPECT_EQ(ns_network::nickname_make_popup::utf16_length("\xEB\x8B\x89"), 1);      // one Hangul syllable
  // Four UTF-8 bytes, but a surrogate pair in UTF-16, hence 2.
  EXPECT_EQ(ns_network::nickname_make_popup::utf16_length("\xF0\x9F\x98\x80"), 2);  // outside the BMP
}

// The rule every nickname from a popup or an answer meets: 1 to 16 UTF-16
// code units, however many bytes they take.
TEST(nickname_length, allows_1_to_16_utf16_code_units) {
  std::string hangul_16;
  for (int i = 0; i < 16; ++i) hangul_16 += "\xEB\x8B\x89";  // 48 bytes, the most a nickname holds
  // Eight pairs make 8 x 2 = 16 units in 32 bytes, exactly the limit, so one more "A" is refused.
  std::string emoji_8;
  for (int i = 0; i < 8; ++i) emoji_8 += "\xF0\x9F\x98\x80";
  const std::pair<std::string, bool> cases[] = {
      {"", false},          {"A", true},          {std::string(16, 'A'), true}, {std::string(17, 'A'), false},
      {hangul_16, true},    {hangul_16 + "A", false}, {emoji_8, true},         {emoji_8 + "A", false},
      {std::string(3000000, 'n'), false},
  };
  for (const auto& [text, allowed] : cases)
    EXPECT_EQ(ns_network::nickname_length::is_allowed(text), allowed) << text.size() << " bytes";
}

}  // namespace
