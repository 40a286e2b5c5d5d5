/*
 * Runs the map scene inside a stepped engine loop and checks what it asks of the other subsystems,
 * in which order and after which delay. The fixture registers the scenes and puts recorders into
 * the shared links; a test then enters the map from a chosen scene, lets the start-up play out and
 * compares the recorded names. Panel slides and tutorial attempts are watched through event
 * subscriptions in the same way. The links, popups and game info are singletons shared by all
 * tests, so set-up and tear-down must put them back.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app.h"
#include "engine/game_object.h"
#include "engine/ui_rect_transform.h"
#include "frame/game_event_mgr.h"
#include "frame/game_info_mgr.h"
#include "frame/loading_obj_mgr.h"
#include "frame/resource_loader.h"
#include "frame/scene_enum.h"
#include "frame/scene_mgr.h"
#include "frame/time_updater.h"
#include "frame/timer.h"
#include "ui/esc_input_checker.h"
#include "ui/popup_layers.h"
#include "ui/popup_mgr.h"
#include "ui/popup_templates.h"
#include "ui/tutorial_info_mgr.h"
#include "ui/tutorial_mgr.h"
#include "network/session_popup_templates.h"
#include "world_map/map_hud.h"
#include "world_map/map_mgr.h"
#include "world_map/map_scene_templates.h"
#include "world_map/map_ui_build.h"
#include "world_map/scene_map.h"
#include "world_map/scene_map_links.h"
#include "world_map/stage_data_mgr.h"
#include "world_map/stage_info_mgr.h"

namespace ns_scene_map {
namespace {

using scene = ns_scene::scene_enum;
// Waits are counted in these frames: 90 make 1.5 s, 40 about 0.67 s, which outlasts the 0.5 s mode
// change delay, and 10 about 0.17 s, which outlasts the 0.1 s tutorial check delay.
constexpr float FRAME = 1.0f / 60.0f;

// The map scene entered through the scene manager from another scene, with
// every later subsystem's call recorded by name.
class map_scene : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::game_object* services = engine::create_object("services");
    // The service components are used before, during and after the scene change in enter_from, so
    // their object is marked to stay across loads.
    services->keep_across_loads();
    services->add_component<time_updater>();
    services->add_component<ns_timer::timer>();
    services->add_component<ns_loader::resource_loader>();
    services->add_component<ns_input_checker::esc_input_checker>();
    services->add_component<ns_scene::scene_mgr>();
    loading_obj_mgr::make_object();
    ns_popup::register_popup_templates();
    register_map_scene_templates();
    // Stage data and progress are singletons, emptied here so that an earlier test's stages do not
    // decide what this one sees.
    map::stage_data_mgr::instance().reset();
    map::stage_info_mgr::instance().reset();
    map::stage_data_mgr::instance().add_item();
    game_info_mgr::instance().set_is_guild_mode(false);
    // Empty builders are enough for these scenes, since the tests examine only what the map does.
    for (const char* name : {"lobby", "login", "pvp_basic", "game"}) app_.register_scene(name, [] {});
    app_.register_scene("map", [] {
      engine::game_object* root = engine::create_object("scene_map");
      root->add_component<engine::rect_transform>()->set_size({1000.0f, 600.0f});
      build_map_view(*root, {4000.0f, 2000.0f});
      engine::game_object* hud_canvas = engine::create_object("obj_canvas_hud", root);
      build_hud(*hud_canvas);
      build_hud_guild(*hud_canvas);
      engine::create_object("obj_canvas_menu", root);
      engine::create_object("obj_canvas_goods", root);
      ns_popup::build_popup_layers(root);
      // Added last, when the canvases, both HUDs and the popup layers already stand under the root
      // for the scene component to work with.
      root->add_component<scene_map>();
    });
    record_links();
  }
  void TearDown() override {
    // The recorders hold a pointer to this fixture, so they must leave the shared links before it
    // is destroyed; a later call would otherwise write into a dead list.
    scene_map_links::instance() = scene_map_links{};
    ns_popup::popup_mgr::instance().reset();
    game_info_mgr::instance().set_is_guild_mode(false);
  }

  void record_links() {
    scene_map_links& l = scene_map_links::instance();
    // The inner lambda takes any arguments and returns nothing, so one recorder fits every void
    // link whatever its parameters. The arguments are dropped: the tests see that a call was made
    // and when, not with what.
    auto rec = [this](const char* in_name) { return [this, in_name](auto&&...) { calls_.emplace_back(in_name); }; };
    l.guild_season_result_get = rec("season");
    l.pvp_reward_get = rec("arena reward");
    l.guild_board_count_get = rec("board count");
    l.offline_take_reward = rec("idle claim");
    l.offline_mode_set = rec("idle set");
    l.shop_purchase_info_get = rec("purchase info");
    l.ad_refresh = rec("ad refresh");
    l.guild_reward_daily_refresh = rec("guild daily");
    l.attendance_refresh = rec("attendance");
    l.mission_daily_refresh = rec("daily missions");
    l.shop_goods_period_refresh = rec("goods period");
    l.review_check_show_request = rec("review");
    l.pvp_end = rec("pvp end");
    l.guild_battle_end = rec("guild battle end");
    l.pvp_set_result = rec("pvp result");
    l.pvp_show_select_popup = rec("pvp select");
    l.message_box_count_get = rec("message count");
    l.guild_start_battle_result_get_timer = rec("guild poll");
  }
  // Enters the map from in_from and runs the start-up to its end.
  scene_map* enter_from(scene::index in_from) {
    ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
    // The scene manager is told where the player comes from first, because the start-up chooses
    // its requests by the previous scene.
    scenes->reset_scene(in_from);
    EXPECT_EQ(scenes->change_scene(scene::MAP, false, false, false), 1);
    step(90);
    engine::game_object* root = engine::find("scene_map");
    // A missing root gives null, which the tests assert on before they use the result.
    return root ? root->get_component<scene_map>() : nullptr;
  }
  void step(int in_frames) {
    for (int i = 0; i < in_frames; ++i) app_.step(FRAME);
  }

  engine::app app_;
  std::vector<std::string> calls_;
};

TEST_F(map_scene, from_the_lobby_the_start_up_sends_the_lobby_calls_then_the_seven_refreshes) {
  const scene_map* root = enter_from(scene::LOBBY);
  ASSERT_NE(root, nullptr);
  EXPECT_TRUE(root->did_map_loaded());
  EXPECT_EQ(root->prev_scene_index(), scene::LOBBY);
  // The whole list is compared, so an extra call fails as surely as a missing or misplaced one.
  // From the lobby, for instance, "message count" must not appear.
  EXPECT_EQ(calls_, (std::vector<std::string>{"season", "arena reward", "board count", "idle claim",
                                              "purchase info", "ad refresh", "guild daily", "attendance",
                                              "daily missions", "goods period", "review", "pvp end",
                                              "guild battle end", "guild poll"}));
}

TEST_F(map_scene, from_another_scene_the_idle_stage_is_sent_again_and_the_mail_count_asked) {
  ASSERT_NE(enter_from(scene::PVP_BASIC), nullptr);
  // Compared with the lobby, "idle set" stands in for "idle claim", and the arena result is handed
  // over and followed by the select popup instead of being sent as "pvp end".
  EXPECT_EQ(calls_, (std::vector<std::string>{"idle set", "purchase info", "ad refresh", "guild daily",
                                              "attendance", "daily missions", "goods period", "review",
                                              "pvp result", "pvp select", "guild poll", "message count"}));
}

TEST_F(map_scene, the_story_hud_shows_on_the_story_map_and_a_reload_completes_a_mode_change) {
  scene_map* root = enter_from(scene::GAME);
  ASSERT_NE(root, nullptr);
  engine::game_object* hud = engine::find("scene_map/obj_canvas_hud/hud");
  ASSERT_NE(hud, nullptr);
  EXPECT_TRUE(hud->active_self());
  EXPECT_FALSE(engine::find("scene_map/obj_canvas_hud")->find_child("hud_guild")->active_self());
  // After the first load, a reload without the flag starts nothing; with it,
  // the change completes 0.5 s later and the panels slide back in.
  std::vector<std::pair<bool, bool>> slides;
  // Connected only after the start-up has run, so slides from entering the map are not in the
  // list.
  subscription watch = game_event_mgr::instance().event_move_tween_start.connect(
      [&slides](bool in_show, bool in_direct) { slides.emplace_back(in_show, in_direct); });
  root->onMapLoaded(false);
  // The wait is longer than the mode change delay, so a change wrongly started by the plain reload
  // would have shown its slides by now.
  step(40);
  EXPECT_TRUE(slides.empty());
  root->onMapLoaded(true);
  step(40);
  // The first pair hides the panels at once, without a slide; the second brings them back with
  // one.
  EXPECT_EQ(slides, (std::vector<std::pair<bool, bool>>{{false, true}, {true, false}}));
}

// A controller that never makes its overlay: every start is refused, and
// the attempts tell which tutorial the map chose.
class map_scene_tutorials : public map_scene {
 protected:
  using tuto = ns_tutorial::tutorial_enum;
  // The tutorial store is emptied before a test enters the map, so the first road starts from its
  // beginning.
  void SetUp() override {
    map_scene::SetUp();
    ns_tutorial::tutorial_info_mgr::instance().reset();
  }
  void TearDown() override {
    ns_tutorial::tutorial_info_mgr::instance().reset();
    map_scene::TearDown();
  }
  // Puts a tutorial into the store as done without playing it, which moves the map's choice on to
  // the next one.
  static void finish(tuto::index in_index) { ns_tutorial::tutorial_info_mgr::instance().push_data(in_index, false, false); }

  std::vector<int> tried_;
  // As a member this is connected before SetUp runs, so it also catches the attempt made while the
  // map starts. It is declared after tried_ and therefore destroyed before it, which keeps the
  // handler from outliving the list it fills.
  subscription controller_ = ns_tutorial::tutorial_mgr::instance().event_tutorial_ui_init.connect(
      [this](tuto::index in_index, bool) { tried_.push_back(in_index); });
};

TEST_F(map_scene_tutorials, the_first_unfinished_of_the_first_road_is_tried_and_none_on_the_guild_map) {
  scene_map* root = enter_from(scene::GAME);
  ASSERT_NE(root, nullptr);
  const std::vector<tuto::index> road{tuto::STORY_MAP_INTRO, tuto::HERO_PICK, tuto::SOLDIER_BUY, tuto::STAGE_FIRST};
  // No check has been asked for yet: this attempt comes from the map's own start-up.
  EXPECT_EQ(tried_, std::vector<int>{road[0]});
  for (size_t i = 1; i < road.size(); ++i) {
    finish(road[i - 1]);
    tried_.clear();
    // The result is 0 because the start is refused, not because no guide was due; tried_ shows
    // which one was chosen. In the first round STORY_MAP_INTRO is finished and HERO_PICK must
    // follow.
    EXPECT_EQ(root->check_tuto(), 0);
    EXPECT_EQ(tried_, std::vector<int>{road[i]});
  }
  tried_.clear();
  root->onTutoEnd(tuto::STAGE_FIRST, false);  // checked 0.1 s later, BATTLE_START first
  EXPECT_TRUE(tried_.empty());
  step(10);
  // STAGE_FIRST was reported as ended but never put into the store, so once its follow-up
  // BATTLE_START is refused the first road still finds it unfinished and tries it again.
  EXPECT_EQ(tried_, (std::vector<int>{tuto::BATTLE_START, tuto::STAGE_FIRST}));
  tried_.clear();
  game_info_mgr::instance().set_is_guild_mode(true);
  // STAGE_FIRST is still unfinished at this point, so only the guild mode can explain that nothing
  // is tried.
  EXPECT_EQ(root->check_tuto(), 0);
  EXPECT_TRUE(tried_.empty());
}

// A guide that would point at the map waits while a popup shows and is
// tried once it closed; one whose first step closes the popups is not held.
TEST_F(map_scene_tutorials, a_guide_waits_for_an_open_popup_unless_its_first_step_closes_it) {
  ns_network::register_session_popup_templates();
  scene_map* root = enter_from(scene::GAME);
  ASSERT_NE(root, nullptr);
  const auto exit_confirm = ns_popup::popup_enum::index::EXIT_CONFIRM;
  tried_.clear();
  game_event_mgr::instance().dispatch_touch_back_btn();
  step(5);
  ASSERT_TRUE(ns_popup::popup_mgr::instance().is_show(exit_confirm));
  // The choice is STORY_MAP_INTRO, which has to wait for the popup. The 30 frames that follow show
  // that it stays held for as long as the popup is open.
  EXPECT_EQ(root->check_tuto(), 0);
  step(30);
  EXPECT_TRUE(tried_.empty());
  game_event_mgr::instance().dispatch_touch_back_btn();
  step(60);
  ASSERT_FALSE(ns_popup::popup_mgr::instance().is_show(exit_confirm));
  // No further check was requested: the held guide was tried by itself after the popup closed, and
  // exactly once.
  EXPECT_EQ(tried_, std::vector<int>{tuto::STORY_MAP_INTRO});
  finish(tuto::STORY_MAP_INTRO);
  tried_.clear();
  game_event_mgr::instance().dispatch_touch_back_btn();
  step(5);
  ASSERT_TRUE(ns_popup::popup_mgr::instance().is_show(exit_confirm));
  EXPECT_EQ(root->check_tuto(), 0);
  // HERO_PICK is tried within the same call, with no frame stepped and the exit confirmation still
  // open.
  EXPECT_EQ(tried_, std::vector<int>{tuto::HERO_PICK});
}

TEST_F(map_scene, the_back_key_opens_the_exit_confirmation_and_a_second_press_closes_it) {
  ns_network::register_session_popup_templates();
  ASSERT_NE(enter_from(scene::GAME), nullptr);
  const auto exit_confirm = ns_popup::popup_enum::index::EXIT_CONFIRM;
  // The same event is dispatched for both presses, so it is the popup's state that makes the
  // second one close it. The 60 frames afterwards leave a full second for the closing.
  game_event_mgr::instance().dispatch_touch_back_btn();
  step(5);
  EXPECT_TRUE(ns_popup::popup_mgr::instance().is_show(exit_confirm));
  game_event_mgr::instance().dispatch_touch_back_btn();
  step(60);
  EXPECT_FALSE(ns_popup::popup_mgr::instance().is_show(exit_confirm));
}

TEST_F(map_scene, the_first_map_load_never_completes_a_mode_change) {
  scene_map root_probe;  // not attached: only its handler is exercised
  std::vector<std::pair<bool, bool>> slides;
  subscription watch = game_event_mgr::instance().event_move_tween_start.connect(
      [&slides](bool in_show, bool in_direct) { slides.emplace_back(in_show, in_direct); });
  // The flag asks for a mode change, yet the first load only marks the map as loaded. The 40
  // frames below outlast the delay after which a change would have completed.
  root_probe.onMapLoaded(true);
  EXPECT_TRUE(root_probe.did_map_loaded());
  step(40);
  EXPECT_TRUE(slides.empty());
}

}  // namespace
}  // namespace ns_scene_map
