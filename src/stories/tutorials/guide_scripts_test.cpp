// The guide scripts (battle controls, rewards and picks, the map's pairs,
// the guild roads, the stage select notes) against a scripted answerer: a
// screen that answers every find with one rectangle and advances when its
// pointed control is used or its screen shown, and a player who taps every
// line. Each step is read as what it showed: the mask (full, busy at alpha
// 0, the hole over the rectangle with the arrow at its top centre), the
// state asked and its value, the line and speaker off the overlay, and the
// map and HUD events; then what was recorded.
#include <gtest/gtest.h>

#include <cmath>
#include <climits>
#include <sstream>
#include <string>
#include <vector>

#include "arena/dungeon/dungeon_mgr.h"
#include "engine/ui_graphic.h"
#include "frame/game_event_mgr.h"
#include "frame/game_info_mgr.h"
#include "frame/rect.h"
#include "frame/tag_enum.h"
#include "frame/util_lang.h"
#include "items/card_enum.h"
#include "items/card_equip_info_mgr.h"
#include "items/card_equip_mgr.h"
#include "items/card_info_mgr.h"
#include "items/card_local_data.h"
#include "goods/text_fill.h"
#include "stories/scenes/story_scene_test_fixture.h"
#include "stories/tutorials/reward_pick_scripts.h"
#include "stories/tutorials/stage_select_scripts.h"
#include "ui/talk.h"
#include "ui/tuto_type_factory.h"
#include "ui/tutorial_controller.h"
#include "ui/tutorial_links.h"
#include "ui/tutorial_ui.h"
#include "world_map/holly_mgr.h"

namespace story_scene_test {
namespace {

using S = tutorial_enum::state;
using steps = std::vector<std::string>;
// Planted in the dungeon and holly managers by the ordered-script test. The three numbers differ
// so that a reading such as "move12@1" or "circle20" tells whose stage the script took.
constexpr int32_t BOSS_STAGE = 12;
constexpr int32_t SLIME_STAGE = 20;
constexpr int32_t ARENA_STAGE = 30;
// The one rectangle given to every answered find. It fixes the point the arrow handler accepts: x
// = 600 + 80 / 2 = 640 and y = -300, the control's y negated.
const ns_rect::rect_xy CONTROL(600.0f, 300.0f, 80.0f, 40.0f);

// What the expected steps say.
const std::string FULL = "F";
const std::string BUSY = "B";
// The hole token with the arrow token joined on without a space, the way add() writes them when
// the arrow follows the hole in the same step.
const std::string SHOW = "H^";
// The words stand in the order of the events: the goods are hidden first, then the hole opens.
const std::string GOODS_SHOW = "nogoods H^";
// A find reads as a full mask, the state's number and the value, if there is one. For a state
// numbered 40, an in_value of 5 gives "F s40=5" and 0 gives "F s40=0"; a negative in_value expects
// the script to send an empty value.
std::string find(S::value in_state, int32_t in_value = -1) {
  return "F s" + std::to_string(in_state) + (in_value < 0 ? "" : "=" + std::to_string(in_value));
}
// The same reading for a list value. The text must match what value_of() writes, with commas and
// no spaces; here -1 is an ordinary element, as in "2,-1,0".
std::string find_list(S::value in_state, const std::string& in_values) {
  return "F s" + std::to_string(in_state) + "=[" + in_values + "]";
}
// The leading "t" is the touch-enable event raised in a line's step; the rest is the format box()
// returns, so the two functions have to change together.
std::string line_text(const std::string& in_text, const char* in_who = "ELENA", const char* in_side = "L") {
  return std::string("t ") + in_side + " " + in_who + "|" + in_text;
}
// The text comes from the language table, so a reworded line does not break a test, while a script
// using another key does.
std::string line(const char* in_key, const char* in_who = "ELENA", const char* in_side = "L") {
  return line_text(lang_mgr::instance().get_text(in_key), in_who, in_side);
}
std::string tirn(const char* in_key) { return line(in_key, "TIRN", "R"); }

// Reads a tutorial run into trace_, one string per step. The handlers connected by listen() write
// tokens through add(), play() and play_on() drive the run, and box() supplies a line's text just
// before it is tapped.
class guide_scripts : public fixture {
 protected:
  void SetUp() override {
    fixture::SetUp();
    controller_ = add_tutorial_overlay();
    // Fixes the speaker names the expected lines contain, ELENA for index 14 and TIRN for 31.
    // Another speaker shows as "hero" plus its index, so a failed comparison tells who spoke.
    ns_tutorial::tutorial_links::instance().unit_name = [](int, int in_index) {
      return in_index == 14 ? std::string("ELENA") : in_index == 31 ? std::string("TIRN") : "hero" + std::to_string(in_index);
    };
    listen();
    step();
  }
  void TearDown() override {
    // The links object is shared by the whole process, so the names set in SetUp() would otherwise
    // reach later tests.
    ns_tutorial::tutorial_links::instance().unit_name = nullptr;
    game_info_mgr::instance().set_use_double_click(false);
    fixture::TearDown();
  }

  // A token is filed under the step current when its event is raised, so its place in trace_ also
  // checks the timing. The handlers capture this, and subs_ holds their subscriptions for the life
  // of the fixture.
  void listen() {
    tutorial_mgr& tutorials = tutorial_mgr::instance();
    subs_.push_back(tutorials.event_mask_set.connect(
        [this](float x, float y, float w, float h, float to, float from, float sec) { on_mask(x, y, w, h, to, from, sec); }));
    // Added without a space so that it joins the hole, "H" becoming "H^". A point elsewhere gives
    // "^?", which no expected step contains.
    subs_.push_back(tutorials.event_guide_show.connect([this](float x, float y) {
      const bool top_centre = near(x, CONTROL.x() + CONTROL.width_half()) && near(y, -CONTROL.y());
      add(top_centre ? "^" : "^?", false);
    }));
    subs_.push_back(tutorials.event_mask_touch_enable.connect([this](bool on) { add(on ? "t" : "t-"); }));
    // Keeps only the side and the step. The text is read later off the overlay, so the tests check
    // what the box displays and not what the event carried.
    subs_.push_back(tutorials.event_talk_show.connect(
        [this](const std::string&, tutorial_enum::msg_dir in_side, const std::string&, const engine::sprite_ptr&, bool) {
          talk_side_ = in_side;
          talk_step_ = tutorial_mgr::instance().current_step();
        }));
    subs_.push_back(tutorials.event_state_change.connect([this](S::value in_state, const std::any& in_value) {
      add("s" + std::to_string(in_state) + value_of(in_value));
      // Answers after the token is written, so the state is filed under the step that asked for
      // it. The rectangle travels with next_step(), and the following step's hole is measured
      // against it.
      if (answer_finds_) tutorial_mgr::instance().next_step(0.01f, CONTROL);
    }));
    map::map_mgr& map = map::map_mgr::instance();
    subs_.push_back(map.event_zoom_set.connect([this](float in_zoom) { add("zoom" + number(in_zoom)); }));
    subs_.push_back(map.event_move_to_stage.connect(
        [this](int32_t in_stage, float in_sec) { add("move" + std::to_string(in_stage) + "@" + number(in_sec)); }));
    subs_.push_back(map.event_appear_circle_show.connect([this](int32_t in_stage) { add("circle" + std::to_string(in_stage)); }));
    subs_.push_back(map.event_stage_select_tab_select.connect([this](int32_t in_tab) { add("tab" + std::to_string(in_tab)); }));
    game_event_mgr& hub = game_event_mgr::instance();
    subs_.push_back(hub.event_goods_visible.connect([this](bool in_visible) { add(in_visible ? "goods" : "nogoods"); }));
    subs_.push_back(hub.event_click_bg_click.connect([this] { add("bg"); }));
  }

  static bool near(float a, float b) { return std::fabs(a - b) < 1e-3f; }
  static std::string number(float in_value) {
    std::ostringstream out;
    out << in_value;
    return out.str();
  }
  // The pointer form of any_cast matches the exact type, so "=3" also shows that the script sent a
  // plain int32_t; an enum or a null list falls through to "=?". An empty value adds nothing.
  static std::string value_of(const std::any& in_value) {
    if (const auto* one = std::any_cast<int32_t>(&in_value)) return "=" + std::to_string(*one);
    if (const auto* list = std::any_cast<logic::enums::obj_list>(&in_value); list && *list) {
      // The elements have to be int32_t too: this form of any_cast throws std::bad_any_cast on
      // another type.
      std::string out = "=[";
      for (size_t i = 0; i < (*list)->size(); ++i)
        out += (i ? "," : "") + std::to_string(std::any_cast<int32_t>((**list)[i]));
      return out + "]";
    }
    return in_value.has_value() ? "=?" : "";
  }
  // Sorts a mask by its size, then by its alphas and time. A hole must have the control's size and
  // go to alpha 0.5; its place is judged by the arrow. Without a hole, two negative alphas over
  // 0.1 s give "F", and alpha 0 from a negative one over 0.1 s gives "B".
  void on_mask(float, float, float w, float h, float to, float from, float sec) {
    if (w > 0.0f || h > 0.0f) {
      add(w == CONTROL.width() && h == CONTROL.height() && near(to, 0.5f) ? "H" : "H?");
    } else if (to < 0.0f && from < 0.0f && near(sec, 0.1f)) {
      add(FULL);
    } else if (near(to, 0.0f) && from < 0.0f && near(sec, 0.1f)) {
      add(BUSY);
    } else if (!(near(to, 0.0f) && near(sec, 0.3f))) {  // a line's own transparent mask says nothing more
      // A mask of no known kind keeps its numbers in the token, so it fails the comparison and
      // shows its values in the message.
      add("M" + number(to) + "/" + number(from) + "/" + number(sec));
    }
  }
  // Adds to the running step's reading; a full mask right after another says nothing new.
  void add(const std::string& in_token, bool in_spaced = true) {
    // A negative step means no step is running, so events raised between tutorials are dropped.
    const int32_t at = tutorial_mgr::instance().current_step();
    if (at < 0) return;
    // Steps without an event are filled with empty strings, which keeps index and step number
    // equal. The size is the highest step with a token plus one, so silent steps at the end leave
    // no entry.
    if (trace_.size() <= static_cast<size_t>(at)) trace_.resize(static_cast<size_t>(at) + 1);
    std::string& into = trace_[static_cast<size_t>(at)];
    // Example: "bg F" stays "bg F" when another full mask comes, but "F s40" becomes "F s40 F",
    // because something was shown in between.
    if (in_token == FULL && (into == FULL || into.ends_with(" F"))) return;
    into += (into.empty() || !in_spaced ? "" : " ") + in_token;
  }
  // "L ELENA|text" of the box of the line's side, off the overlay.
  std::string box() const {
    // A missing overlay or a hidden box is returned as text, so the comparison fails with the
    // cause in view and no null pointer is followed.
    ns_tutorial::tutorial_ui* ui = controller_->get_tutorial_ui();
    if (ui == nullptr) return "no overlay";
    const ns_tutorial::talk* talk = talk_side_ == tutorial_enum::LEFT ? ui->talk_left() : ui->talk_right();
    if (talk == nullptr || !talk->owner()->active_self()) return "hidden";
    return std::string(talk_side_ == tutorial_enum::LEFT ? "L " : "R ") + talk->txt_name()->get_text() + "|" +
           talk->txt_desc()->get_text();
  }

  // Starts the tutorial and plays it to the step (to its end by default).
  steps play(tutorial_enum::index in_index, int32_t in_step = INT_MAX) {
    // Starts from an empty trace, so step numbers of an earlier run cannot mix with this one's.
    // The returned copy and trace_ are equal, which lets at_step() read the run afterwards.
    trace_.clear();
    // Without this, a line shown at the same step number in the previous run would make play_on()
    // tap a step that has no line.
    talk_step_ = -1;
    EXPECT_TRUE(tutorial_mgr::instance().start(in_index, true));
    // Waits up to one second for the tutorial to be playing, because play_on() takes its index
    // from the running tutorial.
    EXPECT_TRUE(run_until([in_index] { return playing(in_index); }, 1.0f));
    play_on(in_step);
    // Holds only for a run to the end; a run to a given step leaves the tutorial playing for the
    // caller to continue or skip.
    if (in_step == INT_MAX) {
      EXPECT_FALSE(tutorial_mgr::instance().is_playing({in_index}));
      step(2);
    }
    return trace_;
  }
  // Goes on to the step: waits out each step's own delay, then taps a line
  // or, as the screen, goes on.
  void play_on(int32_t in_step = INT_MAX) {
    tutorial_mgr& tutorials = tutorial_mgr::instance();
    // Taken once, so the loop stops when this tutorial ends, even if another one becomes current.
    const tutorial_enum::index index = tutorials.current_type();
    // Stops as soon as in_step is entered, before its line is read or tapped. The guard bounds a
    // step that never moves on: a tapped step takes about two rounds, one to tap and one to see
    // the change, so even a script of 48 steps needs about 96 of the 200.
    for (int guard = 0; guard < 200 && playing(index) && tutorials.current_step() < in_step; ++guard) {
      const int32_t at = tutorials.current_step();
      // A step with its own delay, or a find already answered, changes within this wait. Pushing
      // it as well could jump over a step.
      if (run_until([&] { return tutorials.current_step() != at || !playing(index); }, 1.1f)) continue;
      // The box is read before the tap, while the line is still up.
      if (talk_step_ == at) {
        add(box());
        press_return();
      } else {
        // Plays the screen whose pointed control was used. No rectangle goes with it, since only
        // the answer to a find carries one.
        tutorials.next_step(0.01f);
      }
    }
  }
  std::vector<tutorial_enum::index> recorded() const { return ns_tutorial::tutorial_info_mgr::instance().index_list(); }
  void forget_records() { ns_tutorial::tutorial_info_mgr::instance().reset(); }

  ns_tutorial::tutorial_controller* controller_ = nullptr;
  // Side and step of the last line shown; box() picks the box by the side, and play_on() compares
  // the step to tell a line from a pointed control.
  tutorial_enum::msg_dir talk_side_ = tutorial_enum::LEFT;
  int32_t talk_step_ = -1;
  // When false, a find gets no rectangle, so a test can watch the script wait at it.
  bool answer_finds_ = true;
  std::vector<std::string> trace_;
  std::vector<subscription> subs_;
};

TEST_F(guide_scripts, exactly_the_tutorials_2_to_54_have_a_script_each_with_its_step_count) {
  // Entry i belongs to tutorial i + 2: the 53 counts run from 20 steps for index 2 to 13 steps for
  // index 54. A script that gains or loses a step needs its entry changed here.
  const int32_t steps_of[] = {20, 20, 26, 4, 4, 4, 3, 14, 3, 3, 7, 4, 8, 35, 14, 32, 3, 7, 3, 29, 6, 20, 4, 48, 6, 4, 5,
                              4, 5, 4, 12, 7, 8, 5, 6, 13, 5, 14, 3, 3, 4, 5, 8, 10, 30, 4, 6, 2, 2, 2, 14, 6, 13};
  // Runs from -1 up to END, past both ends of the range, so the factory must also deny having a
  // script for the indexes outside it.
  for (int32_t index = -1; index <= tutorial_enum::END; ++index) {
    const auto each = static_cast<tutorial_enum::index>(index);
    ASSERT_EQ(ns_tutorial::tuto_type_factory::has_maker(each), index >= 2 && index <= 54) << index;
    if (index < 2 || index > 54) continue;
    const auto made = tutorial_mgr::instance().factory().make(each);
    ASSERT_NE(made, nullptr) << index;
    EXPECT_EQ(made->step_end(), steps_of[index - 2]) << tutorial_enum::str_index(index);
    EXPECT_TRUE(made->is_push_data_when_skip()) << index;
  }
}

TEST_F(guide_scripts, each_script_shows_its_steps_in_order_and_is_recorded_at_its_end) {
  using T = tutorial_enum;
  // The second-part map scripts take their stage from these managers; without the three settings
  // the expected move and circle tokens would have no fixed number.
  ASSERT_TRUE(ns_dungeon::dungeon_mgr::instance().set_stage_index(ns_scene::scene_enum::DUNGEON_BOSS, BOSS_STAGE));
  ASSERT_TRUE(ns_dungeon::dungeon_mgr::instance().set_stage_index(ns_scene::scene_enum::DUNGEON_SLIME, SLIME_STAGE));
  ASSERT_TRUE(ns_holly::holly_mgr::instance().set_stage_index(ns_scene::scene_enum::PVP_BASIC, ARENA_STAGE));
  std::string cooldown_line = lang_mgr::instance().get_text("TUTO_DUNGEON_BOSS2_TALK_1");
  // The 3 is the length of "{0}". The text must contain it: otherwise find() gives npos and
  // replace() throws std::out_of_range.
  cooldown_line.replace(cooldown_line.find("{0}"), 3, "60");
  const std::string first = "F s" + std::to_string(S::FIND_RESULT_MAP_BTN);
  struct row {
    T::index index;
    steps expected;
    std::vector<T::index> records;
  };
  // Each string is one step, in step order. SKILL_AUTO reads: step 0 raises the background click
  // and a full mask, step 1 shows a line, step 2 asks for the button, step 3 points at it. Records
  // are compared in order as well, so GUILD_REGISTER must come before GUILD_REGISTER_DIRECT in its
  // own row.
  const row rows[] = {
      {T::SKILL_AUTO, {"bg F", line("TUTO_SKILL_AUTO_TALK_1"), find(S::FIND_SKILL_CONTROL_BTN), SHOW}, {T::SKILL_AUTO}},
      {T::GAME_SPEED_NEW,
       {"bg F", line("TUTO_GAME_SPEED_TALK_1"), find(S::FIND_SPEED_CHANGE_BTN), SHOW, FULL, find(S::FIND_SPEED_X3_BTN), SHOW},
       {T::GAME_SPEED_NEW}},
      {T::DEFENSE_MODE, {FULL, line("TUTO_DEFENSE_MODE_TALK_1"), line("TUTO_DEFENSE_MODE_TALK_2")}, {T::DEFENSE_MODE}},
      {T::OFFENSE_MODE, {FULL, line("TUTO_OFFENSE_MODE_TALK_1"), line("TUTO_OFFENSE_MODE_TALK_2")}, {T::OFFENSE_MODE}},
      {T::TACTICS_ALL_MOVE,
       {"bg F", line("TUTO_TACTICS_ALL_MOVE_TALK_1"), line("TUTO_TACTICS_ALL_MOVE_TALK_2"), find(S::FIND_TACTICS_MOVE_BTN),
        SHOW, find(S::FIND_TACTICS_MOVE_SUB_BTN, 5), SHOW},
       {T::TACTICS_ALL_MOVE}},
      {T::TACTICS_ALL_ATTACK,
       {"bg F", line("TUTO_TACTICS_ALL_ATTACK_TALK_1"), find(S::FIND_TACTICS_ATTACK_BTN), SHOW,
        find(S::FIND_TACTICS_ATTACK_SUB_BTN, 7), SHOW},
       {T::TACTICS_ALL_ATTACK}},
      {T::HERO_FREE,
       {FULL, line("TUTO_HERO_FREE_TALK_1"), find(S::FIND_RESULT_REWARD_PIC, 2), SHOW, FULL, find(S::FIND_HERO_PICK_BTN, 0),
        SHOW, BUSY, FULL, line("TUTO_HERO_FREE_TALK_2"), find(S::FIND_PICK_RESULT_CLOSE_BTN), GOODS_SHOW,
        find(S::FIND_RESULT_NEXT_STAGE_BTN), SHOW},
       {T::HERO_FREE}},
      {T::HERO_SAME, {FULL, line("TUTO_HERO_SAME_1"), line("TUTO_HERO_SAME_2")}, {T::HERO_SAME}},
      {T::EQUIPMENT_FREE,
       {FULL, line("TUTO_EQUIPMENT_FREE_TALK_1"), find(S::FIND_RESULT_REWARD_PIC, 4), SHOW, FULL,
        find(S::FIND_EQUIPMENT_PICK_BTN, 3), SHOW, BUSY, FULL, line("TUTO_EQUIPMENT_FREE_TALK_2"),
        find(S::FIND_PICK_RESULT_CLOSE_BTN), GOODS_SHOW, find(S::FIND_HERO_MENU), SHOW, FULL,
        find(S::FIND_HERO_ALL_ITEM, 31), SHOW, FULL, find(S::FIND_HERO_MANAGE_TAB, 1), SHOW,
        find(S::FIND_EQUIPMENT_INVEN_TAB, 5), SHOW, find_list(S::FIND_EQUIPMENT_INVEN, "2,-1,0"), SHOW, FULL,
        find_list(S::FIND_EQUIPMENT_INVEN, "2,-1,0"), SHOW, line("TUTO_EQUIPMENT_FREE_TALK_3"),
        find(S::FIND_MENU_CLOSE_BTN), SHOW, find(S::FIND_RESULT_NEXT_STAGE_BTN), SHOW},
       {T::EQUIPMENT_FREE}},
      {T::EQUIPMENT_HIDDEN,
       {FULL, line("TUTO_EQUIPMENT_HIDDEN_TALK_1"), find(S::FIND_RESULT_REWARD_PIC, 5), SHOW, FULL,
        find(S::FIND_EQUIPMENT_ANALYZE_BTN), SHOW, BUSY, FULL, line("TUTO_EQUIPMENT_HIDDEN_TALK_2"),
        find(S::FIND_EQUIPMENT_ANALYZE_CLOSE_BTN), GOODS_SHOW, find(S::FIND_RESULT_NEXT_STAGE_BTN), SHOW},
       {T::EQUIPMENT_HIDDEN}},
      {T::REWARD_BOX,
       {FULL, line("TUTO_REWARD_BOX_TALK_1"), find(S::FIND_RESULT_REWARD_PIC, 11), SHOW, FULL,
        find(S::FIND_REWARD_BOX_OPEN_BTN), SHOW, BUSY, FULL, line("TUTO_REWARD_BOX_TALK_2"),
        find(S::FIND_REWARD_BOX_RESULT_CLOSE_BTN), GOODS_SHOW, find(S::FIND_RESULT_NEXT_STAGE_BTN), SHOW},
       {T::REWARD_BOX}},
      {T::NEXT_LV, {FULL, line("TUTO_NEXT_LV_TALK_1"), first, SHOW}, {T::NEXT_LV}},
      {T::DUNGEON_BOSS, {FULL, line("TUTO_DUNGEON_BOSS_TALK_1"), first, SHOW}, {T::DUNGEON_BOSS}},
      {T::PVP_BASIC, {FULL, line("TUTO_PVP_BASIC_TALK_1"), first, SHOW}, {T::PVP_BASIC}},
      {T::OBJ_MAKE, {FULL, line("TUTO_OBJ_MAKE_TALK_1"), first, SHOW}, {T::OBJ_MAKE}},
      {T::CROSSROADS, {FULL, first, SHOW}, {T::CROSSROADS}},
      {T::NEXT_LV_2,
       {"zoom1 move0@0 F", line("TUTO_NEXT_LV2_TALK_1"), find(S::FIND_MAP_FILTER_BTN), SHOW,
        find(S::FIND_MAP_FILTER_SUB_BTN, 3), SHOW, find(S::FIND_STAGE, 0), SHOW},
       {T::NEXT_LV_2}},
      {T::CROSSROADS2,
       {FULL, line("TUTO_CROSSROADS2_TALK_1"), line("TUTO_CROSSROADS2_TALK_2"), find(S::FIND_MAP_FILTER_BTN), SHOW,
        find(S::FIND_MAP_FILTER_SUB_BTN, 6), SHOW},
       {T::CROSSROADS2}},
      {T::DUNGEON_BOSS_2,
       {FULL, "move12@1 F", "circle12 " + find(S::FIND_DUNGEON_BTN), SHOW, line_text(cooldown_line)},
       {T::DUNGEON_BOSS_2}},
      {T::DUNGEON_SLIME,
       {FULL, line("TUTO_DUNGEON_SLIME_TALK_1"), "move20@1 F", "circle20 " + find(S::FIND_DUNGEON_BTN), SHOW,
        line("TUTO_DUNGEON_SLIME_2_TALK_1")},
       {T::DUNGEON_SLIME}},
      {T::PVP_BASIC_2,
       {FULL, "move30@1 F", "circle30 " + find(S::FIND_BATTLE_BTN), SHOW, line("TUTO_PVP_BASIC2_TALK_1")},
       {T::PVP_BASIC_2}},
      {T::OBJ_MAKE_2,
       {FULL, find(S::FIND_OBJ_MAKE_BTN), SHOW, FULL, find(S::FIND_OBJ_MAKE_MANAGE), SHOW, FULL,
        line("TUTO_OBJ_MAKE2_TALK_2"), find(S::FIND_OBJ_MAKE_MANAGE_CLOSE_BTN), GOODS_SHOW,
        "zoom1 move0@0 " + find(S::FIND_STAGE, 0), SHOW},
       {T::OBJ_MAKE_2}},
      {T::GUILD_REGISTER,
       {FULL, line("TUTO_GUILD_REGISTER_TALK_1"), tirn("TUTO_GUILD_REGISTER_TALK_2"), line("TUTO_GUILD_REGISTER_TALK_3"),
        line("TUTO_GUILD_REGISTER_TALK_4"), line("TUTO_GUILD_REGISTER_TALK_5"), first, SHOW},
       {T::GUILD_REGISTER, T::GUILD_REGISTER_DIRECT}},
      {T::GUILD_REGISTER_2,
       {FULL, find(S::FIND_GUILD_BTN), SHOW, FULL, line("TUTO_GUILD_REGISTER2_TALK_1")},
       {T::GUILD_REGISTER_2}},
      {T::GUILD_REGISTER_DIRECT,
       {FULL, line("TUTO_GUILD_REGISTER_TALK_1"), tirn("TUTO_GUILD_REGISTER_TALK_2"), line("TUTO_GUILD_REGISTER_TALK_3"),
        line("TUTO_GUILD_REGISTER_TALK_4"), line("TUTO_GUILD_REGISTER2_TALK_1")},
       {T::GUILD_REGISTER_DIRECT, T::GUILD_REGISTER, T::GUILD_REGISTER_2}},
      {T::GUILD_BATTLE,
       {FULL, line("TUTO_GUILD_BATTLE_TALK_1"), line("TUTO_GUILD_BATTLE_TALK_2"), line("TUTO_GUILD_BATTLE_TALK_3"),
        find(S::FIND_MAP_FILTER_BTN), SHOW, find(S::FIND_MAP_FILTER_SUB_BTN, 7), SHOW, line("TUTO_GUILD_BATTLE_TALK_4"),
        line("TUTO_GUILD_BATTLE_TALK_5"), line("TUTO_GUILD_BATTLE_TALK_6"), line("TUTO_GUILD_BATTLE_TALK_7"),
        line("TUTO_GUILD_BATTLE_TALK_8")},
       {T::GUILD_BATTLE}},
      {T::LEVEL_EASY, {FULL, line("TUTO_LV_EASH_TALK_1")}, {T::LEVEL_EASY}},
      {T::LEVEL_NORMAL, {FULL, line("TUTO_LV_NORMAL_TALK_1")}, {T::LEVEL_NORMAL}},
      {T::LEVEL_HARD, {FULL, line("TUTO_LV_HARD_TALK_1")}, {T::LEVEL_HARD}},
      {T::JOKER,
       {FULL, line("TUTO_JOKER_TALK_1"), line("TUTO_JOKER_TALK_2"), line("TUTO_JOKER_TALK_3"), line("TUTO_JOKER_TALK_4"),
        "tab1 F"},
       {T::JOKER}},
      {T::CHEMISTRY,
       {FULL, line("TUTO_CHEMSITRY_TALK_1"), line("TUTO_CHEMSITRY_TALK_2"), line("TUTO_CHEMSITRY_TALK_3"),
        find(S::FIND_PARTY_TAB), SHOW, find(S::FIND_PARTY_SETTING_BTN), SHOW, FULL, find(S::FIND_CHEMISTRY_HELP_BTN),
        SHOW, "B t", line("TUTO_CHEMSITRY_TALK_4")},
       {T::CHEMISTRY}},
  };
  for (const row& each : rows) {
    // Each row is compared with the whole record list, so what earlier rows recorded has to go
    // first.
    forget_records();
    const auto made = tutorial_mgr::instance().factory().make(each.index);
    ASSERT_NE(made, nullptr) << T::str_index(each.index);
    // Checked apart from the trace, because a silent step at the end of a script would leave no
    // entry there.
    EXPECT_EQ(made->step_end(), static_cast<int32_t>(each.expected.size())) << T::str_index(each.index);
    EXPECT_EQ(play(each.index), each.expected) << T::str_index(each.index);
    EXPECT_EQ(recorded(), each.records) << T::str_index(each.index);
  }
}

// Plays to the step, tapping lines and going on as the screens would.
class guide_rules : public guide_scripts {
 protected:
  // Drops the returned trace; the tests read single steps of it through at_step().
  void run_to(tutorial_enum::index in_index, int32_t in_step) { play(in_index, in_step); }
  void skip() {
    // The true marks the end as a skip, on which several scripts record more than they do when
    // completed.
    tutorial_mgr::instance().end(true);
    step(2);
  }
  // A step beyond the trace reads as empty, so a run that ended early fails a comparison and does
  // not index out of range.
  std::string at_step(int32_t in_step) const {
    return trace_.size() > static_cast<size_t>(in_step) ? trace_[static_cast<size_t>(in_step)] : "";
  }
};

TEST_F(guide_rules, hero_skill_without_a_hero_able_to_act_ends_at_its_opening_and_is_recorded) {
  // Calls start() directly: play() goes on to drive the script with taps and answers, while here
  // it has to end by itself within a few steps.
  ASSERT_TRUE(tutorial_mgr::instance().start(tutorial_enum::HERO_SKILL, true));
  step(5);
  EXPECT_FALSE(tutorial_mgr::instance().is_playing({tutorial_enum::HERO_SKILL}));
  EXPECT_EQ(recorded(), std::vector<tutorial_enum::index>{tutorial_enum::HERO_SKILL});
  // At most step 0 left a reading, and no state was asked in it, so the script ended before its
  // first find.
  EXPECT_TRUE(trace_.size() <= 1 && at_step(0).find(" s") == std::string::npos) << at_step(0);
}

TEST_F(guide_rules, a_skipped_first_part_records_its_second_and_a_completed_one_leaves_it_to_the_map) {
  const std::pair<tutorial_enum::index, tutorial_enum::index> pairs[] = {
      {tutorial_enum::NEXT_LV, tutorial_enum::NEXT_LV_2},          {tutorial_enum::CROSSROADS, tutorial_enum::CROSSROADS2},
      {tutorial_enum::DUNGEON_BOSS, tutorial_enum::DUNGEON_BOSS_2}, {tutorial_enum::PVP_BASIC, tutorial_enum::PVP_BASIC_2},
      {tutorial_enum::OBJ_MAKE, tutorial_enum::OBJ_MAKE_2}};
  for (const auto& [first, second] : pairs) {
    forget_records();
    // Step 1 is enough to be inside the script but short of its end, so the second record can come
    // only from the skip.
    run_to(first, 1);
    skip();
    EXPECT_EQ(recorded(), (std::vector<tutorial_enum::index>{first, second})) << tutorial_enum::str_index(first);
  }
  forget_records();
  // The contrast to the loop: played to its end, the first part records itself alone, and its
  // second part can still be started later.
  play(tutorial_enum::DUNGEON_BOSS);
  EXPECT_EQ(recorded(), std::vector<tutorial_enum::index>{tutorial_enum::DUNGEON_BOSS});
}

TEST_F(guide_rules, the_guild_roads_record_each_other_when_skipped) {
  struct row {
    tutorial_enum::index index;
    std::vector<tutorial_enum::index> records;
  };
  // The expected order is the order of the pushes: each script's own index first, then those its
  // end() adds. GUILD_REGISTER_2 adds none.
  const row rows[] = {
      {tutorial_enum::GUILD_REGISTER,
       {tutorial_enum::GUILD_REGISTER, tutorial_enum::GUILD_REGISTER_2, tutorial_enum::GUILD_REGISTER_DIRECT}},
      {tutorial_enum::GUILD_REGISTER_2, {tutorial_enum::GUILD_REGISTER_2}},
      {tutorial_enum::GUILD_REGISTER_DIRECT,
       {tutorial_enum::GUILD_REGISTER_DIRECT, tutorial_enum::GUILD_REGISTER, tutorial_enum::GUILD_REGISTER_2}},
  };
  for (const row& each : rows) {
    forget_records();
    run_to(each.index, 1);
    skip();
    EXPECT_EQ(recorded(), each.records) << tutorial_enum::str_index(each.index);
  }
}

TEST_F(guide_rules, equipment_free_on_a_phone_passes_the_click_line_in_a_hundredth_of_a_second) {
  game_info_mgr::instance().set_use_double_click(false);
  run_to(tutorial_enum::EQUIPMENT_FREE, ns_tutorial::tuto_type_equipment_free::CLICK_TALK_STEP);
  // Set only after run_to(), which needs the earlier finds answered. With an answer the script
  // would run past the step checked below.
  answer_finds_ = false;  // the next step's find stays open
  ASSERT_EQ(tutorial_mgr::instance().current_step(), ns_tutorial::tuto_type_equipment_free::CLICK_TALK_STEP);
  step(2);
  EXPECT_EQ(tutorial_mgr::instance().current_step(), ns_tutorial::tuto_type_equipment_free::CLICK_TALK_STEP + 1);
  // A bare full mask: neither the touch token nor a box was added, so the line was passed over and
  // not shown.
  EXPECT_EQ(at_step(ns_tutorial::tuto_type_equipment_free::CLICK_TALK_STEP), FULL);
}

TEST_F(guide_rules, hero_same_leaves_automatic_skills_off_and_a_skipped_skill_auto_too) {
  for (tutorial_enum::index each : {tutorial_enum::HERO_SAME, tutorial_enum::SKILL_AUTO}) {
    // Starts from true, so the false expected below has to be set by the script or its skip.
    game_info_mgr::instance().set_is_skill_control_auto(true);
    if (each == tutorial_enum::HERO_SAME) {
      play(each);
    } else {
      // Step 3 is the last of SKILL_AUTO's four steps, so the skip comes after the button has been
      // asked for and pointed at.
      run_to(each, 3);
      skip();
    }
    EXPECT_FALSE(game_info_mgr::instance().is_skill_control_auto()) << tutorial_enum::str_index(each);
  }
}

TEST_F(guide_rules, the_chemistry_help_stays_under_a_clear_mask_until_a_tap_and_closes_for_the_last_line) {
  run_to(tutorial_enum::CHEMISTRY, ns_tutorial::tuto_type_chemistry::HELP_SEEING_STEP);
  ASSERT_EQ(tutorial_mgr::instance().current_step(), ns_tutorial::tuto_type_chemistry::HELP_SEEING_STEP);
  // A full second without input must not move the step; only the tap that follows does, and by
  // exactly one.
  step_seconds(1.0f);
  EXPECT_EQ(tutorial_mgr::instance().current_step(), ns_tutorial::tuto_type_chemistry::HELP_SEEING_STEP);
  press_return();
  EXPECT_EQ(tutorial_mgr::instance().current_step(), ns_tutorial::tuto_type_chemistry::HELP_SEEING_STEP + 1);
}

// The card picks: the selection the card screens report decides the deck slot asked for.
class card_free_rules : public guide_rules {
 protected:
  void SetUp() override {
    guide_rules::SetUp();
    ns_card::local_data::instance().load_data();
    ns_card::card_info_mgr_my& cards = ns_card::card_info_mgr_my::instance();
    cards.reset();
    // add_item() returns the inventory index, the same number select() reports later. TYPE0 serves
    // as the card that is not a MONSTER card.
    normal_ = cards.add_item(ns_card::card_enum::TYPE0, false, true, false);
    // The sample table's card 3 is a MONSTER card.
    monster_ = cards.add_item(static_cast<ns_card::card_enum::index>(3), false, true, false);
    ns_card_equip::card_equip_info_mgr_my::instance().reset();
  }
  void TearDown() override {
    // These managers outlive the test, so the cards and the deck are emptied here to keep them
    // from later tests.
    ns_card::card_info_mgr_my::instance().reset();
    ns_card_equip::card_equip_info_mgr_my::instance().reset();
    guide_rules::TearDown();
  }
  // Raises the selection event as the inventory side of the card screen would; the script learns
  // of a chosen card through this event.
  static void select(int32_t in_inventory_index) {
    ns_card_equip::card_equip_mgr::instance().dispatch_equip_select(
        in_inventory_index, ns_card_equip::card_equip_enum::equip_type::FROM_INVEN);
  }
  // The slot asked for at the two deck finds, the cards selected before each.
  std::pair<std::string, std::string> slots_for(int32_t in_first, int32_t in_second) {
    // Step 23 comes just before the first deck find (24), and step 27 just before the second (28).
    // Each selection has to be in place before its find is entered, because the slot is worked out
    // from it. Going on to 29 completes the reading of step 28.
    run_to(tutorial_enum::CARD_FREE, 23);
    select(in_first);
    play_on(27);
    select(in_second);
    play_on(29);
    return {at_step(24), at_step(28)};
  }

  int32_t normal_ = -1;
  int32_t monster_ = -1;
};

TEST_F(card_free_rules, a_monster_card_goes_to_slot_4_whether_picked_first_or_second) {
  ASSERT_GE(normal_, 0);
  ASSERT_GE(monster_, 0);
  // The normal card's slot follows the order of picking, 1 as the second pick here and 0 as the
  // first pick below, while the monster card gets 4 both times.
  EXPECT_EQ(slots_for(monster_, normal_), std::make_pair(find(S::FIND_CARD_EQUIP, 4), find(S::FIND_CARD_EQUIP, 1)));
  // The first run stopped at step 29 and is still playing, so it is ended before the second one
  // starts.
  skip();
  EXPECT_EQ(slots_for(normal_, monster_), std::make_pair(find(S::FIND_CARD_EQUIP, 0), find(S::FIND_CARD_EQUIP, 4)));
}

TEST_F(card_free_rules, without_a_selection_the_deck_is_asked_for_no_slot_and_a_cancel_forgets_one) {
  run_to(tutorial_enum::CARD_FREE, 23);
  select(normal_);
  // Selecting and then cancelling before step 24 must leave nothing behind: the deck find is then
  // expected with no value at all, which differs from slot 0.
  ns_card_equip::card_equip_mgr::instance().dispatch_equip_cancel();
  play_on(25);
  EXPECT_EQ(at_step(24), find(S::FIND_CARD_EQUIP));
}

TEST_F(card_free_rules, a_deck_holding_a_card_ends_it_at_the_card_step_recorded) {
  ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
  ASSERT_NE(scenes, nullptr);
  const int32_t scene = scenes->current_battle_scene_index_for_party();
  // Puts a card in the deck of the scene the party is set up for. A card equipped under another
  // scene index would leave this deck empty.
  ASSERT_TRUE(ns_card_equip::card_equip_info_mgr_my::instance().equip_set(scene, 0, 0, normal_, false, false));
  run_to(tutorial_enum::CARD_FREE, 19);
  step(5);
  EXPECT_FALSE(tutorial_mgr::instance().is_playing({tutorial_enum::CARD_FREE}));
  // Nineteen entries are steps 0 to 18, so the script ended on entering step 19 without showing
  // anything there.
  EXPECT_EQ(trace_.size(), 19u);
  EXPECT_EQ(recorded(), std::vector<tutorial_enum::index>{tutorial_enum::CARD_FREE});
}

TEST_F(card_free_rules, its_selection_listeners_go_at_its_end_also_when_skipped) {
  // Both ways of ending are tried, because a listener left behind by either would still hear
  // selections meant for a later screen.
  for (bool skipped : {true, false}) {
    run_to(tutorial_enum::CARD_FREE, 1);
    // Valid only while the script is running, so it is not used after the skip or the play to the
    // end below.
    auto* script = dynamic_cast<ns_tutorial::tuto_type_card_free*>(tutorial_mgr::instance().tuto_type());
    ASSERT_NE(script, nullptr);
    select(monster_);
    EXPECT_EQ(script->select_inventory_index(), monster_);
    if (skipped) skip();
    else
      play_on();
    // The event has no listener left: a selection now reaches nobody.
    EXPECT_FALSE(ns_card_equip::card_equip_mgr::instance().dispatch_equip_select(
        monster_, ns_card_equip::card_equip_enum::equip_type::FROM_INVEN));
  }
}

}  // namespace
}  // namespace story_scene_test
