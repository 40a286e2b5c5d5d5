/*
 * Checks the daily and leveled mission stores, their server messages and their tables without
 * opening the mission popup. load_from_server seeds an entry, a report or a take changes it
 * locally at once, and drain then lets the requests out so that sent() can show what the server
 * was told. Toasts and level_ups() tell whether a completion was announced. The stores and tables
 * are singletons, so a test that replaces table content has to load the normal content again.
 */
#include <climits>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>
#include <unistd.h>

#include "engine/diagnostics.h"
#include "engine/text_resource.h"

#include "services/converter_mission_monster_index_mgr.h"
#include "services/mission_connect_mgr.h"
#include "services/mission_daily_connect_mgr.h"
#include "services/mission_daily_mgr.h"
#include "services/mission_enum.h"
#include "services/mission_mgr.h"
#include "services/services_test_fixture.h"
#include "units/monster_mgr.h"

namespace {

using services_test::index;

using ns_mission::daily::mission_daily_enum;
using ns_mission::mission::mission_enum;

class mission_store : public services_test::services_fixture {
 protected:
  static ns_mission::mission::mission_info_mgr& missions() { return ns_mission::mission::mission_info_mgr::instance(); }
  static ns_mission::daily::mission_daily_info_mgr& daily() {
    return ns_mission::daily::mission_daily_info_mgr::instance();
  }
  // Neither this helper nor level() checks for null, so the entry must already exist, through a
  // load or an accepted report.
  static int32_t progress(int32_t in_index) { return missions().get_item(in_index, false)->progress_value_; }
  static int32_t level(int32_t in_index) { return missions().get_item(in_index, false)->level_; }
};

TEST_F(mission_store, a_daily_report_passes_the_threshold_once_and_then_is_refused) {
  // STAGE_CLEAR needs 10.
  ASSERT_EQ(daily().load_from_server(mission_daily_enum::STAGE_CLEAR, 8, false), 1);
  // 8 + 5 = 13 crosses 10, and the counter keeps the surplus instead of stopping at the threshold.
  EXPECT_EQ(daily().add_value(mission_daily_enum::STAGE_CLEAR, 5), 1);
  EXPECT_EQ(daily().get_item(mission_daily_enum::STAGE_CLEAR)->progress_value_, 13);
  EXPECT_EQ(toast(), "Daily mission complete!\nClear stages 10 times");
  EXPECT_EQ(level_ups(), 1);
  // At 13 of 10 the mission is complete, so a further report returns 0 and, as the single update
  // below shows, sends nothing.
  EXPECT_EQ(daily().add_value(mission_daily_enum::STAGE_CLEAR, 1), 0);
  drain();
  const auto updates = sent("mission_daily_update_req");
  ASSERT_EQ(updates.size(), 1u);
  EXPECT_EQ(value(updates[0], "idx"), "0");
  // The request carries the amount added, 5, not the new total of 13.
  EXPECT_EQ(value(updates[0], "value"), "5");
  // Still 1 after the drain: the server's answer to the update plays no second sound.
  EXPECT_EQ(level_ups(), 1);
  EXPECT_EQ(daily().take_enable_count(), 1);
  // Once taken, reports are refused too.
  ASSERT_EQ(daily().take_reward(mission_daily_enum::STAGE_CLEAR), 1);
  EXPECT_EQ(daily().take_enable_count(), 0);
  EXPECT_EQ(daily().add_value(mission_daily_enum::STAGE_CLEAR, 1), 0);
  drain();
  const auto takes = sent("mission_daily_take_req");
  ASSERT_EQ(takes.size(), 1u);
  // The take names the threshold, 10, although the counter stands at 13.
  EXPECT_EQ(value(takes[0], "complete_value"), "10");
  EXPECT_EQ(value(takes[0], "reward_value"), "5000");
}

TEST_F(mission_store, add_and_set_reports_announce_a_completed_level_once) {
  // HERO_PICK (ADD) completes level 1 at 10.
  EXPECT_EQ(missions().set_value(mission_enum::HERO_PICK, 4), 1);
  // 4 of 10 is short of the level; the next report brings 4 + 6 = 10, which already completes it.
  EXPECT_EQ(level_ups(), 0);
  EXPECT_EQ(missions().set_value(mission_enum::HERO_PICK, 6), 1);
  EXPECT_EQ(toast(), "Mission complete!\nPick a Hero 10 times");
  EXPECT_EQ(level_ups(), 1);
  EXPECT_EQ(missions().set_value(mission_enum::HERO_PICK, 1), 1);
  EXPECT_EQ(level_ups(), 1);  // still complete: nothing new to announce
  // INFINITY_TOWER_CLEAR (SET) completes level 1 at floor 10.
  EXPECT_EQ(missions().set_value(mission_enum::INFINITY_TOWER_CLEAR, 7), 1);
  // A SET report replaces the counter, so repeating 7 changes nothing and returns 0. An ADD report
  // of the same amount twice would count twice.
  EXPECT_EQ(missions().set_value(mission_enum::INFINITY_TOWER_CLEAR, 7), 0);
  EXPECT_EQ(missions().set_value(mission_enum::INFINITY_TOWER_CLEAR, 12), 1);
  EXPECT_EQ(progress(mission_enum::INFINITY_TOWER_CLEAR), 12);
  EXPECT_EQ(toast(), "Mission complete!\nClear floor 10 of the tower");
  EXPECT_EQ(level_ups(), 1);  // a SET crossing makes no sound
  // HERO_PICK at 11 and the tower at 12 both wait to be taken.
  EXPECT_EQ(missions().take_enable_count(), 2);
  drain();
  const auto updates = sent("mission_update_req");
  // Three ADD reports (4, 6, 1) and two SET reports (7, 12) make five.
  ASSERT_EQ(updates.size(), 5u);  // the equal SET sent nothing
  EXPECT_EQ(value(updates[0], "value"), "4");
  EXPECT_EQ(value(updates[0], "is_add"), "1");
  EXPECT_EQ(value(updates[4], "idx"), "44");
  EXPECT_EQ(value(updates[4], "value"), "12");
  EXPECT_EQ(value(updates[4], "is_add"), "0");
}

TEST_F(mission_store, refused_reports_send_nothing) {
  // HERO_PICK appears with 0 and -3 to show that a valid mission still needs a positive amount.
  const struct {
    int32_t index, value;
  } cases[] = {{mission_enum::NONE, 1}, {mission_enum::HERO_PICK, 0}, {mission_enum::HERO_PICK, -3}, {77, 1}};
  // The streamed pair names the failing case, since all cases share this line.
  for (const auto& c : cases) EXPECT_EQ(missions().set_value(c.index, c.value), 0) << c.index << " " << c.value;
  EXPECT_EQ(daily().add_value(mission_daily_enum::NONE, 1), 0);
  // END is a bound, not a mission, so it is refused like NONE.
  EXPECT_EQ(daily().add_value(mission_daily_enum::END, 1), 0);
  // Draining first gives a wrongly queued request the chance to show up in the checks below.
  drain();
  EXPECT_TRUE(sent("mission_update_req").empty());
  EXPECT_TRUE(sent("mission_daily_update_req").empty());
}

TEST_F(mission_store, a_take_raises_the_level_at_once_and_the_last_one_leaves_the_mission_finished) {
  // Levels at 10, 50 and 200; the counter already passes 50.
  ASSERT_EQ(missions().load_from_server(mission_enum::HERO_PICK, 1, 60), 1);
  // Declared before the handle, so the vector the lambda refers to is destroyed after the
  // subscription.
  std::vector<int32_t> events;
  subscription handle = ns_mission::mission::mission_mgr::instance().event_refresh.connect(
      [&events](int32_t in_index) { events.push_back(in_index); });
  ASSERT_EQ(missions().take_reward(mission_enum::HERO_PICK), 1);
  EXPECT_EQ(level(mission_enum::HERO_PICK), 2);
  // The counter keeps its 60 through the take, and level 2 needs 50.
  EXPECT_EQ(missions().take_enable_count(), 1);  // complete again at once...
  EXPECT_EQ(level_ups(), 0);                     // ...but nothing announced it
  drain();
  const auto takes = sent("mission_take_req");
  ASSERT_EQ(takes.size(), 1u);
  // The request describes the level that was taken, level 1 at 10, although the store has already
  // moved to level 2. The comparison covers the order of the fields as well as their values.
  const std::vector<std::pair<std::string, std::string>> expected = {
      {"uid", test_support::request_session::UID},
      {"idx", "0"},
      {"level", "1"},
      {"complete_value", "10"},
      {"reward_type", "0"},
      {"reward_index", "1"},
      {"reward_value", "50"},
      {"db_idx", "7"}};
  EXPECT_EQ(takes[0], expected);
  // The answer plays LEVEL_UP, refetches the reward's kind and shows it alone.
  EXPECT_EQ(level_ups(), 1);
  // Before the drain level_ups() was 0, so the sound and the refetch both belong to the answer,
  // not to the local take.
  EXPECT_EQ(sent("goods_each_get2_req").size(), 1u);
  EXPECT_TRUE(mgr().is_show(index::REWARD_TAKE_RESULT_SINGLE));
  ASSERT_EQ(missions().take_reward(mission_enum::HERO_PICK), 1);
  ASSERT_EQ(missions().load_from_server(mission_enum::HERO_PICK, 9, 9), 0);  // an entry is never overwritten
  // Writing the counter directly reaches level 3's threshold of 200 without sending a report or
  // announcing anything.
  missions().get_item(mission_enum::HERO_PICK, false)->progress_value_ = 200;
  ASSERT_EQ(missions().take_reward(mission_enum::HERO_PICK), 1);
  // -1 asks for a refresh of all missions, because a finished one has to leave the list rather
  // than have its row updated.
  EXPECT_EQ(events.back(), -1);  // no level 4
  // Level 4 has no row to compare with, so even 200 counts as not complete and the next take is
  // refused.
  EXPECT_FALSE(missions().is_complete(missions().get_item(mission_enum::HERO_PICK, false).get()));
  EXPECT_EQ(missions().take_reward(mission_enum::HERO_PICK), 0);
  EXPECT_EQ(missions().set_value(mission_enum::HERO_PICK, 1), 1);  // still counted and sent
  EXPECT_EQ(progress(mission_enum::HERO_PICK), 201);
}

TEST_F(mission_store, a_counter_near_the_int_maximum_stays_there) {
  ASSERT_EQ(missions().load_from_server(mission_enum::CARD_PICK, 4, INT_MAX - 2), 1);
  // INT_MAX - 2 plus 5 does not fit in an int, and signed overflow is undefined in C++, so the
  // store must cap the sum at INT_MAX.
  EXPECT_EQ(missions().set_value(mission_enum::CARD_PICK, 5), 1);
  EXPECT_EQ(progress(mission_enum::CARD_PICK), INT_MAX);
  ASSERT_EQ(daily().load_from_server(mission_daily_enum::HERO_PICK, INT_MIN + 1, false), 1);
  EXPECT_EQ(daily().add_value(mission_daily_enum::HERO_PICK, 2), 1);
  // At the low end the sum fits and must come out exact: INT_MIN + 1 plus 2 is INT_MIN + 3.
  EXPECT_EQ(daily().get_item(mission_daily_enum::HERO_PICK)->progress_value_, INT_MIN + 3);
}

TEST_F(mission_store, both_melisa_monsters_count_for_one_hunt_named_after_the_later) {
  const auto& converter = ns_mission::mission::converter_mission_monster_index_mgr::instance();
  constexpr int32_t MELISA = 51, MELISA_S = 79, DEFENSE_BOSS = 13;
  EXPECT_EQ(converter.get_mission_index(MELISA), mission_enum::MONSTER_HUNT_MELISA);
  EXPECT_EQ(converter.get_mission_index(MELISA_S), mission_enum::MONSTER_HUNT_MELISA);
  EXPECT_EQ(converter.get_mission_index(DEFENSE_BOSS), -1);
  // Two monsters map to one mission, so the way back has to choose; it gives 79, whose name the
  // description then uses.
  EXPECT_EQ(converter.get_monster_index(mission_enum::MONSTER_HUNT_MELISA), MELISA_S);
  // This -1 sends str_desc to its table of forms instead of the monster's name.
  EXPECT_EQ(converter.get_monster_index(mission_enum::HERO_PICK), -1);
  // The hunts between the named ends of each run of the table, with the
  // mission numbers the server knows them by.
  struct hunt {
    mission_enum::index mission;
    int32_t number;
    int32_t monster;
  };
  for (const hunt h : {hunt{mission_enum::MONSTER_HUNT_UMPARU, 20, 12}, hunt{mission_enum::MONSTER_HUNT_KUMA, 28, 50},
                       hunt{mission_enum::MONSTER_HUNT_BEAST, 31, 53}, hunt{mission_enum::MONSTER_HUNT_ADOON, 39, 74}}) {
    // The first check ties the enum name to a monster, the second ties that monster to a literal
    // number. Together they catch an enum entry inserted or removed in the middle, which would
    // shift the numbers sent to the server.
    EXPECT_EQ(converter.get_monster_index(h.mission), h.monster) << h.mission;
    EXPECT_EQ(converter.get_mission_index(h.monster), h.number) << h.monster;
  }
  const ns_unit::monster::monster_mgr& monsters = ns_unit::monster::monster_mgr::instance();
  const ns_mission::mission::mission_mgr& facade = ns_mission::mission::mission_mgr::instance();
  EXPECT_EQ(facade.str_desc(mission_enum::MONSTER_HUNT_MELISA, 1),
            "Defeat " + monsters.str_name(MELISA_S) + " 10 times");
  // FB keeps its template; a level without a row describes nothing.
  EXPECT_EQ(facade.str_desc(mission_enum::FB, 1), "Visit the social page");
  EXPECT_EQ(facade.str_desc(mission_enum::FB, 2), "");
}

// The login blocks and the full reloads: cut or damaged lists change nothing.
TEST_F(mission_store, login_blocks_and_reloads_read_whole_lists_only) {
  ns_mission::mission::mission_connect_mgr& leveled = ns_mission::mission::mission_connect_mgr::instance();
  ASSERT_EQ(missions().load_from_server(mission_enum::SOLDIER_BUY, 2, 30), 1);
  // The second row breaks off after its first field and no "end" follows, so not even the complete
  // first row may be stored.
  const lib_network::packet cut = {"0", "1", "0", "1", "5", "3"};
  int at = 1;
  EXPECT_EQ(leveled.mission_retrieve(&cut, at), 0);
  leveled.onMissionGetAns(&cut);
  // The SOLDIER_BUY entry loaded above has survived both the login path and the reload path.
  EXPECT_EQ(missions().index_list().size(), 1u);
  // A whole reload empties the store first; an unparsable level reads -1.
  const lib_network::packet whole = {"0", "1", "0", "x", "5", "-1", "1", "1", "end"};
  leveled.onMissionGetAns(&whole);
  // SOLDIER_BUY is gone and the row for mission -1 added nothing, which leaves HERO_PICK alone.
  ASSERT_EQ(missions().index_list().size(), 1u);
  EXPECT_EQ(level(mission_enum::HERO_PICK), -1);
  EXPECT_EQ(progress(mission_enum::HERO_PICK), 5);
  const lib_network::packet daily_rows = {"0", "1", "4", "1", "1", "end"};
  at = 1;
  EXPECT_EQ(ns_mission::daily::mission_daily_connect_mgr::instance().mission_daily_retrieve(&daily_rows, at), 1);
  // The cursor stops on the "end" at place 5, not after it.
  EXPECT_EQ(at, 5);
  EXPECT_TRUE(daily().get_item(mission_daily_enum::HERO_PICK)->is_receive_reward_);
}

// Lookups go by position: a record naming another mission than its place
// is dropped with one line, and the level rows of a dropped record with it.
TEST_F(mission_store, a_misplaced_table_record_is_dropped_with_one_line) {
  // The process id in the name keeps parallel runs from writing to the same directory.
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("mission_table_test_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir / "data");
  // The record in place 1 names mission 7. The stream is a temporary, closed at the end of the
  // statement, so the file is complete before load_data reads it.
  std::ofstream(dir / "data/mission.json") << R"({"infos":[{"i":0,"a_t":0,"n":"MISSION_HERO_PICK"},)"
                                              R"({"i":7,"a_t":0,"n":"MISSION_SOLDIER_BUY"}]})";
  std::ofstream(dir / "data/mission_level.json") << R"({"infos":[{"b_i":0,"l":1,"c_c":10,"r_t":0,"r_i":1,"r_v":50},)"
                                                    R"({"b_i":1,"l":1,"c_c":3,"r_t":0,"r_i":1,"r_v":5}]})";
  std::vector<std::string> lines;
  engine::set_diagnostic_sink([&lines](std::string_view in_tag, std::string_view in_text) {
    lines.push_back(std::string(in_tag) + ": " + std::string(in_text));
  });
  engine::set_content_dir(dir.string());
  // Records load before levels, because the level rows belong to records that must already be
  // there.
  ns_mission::mission::local_data::instance().load_data();
  ns_mission::mission::local_level_data::instance().load_data();
  // The content directory and the sink are put back before the checks, since a failing ASSERT
  // leaves the test at once. The sink also refers to the local vector, so it must not stay
  // installed after the test.
  engine::set_content_dir(engine::built_content_dir());
  engine::set_diagnostic_sink({});
  const ns_mission::mission::mission_mgr& facade = ns_mission::mission::mission_mgr::instance();
  EXPECT_NE(facade.get_level_data(mission_enum::HERO_PICK, 1), nullptr);
  EXPECT_EQ(facade.get_data(mission_enum::SOLDIER_BUY), nullptr);
  // Without a record the mission cannot be reported either.
  EXPECT_EQ(missions().set_value(mission_enum::SOLDIER_BUY, 1), 0);
  // The level row of the dropped record adds no line of its own. ASSERT is used because the next
  // check reads lines[0].
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0], "mission data: record 1 dropped: it names mission 7");
  // The table singletons outlive the test, so both are filled again from the built content, in the
  // same order.
  ns_mission::mission::local_data::instance().load_data();
  ns_mission::mission::local_level_data::instance().load_data();
  std::filesystem::remove_all(dir);
}

}  // namespace
