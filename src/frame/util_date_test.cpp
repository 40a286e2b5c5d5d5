/*
 * Compares complete texts, so separators, missing padding and the colour tag are checked along
 * with the numbers.
 */
#include "frame/util_date.h"

#include <gtest/gtest.h>

namespace {

using namespace std::chrono;

TEST(util_date, day_of_week_names_and_out_of_range) {
  const util_date& d = util_date::instance();
  EXPECT_EQ(d.str_dayofweek(0), "Sun");
  // 0 and 6 are the ends of the valid range; 7 and -1 lie just outside it.
  EXPECT_EQ(d.str_dayofweek(6), "Sat");
  EXPECT_EQ(d.str_dayofweek(7), "");
  EXPECT_EQ(d.str_dayofweek(-1), "");
}

TEST(util_date, date_text_without_padding_keeps_the_space_before_the_day) {
  const util_date& d = util_date::instance();
  const year_month_day march_5{year{2020}, month{3}, day{5}};  // a Thursday
  EXPECT_EQ(d.str_date(march_5, "", false), "2020/3/5 ");
  EXPECT_EQ(d.str_date(march_5, "", true), "2020/3/5 Thu");
  EXPECT_EQ(d.str_date(march_5, "#ff0000", true), "<color=#ff0000>2020/3/5 Thu</color>");
  EXPECT_EQ(d.str_date(year_month_day{year{2021}, month{12}, day{31}}, "", true), "2021/12/31 Fri");
}

TEST(util_date, an_impossible_date_gets_no_day_of_week) {
  // 30 February fails ok(), so the weekday is dropped although it was asked for, while the numbers
  // print as given.
  EXPECT_EQ(util_date::instance().str_date(year_month_day{year{2021}, month{2}, day{30}}, "", true), "2021/2/30 ");
}

}  // namespace
