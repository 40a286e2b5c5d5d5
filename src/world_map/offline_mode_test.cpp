/*
 * Checks the rule that turns time away into a claim, the parsing of the server's idle section, the
 * result texts and the two requests that hold a stage and take the reward. The first fixture fills
 * the stage, progress and player singletons, and the cases then change one input at a time and
 * read the claim back. The second fixture adds an app and a scripted server link, so a case can
 * look at what was sent and at what the answer changed. Since the state sits in singletons that
 * outlive a case, both fixtures put it back in TearDown.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/app.h"
#include "frame/game_info_mgr.h"
#include "heroes/hero_info.h"
#include "heroes/hero_info_mgr.h"
#include "heroes/hero_local_data.h"
#include "support/request_session.h"
#include "world_map/offline_mode_connect_mgr.h"
#include "world_map/offline_mode_mgr.h"
#include "world_map/offline_mode_result.h"
#include "frame/lang_mgr.h"
#include "world_map/map_mgr_links.h"
#include "world_map/offline_mode_util_reward.h"
#include "world_map/stage_exp_data.h"
#include "world_map/stage_data_mgr.h"
#include "world_map/stage_info_mgr.h"

namespace ns_offline_mode {
namespace {

using fields = std::vector<std::pair<std::string, std::string>>;

// Stage 0 is held at level 11 of 20 with a clear time set per case; stage 1
// stops at level 10, so it may not be held.
class offline_mode : public ::testing::Test {
 protected:
  // Both stages get a record with max level 20, and stage 1 stops one level short of stage 0. The
  // held stage is set after the offline state is reset, so that the reset cannot wipe it.
  void SetUp() override {
    map::stage_data_mgr& stages = map::stage_data_mgr::instance();
    stages.reset();
    for (int i = 0; i < 2; ++i) stages.add_item()->set_max_lv(20);
    map::stage_info_mgr::instance().reset();
    set_clear_time(40);
    map::stage_info_mgr::instance().load_from_server(1, 10, 9, 40);
    info().reset_offline_mode();
    info().set_offline_mode_stage_index(0);
    connect().reset_reserved();
  }
  void TearDown() override {
    info().reset_offline_mode();
    map::stage_info_mgr::instance().reset();
    map::stage_data_mgr::instance().reset();
  }
  // The record has to be loaded before it is fetched, because the fetched item is used without a
  // null check. The time is also written straight onto the record, so a row's value such as 0
  // stands whatever the load does with it.
  static void set_clear_time(int32_t in_sec) {
    map::stage_info_mgr& progress = map::stage_info_mgr::instance();
    progress.load_from_server(0, 11, 10, in_sec);
    progress.get_item(0, false)->set_clear_time(in_sec);
  }
  static game_info_mgr& info() { return game_info_mgr::instance(); }
  static offline_mode_connect_mgr& connect() { return offline_mode_connect_mgr::instance(); }
};

TEST_F(offline_mode, the_claim_counts_clears_of_the_time_away) {
  struct row {
    int32_t time, clear_time;
    bool valid;
    int32_t idle, count;
  };
  // idle_sec is filled in before the later checks, so a row refused for its clear time or count
  // still expects its seconds, while one refused for a short absence expects 0. The quotients 7.5
  // and 0.5 are both exact halves and go to the even neighbours 8 and 0.
  const row rows[] = {
      {299, 40, false, 0, 0},         // too short
      {300, 40, true, 300, 8},        // round(7.5) = 8
      {72000, 40, true, 43200, 1080}, // 20 h clamp to 12 h
      {43200, 4, true, 43200, 4320},  // clears counted per 10 s at least
      {18000, 0, false, 18000, 0},    // no clear time recorded
      {300, 600, false, 300, 0},      // round(0.5) = 0
      {300, 400, true, 300, 1},       // round(0.75) = 1
      {-1, 40, false, 0, 0},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(std::to_string(r.time) + " s over " + std::to_string(r.clear_time));
    set_clear_time(r.clear_time);
    info().set_offline_mode_time(r.time);
    const util_reward::claim c = util_reward().make_claim();
    EXPECT_EQ(c.is_valid, r.valid);
    EXPECT_EQ(c.idle_sec, r.idle);
    EXPECT_EQ(c.clear_count, r.count);
    // A refused claim can stop before the level is looked up, which leaves stage_lv at 0, so the
    // level is compared for valid rows alone.
    if (r.valid) {
      EXPECT_EQ(c.stage_lv, 11);
    }
  }
}

TEST_F(offline_mode, a_stage_that_may_not_be_held_or_is_unknown_gives_no_claim) {
  info().set_offline_mode_time(18000);
  // Stage 1 has a record but stands at level 10, stage 5 is not in the table and -1 means that
  // none is held. The 18000 seconds are long enough, so the stage is what refuses the claim.
  for (int32_t stage : {1, 5, -1}) {
    info().set_offline_mode_stage_index(stage);
    EXPECT_FALSE(util_reward().make_claim().is_valid) << stage;
    EXPECT_FALSE(offline_mode_mgr::instance().take_reward());
  }
}

TEST_F(offline_mode, idle_gold_is_seventy_percent_of_the_clears_with_the_bonus) {
  // The expected side repeats the float product instead of spelling out 189000, so both sides
  // carry the same float error.
  EXPECT_EQ(util_reward::idle_gold(600, 0.0f, 450), util_reward::round_even(270000.0f * 0.7f));
  EXPECT_EQ(util_reward::idle_gold(1, 0.0f, 1), 1);       // round(0.7)
  // A bonus of 0.5 makes 100 gold into 150; ten clears give 1500, and 70 % of that is 1050. With
  // the bonus held at 2 a clear is worth 300, hence 2100 in the next check.
  EXPECT_EQ(util_reward::idle_gold(100, 0.5f, 10), 1050);  // 150 a clear
  EXPECT_EQ(util_reward::idle_gold(100, 7.0f, 10), 2100);  // the bonus stops at 2
  // Rounding halves upward would give 3 here; together with 3.5 going to 4 this pins the rule to
  // the even neighbour.
  EXPECT_EQ(util_reward::round_even(2.5f), 2);
  EXPECT_EQ(util_reward::round_even(3.5f), 4);
  const util_reward rule;
  // The first three calls each break one input check and end before the map is asked for gold.
  // Stage 7 passes those checks and fails on the gold lookup.
  EXPECT_EQ(rule.take_gold(-1, 11, 1), -1);
  EXPECT_EQ(rule.take_gold(0, 0, 1), -1);
  EXPECT_EQ(rule.take_gold(0, 11, 0), -1);
  EXPECT_EQ(rule.take_gold(7, 11, 1), -1);  // no such stage
  EXPECT_GT(rule.take_gold(0, 11, 1), 0);
}

TEST_F(offline_mode, the_idle_section_reads_its_first_row_of_two_fields) {
  struct row {
    lib_network::packet fields;
    bool read;
    int32_t stage, time;
  };
  const row rows[] = {
      {{"0", "1", "4", "3600", "end"}, true, 4, 3600},
      {{"0", "1", "4", "3600", "9", "10", "end"}, true, 4, 3600},
      {{"0", "1", "4"}, false, -1, -1},              // a cut row counts for nothing
      {{"0", "1", "x", "-5", "end"}, true, -1, -5},  // unreadable reads -1
      {{"0", "1", "end"}, false, -1, -1},
  };
  for (const row& r : rows) {
    // Without the reset a row that is not read would show the stage and time of the row before it
    // instead of -1.
    info().reset_offline_mode();
    // Reading starts at field 1, past the leading "0"; the stage and the time expected from a full
    // row are fields 2 and 3.
    int at = 1;
    EXPECT_EQ(connect().offline_mode_retrieve(&r.fields, at), r.read);
    EXPECT_EQ(info().offline_mode_stage_index(), r.stage);
    EXPECT_EQ(info().offline_mode_time(), r.time);
  }
}

TEST_F(offline_mode, the_result_texts_fill_the_time_the_limit_and_the_share) {
  lang_mgr::instance().init(true);
  const std::string bare = lang_mgr::instance().get_text("OFFLINE_MODE_TIME");
  // Zero seconds is expected to leave the text as it stands in the language table, with nothing
  // filled in.
  EXPECT_EQ(offline_mode_result::str_time(0), bare);
  const std::string time = offline_mode_result::str_time(3661);
  EXPECT_EQ(time.find("{0}"), std::string::npos);
  // 3661 seconds are 1 h 1 min 1 s, which has no 12 in it; the 12 looked for is the limit of 43200
  // seconds in hours.
  EXPECT_NE(time.find("12"), std::string::npos);
  EXPECT_NE(offline_mode_result::str_help().find("70%"), std::string::npos);
}

// The two requests against the devserver.
class offline_mode_requests : public offline_mode {
 protected:
  static constexpr float STEP = 0.05f;
  void SetUp() override {
    offline_mode::SetUp();
    // A fatal failure in SetUp keeps the test body from running, so no case works on a link that
    // did not open.
    ASSERT_TRUE(link_.open(app_));
  }
  // Undone in the reverse order of the set-up: the link closes first, then the party is dropped,
  // and the base fixture resets its singletons last. This also runs for cases that made no party.
  void TearDown() override {
    link_.close();
    forget_party();
    offline_mode::TearDown();
  }
  // The party of one hero, 3, whom each claim's experience goes to.
  static ns_unit::hero::hero_info* own_party_hero() {
    // Null tells the caller that the hero data did not load; the cases assert on it before they
    // use the hero.
    if (ns_unit::hero::local_data::instance().load_data() != 1) return nullptr;
    ns_unit::hero::hero_info_mgr_my& heroes = ns_unit::hero::hero_info_mgr_my::instance();
    heroes.reset();
    // Stands in for the party: the experience goes to the one hero, and what add_exp returns is
    // recorded as that hero's gain. That list is what the claim later sends as "3|gain".
    map::map_mgr_links::instance().party_add_exp = [](int32_t, int32_t in_exp) {
      auto gains = std::make_shared<map::stage_exp_data>();
      gains->add_hero_list(3, ns_unit::hero::hero_info_mgr_my::instance().add_exp(HERO, in_exp, false, 0, 0, 0, false));
      return gains;
    };
    return heroes.add_item(HERO, false, false).get();
  }
  void forget_party() {
    map::map_mgr_links::instance().party_add_exp = nullptr;
    ns_unit::hero::hero_info_mgr_my::instance().reset();
  }
  // The same 3 is written out in the gain list above and in the expected request text, so the
  // three must change together.
  static constexpr auto HERO = static_cast<ns_unit::hero::hero_enum::index>(3);
  void drain() { link_.drain(app_, STEP); }
  // Also lets the direct debug logs, which wait in no queue, arrive.
  void settle() {
    // The queued requests go first; the ten rounds after them give the logs time to arrive, and
    // each round steps the app as well.
    drain();
    for (int i = 0; i < 10; ++i) {
      link_.net->client().wait(20);
      app_.step(STEP);
    }
  }
  std::vector<fields> sent(const std::string& in_name) const { return link_.sent(in_name); }
  std::vector<std::string> errors() const {
    std::vector<std::string> out;
    // The message is the second field of the log request, so each logged request must carry at
    // least two.
    for (const fields& f : sent("debug_log_req")) out.push_back(f[1].second);
    return out;
  }

  // Members are destroyed in reverse order, so the link, which was opened on the app, goes before
  // it.
  engine::app app_;
  test_support::request_session link_;
};

TEST_F(offline_mode_requests, an_occupy_stores_the_stage_the_answer_names) {
  // Starting from -1 shows that the 0 checked at the end came from the answer and not from SetUp.
  info().set_offline_mode_stage_index(-1);
  // Both refusals must also send nothing: the list compared below holds a single request, that of
  // stage 0.
  EXPECT_FALSE(connect().offline_mode_set(1, false));  // level 10
  EXPECT_FALSE(connect().offline_mode_set(-1, true));
  ASSERT_TRUE(connect().offline_mode_set(0, true));
  drain();
  EXPECT_EQ(sent("offline_mode_set_req"),
            (std::vector<fields>{{{"uid", test_support::request_session::UID}, {"stage_idx", "0"}, {"db_idx", "7"}}}));
  EXPECT_EQ(info().offline_mode_stage_index(), 0);
  EXPECT_TRUE(errors().empty());
}

TEST_F(offline_mode_requests, an_occupy_answer_refused_or_naming_a_stage_not_held_is_a_server_error) {
  // The first body names stage 1, which stands too low to be held, and the second names -3. Each
  // gives its own error text, and stage 0 from SetUp must stay in place.
  for (const std::string& body : {std::string("0|1|1"), std::string("0|-3")}) {
    link_.server->script("offline_mode_set_req", {.body = body});
    ASSERT_TRUE(connect().offline_mode_set(0, false));
    settle();
    // Out of the error state again for the next answer.
    link_.session().reset();
    link_.session().set_transport(link_.net.get());
    link_.session().set_db_index(7);
  }
  EXPECT_EQ(errors(), (std::vector<std::string>{"offline_mode_set_ans. max_lv", "offline_mode_set_ans. -3"}));
  EXPECT_EQ(info().offline_mode_stage_index(), 0);
}

TEST_F(offline_mode_requests, a_claim_sends_the_gold_and_experience_and_is_taken_once) {
  ns_unit::hero::hero_info* hero = own_party_hero();
  ASSERT_NE(hero, nullptr);
  info().set_offline_mode_time(18000);
  ASSERT_TRUE(offline_mode_mgr::instance().take_reward());
  const int32_t gold = connect().take_gold_reserved();
  const int32_t gained = hero->exp();
  // With no gain at all, the later check that the experience did not change would prove nothing.
  ASSERT_GT(gained, 0);
  EXPECT_EQ(connect().offline_time_reserved(), 18000);
  // A second claim while the first waits is refused by the transport: what it gave is taken back.
  EXPECT_FALSE(offline_mode_mgr::instance().take_reward());
  EXPECT_EQ(hero->exp(), gained);
  EXPECT_EQ(connect().take_gold_reserved(), gold);
  drain();
  const auto claims = sent("offline_mode_reward_take_req");
  ASSERT_EQ(claims.size(), 1u);
  // The first five fields are compared as a block, and the experience list in the sixth is
  // compared apart from them.
  const fields head(claims[0].begin(), claims[0].begin() + 5);
  EXPECT_EQ(head, (fields{{"uid", test_support::request_session::UID},
                          {"goods_type", "0"},
                          {"goods_index", "0"},
                          {"goods_value", std::to_string(gold)},
                          {"db_idx", "7"}}));
  EXPECT_EQ(claims[0][5], (std::pair<std::string, std::string>("exp_hero_list", "3|" + std::to_string(gained))));
  // The accepted answer clears the time and the reserved gold. With the time at -1 the last
  // take_reward below stops at the minimum absence.
  EXPECT_EQ(info().offline_mode_time(), -1);
  EXPECT_EQ(connect().take_gold_reserved(), -1);
  // After an accepted claim the goods, heroes and soldiers are each fetched once.
  EXPECT_EQ(sent("goods_each_get2_req").size(), 1u);
  EXPECT_EQ(sent("hero_get4_req").size(), 1u);
  EXPECT_EQ(sent("soldier_get2_req").size(), 1u);
  EXPECT_FALSE(offline_mode_mgr::instance().take_reward());
}

// A refused claim logs, takes its experience back from the party and is not
// made again at the next visit of the login.
TEST_F(offline_mode_requests, a_refused_claim_takes_its_experience_back_and_is_not_made_again) {
  ns_unit::hero::hero_info* hero = own_party_hero();
  ASSERT_NE(hero, nullptr);
  info().set_offline_mode_time(18000);
  link_.server->script("offline_mode_reward_take_req", {.body = std::string("0|0")});
  ASSERT_TRUE(offline_mode_mgr::instance().take_reward());
  EXPECT_GT(hero->exp(), 0);
  settle();
  EXPECT_EQ(errors(), std::vector<std::string>{"offline_mode reward_take_ans"});
  EXPECT_EQ(hero->exp(), 0);
  EXPECT_EQ(connect().offline_time_reserved(), -1);
  // Nothing was granted, so the goods are not fetched again.
  EXPECT_TRUE(sent("goods_each_get2_req").empty());
  EXPECT_FALSE(offline_mode_mgr::instance().take_reward());
  EXPECT_EQ(hero->exp(), 0);
  drain();
  // The count is still one after another drain, so the repeated call sent no second request.
  EXPECT_EQ(sent("offline_mode_reward_take_req").size(), 1u);
}

}  // namespace
}  // namespace ns_offline_mode
