/*
 * Checks the back key against recorded effects: wire points the input links and event listeners at
 * one world, each effect appends a word to log_, and the tests compare that log, the return value
 * and the remaining stack. The table test calls check_cancel directly, while the sleep mode test
 * feeds real key states and steps the app so that update does the reading. The links, the hub and
 * the battle manager are shared singletons, so whatever a test sets there has to be undone.
 */
#include "ui/esc_input_checker.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/app.h"
#include "engine/game_object.h"
#include "engine/input.h"
#include "frame/battle_mgr.h"
#include "frame/game_event_mgr.h"
#include "ui/popup_enum.h"
#include "ui/ui_input_links.h"

// The table rows name only the fields that differ from the defaults.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace ns_input_checker {
namespace {

using E = esc_input_enum;
using stack = std::vector<esc_input_data>;
using log_t = std::vector<std::string>;

constexpr int DISCONNECT = static_cast<int>(ns_popup::popup_enum::index::DISCONNECT);
constexpr int UPDATE = static_cast<int>(ns_popup::popup_enum::index::UPDATE);
constexpr int STORY_VIEWER = static_cast<int>(ns_popup::popup_enum::index::STORY_VIEWER);
constexpr int NICKNAME_MAKE = static_cast<int>(ns_popup::popup_enum::index::NICKNAME_MAKE);
// These two indexes show up in the expected logs: closing SHOP records "hide:4" and closing MAIL
// "hide:20".
constexpr int SHOP = 4;
constexpr int MAIL = 20;

// The world around the back key, as one row of the table sets it.
struct world {
  std::set<int> shown;            // popups showing
  std::set<int> closable{SHOP, MAIL};  // popups the back key may close
  bool story_scene = false;
  bool tutorial = false;          // a tutorial is playing
  bool tutorial_takes = false;    // its skip question takes the key
  bool skip_listener = false;
  bool back_listener = true;
  bool stat_listener = false;
  bool auto_listener = false;
  bool party_listener = false;
};

// One press: the stack before it, then the expected return value, the stack left over and the
// effects in order.
struct row {
  const char* name;
  world w;
  stack before;
  bool handled;
  stack after;
  log_t log;
};

class esc_input_checker_test : public ::testing::Test {
 protected:
  void SetUp() override { checker_ = engine::create_object("esc")->add_component<esc_input_checker>(); }
  // The links hold lambdas that capture this fixture, so they are reset before it is destroyed.
  void TearDown() override { ns_ui::input_links::instance().reset_to_defaults(); }

  // The link lambdas read w_ when called, not the parameter, so assigning w_ after them is enough
  // as long as no press comes in between. The listeners differ: w decides here, once, whether each
  // is connected.
  void wire(const world& w) {
    auto& l = ns_ui::input_links::instance();
    l.is_popup_show = [this](int i) { return w_.shown.count(i) > 0; };
    l.is_popup_hide_using_back_btn = [this](int i) { return w_.closable.count(i) > 0; };
    l.hide_popup = [this](int i, bool in_tween) {
      // A hide without the tween would log ":direct", so the plain "hide:4" in the table also
      // proves that act_on asks for the tween.
      log_.push_back("hide:" + std::to_string(i) + (in_tween ? "" : ":direct"));
      return true;
    };
    l.is_current_scene_story = [this] { return w_.story_scene; };
    l.is_tutorial_playing = [this] { return w_.tutorial; };
    l.tutorial_skip_confirm = [this] {
      log_.push_back("tutorial_skip");
      return w_.tutorial_takes;
    };
    l.dispatch_party_equip_cancel = [this] {
      log_.push_back("party");
      return w_.party_listener;
    };
    w_ = w;
    auto& hub = game_event_mgr::instance();
    auto listen = [this](auto& in_event, bool in_on, const char* in_name) {
      if (in_on) subs_.push_back(in_event.connect([this, in_name] { log_.push_back(in_name); }));
    };
    listen(hub.event_skip_confirm, w.skip_listener, "skip");
    listen(hub.event_touch_back_btn, w.back_listener, "back");
    listen(hub.event_stat_hide, w.stat_listener, "stat");
    listen(battle_mgr::instance().event_auto_select_sub_hide, w.auto_listener, "auto");
  }

  engine::app a_;
  esc_input_checker* checker_ = nullptr;
  world w_;
  log_t log_;
  // Declared last and so destroyed first, while the log_ its listeners write to still exists.
  std::vector<subscription> subs_;
};

// Two rows traced: in "stale popup is dropped" the stack is 4, 20 and only 4 is closable, so 20 is
// popped without effect and the next pass hides 4, leaving the stack empty. In "unheard party
// drops to back" the party call is logged but returns false, the stack is then empty, and the back
// event takes the press.
TEST_F(esc_input_checker_test, one_press_follows_the_fixed_order) {
  const esc_input_data shop(E::POPUP, SHOP), mail(E::POPUP, MAIL), stat(E::STAT_SHOW), party(E::PARTY_SELECT),
      autos(E::AUTO_SELECT);
  const row rows[] = {
      {"connection popup blocks", {.shown = {DISCONNECT}}, {shop}, false, {shop}, {}},
      {"update popup blocks", {.shown = {UPDATE}, .story_scene = true, .skip_listener = true}, {shop}, false, {shop}, {}},
      {"story scene asks to skip", {.story_scene = true, .skip_listener = true}, {shop}, true, {shop}, {"skip"}},
      {"story viewer asks to skip", {.shown = {STORY_VIEWER}, .skip_listener = true}, {}, true, {}, {"skip"}},
      {"unheard skip goes on", {.story_scene = true}, {shop}, true, {}, {"hide:4"}},
      {"tutorial takes the key", {.tutorial = true, .tutorial_takes = true}, {shop}, true, {shop}, {"tutorial_skip"}},
      {"tutorial declines", {.tutorial = true}, {shop}, true, {}, {"tutorial_skip", "hide:4"}},
      {"newest popup closes", {}, {shop, mail}, true, {shop}, {"hide:20"}},
      {"stale popup is dropped", {.closable = {SHOP}}, {shop, mail}, true, {}, {"hide:4"}},
      {"stat panel hides", {.stat_listener = true}, {shop, stat}, true, {shop}, {"stat"}},
      {"auto list hides", {.auto_listener = true}, {autos}, true, {}, {"auto"}},
      {"unheard party drops to back", {}, {party}, true, {}, {"party", "back"}},
      {"nickname skips the stack", {.shown = {NICKNAME_MAKE}}, {shop}, true, {shop}, {"back"}},
      {"empty stack tells the screen", {}, {}, true, {}, {"back"}},
      {"nobody listening", {.back_listener = false}, {}, false, {}, {}},
  };
  for (const row& r : rows) {
    // The previous row's listeners must go before wire connects new ones, or they would log into
    // this row as well.
    subs_.clear();
    log_.clear();
    wire(r.w);
    // Rows that are settled before the stack leave their entries behind, so each row starts from
    // an empty one.
    checker_->reset();
    for (const auto& e : r.before) checker_->add_item(e.type(), e.sub_index());
    EXPECT_EQ(checker_->check_cancel(), r.handled) << r.name;
    EXPECT_EQ(checker_->items(), r.after) << r.name;
    EXPECT_EQ(log_, r.log) << r.name;
  }
}

// Adding SHOP, STAT_SHOW and SHOP again leaves two entries, STAT_SHOW below SHOP: the second add
// moves the entry up and does not duplicate it.
TEST_F(esc_input_checker_test, stack_moves_equal_entries_to_the_top) {
  EXPECT_TRUE(checker_->add_item(E::POPUP, SHOP));
  EXPECT_TRUE(checker_->add_item(E::STAT_SHOW));
  EXPECT_TRUE(checker_->add_item(E::POPUP, SHOP));
  EXPECT_EQ(checker_->items(), (stack{esc_input_data(E::STAT_SHOW), esc_input_data(E::POPUP, SHOP)}));
  EXPECT_FALSE(checker_->remove_item(E::POPUP, MAIL));
  EXPECT_TRUE(checker_->remove_item(E::STAT_SHOW));
  EXPECT_EQ(checker_->pop_item(), esc_input_data(E::POPUP, SHOP));
  EXPECT_EQ(checker_->pop_item(), std::nullopt);
}

TEST_F(esc_input_checker_test, the_key_is_read_once_a_press_and_not_at_all_in_sleep_mode) {
  // The default world has an empty stack and a back listener, so every press that is read adds
  // exactly one "back".
  wire({});
  a_.step(0.016f);
  engine::input::feed_key(engine::key_code::escape, true);
  a_.step(0.016f);
  a_.step(0.016f);  // still held: no second press
  EXPECT_EQ(log_, (log_t{"back"}));
  engine::input::feed_key(engine::key_code::escape, false);
  // The release gets a step of its own, so the next key down is a new press and only sleep mode
  // can be what silences it.
  a_.step(0.016f);
  battle_mgr::instance().set_is_sleep_mode(true);
  engine::input::feed_key(engine::key_code::escape, true);
  a_.step(0.016f);
  // The battle manager outlives this test, so the mode is switched off again for the tests that
  // follow.
  battle_mgr::instance().set_is_sleep_mode(false);
  EXPECT_EQ(log_, (log_t{"back"}));
}

TEST_F(esc_input_checker_test, the_first_instance_stays_and_a_copy_removes_itself) {
  EXPECT_EQ(esc_input_checker::instance(), checker_);
  engine::game_object* copy = engine::create_object("esc_copy");
  copy->add_component<esc_input_checker>();
  // The copy asks for its own destruction in awake; the lookup by name comes only after a step has
  // run.
  a_.step(0.016f);
  EXPECT_EQ(esc_input_checker::instance(), checker_);
  EXPECT_EQ(engine::find("esc_copy"), nullptr);
  EXPECT_TRUE(checker_->owner()->kept_across_loads());
}

}  // namespace
}  // namespace ns_input_checker
