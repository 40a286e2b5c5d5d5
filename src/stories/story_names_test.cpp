// The comic and note names, numbers and template paths, and the scene a
// finished comic leads to.
#include <gtest/gtest.h>

#include <string>

#include "frame/game_info_mgr.h"
#include "frame/lang_enum.h"
#include "frame/scene_enum.h"
#include "frame/lang_mgr.h"
#include "stories/comics/story_mgr.h"
#include "stories/notes/story_note_mgr.h"
#include "stories/notes/story_note_tables.h"

namespace {

using ns_story::story_enum;
using ns_story::story_mgr;
using ns_story_note::story_note_data_mgr;
using ns_story_note::story_note_enum;
using ns_story_note::story_note_mgr;
using ns_story_note::story_note_zv_data_mgr;
using zv_note = story_note_enum::zv_index;

// Names are compared with the loaded English text, so the language and both note tables are set up
// before each test.
class story_names : public ::testing::Test {
 protected:
  void SetUp() override {
    lang_mgr::instance().load(lang_enum::ENG);
    story_note_data_mgr::instance().init();
    story_note_zv_data_mgr::instance().init();
  }
  // Expected names go through the same lookup as the tables' names, so a reworded translation
  // breaks no test.
  static std::string text(const char* in_key) { return lang_mgr::instance().get_text(in_key); }
};

// Path numbers are one-based: VARO 0 gives scene1. The preview takes index 12 without a page set,
// so from 13 on index and number agree. ZV has no preview, so its 12 still gives scene13. TIRN
// opens with the intro, then counts in hundreds: 20 gives stage_2000.
TEST_F(story_names, comic_paths_skip_the_preview_and_stop_at_each_sets_end) {
  struct row {
    story_enum::type type;
    int32_t index;
    const char* path;
  };
  // The rows probe the sets at their ends and just past them; a type outside the three must give
  // an empty path, not another set's.
  const row rows[] = {
      {story_enum::VARO, 0, "prefab/popup/story/type/scene1"},
      {story_enum::VARO, 11, "prefab/popup/story/type/scene12"},
      {story_enum::VARO, 12, ""},  // the preview has no pages
      {story_enum::VARO, 13, "prefab/popup/story/type/scene13"},
      {story_enum::VARO, 14, "prefab/popup/story/type/scene14"},
      {story_enum::VARO, 15, ""},
      {story_enum::VARO, -1, ""},
      {story_enum::ZV, 12, "prefab/popup/story/zv_type/scene13"},
      {story_enum::ZV, 13, ""},
      {story_enum::TIRN, 0, "prefab/popup/story/tirn_type/intro"},
      {story_enum::TIRN, 1, "prefab/popup/story/tirn_type/stage_100"},
      {story_enum::TIRN, 20, "prefab/popup/story/tirn_type/stage_2000"},
      {story_enum::TIRN, 21, ""},
      {static_cast<story_enum::type>(3), 0, ""},
  };
  for (const row& r : rows) EXPECT_EQ(story_mgr::instance().get_path_of(r.type, r.index), r.path) << r.type << "/" << r.index;
  // Padding is to two digits, so 10 stays as it is.
  EXPECT_EQ(story_mgr::str_num(9), "09");
  EXPECT_EQ(story_mgr::str_num(10), "10");
}

// Both conditions must hold for the login: an empty uid and SCENE_1. NONE leads to the map even
// without a uid.
TEST_F(story_names, only_the_first_comic_of_a_player_without_an_account_leads_back_to_the_login) {
  using scene = ns_scene::scene_enum;
  const story_mgr& stories = story_mgr::instance();
  game_info_mgr::instance().set_uid("");
  EXPECT_EQ(stories.get_next_scene_index(story_enum::SCENE_1), scene::LOGIN);
  EXPECT_EQ(stories.get_next_scene_index(story_enum::SCENE_2), scene::MAP);
  EXPECT_EQ(stories.get_next_scene_index(story_enum::NONE), scene::MAP);
  game_info_mgr::instance().set_uid("1000000000000001");
  EXPECT_EQ(stories.get_next_scene_index(story_enum::SCENE_1), scene::MAP);
  // The uid lives in a singleton that outlasts this test, so it is left empty again.
  game_info_mgr::instance().set_uid("");
}

TEST_F(story_names, note_tables_name_number_and_place_every_note) {
  const story_note_data_mgr& notes = story_note_data_mgr::instance();
  EXPECT_EQ(notes.count(), 19);
  EXPECT_EQ(notes.str_name(story_note_enum::INDEX16), text("DUNGEON_BOSS"));
  // The comparison above would also hold for two empty strings; this rules that out.
  EXPECT_FALSE(text("DUNGEON_BOSS").empty());
  // The file name is the plain number, while str_index pads it: "16" here, "01" for the first
  // note.
  EXPECT_EQ(notes.get_filename(story_note_enum::INDEX16), "16");
  EXPECT_EQ(notes.get_item(story_note_enum::INDEX1)->str_index(), "01");
  EXPECT_EQ(notes.get_item(story_note_enum::INDEX19)->name(), text("STORY_NOTE_19"));
  for (const auto missing : {story_note_enum::NONE, story_note_enum::END}) {
    EXPECT_EQ(notes.get_item(missing), nullptr);
    EXPECT_EQ(notes.str_name(missing), "");
    EXPECT_EQ(notes.get_filename(missing), "");
  }
  const story_note_zv_data_mgr& zv = story_note_zv_data_mgr::instance();
  EXPECT_EQ(zv.count(), 22);
  const auto korl = zv.get_item(zv_note::BOSS_KORL);
  // Stops the test here, since the next lines dereference the record.
  ASSERT_NE(korl, nullptr);
  EXPECT_EQ(korl->name(), text("ZV_NOTE6"));
  EXPECT_EQ(korl->filename(), "6");
  EXPECT_EQ(korl->str_index(), "06");

  const story_note_mgr& mgr = story_note_mgr::instance();
  // The manager's path ends in the note's unpadded number, and an index without a record gives an
  // empty path.
  EXPECT_EQ(mgr.get_path(story_note_enum::INDEX10), "prefab/popup/story_note/type/10");
  EXPECT_EQ(mgr.get_path_zv(zv_note::DUNGEON_MARTIN), "prefab/popup/story_note/zv_type/22");
  EXPECT_EQ(mgr.get_path(story_note_enum::END), "");
  EXPECT_EQ(mgr.get_total_count(), 19);
}

}  // namespace
