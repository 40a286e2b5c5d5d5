// The idle stay by taps, as the returning player meets it: his stage 0,
// played past level 10, offers its stay button in the stage select; a tap
// holds the stage (the notice says so, the button reads "Staying"), and its
// help beside it tells the rules in the common popup; signed
// in again after an hour away, the way from the lobby to the map claims
// what the stay earned and shows its result, legible and whole, which its
// close button closes. The hour passes on the devserver's side through its
// stay_seconds_passed state key.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "composed_client_fixture.h"
#include "drawn_check.h"
#include "engine/game_object.h"
#include "engine/window/frame_record.h"
#include "devserver/form_reader.h"
#include "frame/lang_mgr.h"
#include "frame/time_mgr.h"
#include "frame/util_mgr.h"
#include "goods/text_fill.h"
#include "frame_look_check.h"
#include "support/drawn_under.h"
#include "support/offscreen_painter.h"
#include "support/tap.h"
#include "ui/popup_mgr.h"
#include "world_map/map_mgr.h"

namespace {

using index = ns_popup::popup_enum::index;
using kind = engine::window::drawn::kind;

constexpr int32_t STAGE = 0;  // the returning player's stage played past level 10
constexpr int AWAY_SECONDS = 3600;

class idle_stay : public e2e_support::composed_client_test {
 protected:
  const engine::window::frame_record& paint() {
    if (!painter_) painter_ = std::make_unique<test_support::offscreen_painter>();
    return painter_->paint(app_);
  }
  // The texts a frame painted under the object, in drawing order.
  std::vector<std::string> painted_texts(const engine::game_object& in_root) {
    std::vector<std::string> out;
    for (const engine::window::drawn* d : test_support::drawn_under(paint(), in_root, kind::text))
      out.push_back(d->content);
    return out;
  }
  // Whether the frame painted that text anywhere (the notice stands outside the popups' roots).
  bool painted(const std::string& in_text) {
    const engine::window::frame_record& frame = paint();
    return std::any_of(frame.items.begin(), frame.items.end(), [&](const engine::window::drawn& in_item) {
      return in_item.what == kind::text && in_item.content == in_text;
    });
  }
  // The stay button's title and time as read, a text's wrapped lines joined.
  std::vector<std::string> stay_drawn(const engine::game_object& in_stay) {
    std::vector<std::string> out;
    for (const char* part : {"txt_title", "txt_time"}) {
      const engine::game_object* obj = in_stay.find_child(part);
      std::string line;
      if (obj != nullptr)
        for (const std::string& each : painted_texts(*obj)) line += (line.empty() ? "" : " ") + each;
      out.push_back(line);
    }
    return out;
  }
  static bool holds(const std::vector<std::string>& in_texts, const std::string& in_text) {
    return std::find(in_texts.begin(), in_texts.end(), in_text) != in_texts.end();
  }
  static std::string text(std::string_view in_key) { return lang_mgr::instance().get_text(in_key); }
  // The faults the sweep's checks find in a frame of the shown popup or part.
  std::vector<e2e_support::sweep::fault> faults_of(const engine::game_object& in_root, bool in_is_popup) {
    const engine::window::frame_record& frame = paint();
    const float height = static_cast<float>(painter_->height());
    std::vector<e2e_support::sweep::fault> faults =
        e2e_support::sweep::drawn_check(frame, {&in_root}, {}, height, in_is_popup).run();
    for (e2e_support::sweep::fault& f :
         e2e_support::sweep::frame_look_check(frame, {&in_root}, {}, false, engine::screen_size().x, height).run())
      faults.push_back(f);
    return faults;
  }
  static std::string faults_text(const std::vector<e2e_support::sweep::fault>& in_faults) {
    std::string out;
    for (const auto& f : in_faults) out += f.key + ": " + f.detail + "\n";
    return out;
  }
  bool back_out() {
    for (int i = 0; i < 120 && ns_popup::popup_mgr::instance().is_show_anything(); ++i)
      press_key(engine::key_code::escape);
    settle(10);
    return !ns_popup::popup_mgr::instance().is_show_anything();
  }

  std::unique_ptr<test_support::offscreen_painter> painter_;
};

TEST_F(idle_stay, a_stay_held_by_its_button_pays_its_result_after_time_away) {
  ASSERT_TRUE(to_the_map());
  settle(30);
  ASSERT_TRUE(tap_node(STAGE));
  ASSERT_TRUE(shown_and_settled(index::STAGE_SELECT));
  settle(30);
  engine::game_object* stay = nullptr;
  engine::vec2 centre;
  ASSERT_TRUE(test_support::find_reachable("btn_stay", shown_root(index::STAGE_SELECT), stay, centre));
  const std::string clear_time = ns_goods::filled_text(text("CLEAR_TIME"), "40" + text("TIME_SEC_BRIEF"));
  EXPECT_EQ(stay_drawn(*stay), (std::vector<std::string>{text("OCCUPY"), clear_time})) << "the stay offered with the best clear";
  EXPECT_EQ(faults_text(faults_of(*stay, false)), "") << "the title and the clear time each legible";

  // Its help: the common popup under the stay's title tells the rules; its yes takes it off.
  engine::game_object* help = nullptr;
  engine::vec2 help_centre;
  ASSERT_TRUE(test_support::find_reachable("btn_help", stay, help, help_centre));
  ASSERT_TRUE(tap(*help));
  ASSERT_TRUE(shown_and_settled(index::COMMON_POPUP));
  settle(10);
  const engine::game_object* rules = shown_root(index::COMMON_POPUP);
  ASSERT_NE(rules, nullptr);
  const std::vector<std::string> rules_drawn = painted_texts(*rules);
  EXPECT_TRUE(holds(rules_drawn, text("OCCUPY"))) << ::testing::PrintToString(rules_drawn);
  EXPECT_TRUE(std::any_of(rules_drawn.begin(), rules_drawn.end(), [&](const std::string& in_text) {
    return in_text.find("70") != std::string::npos;
  })) << "the help names the 70 % share: " << ::testing::PrintToString(rules_drawn);
  EXPECT_EQ(faults_text(faults_of(*rules, true)), "");
  ASSERT_TRUE(tap_until("btn_yes", [] { return !ns_popup::popup_mgr::instance().is_show(index::COMMON_POPUP); }, 120,
                        index::COMMON_POPUP));
  ASSERT_TRUE(ns_popup::popup_mgr::instance().is_show(index::STAGE_SELECT));

  ASSERT_TRUE(tap(*stay));
  ASSERT_TRUE(run_until([] { return ns_popup::popup_mgr::instance().is_show(index::NOTICE); }, 300, 1));
  settle(10);  // the notice's fade-in
  EXPECT_TRUE(painted(text("OCCUPY_SUCC")));
  EXPECT_EQ(stay_drawn(*stay), (std::vector<std::string>{text("OCCUPYING"), clear_time})) << "the button tells the stay held";
  ASSERT_EQ(server_->requests_named("offline_mode_set_req").size(), 1u);
  ASSERT_TRUE(toast_gone());
  // Again: the stage is held already, which the red notice says; nothing is sent.
  ASSERT_TRUE(tap(*stay));
  ASSERT_TRUE(run_until([] { return ns_popup::popup_mgr::instance().is_show(index::NOTICE); }, 300, 1));
  settle(10);
  EXPECT_TRUE(painted(text("OCCUPY_ERROR_ING")));
  EXPECT_EQ(server_->requests_named("offline_mode_set_req").size(), 1u);
  ASSERT_TRUE(toast_gone());
  ASSERT_TRUE(back_out());

  // An hour away, then the player is back: signed in, from the lobby to the map.
  server_->set_state(devserver::STAY_SECONDS_PASSED, std::to_string(AWAY_SECONDS));
  ASSERT_TRUE(sign_in_again());
  ASSERT_TRUE(reached_scene("lobby"));
  ASSERT_TRUE(to_the_map());
  ASSERT_TRUE(shown_and_settled(index::OFFLINE_MODE_RESULT)) << "the stay's result does not show";
  const std::vector<devserver::recorded_request> claims = server_->requests_named("offline_mode_reward_take_req");
  ASSERT_EQ(claims.size(), 1u);
  const std::string gold_sent = devserver::field_value(claims[0].fields, "goods_value").value_or("");
  ASSERT_FALSE(gold_sent.empty());
  const std::string gold = util_mgr::instance().str_num(std::stoi(gold_sent));
  settle(30);
  const engine::game_object* result = shown_root(index::OFFLINE_MODE_RESULT);
  ASSERT_NE(result, nullptr);
  const std::vector<std::string> drawn = painted_texts(*result);
  const std::string title = ns_goods::filled_text(text("OFFLINE_MODE_RESULT"), map::map_mgr::instance().str_stage_name(STAGE));
  std::string away = text("OFFLINE_MODE_TIME");
  ns_goods::fill_text(away, "{0}", ns_time::time_mgr::instance().time_to_str_num2(AWAY_SECONDS));
  ns_goods::fill_text(away, "{1}", "12");
  for (const std::string& expected : {title, away, ns_goods::filled_text(text("JOKER_EXP_HELP"), "70")})
    EXPECT_TRUE(holds(drawn, expected)) << "no \"" << expected << "\" in the result";
  EXPECT_TRUE(std::any_of(drawn.begin(), drawn.end(), [&](const std::string& in_text) {
    return in_text.find(gold) != std::string::npos;
  })) << "the result shows no " << gold << " gold: " << ::testing::PrintToString(drawn);
  EXPECT_EQ(faults_text(faults_of(*result, true)), "");

  ASSERT_TRUE(tap_until("btn_close", [] { return !ns_popup::popup_mgr::instance().is_show(index::OFFLINE_MODE_RESULT); },
                        120, index::OFFLINE_MODE_RESULT));
}

}  // namespace
