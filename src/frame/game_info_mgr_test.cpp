/*
 * Drives the single settings manager through its public calls and checks what comes out on four
 * sides: its getters, the engine's time scale, the events raised on the hub and the requests that
 * reach a recording sender. Several expectations are plain defaults, such as battle speed 1, skill
 * control off and joker and camera control on, so each test needs a freshly initialised manager.
 * Delayed work is checked either by moving time forward or by looking for the pending timer.
 */
#include "frame/game_info_mgr.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/time.h"
#include "frame/multicast_event.h"
#include "frame/game_event_mgr.h"
#include "frame/game_info_test_fixture.h"
#include "frame/lang_mgr.h"
#include "frame/timer.h"

namespace {

using game_info_test::recording_sender;
using game_info_test::settings_fixture;

// Counts raises of one hub event while it lives.
class event_counter {
 public:
  // The handler captures this, so a counter must stay where it was built. count is declared before
  // subscription_, so it is already zero when the handler connects and is still there when the
  // subscription is destroyed.
  explicit event_counter(multicast_event<void()>& in_event)
      : subscription_(in_event.connect([this] { ++count; })) {}
  int count = 0;

 private:
  subscription subscription_;
};

using game_info_mgr_test = settings_fixture;

// Walks one manager through a chain of state changes. Each step starts from the state the step
// before left, so rows cannot be reordered or removed alone.
TEST_F(game_info_mgr_test, time_scale_follows_speed_slow_and_pause) {
  struct step {
    const char* what;
    std::function<void(game_info_mgr&)> act;
    game_info_mgr::game_state state;
    float speed;
    float scale;
    // Raises of the speed event during this step only, not a running total.
    int speed_events;
  };
  // Speed and scale are separate columns because a speed change while slowed or paused is stored
  // and raised at once but reaches the engine later: speed 2 set in SLOW leaves the scale at 0.2.
  // Pausing from SLOW keeps SLOW as the state to return to, whereas slowing during a pause drops
  // the pause, so the unpause after it changes nothing.
  const std::vector<step> steps = {
      {"speed above 3 clamps", [](auto& m) { m.set_game_speed(5.0f); }, game_info_mgr::NORMAL, 3.0f, 3.0f, 1},
      {"same speed raises nothing", [](auto& m) { m.set_game_speed(3.0f); }, game_info_mgr::NORMAL, 3.0f, 3.0f, 0},
      {"speed below 1 clamps", [](auto& m) { m.set_game_speed(0.5f); }, game_info_mgr::NORMAL, 1.0f, 1.0f, 1},
      {"slow", [](auto& m) { m.set_is_slow(true); }, game_info_mgr::SLOW, 1.0f, 0.2f, 0},
      {"speed while slowed waits", [](auto& m) { m.set_game_speed(2.0f); }, game_info_mgr::SLOW, 2.0f, 0.2f, 1},
      {"pause during slow", [](auto& m) { m.set_is_pause(true); }, game_info_mgr::PAUSE, 2.0f, 0.0f, 0},
      {"clearing slow while paused", [](auto& m) { m.set_is_slow(false); }, game_info_mgr::PAUSE, 2.0f, 0.0f, 0},
      {"speed while paused waits", [](auto& m) { m.set_game_speed(3.0f); }, game_info_mgr::PAUSE, 3.0f, 0.0f, 1},
      {"unpause returns to slow", [](auto& m) { m.set_is_pause(false); }, game_info_mgr::SLOW, 3.0f, 0.2f, 0},
      {"slow cleared gives the speed", [](auto& m) { m.set_is_slow(false); }, game_info_mgr::NORMAL, 3.0f, 3.0f, 0},
      {"pause from normal", [](auto& m) { m.set_is_pause(true); }, game_info_mgr::PAUSE, 3.0f, 0.0f, 0},
      {"slow overrides a pause", [](auto& m) { m.set_is_slow(true); }, game_info_mgr::SLOW, 3.0f, 0.2f, 0},
      {"unpause when not paused", [](auto& m) { m.set_is_pause(false); }, game_info_mgr::SLOW, 3.0f, 0.2f, 0},
      {"slow cleared", [](auto& m) { m.set_is_slow(false); }, game_info_mgr::NORMAL, 3.0f, 3.0f, 0},
      {"battle end", [](auto& m) { m.battle_end(); }, game_info_mgr::NORMAL, 1.0f, 1.0f, 1},
  };
  for (const step& s : steps) {
    // Built inside the loop so that the count starts at zero for every step.
    event_counter speed_events(game_event_mgr::instance().event_game_speed_refresh);
    s.act(mgr());
    EXPECT_EQ(mgr().current_state(), s.state) << s.what;
    EXPECT_FLOAT_EQ(mgr().game_speed(), s.speed) << s.what;
    EXPECT_FLOAT_EQ(engine::time_scale(), s.scale) << s.what;
    EXPECT_EQ(speed_events.count, s.speed_events) << s.what;
  }
}

// A battle takes its speed from the stored battle speed, and its end puts the game speed back to 1
// without forgetting that choice.
TEST_F(game_info_mgr_test, battles_run_at_the_chosen_speed_and_end_at_speed_1) {
  recording_sender sender;
  mgr().set_sender(&sender);
  EXPECT_TRUE(mgr().game_speed_battle_set(2.0f));
  // The value already held is refused before anything is sent, which is why one request is
  // expected at the end.
  EXPECT_FALSE(mgr().game_speed_battle_set(2.0f));
  EXPECT_TRUE(mgr().battle_start());
  EXPECT_TRUE(mgr().is_game_ing());
  EXPECT_FLOAT_EQ(engine::time_scale(), 2.0f);
  // Pausing first shows that battle_end also leaves the pause; otherwise the time scale would stay
  // 0 instead of 1.
  mgr().set_is_pause(true);
  event_counter ends(game_event_mgr::instance().event_battle_end);
  EXPECT_TRUE(mgr().battle_end());
  EXPECT_EQ(ends.count, 1);
  EXPECT_FALSE(mgr().is_pause());
  EXPECT_FALSE(mgr().is_scroll_enable());
  EXPECT_FLOAT_EQ(engine::time_scale(), 1.0f);
  EXPECT_FLOAT_EQ(mgr().game_speed_battle(), 2.0f);
  // Starting, pausing and ending the battle send nothing; the one request comes from choosing the
  // speed.
  EXPECT_EQ(sender.calls, (std::vector<std::string>{"speed_set 2.000000"}));
}

// A refusal must leave no trace: the values checked after the four calls are still the defaults,
// and the sender has recorded nothing.
TEST_F(game_info_mgr_test, while_paused_speed_choice_and_toggles_are_refused) {
  recording_sender sender;
  mgr().set_sender(&sender);
  mgr().set_is_pause(true);
  EXPECT_FALSE(mgr().game_speed_battle_set(3.0f));
  EXPECT_FALSE(mgr().skill_control_toggle());
  EXPECT_FALSE(mgr().joker_control_toggle());
  EXPECT_FALSE(mgr().camera_control_toggle());
  EXPECT_FLOAT_EQ(mgr().game_speed_battle(), 1.0f);
  EXPECT_FALSE(mgr().is_skill_control_auto());
  EXPECT_TRUE(mgr().is_joker_control_auto());
  EXPECT_TRUE(mgr().is_camera_control_auto());
  EXPECT_TRUE(sender.calls.empty());
}

// The result of a send is separate from the result of the setter: without a sender the new speed
// is stored and the call returns true, while the send result goes from -1 to 0.
TEST_F(game_info_mgr_test, a_send_without_transport_is_refused_and_reported_so) {
  EXPECT_EQ(mgr().last_send_result(), -1);
  EXPECT_TRUE(mgr().game_speed_battle_set(2.0f));  // the setting itself acts
  EXPECT_EQ(mgr().last_send_result(), 0);
  EXPECT_FLOAT_EQ(mgr().game_speed_battle(), 2.0f);
  mgr().set_is_skill_control_auto(true);
  EXPECT_EQ(mgr().last_send_result(), 0);

  recording_sender sender;
  mgr().set_sender(&sender);
  // The flag is already true here, yet the call sends again, as the control setters do, so the
  // result turns to 1.
  mgr().set_is_skill_control_auto(true);
  EXPECT_EQ(mgr().last_send_result(), 1);
}

TEST_F(game_info_mgr_test, control_setters_always_raise_and_send_other_setters_only_on_change) {
  recording_sender sender;
  mgr().set_sender(&sender);
  event_counter skill(game_event_mgr::instance().event_skill_control_refresh);
  event_counter effect(game_event_mgr::instance().event_use_effect_refresh);
  mgr().set_is_skill_control_auto(false);  // unchanged: still raises and sends
  // Camera control starts on, so the toggle sends 0.
  EXPECT_TRUE(mgr().camera_control_toggle());
  EXPECT_FALSE(mgr().use_effect_set(true, true));
  EXPECT_TRUE(mgr().use_effect_set(false, true));
  // A change with sending switched off still raises the event: two changes give two events but one
  // effect_set request.
  EXPECT_TRUE(mgr().use_effect_set(true, false));
  mgr().set_map_filter_type(map::map_enum::GOLD);
  // The repeat is dropped, leaving a single map_filter_set in the list.
  mgr().set_map_filter_type(map::map_enum::GOLD);
  EXPECT_EQ(skill.count, 1);
  EXPECT_EQ(effect.count, 2);
  EXPECT_EQ(sender.calls, (std::vector<std::string>{"skill_control_set 0", "camera_control_set 0",
                                                    "effect_set 0", "map_filter_set 4"}));
}

// NONE is never kept as the language. The two ways in differ in what they send: set_lang_type
// sends nothing for NONE, while the server's record sends the language it resolved to.
TEST_F(game_info_mgr_test, language_none_resolves_by_the_system_language) {
  recording_sender sender;
  mgr().set_sender(&sender);
  event_counter lang_events(game_event_mgr::instance().event_lang_type_set);

  services_->set_system_language("English");
  // Moves away from English first; otherwise resolving NONE to English would be no change and the
  // second event would not come.
  mgr().set_lang_type(lang_enum::KR);
  mgr().set_lang_type(lang_enum::NONE);
  EXPECT_EQ(mgr().lang_type(), lang_enum::ENG);
  EXPECT_EQ(lang_events.count, 2);
  EXPECT_EQ(sender.calls, (std::vector<std::string>{"lang_set 1"}));  // none for NONE
  // The save is only scheduled at this point, so the test looks for the pending timer, not for a
  // written file.
  EXPECT_TRUE(ns_timer::timer::instance()->is_exist(ns_timer::timer_enum::SAVE_GAME_INFO));

  // The server's record with NONE: resolved, sent as resolved, saved.
  services_->set_system_language("Korean");
  sender.calls.clear();
  // The language held is English and NONE now resolves to Korean, so this counts as a change and
  // sends 1. The other settings in the record are stored without a request.
  EXPECT_TRUE(mgr().load_from_server(true, false, false, 2.0f, map::map_enum::EXP, 1.2f, lang_enum::NONE, true,
                                     false));
  EXPECT_EQ(mgr().lang_type(), lang_enum::KR);
  EXPECT_EQ(sender.calls, (std::vector<std::string>{"lang_set 1"}));
  EXPECT_FLOAT_EQ(mgr().game_speed_battle(), 2.0f);
  EXPECT_FLOAT_EQ(mgr().game_speed(), 1.0f);  // applied only when a battle starts
  EXPECT_FLOAT_EQ(mgr().zoom(), 1.2f);
  EXPECT_EQ(mgr().map_filter_type(), map::map_enum::EXP);
  EXPECT_TRUE(mgr().did_show_review_popup());
  EXPECT_FALSE(mgr().use_effect());
  EXPECT_TRUE(mgr().is_skill_control_auto());
  // Korean is already held, so the call reports that it did nothing.
  EXPECT_FALSE(mgr().load_lang_type(lang_enum::KR, false, false));
}

TEST_F(game_info_mgr_test, a_stored_battle_speed_loads_only_as_one_the_buttons_offer) {
  const std::pair<float, float> rows[] = {{1.0f, 1.0f}, {2.0f, 2.0f}, {3.0f, 3.0f}, {1.5f, 1.0f},
                                          {0.0f, 1.0f}, {4.0f, 1.0f}, {-2.0f, 1.0f}};
  for (const auto& [stored, loaded] : rows) {
    EXPECT_TRUE(mgr().load_from_server(true, true, true, stored, map::map_enum::EXP, 0.8f, lang_enum::ENG, false, true));
    EXPECT_FLOAT_EQ(mgr().game_speed_battle(), loaded) << stored;
  }
}

TEST_F(game_info_mgr_test, zoom_changes_are_sent_once_a_second_after_the_last) {
  recording_sender sender;
  mgr().set_sender(&sender);
  mgr().set_zoom(1.0f);
  run_seconds(0.5f);
  mgr().set_zoom(1.5f);
  run_seconds(0.9f);
  EXPECT_TRUE(sender.calls.empty());
  run_seconds(0.2f);
  EXPECT_EQ(sender.calls, (std::vector<std::string>{"zoom_set 1.500000"}));
}

TEST_F(game_info_mgr_test, links_answer_arena_scene_scrolling_and_clamped_ratios) {
  game_info_links links;
  // Captured by reference, so changing it later switches the scene the manager sees without
  // setting the links again.
  bool arena = true;
  links.is_pvp_scene = [&] { return arena; };
  links.current_scene_party_index = [] { return 7; };
  // Scene 7, the current one, gives 5, which gold_add_ratio cuts to 2. Scene 1 gives 0.5, which is
  // in range and passes unchanged. The ratio for a failure, -1, is raised to 0.
  links.team_gold_add_ratio = [](int scene) { return scene == 7 ? 5.0f : 0.5f; };
  links.team_gold_add_when_fail_ratio = [](int) { return -1.0f; };
  links.is_list_scrolling = [] { return true; };
  mgr().set_links(links);
  EXPECT_TRUE(mgr().is_skill_control_auto());
  arena = false;
  EXPECT_FALSE(mgr().is_skill_control_auto());
  EXPECT_FLOAT_EQ(mgr().gold_add_ratio(), 2.0f);
  EXPECT_FLOAT_EQ(mgr().calc_gold_add_ratio(1), 0.5f);
  EXPECT_FLOAT_EQ(mgr().gold_add_ratio_when_fail(), 0.0f);
  EXPECT_TRUE(mgr().is_scrolling());
}

TEST_F(game_info_mgr_test, auto_type_texts_come_from_the_language_table) {
  // Everything below reads the table, so the test stops here if it does not load.
  ASSERT_EQ(lang_mgr::instance().init(true), 1);
  const lang_mgr& lang = lang_mgr::instance();
  const std::string group = lang.get_text("AUTO_NEXT_STAGE");
  const std::string type = lang.get_text("AUTO_NEXT_STAGE_BRANCH_MOVE");
  ASSERT_FALSE(group.empty());
  EXPECT_EQ(mgr().str_auto_type(game_enum::NEXT_STAGE_BRANCH_MOVE, true), group + "\n(" + type + ")");
  EXPECT_EQ(mgr().str_auto_type(game_enum::NEXT_STAGE_BRANCH_MOVE, false), group + "(" + type + ")");
  // NEXT_NONE has a single text of its own, with no group, brackets or line break even when a new
  // line is asked for.
  EXPECT_EQ(mgr().str_auto_type(game_enum::NEXT_NONE, true), lang.get_text("AUTO_STAGE_NONE"));
  EXPECT_EQ(mgr().str_auto_type_help(game_enum::NEXT_NONE), "");
  EXPECT_EQ(mgr().str_auto_type_help(game_enum::NEXT_LV_LAST_LV_REPEAT),
            lang.get_text("AUTO_NEXT_LV_REPEAT_HELP"));
}

}  // namespace
