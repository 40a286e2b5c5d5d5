// The story album in the composed client: the returning player goes from
// the lobby's story mode button to the world map, opens the album with the
// map's story button, reads the zv tab and then this game's tab off the
// tree (names, grey pictures), and replays a story event whose talk the
// server has recorded: the moon scene pans, talks and leads back to the map
// without reporting the talk again.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "composed_client_fixture.h"
#include "engine/input.h"
#include "stories/comics/story_album_lists.h"
#include "stories/comics/story_manage.h"
#include "support/loopback_transport.h"
#include "ui/popup_mgr.h"
#include "ui/tutorial_mgr.h"

namespace {

using ns_tutorial::tutorial_enum;
using popup_index = ns_popup::popup_enum::index;

class story_album : public e2e_support::composed_client_test {
 protected:
  static ns_story::story_manage* album() {
    const ns_popup::popup_mgr& popups = ns_popup::popup_mgr::instance();
    auto* shown = dynamic_cast<ns_story::story_manage*>(popups.get_item(popup_index::STORY_MANAGE));
    return shown != nullptr && popups.is_show(popup_index::STORY_MANAGE) && !shown->did_click() ? shown : nullptr;
  }
  static engine::game_object* contents(const char* in_name) {
    return album()->owner()->find_child("contents")->find_child(in_name);
  }
  template <class List>
  static List* list_of(const char* in_part) {
    return contents(in_part)->find_child("list")->template get_component<List>();
  }
  // The item of record in_index, scrolled into the view.
  template <class List>
  ns_story::album_item* shown_item(List* in_list, int in_index) {
    in_list->ScrollTo(in_index);
    in_list->ViewUpdate(true);
    run_until([] { return false; }, 2);
    return in_list->GetItemType(in_index);
  }
  static bool is_grey(const ns_story::album_item* in_item) { return !in_item->img_pic()->material_name().empty(); }
  void press(engine::key_code in_key) {
    engine::input::feed_key(in_key, true);
    run_until([] { return false; }, 1);
    engine::input::feed_key(in_key, false);
    run_until([] { return false; }, 2);
  }
  int reports_of(const std::string& in_idx) const {
    int out = 0;
    for (const test_support::sent_form& form : test_support::sent_forms(*server_, "tuto_add_req"))
      for (const auto& [key, value] : form) out += key == "idx" && value == in_idx;
    return out;
  }
};

TEST_F(story_album, from_the_map_the_album_shows_the_stories_and_replays_a_played_event) {
  // Of the story talks the server has only the moon scene's recorded.
  ASSERT_TRUE(script_basic_info("|33|38|39|40|41|42|44|45|46|end|", "|33|45|end|"));
  ASSERT_TRUE(to_the_map());
  ASSERT_TRUE(tap("btn_story"));
  ASSERT_TRUE(run_until([] { return album() != nullptr; }, 300, 1));

  // The zv tab first, every picture open.
  EXPECT_TRUE(contents("zv")->active_self());
  auto* zv = list_of<ns_story::zv::list>("zv");
  ASSERT_EQ(zv->data_count(), 35);
  ns_story::album_item* first = shown_item(zv, 0);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->txt()->get_text(), "Scene 01");
  EXPECT_FALSE(is_grey(first));

  ASSERT_TRUE(tap("item_varo", contents("tab")));
  run_until([] { return false; }, 5);
  EXPECT_TRUE(contents("varo")->active_self());
  EXPECT_FALSE(contents("zv")->active_self());
  auto* varo = list_of<ns_story::varo::list>("varo");
  ASSERT_EQ(varo->data_count(), 42);
  // Seen SCENE_1 and the intro's event open; SCENE_2's note row (N1) is not owned.
  struct row {
    int at;
    const char* name;
    bool grey;
  };
  for (const row& expected : {row{0, "Scene 01", false}, row{1, "Event 01", false}, row{4, "Event 02", true},
                              row{24, "Event 05", false}, row{29, "Event 06", true}}) {
    ns_story::album_item* item = shown_item(varo, expected.at);
    ASSERT_NE(item, nullptr) << expected.at;
    EXPECT_EQ(item->txt()->get_text(), expected.name) << expected.at;
    EXPECT_EQ(is_grey(item), expected.grey) << expected.at;
  }

  // The moon's event replays its scene.
  ns_story::album_item* moon = shown_item(varo, 24);
  engine::vec2 centre{};
  ASSERT_TRUE(test_support::reachable(*moon->owner(), centre));
  test_support::press_at(centre, tap_step());
  ASSERT_TRUE(reached_scene("story_moon"));
  ASSERT_TRUE(run_until([] {
    const ns_tutorial::tutorial_mgr& talks = ns_tutorial::tutorial_mgr::instance();
    return talks.is_playing({tutorial_enum::STORY_MOON}) && talks.current_state() == ns_tutorial::tutorial_mgr::PLAYING;
  }));
  for (int i = 0; i < 30 && ns_tutorial::tutorial_mgr::instance().is_playing({tutorial_enum::STORY_MOON}); ++i)
    press(engine::key_code::enter);
  ASSERT_TRUE(reached_scene("map"));
  EXPECT_EQ(reports_of("45"), 0);
}

}  // namespace
