/*
 * Checks the manager against a local engine app whose clock moves only by `step`. Most tests build
 * their own `game_mgr`, so the throttle time, quit flag and links start fresh. The settings state,
 * text refresh order and `game_mgr::instance()` are shared by the whole process, so tests that
 * fill the first two empty them again at the end. Effects are read back from the local services,
 * such as the quit count and opened addresses, or from lists filled by lambdas.
 */
#include "frame/game_mgr.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app.h"
#include "engine/game_object.h"
#include "frame/conf.h"
#include "frame/game_info_mgr.h"
#include "frame/lang_mgr.h"
#include "frame/text_refresh_order.h"
#include "frame/time_updater.h"

namespace {

// The cast is unchecked: it holds only for an app running on `local_app_services`.
engine::local_app_services& local_services(engine::app& in_app) {
  return static_cast<engine::local_app_services&>(in_app.services());
}

TEST(game_mgr, unscaled_frame_time_ignores_game_speed_and_pause) {
  engine::app app;
  game_mgr mgr;
  EXPECT_EQ(mgr.time_elapsed_origin(), 0.0f);
  app.set_time_scale(2.0f);
  app.step(1.0f / 60.0f);
  mgr.time_udpate();
  // The step of 1/60 s at scale 2 gives a scaled time of 1/30 s, and dividing by 2 brings back
  // 1/60 s.
  EXPECT_NEAR(mgr.time_elapsed(), 1.0f / 30.0f, 1e-6f);
  EXPECT_NEAR(mgr.time_elapsed_origin(), 1.0f / 60.0f, 1e-6f);

  engine::set_target_frame_rate(60);
  // With the scale at 0 the expected 1/60 s comes from the target rate set above, not from the
  // length of the step.
  app.set_time_scale(0.0f);
  app.step(1.0f / 60.0f);
  mgr.time_udpate();
  EXPECT_EQ(mgr.time_elapsed(), 0.0f);
  EXPECT_NEAR(mgr.time_elapsed_origin(), 1.0f / 60.0f, 1e-6f);

  engine::set_target_frame_rate(-1);  // the platform's default rate must not give a negative time
  mgr.time_udpate();
  EXPECT_NEAR(mgr.time_elapsed_origin(), 1.0f / 60.0f, 1e-6f);
}

TEST(game_mgr, time_updater_refreshes_the_frame_time_every_frame_and_survives_scene_loads) {
  engine::app app;
  ASSERT_EQ(engine::register_scene("next", [] {}), 1);
  engine::game_object* holder = engine::create_object("time");
  holder->add_component<time_updater>();
  // Becomes false if the scene load destroys the object, which the check after the load relies on.
  engine::ref<engine::game_object> kept(holder);
  app.set_time_scale(3.0f);
  app.step(0.02f);
  app.step(0.02f);
  EXPECT_NEAR(game_mgr::instance().time_elapsed_origin(), 0.02f, 1e-6f);
  engine::load_scene("next");
  // The lengths after the load differ from each other and from 0.02, so a final reading of 0.04
  // shows that the updater still runs and is not leaving an old value behind.
  app.step(0.05f);
  app.step(0.04f);
  EXPECT_TRUE(kept);
  EXPECT_NEAR(game_mgr::instance().time_elapsed_origin(), 0.04f, 1e-6f);
}

TEST(game_mgr, action_throttle_accepts_one_action_per_fifth_of_a_second) {
  engine::app app;
  game_mgr mgr;
  // A new manager counts from time 0, so at 0.1 s the interval has not yet passed.
  app.step(0.1f);
  EXPECT_EQ(mgr.check_action_time(), 0) << "within 0.2 s of start";
  for (int i = 0; i < 2; ++i) app.step(0.1f);  // 0.3 s
  EXPECT_EQ(mgr.check_action_time(), 1);
  app.step(0.1f);  // 0.4 s
  EXPECT_EQ(mgr.check_action_time(), 0);
  app.step(0.15f);  // 0.55 s: 0.25 s after the accepted one
  EXPECT_EQ(mgr.check_action_time(), 1);
}

TEST(game_mgr, quit_asks_the_platform_once) {
  engine::app app;
  game_mgr mgr;
  EXPECT_EQ(mgr.quit(), 1);
  EXPECT_EQ(mgr.quit(), 0);
  EXPECT_EQ(local_services(app).quit_count(), 1);
}

TEST(game_mgr, relogin_clears_the_session_flags_then_changes_scene_or_else_quits) {
  engine::app app;
  std::vector<std::string> calls;
  bool accept = true;
  game_mgr mgr;
  // The steps are given by position: pause, guild mode, scene change. The last one reads `accept`
  // by reference, so changing the variable later changes its answer without installing the steps
  // again.
  mgr.set_relogin_steps({[&] { calls.push_back("pause"); }, [&] { calls.push_back("guild"); },
                         [&] {
                           calls.push_back("login");
                           return accept;
                         }});
  EXPECT_EQ(mgr.relogin(), 1);
  EXPECT_EQ(calls, (std::vector<std::string>{"pause", "guild", "login"}));
  EXPECT_EQ(local_services(app).quit_count(), 0);

  accept = false;
  EXPECT_EQ(mgr.relogin(), 1) << "refused: quits instead";
  // The scene change is refused again, but this manager has already quit, so relogin passes on the
  // 0 from `quit`.
  EXPECT_EQ(mgr.relogin(), 0) << "and quits only once";
  EXPECT_EQ(local_services(app).quit_count(), 1);

  // A second manager has its own quit flag, so the count on the same app rises to 2. With no steps
  // installed it takes the fallback path.
  game_mgr without_scene_mgr;
  EXPECT_EQ(without_scene_mgr.relogin(), 1);
  EXPECT_EQ(local_services(app).quit_count(), 2);
}

TEST(game_mgr, server_region_follows_the_system_language) {
  struct row {
    int language;
    game_enum::server_type region;
  };
  // Includes both sides of the change from US to KR at 38 and 39, the first and last rows, and
  // numbers outside the table on either end.
  const row rows[] = {{23, game_enum::KR}, {42, game_enum::KR}, {10, game_enum::US}, {15, game_enum::US},
                      {8, game_enum::KR},  {18, game_enum::KR}, {38, game_enum::US}, {39, game_enum::KR},
                      {0, game_enum::US},  {-1, game_enum::KR}, {1000, game_enum::KR}};
  for (const row& r : rows) EXPECT_EQ(game_mgr::server_type_of(r.language), r.region) << r.language;

  engine::app app;
  game_mgr mgr;
  local_services(app).set_system_language("German");
  EXPECT_EQ(mgr.server_type(), game_enum::US);
  local_services(app).set_system_language("Korean");
  EXPECT_EQ(mgr.server_type(), game_enum::KR);
  // A name missing from the table becomes number 42, whose region is KR.
  local_services(app).set_system_language("Klingon");
  EXPECT_EQ(mgr.server_type(), game_enum::KR);
}

TEST(game_mgr, escape_url_escapes_as_a_form_value_with_spaces_as_percent_20) {
  // A literal "+" has to become %2B, so that it cannot be confused with an escaped space.
  EXPECT_EQ(game_mgr::escape_url("a b+c"), "a%20b%2Bc");
  EXPECT_EQ(game_mgr::escape_url("x-y_z.*~\n&=?"), "x-y_z.*%7E%0A%26%3D%3F");
  // One character of three UTF-8 bytes, each escaped separately.
  EXPECT_EQ(game_mgr::escape_url("한"), "%ED%95%9C");
  EXPECT_EQ(game_mgr::escape_url(""), "");
}

TEST(game_mgr, send_mail_opens_a_mailto_url_with_the_player_details) {
  engine::app app;
  local_services(app).set_device_model("Desk 7");
  local_services(app).set_os_name("Linux 6.1");
  game_mgr mgr;
  // A source replaces all five fields, so nothing here depends on the settings state.
  mgr.set_mail_fields_source([] { return game_mgr::mail_fields{"Nick", "U1", "P1", "pc", "1.2.3"}; });
  EXPECT_EQ(mgr.send_mail(), 1);
  ASSERT_EQ(local_services(app).opened_urls().size(), 1u);
  const std::string& url = local_services(app).opened_urls()[0];
  std::string rule = std::string(51, '_');
  // Written out in full so that a changed label, order or line break in the mail fails the test.
  // The subject below is looked up just as `send_mail` does it, so the check holds whatever text
  // is loaded.
  std::string body = std::string(16, '\n') + rule + "\nDevice Model : Desk 7\nDevice OS : Linux 6.1" +
                     "\nNickname : Nick\nUID : U1\nPlatform_id : P1\nPlatform : pc\nVersion : 1.2.3\n" + rule;
  EXPECT_EQ(url, "mailto:" + std::string(game_mgr::SUPPORT_MAIL) + "?subject=" +
                     game_mgr::escape_url(lang_mgr::instance().get_text("OPTION_MAIL")) + "&body=" + game_mgr::escape_url(body));
}

TEST(game_mgr, send_mail_without_a_source_takes_the_player_from_the_settings_state) {
  engine::app app;
  local_services(app).set_version("2.0.1");
  game_info_mgr& info = game_info_mgr::instance();
  info.set_nickname("Nick");
  info.set_uid("U7");
  game_mgr mgr;
  EXPECT_EQ(mgr.send_mail(), 1);
  ASSERT_EQ(local_services(app).opened_urls().size(), 1u);
  const std::string& url = local_services(app).opened_urls()[0];
  // Escaping works byte by byte, so an escaped piece of the body appears unchanged inside the
  // escaped whole. The line breaks at both ends make sure whole lines match: "U7" could not pass
  // as the start of a longer uid.
  EXPECT_NE(url.find(game_mgr::escape_url("\nNickname : Nick\nUID : U7\n")), std::string::npos) << url;
  EXPECT_NE(url.find(game_mgr::escape_url("\nVersion : 2.0.1\n")), std::string::npos) << url;
  // The settings state outlives this test, so the player's details are cleared for the tests that
  // follow.
  info.set_nickname("");
  info.set_uid("");
}

TEST(game_mgr, coming_soon_popup_and_forum_widget_go_through_their_links) {
  game_mgr mgr;
  EXPECT_EQ(mgr.show_coming_soon_popup("Push"), 0) << "no popup link";
  std::vector<std::string> shown;
  mgr.set_common_popup([&](const std::string& in_title, const std::string& in_desc) {
    shown = {in_title, in_desc};
    return 1;
  });
  EXPECT_EQ(mgr.show_coming_soon_popup("Push"), 1);
  EXPECT_EQ(shown, (std::vector<std::string>{"Push", lang_mgr::instance().get_text("COMING_SOON")}));

  EXPECT_EQ(mgr.show_plug(), 0) << "no widget";
  std::vector<int> placed;
  int opened = 0;
  // `placed` and `opened` are captured by reference and stay untouched where `show_plug` returns
  // before reaching the widget.
  mgr.set_forum_widget({[] { return true; }, [&](int in_x, int in_y) { placed = {in_x, in_y}; }, [&] { ++opened; }});
  // The widget exists on the phone builds only.
  EXPECT_EQ(mgr.show_plug(), conf::is_mobile ? 1 : 0);
  EXPECT_EQ(opened, conf::is_mobile ? 1 : 0);
  if (conf::is_mobile) {
    EXPECT_EQ(placed, (std::vector<int>{0, 60}));
  }
}

TEST(game_mgr, reset_str_calls_the_joined_owners_in_their_order) {
  std::vector<int> calls;
  text_refresh_order& order = text_refresh_order::instance();
  // The order object is shared by the process; owners joined elsewhere would add calls, and the
  // lambdas here must not stay joined once `calls` is gone.
  order.reset();
  // Joined out of order on purpose: each pushed number is the place expected in the refresh, so
  // the result must read 0, 1, 2.
  order.join(text_refresh_order::MESSAGE_BOX_TEXT, [&] { calls.push_back(2); return 1; });
  order.join(text_refresh_order::STAGE_DATA, [&] { calls.push_back(0); return 1; });
  // This owner answers 0, yet the next one is still called and `reset_str` still returns 1.
  order.join(text_refresh_order::CARD, [&] { calls.push_back(1); return 0; });
  // END marks the end of the places and is not one itself, so joining there is refused with -1.
  EXPECT_EQ(order.join(text_refresh_order::END, [] { return 1; }), -1);
  EXPECT_EQ(game_mgr::instance().reset_str(), 1);
  EXPECT_EQ(calls, (std::vector<int>{0, 1, 2}));
  order.reset();
}

}  // namespace
