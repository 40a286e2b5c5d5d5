// The story viewer page by page, its skip question and the back key, a
// comic without pages, and the note viewer and overview.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/stage_battle/stage_result_links.h"
#include "engine/diagnostics.h"
#include "engine/templates.h"
#include "engine/ui_button.h"
#include "engine/ui_graphic.h"
#include "frame/game_event_mgr.h"
#include "frame/lang_enum.h"
#include "frame/lang_mgr.h"
#include "stories/comics/story_info_mgr.h"
#include "stories/comics/story_mgr.h"
#include "stories/comics/story_viewer.h"
#include "stories/notes/story_note_mgr.h"
#include "stories/notes/story_note_overview.h"
#include "stories/notes/story_note_tables.h"
#include "stories/notes/story_note_viewer.h"
#include "stories/story_startup.h"
#include "ui/btn_labels.h"
#include "ui/popup_test_support.h"

namespace {

using ns_story::story_enum;
using ns_story::story_mgr;
using ns_story::story_viewer;
using ns_story_note::story_note_enum;
using ns_story_note::story_note_mgr;

using popup_index = popup_test::index;
constexpr int OPEN_FRAMES = 20;  // the load, the template and the fade-in

// A comic of that many pages, each a plain object.
void register_comic(const char* in_path, int in_pages) {
  // The page count is captured by value because the builder runs later, when the template is
  // instantiated and register_comic has returned.
  engine::register_template(in_path, [in_pages](engine::game_object& in_root) {
    std::vector<engine::game_object*> pages;
    // Pages are children of the root and are handed to story_img in creation order, so page index
    // 0 is the first one made.
    for (int i = 0; i < in_pages; ++i) pages.push_back(engine::create_object("page", &in_root));
    in_root.add_component<ns_story::story_img>()->set_items(pages);
  });
}

class story_viewers : public popup_test::popup_fixture {
 protected:
  void SetUp() override {
    popup_fixture::SetUp();
    lang_mgr::instance().load(lang_enum::ENG);
    ns_story_note::story_note_data_mgr::instance().init();
    // ZV indexes 0 and 1 resolve to these paths, which gives the tests a one-page and a three-page
    // comic of known length.
    register_comic("prefab/popup/story/zv_type/scene1", 1);
    register_comic("prefab/popup/story/zv_type/scene2", 3);
    ns_story::register_all_story_templates();
    // Emptied because one test expects the store to hold nothing after a viewer has closed.
    ns_story::story_info_mgr::instance().reset();
  }

  // Showing only starts the popup; the viewer is looked up after enough frames have run. The
  // result is null when no such popup exists or it is of another class, so callers assert on it
  // first.
  story_viewer* open_comic(int32_t in_zv_index) {
    EXPECT_TRUE(story_mgr::instance().show_viewer(story_enum::ZV, in_zv_index));
    step(OPEN_FRAMES);
    return dynamic_cast<story_viewer*>(mgr().get_item(popup_index::STORY_VIEWER));
  }
  // The shown buttons among prev, next, skip, start.
  static std::string shown(const story_viewer* in_viewer) {
    std::string out;
    // The order is fixed and the four characters of "btn_" are dropped, so a middle page reads
    // "prev+next+skip" however the objects are laid out.
    for (const char* name : {"btn_prev", "btn_next", "btn_skip", "btn_start"})
      if (in_viewer->owner()->find_child(name)->active_self()) out += std::string(out.empty() ? "" : "+") + (name + 4);
    return out;
  }
  static std::string arrow(const story_viewer* in_viewer, const char* in_name) {
    return in_viewer->owner()->find_child(in_name)->get_component<btn_arrow>()->text();
  }
  // Calls the button component itself, so a click also reaches a button that is not shown. Two
  // tests use this to press next where it is hidden.
  void click(const story_viewer* in_viewer, const char* in_name) {
    in_viewer->owner()->find_child(in_name)->get_component<engine::button>()->click();
    step();
  }
};

TEST_F(story_viewers, the_buttons_follow_the_page_and_the_arrows_read_their_pages) {
  story_viewer* one = open_comic(0);
  ASSERT_NE(one, nullptr);
  ASSERT_NE(one->story(), nullptr);
  // A single page is first and last at once: no arrows, nothing to skip, only start.
  EXPECT_EQ(shown(one), "start");
  // Clears the first viewer away before the next comic is opened.
  mgr().reset();
  step(2);

  story_viewer* three = open_comic(1);
  ASSERT_NE(three, nullptr);
  ASSERT_EQ(three->story()->page_count(), 3);
  EXPECT_EQ(shown(three), "next+skip");
  click(three, "btn_next");
  EXPECT_EQ(shown(three), "prev+next+skip");
  // On page index 1 the arrows carry the one-based numbers of the neighbouring pages, 1 and 3, not
  // the current page's 2.
  EXPECT_EQ(arrow(three, "btn_prev"), "1");
  EXPECT_EQ(arrow(three, "btn_next"), "3");
  click(three, "btn_next");
  // On the last page start takes the place of both next and skip.
  EXPECT_EQ(shown(three), "prev+start");
  // The button is hidden by now but the click still arrives, so the viewer itself has to stop at
  // index 2.
  click(three, "btn_next");  // nothing past the last page
  EXPECT_EQ(three->story()->current_index(), 2);
  click(three, "btn_prev");
  EXPECT_EQ(three->story()->current_index(), 1);
}

TEST_F(story_viewers, the_skip_asks_first_the_back_key_closes_the_question_and_a_confirm_closes_the_viewer) {
  story_viewer* viewer = open_comic(1);
  ASSERT_NE(viewer, nullptr);
  int ends = 0;
  // Declared after the counter that its lambda refers to, so the connection object is destroyed
  // before the counter.
  auto sub = story_mgr::instance().event_end.connect([&] { ++ends; });
  click(viewer, "btn_skip");
  step(OPEN_FRAMES);
  ASSERT_TRUE(mgr().is_show(popup_index::COMMON_CONFIRM_POPUP));
  // The same event does two things: with the question open it closes it, and with only the viewer
  // open it asks. The viewer has to stay up when the question is dismissed.
  game_event_mgr::instance().dispatch_skip_confirm();  // the back key
  step(OPEN_FRAMES);
  EXPECT_FALSE(mgr().is_show(popup_index::COMMON_CONFIRM_POPUP));
  EXPECT_TRUE(mgr().is_show(popup_index::STORY_VIEWER));
  game_event_mgr::instance().dispatch_skip_confirm();  // asks again
  step(OPEN_FRAMES);
  auto* confirm = mgr().get_item(popup_index::COMMON_CONFIRM_POPUP);
  ASSERT_NE(confirm, nullptr);
  confirm->owner()->find_child("btn_confirm")->get_component<engine::button>()->click();
  step(OPEN_FRAMES);
  EXPECT_FALSE(mgr().is_show(popup_index::STORY_VIEWER));
  // The count covers the whole run, so neither asking nor dismissing the question may have raised
  // the end event; only the confirmed close does.
  EXPECT_EQ(ends, 1);
  // Nobody but the comic scene records: a viewer opened on its own leaves the set alone.
  EXPECT_EQ(ns_story::story_info_mgr::instance().count(), 0);
}

// Index -1 is refused outright, but the preview is a valid comic that merely has no path, so its
// viewer is shown with a null story.
TEST_F(story_viewers, a_comic_without_pages_leaves_the_viewer_shown_and_empty_with_one_diagnostics_line) {
  int lines = 0;
  // Adds 1 only for lines under the viewer's own tag; output from other parts does not disturb the
  // count.
  engine::set_diagnostic_sink([&](std::string_view in_tag, std::string_view) { lines += in_tag == story_viewer::TAG; });
  EXPECT_FALSE(story_mgr::instance().show_viewer(story_enum::VARO, -1));
  ASSERT_TRUE(story_mgr::instance().show_viewer(story_enum::VARO, story_enum::SCENE_13_PREVIEW));
  step(OPEN_FRAMES);
  // The sink writes to a local counter, so it is taken out as soon as the opening frames have run.
  engine::set_diagnostic_sink({});
  EXPECT_EQ(lines, 1);
  auto* viewer = dynamic_cast<story_viewer*>(mgr().get_item(popup_index::STORY_VIEWER));
  ASSERT_NE(viewer, nullptr);
  EXPECT_EQ(viewer->story(), nullptr);
  EXPECT_EQ(shown(viewer), "skip+start");  // as laid out: the player can still leave
  // With no story behind it, a click on next must do nothing harmful, and the back key must still
  // bring up the question.
  click(viewer, "btn_next");
  game_event_mgr::instance().dispatch_skip_confirm();
  step(OPEN_FRAMES);
  EXPECT_TRUE(mgr().is_show(popup_index::COMMON_CONFIRM_POPUP));
}

TEST_F(story_viewers, the_note_viewer_loads_by_set_replaces_its_note_and_raises_its_close_once) {
  int hides = 0, result_hides = 0, goods_hidden = 0;
  auto sub = story_note_mgr::instance().event_viewer_hide.connect([&] { ++hides; });
  // The close is announced on two channels, the note manager's event and the stage result's; both
  // are counted.
  auto result_sub =
      ns_scene_game::stage_result_events::instance().event_story_note_viewer_hide.connect([&] { ++result_hides; });
  // The event carries a visibility flag; only the calls that hide the goods are counted.
  auto goods_sub = game_event_mgr::instance().event_goods_visible.connect([&](bool in_visible) {
    if (!in_visible) ++goods_hidden;
  });
  const story_note_mgr& notes = story_note_mgr::instance();
  EXPECT_FALSE(notes.show_viewer(story_enum::VARO, -1));
  ASSERT_TRUE(notes.show_viewer(story_enum::VARO, story_note_enum::INDEX10));
  step(OPEN_FRAMES);
  auto* viewer = dynamic_cast<ns_story_note::story_note_viewer*>(mgr().get_item(popup_index::STORY_NOTE_VIEWER));
  ASSERT_NE(viewer, nullptr);
  ASSERT_NE(viewer->note_obj(), nullptr);
  EXPECT_EQ(viewer->note_obj()->name(), "10");
  // A lower bound: hiding the goods more than once is acceptable.
  EXPECT_GE(goods_hidden, 1);
  // The ZV index is zero-based, so 21 loads the picture named "22".
  ASSERT_TRUE(notes.show_viewer(story_enum::ZV, 21));
  step(OPEN_FRAMES);
  // The second show reuses the open popup, so the pointer taken earlier stays valid for the checks
  // below.
  ASSERT_EQ(mgr().get_item(popup_index::STORY_NOTE_VIEWER), viewer);
  ASSERT_NE(viewer->note_obj(), nullptr);
  EXPECT_EQ(viewer->note_obj()->name(), "22");
  // One child means that the first note was removed rather than left beneath the new one.
  EXPECT_EQ(viewer->owner()->find_child("img_transform")->child_count(), 1);
  // Swapping the note does not count as a close; the event waits for the hide below.
  EXPECT_EQ(hides, 0);
  viewer->hide(false);
  step(2);
  EXPECT_FALSE(mgr().is_show(popup_index::STORY_NOTE_VIEWER));
  EXPECT_EQ(hides, 1);
  EXPECT_EQ(result_hides, 1);
}

// The text is number, underscore and name inside single quotes, here '16_ followed by the name and
// a closing quote. NONE is refused before any popup is shown.
TEST_F(story_viewers, the_overview_names_an_unowned_note_by_number_and_name) {
  EXPECT_FALSE(story_note_mgr::instance().show_overview(story_note_enum::NONE));
  ASSERT_TRUE(story_note_mgr::instance().show_overview(story_note_enum::INDEX16));
  step(OPEN_FRAMES);
  auto* overview = mgr().get_item(popup_index::STORY_NOTE_OVERVIEW);
  ASSERT_NE(overview, nullptr);
  EXPECT_EQ(overview->owner()->find_child("txt_name")->get_component<engine::text>()->get_text(),
            "'16_" + lang_mgr::instance().get_text("DUNGEON_BOSS") + "'");
}

TEST_F(story_viewers, the_overview_of_a_note_without_a_record_shows_with_its_template_text) {
  // END lies past the last record yet is accepted, unlike NONE. With no record to name, the
  // template's own text stays, which is empty here.
  const auto unknown = static_cast<story_note_enum::index>(story_note_enum::END);
  ASSERT_TRUE(story_note_mgr::instance().show_overview(unknown));
  step(OPEN_FRAMES);
  ASSERT_TRUE(mgr().is_show(popup_index::STORY_NOTE_OVERVIEW));
  auto* overview = mgr().get_item(popup_index::STORY_NOTE_OVERVIEW);
  ASSERT_NE(overview, nullptr);
  EXPECT_EQ(overview->owner()->find_child("txt_name")->get_component<engine::text>()->get_text(), "");
}

}  // namespace
