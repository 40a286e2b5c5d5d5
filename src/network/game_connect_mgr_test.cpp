/*
 * Checks the settings-row reader on its own, then the connect manager end to end against a
 * loopback devserver. The fixture holds the app, server, transport, session and registry, and
 * hands the manager a clock and the session links a uid that a test can change at any moment. A
 * test calls the manager, steps frames until the answer has arrived, then compares the requests
 * the server recorded and the state left behind. game_info_mgr and the session links are shared
 * between tests, so values a test depends on are set at its start, and the uid link is emptied in
 * TearDown.
 */
#include "network/game_connect_mgr.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "devserver/devserver.h"
#include "support/loopback_devserver.h"
#include "support/loopback_transport.h"
#include "engine/app.h"
#include "frame/game_info_mgr.h"
#include "frame/resource_objects.h"
#include "frame/sound_mgr.h"
#include "network/http_connect.h"
#include "network/ip_info_mgr.h"
#include "network/session.h"
#include "network/session_links.h"

namespace {

using lib_network::packet;
using fields = std::vector<std::pair<std::string, std::string>>;

constexpr const char* UID = "1000000000000001";

// --- the settings row ------------------------------------------------------------

packet split(const std::string& in_text) {
  packet out;
  size_t start = 0;
  // Empty parts are kept, so "a||b" gives three fields and positions stay true; a text without a
  // bar gives one field.
  while (true) {
    const size_t bar = in_text.find('|', start);
    out.push_back(in_text.substr(start, bar == std::string::npos ? std::string::npos : bar - start));
    if (bar == std::string::npos) return out;
    start = bar + 1;
  }
}

TEST(settings_row, fields_convert_as_the_settings_expect) {
  using ns_game::settings_row;
  using ns_game::util_packet_retrieve;
  // One settings row as the server sends it, 13 fields long, and the values it must convert to, in
  // the member order of settings_row.
  struct row_case {
    const char* text;
    settings_row expected;
  };
  const std::vector<row_case> cases = {
      // speed 150 -> 1.5, zoom 125 -> 1.2 (halves to even), music 0, effects 80.
      {"7|1|0|1|150|2|125|0|80|1|12|1|0", {7, true, false, true, 1.5f, 2, 1.2f, 0.0f, 0.8f, 1, 12, true, false}},
      // 175 -> 1.8 (the even neighbour above); only "1" is true.
      {"-1|2|1|0|300|0|175|100|100|0|-1|0|1", {-1, false, true, false, 3.0f, 0, 1.8f, 1.0f, 1.0f, 0, -1, false, true}},
      // Not numbers, or outside their enumeration: the settings' defaults.
      {"x||||fast|99|big|||7|||", {-1, false, false, false, 1.0f, 0, 0.8f, 1.0f, 1.0f, -1, -1, false, false}},
  };
  for (const row_case& c : cases) {
    const packet row = split(c.text);
    const auto parsed = util_packet_retrieve::parse(row);
    ASSERT_TRUE(parsed) << c.text;
    EXPECT_EQ(*parsed, c.expected) << c.text;
  }
  // Three fields are too few for a row, so parse gives no value at all rather than a partly filled
  // one.
  const packet short_row = split("1|2|3");
  EXPECT_FALSE(util_packet_retrieve::parse(short_row));
}

TEST(settings_row, reader_applies_the_first_row_and_leaves_the_position_on_end) {
  ns_game::util_packet_retrieve reader;
  // Both links write to the same list, so its order shows that the stage is loaded before the
  // guild stage.
  std::vector<int> stages;
  ns_game::util_packet_retrieve::set_links({.load_last_played_stage_index = [&](int s) { stages.push_back(s); },
                                            .load_last_played_guild_stage_index = [&](int s) { stages.push_back(s); }});
  // The 13 settings are fields 2 to 14 and "end" is field 15. The "z" after it must stay unread,
  // so the position has to stop at 15.
  const packet answer = split("0|1|4|0|1|0|200|3|90|100|100|0|8|0|1|end|z");
  int index = 1;
  EXPECT_EQ(reader.etc_retrieve(&answer, index), 1);
  EXPECT_EQ(index, 15);
  EXPECT_EQ(stages, (std::vector<int>{4, 8}));
  EXPECT_FLOAT_EQ(game_info_mgr::instance().game_speed_battle(), 2.0f);
  EXPECT_FLOAT_EQ(game_info_mgr::instance().zoom(), 0.9f);
  EXPECT_EQ(game_info_mgr::instance().map_filter_type(), 3);

  // A list without rows is no failure: the reader returns 0 and moves the position from 1 to the
  // "end" at 2.
  const packet empty = split("0|1|end");
  index = 1;
  EXPECT_EQ(reader.etc_retrieve(&empty, index), 0);
  EXPECT_EQ(index, 2);
  // The links are static and their lambdas refer to the local list, so they are emptied before it
  // goes out of scope.
  ns_game::util_packet_retrieve::set_links({});
}

TEST(settings_row, volumes_switch_the_sound_manager) {
  // The app and the resource objects are set up before the sound manager is looked up, and the row
  // is applied only once it is known to exist.
  engine::app app;
  ns_loader::create_resource_objects();
  ns_sound::sound_mgr* sound = ns_sound::sound_mgr::instance();
  ASSERT_NE(sound, nullptr);
  // Music 0 must switch the music off, while effects 80 must leave the effects on at 0.8.
  const packet row = split("-1|0|1|1|200|0|125|0|80|0|-1|0|1");
  ns_game::util_packet_retrieve::apply(*ns_game::util_packet_retrieve::parse(row));
  EXPECT_FALSE(sound->use_bgm());
  EXPECT_FLOAT_EQ(sound->volume_bgm(), 0.0f);
  EXPECT_TRUE(sound->use_effect());
  EXPECT_FLOAT_EQ(sound->volume_effect(), 0.8f);
  EXPECT_FLOAT_EQ(game_info_mgr::instance().game_speed_battle(), 2.0f);
  EXPECT_FLOAT_EQ(game_info_mgr::instance().zoom(), 1.2f);
}

// --- against the devserver ------------------------------------------------------

// The connect manager over a session and transport of the test's own, driven
// frame by frame; the manager's clock is the test's to move.
class game_connect_test : public ::testing::Test {
 protected:
  static constexpr float STEP = 0.05f;

  void SetUp() override {
    server_ = test_support::start_loopback_devserver(test_support::PROTOCOL_MODE);
    ASSERT_TRUE(server_);
    net_ = test_support::open_game_transport(ips_, *server_, app_);
    session_.init();
    session_.set_transport(net_.get());
    // This index is the "db_idx" of 7 that the expected forms below contain.
    session_.set_db_index(7);
    session_.event_basic_info_get_succ.subscribe(this, &game_connect_test::on_succ);
    // Read at each call, so a test that clears uid_ midway takes the uid away from the requests
    // that follow.
    ns_network::session_links::instance().uid = [this] { return uid_; };
    // Built last, on a session that already has its transport and index; the constructor plugs the
    // manager's own steps into registry_.
    mgr_ = std::make_unique<game_connect_mgr>(session_, registry_, [this] { return now_; });
  }
  void TearDown() override {
    test_support::expect_no_violations(*server_);
    // The link captures this fixture and outlives it, so it is emptied here.
    ns_network::session_links::instance().uid = nullptr;
    // The session lets go of the transport before the transport is destroyed, so it is not left
    // with a dangling pointer.
    session_.set_transport(nullptr);
    net_.reset();
    server_->stop();
  }

  void on_succ() { ++succ_count_; }
  bool run_until(const std::function<bool()>& in_done, int in_max_frames = 400) {
    // The condition is asked before each frame, so one that already holds costs no frame, and once
    // more after the last, so an answer arriving in that frame still counts.
    for (int i = 0; i < in_max_frames && !in_done(); ++i) {
      net_->client().wait(20);
      app_.step(STEP);
    }
    return in_done();
  }
  // Frames until the queue is empty, so every request has been answered.
  void drain() {
    // Covers queued requests only. A direct debug log goes outside the queue, so tests wait for it
    // by its name instead.
    run_until([this] { return net_->item_count() == 0; });
  }
  std::vector<devserver::recorded_request> named(const std::string& in_name) const {
    return server_->requests_named(in_name);
  }
  static fields fields_of(const devserver::recorded_request& in_request) {
    // Keeps the order of the form, so comparing two lists checks the order of the fields as well
    // as their values.
    fields out;
    for (const auto& f : in_request.fields) out.emplace_back(f.name, f.value);
    return out;
  }
  // Plugs a recorder into the goods reset: whether any store was touched.
  void watch_stores() {
    // Takes the action of step 2, which comes ahead of the goods rows of step 3, where the damaged
    // answers below break off.
    registry_.set_action(2, [this] { ++store_resets_; });
  }

  engine::app app_;
  std::unique_ptr<devserver::server> server_;
  lib_network::ip_info_mgr ips_;
  std::unique_ptr<lib_network::http_connect> net_;
  ns_network::session session_;
  ns_game::basic_info_registry registry_;
  // Declared after the session and the registry it refers to, so it is destroyed before them.
  std::unique_ptr<game_connect_mgr> mgr_;
  std::string uid_ = UID;
  // Stands still unless a test moves it, so answers take 0 seconds by this clock and no slow
  // report mixes with the other requests.
  double now_ = 100.0;
  int succ_count_ = 0;
  int store_resets_ = 0;
};

TEST_F(game_connect_test, download_walks_the_answer_applies_settings_and_enters_the_game) {
  watch_stores();
  // Switched on first, so that finding it off at the end shows the download did it: no guild link
  // is set, which counts as no team.
  game_info_mgr::instance().set_is_guild_mode(true);
  ASSERT_EQ(mgr_->basic_info_get(), 1);
  EXPECT_EQ(session_.send_basic_info_count(), 1);
  ASSERT_TRUE(run_until([this] { return succ_count_ > 0; }));
  // Entering the game is not the end of the traffic; the queue is emptied so that a slow report,
  // had there been one, would be recorded by now.
  drain();

  const auto sent = named("basic_info_get15_req");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(fields_of(sent[0]), (fields{{"uid", UID}, {"db_idx", "7"}}));
  EXPECT_EQ(mgr_->last_walk().result, 1);
  EXPECT_EQ(store_resets_, 1);
  EXPECT_EQ(succ_count_, 1);
  EXPECT_FALSE(session_.need_relogin());
  // The fixture's settings row: speed 150 (no speed a battle offers, so x1), zoom 125; no guild team.
  EXPECT_FLOAT_EQ(game_info_mgr::instance().game_speed_battle(), 1.0f);
  EXPECT_FLOAT_EQ(game_info_mgr::instance().zoom(), 1.2f);
  EXPECT_FALSE(game_info_mgr::instance().is_guild_mode());
  EXPECT_TRUE(named("packet_slow_req").empty());
}

TEST_F(game_connect_test, a_player_state_request_refused_while_one_waits_counts_nothing) {
  ASSERT_EQ(mgr_->basic_info_get(), 1);
  EXPECT_EQ(mgr_->basic_info_get(), 0);  // unique: the first is still queued
  // Had the refused call kept its count, this would be 2, and the single answer would leave 1
  // instead of 0 at the end.
  EXPECT_EQ(session_.send_basic_info_count(), 1);
  ASSERT_TRUE(run_until([this] { return succ_count_ > 0; }));
  drain();
  EXPECT_EQ(named("basic_info_get15_req").size(), 1u);
  EXPECT_EQ(session_.send_basic_info_count(), 0);
}

TEST_F(game_connect_test, hero_tirn_is_added_once_when_missing) {
  std::vector<int> added;
  bool owned = false;
  mgr_->set_links({.has_hero = [&](int) { return owned; }, .add_hero = [&](int h) { added.push_back(h); },
                   .guild_my_team = {}, .str_reward = {}, .goods_each_get = {}});
  // The first download finds the hero missing and adds it, the second finds it owned and adds
  // nothing, so one entry remains after two downloads.
  for (bool has : {false, true}) {
    owned = has;
    succ_count_ = 0;
    ASSERT_EQ(mgr_->basic_info_get(), 1);
    ASSERT_TRUE(run_until([this] { return succ_count_ > 0; }));
  }
  EXPECT_EQ(added, std::vector<int>{game_connect_mgr::TIRN_HERO_INDEX});
}

// A refused or damaged answer: the relogin path instead of entering the game.
TEST_F(game_connect_test, refused_or_damaged_answers_go_to_the_server_error_path) {
  // The body the server is scripted to answer with, and the exact text the error path must log for
  // it: the plain tag for a refusal, the tag with the failing step for a damaged list.
  struct answer_case {
    const char* body;
    const char* tag;
  };
  const std::vector<answer_case> cases = {
      {"0|0", "onBasicInfoGetAns"},
      {"0|-1|end|end", "onBasicInfoGetAns"},
      {"", "onBasicInfoGetAns"},
      // Cut inside the goods rows; a goods row of 2.
      {"0|1|0|1|1500|1", "onBasicInfoGetAns. step 3 (ns_goods::goods_connect_mgr::goods_retrieve, rows of 3): "
                         "the answer ends before the list's \"end\""},
      {"0|1|0|1|end", "onBasicInfoGetAns. step 3 (ns_goods::goods_connect_mgr::goods_retrieve, rows of 3): "
                      "its 2 fields are not whole rows of 3"},
  };
  watch_stores();
  for (const answer_case& c : cases) {
    session_.reset();  // the last case's error path must not block this one; the index goes with it
    session_.set_db_index(7);
    // Drops the requests recorded for the last case, so that the first log read below belongs to
    // this one.
    server_->reset();
    devserver::scripted_answer answer;
    answer.body = c.body;
    server_->script("basic_info_get15_req", answer);
    ASSERT_EQ(mgr_->basic_info_get(), 1) << c.body;
    ASSERT_TRUE(run_until([this] { return session_.need_relogin(); })) << c.body;
    // The relogin flag is raised before the log has reached the server, so the log needs a wait of
    // its own.
    ASSERT_TRUE(run_until([this] { return !named("debug_log_req").empty(); })) << c.body;
    const auto logs = named("debug_log_req");
    EXPECT_EQ(fields_of(logs[0]), (fields{{"uid", UID}, {"str", c.tag}, {"db_idx", "7"}})) << c.body;
    EXPECT_TRUE(net_->is_error()) << c.body;
    EXPECT_EQ(session_.send_basic_info_count(), 1) << c.body;  // not counted out
  }
  EXPECT_EQ(succ_count_, 0);
  // Step 2 lies before the step that fails, yet its action has not run: a damaged answer is found
  // out before the stores are touched.
  EXPECT_EQ(store_resets_, 0);
}

TEST_F(game_connect_test, late_answer_is_reported_as_slow_before_the_walk) {
  for (double late : {6.0, 4.0}) {
    server_->reset();
    succ_count_ = 0;
    now_ = 100.0;
    ASSERT_EQ(mgr_->basic_info_get(), 1);
    // Moved after the send, so the manager measures exactly this delay. 6 seconds is over the
    // limit of 5 and is reported; 4 is not.
    now_ = 100.0 + late;
    ASSERT_TRUE(run_until([this] { return succ_count_ > 0; }));
    drain();
    const auto slow = named("packet_slow_req");
    if (late > 5.0) {
      ASSERT_EQ(slow.size(), 1u);
      EXPECT_EQ(fields_of(slow[0]), (fields{{"uid", UID}, {"time", "6"}, {"db_idx", "7"}}));
    } else {
      EXPECT_TRUE(slow.empty());
    }
  }
  // Called directly, because an answer this quick would not get as far as the report; 0.05 is
  // below its minimum of 0.1.
  EXPECT_EQ(mgr_->packet_slow(0.05), 0);
}

TEST_F(game_connect_test, settings_writes_send_their_exact_fields) {
  // Lists only the value fields of a write; the "uid" before them and the "db_idx" after them are
  // added when comparing.
  struct write_case {
    std::function<int(game_connect_mgr&)> call;
    const char* request;
    fields expected;
  };
  const std::vector<write_case> cases = {
      {[](auto& m) { return m.stage_current_set(12); }, "stage_current_set_req", {{"value", "12"}}},
      {[](auto& m) { return m.guild_stage_current_set(0); }, "guild_stage_current_set_req", {{"value", "0"}}},
      {[](auto& m) { return m.skill_control_set(true); }, "skill_control_set_req", {{"value", "1"}}},
      {[](auto& m) { return m.joker_control_set(false); }, "joker_control_set_req", {{"value", "0"}}},
      {[](auto& m) { return m.camera_control_set(true); }, "camera_control_set_req", {{"value", "1"}}},
      {[](auto& m) { return m.review_set(true); }, "review_set_req", {{"value", "1"}}},
      {[](auto& m) { return m.effect_set(false); }, "effect_set_req", {{"value", "0"}}},
      {[](auto& m) { return m.speed_set(1.5f); }, "speed_set_req", {{"value", "150"}}},
      {[](auto& m) { return m.map_filter_set(map::map_enum::GOLD); }, "map_filter_set_req", {{"value", "4"}}},
      {[](auto& m) { return m.zoom_set(1.125f); }, "zoom_set_req", {{"value", "112"}}},  // 112.5 to even
      {[](auto& m) { return m.sound_set(0.8f, 0.0f); }, "sound_set_req", {{"bgm", "80"}, {"fx", "0"}}},
      {[](auto& m) { return m.lang_set(lang_enum::KR); }, "lang_set_req", {{"lang", "1"}}},
  };
  // The writes are all queued before a frame runs, so this also shows that none is refused because
  // others are waiting.
  for (const write_case& c : cases) EXPECT_EQ(c.call(*mgr_), 1) << c.request;
  drain();
  for (const write_case& c : cases) {
    const auto sent = named(c.request);
    ASSERT_EQ(sent.size(), 1u) << c.request;
    // Rebuilds the whole form in sending order; for the sound write that is "uid", "bgm", "fx",
    // "db_idx".
    fields expected = {{"uid", UID}};
    expected.insert(expected.end(), c.expected.begin(), c.expected.end());
    expected.emplace_back("db_idx", "7");
    EXPECT_EQ(fields_of(sent[0]), expected) << c.request;
  }
}

TEST_F(game_connect_test, writes_held_back_without_a_uid_or_a_value) {
  EXPECT_EQ(mgr_->stage_current_set(-1), 0);
  EXPECT_EQ(mgr_->guild_stage_current_set(-1), 0);
  // Asked while the uid is still there, so the 0 comes from NONE itself and not from a missing
  // uid.
  EXPECT_EQ(mgr_->lang_set(lang_enum::NONE), 0);
  uid_.clear();
  EXPECT_EQ(mgr_->skill_control_set(true), 0);
  EXPECT_EQ(mgr_->speed_set(2.0f), 0);
  EXPECT_EQ(mgr_->sound_set(1.0f, 1.0f), 0);
  EXPECT_EQ(mgr_->lang_set(lang_enum::ENG), 0);
  // Sending direct passes by the queue but not the need for a uid.
  EXPECT_EQ(mgr_->debug_log("x", true), 0);
  // The map filter and the zoom go out anyway, without "uid".
  EXPECT_EQ(mgr_->zoom_set(0.8f), 1);
  EXPECT_EQ(mgr_->map_filter_set(map::map_enum::DEFAULT), 1);
  drain();
  // Only the zoom and the map filter arrived, so the calls that returned 0 really sent nothing.
  EXPECT_EQ(server_->requests().size(), 2u);
  EXPECT_EQ(fields_of(named("zoom_set_req").at(0)), (fields{{"value", "80"}, {"db_idx", "7"}}));
  EXPECT_EQ(fields_of(named("map_filter_set_req").at(0)), (fields{{"value", "0"}, {"db_idx", "7"}}));
}

TEST_F(game_connect_test, debug_log_goes_direct_even_in_the_error_state) {
  EXPECT_EQ(mgr_->debug_log("", true), 0);
  // Puts the transport into the error state, in which the two ways of sending a log part.
  net_->reset(true);
  EXPECT_EQ(mgr_->debug_log("queued", false), 0);  // the queue refuses in the error state
  EXPECT_EQ(mgr_->debug_log("direct", true), 1);
  ASSERT_TRUE(run_until([this] { return !named("debug_log_req").empty(); }));
  // The first log recorded is the direct one; the refused text was not kept and sent ahead of it.
  EXPECT_EQ(fields_of(named("debug_log_req").at(0)), (fields{{"uid", UID}, {"str", "direct"}, {"db_idx", "7"}}));
}

TEST_F(game_connect_test, survey_reward_is_asked_once_and_its_answer_marks_the_survey_done) {
  game_info_mgr& info = game_info_mgr::instance();
  // A flag left set by an earlier answer would make survey_set return 0 without sending.
  info.set_did_survey(false);
  std::vector<std::pair<int, int>> fetched;
  mgr_->set_links({.has_hero = {}, .add_hero = {}, .guild_my_team = {},
                   .str_reward = [](int, int, int64_t) { return std::string("1000 star stones"); },
                   .goods_each_get = [&](int in_type, int in_index) {
                     fetched.emplace_back(in_type, in_index);
                     return 1;
                   }});
  devserver::scripted_answer accepted;
  // Field 1 is the result, so this accepts the reward and leads on to the notice and the fetch.
  accepted.body = "0|1";
  server_->script("survey_set_req", accepted);
  ASSERT_EQ(mgr_->survey_set(), 1);
  drain();
  const auto sent = named("survey_set_req");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(fields_of(sent[0]), (fields{{"uid", UID},
                                        {"reward_type", "0"},
                                        {"reward_index", "1"},
                                        {"reward_value", "1000"},
                                        {"db_idx", "7"}}));
  EXPECT_TRUE(info.did_survey());
  // One fetch, of reward type 0 and index 1, the same pair that the request named.
  EXPECT_EQ(fetched, (std::vector<std::pair<int, int>>{{0, 1}}));
  EXPECT_EQ(mgr_->survey_set(), 0);  // done: nothing more is sent

  // The survey state as the server keeps it: field 1 above 0 is done.
  for (const char* body : {"0|0", "0|1"}) {
    devserver::scripted_answer state;
    state.body = body;
    server_->script("survey_get_req", state);
    ASSERT_EQ(mgr_->survey_get(), 1);
    // survey_get is unique, so the queue has to be empty before the next round may ask again.
    drain();
    EXPECT_EQ(info.did_survey(), std::string(body) == "0|1") << body;
  }
  EXPECT_EQ(fields_of(named("survey_get_req").at(0)), (fields{{"uid", UID}, {"db_idx", "7"}}));
  // Still the one fetch from survey_set: learning that the survey is done gives no reward.
  EXPECT_EQ(fetched.size(), 1u);
  // The flag lives in a shared object, so it is put back for the tests that run after this one.
  info.set_did_survey(false);
}

}  // namespace
