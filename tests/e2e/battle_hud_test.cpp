// The battle HUD and the stage results as a person uses them in the composed
// client against the devserver on loopback. During stage 1's fight the
// automatic skill, camera and joker toggles are tapped off and on again,
// their captions gray while off; the speed button, which reads as the stored
// speed, opens its choices, which read as their speeds, and x3 is tapped;
// the option button asks the give-up question, which is declined; the attack
// tactic's list opens with every choice in reach. The skip hint stays clear
// of the controls and the joker's tiles. After the
// win at a fork the result's next-stage button reads as such and asks to
// choose on the map, and the next-level button opens the stage select for the
// stage just played; after a loss the retry opens it again, and the retried
// battle is fought to its result.
#include <gtest/gtest.h>

#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "battle/stage_battle/scene_game.h"
#include "battle_hud_parts.h"
#include "composed_client_fixture.h"
#include "engine/game_object.h"
#include "engine/ui_button.h"
#include "engine/ui_graphic.h"
#include "frame/game_enum.h"
#include "frame/game_info_mgr.h"
#include "frame/lang_mgr.h"
#include "support/tap.h"
#include "support/text_place.h"
#include "ui/popup_mgr.h"
#include "world_map/stage_select.h"

namespace {

using index = ns_popup::popup_enum::index;

constexpr int32_t STAGE = 1;
constexpr uint64_t SEED = 7;
constexpr int MAX_FRAMES = 60 * 60 * 8;

engine::game_object* hud() { return e2e_support::battle_hud_root(); }

// The caption a control draws: its label's text and colour.
const engine::text* caption_of(std::string_view in_control) {
  engine::game_object* root = hud();
  engine::game_object* control = root ? client::stage_play::find_descendant(root, std::string(in_control)) : nullptr;
  engine::game_object* label = control ? control->find_child("txt") : nullptr;
  return label ? label->get_component<engine::text>() : nullptr;
}

// The attack tactic's list of choices.
engine::game_object* attack_choices() {
  engine::game_object* root = hud();
  engine::game_object* selector = root ? client::stage_play::find_descendant(root, "tactics_attack") : nullptr;
  return selector ? selector->find_child("tactics_sub/contents") : nullptr;
}

bool is_gray(const engine::color& in_color) {
  return in_color.r == game_enum::GRAY.r && in_color.g == game_enum::GRAY.g && in_color.b == game_enum::GRAY.b;
}
// The seconds a "MM:SS" clock shows.
int seconds_of(const std::string& in_clock) {
  const size_t colon = in_clock.find(':');
  return colon == std::string::npos ? -1 : std::stoi(in_clock.substr(0, colon)) * 60 + std::stoi(in_clock.substr(colon + 1));
}

bool is_white(const engine::color& in_color) { return in_color.r == 1.0f && in_color.g == 1.0f && in_color.b == 1.0f; }

ns_popup::popup_mgr& popups() { return ns_popup::popup_mgr::instance(); }

// The popup shows and takes taps (its fade-in is over).
engine::game_object* settled(index in_popup) {
  if (!popups().is_show(in_popup)) return nullptr;
  ns_popup::popup* shown = popups().get_item(in_popup);
  return shown->did_click() ? nullptr : shown->owner();
}

bool shows_stage_select_of(int32_t in_stage) {
  const auto* select = dynamic_cast<const map::stage_select::stage_select*>(popups().get_item(index::STAGE_SELECT));
  return settled(index::STAGE_SELECT) != nullptr && select != nullptr && select->stage_index() == in_stage;
}

class battle_hud : public e2e_support::composed_client_test {
 protected:
  bool play() {
    play_ = std::make_unique<client::stage_play>(app_, STAGE, SEED, true);
    const bool done = run_until([&] { return play_->is_done(); }, MAX_FRAMES, 1);
    if (!done) ADD_FAILURE() << "stuck at " << client::stage_play::step_name(play_->current_step());
    return done;
  }
  // Taps the control of that name in the shown popup until the condition holds.
  template <class F>
  ::testing::AssertionResult tap_in(index in_popup, std::string_view in_name, F in_done) {
    return tap_until(in_name, in_done, 600, in_popup);
  }

  std::unique_ptr<client::stage_play> play_;
};

// One tap after another from the fight's input phase, each once its control
// can take it; the checks between them run in the same hook.
struct tap_script {
  struct entry {
    std::function<const engine::game_object*()> root;  // where the control is looked for
    std::string control;                               // empty: the root is the control
    std::function<void()> after;  // runs once the tap was released
  };
  std::vector<entry> entries;
  size_t next = 0;
  test_support::hook_tap tap;

  void operator()() {
    if (next >= entries.size()) return;
    const entry& e = entries[next];
    const engine::game_object* root = e.root();
    if (root == nullptr) return;
    if (!(e.control.empty() ? tap(root) : tap(e.control, root))) return;
    if (e.after) e.after();
    ++next;
  }
  bool done() const { return next >= entries.size(); }
};

TEST_F(battle_hud, the_fights_controls_show_what_they_set_and_the_clears_buttons_lead_on) {
  game_info_mgr& info = game_info_mgr::instance();
  std::string speed_at_start;
  struct toggle {
    const char* name;
    bool (*is_on)();
  };
  const toggle toggles[] = {
      {"skill_control", [] { return game_info_mgr::instance().is_skill_control_auto(); }},
      {"scroll_control", [] { return game_info_mgr::instance().is_camera_control_auto(); }},
      {"joker_control", [] { return game_info_mgr::instance().is_joker_control_auto(); }}};
  tap_script script;
  const auto in_hud = [] { return static_cast<const engine::game_object*>(hud()); };
  // Each toggle ends as the fight began: with the login's stored setting.
  std::vector<bool> was_on(std::size(toggles));
  bool started = false;
  for (const toggle& t : toggles) {
    // Each toggle is tapped off and on again; its caption is gray exactly while the setting is off.
    for (int press = 0; press < 2; ++press)
      script.entries.push_back({in_hud, t.name, [t] {
                                  const engine::text* label = caption_of(t.name);
                                  ASSERT_NE(label, nullptr) << t.name;
                                  EXPECT_FALSE(label->get_text().empty()) << t.name;
                                  const bool on = t.is_on();
                                  EXPECT_TRUE(on ? is_white(label->get_color()) : is_gray(label->get_color()))
                                      << t.name << (on ? " on" : " off");
                                }});
  }
  script.entries.push_back({in_hud, "speed_change", nullptr});
  // The choices read as their speeds; x3 is taken.
  script.entries.push_back({[] {
                              engine::game_object* popup = settled(index::GAME_SPEED);
                              if (popup == nullptr) return static_cast<const engine::game_object*>(nullptr);
                              for (const char* item : {"item_x2", "item_x3"}) {
                                const engine::game_object* label =
                                    client::stage_play::find_descendant(popup->find_child(item), "txt");
                                EXPECT_EQ(label ? label->get_component<engine::text>()->get_text() : "",
                                          std::string(item).substr(5));
                              }
                              return static_cast<const engine::game_object*>(popup->find_child("item_x3"));
                            },
                            "btn_action", [] {}});
  script.entries.push_back({[] { return popups().is_show(index::GAME_SPEED) ? nullptr : hud(); }, "btn_option", nullptr});
  script.entries.push_back(
      {[] { return static_cast<const engine::game_object*>(settled(index::EXIT_CONFIRM)); }, "btn_no", nullptr});
  // The skip hint, while the camera trip shows it, covers none of the controls (the joker's tiles among them).
  ::testing::AssertionResult hint_clear = ::testing::AssertionFailure() << "the skip hint never showed";
  bool hint_seen = false;
  // The attack tactic's list opens over its selector, each choice in reach of a tap; the last one is taken.
  script.entries.push_back({in_hud, "tactics_attack", nullptr});
  ::testing::AssertionResult choices_reached = ::testing::AssertionFailure() << "the attack list never opened";
  script.entries.push_back({[&choices_reached] {
                              const engine::game_object* contents = attack_choices();
                              if (contents == nullptr || !contents->active_in_hierarchy())
                                return static_cast<const engine::game_object*>(nullptr);
                              const engine::game_object* last = nullptr;
                              choices_reached = ::testing::AssertionSuccess();
                              for (engine::game_object* choice : contents->children()) {
                                engine::vec2 centre;
                                if (choices_reached) choices_reached = test_support::reachable(*choice, centre);
                                last = choice;
                              }
                              return last;
                            },
                            "", nullptr});
  const int hook = app_.add_tick_hook(engine::tick_phase::input, [&] {
    engine::game_object* root = hud();
    engine::game_object* hint = root ? root->find_child("press_key_help") : nullptr;
    if (!hint_seen && hint != nullptr && hint->active_in_hierarchy()) {
      hint_seen = true;
      const engine::text& line = *hint->find_child("txt")->get_component<engine::text>();
      hint_clear = test_support::text_clear_of_controls(line, *root);
      // The joker's tiles take taps only once they hold jokers: their row is kept clear all the same.
      test_support::screen_box lines, tiles;
      const engine::game_object* jokers = client::stage_play::find_descendant(root, "joker_list");
      if (hint_clear && jokers && test_support::text_lines_of(line, lines) && test_support::screen_box_of(*jokers, tiles) &&
          test_support::boxes_overlap(lines, tiles, 0.0f))
        hint_clear = ::testing::AssertionFailure() << "the skip hint lies over the joker's tiles";
    }
    if (!info.is_game_ing()) return;
    if (!started && caption_of("speed_change")) {
      started = true;
      speed_at_start = caption_of("speed_change")->get_text();
      for (size_t i = 0; i < std::size(toggles); ++i) {
        was_on[i] = toggles[i].is_on();
      }
    }
    script();
  });
  ASSERT_TRUE(play());
  app_.remove_tick_hook(hook);
  EXPECT_TRUE(script.done()) << "taps left: " << script.entries.size() - script.next;
  EXPECT_TRUE(hint_clear);
  EXPECT_TRUE(choices_reached);
  ASSERT_NE(attack_choices(), nullptr);
  EXPECT_FALSE(attack_choices()->active_in_hierarchy()) << "a choice closes the list";
  // The fixture's stored 150 is no speed the buttons offer: the battle began at x1, and the choice made it x3.
  EXPECT_EQ(speed_at_start, "x1");
  EXPECT_FLOAT_EQ(info.game_speed_battle(), game_enum::GAME_SPEED_3X);
  ASSERT_NE(caption_of("speed_change"), nullptr);
  EXPECT_EQ(caption_of("speed_change")->get_text(), "x3");
  for (size_t i = 0; i < std::size(toggles); ++i) {
    const bool now_on = toggles[i].is_on();
    EXPECT_EQ(now_on, static_cast<bool>(was_on[i])) << toggles[i].name;
  }
  EXPECT_FALSE(info.is_pause()) << "the give-up question was declined";
  ASSERT_EQ(play_->current_step(), client::stage_play::step::RESULT_CLEAR);

  // Stage 1 is a fork (stages 2 and 3 follow): the next stage's button reads as what it leads to and names
  // no stage; a tap asks to choose on the map, a close leaves the result; the next level opens the stage select.
  ASSERT_TRUE(run_until([] { return settled(index::GAME_RESULT_CLEAR) != nullptr; }, 600, 1));
  engine::game_object* next = settled(index::GAME_RESULT_CLEAR)->find_child("obj_next_stage");
  ASSERT_NE(next, nullptr);
  const auto* title = next->find_child("txt_next_stage_title")->get_component<engine::text>();
  EXPECT_EQ(title->get_text(), lang_mgr::instance().get_text("RESULT_NEXT_STAGE"));
  EXPECT_TRUE(test_support::text_clear_of_controls(*title, *settled(index::GAME_RESULT_CLEAR)));
  EXPECT_EQ(next->find_child("btn_next_stage/txt")->get_component<engine::text>()->get_text(), "");
  EXPECT_TRUE(tap_in(index::GAME_RESULT_CLEAR, "btn_next_stage",
                     [] { return settled(index::COMMON_CONFIRM_POPUP) != nullptr; }));
  const engine::game_object* confirm = settled(index::COMMON_CONFIRM_POPUP);
  ASSERT_NE(confirm, nullptr);
  EXPECT_NE(confirm->find_child("txt_desc")->get_component<engine::text>()->get_text().find(
                lang_mgr::instance().get_text("NEXT_STAGE_BRANCH")),
            std::string::npos);
  // Its buttons: the confirm, which leads to the map, and one close.
  std::vector<std::string> buttons;
  for (const engine::game_object* part : confirm->children())
    if (part->active_in_hierarchy() && part->get_component<engine::button>() != nullptr) buttons.push_back(part->name());
  EXPECT_EQ(buttons, (std::vector<std::string>{"btn_confirm", "btn_close"}));
  EXPECT_TRUE(tap_in(index::COMMON_CONFIRM_POPUP, "btn_close",
                     [] { return !ns_popup::popup_mgr::instance().is_show(index::COMMON_CONFIRM_POPUP); }));
  EXPECT_TRUE(tap_in(index::GAME_RESULT_CLEAR, "btn_next_lv_small", [] { return shows_stage_select_of(STAGE); }));
}

TEST_F(battle_hud, after_a_loss_the_retry_opens_the_stage_select_for_the_same_stage) {
  // The last time the battle's clock showed: the HUD clears it at the end.
  std::string last_clock;
  const int hook = app_.add_tick_hook(engine::tick_phase::input, [&] {
    const engine::game_object* root = hud();
    const engine::game_object* clock = root ? root->find_child("txt_battle_time") : nullptr;
    if (clock != nullptr && clock->active_in_hierarchy() && !clock->get_component<engine::text>()->get_text().empty())
      last_clock = clock->get_component<engine::text>()->get_text();
  });
  ASSERT_TRUE(script_basic_info("|2|0|4|31|2|0|1|3|end|", "|2|0|1|3|end|"));  // hero 3 alone loses
  ASSERT_TRUE(play());
  ASSERT_EQ(play_->current_step(), client::stage_play::step::RESULT_FAIL);
  const std::string first_end = last_clock;
  ASSERT_GT(seconds_of(first_end), 60);
  ASSERT_TRUE(run_until([] { return settled(index::GAME_RESULT_FAIL) != nullptr; }, 600, 1));
  ASSERT_TRUE(tap_in(index::GAME_RESULT_FAIL, "btn_retry", [] { return shows_stage_select_of(STAGE); }));

  // The retried battle is fought: the hero leaves its entrance, the enemy comes and the fight, not the
  // clock, ends it, lost (its result) or won (the reward cards to flip).
  last_clock.clear();
  ASSERT_TRUE(tap_in(index::STAGE_SELECT, "btn_start", [&] {
    return !popups().is_show(index::GAME_RESULT_FAIL) && !last_clock.empty();
  }));
  const bool ended = run_until([] {
    return settled(index::GAME_RESULT_FAIL) != nullptr || popups().is_show(index::REWARD_GACHA);
  }, MAX_FRAMES, 1);
  app_.remove_tick_hook(hook);
  ASSERT_TRUE(ended) << "the retried battle came to no end; its clock last showed " << last_clock;
  // A stuck battle runs its clock to the last second.
  EXPECT_GE(seconds_of(last_clock), 60) << last_clock << " left after the retry, " << first_end
                                        << " after the first battle";
}

}  // namespace
