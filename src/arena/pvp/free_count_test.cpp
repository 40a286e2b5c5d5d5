/*
 * Feeds counter answers straight to the arena's answer handler and checks what the free-entry
 * widget then shows: a row of marks for the entries and a clock for the next refill. SetUp()
 * builds the list and the clock under one root, counter() pushes an answer in, and the tests read
 * marks(), the clock's text and the requests sent. The numbers live in a singleton manager that
 * outlasts each test, so TearDown() initialises it again.
 */
#include <gtest/gtest.h>

#include <vector>

#include "arena/pvp/entry_count_row.h"
#include "arena/pvp/free_count.h"
#include "arena/pvp/pvp_basic_cooltime_mgr.h"
#include "arena/pvp/pvp_test_fixture.h"
#include "engine/templates.h"

namespace pvp_test {
namespace {

constexpr const char* MARK = "test/pvp/free_count_item";

class free_count_widget : public fixture {
 protected:
  void SetUp() override {
    fixture::SetUp();
    // The list is given a template name, not an object, so the builder is registered under that
    // same name; each mark it builds carries its own image.
    engine::register_template(MARK, [](engine::game_object& in_root) {
      in_root.add_component<ns_pvp::free_count_item>()->set_parts(in_root.add_component<engine::image>());
    });
    engine::game_object* root = engine::create_object("free_count");
    list_ = engine::create_object("list", root)->add_component<ns_pvp::free_count_list>();
    list_->set_parts(MARK);
    engine::game_object* clock = engine::create_object("time", root);
    time_ = clock->add_component<ns_pvp::free_count_time>();
    text_ = clock->add_component<engine::text>();
    time_->set_parts(text_);
    root->add_component<ns_pvp::free_count>()->set_parts(list_, time_);
    step();
  }
  void TearDown() override {
    // Without this the count and the remaining time of one test would still be held when the next
    // one starts.
    ns_pvp_basic::pvp_basic_cooltime_mgr::instance().init();
    fixture::TearDown();
  }
  // Reads the marks' opacity in list order: 1.0 is an entry left, 0.33 a used one.
  std::vector<float> marks() const {
    std::vector<float> out;
    for (const auto& each : list_->items()) out.push_back(each->img()->alpha());
    return out;
  }
  // Fields 2, 3 and 4 are the count, the maximum and the seconds already passed, not the seconds
  // left.
  static void counter(int32_t in_count, int32_t in_max, int32_t in_passed) {
    answer([](const lib_network::packet* f) { arena().onCooltimeAns(f); },
           "0|1|" + std::to_string(in_count) + "|" + std::to_string(in_max) + "|" + std::to_string(in_passed));
  }

  ns_pvp::free_count_list* list_ = nullptr;
  ns_pvp::free_count_time* time_ = nullptr;
  engine::text* text_ = nullptr;
};

TEST_F(free_count_widget, entries_left_show_full_marks_and_the_clock_counts_in_real_time) {
  counter(3, 5, 1200);
  counter(3, 5, 1200);  // a second refresh rebuilds, it does not add
  // Three of five entries are left, so three marks are full and two are dim. Of the 3600 s period
  // 1200 have passed, which leaves 2400 s, or 40:00.
  EXPECT_EQ(marks(), (std::vector<float>{1.0f, 1.0f, 1.0f, 0.33f, 0.33f}));
  EXPECT_EQ(text_->get_text(), "40:00");
  EXPECT_TRUE(time_->is_counting());
  game_info_mgr::instance().set_is_pause(true);  // pauses do not hold the clock
  // 65 steps are a little over one second, so the clock loses exactly one: 2400 becomes 2399.
  for (int i = 0; i < 65; ++i) step();
  game_info_mgr::instance().set_is_pause(false);
  EXPECT_EQ(time_->remain_cooltime(), 2399);
  EXPECT_EQ(text_->get_text(), "39:59");
}

TEST_F(free_count_widget, a_full_counter_hides_the_clock_and_a_spent_one_asks_at_once) {
  counter(5, 5, 0);
  EXPECT_FALSE(time_->owner()->active_self());
  EXPECT_FALSE(time_->is_counting());
  drain();
  EXPECT_TRUE(sent("pvp_basic_cooltime_refresh_req").empty());

  // The whole period has passed while entries are still missing, so the clock is visible but has
  // nothing to count until a new answer comes.
  counter(2, 5, ns_pvp_basic::pvp_basic_enum::COOLTIME);  // 0 s left
  EXPECT_TRUE(time_->owner()->active_self());
  EXPECT_FALSE(time_->is_counting());
  drain();
  EXPECT_EQ(sent("pvp_basic_cooltime_refresh_req").size(), 1u) << "asked at once, without waiting";
  EXPECT_TRUE(time_->is_counting()) << "the fixture's answer starts the clock again";
}

TEST_F(free_count_widget, a_server_that_keeps_answering_zero_is_asked_once_a_second) {
  // The scripted answer repeats 3600 s passed, so each reply leaves 0 s again and would trigger
  // another request at once if nothing spaced them out.
  link.server->script("pvp_basic_cooltime_refresh_req", {.body = std::string("0|1|2|5|3600")}, "", 100);
  counter(2, 5, ns_pvp_basic::pvp_basic_enum::COOLTIME);  // 0 s left: asks at once
  for (int i = 0; i < 130; ++i) {  // over two seconds, each answer taken in at once
    drain();
    step();
  }
  const size_t asked = sent("pvp_basic_cooltime_refresh_req").size();
  EXPECT_GE(asked, 2u) << "it keeps asking";
  EXPECT_LE(asked, 5u) << "but once a second, not at every answer";
}

// Numbers out of range are held before the marks are made and the clock
// counts: a passed time outside the refill period is a fresh period, so the
// clock never asks the server again at once, and a huge maximum makes only
// the marks the counter has room for.
TEST_F(free_count_widget, an_answer_out_of_range_is_held_and_never_makes_the_clock_ask_again) {
  struct row {
    int32_t count, max, passed;
    size_t marks;
    int32_t remain;  // the clock's seconds
  };
  // A passed time of 5000 is past the 3600 s period, so the clock shows 3600 and not -1400. In the
  // fourth row 1200 is in range and still gives 2400, although the count and the maximum beside it
  // are held.
  const row rows[] = {
      {2, 5, INT32_MIN, 5, 3600},
      {2, 5, 5000, 5, 3600},
      {2, 5, INT32_MAX, 5, 3600},
      {-5, INT32_MAX, 1200, ns_pvp::entry_count_row::MAX_COUNT, 2400},
      {INT32_MIN, 3, 0, 3, 3600},
  };
  for (const row& r : rows) {
    counter(r.count, r.max, r.passed);
    EXPECT_EQ(list_->items().size(), r.marks) << r.max;
    // Read before the loop below, whose 130 steps take about two seconds off the clock.
    EXPECT_EQ(time_->remain_cooltime(), r.remain) << r.passed;
    for (int i = 0; i < 130; ++i) {
      drain();
      step();
    }
    EXPECT_TRUE(sent("pvp_basic_cooltime_refresh_req").empty()) << r.passed;
  }
  // Both numbers are held to the same ceiling, so they come out equal and the counter is full.
  counter(INT32_MAX, INT32_MAX, 0);
  EXPECT_EQ(ns_pvp_basic::pvp_basic_cooltime_mgr::instance().count(), ns_pvp::entry_count_row::MAX_COUNT);
  EXPECT_FALSE(time_->owner()->active_self()) << "full";
}

TEST_F(free_count_widget, a_scene_without_a_counter_draws_no_marks) {
  EXPECT_FALSE(list_->refresh(S::GUILD_BATTLE));
  EXPECT_TRUE(list_->items().empty());
}

}  // namespace
}  // namespace pvp_test
