/*
 * Runs the wear requests against a scripted test server and checks the fields sent, the calls
 * refused, and what the answers do to the player's store. A test queues requests through the
 * connect manager or the store, drains the link so they are sent and answered, then reads the sent
 * forms back. Sent forms add up over a test, so later counts include earlier requests. The last
 * two tests call the text builders and the row reader directly, without the server.
 */
#include "items/equipment_equip_connect_mgr.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "items/equipment_equip_mgr.h"
#include "items/equipment_equip_test_fixture.h"
#include "network/session.h"
#include "support/request_session.h"

namespace {

using ns_equipment_equip::equipment_equip_connect_mgr;
using ns_equipment_equip::equipment_equip_data;
using fields = test_support::sent_form;
using scene = ns_scene::scene_enum;
constexpr const char* UID = test_support::request_session::UID;
constexpr int32_t WEAPON = 0, RING = 2;

class wear_requests : public wear_test::fixture {
 protected:
  static constexpr float STEP = 0.25f;

  // The base fixture goes first because it builds the scene manager and empties the stores before
  // the session opens. TearDown runs the other way round, closing the link while those still
  // exist.
  void SetUp() override {
    fixture::SetUp();
    ASSERT_TRUE(link_.open(wear_app_));
    wear_app_.step(STEP);
  }
  void TearDown() override {
    link_.close();
    fixture::TearDown();
  }
  static ns_network::session& session() { return ns_network::session::instance(); }
  static equipment_equip_connect_mgr& connect() { return equipment_equip_connect_mgr::instance(); }
  void drain() { link_.drain(wear_app_, STEP); }
  std::vector<fields> sent(const std::string& in_name) const { return link_.sent(in_name); }

  test_support::request_session link_;
};

TEST_F(wear_requests, a_change_an_automatic_placement_and_a_removal_send_their_fields_in_order) {
  own(9, 5);
  // The last argument, true, makes the store send the change as well as keep it. The automatic
  // placement below needs this ring worn already, since its text is built from the store.
  ASSERT_TRUE(wear().equip_set(scene::GAME, 3, RING, 9, true));
  const std::vector<int32_t> placed = {5, 9, -1};
  ASSERT_TRUE(connect().auto_set(scene::GAME, &placed));
  // Queued behind the other two; nothing is read until the drain has sent all three.
  ASSERT_TRUE(connect().unequip_all(9));
  drain();
  EXPECT_EQ(sent("equipment_equip_set_req"),
            (std::vector<fields>{{{"uid", UID}, {"dungeon", "2"}, {"hero", "3"}, {"type", "2"}, {"inven", "9"},
                                  {"db_idx", "7"}}}));
  // Of 5, 9 and -1 only 9 is worn, by hero 3 as type 2, so a single entry is left.
  EXPECT_EQ(sent("equipment_equip_set_auto_req"),
            (std::vector<fields>{{{"uid", UID}, {"dungeon", "2"}, {"slot_list", "3|2|9"}, {"db_idx", "7"}}}));
  EXPECT_EQ(sent("equipment_equip_unequip_all_req"),
            (std::vector<fields>{{{"uid", UID}, {"inventory_index", "9"}, {"db_idx", "7"}}}));
  // The removal's answer refetches the arrangement.
  EXPECT_EQ(sent("equipment_equip_get_req"), (std::vector<fields>{{{"uid", UID}, {"db_idx", "7"}}}));
  EXPECT_FALSE(session().need_relogin());
}

// Each refused call must return false and leave the queue empty, which is why the count is read
// before the first accepted request.
TEST_F(wear_requests, guarded_sends_queue_nothing_and_a_second_quick_removal_is_not_queued) {
  const std::vector<int32_t> unworn = {4};
  const std::vector<int32_t> none;
  EXPECT_FALSE(connect().equip_set(-1, 3, RING, 9));
  EXPECT_FALSE(connect().equip_set(scene::GAME, 3, -1, 9));
  EXPECT_FALSE(connect().auto_set(-1, &unworn));
  EXPECT_FALSE(connect().auto_set(scene::GAME, nullptr));
  EXPECT_FALSE(connect().auto_set(scene::GAME, &none));
  EXPECT_FALSE(connect().auto_set(scene::GAME, &unworn));  // nothing of it worn: empty "slot_list"
  EXPECT_FALSE(connect().unequip_all(-1));
  EXPECT_EQ(link_.net->item_count(), 0);
  EXPECT_TRUE(connect().unequip_all(9));
  // Same item again with no drain in between: refused, so one request goes out, not two.
  EXPECT_FALSE(connect().unequip_all(9));
  drain();
  EXPECT_EQ(sent("equipment_equip_unequip_all_req").size(), 1u);
}

TEST_F(wear_requests, the_refetch_replaces_every_scene_and_a_refused_change_asks_for_it) {
  // An entry the server's answer does not contain. It has to be gone afterwards, which shows that
  // the refetch replaces the store and does not merge into it.
  wear().load_from_server(scene::DUNGEON_BOSS, 1, WEAPON, 4);
  int refreshed = 0;
  auto sub = mgr().event_refresh.connect([&] { ++refreshed; });
  ASSERT_TRUE(connect().equip_get());
  drain();
  EXPECT_FALSE(wear().is_equipped(4));
  EXPECT_EQ(wear().get_hero_index(scene::GAME, 1), 3);  // the fixture: hero 3's ring 1 in the stage,
  EXPECT_EQ(wear().get_hero_index(scene::PVP_BASIC, 0), 1);  // hero 1's weapon 0 in the arena
  // The answer brings at least two rows but raises one refresh for the whole refetch.
  EXPECT_EQ(refreshed, 1);

  // Here the server refuses the change. Index -1 is a valid request that empties the slot, unlike
  // the -1 scene and type refused above.
  link_.server->script("equipment_equip_set_req", {.body = std::string("0|0")});
  ASSERT_TRUE(connect().equip_set(scene::GAME, 3, RING, -1));
  drain();
  // One from the explicit equip_get, one asked for by the refused change.
  EXPECT_EQ(sent("equipment_equip_get_req").size(), 2u);
}

TEST_F(wear_requests, a_refetch_with_rows_not_whole_changes_nothing_and_says_so_once) {
  // Hero 1 holding item 4 is the marker: if a bad answer cleared or partly filled the store, the
  // check in the loop would fail.
  wear().load_from_server(scene::GAME, 1, WEAPON, 4);
  reports.clear();
  // The second field is the result and rows start after it. The first body has a row of three
  // fields, the second a whole row but no "end", the third a whole row under result 0.
  for (const char* body : {"0|1|2|3|2|end", "0|1|2|3|2|9|7|1", "0|0|2|3|2|9|end"}) {
    link_.server->script("equipment_equip_get_req", {.body = std::string(body)});
    ASSERT_TRUE(connect().equip_get());
    drain();
    EXPECT_EQ(wear().get_hero_index(scene::GAME, 4), 1) << body;
  }
  EXPECT_EQ(reports.size(), 2u);  // a refused answer (result 0) is no damage
}

TEST_F(wear_requests, equip_texts_keep_only_worn_or_whole_entries) {
  own(9, 5);
  ASSERT_TRUE(wear().equip_set(scene::GAME, 3, RING, 9, false));
  const std::vector<int32_t> placed = {5, 9, -1};
  EXPECT_EQ(connect().make_str_auto(scene::GAME, &placed), "3|2|9");
  EXPECT_EQ(connect().make_str_auto(scene::LOBBY, &placed), "");
  // Each entry has one part at -1: the hero, the inventory index, then the type. Any one of them
  // is enough to drop it.
  const std::vector<equipment_equip_data> broken = {{-1, 0, 4}, {2, 1, -1}, {2, -1, 3}};
  EXPECT_EQ(connect().make_str_list(&broken), "");
  const std::vector<equipment_equip_data> mixed = {{2, 1, 3}, {-1, 0, 4}, {5, 0, 0}};
  // Zero is a real type and index, so the last entry stays, and dropping the middle one leaves no
  // stray comma.
  EXPECT_EQ(connect().make_str_list(&mixed), "2|1|3,5|0|0");
  EXPECT_EQ(connect().make_str_list(nullptr), "");
}

TEST_F(wear_requests, rows_read_up_to_end_and_an_empty_list_reads_nothing) {
  struct row {
    lib_network::packet fields;
    int answer, index_after;
  };
  // Reading starts after index 1. The first case meets "end" at 2 with no row; the others read
  // fields 2 to 5 and stop on "end" at 6.
  const row cases[] = {
      {{"0", "1", "end", "x"}, 0, 2},
      {{"0", "1", "2", "3", "2", "9", "end"}, 1, 6},
      {{"0", "1", "2", "x", "2", "9", "end"}, 1, 6},  // hero -1: row refused
  };
  for (const row& c : cases) {
    wear().init();
    int index = 1;
    EXPECT_EQ(connect().equip_retrieve(&c.fields, index), c.answer);
    EXPECT_EQ(index, c.index_after);
  }
  // The store is emptied before each case, so this looks at the last one: its row was counted as
  // read but stored nothing.
  EXPECT_FALSE(wear().is_equipped(9));
  int index = 1;
  EXPECT_EQ(connect().equip_retrieve(nullptr, index), 0);
}

}  // namespace
