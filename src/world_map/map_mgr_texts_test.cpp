/*
 * Exercises the map manager's texts, story reservations, boss icon paths and the refusal popup of
 * a locked stage. The managers are singletons, so the fixture rebuilds languages, stages, progress
 * and tutorials before each test and puts the links back to their defaults afterwards. A test
 * first sets the links and progress it needs, then calls the manager and compares the result.
 * Expected strings are mostly built from the same language tables the manager reads, so rewording
 * a text does not break them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui_button.h"
#include "engine/ui_graphic.h"
#include "frame/lang_enum.h"
#include "frame/lang_mgr.h"
#include "ui/popup_test_support.h"
#include "ui/tutorial_enum.h"
#include "ui/tutorial_info_mgr.h"
#include "units/stat_mgr.h"
#include "world_map/map_mgr.h"
#include "world_map/map_mgr_links.h"
#include "world_map/stage_data_mgr.h"
#include "world_map/stage_info_mgr.h"

namespace map {
namespace {

using tutorial = ns_tutorial::tutorial_enum;

std::string text(const char* in_key) { return lang_mgr::instance().get_text(in_key); }
// Replaces the first {0} only. A text without the placeholder makes replace() throw
// std::out_of_range, so the test fails instead of comparing a wrong string.
std::string filled(const char* in_key, const std::string& in_value) {
  std::string out = text(in_key);
  out.replace(out.find("{0}"), 3, in_value);
  return out;
}

// Stages 0..9 named after "s0".."s9" with 15 levels, the English texts, and the
// story service's number text (a leading 0 below 10).
class map_texts : public popup_test::popup_fixture {
 protected:
  void SetUp() override {
    popup_fixture::SetUp();
    lang_mgr::instance().load(lang_enum::ENG);
    // The tests address stages by the indices 0 to 9 and count on 99 being absent, so stages left
    // by an earlier test have to go first.
    stage_data_mgr::instance().reset();
    for (int i = 0; i < 10; ++i) {
      const auto stage = stage_data_mgr::instance().add_item();
      stage->set_max_lv(15);
      stage->set_names("SCENE", "s" + std::to_string(i));  // "Scene s{i}"
    }
    stage_info_mgr::instance().reset();
    ns_tutorial::tutorial_info_mgr::instance().reset();
    // Gives "07" for 7 and "12" for 12.
    map_mgr_links::instance().str_story_num = [](int32_t in_n) {
      std::string out = in_n < 10 ? "0" : "";
      return out += std::to_string(in_n);
    };
  }
  void TearDown() override {
    // The links are reset before do_story() runs below. A test's start_story may hold a reference
    // to a local vector that is gone once the test body has ended, and do_story() must not call it
    // then.
    map_mgr_links::instance() = map_mgr_links{};
    maps().do_story();  // drop what a test left reserved
    popup_fixture::TearDown();
  }
  static map_mgr& maps() { return map_mgr::instance(); }
  static stage_data_ptr stage(int32_t in_index) { return stage_data_mgr::instance().get_item(in_index); }
};

TEST_F(map_texts, story_names_number_comics_and_events) {
  struct row {
    int32_t story_index;
    std::string number;
  };
  // The rows sit around the break in the numbering: indices 0 and 11 show one more than
  // themselves, 12 shows "13?", and 13 and 14 show their own value.
  for (const row& r : std::vector<row>{{0, "01"}, {11, "12"}, {12, "13?"}, {13, "13"}, {14, "14"}})
    EXPECT_EQ(maps().str_story_toon(r.story_index), filled("SCENE", r.number)) << r.story_index;
  EXPECT_EQ(maps().str_story_toon(-1), "");
  EXPECT_EQ(maps().str_story_event(tutorial::STORY_PETER_AS_2), filled("EVENT2", "07"));
  // A tutorial that has no story scene yields an empty text, not a number.
  EXPECT_EQ(maps().str_story_event(tutorial::HERO_SKILL), "");
  EXPECT_EQ(map_mgr::get_story_scene_index(tutorial::STORY_NOTE_1_1), 15);
  EXPECT_EQ(map_mgr::get_story_scene_index(tutorial::STORY_CINEMA_INTRO_2), -1);
}

TEST_F(map_texts, a_clear_reserves_its_story_and_the_comic_follows_a_scene_that_starts_nothing) {
  std::vector<int32_t> started;
  map_mgr_links& links = map_mgr_links::instance();
  // Only comic 3 counts as seen; the last part of the test uses it as the one that must not be
  // reserved.
  links.is_story_seen = [](int32_t in_index) { return in_index == 3; };
  // Records which comic was started and reports success, so do_story() returns true.
  links.start_story = [&started](int32_t in_index) {
    started.push_back(in_index);
    return true;
  };
  const auto cleared = stage(4);
  cleared->set_story_event_index(tutorial::STORY_MOON);
  cleared->set_story_toon_index(5);
  // One call reserves both the scene and the comic of the cleared stage.
  maps().add_story(cleared.get());
  EXPECT_EQ(maps().story_event_reserved(), tutorial::STORY_MOON);
  EXPECT_EQ(maps().story_toon_reserved(), 5);
  // No scene manager here: the scene cannot start, so the comic plays.
  EXPECT_TRUE(maps().do_story());
  EXPECT_EQ(started, std::vector<int32_t>{5});
  // The scene that could not start is dropped together with the comic that played, so the second
  // do_story() has nothing left and returns false.
  EXPECT_EQ(maps().story_event_reserved(), -1);
  EXPECT_FALSE(maps().do_story());

  // A seen comic, a done story tutorial and a tutorial without a scene are not reserved.
  ns_tutorial::tutorial_info_mgr::instance().push_data(tutorial::STORY_MOON, false, false);
  maps().add_story_event(tutorial::STORY_MOON);
  maps().add_story_event(tutorial::HERO_SKILL);
  maps().add_story_toon(3);
  EXPECT_EQ(maps().story_event_reserved(), -1);
  EXPECT_EQ(maps().story_toon_reserved(), -1);
}

TEST_F(map_texts, stage_battle_type_filter_and_buff_texts) {
  // Gives stage 2 the progress level 7, which the level text falls back to when the requested
  // level is 0.
  stage_info_mgr::instance().load_from_server(2, 7, -1, 0);
  const std::string name = stage(2)->name();
  EXPECT_EQ(maps().str_stage_name(2), name);
  EXPECT_EQ(maps().str_stage_name(99), "");
  EXPECT_EQ(maps().str_stage_name_with_lv(2, 0), name + " " + filled("LV", "7"));  // the progress level
  EXPECT_EQ(maps().str_stage_name_with_lv(2, 40), name + " " + filled("LV", "15"));
  EXPECT_EQ(maps().str_stage_name_with_lv(3, 0), stage(3)->name() + " " + filled("LV", "1"));  // no progress
  EXPECT_EQ(maps().str_stage_name_with_lv(99, 3), "");

  // Type 2 is the last valid battle type and 3 the first one outside the table.
  EXPECT_EQ(maps().str_battle_type(2), text("BATTLE_TYPE_VS"));
  EXPECT_EQ(maps().str_battle_type(3), "");
  EXPECT_EQ(maps().str_filter_name(map_enum::GUILD_BUFF), text("MAP_FILTER_GUILD_BUFF"));
  EXPECT_EQ(maps().str_filter_name(map_enum::REWARD), text("STAGE_REWARD"));
  EXPECT_EQ(maps().str_filter_name(map_enum::STAGE_INDEX), "stage index(test)");
  // Compares only what follows the first four characters of the text, because the filled-in reward
  // name changes the part before it.
  EXPECT_NE(maps().str_filter_name(map_enum::GOLD).find(text("TAKE_OBJ").substr(4)), std::string::npos);
  EXPECT_EQ(maps().str_filter_name(map_enum::END), "");

  const std::string stat = ns_unit::stat_mgr::instance().str_name(3);
  // The fraction 0.025 must come out as 2.5 percent, with its decimal kept.
  EXPECT_EQ(maps().str_guild_stage_buff(3, 0.025f), text("TARGET_TYPE_ALL") + " " + stat + " +2.5%");
  EXPECT_EQ(maps().str_guild_stage_buff(-1, 0.05f), "");
  EXPECT_EQ(maps().str_guild_stage_buff(3, 0.0f), "");
  stage(2)->guild_data()->set_buff_stat_index(3);
  stage(2)->guild_data()->set_buff_stat_value(0.25f);  // read back capped at 0.1
  EXPECT_EQ(maps().str_guild_stage_buff(stage(2).get()), text("TARGET_TYPE_ALL") + " " + stat + " +10%");
  // Stage 3 never had a buff set, so the overload that takes a stage stops at its validity checks.
  EXPECT_EQ(maps().str_guild_stage_buff(stage(3).get()), "");
}

TEST_F(map_texts, enemy_icons_only_for_boss_monsters) {
  // Below 6 the monster type equals the index, so a row's index picks the type directly; 9 turns
  // into -1.
  map_mgr_links::instance().monster_type = [](int32_t in_index) { return in_index < 6 ? in_index : -1; };
  struct row {
    ns_unit::unit_enum::unit_type type;
    int32_t index;
    const char* path;
  };
  // Types 1 and 4 expect the small icon and 3 the big one, while 0, 5 and -1 expect none. The hero
  // row uses index 1, which would be a boss if the unit type were ignored.
  const std::vector<row> rows = {
      {ns_unit::unit_enum::MONSTER, 0, ""},  {ns_unit::unit_enum::MONSTER, 1, "prefab/map/icon/boss"},
      {ns_unit::unit_enum::MONSTER, 4, "prefab/map/icon/boss"}, {ns_unit::unit_enum::MONSTER, 3, "prefab/map/icon/big_boss"},
      {ns_unit::unit_enum::MONSTER, 5, ""},  {ns_unit::unit_enum::MONSTER, 9, ""},
      {ns_unit::unit_enum::HERO, 1, ""}};
  for (const row& r : rows) {
    stage_unit_data entry;
    entry.data_ = {r.type, r.index};
    EXPECT_EQ(maps().get_path_enemy_icon(&entry), r.path) << r.type << "/" << r.index;
  }
  EXPECT_EQ(maps().get_path_enemy_icon(nullptr), "");
}

TEST_F(map_texts, a_refused_entry_names_the_stage_to_clear_and_leads_there) {
  // The last step of this test opens the stage selection, so its path needs a template that builds
  // a popup.
  engine::register_template("prefab/popup/map/stage_select", [](engine::game_object& in_root) {
    ns_popup::build_popup_root(in_root);
    in_root.add_component<popup_test::test_popup>();
  });
  // The link is entered on both sides: 3 leads to 7, and 7 requires 3.
  stage(3)->add_stage_next(7);
  stage(7)->add_stage_prev(3);
  // With false as the last argument the refusal is only returned; with true it is also shown, as
  // the later call does.
  EXPECT_FALSE(maps().check_clear_prev_stage(7, "Dungeon", false));
  EXPECT_FALSE(mgr().is_show(popup_test::index::COMMON_CONFIRM_POPUP));
  EXPECT_FALSE(maps().check_clear_prev_stage(8, "Dungeon", true));  // nothing linked: nothing to name
  EXPECT_FALSE(mgr().is_show(popup_test::index::COMMON_CONFIRM_POPUP));

  EXPECT_FALSE(maps().check_clear_prev_stage(7, "Dungeon", true));
  // The popup is looked up only after stepping on, so that it has time to appear. The same wait
  // follows the click below.
  step(2 + 12);
  ns_popup::popup* confirm = mgr().get_item(popup_test::index::COMMON_CONFIRM_POPUP);
  ASSERT_NE(confirm, nullptr);
  const auto text_of = [confirm](const char* in_name) {
    return confirm->owner()->find_child(in_name)->get_component<engine::text>()->get_text();
  };
  EXPECT_EQ(text_of("txt_title"), "Dungeon");
  EXPECT_EQ(text_of("txt_desc"), filled("DUNGEON_FAIL_NOT_CLEAR_PREV", "<color=#FF0000>" + stage(3)->name() + "</color>"));
  // Confirming the refusal must lead on to the stage selection.
  confirm->owner()->find_child("btn_confirm")->get_component<engine::button>()->click();
  step(2 + 12);
  EXPECT_TRUE(mgr().is_show(popup_test::index::STAGE_SELECT));

  // Level 2 on stage 3 means its first level is cleared, so the call refused before now succeeds.
  stage_info_mgr::instance().load_from_server(3, 2, -1, 0);
  EXPECT_TRUE(maps().check_clear_prev_stage(7, "Dungeon", true));
}

}  // namespace
}  // namespace map
