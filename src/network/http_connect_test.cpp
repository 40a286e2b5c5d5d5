#include "network/http_connect.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <thread>

#include "devserver/devserver.h"
#include "network/packet_enum.h"
#include "support/loopback_devserver.h"
#include "engine/app.h"

namespace {

using lib_network::form_data;
using lib_network::http_connect;
using lib_network::ip_info;
using lib_network::ip_info_mgr;
using lib_network::packet;

// The client's transport against the devserver on loopback, driven frame by
// frame by the engine's fixed step (its real time is steps * step), so the
// 3 s retry waits cost no wall time.
class transport_test : public ::testing::Test {
 protected:
  static constexpr float STEP = 0.05f;

  void SetUp() override {
    server_ = test_support::start_loopback_devserver();
    ASSERT_TRUE(server_);
    ips_.reset();
    for (const char* prefix : {"/s1", "/s2", "/s3"}) ips_.add_main_ip(server_->base_url() + prefix);
    ips_.add_sub_ip(server_->base_url() + "/sub1");
    ips_.seed(7);
    ips_.refresh();
    net_ = std::make_unique<http_connect>(ips_);
    net_->set_log_sink([this](std::string_view in_line) { log_.emplace_back(in_line); });
    net_->attach(app_);
    net_->event_disconnect.subscribe(this, &transport_test::on_disconnect);
    ASSERT_EQ(net_->event_disconnect.count(), 1);
  }
  void TearDown() override {
    net_.reset();
    server_->stop();
  }

  void on_disconnect(const std::string& in_reason) { disconnects_.push_back(in_reason); }
  static devserver::scripted_answer slow(int in_delay_ms) {
    devserver::scripted_answer answer;
    answer.delay_ms = in_delay_ms;
    return answer;
  }
  // Frames until the wall clock has passed a scripted delay, so an answer
  // that was due has arrived if it was going to.
  void outlast(int in_delay_ms) {
    std::this_thread::sleep_for(std::chrono::milliseconds(in_delay_ms + 100));
    for (int i = 0; i < 5; ++i) frame();
  }
  int enabled_mains() const {
    int count = 0;
    for (int i = 0; const ip_info* item = ips_.get_item(ip_info_mgr::MAIN, i); ++i) count += item->is_enable();
    return count;
  }
  // Failed tries the transport logged for a request.
  int failures_of(const std::string& in_name) const {
    const std::string start = "transfer failed: " + in_name + " ";
    return static_cast<int>(std::count_if(log_.begin(), log_.end(), [&](const std::string& in_line) {
      return in_line.rfind(start, 0) == 0;
    }));
  }

  // One frame; a short socket wait first lets loopback transfers finish.
  void frame() {
    net_->client().wait(20);
    app_.step(STEP);
  }
  bool run_until(const std::function<bool()>& in_done, int in_max_frames = 600) {
    for (int i = 0; i < in_max_frames && !in_done(); ++i) frame();
    return in_done();
  }
  double now() const { return app_.time().wall_time; }
  std::vector<devserver::recorded_request> named(const std::string& in_name) const {
    return server_->requests_named(in_name);
  }
  // Real times at which each request of `in_name` after the first `in_before`
  // was first seen, until `in_done`.
  std::vector<double> post_times(const std::string& in_name, size_t in_before, const std::function<bool()>& in_done) {
    std::vector<double> times;
    const size_t before = in_before;
    for (int i = 0; i < 2000 && !in_done(); ++i) {
      frame();
      while (named(in_name).size() - before > times.size()) times.push_back(now());
    }
    return times;
  }

  engine::app app_;
  std::unique_ptr<devserver::server> server_;
  ip_info_mgr ips_;
  std::unique_ptr<http_connect> net_;
  std::vector<std::string> disconnects_;
  std::vector<std::string> log_;
};

TEST_F(transport_test, posts_fields_in_order_and_hands_the_split_answer_to_the_handler) {
  std::optional<packet> answer;
  form_data form = {{"uid", "42"}, {"value", "a b"}, {"pw", "secret"}, {"db_idx", "3"}};
  ASSERT_EQ(net_->send("login2_req", form, [&](const packet* f) { answer = f ? *f : packet{}; }, false, true), 1);
  EXPECT_EQ(net_->client().active_count(), 1);  // an idle queue posts in the frame of the send
  ASSERT_TRUE(run_until([&] { return answer.has_value(); }));
  EXPECT_EQ(*answer, (packet{"0", "1", "1", "tester", "1", "0.0.0", "devtoken"}));
  auto got = named("login2_req");
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0].kind, devserver::request_kind::game);
  EXPECT_EQ(got[0].fields, (std::vector<devserver::form_field>{{"uid", "42"}, {"value", "a b"}, {"pw", "secret"},
                                                               {"db_idx", "3"}}));
  // No form: no fields.
  bool done = false;
  net_->send("debug_log_req", std::nullopt, [&](const packet*) { done = true; }, false, false);
  ASSERT_TRUE(run_until([&] { return done; }));
  EXPECT_TRUE(named("debug_log_req")[0].fields.empty());
}

TEST_F(transport_test, one_request_in_flight_in_fifo_order_a_frame_apart) {
  std::vector<std::string> order;
  int64_t handled_frame = -1;
  for (const char* name : {"version_set_req", "debug_log_req", "packet_slow_req"})
    ASSERT_EQ(net_->send(name, std::nullopt,
                         [&, name](const packet*) {
                           order.push_back(name);
                           handled_frame = app_.time().frame_count;
                           EXPECT_LE(net_->client().active_count(), 0);  // nothing else in flight
                         },
                         false, false),
              1);
  EXPECT_EQ(net_->item_count(), 3);
  EXPECT_EQ(net_->client().active_count(), 1);
  ASSERT_TRUE(run_until([&] { return !order.empty(); }));
  EXPECT_EQ(net_->client().active_count(), 0);  // the next post waits one frame
  frame();
  EXPECT_EQ(net_->client().active_count(), 1);
  EXPECT_EQ(app_.time().frame_count, handled_frame + 1);
  ASSERT_TRUE(run_until([&] { return order.size() == 3; }));
  EXPECT_EQ(order, (std::vector<std::string>{"version_set_req", "debug_log_req", "packet_slow_req"}));
  auto log = server_->requests();
  ASSERT_EQ(log.size(), 3u);
  EXPECT_EQ(log[1].name, "debug_log_req");
  run_until([&] { return !net_->is_routine_running(); });
  EXPECT_FALSE(net_->is_routine_running());
}

TEST_F(transport_test, unique_send_refused_while_its_twin_is_queued_or_handled) {
  int answers = 0;
  int inner = -1;
  auto handler = [&](const packet*) {
    ++answers;
    if (answers == 1) inner = net_->send("login2_req", std::nullopt, nullptr, false, true);
  };
  EXPECT_EQ(net_->send("login2_req", std::nullopt, handler, false, true), 1);
  EXPECT_EQ(net_->send("login2_req", std::nullopt, handler, false, true), 0);
  EXPECT_EQ(net_->send("login2_req", std::nullopt, handler, false, false), 1);  // not unique: queued
  ASSERT_TRUE(run_until([&] { return answers == 2; }));
  EXPECT_EQ(inner, 0);  // refused from inside its own handler
  run_until([&] { return !net_->is_exist("login2_req"); });
  EXPECT_EQ(net_->send("login2_req", std::nullopt, nullptr, false, true), 1);
}

TEST_F(transport_test, failed_request_retried_three_s_apart_until_no_address_is_left_then_an_answer_revives_them) {
  server_->script("stage_get3_req", {500, "no", 0, false}, "", 6);
  ASSERT_EQ(net_->send("stage_get3_req", form_data{{"uid", "1"}}, nullptr, false, true), 1);
  const double start = now();
  auto times = post_times("stage_get3_req", 0, [&] { return !disconnects_.empty(); });
  ASSERT_EQ(times.size(), 3u);
  // 3 s apart plus the few frames a loopback transfer takes.
  EXPECT_LE(times[0] - start, 0.3);
  for (int i = 1; i < 3; ++i) {
    EXPECT_GE(times[i] - times[i - 1], 3.0);
    EXPECT_LE(times[i] - times[i - 1], 4.0);
  }
  EXPECT_EQ(disconnects_, (std::vector<std::string>{"stage_get3_req"}));
  auto got = named("stage_get3_req");
  EXPECT_NE(got[0].prefix, got[1].prefix);
  EXPECT_NE(got[1].prefix, got[2].prefix);
  EXPECT_NE(got[0].prefix, got[2].prefix);
  EXPECT_EQ(net_->item_count(), 1);  // waits at the head for resend
  EXPECT_FALSE(ips_.is_ip_enable(ip_info_mgr::MAIN));

  // Resend: three fresh tries on the sub address; when it fails too there is
  // no address left, so the request keeps its last one.
  ASSERT_EQ(net_->resend(), 1);
  times = post_times("stage_get3_req", 3, [&] { return disconnects_.size() == 2; });
  EXPECT_EQ(times.size(), 3u);
  got = named("stage_get3_req");
  ASSERT_EQ(got.size(), 6u);
  for (size_t i = 3; i < 6; ++i) EXPECT_EQ(got[i].prefix, "/sub1");

  // The outage ends: the resend's answer makes every address usable again.
  bool answered = false;
  server_->reset();
  ASSERT_EQ(net_->resend(), 1);
  ASSERT_TRUE(run_until([&] { return net_->item_count() == 0; }));
  EXPECT_EQ(enabled_mains(), 3);
  EXPECT_EQ(ips_.current_type(), ip_info_mgr::MAIN);
  ASSERT_EQ(net_->send("hero_get4_req", std::nullopt, [&](const packet*) { answered = true; }, false, false), 1);
  ASSERT_TRUE(run_until([&] { return answered; }));
  EXPECT_NE(named("hero_get4_req").back().prefix, "/sub1");
}

// One game address, given up after a failure: while the failed request waits
// (for its retry, or held for the player's resend) another send is refused
// without a word, since that request's outcome brings the address back or
// ends at the disconnect popup; with nothing waiting the refusal is reported.
TEST_F(transport_test, with_no_address_left_a_send_is_refused_quietly_while_a_failed_request_waits) {
  ips_.reset();
  ips_.add_main_ip(server_->base_url() + "/s1");
  ips_.refresh();
  std::vector<std::string> refused;
  subscription on_refused = net_->event_send_refused.connect([&](const std::string& in_name) {
    refused.push_back(in_name);
  });
  // A read's retry wait, then a request with an effect held after a 500.
  for (const char* name : {"stage_get3_req", "stage_clear3_req"}) {
    SCOPED_TRACE(name);
    server_->script(name, {500, "no", 0, false});
    bool answered = false;
    ASSERT_EQ(net_->send(name, std::nullopt, [&](const packet*) { answered = true; }, false, true), 1);
    ASSERT_TRUE(run_until([&] { return failures_of(name) == 1; }));
    EXPECT_FALSE(ips_.is_ip_enable(ip_info_mgr::MAIN));
    EXPECT_EQ(net_->send("hero_get4_req", std::nullopt, nullptr, false, false), 0);
    EXPECT_TRUE(refused.empty());
    EXPECT_EQ(net_->item_count(), 1);  // the failed request is still there
    if (net_->is_held()) net_->resend();
    ASSERT_TRUE(run_until([&] { return answered; }, 2000));
    EXPECT_TRUE(ips_.is_ip_enable(ip_info_mgr::MAIN));
  }
  while (true) {
    const std::string pattern = ips_.pop_full_ip();
    if (pattern.empty()) break;
    ips_.set_disable_item(pattern);
  }
  EXPECT_EQ(net_->send("hero_get4_req", std::nullopt, nullptr, false, false), 0);
  EXPECT_EQ(net_->send("debug_log_req", std::nullopt, nullptr, true, false), 0);  // a direct one fails silently
  EXPECT_EQ(refused, (std::vector<std::string>{"hero_get4_req"}));
}

TEST_F(transport_test, rotation_skips_a_server_answering_500_and_moves_to_the_sub_list) {
  for (const char* prefix : {"/s1", "/s2", "/s3"}) server_->script("hero_get4_req", {500, "down", 0, false}, prefix, 5);
  bool handled = false;
  ASSERT_EQ(net_->send("hero_get4_req", std::nullopt, [&](const packet*) { handled = true; }, false, true), 1);
  // Three failures on the three mains: disconnect; resend reaches the sub list.
  ASSERT_TRUE(run_until([&] { return !disconnects_.empty(); }, 2000));
  ASSERT_EQ(net_->resend(), 1);
  ASSERT_TRUE(run_until([&] { return handled; }));
  auto got = named("hero_get4_req");
  ASSERT_EQ(got.size(), 4u);
  EXPECT_EQ(got[3].prefix, "/sub1");
  EXPECT_EQ(ips_.current_type(), ip_info_mgr::SUB);
  bool second = false;
  net_->send("hero_get4_req", std::nullopt, [&](const packet*) { second = true; }, false, true);
  ASSERT_TRUE(run_until([&] { return second; }));
  EXPECT_EQ(named("hero_get4_req").back().prefix, "/sub1");
}

TEST_F(transport_test, account_server_request_retried_there_and_disables_no_game_address) {
  server_->script("ip_get_req", {503, "busy", 0, false}, "", 2);
  std::optional<packet> answer;
  const std::string url = server_->base_url() + "/varo/ip_get_req.php";
  ASSERT_EQ(net_->send_with_url("ip_get_req", url, std::nullopt, [&](const packet* f) { answer = *f; }, false, true), 1);
  ASSERT_TRUE(run_until([&] { return answer.has_value(); }, 2000));
  auto got = named("ip_get_req");
  ASSERT_EQ(got.size(), 3u);
  for (const auto& r : got) EXPECT_EQ(r.kind, devserver::request_kind::account);
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(ips_.get_item(ip_info_mgr::MAIN, i)->is_enable());
  EXPECT_EQ(net_->send_with_url("x_req", "http://example.com/varo/x.php", std::nullopt, nullptr, false, false), 0);
}

TEST_F(transport_test, headers_go_with_the_request_and_its_retries_but_never_to_the_log_or_observers) {
  server_->script("coupon_type_get_req", {503, "busy", 0, false});
  std::vector<form_data> observed;
  auto seen = net_->event_request_accepted.connect(
      [&](const std::string&, const form_data& in_form) { observed.push_back(in_form); });
  const std::string url = server_->base_url() + "/varo/op_tool/coupon_type_get_req.php";
  bool answered = false;
  lib_network::header_list headers{{"Authorization", "Bearer secret-77"}};
  ASSERT_EQ(net_->send_with_url("coupon_type_get_req", url, std::nullopt, [&](const packet*) { answered = true; }, false,
                                true, headers),
            1);
  ASSERT_TRUE(run_until([&] { return answered; }, 2000));
  const auto got = named("coupon_type_get_req");
  ASSERT_EQ(got.size(), 2u);  // the failed try and its retry
  for (const auto& r : got) EXPECT_EQ(r.authorization, "Bearer secret-77");
  ASSERT_EQ(observed.size(), 1u);
  EXPECT_TRUE(observed[0].empty());

  // A value that would add a header of its own fails the transfer; nothing leaves.
  bool direct = false;
  lib_network::header_list forged{{"Authorization", "Bearer x\r\nX-Admin: 1"}};
  ASSERT_EQ(net_->send_with_url("guild_enable_req", server_->base_url() + "/varo/op_tool/guild_enable_req.php",
                                std::nullopt, [&](const packet*) { direct = true; }, true, false, forged),
            1);
  outlast(0);
  EXPECT_FALSE(direct);
  EXPECT_TRUE(named("guild_enable_req").empty());
  for (const std::string& line : log_) EXPECT_EQ(line.find("secret-77"), std::string::npos) << line;
}

TEST_F(transport_test, error_state_drops_answers_and_refuses_queued_sends_but_not_direct_ones) {
  bool first_handled = false;
  server_->script("login2_req", slow(200));
  ASSERT_EQ(net_->send("login2_req", std::nullopt, [&](const packet*) { first_handled = true; }, false, false), 1);
  ASSERT_TRUE(run_until([&] { return named("login2_req").size() == 1; }));
  net_->reset(true);  // the server-error path, while the answer is on its way
  EXPECT_EQ(net_->item_count(), 0);
  EXPECT_EQ(net_->send("login2_req", std::nullopt, nullptr, false, false), 0);
  EXPECT_EQ(net_->resend(), 0);
  bool direct = false;
  EXPECT_EQ(net_->send("debug_log_req", std::nullopt, [&](const packet*) { direct = true; }, true, false), 1);
  EXPECT_FALSE(net_->is_exist("debug_log_req"));
  ASSERT_TRUE(run_until([&] { return direct; }));
  outlast(200);
  EXPECT_FALSE(first_handled);
  EXPECT_FALSE(net_->is_routine_running());
  net_->reset(false);
  EXPECT_EQ(net_->send("login2_req", std::nullopt, nullptr, false, false), 1);
}

TEST_F(transport_test, a_reset_voids_every_transfer_it_did_not_finish) {
  // An answer on its way, queued and direct, when the login scene starts a new session.
  server_->script("login2_req", slow(200));
  server_->script("debug_log_req", slow(200));
  int old_handlers = 0;
  net_->send("login2_req", std::nullopt, [&](const packet*) { ++old_handlers; }, false, true);
  net_->send("debug_log_req", std::nullopt, [&](const packet*) { ++old_handlers; }, true, false);
  ASSERT_TRUE(run_until([&] { return server_->requests().size() == 2; }));
  net_->reset(false);
  bool fresh = false;
  ASSERT_EQ(net_->send("login2_req", std::nullopt, [&](const packet*) { fresh = true; }, false, true), 1);
  EXPECT_EQ(net_->client().active_count(), 2);  // posted at once beside the direct send, not behind the void one
  ASSERT_TRUE(run_until([&] { return fresh; }));
  outlast(200);
  EXPECT_EQ(old_handlers, 0);

  // A third failing try on its way: it counts nothing and raises no disconnect in the new session.
  server_->script("stage_get3_req", {500, "no", 0, false}, "", 2);
  server_->script("stage_get3_req", {500, "no", 200, false});
  net_->send("stage_get3_req", std::nullopt, nullptr, false, true);
  ASSERT_TRUE(run_until([&] { return named("stage_get3_req").size() == 3; }, 2000));
  net_->reset(false);
  outlast(200);
  EXPECT_TRUE(disconnects_.empty());
  EXPECT_EQ(enabled_mains(), 1);  // the two failures before the reset disabled theirs, the void one nothing
  EXPECT_FALSE(net_->is_routine_running());
}

TEST_F(transport_test, handler_setting_the_error_state_ends_the_queue) {
  int second = 0;
  net_->send("login2_req", std::nullopt, [&](const packet*) { net_->reset(true); }, false, false);
  net_->send("version_set_req", std::nullopt, [&](const packet*) { ++second; }, false, false);
  ASSERT_TRUE(run_until([&] { return net_->is_error() && !net_->is_routine_running(); }));
  for (int i = 0; i < 5; ++i) frame();
  EXPECT_EQ(second, 0);
  EXPECT_TRUE(named("version_set_req").empty());
}

TEST_F(transport_test, dropped_connection_and_stalled_answer_of_a_read_take_the_retry_path) {
  net_->client().limits().low_speed_time_s = 1;  // a stalled answer fails after 1 s
  server_->script("basic_info_get15_req", {200, std::nullopt, 0, true});       // closed mid-answer
  server_->script("basic_info_get15_req", {200, std::nullopt, 2500, false});  // stalls past the limit
  std::optional<packet> answer;
  net_->send("basic_info_get15_req", std::nullopt, [&](const packet* f) { answer = *f; }, false, true);
  ASSERT_TRUE(run_until([&] { return answer.has_value(); }, 4000));
  EXPECT_EQ(named("basic_info_get15_req").size(), 3u);
  EXPECT_EQ((*answer)[1], "1");
  EXPECT_TRUE(disconnects_.empty());
}

TEST_F(transport_test, a_connection_dying_without_an_answer_to_a_read_is_one_counted_attempt_each_time) {
  // A first answer leaves a connection the client could use again.
  bool warmed = false;
  net_->send("version_set_req", std::nullopt, [&](const packet*) { warmed = true; }, false, false);
  ASSERT_TRUE(run_until([&] { return warmed; }));
  devserver::scripted_answer hang_up;
  hang_up.hang_up = true;
  server_->script("basic_info_get15_req", hang_up, "", 3);
  ASSERT_EQ(net_->send("basic_info_get15_req", std::nullopt, nullptr, false, true), 1);
  ASSERT_TRUE(run_until([&] { return !disconnects_.empty(); }, 2000));
  EXPECT_EQ(named("basic_info_get15_req").size(), 3u);  // every request the server saw was one of the three tries
  EXPECT_EQ(failures_of("basic_info_get15_req"), 3);
}

// What a failure does to a request with a server-side effect (a stage
// clear) and to one without (a stage get): how often the server saw it and
// whether the player got the disconnect popup or the answer. Only a failure
// after which the server may have applied the request (its answer lost, or
// the server failed it) stops the retries.
TEST_F(transport_test, a_request_with_an_effect_is_not_posted_again_after_its_answer_was_lost) {
  enum class fault { status_500, refused_before_sending, reset_after_sending, cut_answer, no_answer_in_time };
  struct row {
    const char* what;
    fault kind;
    size_t effect_posts;  // how often the server saw the stage clear ...
    bool effect_popup;    // ... and whether it ended at the disconnect popup instead of its answer
    size_t read_posts;
  };
  const row rows[] = {
      {"500", fault::status_500, 1, true, 2},
      {"connection refused", fault::refused_before_sending, 1, false, 1},
      {"reset after sending", fault::reset_after_sending, 1, true, 2},
      {"answer cut", fault::cut_answer, 1, true, 2},
      {"no answer in time", fault::no_answer_in_time, 1, true, 2},
  };
  net_->client().limits().total_timeout_ms = 1500;  // a silent server fails a try after 1.5 s
  for (const row& r : rows) {
    for (const char* name : {"stage_clear3_req", "stage_get3_req"}) {
      const bool has_effect = std::string(name) == "stage_clear3_req";
      SCOPED_TRACE(std::string(r.what) + ", " + name);
      server_->reset();
      disconnects_.clear();
      ips_.reset();
      if (r.kind == fault::refused_before_sending) {
        ips_.add_main_ip(test_support::refusing_url() + "/s1");
      } else {
        ips_.add_main_ip(server_->base_url() + "/s1");
        devserver::scripted_answer answer;
        answer.status = r.kind == fault::status_500 ? 500 : 200;
        answer.hang_up = r.kind == fault::reset_after_sending;
        answer.drop = r.kind == fault::cut_answer;
        answer.delay_ms = r.kind == fault::no_answer_in_time ? 4000 : 0;
        server_->script(name, answer);
      }
      ips_.add_sub_ip(server_->base_url() + "/sub1");
      ips_.refresh();
      bool answered = false;
      ASSERT_EQ(net_->send(name, form_data{{"uid", "1"}}, [&](const packet*) { answered = true; }, false, true), 1);
      ASSERT_TRUE(run_until([&] { return answered || !disconnects_.empty(); }, 4000));
      const bool popup = has_effect && r.effect_popup;
      EXPECT_EQ(named(name).size(), has_effect ? r.effect_posts : r.read_posts);
      EXPECT_EQ(!disconnects_.empty(), popup);
      EXPECT_EQ(answered, !popup);
      if (!popup) continue;
      // The request waits at the head; the player's resend posts it once more.
      EXPECT_EQ(net_->item_count(), 1);
      ASSERT_EQ(net_->resend(), 1);
      ASSERT_TRUE(run_until([&] { return answered; }, 4000));
      EXPECT_EQ(named(name).size(), r.effect_posts + 1);
    }
  }
}

// After each fault the server may have acted on, every request with an
// effect is posted once: what the game queues after the disconnect (here a
// get) waits behind it instead of posting it again, and only the player's
// resend sends it, with the waiting one after it.
TEST_F(transport_test, nothing_queued_after_a_disconnect_posts_the_failed_request_again) {
  struct fault {
    const char* what;
    devserver::scripted_answer answer;
  };
  devserver::scripted_answer status_500{500, "no", 0, false};
  devserver::scripted_answer reset_after_sending;
  reset_after_sending.hang_up = true;
  devserver::scripted_answer cut{200, std::nullopt, 0, true};
  devserver::scripted_answer silent{200, std::nullopt, 3000, false};
  const fault faults[] = {{"500", status_500}, {"reset", reset_after_sending}, {"cut", cut}, {"time-out", silent}};
  net_->client().limits().total_timeout_ms = 1000;  // a silent server fails a try after 1 s
  for (const fault& f : faults) {
    for (const char* name : {"goods_add2_req", "stage_reward_receive2_req", "mission_daily_update_req",
                             "coupon_use_req", "message_box_take2_req", "mission_take_req", "purchase_gold_req",
                             "equipment_sell_req", "stage_clear3_req", "reward_box_clean_req"}) {
      SCOPED_TRACE(std::string(f.what) + ", " + name);
      server_->reset();
      disconnects_.clear();
      ips_.reset();
      ips_.add_main_ip(server_->base_url() + "/s1");
      ips_.add_sub_ip(server_->base_url() + "/sub1");
      ips_.refresh();
      server_->script(name, f.answer);
      bool answered = false;
      bool later = false;
      ASSERT_EQ(net_->send(name, form_data{{"uid", "1"}}, [&](const packet*) { answered = true; }, false, true), 1);
      ASSERT_TRUE(run_until([&] { return !disconnects_.empty(); }, 4000));
      ASSERT_EQ(net_->send("hero_get4_req", std::nullopt, [&](const packet*) { later = true; }, false, false), 1);
      for (int i = 0; i < 10; ++i) frame();
      EXPECT_EQ(named(name).size(), 1u);
      EXPECT_TRUE(named("hero_get4_req").empty());
      EXPECT_EQ(disconnects_.size(), 1u);
      ASSERT_EQ(net_->resend(), 1);
      ASSERT_TRUE(run_until([&] { return answered && later; }, 400));
      EXPECT_EQ(named(name).size(), 2u);
    }
  }
}

TEST(request_effect, only_reads_by_their_name_are_free_of_a_server_side_effect) {
  using ns_network::packet_enum;
  for (const char* read : {"stage_get3_req", "basic_info_get15_req", "party_set_get_req", "nickname_exist_req",
                           "version_steam_req", "ip_get_req"})
    EXPECT_FALSE(packet_enum::has_server_effect(read)) << read;
  for (const char* write : {"stage_clear3_req", "coupon_use_req", "gacha_box_open_req", "purchase_gold_req",
                            "equipment_sell_req", "version_set_req", "login2_req", "no_such_get_req"})
    EXPECT_TRUE(packet_enum::has_server_effect(write)) << write;
}

TEST_F(transport_test, direct_send_failure_is_silent_and_not_retried) {
  server_->script("debug_log_req", {500, "no", 0, false}, "", 3);
  bool handled = false;
  ASSERT_EQ(net_->send("debug_log_req", std::nullopt, [&](const packet*) { handled = true; }, true, false), 1);
  for (int i = 0; i < 100; ++i) frame();  // 5 s of real time
  EXPECT_FALSE(handled);
  EXPECT_EQ(named("debug_log_req").size(), 1u);
  EXPECT_TRUE(ips_.is_ip_enable(ip_info_mgr::MAIN));
  EXPECT_TRUE(disconnects_.empty());
}

// The headless loop waits for the answers between frames: each is handled in
// the frame after its request, in the order the requests left, however long
// the server takes (here a slow direct send beside a quick queued one).
TEST_F(transport_test, waiting_for_answers_between_frames_hands_each_over_a_frame_later_in_posting_order) {
  for (const int delay_ms : {0, 150}) {
    SCOPED_TRACE(delay_ms);
    server_->script("debug_log_req", slow(delay_ms));
    std::vector<std::string> order;
    std::vector<int64_t> frames;
    const auto note = [&](const char* in_name) {
      return [&, in_name](const packet*) {
        order.emplace_back(in_name);
        frames.push_back(app_.time().frame_count);
      };
    };
    ASSERT_EQ(net_->send("debug_log_req", std::nullopt, note("debug_log_req"), true, false), 1);
    ASSERT_EQ(net_->send("version_set_req", std::nullopt, note("version_set_req"), false, false), 1);
    app_.step(STEP);
    const int64_t sent_in = app_.time().frame_count;
    net_->wait_for_answers();
    EXPECT_EQ(net_->client().running_count(), 0);
    EXPECT_TRUE(order.empty()) << "handled in the frame its request left in";
    app_.step(STEP);
    EXPECT_EQ(order, (std::vector<std::string>{"debug_log_req", "version_set_req"}));
    EXPECT_EQ(frames, (std::vector<int64_t>{sent_in + 1, sent_in + 1}));
    run_until([&] { return !net_->is_routine_running(); });
  }
}

}  // namespace
