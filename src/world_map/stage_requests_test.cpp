/*
 * Checks the requests that stage play sends, from the call on a manager to the fields the
 * devserver recorded. A test makes calls such as clear, drains the link so that requests and
 * answers pass, then compares the result of sent with the expected fields. The managers and link
 * tables are singletons shared by the tests, so SetUp loads a known state and TearDown takes the
 * fixture's callbacks out again.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/app.h"
#include "frame/battle_mgr.h"
#include "frame/game_event_mgr.h"
#include "network/session.h"
#include "support/request_session.h"
#include "world_map/map_mgr.h"
#include "world_map/stage_connect_links.h"
#include "world_map/stage_connect_mgr.h"
#include "world_map/stage_data_mgr.h"
#include "world_map/stage_info_links.h"
#include "world_map/stage_info_mgr.h"
#include "world_map/util_reward.h"

namespace map {
namespace {

using fields = std::vector<std::pair<std::string, std::string>>;
constexpr const char* UID = test_support::request_session::UID;  // the devserver's player

// The stage requests over the session's transport against the devserver.
// Stages 0 and 1 have top level 5; stage 0 is cleared at its top (lv 6),
// stage 1 too, stage 2 is at lv 3.
class stage_requests : public ::testing::Test {
 protected:
  static constexpr float STEP = 0.05f;

  // Resets the shared managers before filling them, so stage indices start at 0 whichever test ran
  // before. The link opens last, once the state and both callbacks are in place; if that fails,
  // gtest skips the test body but still runs TearDown.
  void SetUp() override {
    stage_data_mgr& stages = stage_data_mgr::instance();
    stages.reset();
    for (int i = 0; i < 3; ++i) stages.add_item()->set_max_lv(5);
    stage_info_mgr& progress = stage_info_mgr::instance();
    progress.reset();
    progress.load_from_server(0, 6, 5, 40);
    progress.load_from_server(1, 6, 5, 40);
    progress.load_from_server(2, 3, 2, 40);
    mgr().reset_reserved();
    mgr().set_stage_reward11_received(false);
    battle_mgr::instance().set_auto_type(game_enum::NEXT_LV_LAST_LV_REPEAT);
    stage_connect_links::instance().add_daily_stage_clear = [this](int32_t in_count) { daily_ += in_count; };
    game_event_mgr::instance().event_stage_clear_packet_receive.subscribe(this, &stage_requests::on_clear);

    ASSERT_TRUE(link_.open(app_));
  }
  void TearDown() override {
    // The singletons outlive the fixture, and both the subscription and the daily lambda point at
    // it, so they must go before it is destroyed.
    game_event_mgr::instance().event_stage_clear_packet_receive.unsubscribe(this, &stage_requests::on_clear);
    stage_connect_links::instance() = {};
    battle_mgr::instance().set_auto_type(game_enum::NEXT_NONE);
    link_.close();
    mgr().reset_reserved();
  }

  static stage_connect_mgr& mgr() { return stage_connect_mgr::instance(); }
  static ns_network::session& session() { return ns_network::session::instance(); }
  static stage_info_ptr progress(int32_t in_index) { return stage_info_mgr::instance().get_item(in_index, false); }
  void on_clear() { ++clear_events_; }
  void drain() { link_.drain(app_, STEP); }
  std::vector<fields> sent(const std::string& in_name) const { return link_.sent(in_name); }
  // A clear of stage `in_index` with 10 gold and 7 experience for hero 3.
  int clear(int32_t in_index) {
    stage_exp_data exp;
    exp.add_hero_list(3, 7);
    return mgr().stage_clear(progress(in_index).get(), 10, &exp, 33, true, 1);
  }
  // On failure ASSERT_EQ leaves only this helper, not the calling test, whose own checks still
  // run.
  void hold(int32_t in_index, int in_count) {
    for (int i = 0; i < in_count; ++i) ASSERT_EQ(clear(in_index), 1);
  }

  engine::app app_;
  test_support::request_session link_;
  int daily_ = 0;
  int clear_events_ = 0;
};

// Pins the batch size at 30: 29 clears raise 29 events but send and credit nothing, and the next
// one sends them all.
TEST_F(stage_requests, the_thirtieth_held_clear_sends_one_summed_report) {
  hold(0, 29);
  drain();
  EXPECT_TRUE(sent("stage_clear3_req").empty());
  EXPECT_EQ(clear_events_, 29);
  EXPECT_EQ(daily_, 0);
  ASSERT_EQ(clear(0), 1);
  drain();
  // Gold and experience are summed, 30 x 10 = 300 and 30 x 7 = 210 for hero 3, while clear_time
  // stays at the 33 passed with each clear.
  const fields expected = {{"uid", UID},         {"idx", "0"},           {"lv", "6"},
                           {"lv_reward", "5"},   {"goods_type", "0"},    {"goods_index", "0"},
                           {"goods_value", "300"}, {"clear_time", "33"}, {"db_idx", "7"},
                           {"exp_hero_list", "3|210"}};
  EXPECT_EQ(sent("stage_clear3_req"), std::vector<fields>{expected});
  EXPECT_EQ(daily_, 30);
  EXPECT_EQ(clear_events_, 30);
  EXPECT_EQ(mgr().stage_clear_reserved_count(), 0);
}

// The reserve holds one stage at a time. The events reach 5 + 1 = 6 at once, but the daily count
// stays at 0 and then becomes 5, because stage 1's own clear is still held.
TEST_F(stage_requests, another_stage_s_held_clear_credits_the_batch_only_on_its_answer) {
  hold(0, 5);
  ASSERT_EQ(clear(1), 1);  // sends stage 0's batch first, then holds its own clear
  EXPECT_EQ(daily_, 0) << "nothing is credited before the batch's answer";
  EXPECT_EQ(clear_events_, 6);
  EXPECT_EQ(mgr().stage_clear_index_reserved(), 1);
  drain();
  ASSERT_EQ(sent("stage_clear3_req").size(), 1u);
  EXPECT_EQ(daily_, 5) << "the batch's answer brings its own count";
  EXPECT_EQ(clear_events_, 6) << "one event per clear";
}

TEST_F(stage_requests, stopping_fetches_the_gold_after_the_batch_leaving_does_not) {
  for (const bool is_stop : {true, false}) {
    link_.server->reset();
    hold(0, 5);
    ASSERT_EQ(mgr().stage_clear_reserved(is_stop), 1);
    drain();
    const auto clears = sent("stage_clear3_req");
    ASSERT_EQ(clears.size(), 1u);
    // Field 6 is goods_value, here 5 x 10 = 50; the index depends on the order in which the
    // request lists its fields.
    EXPECT_EQ(clears[0][6].second, "50");
    const auto requests = link_.server->requests();
    EXPECT_EQ(requests.back().name, is_stop ? "goods_each_get2_req" : "stage_clear3_req");
    EXPECT_EQ(sent("goods_each_get2_req").size(), is_stop ? 1u : 0u);
  }
  EXPECT_EQ(mgr().stage_clear_reserved(true), stage_connect_mgr::NOTHING_HELD);
}

// Without a transport the thirtieth clear cannot go out, yet it is kept: the reserve stands at 30,
// not 29. The later report carries 30 x 10 = 300 gold, so the refusal lost nothing.
TEST_F(stage_requests, a_refused_full_batch_keeps_every_held_clear) {
  hold(0, 29);
  session().set_transport(nullptr);
  EXPECT_EQ(clear(0), stage_connect_mgr::SEND_REFUSED);
  EXPECT_EQ(mgr().stage_clear_reserved_count(), 30);
  session().set_transport(link_.net.get());
  ASSERT_EQ(mgr().stage_clear_reserved(false), 1);
  drain();
  const auto clears = sent("stage_clear3_req");
  ASSERT_EQ(clears.size(), 1u);
  EXPECT_EQ(clears[0][6].second, "300");
}

TEST_F(stage_requests, another_stage_whose_batch_cannot_go_first_is_sent_alone) {
  // Held clears without gold cannot be sent: the new stage's clear goes alone.
  stage_exp_data exp;
  exp.add_hero_list(3, 7);
  ASSERT_EQ(mgr().stage_clear(progress(0).get(), 0, &exp, 33, true, 1), 1);
  ASSERT_EQ(clear(1), 1);
  drain();
  const auto clears = sent("stage_clear3_req");
  ASSERT_EQ(clears.size(), 1u);
  EXPECT_EQ(clears[0][1].second, "1");
  EXPECT_EQ(clears[0][6].second, "10");
  // The reserve still belongs to stage 0 with its one clear; stage 1 did not take its place.
  EXPECT_EQ(mgr().stage_clear_index_reserved(), 0);
  EXPECT_EQ(mgr().stage_clear_reserved_count(), 1);
  // A level below the top is sent at once and leaves the held clear alone.
  ASSERT_EQ(clear(2), 1);
  drain();
  EXPECT_EQ(sent("stage_clear3_req").size(), 2u);
  EXPECT_EQ(mgr().stage_clear_reserved_count(), 1);
}

TEST_F(stage_requests, reward_confirmations_skip_sub_entries_and_a_refusal_refetches) {
  stage_reward_receipt receipt{2, 1, 2, 0, 0, 500, 0, true};
  ASSERT_TRUE(mgr().reward_receive(receipt));
  receipt.appear_type = 1;
  // A sub entry counts as success without a request, so only the first receipt shows up in sent.
  EXPECT_TRUE(mgr().reward_receive(receipt));
  drain();
  const fields expected = {{"uid", UID},           {"idx", "2"},         {"list_idx", "1"},  {"stage_lv", "2"},
                           {"reward_type", "0"},   {"reward_idx", "0"},  {"reward_value", "500"},
                           {"appear_type", "0"},   {"is_received", "1"}, {"db_idx", "7"}};
  EXPECT_EQ(sent("stage_reward_receive2_req"), std::vector<fields>{expected});
  EXPECT_TRUE(sent("stage_get3_req").empty());

  devserver::scripted_answer refused;
  refused.body = "0|0";
  link_.server->script("stage_reward_receive2_req", refused);
  receipt.appear_type = 0;
  ASSERT_TRUE(mgr().reward_receive(receipt));
  drain();
  // The refused answer sets off the refetch; the second drain lets that fetch be answered before
  // the progress is read.
  drain();
  EXPECT_EQ(sent("stage_get3_req").size(), 1u);
  // The fixture's progress replaced ours: stage 0 at lv 12 (held at 6, past
  // this table's five levels), stage 1 at lv 1.
  EXPECT_EQ((std::vector<int32_t>{0, 1}), stage_info_mgr::instance().index_list());
  // Stage 0 stood at 6 before the refetch too, so what proves the replacement is the index list
  // without stage 2. The cap is the top level plus one, 5 + 1.
  EXPECT_EQ(progress(0)->lv(), 6);
  EXPECT_EQ(session().send_basic_info_count(), 0);
}

// An answer with a short row changes no progress: all three stages remain. The count still returns
// from 1 to 0, as it does after a good answer.
TEST_F(stage_requests, a_cut_progress_answer_keeps_the_progress_and_releases_the_fetch) {
  devserver::scripted_answer cut;
  cut.body = "0|1|0|3|2|-1|1|1|end|0|0|end";  // a stage row of three fields
  link_.server->script("stage_get3_req", cut);
  ASSERT_TRUE(mgr().stage_get());
  EXPECT_EQ(session().send_basic_info_count(), 1);
  drain();
  EXPECT_EQ(session().send_basic_info_count(), 0);
  EXPECT_EQ((std::vector<int32_t>{0, 1, 2}), stage_info_mgr::instance().index_list());
  EXPECT_EQ(progress(0)->lv(), 6);
}

TEST_F(stage_requests, the_catch_up_claims_levels_11_to_14_once) {
  // Nothing cleared past level 10: the claim goes with "-".
  ASSERT_TRUE(util_reward().check_not_received_reward());
  drain();
  const fields none = {{"uid", UID}, {"reward_list", "-"}, {"db_idx", "7"}};
  EXPECT_EQ(sent("stage_reward11_receive_req"), std::vector<fields>{none});
  EXPECT_TRUE(mgr().is_stage_reward11_received());
  // The received flag blocks a second claim, which is why the next part clears it by hand.
  EXPECT_FALSE(util_reward().check_not_received_reward());

  // Stage 3 cleared up to 20, stage 4 up to 12; gold entry per level lv x 10.
  link_.server->reset();
  mgr().set_stage_reward11_received(false);
  for (int stage = 3; stage <= 4; ++stage) {
    // The loop number is not passed on: these become stages 3 and 4 because SetUp has already
    // added 0 to 2.
    const auto data = stage_data_mgr::instance().add_item();
    data->set_max_lv(20);
    for (int lv = 10; lv <= 15; ++lv) {
      const int32_t key = data->add_reward();
      data->set_reward_info(key, 0, 0);
      data->set_reward_value(key, lv * 10);
      data->set_reward_stage_lv(key, lv);
    }
  }
  stage_info_mgr::instance().load_from_server(3, 21, -1, 0);
  stage_info_mgr::instance().load_from_server(4, 13, -1, 0);
  ASSERT_TRUE(util_reward().check_not_received_reward());
  drain();
  // Stage 3 gives 500 and stage 4 gives 230, together 730 in one entry since both use type 0 and
  // index 0. The entries at levels 10 and 15 lie just outside the range and must not count.
  const int total = (110 + 120 + 130 + 140) + (110 + 120);
  const fields summed = {{"uid", UID}, {"reward_list", "0|0|" + std::to_string(total)}, {"db_idx", "7"}};
  EXPECT_EQ(sent("stage_reward11_receive_req"), std::vector<fields>{summed});
}

TEST_F(stage_requests, the_played_stage_is_reported_only_when_it_changes) {
  map_mgr& maps = map_mgr::instance();
  // SetUp does not reset map_mgr, so the test loads -1 at its start and again at its end.
  maps.load_last_played_stage_index(-1);
  maps.set_last_played_stage_index_game(5);
  maps.set_last_played_stage_index_game(5);
  maps.set_last_played_stage_index_game(-3);
  drain();
  const fields expected = {{"uid", UID}, {"value", "5"}, {"db_idx", "7"}};
  EXPECT_EQ(sent("stage_current_set_req"), std::vector<fields>{expected});
  maps.set_last_played_stage_index_game(6);
  EXPECT_EQ(maps.prev_played_stage_index(), 5);
  EXPECT_EQ(maps.last_played_stage_index_game(), 6);
  drain();
  maps.load_last_played_stage_index(-1);
}

}  // namespace
}  // namespace map
