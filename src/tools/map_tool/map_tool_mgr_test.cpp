/*
 * Exercises the stage editor's manager against a small real stage table: clipboards, links, level
 * series, counts, events, and saving and loading. The fixture rebuilds the table for each test and
 * logs the manager's events as text, so a test performs an operation and compares its result, the
 * table and the log. The manager and the table are singletons, so what one test leaves in them
 * would reach the next unless the fixture resets it. The file tests add a temporary data folder.
 */
#include "tools/map_tool/map_tool_mgr.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/game_object.h"
#include "frame/lang_enum.h"
#include "frame/lang_mgr.h"
#include "ui/notice.h"
#include "ui/popup_test_support.h"
#include "world_map/stage_data_mgr.h"

namespace ns_map_tool {
namespace {

namespace fs = std::filesystem;
using filter_type = map_tool_enum::filter_type;

// A table of stages 0..n-1 and the editor state as a fresh scene finds it;
// every event the manager raises is recorded as "name(args)".
class map_tool_mgr_test : public popup_test::popup_fixture {
 protected:
  void SetUp() override {
    popup_fixture::SetUp();
    lang_mgr::instance().load(lang_enum::ENG);
    // The manager outlives each test, so clipboards and selection left by the previous one are
    // cleared here. The silent setter avoids raising an event for it.
    mgr().reset_copy_data();
    mgr().set_select_index_silently(-1);
    make_table(8);
    record(mgr().event_stage_select, "select");
    record(mgr().event_stage_item_refresh, "item_refresh");
    record(mgr().event_stage_connect, "connect");
    record(mgr().event_stage_disconnect, "disconnect");
    record(mgr().event_stage_refresh, "refresh");
    record(mgr().event_filter_refresh, "filter_refresh");
    record(mgr().event_reward_refresh, "reward_refresh");
  }
  void TearDown() override {
    // The recorders capture this fixture while the events belong to the singleton, so they must be
    // disconnected before the fixture goes away.
    subscriptions_.clear();
    ::map::stage_data_mgr::instance().reset();
    popup_fixture::TearDown();
  }

  static map_tool_mgr& mgr() { return map_tool_mgr::instance(); }
  static ::map::stage_data_mgr& table() { return ::map::stage_data_mgr::instance(); }
  static ::map::stage_data& stage(int32_t in_index) { return *table().get_item(in_index); }
  static void make_table(int in_count) {
    // Starting from an empty table makes the added stages take the indices 0 to in_count - 1,
    // which the tests rely on.
    table().reset();
    for (int i = 0; i < in_count; ++i) table().add_item();
  }
  template <class... Args>
  void record(multicast_event<void(Args...)>& io_event, std::string in_name) {
    // The name is captured by value because the lambda outlives this call. The returned
    // subscription has to be kept, as dropping it would end the recording.
    subscriptions_.push_back(io_event.connect([this, in_name](Args... in_args) {
      std::string line = in_name + "(";
      ((line += std::to_string(in_args) + ","), ...);
      // Each argument adds a trailing comma and the last one is removed: "connect(3,5," becomes
      // "connect(3,5)". Without arguments the line ends in "(" and stays whole, giving "select()".
      if (line.back() == ',') line.pop_back();
      events_.push_back(line + ")");
    }));
  }
  // Gives the text of the notice now showing, or an empty string when there is none, so a test can
  // also check that a refusal was silent.
  std::string toast() {
    step(2);
    ns_popup::popup* p = mgr_popups().get_item(ns_popup::popup_enum::index::NOTICE);
    const std::string text =
        p && mgr_popups().is_show(ns_popup::popup_enum::index::NOTICE) ? p->owner()->find_child("txt")->get_component<engine::text>()->get_text() : std::string();
    step(200);  // gone before the next one
    return text;
  }
  // mgr() of this class hides the one of popup_fixture, so the popup manager needs the qualified
  // name.
  static ns_popup::popup_mgr& mgr_popups() { return popup_fixture::mgr(); }
  // A stage with a mark in each part a paste may take.
  static void mark(int32_t in_index, int32_t in_value) {
    ::map::stage_data& s = stage(in_index);
    s.set_max_lv(in_value);
    s.set_story_event_index(in_value);
    s.scaling().lv_start_ = in_value;
    // Enemies and rewards are appended while the other marks overwrite, so marking the same stage
    // twice leaves it with two of each.
    s.set_enemy_stage_lv(s.add_enemy(), in_value);
    s.set_reward_info(s.add_reward(), 1, in_value);
    s.guild_data()->set_reward_index(in_value);
    s.guild_data()->set_buff_stat_index(in_value);
  }

  std::vector<subscription> subscriptions_;
  std::vector<std::string> events_;
};

TEST_F(map_tool_mgr_test, every_copy_empties_all_clipboards) {
  EXPECT_EQ(mgr().copy_enemy(2), 1);
  EXPECT_EQ(mgr().copy_reward(3), 1);
  EXPECT_FALSE(mgr().has_copy_enemy_data());
  // Refused because the reward copy emptied the enemy clipboard, although that copy had succeeded.
  EXPECT_EQ(mgr().paste_enemy(4), 0);
  EXPECT_EQ(mgr().paste_reward(4), 1);

  EXPECT_EQ(mgr().copy_guild(1), 1);
  // The guild clipboard is full at this point. This refused copy empties it all the same, which
  // the check below depends on.
  EXPECT_EQ(mgr().copy(-1), 0);
  EXPECT_EQ(mgr().copy(99), 0);
  EXPECT_FALSE(mgr().has_copy_data() || mgr().has_copy_enemy_data() || mgr().has_copy_reward_data() ||
               mgr().has_copy_guild_data());
  events_.clear();
  for (int32_t to : {1, 2})
    EXPECT_EQ(mgr().paste_guild(to) + mgr().paste(to) + mgr().paste_enemy_list(to) + mgr().paste_reward_list(to), 0);
  // A refused paste must raise nothing, or the views would refresh for a change that did not
  // happen.
  EXPECT_TRUE(events_.empty());
}

TEST_F(map_tool_mgr_test, a_paste_is_a_snapshot_of_the_copied_stage) {
  mark(1, 7);
  ASSERT_EQ(mgr().copy(1), 1);
  mark(1, 9);  // edited after the copy
  events_.clear();
  ASSERT_EQ(mgr().paste(2), 1);
  // The order matters too: the selection event comes first, then the refresh of the pasted item.
  EXPECT_EQ(events_, (std::vector<std::string>{"select()", "item_refresh(2)"}));
  ASSERT_EQ(mgr().paste(3), 1);
  // The source stage can be its own target, since the clipboard holds bytes and not the stage. The
  // second mark gave stage 1 a second enemy, so the count of 1 below shows that the list was
  // replaced.
  ASSERT_EQ(mgr().paste(1), 1);  // restores the copied values
  for (int32_t to : {1, 2, 3}) {
    EXPECT_EQ(stage(to).max_lv(), 7) << to;
    EXPECT_EQ(stage(to).scaling().lv_start_, 7) << to;
    EXPECT_EQ(stage(to).enemy_items().count(), 1) << to;  // replaced, not added to
  }
  // Independent: editing one paste leaves the other as it was.
  stage(2).get_enemy_item(stage(2).enemy_index_list().front())->stage_lv_ = 50;
  // If the two pastes shared an enemy object, the edit above would show in both and they would
  // compare equal.
  EXPECT_NE(*stage(2).get_enemy_item(0), *stage(3).get_enemy_item(0));
}

TEST_F(map_tool_mgr_test, pastes_keep_what_is_the_target_s_own) {
  mark(1, 7);
  ::map::stage_data& target = stage(5);
  target.set_stage_sub_type(3);
  target.set_pos({40.0f, -12.0f});
  // Differs from the 7 that mark() put in the source, so a full paste that took the guild data
  // would show.
  target.guild_data()->set_reward_index(2);
  // Gives stage 5 a link on each side, 4 before it and 6 after it, so that both lists are checked
  // after the paste.
  ASSERT_EQ(table().connect_item(4, 5), 1);
  ASSERT_EQ(table().connect_item(5, 6), 1);

  ASSERT_EQ(mgr().copy(1), 1);
  ASSERT_EQ(mgr().paste(5), 1);
  EXPECT_EQ(target.max_lv(), 7);
  EXPECT_EQ(target.story_event_index(), 7);
  EXPECT_EQ(target.index(), 5);
  EXPECT_EQ(target.stage_sub_type(), 3);
  EXPECT_EQ(target.guild_data()->reward_index(), 2);
  EXPECT_EQ(target.pos().x, 40.0f);
  EXPECT_EQ(target.stage_index_prev_list(), std::vector<int32_t>{4});
  EXPECT_EQ(target.stage_index_next_list(), std::vector<int32_t>{6});

  // The guild paste takes the region reward only; the buff stays.
  target.guild_data()->set_buff_stat_index(4);
  ASSERT_EQ(mgr().copy_guild(1), 1);
  ASSERT_EQ(mgr().paste_guild(5), 1);
  EXPECT_EQ(target.guild_data()->reward_index(), 7);
  // The source has 7 here, so 4 proves that the buff was not taken.
  EXPECT_EQ(target.guild_data()->buff_stat_index(), 4);
  EXPECT_EQ(target.max_lv(), 7);
}

TEST_F(map_tool_mgr_test, links_and_their_refusals) {
  struct link_case {
    const char* name;
    bool link;
    int32_t src, dest;
    int expect;
    std::string notice;
    std::vector<std::string> events;
  };
  // The cases run in order on one table and build on each other: "back against it" is refused
  // because "3 to 5" has just made the link, and "unlink 3 and 5" takes it away again.
  const std::vector<link_case> cases = {
      {"to the start", true, 3, 0, 0, "시작 스테이지는 타겟이 될 수 없습니다.", {}},
      {"3 to 5", true, 3, 5, 1, "", {"connect(3,5)"}},
      {"back against it", true, 5, 3, 0, "서로 타겟이 될 수 없습니다.", {}},
      {"to itself", true, 4, 4, 0, "", {}},
      {"to no stage", true, 4, 99, 0, "", {}},
      {"unlink two unlinked", false, 1, 2, 1, "", {"disconnect(1,2)"}},
      {"unlink 3 and 5", false, 3, 5, 1, "", {"disconnect(3,5)"}},
      {"unlink itself", false, 4, 4, 0, "", {}},
  };
  for (const link_case& c : cases) {
    events_.clear();
    const int got = c.link ? mgr().connect_item(c.src, c.dest) : mgr().disconnect_item(c.src, c.dest);
    EXPECT_EQ(got, c.expect) << c.name;
    // Reading the notice also steps the application, so the event check after it covers events
    // raised during those steps as well.
    EXPECT_EQ(toast(), c.notice) << c.name;
    EXPECT_EQ(events_, c.events) << c.name;
  }
  EXPECT_FALSE(table().is_connected(3, 5));
}

TEST_F(map_tool_mgr_test, experience_and_gold_series) {
  struct series_case {
    int32_t start, step;
    int exp_start, exp_add, gold_start, gold_add;
  };
  // The first row starts at level 10 and adds 2: experience goes from 81 to 89 and gold from 580
  // to 620, hence 8 and 40. The second has a step of 0, so nothing is added.
  for (const series_case& c : std::vector<series_case>{{10, 2, 81, 8, 580, 40}, {1, 0, 45, 0, 400, 0}}) {
    stage(1).scaling().lv_start_ = c.start;
    stage(1).scaling().lv_add_ = c.step;
    EXPECT_EQ(map_tool_mgr::get_exp_start(&stage(1)), c.exp_start) << c.start;
    EXPECT_EQ(map_tool_mgr::get_exp_add(&stage(1)), c.exp_add) << c.start;
    EXPECT_EQ(map_tool_mgr::get_gold_start(&stage(1)), c.gold_start) << c.start;
    EXPECT_EQ(map_tool_mgr::get_gold_add(&stage(1)), c.gold_add) << c.start;
  }
  EXPECT_EQ(map_tool_mgr::get_exp_start(&stage(2)), -1);  // a new stage starts at enemy level 0
  EXPECT_EQ(map_tool_mgr::get_gold_start(&stage(2)), -1);
  EXPECT_EQ(map_tool_mgr::get_exp_add(nullptr), -1);
  EXPECT_EQ(map_tool_mgr::get_gold_add(nullptr), -1);
}

TEST_F(map_tool_mgr_test, counts_over_the_table) {
  // Stage 2 is listed twice and gets two equal entries, which makes three over the table. The
  // entries of stage 3 share only the type or only the index with that pair and must not be
  // counted.
  for (int32_t at : {1, 2, 2}) stage(at).set_reward_info(stage(at).add_reward(), 4, 11);
  stage(3).set_reward_info(stage(3).add_reward(), 4, 12);
  stage(3).set_reward_info(stage(3).add_reward(), 5, 11);
  // No batch is alive in this test, so each call walks the table and sees the entries just added.
  EXPECT_EQ(mgr().get_reward_count(4, 11), 3);
  EXPECT_EQ(map_tool_mgr::get_reward_count_internal(&stage(2), 4, 11), 2);
  EXPECT_EQ(map_tool_mgr::get_reward_count_internal(nullptr, 4, 11), 0);
  EXPECT_EQ(mgr().str_reward_count(4, 12), "1");
  EXPECT_EQ(mgr().get_reward_count(-1, 11), -1);
  EXPECT_EQ(mgr().str_reward_count(-1, 11), "");
  EXPECT_EQ(mgr().str_reward_count(4, -1), "");

  stage(1).set_story_event_index(30);
  stage(4).set_story_event_index(30);
  stage(4).set_story_toon_index(2);
  EXPECT_EQ(mgr().str_story_event_count(30), "2");
  EXPECT_EQ(mgr().get_story_toon_count(2), 1);
  EXPECT_EQ(mgr().str_story_toon_count(-1), "");

  table().reset();
  // An empty table counts 0 and shows "0", unlike the refused arguments above, which give -1 and
  // empty text.
  EXPECT_EQ(mgr().get_reward_count(4, 11), 0);
  EXPECT_EQ(mgr().str_reward_count(4, 11), "0");
}

TEST_F(map_tool_mgr_test, state_setters_and_dispatchers) {
  mgr().set_select_index(3);
  EXPECT_EQ(mgr().select_stage_data().get(), &stage(3));
  mgr().set_filter_type(filter_type::REWARD);
  mgr().set_filter_type(filter_type::REWARD);  // unchanged, still raised
  EXPECT_EQ(events_, (std::vector<std::string>{"select()", "filter_refresh(-1)", "filter_refresh(-1)"}));
  mgr().set_select_index_silently(42);
  // The table holds stages 0 to 7, so 42 can be selected but has no record.
  EXPECT_EQ(mgr().select_stage_data(), nullptr);

  events_.clear();
  EXPECT_EQ(mgr().dispatch_reward_refresh(-1), 0);
  EXPECT_EQ(mgr().dispatch_stage_connect(-1, 2), 0);
  // The filter event accepts -1, while the two dispatchers above refuse it before reaching their
  // listeners.
  EXPECT_EQ(mgr().dispatch_filter_refresh(-1), 1);
  EXPECT_EQ(mgr().dispatch_reward_refresh(2), 1);
  EXPECT_EQ(mgr().dispatch_stage_add(), 0);  // nobody listens
  EXPECT_EQ(events_, (std::vector<std::string>{"filter_refresh(-1)", "reward_refresh(2)"}));
}

// The stage file against a data folder of the test's own.
class map_tool_mgr_file_test : public map_tool_mgr_test {
 protected:
  void SetUp() override {
    map_tool_mgr_test::SetUp();
    // The process id keeps test processes running at the same time out of each other's folder.
    // Removing the folder first clears what an earlier run with the same id may have left.
    dir_ = fs::temp_directory_path() / ("map_tool_mgr_" + std::to_string(::getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    static_cast<engine::local_app_services&>(app_.services()).set_data_path(dir_.string());
  }
  void TearDown() override {
    fs::remove_all(dir_);
    map_tool_mgr_test::TearDown();
  }
  fs::path dir_;
};

TEST_F(map_tool_mgr_file_test, a_save_writes_the_file_and_a_load_reads_the_packaged_table) {
  mark(3, 6);
  ASSERT_EQ(mgr().connect_item(2, 3), 1);
  ASSERT_EQ(mgr().save(), 1);
  EXPECT_EQ(toast(), "저장 완료");
  // Taken before the table is replaced, as the reference for the comparison after the load.
  const std::vector<uint8_t> saved = *table().save();
  ASSERT_TRUE(fs::exists(dir_ / "stage.bytes"));
  ASSERT_EQ(mgr().copy(3), 1);
  // Shrinks the table to stage 0 and then selects it, so the load has both a different table and a
  // selection to replace.
  make_table(1);
  mgr().set_select_index(0);

  events_.clear();
  ASSERT_EQ(mgr().load(), 1);
  EXPECT_EQ(toast(), "로드 완료");
  EXPECT_NE(*table().save(), saved) << "the load reads the packaged table, not the saved file";
  EXPECT_EQ(mgr().select_index(), -1);
  EXPECT_EQ(events_, std::vector<std::string>{"refresh()"});
  // Stage 1 was not in the one-stage table, so this paste also needs the table the load brought
  // in.
  EXPECT_EQ(mgr().paste(1), 1);  // the clipboard outlives the load

  // A saved file that does not read is not looked at.
  std::ofstream(dir_ / "stage.bytes", std::ios::binary | std::ios::trunc) << "broken";
  // Holds the loaded table together with the paste into stage 1, so the second load, which brings
  // no paste, must give other bytes.
  const std::vector<uint8_t> packaged = *table().save();
  make_table(1);
  EXPECT_EQ(mgr().load(), 1);
  EXPECT_NE(*table().save(), packaged) << "the paste is gone";
}

}  // namespace
}  // namespace ns_map_tool
