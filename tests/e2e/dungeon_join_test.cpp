// The dungeons in the composed client against the devserver on loopback:
// the world map's node of the boss dungeon's stage opens the dungeon select
// popup, which asks the free keys and the entry count ("dungeon_refresh_req"
// for the playable dungeons); its start button enters the boss dungeon's
// scene, paid with the fixture's free key.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "arena/dungeon/dungeon_info_mgr.h"
#include "arena/dungeon/dungeon_mgr.h"
#include "arena/pvp/entry_count_row.h"
#include "arena/pvp/free_count.h"
#include "composed_client_fixture.h"
#include "engine/input.h"
#include "dungeon_play.h"
#include "frame/scene_enum.h"
#include "stage_play.h"
#include "ui/popup.h"
#include "ui/popup_mgr.h"

namespace {

using index = ns_popup::popup_enum::index;
constexpr int32_t BOSS_STAGE = 5;

class dungeon_join : public e2e_support::composed_client_test {
 protected:
  std::vector<devserver::recorded_request> sent(const std::string& in_name) const {
    return server_->requests_named(in_name);
  }
  static std::string value(const devserver::recorded_request& in_request, const std::string& in_key) {
    for (const auto& [k, v] : in_request.fields)
      if (k == in_key) return v;
    return "<none>";
  }
  static bool is_show(index in_index) { return ns_popup::popup_mgr::instance().is_show(in_index); }
  void settle(int in_frames) {
    run_until([] { return false; }, in_frames, 1);
  }
};

TEST_F(dungeon_join, the_boss_dungeon_node_opens_the_select_popup_whose_start_loads_the_dungeon) {
  ASSERT_TRUE(to_the_map());
  const ns_dungeon::dungeon_mgr& dungeons = ns_dungeon::dungeon_mgr::instance();
  ASSERT_EQ(dungeons.get_stage_index(ns_scene::scene_enum::DUNGEON_BOSS), BOSS_STAGE);
  EXPECT_EQ(ns_dungeon::dungeon_info_mgr::instance().get_lv(ns_scene::scene_enum::DUNGEON_BOSS), 2)
      << "the login's dungeon rows";
  ASSERT_TRUE(tap_node(BOSS_STAGE));
  ASSERT_TRUE(run_until([] { return is_show(index::DUNGEON_SELECT); }, 300, 1));
  settle(90);  // the answer and the half second after the request
  const auto refreshes = sent("dungeon_refresh_req");
  ASSERT_EQ(refreshes.size(), 1u);
  EXPECT_EQ(value(refreshes[0], "uid"), KNOWN_UID);
  EXPECT_EQ(value(refreshes[0], "dungeon_list"), "6,16");
  EXPECT_EQ(dungeons.viewing_scene_index(), ns_scene::scene_enum::DUNGEON_BOSS);
  EXPECT_EQ(ns_dungeon::dungeon_info_mgr::instance().get_item(ns_scene::scene_enum::DUNGEON_BOSS)->free_key(), 1);
  engine::game_object* start = client::dungeon_play::start_button_of(ns_scene::scene_enum::DUNGEON_BOSS);
  ASSERT_NE(start, nullptr);
  ASSERT_TRUE(tap(*start));
  // The fixture's boss party is empty: the party warning asks first, and its auto fill starts.
  if (run_until([] { return is_show(index::PARTY_WARNING); }, 60, 1)) {
    settle(20);
    ASSERT_TRUE(tap(index::PARTY_WARNING, "btn_auto_all"));
  }
  ASSERT_TRUE(run_until([this] { return app_.scene_name() == "dungeon_boss"; }));
  EXPECT_FALSE(dungeons.is_direct_enter()) << "the free key pays";
}

// An entry count whose numbers are out of range opens the select popup with
// the marks it has room for, and leaves the map whole: the back key closes
// the popup and the HUD's buttons open their screens.
TEST_F(dungeon_join, an_entry_count_out_of_range_opens_the_select_and_leaves_every_map_button_working) {
  devserver::scripted_answer wild;
  wild.body = "0|1|6|1|end|2147483647|2147483647|-2147483648|end|7200|end";
  server_->script("dungeon_refresh_req", wild, "", 4);
  ASSERT_TRUE(to_the_map());
  ASSERT_TRUE(tap_until("btn_dungeon", [] { return is_show(index::DUNGEON_SELECT); }, 300));
  settle(90);
  ASSERT_FALSE(sent("dungeon_refresh_req").empty());
  int marks = 0;
  for (const auto& obj : app_.world().objects())
    if (obj->template get_component<ns_pvp::free_count_item>() != nullptr && obj->active_in_hierarchy()) ++marks;
  EXPECT_EQ(marks, ns_pvp::entry_count_row::MAX_COUNT);
  const size_t asked = sent("dungeon_refresh_req").size();
  settle(180);
  EXPECT_EQ(sent("dungeon_refresh_req").size(), asked) << "a full counter asks nothing";

  for (int i = 0; i < 60 && is_show(index::DUNGEON_SELECT); ++i) press_key(engine::key_code::escape);
  ASSERT_FALSE(is_show(index::DUNGEON_SELECT));
  ASSERT_TRUE(tap_until("btn_message", [] { return is_show(index::MESSAGE_BOX); }, 300));
  for (int i = 0; i < 60 && is_show(index::MESSAGE_BOX); ++i) press_key(engine::key_code::escape);
  ASSERT_FALSE(is_show(index::MESSAGE_BOX));
  EXPECT_TRUE(tap_until("btn_dungeon", [] { return is_show(index::DUNGEON_SELECT); }, 300)) << "and again";
}

}  // namespace
