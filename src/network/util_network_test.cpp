/*
 * Pins down the helpers that requests and answers pass through: form building, list texts, row
 * reading, answer splitting, version comparison, text clean-up and the request catalogue. Most
 * tests are tables of input and expected result. The row tests matter most to callers, because
 * they fix where the shared read index stands after each kind of list.
 */
#include "network/util_network.h"

#include <gtest/gtest.h>

#include <clocale>

#include <set>

#include "network/http_connect.h"
#include "network/packet_enum.h"
#include "network/util_string.h"

namespace {

using lib_network::form_data;
using lib_network::packet;
using lib_network::packet_rows;

TEST(util_network, add_item_skips_empty_keys_and_values) {
  form_data form;
  auto& util = util_network::instance();
  EXPECT_EQ(util.add_item(form, "uid", ""), 0);  // an empty uid posts no "uid" at all
  EXPECT_EQ(util.add_item(form, "", "5"), 0);
  EXPECT_EQ(util.add_item(form, "idx", "5"), 1);
  // "-1" is ordinary text here; only emptiness makes add_item skip a field.
  EXPECT_EQ(util.add_item(form, "db_idx", "-1"), 1);
  // The comparison covers the order as well: fields stand in the order they were added.
  EXPECT_EQ(form, (form_data{{"idx", "5"}, {"db_idx", "-1"}}));
}

TEST(util_network, convert_list_to_str_skips_negatives) {
  auto& util = util_network::instance();
  // The temporary vector lives until the end of the full expression, so the span made from it
  // stays valid during the call.
  EXPECT_EQ(util.convert_list_to_str(std::vector<int32_t>{3, -1, 7}, ","), "3,7");
  EXPECT_EQ(util.convert_list_to_str(std::vector<int32_t>{-1}, ","), "");
  EXPECT_EQ(util.convert_list_to_str({}, ","), "");
}

using row_texts = std::vector<std::vector<std::string>>;
// Copies the row views into strings, so the rows can be compared with the literals in the tables.
row_texts texts(const packet_rows& in_rows) {
  row_texts out;
  for (auto row : in_rows) out.emplace_back(row.begin(), row.end());
  return out;
}

// `index` is the last field already consumed before the call, `index_after` the position the call
// must leave behind.
struct retrive_case {
  packet fields;
  int width;
  int index;
  row_texts rows;
  int index_after;
};

TEST(util_network, retrive_packet_reads_rows_up_to_end_never_past_it) {
  // In the short-row case the first row moves the index from 1 to 3. One field is then left for a
  // width of 2, so the index goes to the last field, 4, and "c" is not returned.
  const std::vector<retrive_case> cases = {
      // exact: two rows, index left on "end"; the next list starts at z
      {{"x", "1", "a", "b", "c", "d", "end", "z"}, 2, 1, {{"a", "b"}, {"c", "d"}}, 6},
      // empty list
      {{"x", "1", "end"}, 1, 1, {}, 2},
      // missing "end": stops on the last field read
      {{"x", "1", "a", "b"}, 1, 1, {{"a"}, {"b"}}, 3},
      // short last row: dropped, nothing read past the end
      {{"x", "1", "a", "b", "c"}, 2, 1, {{"a", "b"}}, 4},
      // nothing after the index
      {{"x", "1"}, 2, 1, {}, 1},
  };
  for (const auto& c : cases) {
    // The call writes to its index, so each case works on a copy.
    int index = c.index;
    auto rows = util_network::instance().retrive_packet(&c.fields, c.width, index);
    // ASSERT rather than EXPECT, because the next line dereferences the result.
    ASSERT_TRUE(rows);
    EXPECT_EQ(texts(*rows), c.rows);
    EXPECT_EQ(index, c.index_after);
  }
  packet fields = {"x", "1", "end"};
  int index = 1;
  // A refused call leaves the index alone, so the same variable can serve the next one.
  EXPECT_FALSE(util_network::instance().retrive_packet(nullptr, 1, index));
  EXPECT_FALSE(util_network::instance().retrive_packet(&fields, 0, index));
  index = -1;
  EXPECT_FALSE(util_network::instance().retrive_packet(&fields, 1, index));
}

TEST(util_network, consecutive_lists_share_the_read_index) {
  // The index goes from 1 to the first "end" at 4, then to the "end" at 5 for the empty list, then
  // past "p" to 7. An empty list still costs one field, its "end".
  packet fields = {"x", "1", "m1", "m2", "end", "end", "p", "end"};
  int index = 1;
  auto& util = util_network::instance();
  EXPECT_EQ(util.retrive_packet(&fields, 1, index)->size(), 2u);
  EXPECT_TRUE(util.retrive_packet(&fields, 1, index)->empty());
  EXPECT_EQ(texts(*util.retrive_packet(&fields, 1, index)), (row_texts{{"p"}}));
  EXPECT_EQ(index, 7);
}

TEST(answer_split, trims_once_and_splits_on_bars) {
  struct split_case {
    std::string body;
    std::optional<packet> fields;
  };
  // A body with nothing left after the trim gives no packet at all, not a packet with one empty
  // field.
  const std::vector<split_case> cases = {
      {"x|1|a|", packet{"x", "1", "a"}},
      {"\r\nx|1|a|\r\n", packet{"x", "1", "a"}},
      {"\n\rx|1", packet{"\rx", "1"}},  // only the LF goes, the CR stays
      {"x|1||", packet{"x", "1", ""}},  // only one trailing bar goes
      {"", std::nullopt},
      {"\r\n|", std::nullopt},  // empty after the trim
  };
  for (const auto& c : cases) EXPECT_EQ(lib_network::http_connect::retrieve_packet(c.body), c.fields) << c.body;
}

TEST(util_network, check_version_compares_numbers) {
  struct version_case {
    const char* server;
    const char* client;
    int result;
  };
  // The first differing part decides: client 2.0.0 against server 1.4.2 is 0, although its minor
  // number is lower. For 1.9.9 against 2.0.0 the major number alone gives 1.
  const std::vector<version_case> cases = {
      {"1.2.3", "1.2.3", 0}, {"1.3.0", "1.2.9", 1}, {"1.2.4", "1.2.3", 2}, {"2.0.0", "10.0.0", 0},
      {"1.2", "1.2.3", 3},   {"", "1.2.3", 3},      {"1.4.2", "2.0.0", 0}, {"2.0.0", "1.9.9", 1},
  };
  for (const auto& c : cases)
    EXPECT_EQ(util_network::instance().check_version(c.server, c.client), c.result) << c.server << " " << c.client;
}

TEST(util_string, list_clean_up_and_uid_groups) {
  auto& util = util_string::instance();
  EXPECT_EQ(util.check_exception_packet_item("1,2,"), "1,2");
  EXPECT_EQ(util.check_exception_packet_item("1,2/,"), "1,2");
  EXPECT_EQ(util.check_exception_packet_item("a/|"), "a/");  // "/" is looked for before "|"
  EXPECT_EQ(util.check_exception_string_first("ab", ""), "ab");
  EXPECT_EQ(util.check_exception_string_end("a,b,", ","), "a,b");
  EXPECT_EQ(util.str_uid_seperate("1234567812345678"), "1234-5678-1234-5678");
  EXPECT_EQ(util.str_uid_seperate(""), "");
  // A last group of fewer than four characters is kept, and no dash follows it.
  EXPECT_EQ(util.str_uid_seperate("12345"), "1234-5");
}

TEST(util_string, wire_real_is_general_with_seven_digits_under_any_locale) {
  // German number format writes a decimal comma, which would turn 0.25 into "0,25" in
  // locale-dependent formatting. setlocale returns null when the locale is not installed; nothing
  // has changed then, and nothing is put back below.
  const char* previous = std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
  EXPECT_EQ(util_string::str_wire_real(0.25), "0.25");
  EXPECT_EQ(util_string::str_wire_real(1.0 / 3.0), "0.3333333");
  EXPECT_EQ(util_string::str_wire_real(2.0), "2");
  // Seven significant digits count from the first digit, not from the point: 1234.5678 keeps three
  // decimals and rounds to 1234.568.
  EXPECT_EQ(util_string::str_wire_real(-1234.5678), "-1234.568");
  if (previous) std::setlocale(LC_NUMERIC, "C");
}

TEST(packet_enum, catalogue_holds_every_name_once_in_order) {
  using ns_network::packet_enum;
  const auto& table = packet_enum::table();
  std::set<std::string_view> names, constants;
  int reserved = 0;
  for (const auto& row : table) {
    names.insert(row.name);
    constants.insert(row.constant);
    reserved += row.is_reserved;
  }
  // A set drops duplicates, so a name used twice would not add to this count; adding a request to
  // the catalogue means updating these totals.
  EXPECT_EQ(names.size(), 280u);
  EXPECT_EQ(constants.size(), 280u);
  EXPECT_EQ(reserved, 29);
  EXPECT_EQ(table.front().name, "test");
  EXPECT_EQ(table.back().name, "guild_new_grade_get_req");
  EXPECT_EQ(packet_enum::LOGIN_REQ, "login2_req");
  EXPECT_EQ(packet_enum::BASIC_INFO_GET_REQ, "basic_info_get15_req");
  EXPECT_EQ(packet_enum::NICKNAME_GET2_REQ, "nickname_get2_req");
  EXPECT_EQ(packet_enum::GUILD_ENABLE_REQ_TOOL, "guild_enable_req");
  EXPECT_EQ(packet_enum::find("ip_get_req")->target, packet_enum::ACCOUNT);
  EXPECT_EQ(packet_enum::find("register_verify")->target, packet_enum::ACCOUNT_MAIL);
  EXPECT_EQ(packet_enum::find("coupon_generate_req")->target, packet_enum::OP_TOOL);
  EXPECT_EQ(packet_enum::find("version_set_req")->target, packet_enum::GAME);
  // An unknown name gives a null pointer, so callers with a name that may be absent must test the
  // result.
  EXPECT_EQ(packet_enum::find("nope"), nullptr);
}

}  // namespace
