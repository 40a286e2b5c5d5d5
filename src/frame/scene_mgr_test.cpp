// The scene manager: the scene table's predicates, refusals of bad changes,
// the transition wait and the loading scene's hand-over, the double change
// during a wait, and the error path.
#include "frame/scene_mgr.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/app.h"
#include "engine/diagnostics.h"
#include "engine/game_object.h"
#include "engine/ui_camera.h"
#include "frame/game_info_mgr.h"
#include "frame/game_mgr.h"
#include "frame/lang_mgr.h"
#include "frame/loading_mgr.h"
#include "frame/loading_obj_mgr.h"
#include "frame/scene_countdown_owners.h"
#include "frame/scene_links.h"
#include "frame/scene_loading.h"

namespace {

using ns_scene::scene_enum;
using ns_scene::scene_links;
using ns_scene::scene_mgr;

// Step length of run() in scaled seconds, so run(0.5f) makes five steps. frames_until_load() steps
// by 1/60 s instead, as its result is a frame count at 60 frames a second.
constexpr float FRAME = 0.1f;

// Gives each test its own app with a login scene loaded and the manager standing at LOGIN. loads_
// then holds the file names of the scenes the test itself loads, in order, so a test can tell one
// load from two.
class scene_mgr_fixture : public ::testing::Test {
 protected:
  void SetUp() override {
    // The links are one process-wide object. They are emptied here and again in TearDown, so a
    // callback set by one test can't answer in the next.
    scene_links::instance() = {};
    app_.add_scene_listener([this](const std::string& in_name) { loads_.push_back(in_name); });
    // These scenes load but build nothing. "story" must stay out of the list: the missing-scene
    // test needs a change to it to fail.
    for (const char* name : {"login", "map", "lobby", "game", "dark_eye"})
      app_.register_scene(name, [] {});
    // The loading scene gets its real component, since that is what asks the manager for the
    // hand-over to the reserved scene.
    app_.register_scene("loading", [] {
      engine::create_object("scene_loading")->add_component<ns_scene_loading::scene_loading>();
    });
    engine::create_object("scene_mgr")->add_component<scene_mgr>();
    loading_obj_mgr::make_object();
    // This load goes to the app directly, so the manager doesn't learn of it; reset_scene below
    // sets its index to match. The listener has recorded "login" by then, which is why loads_ is
    // cleared before the test body starts.
    app_.load_scene("login");
    loads_.clear();
    mgr_ = scene_mgr::instance();
    mgr_->reset_scene(scene_enum::LOGIN);
  }
  void TearDown() override { scene_links::instance() = {}; }

  void run(float in_seconds) {
    // The tolerance absorbs the rounding of repeated 0.1f additions. Without it a sum that ends
    // just below in_seconds would add one more step.
    for (float t = 0.0f; t < in_seconds - 1e-4f; t += FRAME) app_.step(FRAME);
  }
  // Frames stepped until the scene loads (at most 10 s).
  int frames_until_load(const std::string& in_name) {
    // Only loads made after this point count, so an earlier load of the same name doesn't end the
    // wait at once.
    const std::size_t before = loads_.size();
    for (int frames = 1; frames <= 600; ++frames) {
      app_.step(1.0f / 60.0f);
      if (loads_.size() > before && loads_.back() == in_name) return frames;
    }
    // -1 can't pass for a frame count: the callers compare the result with bounds or values above
    // zero.
    return -1;
  }

  engine::app app_;
  scene_mgr* mgr_ = nullptr;
  std::vector<std::string> loads_;
};

TEST_F(scene_mgr_fixture, predicates_follow_the_scene_table) {
  struct row {
    int index;
    bool battle, dungeon, pvp, cinema, story, dark_eye, tower, guild, holly;
  };
  // The kinds overlap: STORY_CINEMA_INTRO is battle, cinema and story at once, and GUILD_BATTLE
  // counts as pvp while GUILD_BATTLE_MONSTER does not. NONE and END check that an index outside
  // the table answers false everywhere.
  const row rows[] = {
      {scene_enum::NONE, false, false, false, false, false, false, false, false, false},
      {scene_enum::LOGIN, false, false, false, false, false, false, false, false, false},
      {scene_enum::MAP, false, false, false, false, false, false, false, false, false},
      {scene_enum::GAME, true, false, false, false, false, false, false, false, false},
      {scene_enum::STORY, false, false, false, false, true, false, false, false, false},
      {scene_enum::STORY_CINEMA_INTRO, true, false, false, true, true, false, false, false, false},
      {scene_enum::LOADING, false, false, false, false, false, false, false, false, false},
      {scene_enum::DUNGEON_BOSS, true, true, false, false, false, false, false, false, false},
      {scene_enum::PVP_BASIC, true, false, true, false, false, false, false, false, true},
      {scene_enum::GUILD_BATTLE, true, false, true, false, false, false, false, true, false},
      {scene_enum::GUILD_BATTLE_MONSTER, true, false, false, false, false, false, false, true, false},
      {scene_enum::LOBBY, false, false, false, false, false, false, false, false, false},
      {scene_enum::STORY_NOTE_1, false, false, false, false, true, false, false, false, false},
      {scene_enum::DARK_EYE_RUBY, true, false, false, false, false, true, false, false, false},
      {scene_enum::INFINITY_TOWER, true, false, false, false, false, false, true, false, false},
      {scene_enum::END, false, false, false, false, false, false, false, false, false},
  };
  for (const row& r : rows) {
    // EXPECT failures don't stop the loop; the trace tells which row failed.
    SCOPED_TRACE(r.index);
    EXPECT_EQ(mgr_->is_battle_scene(r.index), r.battle);
    EXPECT_EQ(mgr_->is_dungeon(r.index), r.dungeon);
    EXPECT_EQ(mgr_->is_pvp_scene(r.index), r.pvp);
    EXPECT_EQ(mgr_->is_cinema_battle_scene(r.index), r.cinema);
    EXPECT_EQ(mgr_->is_story_scene(r.index), r.story);
    EXPECT_EQ(mgr_->is_dark_eye(r.index), r.dark_eye);
    EXPECT_EQ(mgr_->is_infinity_tower(r.index), r.tower);
    EXPECT_EQ(mgr_->is_guild_scene(r.index), r.guild);
    // The table has no column of its own for injury: for these rows the answer must equal the
    // guild one.
    EXPECT_EQ(mgr_->is_use_injury_scene(r.index), r.guild);
    EXPECT_EQ(mgr_->is_holly_scene(r.index), r.holly);
  }
  // The lists are compared with their order, ascending by index. The dungeon and dark eye lists
  // below are subsets of this one.
  EXPECT_EQ(mgr_->battle_scene_index_list(), (std::vector<int>{2, 4, 6, 7, 8, 9, 16, 20, 21, 22, 23, 24, 25, 26}));
  EXPECT_EQ(mgr_->dungeon_index_list(), (std::vector<int>{6, 16, 20, 21}));
  EXPECT_EQ(mgr_->dark_eye_index_list(), (std::vector<int>{22, 23, 24, 25}));
  EXPECT_EQ(mgr_->holly_index_list(), (std::vector<int>{scene_enum::PVP_BASIC}));
  EXPECT_EQ(mgr_->get_scene_filename(scene_enum::DARK_EYE_STAR_STONE), "dark_eye");
  // 27 is one past the last battle index, 26. Its empty file name is what makes change_scene
  // refuse it.
  EXPECT_EQ(mgr_->get_scene_filename(27), "");
  EXPECT_EQ(mgr_->get_scene_type(-1), -1);
  EXPECT_EQ(scene_enum::str_index(scene_enum::MAP), "MAP");
}

TEST_F(scene_mgr_fixture, the_scene_the_player_sees_follows_guild_mode_and_select_popups) {
  scene_links& links = scene_links::instance();
  mgr_->reset_scene(scene_enum::MAP);
  links.dungeon_select_scene = [] { return int(scene_enum::DUNGEON_SLIME); };
  EXPECT_EQ(mgr_->current_scene_index(), scene_enum::DUNGEON_SLIME);
  EXPECT_EQ(mgr_->current_origin_scene_index(), scene_enum::MAP);
  // The party and buff screens opened from that popup work on the dungeon's data.
  EXPECT_EQ(mgr_->current_battle_scene_index(), scene_enum::DUNGEON_SLIME);
  EXPECT_EQ(mgr_->current_battle_scene_index_for_party(), scene_enum::DUNGEON_SLIME);
  // Unset before the next popup is tried, so that only one select popup answers at a time.
  links.dungeon_select_scene = {};
  links.is_infinity_tower_select_shown = [] { return true; };
  EXPECT_EQ(mgr_->current_scene_index(), scene_enum::INFINITY_TOWER);
  EXPECT_EQ(mgr_->current_battle_scene_index(), scene_enum::INFINITY_TOWER);
  // The tower popup's link is still set here, so the next checks prove that guild mode goes before
  // a select popup.
  game_info_mgr::instance().set_is_guild_mode(true);
  EXPECT_EQ(mgr_->current_scene_index(), scene_enum::GUILD_BATTLE);
  EXPECT_EQ(mgr_->current_battle_scene_index(), scene_enum::GUILD_BATTLE);
  EXPECT_EQ(mgr_->current_battle_scene_index_for_party(), scene_enum::GUILD_BATTLE);
  // Guild mode is kept outside the manager, so reset_scene can't be relied on to end it; it is
  // switched off before the map is checked alone.
  game_info_mgr::instance().set_is_guild_mode(false);
  links.is_infinity_tower_select_shown = {};
  EXPECT_EQ(mgr_->current_battle_scene_index(), scene_enum::GAME);  // the map alone

  mgr_->reset_scene(scene_enum::GUILD_BATTLE_MONSTER);
  EXPECT_EQ(mgr_->current_battle_scene_index(), scene_enum::GUILD_BATTLE_MONSTER);
  EXPECT_EQ(mgr_->current_battle_scene_index_for_party(), scene_enum::GUILD_BATTLE);
  mgr_->reset_scene(scene_enum::LOBBY);
  EXPECT_EQ(mgr_->current_battle_scene_index(), scene_enum::GAME);
}

TEST_F(scene_mgr_fixture, bad_and_same_scene_changes_are_refused_without_error) {
  std::vector<std::string> reports;
  engine::set_diagnostic_sink([&](std::string_view in_tag, std::string_view in_text) {
    reports.push_back(std::string(in_tag) + " " + std::string(in_text));
  });
  // LOGIN is the current index, so it is refused like the three unknown ones but leaves no report.
  for (int index : {-1, 27, 1000, int(scene_enum::LOGIN)}) {
    SCOPED_TRACE(index);
    EXPECT_EQ(mgr_->change_scene(index, true, true, true), 0);
  }
  // The sink writes to the local vector by reference, so it must be removed before that vector
  // goes away.
  engine::set_diagnostic_sink(nullptr);
  // Each unknown index is reported once with the class's tag; the same scene is no error.
  EXPECT_EQ(reports, (std::vector<std::string>{"ns_scene.scene_mgr change_scene: no scene -1",
                                               "ns_scene.scene_mgr change_scene: no scene 27",
                                               "ns_scene.scene_mgr change_scene: no scene 1000"}));
  // Gives a change that was wrongly started time to show up in loads_.
  run(0.5f);
  EXPECT_FALSE(mgr_->is_error());
  EXPECT_TRUE(loads_.empty());
  EXPECT_FALSE(loading_mgr::instance().is_transsition_visible());
}

TEST_F(scene_mgr_fixture, a_transition_waits_then_the_loading_scene_hands_over) {
  int countdowns_stopped = 0;
  ns_scene::scene_countdown_owners::instance().set_stop(ns_scene::scene_countdown_owners::SHOP_RESET,
                                                        [&] { ++countdowns_stopped; });
  ASSERT_EQ(mgr_->change_scene(scene_enum::MAP, true, true, true), 1);
  EXPECT_TRUE(loading_mgr::instance().is_transsition_visible());
  // The transition's 1 s at 60 frames a second.
  const int frames = frames_until_load("loading");
  // 60 steps of 1/60 s make the one second. The two spare frames allow for rounding and for the
  // frame in which the wait starts or ends.
  EXPECT_GE(frames, 60);
  EXPECT_LE(frames, 62);
  EXPECT_EQ(mgr_->current_origin_scene_index(), scene_enum::LOGIN);  // until the hand-over
  // The target waits here while the loading scene is open; change_scene_from_loading reads it, and
  // it is NONE again after the hand-over.
  EXPECT_EQ(mgr_->reserved_scene_index(), scene_enum::MAP);
  EXPECT_EQ(countdowns_stopped, 1);
  // This adds one frame to the count used for wait_delay below: with frames = 61, 62/60 = 1.033 s
  // have passed and about 0.467 s of the 1.5 s remain.
  EXPECT_EQ(frames_until_load("map"), 1);  // the loading scene's second frame
  EXPECT_EQ(loads_, (std::vector<std::string>{"loading", "map"}));
  EXPECT_EQ(mgr_->current_origin_scene_index(), scene_enum::MAP);
  EXPECT_EQ(mgr_->prev_scene_index(), scene_enum::LOGIN);
  EXPECT_EQ(mgr_->reserved_scene_index(), scene_enum::NONE);
  EXPECT_EQ(countdowns_stopped, 2);  // again at the hand-over
  // The map opened about 1.03 s after the change began: the battle scene base
  // waits the rest of the 1.5 s minimum.
  EXPECT_NEAR(mgr_->wait_delay(), 1.5f - (frames + 1) / 60.0f, 0.02f);
  // The read above cleared the start time, so this one finds no timed change.
  EXPECT_EQ(mgr_->wait_delay(), scene_mgr::NOT_TIMED_DELAY);
  // The owners object outlives the test while the callback refers to a local counter, so the
  // callback is taken out again.
  ns_scene::scene_countdown_owners::instance().set_stop(ns_scene::scene_countdown_owners::SHOP_RESET, {});
}

TEST_F(scene_mgr_fixture, a_second_change_during_the_wait_retargets_it_and_one_scene_loads) {
  ASSERT_EQ(mgr_->change_scene(scene_enum::MAP, false, true, false), 1);
  // Half of the one-second wait, so the second request arrives while the first is still pending.
  run(0.5f);
  ASSERT_TRUE(mgr_->is_waiting_transition());
  // Retargeting also returns 1, so the result alone doesn't tell a caller whether a new change
  // began.
  EXPECT_EQ(mgr_->change_scene(scene_enum::LOBBY, false, true, false), 1);
  // Long enough for the rest of the first wait and for a full second one, so an extra load would
  // be seen.
  run(1.5f);
  EXPECT_EQ(loads_, (std::vector<std::string>{"lobby"}));
  EXPECT_EQ(mgr_->current_origin_scene_index(), scene_enum::LOBBY);
  // MAP was replaced before it loaded, so it never becomes the previous scene.
  EXPECT_EQ(mgr_->prev_scene_index(), scene_enum::LOGIN);
  EXPECT_FALSE(mgr_->is_error());
}

// The loading canvas belongs to the scene that was left: each opening scene
// gives it its own main camera.
TEST_F(scene_mgr_fixture, refresh_camera_gives_the_loading_canvas_the_main_camera) {
  EXPECT_EQ(loading_mgr::instance().refresh_camera(), 0) << "no main camera";
  engine::game_object* cam = engine::create_object("main_camera");
  // The tag is what marks this camera as the main one.
  cam->set_tag(engine::camera::MAIN_TAG);
  cam->add_component<engine::camera>();
  EXPECT_EQ(loading_mgr::instance().refresh_camera(), 1);
  ASSERT_EQ(mgr_->change_scene(scene_enum::MAP, false, false, false), 1);
  app_.step(FRAME);
  ASSERT_EQ(loads_, (std::vector<std::string>{"map"}));
  EXPECT_EQ(loading_mgr::instance().refresh_camera(), 0) << "that camera went with its scene";
}

// Nothing wired: relogin still unpauses, leaves guild mode and goes back to
// the login scene instead of quitting the application.
TEST_F(scene_mgr_fixture, relogin_without_links_returns_to_the_login_scene) {
  // Leaves LOGIN first: a change to the current index is refused, so relogin from there would
  // prove nothing.
  ASSERT_EQ(mgr_->change_scene(scene_enum::MAP, false, false, false), 1);
  app_.step(FRAME);
  ASSERT_EQ(loads_, (std::vector<std::string>{"map"}));
  game_info_mgr& info = game_info_mgr::instance();
  info.set_is_guild_mode(true);
  info.set_is_pause(true);
  game_mgr relogin_mgr;
  EXPECT_EQ(relogin_mgr.relogin(), 1);
  EXPECT_FALSE(info.is_pause());
  EXPECT_FALSE(info.is_guild_mode());
  EXPECT_TRUE(loading_mgr::instance().is_transsition_visible());
  // Must be above zero because -1 means that login never loaded.
  EXPECT_GT(frames_until_load("login"), 0);
  EXPECT_EQ(loads_, (std::vector<std::string>{"map", "loading", "login"}));
  EXPECT_EQ(mgr_->current_origin_scene_index(), scene_enum::LOGIN);
  // The cast is valid only while the app runs on the local services, which count quit requests.
  EXPECT_EQ(static_cast<engine::local_app_services&>(app_.services()).quit_count(), 0);
}

TEST_F(scene_mgr_fixture, dark_eye_variants_are_real_changes_of_one_file) {
  ASSERT_EQ(mgr_->change_scene(scene_enum::DARK_EYE_RUBY, false, false, false), 1);
  app_.step(FRAME);
  // Both indices name the file "dark_eye", yet this is not refused as the same scene: the
  // comparison is by index, not by file name.
  ASSERT_EQ(mgr_->change_scene(scene_enum::DARK_EYE_STAR_STONE, false, false, false), 1);
  app_.step(FRAME);
  EXPECT_EQ(loads_, (std::vector<std::string>{"dark_eye", "dark_eye"}));
  EXPECT_EQ(mgr_->current_origin_scene_index(), scene_enum::DARK_EYE_STAR_STONE);
}

TEST_F(scene_mgr_fixture, a_scene_missing_from_the_build_fails_the_change_into_the_relogin_path) {
  std::vector<std::string> reasons;
  // Stands in for the session's relogin path and keeps each reason that set_error hands over.
  scene_links::instance().server_error = [&](std::string_view in_reason) {
    reasons.emplace_back(in_reason);
    return 1;
  };
  EXPECT_EQ(mgr_->change_scene(scene_enum::STORY, false, false, false), 0);  // "story" is not registered here
  EXPECT_TRUE(mgr_->is_error());
  EXPECT_EQ(reasons, (std::vector<std::string>{"scene change. index : STORY"}));
  // A failed change leaves the current index as it was.
  EXPECT_EQ(mgr_->current_origin_scene_index(), scene_enum::LOGIN);
  // MAP is registered, so this refusal comes from the error state alone. It must not report again,
  // hence the single reason at the end.
  EXPECT_EQ(mgr_->change_scene(scene_enum::MAP, false, false, false), 0);
  // Clears the error, after which the same change to MAP is accepted.
  mgr_->reset_scene(scene_enum::LOGIN);
  EXPECT_EQ(mgr_->change_scene(scene_enum::MAP, false, false, false), 1);
  EXPECT_EQ(reasons.size(), 1u);
}

TEST_F(scene_mgr_fixture, the_loading_scene_without_a_reserved_scene_recovers_on_the_map) {
  mgr_->set_error("test");
  // Loaded past the manager, so no scene is reserved and the loading scene has nothing to hand
  // over to.
  app_.load_scene("loading");
  run(0.3f);
  EXPECT_EQ(loads_, (std::vector<std::string>{"loading", "map"}));
  // The recovery has to clear the error set above as well as load the map; otherwise change_scene
  // would go on refusing.
  EXPECT_FALSE(mgr_->is_error());
  EXPECT_EQ(mgr_->current_origin_scene_index(), scene_enum::MAP);
}

TEST_F(scene_mgr_fixture, names_and_set_labels) {
  lang_mgr::instance().init(true);
  // The explicit std::string gives both branches one type, which becomes the lambda's return type.
  scene_links::instance().pvp_set_label = [](int in_set) { return in_set == 0 ? std::string("Attack") : ""; };
  EXPECT_EQ(mgr_->str_name(scene_enum::PVP_BASIC, 0, false), lang_mgr::instance().get_text("PVP_BASIC") + "(Attack)");
  // A guild scene has no set label, so the set index 1 leaves no trace in the name.
  EXPECT_EQ(mgr_->str_name(scene_enum::GUILD_BATTLE, 1, false), lang_mgr::instance().get_text("GUILD_BATTLE"));
  // Set indices count from 0 and labels from 1: index 1 gives "Cards 2", index 0 "Team 1". The
  // last argument picks the card or the team wording.
  EXPECT_EQ(mgr_->str_set(scene_enum::GAME, 1, true), "Cards 2");
  EXPECT_EQ(mgr_->str_set(scene_enum::GAME, 0, false), "Team 1");
  EXPECT_EQ(mgr_->str_set(scene_enum::NONE, 0, false), "");
  // A negative set empties the whole text instead of falling back to the bare name.
  EXPECT_EQ(mgr_->str_name(scene_enum::GAME, -1, false), "");
  EXPECT_EQ(mgr_->str_name(scene_enum::LOBBY), "");
}

}  // namespace
