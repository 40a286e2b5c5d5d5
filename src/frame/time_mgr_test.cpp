/*
 * Checks the split and the three text formats on both sides of the points where a larger unit
 * appears, and that zero and negative input give nothing. The numeric cases do not depend on the
 * language table, while the worded ones load it first.
 */
#include "frame/time_mgr.h"

#include <gtest/gtest.h>

#include <string>

#include "frame/lang_mgr.h"

namespace ns_time {
namespace {

const time_mgr& mgr() { return time_mgr::instance(); }

TEST(time_mgr_test, numeric_format_by_size_of_the_number) {
  const struct {
    int32_t sec;
    const char* text;
  } cases[] = {
      {59, "00:59"},          {60, "01:00"},          {3599, "59:59"},
      {3600, "01:00:00"},     {86399, "23:59:59"},    {86400, "1D 00:00:00"},
      {90061, "1D 01:01:01"}, {360000, "4D 04:00:00"}, {1, "00:01"},
      {0, ""},                {-5, ""},
  };
  // The streamed seconds name the failing row, since all rows share this one line.
  for (const auto& c : cases) EXPECT_EQ(mgr().time_to_str_num(c.sec), c.text) << c.sec;
}

TEST(time_mgr_test, parts_and_two_digit_numbers) {
  const auto parts = mgr().time_to_str(90061);
  // Must be an ASSERT: going on with an empty optional would dereference nothing.
  ASSERT_TRUE(parts.has_value());
  EXPECT_EQ(parts->day(), 1);
  EXPECT_EQ(parts->hour(), 1);
  EXPECT_EQ(parts->min(), 1);
  EXPECT_EQ(parts->sec(), 1);
  EXPECT_FALSE(mgr().time_to_str(0).has_value());
  EXPECT_EQ(time_data().day(), -1);

  EXPECT_EQ(mgr().num_to_str(7), "07");
  EXPECT_EQ(mgr().num_to_str(0), "00");
  EXPECT_EQ(mgr().num_to_str(123), "123");
  EXPECT_EQ(mgr().num_to_str(-1), "");
}

// The worded formats with the packaged English words.
TEST(time_mgr_test, worded_formats_put_the_localised_words_after_each_part) {
  // The expected words exist only once the table is loaded, so a failed load ends the test here
  // instead of failing each row.
  ASSERT_EQ(lang_mgr::instance().init(true), 1);
  const struct {
    int32_t sec;
    const char* num2;
    const char* brief;
  } cases[] = {
      {90061, "1D 01H 01M 01S", "1d 1h"},
      {86400, "1D 00H 00M 00S", "1d 0h"},
      {3661, "01H 01M 01S", "1h 1m"},
      {125, "02M 05S", "2m"},
      {59, "00M 59S", "59s"},
      {0, "", ""},
      {-1, "", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(mgr().time_to_str_num2(c.sec), c.num2) << c.sec;
    EXPECT_EQ(mgr().time_to_str_num_brief(c.sec), c.brief) << c.sec;
  }
}

}  // namespace
}  // namespace ns_time
