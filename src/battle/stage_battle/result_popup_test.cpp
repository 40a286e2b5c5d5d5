/*
 * Runs the clear and fail popups through the real popup manager and checks what they show and
 * which stage select they open. Each test sets the progress record first, because the popups
 * derive the played level and the allowed choices from it. Time moves only by step, so a test
 * decides whether it acts while a popup is still appearing or after the auto-repeat delay. The
 * battle's auto type and the stage managers are shared singletons, which the fixture resets around
 * each test.
 */
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <memory>
#include <vector>

#include "battle/frame/result_unit_list.h"
#include "battle/stage_battle/result_clear.h"
#include "battle/stage_battle/result_fail.h"
#include "battle/stage_battle/result_templates.h"
#include "engine/game_object.h"
#include "engine/ui_button.h"
#include "engine/ui_graphic.h"
#include "engine/ui_rect_transform.h"
#include "frame/battle_mgr.h"
#include "frame/game_event_mgr.h"
#include "frame/lang_mgr.h"
#include "frame/material_mgr.h"
#include "frame/resource_objects.h"
#include "ui/pic_enums.h"
#include "ui/popup_place.h"
#include "ui/popup_test_support.h"
#include "ui/tween_alpha_ui_image.h"
#include "world_map/map_mgr.h"
#include "world_map/stage_data_mgr.h"
#include "world_map/stage_info_mgr.h"
#include "world_map/stage_select.h"
#include "world_map/stage_select_templates.h"

namespace ns_scene_game {
namespace {

using popup_test::index;
using reward_list = result_base::reward_list;

// The two result popups from their templates over the stage graph
// 0 -> 1 -> 2, 3 (a fork), each stage with five levels; the stage select
// they open is the real one.
class result_popup : public popup_test::popup_fixture {
 protected:
  void SetUp() override {
    result::register_result_templates();  // before the fixture's stand-in for the clear popup
    popup_fixture::SetUp();
    map::stage_select::register_stage_select_templates();
    // The gray checks compare an image's material name, so the material manager has to exist
    // before a popup grays a button.
    engine::create_object("materials")->add_component<lib_material::material_mgr>(ns_loader::MATERIAL_GRAY);
    lang_mgr::instance().init(true);
    // Emptied first, so that the four stages added below get the indices 0 to 3 that link relies
    // on.
    stages().reset();
    map::stage_info_mgr::instance().reset();
    for (int i = 0; i < 4; ++i) stages().add_item()->set_max_lv(5);
    link(0, 1);
    link(1, 2);
    link(1, 3);
  }
  void TearDown() override {
    // The auto type lives in a singleton; left set, it would make popups of later tests choose by
    // themselves.
    battle_mgr::instance().set_auto_type(game_enum::NEXT_NONE);
    stages().reset();
    map::stage_info_mgr::instance().reset();
    popup_fixture::TearDown();
  }
  static map::stage_data_mgr& stages() { return map::stage_data_mgr::instance(); }
  // Both directions are entered, so the graph can be followed forwards and backwards; both stages
  // must already exist.
  static void link(int in_from, int in_to) {
    stages().get_item(in_from)->add_stage_next(in_to);
    stages().get_item(in_to)->add_stage_prev(in_from);
  }
  // The progress after the battle: the level to play next.
  static void progress(int in_stage, int in_lv) { map::stage_info_mgr::instance().get_item(in_stage, true)->set_lv(in_lv); }

  template <class Popup>
  Popup* open(index in_index, std::vector<std::any> in_params) {
    // A popup whose set_info returns false is not found afterwards, so the result is null, which
    // the refusal test counts on. Three steps are enough to have the popup there but not to finish
    // its appearance.
    show(in_index, std::move(in_params));
    step(3);
    return dynamic_cast<Popup*>(mgr().get_item(in_index));
  }
  result_clear* open_clear(int in_stage, reward_list in_rewards = {}) {
    return open<result_clear>(index::GAME_RESULT_CLEAR, {in_stage, std::move(in_rewards)});
  }
  result_fail* open_fail(int in_stage) { return open<result_fail>(index::GAME_RESULT_FAIL, {in_stage, reward_list()}); }
  // The fade-in, the 0.1 s check and the stage select's load.
  void settle() { step(24); }
  map::stage_select::stage_select* stage_select() const {
    return dynamic_cast<map::stage_select::stage_select*>(mgr().get_item(index::STAGE_SELECT));
  }
  static engine::game_object* child(ns_popup::popup* in_popup, const char* in_path) {
    return in_popup->owner()->find_child(in_path);
  }
  // False also stands for a missing object or tween, so a mistyped path looks the same as a button
  // at rest.
  static bool pulses(ns_popup::popup* in_popup, const char* in_path) {
    engine::game_object* obj = child(in_popup, in_path);
    auto* tween = obj ? obj->get_component<tween_alpha_ui_image>() : nullptr;
    return tween && tween->is_playing();
  }
  // As with pulses, false covers a missing object or image as well as an ungrayed one.
  static bool grayed(ns_popup::popup* in_popup, const char* in_path) {
    engine::game_object* obj = child(in_popup, in_path);
    auto* img = obj ? obj->get_component<engine::image>() : nullptr;
    return img && img->material_name() == ns_loader::MATERIAL_GRAY;
  }
  // Dereferences what it finds, so the path must lead to an object with a button.
  static void click(ns_popup::popup* in_popup, const char* in_path) {
    child(in_popup, in_path)->get_component<engine::button>()->click();
  }
};

TEST_F(result_popup, refuse_short_parameters_and_stages_without_progress) {
  // One parameter is given where the popup needs two, the stage and the rewards.
  EXPECT_EQ(open<result_clear>(index::GAME_RESULT_CLEAR, {1}), nullptr);
  EXPECT_EQ(open_clear(1), nullptr);  // no progress record
  EXPECT_EQ(open_clear(9), nullptr);  // no stage
  EXPECT_EQ(open_fail(1), nullptr);
  // The same stage that was refused above opens once it has a record, which shows that the record
  // was what it lacked.
  progress(1, 2);
  result_fail* fail = open_fail(1);
  ASSERT_NE(fail, nullptr);
  EXPECT_EQ(fail->stage_index(), 1);
  const std::string title = child(fail, "txt_title")->get_component<engine::text>()->get_text();
  // The fail title shows the record's own level, 2, with nothing subtracted.
  EXPECT_NE(title.find('2'), std::string::npos) << title;  // the level played
}

// Walks through four situations in one test. Stage 1 is reopened with records 2, 4 and 6; the
// level only grows, so the rising order makes a reset between them unnecessary.
TEST_F(result_popup, the_clear_buttons_draw_the_eye_by_the_level_cleared) {
  const char* world = "btn_world";
  const char* next_lv = "btn_next_lv_small";
  const char* next_stage = "obj_next_stage/btn_next_stage";
  progress(0, 2);  // level 1 cleared, one next stage
  result_clear* popup = open_clear(0);
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->clear_lv(), 1);
  EXPECT_EQ(popup->next_stage_state(), util_next_stage::NORMAL);
  EXPECT_TRUE(pulses(popup, next_stage));
  EXPECT_FALSE(pulses(popup, world));
  EXPECT_FALSE(grayed(popup, next_stage));
  // The popup is taken down and given two steps, so the next opening reads the new progress.
  mgr().hide(index::GAME_RESULT_CLEAR, false);
  step(2);

  progress(1, 2);  // level 1 of the fork cleared
  popup = open_clear(1);
  ASSERT_NE(popup, nullptr);
  // Stage 1 leads to both 2 and 3, so no next stage is settled: the map pulses instead and the
  // next-stage button turns gray.
  EXPECT_EQ(popup->next_stage_state(), util_next_stage::BRANCH);
  EXPECT_TRUE(pulses(popup, world));
  EXPECT_FALSE(pulses(popup, next_stage));
  EXPECT_TRUE(grayed(popup, next_stage));
  mgr().hide(index::GAME_RESULT_CLEAR, false);
  step(2);

  progress(1, 4);  // level 3 cleared of five
  popup = open_clear(1);
  ASSERT_NE(popup, nullptr);
  const std::string title = child(popup, "txt_title")->get_component<engine::text>()->get_text();
  EXPECT_NE(title.find('3'), std::string::npos) << title;  // the level just cleared, not the next one
  EXPECT_EQ(title.find('4'), std::string::npos) << title;
  // From cleared level 2 on, the pulse moves to the next level, although the stage still ends in a
  // fork.
  EXPECT_TRUE(pulses(popup, next_lv));
  EXPECT_FALSE(pulses(popup, world));
  EXPECT_FALSE(grayed(popup, next_lv));
  EXPECT_NE(child(popup, "txt_next_lv_small")->get_component<engine::text>()->get_text().find('4'), std::string::npos);
  mgr().hide(index::GAME_RESULT_CLEAR, false);
  step(2);

  // With five levels, a record at 6 means level 5 was cleared; the next-level button then goes
  // gray and loses its text.
  progress(1, 6);  // the top level cleared
  popup = open_clear(1);
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(pulses(popup, world));
  EXPECT_FALSE(pulses(popup, next_lv));
  EXPECT_TRUE(grayed(popup, next_lv));
  EXPECT_TRUE(child(popup, "txt_next_lv_small")->get_component<engine::text>()->get_text().empty());
}

// The heroes' row is put at its start position once filled; that must stand on the panel.
TEST_F(result_popup, the_heroes_row_starts_on_the_panel) {
  progress(0, 2);
  result_clear* popup = open_clear(0);
  ASSERT_NE(popup, nullptr);
  const auto* row = child(popup, "unit/list_origin/list")->get_component<engine::rect_transform>();
  // Exact equality works because the row is set to this very constant; it also proves the list was
  // filled before the position is judged.
  ASSERT_EQ(row->anchored_position().x, ns_scene_ingame::result::unit::list::LIST_START_X);  // filled
  const auto panel = child(popup, ns_popup::PANEL_NAME)->get_component<engine::rect_transform>()->world_corners();
  const auto start = row->world_corners()[0];
  // Corners 0 and 2 are opposite ones, lower left and upper right, so the four comparisons keep
  // the row's start inside the panel.
  EXPECT_GE(start.x, panel[0].x);
  EXPECT_LE(start.x, panel[2].x);
  EXPECT_GE(start.y, panel[0].y);
  EXPECT_LE(start.y, panel[2].y);
}

// The heroes' cards start at the row's left edge, however the panel sized the row.
TEST_F(result_popup, the_heroes_row_starts_at_its_left_edge) {
  progress(0, 2);
  result_clear* popup = open_clear(0);
  ASSERT_NE(popup, nullptr);
  const auto unit = child(popup, "unit")->get_component<engine::rect_transform>()->world_corners();
  const auto* row = child(popup, "unit/list_origin/list")->get_component<engine::rect_transform>();
  // The corners come out of layout arithmetic, so half a unit of difference is allowed.
  EXPECT_NEAR(row->world_corners()[0].x, unit[0].x, 0.5f);
}

TEST_F(result_popup, buttons_do_nothing_while_the_popup_appears) {
  progress(0, 2);
  result_clear* popup = open_clear(0);
  ASSERT_NE(popup, nullptr);
  // The popup is only three steps old, so the click guard has to drop this press.
  click(popup, "obj_next_stage/btn_next_stage");
  settle();
  // Also shows that the dropped press was not kept for later, and that without an auto type
  // nothing opens by itself.
  EXPECT_EQ(stage_select(), nullptr);
  click(popup, "obj_next_stage/btn_next_stage");
  step(3);
  ASSERT_NE(stage_select(), nullptr);
  // The same press now works and opens stage 1, the only stage after 0.
  EXPECT_EQ(stage_select()->stage_index(), 1);
  // A press by hand must not pass the auto-play flag on; the auto-repeat test below expects the
  // opposite.
  EXPECT_FALSE(stage_select()->is_auto_play());
}

TEST_F(result_popup, auto_repeat_after_a_clear_chooses_by_the_type) {
  struct row {
    game_enum::auto_type type;
    int stage;
    int lv;
    int expected_stage;  // -1: no stage select
  };
  // lv is the record after the battle, one above the level cleared: 6 means the top level 5, 3
  // means level 2, 2 means level 1. Stage 1 is the fork and stage 0 has a single next stage.
  const row rows[] = {
      {game_enum::NEXT_LV_LAST_LV_REPEAT, 1, 6, 1},  // the top level again
      {game_enum::NEXT_LV_NEXT_STAGE_MOVE, 1, 3, 1},
      {game_enum::NEXT_LV_NEXT_STAGE_MOVE, 1, 6, 2},  // at the top: on through the fork
      {game_enum::NEXT_STAGE_BRANCH_STOP, 0, 2, 1},
      {game_enum::NEXT_STAGE_BRANCH_STOP, 1, 2, -1},  // the fork stops it
      {game_enum::NEXT_STAGE_BRANCH_MOVE, 1, 2, 2},
      {game_enum::NEXT_NONE, 0, 2, -1},
  };
  for (const row& r : rows) {
    // Set before the popup opens, since set_info asks whether auto-repeat is enabled and the
    // delayed choice reads the type.
    battle_mgr::instance().set_auto_type(r.type);
    map::stage_info_mgr::instance().reset();  // a progress level only grows
    progress(r.stage, r.lv);
    ASSERT_NE(open_clear(r.stage), nullptr);
    settle();
    map::stage_select::stage_select* select = stage_select();
    if (r.expected_stage < 0) {
      EXPECT_EQ(select, nullptr) << "type " << r.type;
    } else {
      ASSERT_NE(select, nullptr) << "type " << r.type;
      EXPECT_EQ(select->stage_index(), r.expected_stage) << "type " << r.type;
      // The flag must reach the stage select, or the chain of battles would stop there.
      EXPECT_TRUE(select->is_auto_play());
    }
    // Two rows open no stage select, but for different reasons: the fork shows the next-stage
    // error, while NEXT_NONE chooses nothing and so shows no confirm.
    const bool branch_stop = r.type == game_enum::NEXT_STAGE_BRANCH_STOP && r.expected_stage < 0;
    EXPECT_EQ(mgr().is_show(index::COMMON_CONFIRM_POPUP), branch_stop) << "type " << r.type;
    // All three go down whatever the row opened, so the next row cannot find a popup of this one.
    for (const index shown : {index::STAGE_SELECT, index::GAME_RESULT_CLEAR, index::COMMON_CONFIRM_POPUP})
      mgr().hide(shown, false);
    step(2);
  }
}

TEST_F(result_popup, a_story_note_among_the_rewards_stops_auto_repeat) {
  // With this type the popup would otherwise open the stage select, so its absence comes from the
  // note.
  battle_mgr::instance().set_auto_type(game_enum::NEXT_LV_LAST_LV_REPEAT);
  progress(1, 3);
  auto note = std::make_shared<ns_reward::reward_full_data>(ns_reward::reward_enum::STORY_NOTE, 1, 1, std::any());
  result_clear* popup = open_clear(1, {note});
  ASSERT_NE(popup, nullptr);
  settle();
  // The note ends the checks before auto-repeat is allowed, and the flag stays off for as long as
  // this popup is shown.
  EXPECT_FALSE(popup->is_enable_auto_play());
  EXPECT_EQ(stage_select(), nullptr);
}

TEST_F(result_popup, auto_repeat_after_a_loss_retries_or_moves_on_from_a_cleared_stage) {
  struct row {
    game_enum::auto_type type;
    int lv;
    int expected_stage;
  };
  // Stage 0 has stage 1 as its next. A record at 1 means nothing is cleared yet, so the type that
  // moves on after a loss still repeats stage 0; a record at 3 lets it move to 1. The repeating
  // type stays on 0 even then.
  const row rows[] = {
      {game_enum::NEXT_LV_NEXT_STAGE_MOVE_WHEN_FAIL, 1, 0},  // never cleared: again
      {game_enum::NEXT_LV_NEXT_STAGE_MOVE_WHEN_FAIL, 3, 1},  // cleared: the next stage
      {game_enum::NEXT_LV_LAST_LV_REPEAT, 3, 0},
      {game_enum::NEXT_NONE, 3, -1},
  };
  for (const row& r : rows) {
    battle_mgr::instance().set_auto_type(r.type);
    // Needed between rows because a level only grows: the row with 1 must start without an older,
    // higher record.
    map::stage_info_mgr::instance().reset();
    progress(0, r.lv);
    ASSERT_NE(open_fail(0), nullptr);
    settle();
    map::stage_select::stage_select* select = stage_select();
    if (r.expected_stage < 0) {
      EXPECT_EQ(select, nullptr) << "type " << r.type;
    } else {
      ASSERT_NE(select, nullptr) << "type " << r.type << " lv " << r.lv;
      EXPECT_EQ(select->stage_index(), r.expected_stage) << "type " << r.type << " lv " << r.lv;
    }
    // No confirm popup is in this list: a loss without a next stage falls back to the same stage
    // instead of showing an error.
    for (const index shown : {index::STAGE_SELECT, index::GAME_RESULT_FAIL}) mgr().hide(shown, false);
    step(2);
  }
}

TEST_F(result_popup, a_restart_hides_the_result_and_the_menu) {
  progress(0, 2);
  ASSERT_NE(open_fail(0), nullptr);
  settle();
  // Connected after the popup has settled, so the counter sees only what the restart causes, not
  // the menu being shown.
  int menu_hidden = 0;
  auto hook = game_event_mgr::instance().event_menu_visible.connect([&menu_hidden](bool in_visible) {
    if (!in_visible) ++menu_hidden;
  });
  game_event_mgr::instance().dispatch_game_reset();
  step(2);
  EXPECT_FALSE(mgr().is_show(index::GAME_RESULT_FAIL));
  // Exactly one hide is expected: the restart reaches onGameReset, and hiding the popup takes the
  // menu down with it.
  EXPECT_EQ(menu_hidden, 1);
}

}  // namespace
}  // namespace ns_scene_game
