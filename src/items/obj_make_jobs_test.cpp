// The job store, the countdown, the take's refusals and the condition texts.
#include <gtest/gtest.h>

#include "frame/util_mgr.h"
#include "items/obj_make_connect_mgr.h"
#include "items/obj_make_test_fixture.h"
#include "ui/pic_enums.h"

namespace {

using namespace ns_obj_make;
using popup_test::index;
constexpr int32_t EQUIPMENT = ns_reward::reward_enum::EQUIPMENT;
constexpr int32_t GOODS = ns_reward::reward_enum::GOODS;
constexpr int32_t INFINITE = obj_make_info::PERIOD_INFINITY;

class obj_make_jobs : public obj_make_test::fixture {
 protected:
  // Wraps a text in the shortfall colour, so the expected strings follow COLOR_SHORT rather than a
  // copied tag.
  static std::string red(const std::string& in_text) {
    return util_mgr::instance().str_color(in_text, util_str::COLOR_SHORT);
  }
  // Hands out a plain pointer into the recipe table, which stays good only while the table keeps
  // that row.
  static const obj_make_condition_data* condition(int32_t in_recipe, size_t in_at) {
    return local_data::instance().get_data_using_index(in_recipe)->condition_items()[in_at].get();
  }
};

TEST_F(obj_make_jobs, a_job_taken_before_its_answer_has_ended_and_rows_never_overwrite_a_held_job) {
  EXPECT_EQ(jobs().remain_sec_min(), -1);
  ASSERT_EQ(jobs().add_item(0, false), 1);
  EXPECT_EQ(jobs().add_item(0, false), 0);
  EXPECT_EQ(jobs().add_item(-1, false), 0);
  const auto job = jobs().get_item(0);
  EXPECT_TRUE(job->is_period_end());
  EXPECT_TRUE(job->is_end());
  // The row offers 2 of 3 makes and 500 seconds, but recipe 0 is already held: it is refused
  // whole, and the count read through the earlier pointer stays 0.
  EXPECT_EQ(jobs().load_from_server(0, 2, 3, 500, false), 0);
  EXPECT_EQ(job->count(), 0);
  // A recipe the table lacks still makes a job, with no maximum.
  ASSERT_EQ(jobs().load_from_server(8, 4, -1, 60, true), 1);
  EXPECT_FALSE(jobs().get_item(8)->obj_make_data_row());
  EXPECT_EQ(jobs().index_list(), (std::vector<int32_t>{0, 8}));
}

TEST_F(obj_make_jobs, the_countdown_takes_only_running_jobs_and_stands_still_after_a_scene_switch) {
  held(1, 0, INFINITE);
  // A job without a time limit is held but does not run, so the minimum is 0 rather than -1 and
  // the timer has nothing to start for.
  EXPECT_EQ(jobs().remain_sec_min(), 0);
  EXPECT_EQ(facade().check_start_timer(), 0);
  held(3, 1, 5);  // at its maximum: does not run
  held(0, 0, 30);
  held(2, 0, 20);
  EXPECT_EQ(jobs().remain_sec_min(), 20);
  int ticks = 0;
  // Counts only the dispatches with -1, which address all recipes at once.
  auto sub = facade().event_cooltime_refresh.connect([&ticks](int32_t in_index) { ticks += in_index == -1; });
  ASSERT_EQ(facade().check_start_timer(), 1);
  // At 60 steps a second, 150 steps hold two whole seconds. The half second left over changes
  // nothing yet: 30 becomes 28, 20 becomes 18, and two ticks are heard.
  step(150);  // 2.5 s
  EXPECT_EQ(jobs().get_item(0)->remain_sec(), 28);
  EXPECT_EQ(jobs().get_item(2)->remain_sec(), 18);
  EXPECT_EQ(jobs().get_item(3)->remain_sec(), 5);
  EXPECT_EQ(jobs().get_item(1)->remain_sec(), INFINITE);
  EXPECT_EQ(ticks, 2);
  facade().stop_timer();  // what every scene switch does
  // Three more seconds pass with the timer stopped, and the job still has its 28.
  step(180);
  EXPECT_EQ(jobs().get_item(0)->remain_sec(), 28);
  // Seconds can run to 0 and below: the job then reads as ended.
  EXPECT_EQ(jobs().reduce_cooltime(40), 1);
  // 28 less 40 leaves -12.
  EXPECT_TRUE(jobs().get_item(0)->is_period_end());
  EXPECT_EQ(jobs().reduce_cooltime(0), 0);
}

TEST_F(obj_make_jobs, refused_takes_show_one_message_and_send_nothing) {
  const auto job = held(0, 0, 100);
  ASSERT_EQ(job->add_ingredient_item(0, EQUIPMENT, 3), 1);
  EXPECT_EQ(facade().take(0, 2), 0);  // equipment conditions allow one make only
  EXPECT_EQ(shown_text(index::NOTICE, "txt"), "Error");
  // Count and period both ended: only the count-end notice.
  job->load_from_server(3, 3, 0, false);
  // The row was loaded straight into the job, as the manager would refuse one for a recipe already
  // held.
  EXPECT_TRUE(facade().check_end(job.get()));
  EXPECT_EQ(shown_text(index::NOTICE, "txt"), "No makes left\n3 of 3");
  // Taking the count back to 0 leaves the period as the sole reason for the end, so the other
  // notice must show.
  job->set_count(0);
  EXPECT_TRUE(facade().check_end(job.get()));
  EXPECT_EQ(shown_text(index::NOTICE, "txt"), "Time is up");
  // A missing job counts as ended.
  EXPECT_TRUE(facade().check_end(nullptr));
  EXPECT_EQ(facade().take(0, 1), 0);  // ended: no message of its own
  EXPECT_FALSE(mgr().is_show(index::COMMON_POPUP));
  held(3, 0, 100);
  EXPECT_EQ(facade().take(3, 1), 0);  // a recipe without conditions
  EXPECT_EQ(facade().take(5, 1), 0);  // not held
}

TEST_F(obj_make_jobs, a_huge_make_count_needs_its_full_amount_and_fails_with_the_popup) {
  const auto job = held(1, 0, INFINITE);
  ASSERT_TRUE(ns_goods::goods_mgr::instance().set_goods(GOODS, 3, 120));
  const obj_make_condition_data* goods = condition(1, 0);
  // Three makes at 50 each need 150, more than the 120 held, so the held amount is red. Two makes
  // need 100 and pass.
  EXPECT_EQ(facade().str_progress(goods, job.get(), 3), "(" + red("120") + "/150)");
  EXPECT_EQ(facade().str_progress(goods, job.get(), 2), "(120/100)");
  EXPECT_TRUE(facade().check_condition(goods, job.get(), 2, false));
  // 100,000,000 makes of 50 wrap in 32 bits to a need 2,000,000,000 held would pass.
  ASSERT_TRUE(ns_goods::goods_mgr::instance().set_goods(GOODS, 3, 2'000'000'000));
  // The true need is 5,000,000,000. Cut to 32 bits it would be 705,032,704, which the
  // 2,000,000,000 held would cover, so this fails unless the product is formed in 64 bits.
  const int32_t huge = 100'000'000;
  EXPECT_FALSE(facade().check_condition(goods, job.get(), huge, false));
  EXPECT_EQ(facade().str_progress(goods, job.get(), huge),
            "(" + red(util_mgr::instance().str_num(2'000'000'000)) + "/" +
                util_mgr::instance().str_num(int64_t{5'000'000'000}) + ")");
  EXPECT_EQ(facade().take(1, huge), 0);
  const std::string desc = shown_text(index::COMMON_POPUP, "txt_desc");
  // Searching backwards from position 0 can match only at the start, so this checks how the text
  // begins.
  EXPECT_EQ(desc.rfind("Not met\n\n", 0), 0u) << desc;
  EXPECT_NE(desc.find("/" + util_mgr::instance().str_num(int64_t{5'000'000'000}) + ")"), std::string::npos);
}

TEST_F(obj_make_jobs, equipment_conditions_count_what_is_slotted_and_show_shortfalls_in_red) {
  const auto job = held(0, 0, 100);
  const obj_make_condition_data* count = condition(0, 0);
  const obj_make_condition_data* stat = condition(0, 1);
  EXPECT_EQ(facade().str_condition(count, 1), "- 1 items");
  EXPECT_EQ(facade().str_progress(count, job.get(), 1), "(" + red("0") + "/1)");
  // No item with the stat: the average is 0 and fails.
  EXPECT_FALSE(facade().check_condition(stat, job.get(), 1, false));
  EXPECT_EQ(facade().str_progress(stat, job.get(), 1), "(" + red(util_mgr::instance().str_num(0.0f)) + ")");
  const util_str texts;
  // 12.5 lies within 10 to 15 and stays plain.
  EXPECT_EQ(texts.str_progress_internal(12.5f, 10, 15), "(" + util_mgr::instance().str_num(12.5f) + ")");
  // 9.96 falls just short of 10, so red is expected however the number is shortened for display.
  EXPECT_EQ(texts.str_progress_internal(9.96f, 10, 15),
            "(" + red(util_mgr::instance().str_num(util_mgr::instance().convert_decimal_point(9.96f, 1))) + ")");
  // A slotted item sold since counts for nothing.
  job->add_ingredient_item(0, EQUIPMENT, 42);
  EXPECT_FALSE(facade().check_condition(count, job.get(), 1, false));
}

TEST_F(obj_make_jobs, the_goods_list_names_each_goods_condition_in_order) {
  const obj_make_connect_mgr& probe = obj_make_connect_mgr::instance();
  // An entry is three numbers joined by bars, and a comma parts the entries.
  EXPECT_EQ(probe.str_goods(local_data::instance().get_data_using_index(2).get()), "0|3|100,14|2|5");
  EXPECT_EQ(probe.str_goods(local_data::instance().get_data_using_index(0).get()), "");
}

}  // namespace
