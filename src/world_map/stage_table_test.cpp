/*
 * Tests the stage table from file bytes to game rules: reading and writing, links between stages,
 * story order, rewards, and files that are damaged or laid out differently. The stage_table
 * fixture empties the shared stage manager, loads English texts and gathers diagnostic lines in
 * lines_. Small tables are built in memory and written with stage_file::write; stream parses such
 * bytes into a model, changes parts of it in place and writes them again for the reader under
 * test. The managers are singletons that outlive a test, so tests that depend on progress,
 * bindings or counts reset them or load a table first.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>
#include <unistd.h>

#include "engine/diagnostics.h"
#include "engine/nrbf.h"
#include "engine/text_resource.h"
#include "frame/lang_enum.h"
#include "frame/lang_mgr.h"
#include "ui/tutorial_enum.h"
#include "ui/tutorial_info_mgr.h"
#include "world_map/holly_mgr.h"
#include "world_map/map_mgr.h"
#include "world_map/map_stat_info_mgr.h"
#include "world_map/sample_recipes_test_support.h"
#include "world_map/stage_data_mgr.h"
#include "world_map/stage_exp_data.h"
#include "world_map/stage_info_mgr.h"
#include "world_map/util_save.h"

namespace map {
namespace {

using stat_type = map_enum::stat_type;

// A content folder holding only the given stage file, for the test's life.
struct testing_content {
  std::filesystem::path dir;
  // The process id in the folder name keeps two runs of the test program at the same time from
  // writing into each other's folder.
  testing_content(const std::string& in_name, const std::vector<uint8_t>& in_bytes)
      : dir(std::filesystem::temp_directory_path() / (in_name + "_" + std::to_string(::getpid()))) {
    std::filesystem::create_directories(dir / "data");
    std::ofstream out(dir / "data" / "stage.bytes", std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(in_bytes.data()), static_cast<std::streamsize>(in_bytes.size()));
    // Closing flushes the stream before the engine is pointed at the folder, so a load that
    // follows finds the whole file.
    out.close();
    engine::set_content_dir(dir.string());
  }
  ~testing_content() {
    // The engine is switched away first, so its content folder does not name a directory that has
    // just been deleted.
    engine::set_content_dir("");
    std::filesystem::remove_all(dir);
  }
};

// A resource that cannot be loaded gives an empty vector, so callers get bytes to compare in
// either case.
std::vector<uint8_t> packaged_bytes() {
  const auto text = engine::load_text_resource("data/stage.bytes");
  return text ? std::vector<uint8_t>(text->begin(), text->end()) : std::vector<uint8_t>();
}

// Length and hash belong together: both describe the file written for a table that holds only a
// bare stage 0. An intended change of the format needs both values renewed.
constexpr size_t PINNED_SIZE = 8241;
constexpr uint64_t PINNED_HASH = 6940617946548801732ull;

class stage_table : public ::testing::Test {
 protected:
  void SetUp() override {
    // The expected names, such as "Chapter 1-0", are the English texts, so the language has to be
    // loaded before a test asks for a name.
    lang_mgr::instance().load(lang_enum::ENG);
    stage_data_mgr::instance().reset();
    engine::set_diagnostic_sink([this](std::string_view in_tag, std::string_view in_text) {
      // Both views are copied into a string of its own, because the text they point at need not
      // outlive the call. A line reads like "[util_save] data/stage: ...".
      lines_.push_back("[" + std::string(in_tag) + "] " + std::string(in_text));
    });
  }
  // The sink holds a pointer to this fixture, so it must be removed before the fixture is
  // destroyed; a later message would otherwise write into a dead lines_.
  void TearDown() override { engine::set_diagnostic_sink({}); }

  // A one-stage table written by the writer.
  static std::vector<uint8_t> one_stage(int32_t in_index) {
    stage_file::table table;
    auto stage = std::make_shared<stage_data>(in_index);
    stage->set_names("CHAPTER1", "");
    // The first reward of a new stage gets key 0, which the setters below rely on.
    stage->add_reward();
    stage->set_reward_info(0, ns_reward::reward_enum::GOODS, 0);
    stage->set_reward_value(0, 100);
    stage->set_reward_stage_lv(0, 1);
    table.add(in_index, stage);
    std::vector<uint8_t> bytes;
    // EXPECT and not ASSERT, because a failed ASSERT does a plain return, which does not compile
    // in a function that returns a value.
    EXPECT_EQ(stage_file::write(table, bytes), 1);
    return bytes;
  }

  sample_recipes recipes_;
  // Diagnostic lines in order of arrival. gtest builds a new fixture for each test, so the list
  // starts empty each time.
  std::vector<std::string> lines_;
};

// Samples values across the packaged table and the managers that its load fills, then saves, loads
// and saves again. The second save has to equal the first, which shows that reading loses nothing
// the writer puts out.
TEST_F(stage_table, the_packaged_table_reads_whole_and_writes_back_the_same_bytes) {
  ASSERT_TRUE(util_save::load(false));
  stage_data_mgr& mgr = stage_data_mgr::instance();
  // Indexes have gaps (15 is followed by 37), so code that walks the stages must go through
  // index_list and not count up to its size.
  EXPECT_EQ(mgr.index_list(),
            (std::vector<int32_t>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 37, 42, 48, 52, 58, 199, 201, 202, 203, 204, 205}));
  const auto first = mgr.get_item(0);
  ASSERT_TRUE(first);
  EXPECT_EQ(first->name(), "Chapter 1-0");
  EXPECT_EQ(first->max_lv(), 15);
  EXPECT_EQ(first->scaling(), (stage_data::enemy_scaling{3, 2, 10, 5, 2, 40, 3}));
  EXPECT_EQ(first->stage_index_next_list(), (std::vector<int32_t>{1, 5, 10, 52, 201}));
  EXPECT_EQ(first->guild_data()->reward_value(), 4000);
  EXPECT_FLOAT_EQ(first->guild_data()->buff_stat_value(), 0.05f);
  EXPECT_TRUE(first->has_flag());
  EXPECT_EQ(first->get_reward_item_using_lv(3)->type(), ns_reward::reward_enum::REWARD_BOX);
  EXPECT_EQ(first->sub_reward_list()->size(), 2u);
  EXPECT_FALSE(first->get_reward_item(0)->list_index_holder()->is_invalid());
  EXPECT_EQ(mgr.get_item(3)->name(), "Chapter 12-2");
  const auto place = mgr.get_item(7);
  EXPECT_EQ(place->stage_type(), map_enum::stage_type::HOLLY);
  EXPECT_EQ(place->battle_type(), map_enum::VS);
  EXPECT_EQ(place->stage_index_prev_list(), std::vector<int32_t>{4});
  EXPECT_EQ(mgr.get_item(8)->get_enemy_item(0)->tower_floor_, 3);
  EXPECT_EQ(ns_holly::holly_mgr::instance().get_stage_index(ns_scene::scene_enum::PVP_BASIC), 7);
  // The STAGE total is 16 although the table lists 27 indexes, so this count is not the size of
  // the table.
  EXPECT_EQ(map_stat_info_mgr::instance().get_total_count(stat_type::STAGE), 16);
  EXPECT_EQ(map_stat_info_mgr::instance().get_total_count(stat_type::FLAG), 1);
  EXPECT_EQ(map_stat_info_mgr::instance().get_total_count(stat_type::TROPHY), 2);
  // The part after << is evaluated only when the check fails, so front() is not called on an empty
  // list.
  EXPECT_TRUE(lines_.empty()) << lines_.front();  // the content obeys every content rule

  // The after-load gave stages stored without guild data their 3000 gold, so
  // the written table differs from the packed one; written again after
  // reading it back, it stays byte for byte the same.
  const auto saved = mgr.save();
  // ASSERT stops the test here, because the lines below dereference the result.
  ASSERT_TRUE(saved);
  EXPECT_NE(*saved, packaged_bytes());
  ASSERT_TRUE(mgr.load(&*saved));
  EXPECT_EQ(mgr.get_item(1)->guild_data()->reward_value(), 3000);
  // Equal bytes here mean that the after-load step is stable: a second load finds the 3000 gold
  // already stored and adds nothing more.
  EXPECT_EQ(mgr.save(), saved);
}

// Every scripted story scene is played by the clear of a stage on the road
// from stage 0, and the stages the level and guild tutorials start from lie
// on it too, so play reaches each of them.
TEST_F(stage_table, the_road_from_stage_0_reaches_every_story_scene_and_tutorial_stage) {
  ASSERT_TRUE(util_save::load(false));
  const stage_data_mgr& mgr = stage_data_mgr::instance();
  // The vector is both the result and the queue of a breadth-first walk. Stage 0 has the next
  // stages 1, 5, 10, 52 and 201, so after the first step it holds {0, 1, 5, 10, 52, 201}. The loop
  // goes by position and reads size() anew each time because push_back may move the elements, and
  // the search for duplicates ends the walk even if links form a ring.
  std::vector<int32_t> reached{0};
  for (size_t at = 0; at < reached.size(); ++at)
    for (int32_t next : mgr.get_item(reached[at])->stage_index_next_list())
      if (std::find(reached.begin(), reached.end(), next) == reached.end()) reached.push_back(next);
  const auto on_road = [&](int32_t in_stage) {
    return std::find(reached.begin(), reached.end(), in_stage) != reached.end();
  };
  for (int32_t stage : {37, 42, 48, 52, 58, 199}) EXPECT_TRUE(on_road(stage)) << stage;
  // The intro plays before any stage; each other scene has one stage.
  for (int32_t tutorial = 0; tutorial < ns_tutorial::tutorial_enum::END; ++tutorial) {
    if (map_mgr::get_story_scene_index(tutorial) < 0 || tutorial == ns_tutorial::tutorial_enum::STORY_CINEMA_INTRO_1)
      continue;
    std::vector<int32_t> stages;
    for (int32_t index : mgr.index_list())
      if (mgr.get_item(index)->story_event_index() == tutorial) stages.push_back(index);
    // ASSERT, because the next line reads stages[0]. Two stages with the same event fail here as
    // well as none.
    ASSERT_EQ(stages.size(), 1u) << "story tutorial " << tutorial;
    EXPECT_TRUE(on_road(stages[0])) << "story tutorial " << tutorial << " on stage " << stages[0];
  }
  // No stage names an event without a scene.
  for (int32_t index : mgr.index_list()) {
    const int32_t event = mgr.get_item(index)->story_event_index();
    // -1 stands for a stage without a story event; other numbers have to lead to a scene.
    EXPECT_TRUE(event == -1 || map_mgr::get_story_scene_index(event) >= 0) << "stage " << index << ": " << event;
  }
}

// A new player meets the scripted story scenes in their numbered order,
// whatever order of clears the links allow: before each scene, every stage
// without one that the unlock rule opens is cleared (the most a player can
// have cleared then), and only the next scene's stage may be open.
TEST_F(stage_table, a_new_player_meets_the_story_scenes_in_their_numbered_order) {
  ASSERT_TRUE(util_save::load(false));
  stage_info_mgr& progress = stage_info_mgr::instance();
  ns_tutorial::tutorial_info_mgr& talks = ns_tutorial::tutorial_info_mgr::instance();
  // Both managers are emptied to make a new player: one holds the cleared stages, the other the
  // tutorials already seen. Leftovers of an earlier test would open stages too soon.
  progress.reset();
  talks.reset();
  map_mgr& maps = map_mgr::instance();
  const stage_data_mgr& mgr = stage_data_mgr::instance();
  const auto has_scene = [&](int32_t in_stage) {
    return map_mgr::get_story_scene_index(mgr.get_item(in_stage)->story_event_index()) >= 0;
  };
  // A cleared stage does not count as open. The loops below depend on this: without it they would
  // pick the same stage again and not end.
  const auto is_open = [&](int32_t in_stage) {
    return maps.is_normal_stage(in_stage) && !maps.is_stage_clear(in_stage) &&
           maps.check_play_enable(in_stage) == map_enum::start_result::OK;
  };
  std::vector<int32_t> met;  // the event numbers of the scenes as their clears play them
  // Clears a stage and plays the scene it reserves, if there is one. An ASSERT in this lambda
  // leaves only the lambda, not the test.
  const auto clear = [&](int32_t in_stage) {
    ASSERT_TRUE(progress.load_from_server(in_stage, 2, 2, 0));
    maps.add_story(mgr.get_item(in_stage).get());
    const int32_t reserved = maps.story_event_reserved();
    // A negative number means that add_story reserved no scene, so the stage adds nothing to met.
    if (reserved < 0) return;
    met.push_back(map_mgr::get_story_event_index(reserved));
    // The scene is recorded as seen before do_story runs, so the unlock checks that follow can
    // take it into account.
    talks.push_data(static_cast<ns_tutorial::tutorial_enum::index>(reserved), false, false);  // as the scene does
    maps.do_story();
  };
  for (;;) {
    // Passes repeat until one clears nothing, because a clear can open a stage with a lower index
    // that the current pass has already gone by.
    for (bool cleared = true; cleared;) {
      cleared = false;
      for (int32_t index : mgr.index_list())
        if (is_open(index) && !has_scene(index)) {
          clear(index);
          cleared = true;
        }
    }
    std::vector<int32_t> open;
    for (int32_t index : mgr.index_list())
      if (is_open(index)) open.push_back(index);
    // Scenes are numbered from 1: with {1, 2} in met, the next has to be 3.
    const int32_t next = static_cast<int32_t>(met.size()) + 1;
    // Stays -1 when no open stage carries the expected number. The outer loop then ends, so a
    // wrong order shows up as a failed check and not as an endless run.
    int32_t next_stage = -1;
    for (int32_t index : open) {
      const int32_t number = map_mgr::get_story_event_index(mgr.get_item(index)->story_event_index());
      EXPECT_EQ(number, next) << "stage " << index << " opens after scenes 1.." << met.size();
      if (number == next) next_stage = index;
    }
    if (next_stage < 0) break;
    clear(next_stage);
  }
  // Catches a run that stops early: if no stage opened after scene 5, the checks in the loop would
  // have nothing to reject, but met would end at 5.
  EXPECT_EQ(met, (std::vector<int32_t>{1, 2, 3, 4, 5, 6, 7, 8}));
  // Clears the progress made here, so that tests running later in the same process do not see
  // these stages as cleared.
  progress.reset();
  talks.reset();
}

// The byte form of a bare one-stage file, pinned: a change of any class,
// library or member name, member order or declared type shows here.
TEST_F(stage_table, a_one_stage_file_keeps_its_bytes) {
  stage_file::table table;
  table.add(0, std::make_shared<stage_data>(0));
  std::vector<uint8_t> bytes;
  ASSERT_EQ(stage_file::write(table, bytes), 1);
  uint64_t hash = 14695981039346656037ull;  // FNV-1a
  // The exclusive or comes before the multiplication, as FNV-1a demands. The product may overflow:
  // unsigned arithmetic wraps modulo 2 to the power of 64, so the result is the same everywhere.
  for (uint8_t b : bytes) hash = (hash ^ b) * 1099511628211ull;
  EXPECT_EQ(bytes.size(), PINNED_SIZE);
  EXPECT_EQ(hash, PINNED_HASH);
  // The opening bytes are compared on their own, so a failure shows whether the start of the
  // stream changed or only something further in.
  const std::vector<uint8_t> header = {0x00, 0x01, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0x01, 0x00, 0x00,
                                       0x00, 0x00, 0x00, 0x00, 0x00};
  EXPECT_TRUE(std::equal(header.begin(), header.end(), bytes.begin()));
}

TEST_F(stage_table, names_guild_gold_removal_new_indexes_and_flags) {
  stage_data_mgr& mgr = stage_data_mgr::instance();
  std::vector<uint8_t> bytes = one_stage(12);
  ASSERT_TRUE(mgr.load(&bytes));
  EXPECT_EQ(mgr.get_item(12)->name(), "Chapter 1-12");  // empty str_stage_ shows the index
  EXPECT_EQ(mgr.get_item(12)->guild_data()->reward_value(), 3000);  // stored without guild data
  EXPECT_EQ(mgr.get_item(12)->guild_data()->reward_type(), ns_reward::reward_enum::GOODS);
  mgr.get_item(12)->set_name_lang("NO_SUCH_KEY");
  // A key without a text gives an empty name, not the key itself.
  EXPECT_EQ(mgr.get_item(12)->name(), "");

  // Guild data that is present but all zero is treated like missing data: set_after_load turns its
  // value of 0 into 3000.
  stage_data zero_gold(1);
  zero_gold.guild_data()->set_reward_type(0);
  zero_gold.guild_data()->set_reward_index(0);
  zero_gold.guild_data()->set_reward_value(0);
  zero_gold.set_after_load();
  EXPECT_EQ(zero_gold.guild_data()->reward_value(), 3000);

  mgr.reset();
  for (int i = 0; i < 3; ++i) mgr.add_item();  // 0, 1, 2
  EXPECT_TRUE(mgr.connect_item(1, 2));
  EXPECT_TRUE(mgr.connect_item(0, 1));
  // Removing the middle of 0 -> 1 -> 2 cuts the links on both sides. The neighbours are not
  // joined, so 0 has no next stage and 2 has no previous one.
  EXPECT_TRUE(mgr.remove_item(1));
  EXPECT_TRUE(mgr.get_item(0)->stage_index_next_list().empty());
  EXPECT_TRUE(mgr.get_item(2)->stage_index_prev_list().empty());
  // add_item takes the lowest free index. With {0, 2} left it gives 1, then 3; once 2 is removed,
  // the next call gives 2.
  mgr.add_item();  // fills 1
  mgr.add_item();  // 3
  mgr.remove_item(2);
  EXPECT_EQ(mgr.add_item()->index(), 2);
  mgr.reset();
  EXPECT_EQ(mgr.add_item()->index(), 0);

  stage_data s(0);
  const int32_t key = s.add_reward();
  s.set_reward_info(key, ns_reward::reward_enum::COLLECTION, 2);
  s.set_reward_value(key, 1);
  // A collection reward is a flag only at index 0: index 2 gives false here, and the same reward
  // set to index 0 gives true below.
  EXPECT_FALSE(s.has_flag());
  s.set_reward_info(key, ns_reward::reward_enum::COLLECTION, 0);
  EXPECT_TRUE(s.has_flag());
  EXPECT_EQ(s.add_enemy(), 0);
  // With no next stages, position 0 lies outside the list and gives -1. A negative stage index is
  // refused as a link.
  EXPECT_EQ(s.get_stage_next(0), -1);
  EXPECT_FALSE(s.add_stage_next(-1));
}

TEST_F(stage_table, a_collection_reward_other_than_index_0_counts_in_no_stat) {
  stage_file::table table;
  auto stage = std::make_shared<stage_data>(0);
  stage->reward_items().add(0, std::make_shared<stage_reward_data>(0, ns_reward::reward_enum::COLLECTION, 2, 1, 1,
                                                                   map_enum::reward_appear_type::NORMAL));
  table.add(0, stage);
  std::vector<uint8_t> bytes;
  ASSERT_EQ(stage_file::write(table, bytes), 1);
  ASSERT_TRUE(stage_data_mgr::instance().load(&bytes));
  // The statistics manager is shared, so totals kept from a table loaded earlier would fail here
  // just as a wrongly counted reward would.
  for (stat_type type : {stat_type::FLAG, stat_type::REWARD_BOX, stat_type::TROPHY, stat_type::OBJ_MAKE})
    EXPECT_EQ(map_stat_info_mgr::instance().get_total_count(type), 0);
}

TEST(stage_guild_data_test, buff_clamp_mining_types_and_missing_holders) {
  stage_guild_data g;
  g.set_buff_stat_index(3);
  g.set_buff_stat_value(0.25f);
  // The setter clamps to the range 0 to 0.1: 0.25 is stored as 0.1 and -0.05 as 0.
  EXPECT_FLOAT_EQ(g.buff_stat_value(), 0.1f);
  g.set_buff_stat_value(-0.05f);
  EXPECT_FLOAT_EQ(g.buff_stat_value(), 0.0f);
  // Buff index 3 is still set, but a value of 0 makes the buff invalid.
  EXPECT_FALSE(g.is_buff_valid());
  EXPECT_EQ(g.get_mining_reward(5), nullptr);
  EXPECT_EQ(g.get_mining_reward(-1), nullptr);
  // The write goes by slot and the read by mining type: 200 stored in slot (4, 2) comes back as
  // the value of type 4.
  g.set(stage_guild_data::mining_slot(4, 2), 200);
  EXPECT_EQ(g.get_mining_reward(4)->value(), 200);
  stage_guild_data empty = stage_guild_data::make_empty();
  // An empty record has reward type -1, which sets it apart from one whose type is 0.
  EXPECT_EQ(empty.reward_type(), -1);
  EXPECT_EQ(empty.reward_value(), 0);
}

TEST(stage_exp_data_test, texts_first_hero_wins_and_merges_add_up) {
  stage_exp_data a;
  EXPECT_TRUE(a.add_hero_list(3, 120));
  // A repeated hero is refused and the first amount stays, so the text below shows 3|120. An
  // amount of 0 is refused too.
  EXPECT_FALSE(a.add_hero_list(3, 50));
  EXPECT_FALSE(a.add_hero_list(4, 0));
  EXPECT_TRUE(a.add_hero_list(17, 84));
  EXPECT_EQ(a.str_hero_list(), "3|120,17|84");
  EXPECT_TRUE(a.add_soldier_list(5, 60));
  // Soldiers differ from heroes: the same index may be added again and makes a second entry.
  EXPECT_TRUE(a.add_soldier_list(5, 60));
  EXPECT_EQ(a.str_soldier_list(), "5|60,5|60");
  stage_exp_data b;
  b.add_hero_list(3, 10);
  b.add_hero_list(9, 1);
  // Despite its name, overwrite adds amounts. Hero 3 goes from 120 to 130 to 140; hero 9 is
  // appended with 1 by the first call and reaches 2 with the second. The existing order is kept.
  EXPECT_TRUE(a.overwrite(&b));
  EXPECT_TRUE(a.overwrite(&b));
  EXPECT_EQ(a.str_hero_list(), "3|140,17|84,9|2");
  EXPECT_FALSE(a.overwrite(nullptr));
  a.reset();
  EXPECT_EQ(a.str_hero_list(), "");
}

TEST(stage_reward_data_test, validity_needs_a_list_index) {
  stage_reward_data r(-1, ns_reward::reward_enum::GOODS, 0, 10, 1, map_enum::reward_appear_type::NORMAL);
  // List index -1 marks a reward outside any list and makes it invalid; 0 is already a valid
  // index.
  EXPECT_FALSE(r.is_valid());
  r.set_list_index(0);
  EXPECT_TRUE(r.is_valid());
  // The copy takes its list index from the first argument and the rest from the source: index 4
  // and not 0, with the value 10 kept.
  const stage_reward_data copy(4, &r);
  EXPECT_EQ(copy.list_index(), 4);
  EXPECT_EQ(copy.value(), 10);
}

TEST(map_stat_test, have_counts_stay_within_the_total) {
  map_stat_info_mgr& stats = map_stat_info_mgr::instance();
  stats.init();
  // True does not mean that 5 was stored: the count is cut to the total, which is 0 until
  // set_total_count runs. Totals therefore have to be set before counts.
  EXPECT_TRUE(stats.set_have_count(stat_type::STAGE, 5));
  EXPECT_EQ(stats.get_item(stat_type::STAGE)->have_count(), 0);  // total still 0
  stats.set_total_count(stat_type::STAGE, 40);
  stats.set_have_count(stat_type::STAGE, 45);
  EXPECT_EQ(stats.get_item(stat_type::STAGE)->have_count(), 40);
  // Setting the count on the item itself is clamped as well, here from -3 to 0.
  stats.get_item(stat_type::STAGE)->set_have_count(-3);
  EXPECT_EQ(stats.get_item(stat_type::STAGE)->have_count(), 0);
  stats.set_total_count(stat_type::FLAG, 7);
  // A negative total is refused and not clamped, so the earlier 7 remains.
  EXPECT_FALSE(stats.set_total_count(stat_type::FLAG, -1));
  EXPECT_EQ(stats.get_total_count(stat_type::FLAG), 7);
  EXPECT_EQ(stats.get_item(stat_type::NONE), nullptr);
  EXPECT_EQ(stats.get_total_count(stat_type::END), -1);
}

TEST_F(stage_table, special_places_bind_the_last_holly_stage_of_their_scene) {
  ns_holly::holly_mgr& holly = ns_holly::holly_mgr::instance();
  // An earlier load may have bound a stage to the scene, so the binding is cleared before the
  // unbound answers are checked.
  holly.reset_stage_index();
  EXPECT_EQ(holly.get_stage_index(ns_scene::scene_enum::PVP_BASIC), -1);
  EXPECT_EQ(holly.get_data_using_stage_index(0), nullptr);
  EXPECT_EQ(holly.get_data(static_cast<ns_scene::scene_enum::index>(-1)), nullptr);
  stage_file::table table;
  // Both stages claim the same scene. The load binds them in table order, so 5 replaces 3.
  for (int32_t i : {3, 5}) {
    auto stage = std::make_shared<stage_data>(i);
    stage->set_stage_type(map_enum::stage_type::HOLLY);
    stage->set_stage_sub_type(ns_scene::scene_enum::PVP_BASIC);
    table.add(i, stage);
  }
  std::vector<uint8_t> bytes;
  ASSERT_EQ(stage_file::write(table, bytes), 1);
  ASSERT_TRUE(stage_data_mgr::instance().load(&bytes));
  EXPECT_EQ(holly.get_stage_index(ns_scene::scene_enum::PVP_BASIC), 5);
  EXPECT_EQ(holly.get_data_using_stage_index(5)->name(), "Arena");
}

// The stream's model of a file, to spoil one thing in it.
struct stream {
  // Kept beside root because references are resolved, and ids looked up, through it.
  engine::nrbf::document doc;
  engine::nrbf::value root;

  explicit stream(const std::vector<uint8_t>& in_bytes) {
    EXPECT_EQ(engine::nrbf::read(in_bytes.data(), in_bytes.size(), doc), 1);
    root = doc.root();
    inline_references(root, 0);
  }
  // Puts each referenced object where its reference stands, so a test can
  // reach and spoil any part in place (the stage file refers to its objects,
  // and the bytes written again hold them inline).
  void inline_references(engine::nrbf::value& io_value, int in_depth) {
    if (io_value.get_kind() == engine::nrbf::value::kind::REFERENCE)
      if (const engine::nrbf::value* target = doc.resolve(io_value)) io_value = *target;
    // Stops the descent at a fixed depth, since a ring of references would otherwise recurse
    // without end. The reference itself has been replaced by then; only its contents are left as
    // they are.
    if (in_depth > 64) return;
    if (auto* obj = const_cast<engine::nrbf::class_object*>(io_value.get_object()))
      for (size_t i = 0; i < obj->size(); ++i) inline_references(obj->data(i), in_depth + 1);
    if (auto* arr = const_cast<engine::nrbf::array_object*>(io_value.get_array()))
      for (engine::nrbf::value& item : arr->items) inline_references(item, in_depth + 1);
  }
  static engine::nrbf::class_object& object_of(const engine::nrbf::value& in_value) {
    return const_cast<engine::nrbf::class_object&>(*in_value.get_object());
  }
  // The member must exist, because the result of find is dereferenced at once.
  static engine::nrbf::value& value_of(engine::nrbf::class_object& in_object, std::string_view in_name) {
    return const_cast<engine::nrbf::value&>(*in_object.find(in_name));
  }
  // Rebuilds an object with its members or its class name changed (it then
  // has a layout of its own; the other objects of its class keep theirs).
  template <class F>
  static void edit(engine::nrbf::class_object& io_object, F in_change) {
    // Works on a copy of the member list, in which in_change may rename, reorder, add or erase.
    // The rebuilt object is assigned to the old place, so a reference to the object held by the
    // caller stays usable.
    std::vector<engine::nrbf::member> members = io_object.members();
    in_change(members);
    io_object = engine::nrbf::class_object(io_object.class_name(), io_object.library(), io_object.is_system(),
                                           std::move(members));
  }
  static void rename_class(engine::nrbf::class_object& io_object, std::string in_name) {
    io_object = engine::nrbf::class_object(std::move(in_name), io_object.library(), io_object.is_system(),
                                           io_object.members());
  }
  static engine::nrbf::member& named(std::vector<engine::nrbf::member>& in_members, std::string_view in_name) {
    // The name has to be present: find_if would return end() otherwise, which must not be
    // dereferenced.
    return *std::find_if(in_members.begin(), in_members.end(), [&](const auto& m) { return m.name == in_name; });
  }
  static engine::nrbf::array_object& array_of(const engine::nrbf::value& in_value) {
    return const_cast<engine::nrbf::array_object&>(*in_value.get_array());
  }
  // A map's dictionary, its pairs and the value of its n-th pair.
  static engine::nrbf::class_object& dictionary(engine::nrbf::class_object& in_map) {
    return object_of(value_of(in_map, "items_"));
  }
  // Needs a dictionary with entries. An empty one has no KeyValuePairs member until a test adds
  // it.
  static engine::nrbf::array_object& pairs(engine::nrbf::class_object& in_map) {
    return array_of(value_of(dictionary(in_map), "KeyValuePairs"));
  }
  // in_n is the position among the pairs, not the key: once the pairs of stages 0 and 1 are
  // reversed, position 0 is stage 1.
  static engine::nrbf::class_object& value_at(engine::nrbf::class_object& in_map, size_t in_n) {
    return object_of(value_of(object_of(pairs(in_map).items[in_n]), "value"));
  }
  // The root's stage map, and its n-th stage.
  engine::nrbf::class_object& stage_map() { return object_of(value_of(object_of(root), "items")); }
  engine::nrbf::class_object& stage(size_t in_n) { return value_at(stage_map(), in_n); }
  // The first reward entry's list index holder of stage n.
  engine::nrbf::class_object& list_index_holder(size_t in_n) {
    // The stage needs at least one reward, which one_stage gives it and two_stages does not.
    auto& rewards = object_of(value_of(stage(in_n), "reward_items_"));
    return object_of(value_of(value_at(rewards, 0), "list_index_e_"));
  }
  // The id an object member's value has in the stream (the writer keeps the
  // ids of everything before a change).
  int32_t id_of(engine::nrbf::class_object& in_object, std::string_view in_member) {
    const engine::nrbf::class_object* target = value_of(in_object, in_member).get_object();
    for (int32_t id = 1; id < 100000; ++id) {
      const engine::nrbf::value* v = doc.find(id);
      // Compares addresses, not contents. An inlined value still points at the object that the
      // document holds under its id, so two equal objects are not confused. 0 means that no id was
      // found.
      if (v && v->get_object() == target) return id;
    }
    return 0;
  }
  // A list's items array (as long as `in_items`) and its size.
  static void set_list(engine::nrbf::class_object& in_list, std::vector<int32_t> in_items, int32_t in_size) {
    auto& items = array_of(value_of(in_list, "_items"));
    items.raw.clear();
    for (int32_t k : in_items)
      for (int b = 0; b < 4; ++b) items.raw.push_back(static_cast<uint8_t>(static_cast<uint32_t>(k) >> (8 * b)));
    value_of(in_list, "_size") = engine::nrbf::value::int32(in_size);
  }
  void set_key_list(std::vector<int32_t> in_keys) {
    // The size is read before the vector is moved away, since a moved-from vector need not keep
    // its length.
    const auto size = static_cast<int32_t>(in_keys.size());
    set_list(object_of(value_of(stage_map(), "index_list_")), std::move(in_keys), size);
  }
  std::vector<uint8_t> bytes() const {
    std::vector<uint8_t> out;
    EXPECT_EQ(engine::nrbf::write(root, out), 1);
    return out;
  }
};

// Bare stages without rewards, for cases that need two pairs or two guild data objects in one
// file.
std::vector<uint8_t> two_stages() {
  stage_file::table table;
  for (int32_t i : {0, 1}) table.add(i, std::make_shared<stage_data>(i));
  std::vector<uint8_t> bytes;
  stage_file::write(table, bytes);
  return bytes;
}

// What another writer of the same serializer may lay out differently reads
// as the same table: pairs in another order than the key list, members in
// another order, holder fields without their base class's name or named
// twice, other library versions in a generic name, an emptied dictionary
// with an empty pairs array, two lists sharing one items array.
TEST_F(stage_table, another_writers_layout_reads_as_the_same_table) {
  stage_file::table table;
  for (int32_t i : {0, 1}) {
    auto stage = std::make_shared<stage_data>(i);
    stage->add_reward();
    stage->set_reward_info(0, ns_reward::reward_enum::GOODS, 0);
    // The values differ (100 and 101), so stages swapped while reading would show in the final
    // comparison of bytes.
    stage->set_reward_value(0, 100 + i);
    table.add(i, stage);
  }
  // Links one way only, which leaves stage 0's previous list and stage 1's next list empty for the
  // shared array below.
  table.get_item(0)->add_stage_next(1);
  table.get_item(1)->add_stage_prev(0);
  std::vector<uint8_t> base;
  ASSERT_EQ(stage_file::write(table, base), 1);

  using engine::nrbf::value;
  stream s(base);
  std::reverse(stream::pairs(s.stage_map()).items.begin(), stream::pairs(s.stage_map()).items.end());
  auto& first = s.stage(0);  // stage 1 now
  stream::edit(first, [](auto& m) { std::reverse(m.begin(), m.end()); });
  auto& holder = s.list_index_holder(0);
  stream::edit(holder, [](auto& m) {
    stream::named(m, stage_file::HOLDER_TEXT_MEMBER).name = "str_encrypt_";
    engine::nrbf::member repeat = stream::named(m, stage_file::HOLDER_KIND_MEMBER);
    // The second mention of the field carries null while the first keeps its value, so the reader
    // has to accept the repeat without losing the kind.
    repeat.data = value::null();
    m.push_back(repeat);
  });
  stream::rename_class(s.stage_map(),
                       "data_struct`2[[System.Int32, mscorlib],[map.stage_data, client, Version=2.0.0.0]]");
  auto& enemies = stream::dictionary(stream::object_of(stream::value_of(first, "enemy_items_")));
  // Stage 1 has no enemies, so its dictionary was written without pairs; this array of length 0 is
  // the other way to say the same.
  auto no_pairs = std::make_shared<engine::nrbf::array_object>();
  no_pairs->element = engine::nrbf::type_info{engine::nrbf::binary_type::SYSTEM_CLASS, {},
                                              stage_file::pair_class(stage_file::UNIT_CLASS), {}};
  stream::edit(enemies, [&](auto& m) { m.push_back({"KeyValuePairs", no_pairs->element, value::array(no_pairs)}); });

  // Stage 0's empty previous list refers to stage 1's empty next list's items.
  stream shared(s.bytes());
  auto list_items = [](engine::nrbf::class_object& in_stage, const char* in_list) -> engine::nrbf::value& {
    return stream::value_of(stream::object_of(stream::value_of(in_stage, in_list)), "_items");
  };
  const auto* next_items = list_items(shared.stage(0), "stage_index_next_list_").get_array();
  // The edited bytes were parsed again above, so the ids searched here fit the new layout; those
  // of the first stream need not. The search goes by address of the array.
  int32_t id = 1;
  while (id < 10000 && !(shared.doc.find(id) && shared.doc.find(id)->get_array() == next_items)) ++id;
  ASSERT_LT(id, 10000);
  // The pairs are reversed, so position 1 is stage 0. It follows stage 1 in the stream, and its
  // reference points back to an array already written.
  list_items(shared.stage(1), "stage_index_prev_list_") = value::reference(id);

  const std::vector<uint8_t> other = shared.bytes();
  stage_file::table back;
  std::string why;
  ASSERT_EQ(stage_file::read(other.data(), other.size(), back, why), 1) << why;
  EXPECT_EQ(back.index_list(), (std::vector<int32_t>{0, 1}));
  std::vector<uint8_t> again;
  ASSERT_EQ(stage_file::write(back, again), 1);
  // Writing brings each of the changed layouts back to the writer's own form, so equality with
  // base shows that no content was lost or altered.
  EXPECT_EQ(again, base);
}

// Each case spoils one thing in a small file; the table must stay as it was,
// and the load reports the reason with the record path once.
TEST_F(stage_table, bad_input_leaves_the_table_and_writes_one_line) {
  using engine::nrbf::value;
  const std::vector<uint8_t> good = one_stage(0);
  // Parses a copy, applies one change and writes it again, so good stays intact for the next case.
  auto spoil = [](std::vector<uint8_t> in_bytes, auto in_change) {
    stream s(in_bytes);
    in_change(s);
    return s.bytes();
  };
  auto holder_text = [&](std::string in_text) {
    return spoil(good, [&](stream& s) { stream::value_of(s.list_index_holder(0), stage_file::HOLDER_TEXT_MEMBER) = value::string(in_text); });
  };
  // Encoded like a real holder text, so the base64 step succeeds and only the check for a number
  // can fail.
  const std::string not_a_number = encrypt_helper_base64().encrypt("12a");
  struct bad_case {
    const char* name;
    std::vector<uint8_t> bytes;
    const char* reason;
  };
  // Each reason is a part of the expected message. The paths count pairs by position from 0, and
  // member 6 of a stage is max_lv_, which is why renaming or erasing it names that member.
  const bad_case cases[] = {
      {"cut", std::vector<uint8_t>(good.begin(), good.begin() + static_cast<long>(good.size() / 2)),
       "not a readable binary object stream at root"},
      {"wrong class", spoil(good, [](stream& s) { stream::rename_class(s.stage(0), "map.stage_datx"); }),
       "class map.stage_datx where map.stage_data belongs at items.items_.KeyValuePairs[0].value"},
      {"wrong member", spoil(good, [](stream& s) { stream::edit(s.stage(0), [](auto& m) { m[6].name = "max_lx_"; }); }),
       "member max_lx_ is not of map.stage_data at items.items_.KeyValuePairs[0].value"},
      {"missing member", spoil(good, [](stream& s) { stream::edit(s.stage(0), [](auto& m) { m.erase(m.begin() + 6); }); }),
       "no member max_lv_ at items.items_.KeyValuePairs[0].value"},
      {"list size beyond its items", spoil(good, [](stream& s) {
         // Four items but a size of 5, so the size reaches one past the stored data.
         stream::set_list(stream::object_of(stream::value_of(s.stage_map(), "index_list_")), {0, 0, 0, 0}, 5);
       }),
       "size 5 beyond its items at items.index_list_._items"},
      {"pairs and key list disagree", spoil(two_stages(), [](stream& s) { s.set_key_list({0}); }),
       "key list does not match the entries at items.index_list_"},
      {"map of another value class", spoil(good, [](stream& s) {
         // Only the dictionary inside the stage map is renamed; the map around it keeps its class,
         // so the mismatch is found one level down.
         stream::rename_class(stream::dictionary(s.stage_map()), stage_file::dictionary_class(stage_file::UNIT_CLASS));
       }),
       "class System.Collections.Generic.Dictionary`2[[System.Int32, mscorlib"},
      {"wrong declared type", spoil(good, [](stream& s) {
         stream::edit(s.stage(0), [](auto& members) {
           // Type and data change together, so the stream stays readable and the fault lies only
           // in the type the stage class expects.
           auto& m = stream::named(members, "max_lv_");
           m.type = engine::nrbf::type_info::of_string();
           m.data = value::string("15");
         });
       }),
       "wrong declared type of max_lv_ at items.items_.KeyValuePairs[0].value"},
      {"holder text no base64", holder_text("!!!!"),
       "not base64 at "
       "items.items_.KeyValuePairs[0].value.reward_items_.items_.KeyValuePairs[0].value.list_index_e_.str_encrypt_"},
      {"holder text no number", holder_text(not_a_number), "not a number at"},
      {"key list names a missing key", spoil(good, [](stream& s) { s.set_key_list({5}); }),
       "missing key 5 at items.index_list_"},
      {"key listed twice", spoil(two_stages(), [](stream& s) { s.set_key_list({0, 0}); }),
       "key 0 listed twice at items.index_list_"},
      {"index not its key", spoil(good, [](stream& s) { stream::value_of(s.stage(0), "index_") = value::int32(1); }),
       "index 1 is not its key at items.items_.KeyValuePairs[0].value.index_"},
      {"reference cycle", spoil(good, [](stream& s) { stream::value_of(s.stage(0), "guild_data_") = value::reference(1); }),
       "reference cycle or shared object at items.items_.KeyValuePairs[0].value.guild_data_"},
      {"shared object", spoil(two_stages(), [](stream& s) {
         // Both stages now point at one guild data object. Stage 0 comes first and its id is
         // unaffected, so the error is reported at the second pair.
         stream::value_of(s.stage(1), "guild_data_") = value::reference(s.id_of(s.stage(0), "guild_data_"));
       }),
       "reference cycle or shared object at items.items_.KeyValuePairs[1].value.guild_data_"},
  };
  // Starts from the full packaged table, so a failed load that clears or partly fills the table
  // changes the saved bytes.
  ASSERT_TRUE(util_save::load(false));
  const std::vector<uint8_t> before = *stage_data_mgr::instance().save();
  for (const bad_case& c : cases) {
    EXPECT_FALSE(stage_data_mgr::instance().load(&c.bytes)) << c.name;
    EXPECT_NE(stage_data_mgr::instance().last_error().find(c.reason), std::string::npos)
        << c.name << ": " << stage_data_mgr::instance().last_error();
    // Saved and compared after each case, so the failing name shows which input touched the table.
    EXPECT_EQ(stage_data_mgr::instance().save(), before) << c.name;
  }

  // Through the resource: false, one line naming the resource.
  const testing_content bad_content("stage_table_bad", cases[1].bytes);
  // The direct loads above may have written lines of their own; the count below is meant for this
  // load alone.
  lines_.clear();
  EXPECT_FALSE(util_save::load(false));
  ASSERT_EQ(lines_.size(), 1u);
  // rfind with position 0 matches only at the start of the line, so this is a prefix test. The
  // text belongs to cases[1], the wrong class, and depends on the order of the array.
  EXPECT_EQ(lines_[0].rfind("[util_save] data/stage: class map.stage_datx", 0), 0u) << lines_[0];
  EXPECT_EQ(stage_data_mgr::instance().save(), before);
}

}  // namespace
}  // namespace map
