// The speed button and its popup, and the automatic-skill toggle.
#include <gtest/gtest.h>

#include "battle/controls/controls_test_fixture.h"
#include "battle/controls/game_speed.h"
#include "battle/controls/skill_control.h"
#include "battle/controls/speed_change.h"
#include "engine/time.h"
#include "ui/notice.h"
#include "ui/tutorial_info_mgr.h"

namespace ns_scene_ingame {
namespace {

// Drives the controls as a player would, then checks the managers, the label and the requests
// recorded by sender_. The popup loads over several steps, so open_popup steps before it looks,
// and gives null if the popup is missing or of another class.
class speed_controls_test : public controls_test {
 protected:
  // The popup, once it has loaded.
  ns_game_speed::game_speed* open_popup(speed_change& in_button) {
    in_button.onClick();
    step(3);
    return dynamic_cast<ns_game_speed::game_speed*>(ns_popup::popup_mgr::instance().get_item(index::GAME_SPEED));
  }
  // in_name must be a child of the popup, since the result of find_child is used without a check.
  static ns_game_speed::item_abstract* item(ns_game_speed::game_speed& in_popup, const char* in_name) {
    return in_popup.owner()->find_child(in_name)->get_component<ns_game_speed::item_abstract>();
  }
  std::string speed_text() const {
    return hud_->find_child("speed_change")->find_child("txt")->get_component<engine::text>()->get_text();
  }
};

TEST_F(speed_controls_test, a_press_at_x1_holds_the_fight_until_x3_is_chosen_and_a_press_at_x3_returns_to_x1) {
  game_info_mgr& info = game_info_mgr::instance();
  const battle_controls controls = make_controls();
  ASSERT_NE(controls.speed, nullptr);
  // The fight must be running for the chosen speed to reach the engine's time scale; outside it
  // the current speed stays 1.
  info.battle_start();
  ns_game_speed::game_speed* popup = open_popup(*controls.speed);
  ASSERT_NE(popup, nullptr);
  // The open popup alone holds the battle; no speed has been chosen yet, so the label still reads
  // x1.
  EXPECT_TRUE(info.is_pause_but_time_passed());
  EXPECT_EQ(speed_text(), "x1");

  item(*popup, "item_x3")->onClick();
  step(15);
  EXPECT_FALSE(ns_popup::popup_mgr::instance().is_show(index::GAME_SPEED));
  EXPECT_FALSE(info.is_pause_but_time_passed());
  EXPECT_FLOAT_EQ(engine::time_scale(), 3.0f);
  EXPECT_EQ(speed_text(), "x3");

  // At x3 the press takes the early return in onClick: the speed drops to 1 and no popup opens,
  // even after the steps it would need to load.
  controls.speed->onClick();
  step(3);
  EXPECT_FALSE(ns_popup::popup_mgr::instance().is_show(index::GAME_SPEED));
  EXPECT_FLOAT_EQ(info.game_speed(), 1.0f);
  EXPECT_EQ(speed_text(), "x1");
  // Speeds are sent in hundredths, so 3.0 goes out as 300 and 1.0 as 100, one request for each
  // change.
  EXPECT_EQ(sender_.sent, (recording_sender::sent_list{{"speed_set_req", 300}, {"speed_set_req", 100}}));
}

TEST_F(speed_controls_test, choosing_the_speed_already_chosen_shows_the_error_and_keeps_the_popup) {
  game_info_mgr& info = game_info_mgr::instance();
  // The speed is stored before the controls are made, so the label's x2 comes from what awake
  // reads.
  ASSERT_TRUE(info.game_speed_battle_set(2.0f));
  info.battle_end();  // outside the fight the current speed is 1 again
  const battle_controls controls = make_controls();
  ns_game_speed::game_speed* popup = open_popup(*controls.speed);
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(speed_text(), "x2");
  // The choice is refused against the stored speed 2, although the current speed is 1 at this
  // moment.
  item(*popup, "item_x2")->onClick();
  step(15);
  EXPECT_TRUE(ns_popup::popup_mgr::instance().is_show(index::GAME_SPEED));
  auto* notice = dynamic_cast<ns_notice::notice*>(ns_popup::popup_mgr::instance().get_item(index::NOTICE));
  ASSERT_NE(notice, nullptr);
  EXPECT_EQ(notice->owner()->find_child("txt")->get_component<engine::text>()->get_text(),
            lang_mgr::instance().get_text("ERROR_NONE"));
  EXPECT_EQ(info.game_speed_battle(), 2.0f);
  EXPECT_EQ(sender_.sent, (recording_sender::sent_list{{"speed_set_req", 200}}));  // the refused choice sends nothing
}

TEST_F(speed_controls_test, a_popup_removed_without_hiding_releases_the_battle) {
  const battle_controls controls = make_controls();
  ns_game_speed::game_speed* popup = open_popup(*controls.speed);
  ASSERT_NE(popup, nullptr);
  ASSERT_TRUE(game_info_mgr::instance().is_pause_but_time_passed());
  engine::destroy(popup->owner());  // what a scene change does to it
  // The hold on the battle is checked one step after the destroy, with no call that hides the
  // popup in between.
  step();
  EXPECT_FALSE(game_info_mgr::instance().is_pause_but_time_passed());
}

TEST_F(speed_controls_test, the_skill_toggle_sends_its_setting_and_is_white_only_while_automatic) {
  const battle_controls controls = make_controls();
  ASSERT_NE(controls.skill, nullptr);
  btn_common& btn = *controls.skill->get_btn_common();
  const engine::color gray{0.57f, 0.57f, 0.57f, 1.0f};
  const engine::color white{1.0f, 1.0f, 1.0f, 1.0f};
  // The toggle starts manual and gray, so the first press sends 1 and turns it white, and the
  // second sends 0 and turns it gray.
  EXPECT_EQ(btn.text_color(), gray);
  btn.onClick();
  EXPECT_EQ(btn.text_color(), white);
  btn.onClick();
  EXPECT_EQ(btn.text_color(), gray);
  EXPECT_EQ(sender_.sent,
            (recording_sender::sent_list{{"skill_control_set_req", 1}, {"skill_control_set_req", 0}}));

  // The two earlier requests are dropped, so the empty list below speaks for the PvP press alone.
  sender_.sent.clear();
  set_scene(ns_scene::scene_enum::PVP_BASIC);
  // The toggle is reset after the scene changes, and the color is read only then.
  controls.skill->reset();
  EXPECT_EQ(btn.text_color(), white);  // always automatic in PvP
  // In PvP the press is refused: nothing is sent, and the ONLY_AUTO notice appears instead.
  btn.onClick();
  step(3);
  EXPECT_TRUE(sender_.sent.empty());
  auto* notice = ns_popup::popup_mgr::instance().get_item(index::NOTICE);
  ASSERT_NE(notice, nullptr);
  EXPECT_EQ(notice->owner()->find_child("txt")->get_component<engine::text>()->get_text(),
            lang_mgr::instance().get_text("ONLY_AUTO"));
}

TEST_F(speed_controls_test, finding_the_skill_toggle_after_the_hero_skill_tutorial_records_its_own) {
  using tuto = ns_tutorial::tutorial_enum;
  ns_tutorial::tutorial_info_mgr& done = ns_tutorial::tutorial_info_mgr::instance();
  // The finished tutorials live in a shared manager. They are cleared first, because a HERO_SKILL
  // left there would let the first press record SKILL_AUTO, and again at the end for the tests
  // that follow.
  done.reset();
  const battle_controls controls = make_controls();
  controls.skill->onClick();
  EXPECT_FALSE(done.is_exist(tuto::SKILL_AUTO));  // HERO_SKILL not yet finished
  // The same press now counts, as HERO_SKILL is on record; this is the only change between the two
  // presses.
  done.push_data(tuto::HERO_SKILL, false, false);
  controls.skill->onClick();
  EXPECT_TRUE(done.is_exist(tuto::SKILL_AUTO));
  done.reset();
}

}  // namespace
}  // namespace ns_scene_ingame
