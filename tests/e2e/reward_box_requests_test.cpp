// The box and reserved-reward requests against the devserver: the forms in
// the protocol's order, the countdown's list request, the busy indicator of
// refused openings, and reserved answers that take, clean and report (a key
// opening, tapped from the warehouse, is in reward_box_join_test.cpp).
#include <string>
#include <vector>

#include "engine/diagnostics.h"
#include "frame/loading_obj_mgr.h"
#include "frame/test_content_dir.h"
#include "frame/timer.h"
#include "goods/goods_mgr.h"
#include "goods/reward_box_connect_mgr.h"
#include "goods/reward_box_data.h"
#include "goods/reward_box_info_mgr.h"
#include "goods/reward_box_mgr.h"
#include "goods/reward_connect_mgr.h"
#include "goods/reward_mgr.h"
#include "goods/reward_take_links.h"
#include "session_fixture.h"

namespace {

using field = devserver::form_field;
using fields = std::vector<field>;
using reward = ns_reward::reward_enum;
using ns_reward_box::reward_box_info_mgr;

constexpr const char* UID = "1000000000000001";

class reward_box_requests : public session_e2e::fixture {
 protected:
  void SetUp() override {
    fixture::SetUp();
    make_popup_services();
    net().set_db_index(7);
    // Grade 0: 60 minutes, one D key, a gold prize.
    content_.write("data/reward_box", R"({"infos":[{"i":0,"n":"REWARD_BOX_D","ct":60,"k_i":0,"k_c":1}]})");
    content_.write("data/reward_box_reward", R"({"infos":[{"b_i":0,"r_t":0,"r_i":0,"r_v_mi":100,"r_v_ma":100}]})");
    ASSERT_EQ(ns_reward_box::local_data::instance().load_data(), 1);
    ASSERT_EQ(ns_reward_box::local_data_reward::instance().load_data(), 1);
    boxes().init();
    ns_goods::goods_mgr::instance().reset_goods();
    engine::set_diagnostic_sink([this](std::string_view, std::string_view in_text) { reports_.emplace_back(in_text); });
  }
  void TearDown() override {
    engine::set_diagnostic_sink({});
    ns_reward::reward_take_links::instance() = {};
    boxes().init();
    ns_goods::goods_mgr::instance().reset_goods();
    ns_reward_box::local_data::instance().dispose();
    ns_reward_box::local_data_reward::instance().dispose();
    net().set_db_index(-1);
    fixture::TearDown();
  }
  static reward_box_info_mgr& boxes() { return reward_box_info_mgr::instance(); }
  static ns_reward_box::reward_box_connect_mgr& connect() { return ns_reward_box::reward_box_connect_mgr::instance(); }
  // The names of the requests the client sent, in order, without the
  // session's own debug log.
  std::vector<std::string> sent() const {
    std::vector<std::string> names;
    for (const auto& r : server_->requests())
      if (r.name != "debug_log_req") names.push_back(r.name);
    return names;
  }

  test_content_dir content_;
  std::vector<std::string> reports_;
};

TEST_F(reward_box_requests, each_request_sends_its_fields_in_order) {
  ASSERT_EQ(boxes().add_item(0, 1, true, true, true), 1);
  EXPECT_TRUE(connect().reward_box_get());
  EXPECT_TRUE(connect().clean());
  EXPECT_TRUE(connect().inventory_add());
  // The inventory answer asks for the star stones again: the last request of the chain.
  ASSERT_TRUE(run_until([&] { return count_of("goods_each_get2_req") == 1; }));
  settle();
  EXPECT_EQ(fields_of("reward_box_add2_req"), (fields{{"uid", UID},
                                                      {"inven", "0"},
                                                      {"idx", "0"},
                                                      {"min", "60"},
                                                      {"is_force", "1"},
                                                      {"db_idx", "7"}}));
  for (const char* name : {"reward_box_get_req", "reward_box_clean_req", "reward_box_inventory_add_req"})
    EXPECT_EQ(fields_of(name), (fields{{"uid", UID}, {"db_idx", "7"}})) << name;
  // The inventory answer's size, and the star stones fetched again.
  EXPECT_EQ(boxes().inventory_count(), 18);
  EXPECT_EQ(fields_of("goods_each_get2_req"), (fields{{"uid", UID}, {"type", "0"}, {"index", "1"}, {"db_idx", "7"}}));
  // The list answer replaced the added box by the server's one in slot 1.
  EXPECT_EQ(boxes().index_list(), (std::vector<int32_t>{1}));

  EXPECT_TRUE(ns_reward::reward_connect_mgr::instance().reserve_clean());
  // A take without the report sends nothing.
  ASSERT_NE(ns_reward::reward_mgr::instance().take(reward::GOODS, 1, 300, {}, false, true, false), nullptr);
  ASSERT_TRUE(run_until([&] { return count_of("reward_reserve_clean_req") == 1; }));
  settle();
  EXPECT_EQ(count_of("goods_add2_req"), 0u);
  EXPECT_EQ(fields_of("reward_reserve_clean_req"), (fields{{"uid", UID}, {"db_idx", "7"}}));
}

TEST_F(reward_box_requests, an_opening_without_a_prize_takes_the_server_error_path) {
  // Slot 1 holds a box whose grade's only prize is equipment.
  content_.write("data/reward_box_reward", R"({"infos":[{"b_i":0,"r_t":3,"r_i":0,"r_v_mi":1,"r_v_ma":1}]})");
  ASSERT_EQ(ns_reward_box::local_data::instance().load_data(), 1);
  ASSERT_EQ(ns_reward_box::local_data_reward::instance().load_data(), 1);
  bool is_full = true;
  auto& take = ns_reward::reward_take_links::instance();
  take.is_equipment_full = [&is_full](int32_t) { return is_full; };
  take.equipment_make_add = [](int32_t, bool, bool, bool) { return -1; };
  boxes().load_from_server(1, 0, 0, false);
  // With the inventory full no prize can be given: the box is not sent to be opened.
  EXPECT_EQ(connect().receive(1, false), 0);
  settle();
  EXPECT_EQ(count_of("reward_box_receive3_req"), 0u);
  // Full only once the server has opened it: the answer finds no prize.
  is_full = false;
  ASSERT_EQ(connect().receive(1, false), 1);
  is_full = true;
  ASSERT_TRUE(run_until([&] { return !error_tags().empty(); }));
  EXPECT_EQ(error_tags(), (std::vector<std::string>{"reward_box_receive_ans4"}));
  EXPECT_EQ(count_of("reward_box_clean_req"), 0u);
}

TEST_F(reward_box_requests, a_refused_open_with_none_waiting_hides_the_busy_indicator) {
  loading_obj_mgr::make_object();
  loading_indicator* indicator = loading_obj_mgr::instance()->indicator();
  ASSERT_NE(indicator, nullptr);
  boxes().load_from_server(1, 0, 0, false);
  boxes().load_from_server(2, 0, 0, false);

  // The twin case: refused while one waits; that one's answer hides it.
  devserver::scripted_answer slow;
  slow.delay_ms = 200;
  slow.body = "0|0";
  server_->script("reward_box_receive3_req", slow);
  ASSERT_EQ(connect().receive(1, false), 1);
  EXPECT_EQ(connect().receive(2, false), 0);
  EXPECT_TRUE(indicator->is_visible());
  ASSERT_TRUE(run_until([&] { return !error_tags().empty(); }));
  EXPECT_FALSE(indicator->is_visible());
  EXPECT_EQ(count_of("reward_box_receive3_req"), 1u);

  // Refused with none waiting (the transport is in its error state now).
  EXPECT_EQ(connect().receive(2, false), 0);
  EXPECT_FALSE(indicator->is_visible());
}

TEST_F(reward_box_requests, the_countdown_runs_to_the_nearest_wait_then_asks_for_the_list) {
  boxes().load_from_server(0, 0, 90, false);
  boxes().load_from_server(1, 0, 30, false);
  ASSERT_EQ(ns_reward_box::reward_box_mgr::instance().check_start_timer(), 1);
  ns_timer::timer* timers = ns_timer::timer::instance();
  ASSERT_TRUE(timers->is_exist(ns_timer::timer_enum::REWARD_BOX_COOLTIME));
  answer("reward_box_get_req", "0|1|0|0|60|0|end");
  for (int i = 0; i < 29; ++i) app_->step(1.01f);
  EXPECT_EQ(boxes().get_item(0)->remain_cooltime_sec(), 61);
  settle(2);
  EXPECT_EQ(count_of("reward_box_get_req"), 0u);
  for (int i = 0; i < 2; ++i) app_->step(1.01f);
  ASSERT_TRUE(run_until([&] { return count_of("reward_box_get_req") == 1; }));
  settle();
  EXPECT_EQ(boxes().index_list(), (std::vector<int32_t>{0}));
  EXPECT_TRUE(timers->is_exist(ns_timer::timer_enum::REWARD_BOX_COOLTIME));

  // Only boxes without a wait: no countdown.
  boxes().reset_items();
  boxes().load_from_server(0, 0, 999999, false);
  EXPECT_EQ(ns_reward_box::reward_box_mgr::instance().check_start_timer(), 0);
  EXPECT_FALSE(timers->is_exist(ns_timer::timer_enum::REWARD_BOX_COOLTIME));
}

TEST_F(reward_box_requests, reserved_rewards_are_taken_cleaned_and_the_failed_ones_reported) {
  // The story note's owner is there but already holds note 4.
  auto& take = ns_reward::reward_take_links::instance();
  take.story_note_push = [](int32_t, bool, bool) { return false; };
  // Kind 8 is no reward kind: it gives nothing and holds back neither the other rows nor the clean.
  answer("reward_reserve_get_req", "0|1|11|0|2|8|0|1|19|4|1|end");
  ASSERT_TRUE(ns_reward::reward_connect_mgr::instance().reserve_get());
  EXPECT_FALSE(ns_reward::reward_connect_mgr::instance().reserve_get());  // unique
  ASSERT_TRUE(run_until([&] { return count_of("reward_reserve_clean_req") == 1; }));
  settle();
  EXPECT_EQ(boxes().count(), 2);
  EXPECT_EQ(count_of("reward_box_add2_req"), 2u);
  EXPECT_EQ(fields_of("reward_box_add2_req", 1)[4], (field{"is_force", "1"}));
  // The failed row is reported; the one taken row went to the single
  // take-result popup (whose template comes later).
  EXPECT_EQ(reports_, (std::vector<std::string>{"reserved reward 8|0|1 not a reward kind", "reserved reward 19|4|1 not taken",
                                                "no template for prefab/popup/reward/reward_take_result_single"}));
}

TEST_F(reward_box_requests, a_reserved_answer_without_rows_or_with_cut_rows_cleans_nothing) {
  for (const char* body : {"0|1|end", "0|1", "0|1|11|0|2", "0|1|11|0|end", "0|0|11|0|2|end"}) {
    answer("reward_reserve_get_req", body);
    ASSERT_TRUE(ns_reward::reward_connect_mgr::instance().reserve_get()) << body;
    settle(8);
  }
  EXPECT_EQ(count_of("reward_reserve_get_req"), 5u);
  EXPECT_EQ(count_of("reward_reserve_clean_req"), 0u);
  EXPECT_EQ(boxes().count(), 0);
  EXPECT_TRUE(reports_.empty());  // no take-result popup was asked for
}

}  // namespace
