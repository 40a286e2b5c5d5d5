// The story album: the tab it opens on, each tab's pictures in their order,
// the varo tab's grey pictures and refusals, and what a click opens: a
// comic in the viewer that records nothing, or a story event's scene again.
#include <gtest/gtest.h>

#include <string>

#include "engine/ui_button.h"
#include "frame/material_mgr.h"
#include "stories/comics/story_album_lists.h"
#include "stories/comics/story_info_mgr.h"
#include "stories/comics/story_manage.h"
#include "stories/comics/story_mgr.h"
#include "stories/comics/story_viewer.h"
#include "stories/scenes/story_scene_test_fixture.h"
#include "ui/popup_layers.h"

namespace story_scene_test {
namespace {

using ns_story::story_enum;
using kind = ns_story::story_manage::sub_type;
using popup_index = ns_popup::popup_enum::index;

class story_album : public fixture {
 protected:
  void SetUp() override {
    fixture::SetUp();
    // Grey pictures are drawn with a material, so the manager has to exist before an album is
    // opened.
    engine::create_object("materials")->add_component<lib_material::material_mgr>("gray");
    ns_popup::build_popup_layers(engine::create_object("ui"));
    map::map_mgr_links::instance().str_story_num = &ns_story::story_mgr::str_num;
    // Records live in a shared manager; emptying it makes each test start with no comic seen.
    ns_story::story_info_mgr::instance().reset();
    ns_scene::scene_mgr::instance()->reset_scene(ns_scene::scene_enum::MAP);
  }
  void TearDown() override {
    // Unlinked before the base teardown, so the function set in SetUp does not stay in the shared
    // links for later tests.
    map::map_mgr_links::instance().str_story_num = nullptr;
    fixture::TearDown();
  }

  ns_story::story_manage* open_album() {
    // EXPECT instead of ASSERT, since a gtest ASSERT can't be used in a function that returns a
    // value. Callers check the result, which is null if the popup is absent or of another type.
    EXPECT_TRUE(ns_story::story_mgr::instance().show_manage(story_enum::ZV));
    step(20);
    return dynamic_cast<ns_story::story_manage*>(ns_popup::popup_mgr::instance().get_item(popup_index::STORY_MANAGE));
  }
  static engine::game_object* contents(ns_story::story_manage* in_album, const char* in_name) {
    return in_album->owner()->find_child("contents")->find_child(in_name);
  }
  void click_tab(ns_story::story_manage* in_album, const char* in_tab) {
    contents(in_album, "tab")->find_child(in_tab)->get_component<engine::button>()->click();
    step(2);
  }
  template <class List>
  static List* list_of(ns_story::story_manage* in_album, const char* in_part) {
    return contents(in_album, in_part)->find_child("list")->template get_component<List>();
  }
  // The item of record in_index, scrolled into the view.
  template <class List>
  auto* shown_item(List* in_list, int in_index) {
    // The view is refreshed and one frame run before the item is fetched, so the item belongs to
    // the new scroll position. Fetch it again after scrolling elsewhere.
    in_list->ScrollTo(in_index);
    in_list->ViewUpdate(true);
    step();
    return in_list->GetItemType(in_index);
  }
  // An open picture has no material name, so any name at all counts as grey.
  static bool is_grey(const ns_story::album_item* in_item) { return !in_item->img_pic()->material_name().empty(); }
  static void click(const ns_story::album_item* in_item) {
    in_item->owner()->get_component<engine::button>()->click();
  }
  static std::string shown_common_text() {
    ns_popup::popup* shown = ns_popup::popup_mgr::instance().get_item(popup_index::COMMON_POPUP);
    // Gives an empty text unless the popup is on screen, so the text of a hidden popup can't
    // satisfy a check.
    if (shown == nullptr || !ns_popup::popup_mgr::instance().is_show(popup_index::COMMON_POPUP)) return {};
    return shown->owner()->find_child("txt_desc")->get_component<engine::text>()->get_text();
  }
};

TEST_F(story_album, the_zv_tab_opens_first_with_its_35_open_pictures_named_by_number) {
  ns_story::story_manage* album = open_album();
  ASSERT_NE(album, nullptr);
  EXPECT_TRUE(contents(album, "zv")->active_self());
  EXPECT_FALSE(contents(album, "varo")->active_self());
  auto* list = list_of<ns_story::zv::list>(album, "zv");
  ASSERT_EQ(list->data_count(), 35);
  EXPECT_EQ(list->GetDataType(0)->sub_type(), kind::TOON);
  EXPECT_EQ(list->GetDataType(14)->index(), 9);  // N9 before C6
  auto* first = list->GetItemType(0);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->txt()->get_text(), "Scene 01");
  EXPECT_FALSE(is_grey(first));
  auto* note = list->GetItemType(1);
  // Searching backwards from position 0 can only match at the very start, so this tests the prefix
  // and leaves the note's title open.
  EXPECT_EQ(note->txt()->get_text().rfind("Note 01: ", 0), 0u) << note->txt()->get_text();
}

TEST_F(story_album, without_records_every_varo_picture_is_grey_and_each_click_says_not_seen) {
  ns_story::story_manage* album = open_album();
  ASSERT_NE(album, nullptr);
  click_tab(album, "item_varo");
  EXPECT_TRUE(contents(album, "varo")->active_self());
  auto* list = list_of<ns_story::varo::list>(album, "varo");
  ASSERT_EQ(list->data_count(), 42);
  for (int at = 0; at < list->data_count(); ++at) {
    const ns_story::item_data& row = *list->GetDataType(at);
    // The type is compared along with the index, because an event or note may carry the same
    // number as the preview comic.
    EXPECT_FALSE(row.sub_type() == kind::TOON && row.index() == story_enum::SCENE_13_PREVIEW) << at;
  }
  // Row 36 reads "Scene 13", so leaving out the preview does not shift the number shown.
  EXPECT_EQ(shown_item(list, 36)->txt()->get_text(), "Scene 13");  // SCENE_13
  const std::string not_have = lang_mgr::instance().get_text("STORY_NOT_HAVE");
  for (int at : {0, 1, 2, 36}) {  // a comic, an event, a note, a later comic
    auto* item = shown_item(list, at);
    ASSERT_NE(item, nullptr) << at;
    EXPECT_TRUE(is_grey(item)) << at;
    click(item);
    step(20);
    EXPECT_EQ(shown_common_text(), not_have) << at;
    // Closed on each pass: a popup left open from the previous row would show the expected text
    // even if the next click did nothing.
    ns_popup::popup_mgr::instance().hide(popup_index::COMMON_POPUP, false);
    step(2);
  }
  // Checked after all four clicks, so none of the refused rows may have left the viewer open
  // behind its message.
  EXPECT_FALSE(ns_popup::popup_mgr::instance().is_show(popup_index::STORY_VIEWER));
}

TEST_F(story_album, a_seen_comic_opens_in_the_viewer_and_closing_it_records_nothing) {
  // Recorded before the album opens, so the pictures are built with this comic already seen.
  ns_story::story_info_mgr::instance().push_data(story_enum::SCENE_2, false, false);
  ns_story::story_manage* album = open_album();
  ASSERT_NE(album, nullptr);
  click_tab(album, "item_varo");
  auto* item = shown_item(list_of<ns_story::varo::list>(album, "varo"), 7);  // T1: SCENE_2
  ASSERT_NE(item, nullptr);
  ASSERT_EQ(item->data()->index(), story_enum::SCENE_2);
  EXPECT_FALSE(is_grey(item));
  click(item);
  step(20);
  auto* viewer =
      dynamic_cast<ns_story::story_viewer*>(ns_popup::popup_mgr::instance().get_item(popup_index::STORY_VIEWER));
  ASSERT_NE(viewer, nullptr);
  ASSERT_NE(viewer->story(), nullptr);
  // The object's name tells which comic was built, so a viewer that opened with the wrong one
  // would fail here.
  EXPECT_EQ(viewer->story()->owner()->name(), "scene2");
  ns_popup::popup_mgr::instance().hide(popup_index::STORY_VIEWER, false);
  step(5);
  // The one record is the one pushed above. Closing the viewer must add none, must leave the album
  // open beneath it and must not load a scene.
  EXPECT_EQ(ns_story::story_info_mgr::instance().count(), 1);
  EXPECT_TRUE(ns_popup::popup_mgr::instance().is_show(popup_index::STORY_MANAGE));
  EXPECT_EQ(count_loads("loading"), 0);
}

TEST_F(story_album, a_played_story_event_replays_its_scene) {
  // A story event counts as played through the tutorial records, not through the comic records
  // that SetUp empties.
  ns_tutorial::tutorial_info_mgr::instance().push_data(tutorial_enum::STORY_MOON, false, false);
  ns_story::story_manage* album = open_album();
  ASSERT_NE(album, nullptr);
  click_tab(album, "item_varo");
  auto* list = list_of<ns_story::varo::list>(album, "varo");
  auto* event = shown_item(list, 24);  // E45
  ASSERT_NE(event, nullptr);
  ASSERT_EQ(event->data()->sub_type(), kind::EVENT);
  EXPECT_EQ(event->txt()->get_text(), "Event 05");
  EXPECT_FALSE(is_grey(event));
  // A control: with just one event recorded, another must stay grey, so the open picture above is
  // due to its own record.
  EXPECT_TRUE(is_grey(shown_item(list, 29)));  // E42, not played
  // The check on row 29 scrolled the list, so row 24 is brought back into view and fetched anew
  // instead of clicking the earlier pointer.
  click(shown_item(list, 24));
  step_seconds(2.0f);
  EXPECT_EQ(count_loads("loading"), 1);
  // The load counted above is only the loading screen; the reserved index shows which scene
  // follows it.
  EXPECT_EQ(ns_scene::scene_mgr::instance()->reserved_scene_index(), ns_scene::scene_enum::STORY_MOON);
}

}  // namespace
}  // namespace story_scene_test
