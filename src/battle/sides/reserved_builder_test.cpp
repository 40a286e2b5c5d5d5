// The reserved-list builders: counts from the stage entries, towers, defense
// objects, the challenge modes, the parties and the scenes without a builder.
#include <gtest/gtest.h>

#include <algorithm>

#include "battle/sides/reserved_builder_enemy.h"
#include "battle/sides/reserved_builder_game.h"
#include "battle/sides/reserved_builder_modes.h"
#include "battle/sides/reserved_builder_party.h"
#include "battle/sides/reserved_counts.h"
#include "battle/sides/sides_test_fixture.h"
#include "frame/scene_enum.h"
#include "units/game_obj_enum.h"

namespace ns_team::testing_support {
namespace {

using ns_unit::game_obj::game_obj_enum;
using ns_scene::scene_enum;
constexpr int DEFENSE = static_cast<int>(team_battle_type::DEFENSE);

// The stage level 1 equals the level append_stage plays, so no entry is left out for being below
// it.
map::stage_unit_data entry(unit_enum::unit_type in_type, int32_t in_index, int32_t in_min = -1, int32_t in_max = -1) {
  map::stage_unit_data made;
  made.data_.type_ = in_type;
  made.data_.index_ = in_index;
  made.stage_lv_ = 1;
  made.count_min_ = in_min;
  made.count_max_ = in_max;
  return made;
}

// A tower of the given number of floors with monster 60 standing on it.
map::stage_unit_data tower_entry(int32_t in_floors) {
  auto made = entry(unit_enum::TOWER, 0);
  made.tower_unit_type_ = unit_enum::MONSTER;
  made.tower_unit_index_ = 60;
  made.tower_floor_ = in_floors;
  return made;
}

// Gives each test two fake sides, whose maker sets decide which monsters are bosses, dwarfs or
// immobile and which heroes are refused. Tests fill a side through a builder and then read its
// list back.
class reserved_builder_test : public ::testing::Test {
 protected:
  // The links live in a shared instance and some tests set lambdas that capture their locals by
  // reference. Without the reset a later test could call one after those locals are gone.
  void TearDown() override { reserved_mode_links::instance().reset_to_defaults(); }
  // The records of the list as (type, index) in list order.
  std::vector<std::pair<int, int32_t>> kinds() const {
    std::vector<std::pair<int, int32_t>> out;
    for (const auto& each : enemy_.reserved_.items()) out.emplace_back(each->unit_type(), each->index());
    return out;
  }
  int32_t count_of(int in_type, int32_t in_index) const {
    const auto all = kinds();
    return static_cast<int32_t>(std::count(all.begin(), all.end(), std::pair<int, int32_t>{in_type, in_index}));
  }
  // Plays the entries at stage level 1 and enemy level 5, keyed 0, 1, 2 in the order given.
  // in_normal_count is the count for entries without their own.
  void append_stage(std::initializer_list<map::stage_unit_data> in_entries, int32_t in_normal_count = 4) {
    map::stage_data stage(1);
    int32_t key = 0;
    for (const auto& each : in_entries) stage.enemy_items().add(key++, std::make_shared<map::stage_unit_data>(each));
    util_make_reserved_game::append_stage(enemy_, stage, {1, 5, in_normal_count});
  }

  fake_side enemy_{team_enum::ENEMY_TEAM};
  fake_side my_{team_enum::MY_TEAM};
};

TEST_F(reserved_builder_test, an_entry_count_comes_from_its_own_range_or_the_shared_count) {
  // A maximum of 0 means the entry has no range of its own, so the shared count 4 is used.
  EXPECT_EQ(reserved_counts::entry_count(entry(unit_enum::MONSTER, 1, -1, 0), 4), 4);
  std::set<int32_t> seen;
  // The range 0 to 3 must never give 0, since an entry with its own range brings at least one
  // unit. 200 draws are plenty to see each of the three remaining values.
  for (int i = 0; i < 200; ++i) seen.insert(reserved_counts::entry_count(entry(unit_enum::MONSTER, 1, 0, 3), 4));
  EXPECT_EQ(seen, (std::set<int32_t>{1, 2, 3}));
  // With the minimum above the maximum, 5 and 3, the maximum wins.
  EXPECT_EQ(reserved_counts::entry_count(entry(unit_enum::MONSTER, 1, 5, 3), 4), 3);
  diagnostics_lines lines;
  EXPECT_EQ(reserved_counts::entry_count(entry(unit_enum::MONSTER, 1, 2000000, 2000000), 4), 150);
  EXPECT_TRUE(lines.has("count_max_ 2000000 clamped to 150"));
}

TEST_F(reserved_builder_test, a_stage_without_own_counts_uses_its_shared_count_and_a_damaged_count_is_clamped) {
  diagnostics_lines lines;
  // Monster 2 has no range and takes the shared 4, while monster 3 is cut to the limit and
  // reported, so one damaged entry does not disturb the other.
  append_stage({entry(unit_enum::MONSTER, 2, -1, 0), entry(unit_enum::MONSTER, 3, 99999999, 99999999)});
  EXPECT_EQ(count_of(unit_enum::MONSTER, 2), 4);
  EXPECT_EQ(count_of(unit_enum::MONSTER, 3), reserved_counts::ENEMY_MAX_COUNT);
  EXPECT_TRUE(lines.has("count_max_ 99999999 clamped to 150"));
}

TEST_F(reserved_builder_test, a_tower_is_its_root_cube_its_lower_cubes_then_its_standing_unit) {
  struct row {
    int32_t floors;
    std::vector<int32_t> record_floors;  // root first, standing unit last
  };
  // With three floors the root cube is on floor 2, the lower cubes on 0 and 1, and the standing
  // unit on 3, one above the top cube. Zero floors make no record at all, not even the standing
  // unit.
  for (const row& each : {row{0, {}}, row{1, {0, 1}}, row{3, {2, 0, 1, 3}}}) {
    enemy_.reserved_.clear();
    util_make_reserved_game::make_tower_internal(enemy_, tower_entry(each.floors), 5);
    std::vector<int32_t> floors;
    for (const auto& record : enemy_.reserved_.items()) floors.push_back(record->tower_floor());
    EXPECT_EQ(floors, each.record_floors) << each.floors << " floors";
    // Zero floors leave the list empty, and front and back below need at least one record.
    if (floors.empty()) continue;
    const auto& items = enemy_.reserved_.items();
    EXPECT_EQ(items.front()->tower_id(), items.front()->id()) << "the root is its own tower";
    // Every record carries the root's id as its tower id, which ties the cubes and the standing
    // unit together.
    for (const auto& record : items) EXPECT_EQ(record->tower_id(), items.front()->id());
    EXPECT_EQ(items.back()->unit_type(), unit_enum::MONSTER);
  }
  diagnostics_lines lines;
  enemy_.reserved_.clear();
  util_make_reserved_game::make_tower_internal(enemy_, tower_entry(1000000), 5);
  // 32 cubes plus the standing unit make 33 records.
  EXPECT_EQ(enemy_.reserved_.size(), reserved_counts::TOWER_FLOOR_MAX + 1);
  EXPECT_TRUE(lines.has("tower_floor_ 1000000 clamped to 32"));
}

TEST_F(reserved_builder_test, an_immobile_boss_takes_the_black_balls_place_and_comes_first) {
  enemy_.battle_type_ = DEFENSE;
  enemy_.maker_.bosses_.insert({unit_enum::MONSTER, 9});
  enemy_.maker_.immobile_.insert({unit_enum::MONSTER, 9});
  // The boss is given second to show that it is moved ahead of monster 1, whose range 1 to 1 fixes
  // its count so that the whole list can be compared.
  append_stage({entry(unit_enum::MONSTER, 1, 1, 1), entry(unit_enum::MONSTER, 9)});
  using k = std::pair<int, int32_t>;
  EXPECT_EQ(kinds(), (std::vector<k>{{unit_enum::GAME_OBJ, game_obj_enum::DEFENSE_TOWER_BALL_UP},
                                     {unit_enum::GAME_OBJ, game_obj_enum::DEFENSE_TOWER_BALL_DOWN},
                                     {unit_enum::MONSTER, 9},
                                     {unit_enum::MONSTER, 1}}));
  // The same boss, no longer immobile, leaves the black ball in its place at the front.
  enemy_.reserved_.clear();
  enemy_.maker_.immobile_.clear();
  append_stage({entry(unit_enum::MONSTER, 9)});
  EXPECT_EQ(kinds().front(), (k{unit_enum::GAME_OBJ, game_obj_enum::BLACK_BALL}));
}

// Hero 3 could be made but is never reached after hero 2 is refused. A party behaves differently:
// there a refused hero is passed over and the next one is tried.
TEST_F(reserved_builder_test, a_hero_entry_that_cannot_be_made_ends_the_hero_pass) {
  enemy_.maker_.refused_heroes_.insert(2);
  append_stage({entry(unit_enum::HERO, 1), entry(unit_enum::HERO, 2), entry(unit_enum::HERO, 3)});
  EXPECT_EQ(count_of(unit_enum::HERO, 1), 1);
  EXPECT_EQ(count_of(unit_enum::HERO, 3), 0);
}

TEST_F(reserved_builder_test, the_infinity_tower_shares_150_among_its_monsters) {
  enemy_.battle_type_ = DEFENSE;
  enemy_.maker_.bosses_.insert({unit_enum::MONSTER, 7});
  enemy_.maker_.dwarfs_.insert(6);
  infinity_tower_source source{100, 100, {1, 2, 3, 4, 5, 6, 7}};
  // The lambda captures source by reference, so the later assignments to source change what the
  // next make reads without setting the link again.
  reserved_mode_links::instance().infinity_tower = [&] { return source; };
  ASSERT_TRUE(util_make_reserved_infinity_tower::make(enemy_));
  EXPECT_EQ(count_of(unit_enum::GAME_OBJ, game_obj_enum::BLACK_BALL), 0) << "floor 100 is a big boss floor";
  EXPECT_EQ(count_of(unit_enum::GAME_OBJ, game_obj_enum::DEFENSE_TOWER_BALL_UP), 1);
  // 150 shared among seven list elements is 21.4, rounded up to 22. The dwarf and the boss are
  // part of the seven, yet come only 10 times and once.
  EXPECT_EQ(count_of(unit_enum::MONSTER, 1), 22);
  EXPECT_EQ(count_of(unit_enum::MONSTER, 6), 10);
  EXPECT_EQ(count_of(unit_enum::MONSTER, 7), 1);

  enemy_.reserved_.clear();
  source = {7, 7, {}};
  ASSERT_TRUE(util_make_reserved_infinity_tower::make(enemy_)) << "a floor without monsters appends none";
  EXPECT_EQ(count_of(unit_enum::GAME_OBJ, game_obj_enum::BLACK_BALL), 1);
  // The three records are the black ball and the two ball towers.
  EXPECT_EQ(enemy_.reserved_.size(), 3);
  // Floor 0 is refused although the enemy level and the monster list are usable.
  source = {0, 1, {1}};
  EXPECT_FALSE(util_make_reserved_infinity_tower::make(enemy_));
}

TEST_F(reserved_builder_test, dark_eye_caps_dwarfs_at_ten_and_brings_bosses_once) {
  enemy_.maker_.bosses_.insert({unit_enum::MONSTER, 3});
  enemy_.maker_.dwarfs_.insert(2);
  reserved_mode_links::instance().dark_eye = [](int32_t) {
    // Stage level 1, monster level 4 and a count of 25; the -1 in the list stands for no monster
    // and is skipped.
    return std::optional<dark_eye_source>({1, 4, 25, {1, -1, 2, 3}});
  };
  ASSERT_TRUE(util_make_reserved_dark_eye::make(enemy_, scene_enum::DARK_EYE_RUBY));
  EXPECT_EQ(kinds().front(), (std::pair<int, int32_t>{unit_enum::GAME_OBJ, game_obj_enum::DARK_EYE}));
  EXPECT_EQ(count_of(unit_enum::GAME_OBJ, game_obj_enum::DEFENSE_TOWER_BALL_DOWN), 5);
  EXPECT_EQ(count_of(unit_enum::MONSTER, 1), 25);
  EXPECT_EQ(count_of(unit_enum::MONSTER, 2), 10);
  EXPECT_EQ(count_of(unit_enum::MONSTER, 3), 1);
  // An empty link counts as no data, so make answers false instead of calling it.
  reserved_mode_links::instance().dark_eye = {};
  EXPECT_FALSE(util_make_reserved_dark_eye::make(enemy_, scene_enum::DARK_EYE_RUBY));
}

TEST_F(reserved_builder_test, the_boss_dungeon_needs_three_distinct_boss_ingredient_monsters) {
  enemy_.maker_.ingredients_ = {1, 2, 3};
  dungeon_source source{2, 10, {entry(unit_enum::MONSTER, 1), entry(unit_enum::MONSTER, 2)}};
  reserved_mode_links::instance().dungeon = [&](int32_t) { return source; };
  using kind = util_make_reserved_dungeon::kind;
  // Answers true with nothing appended: the levels are valid, and an empty pick is not a failure
  // of the mode.
  EXPECT_TRUE(util_make_reserved_dungeon::make(enemy_, kind::BOSS, scene_enum::DUNGEON_BOSS));
  EXPECT_TRUE(enemy_.reserved_.empty()) << "under three entries";
  // Three entries pass the size check, but they hold only monsters 1 and 2. The third pick fails
  // 300 times in a row, and the two picks already made are dropped as well.
  source.enemy_items.push_back(entry(unit_enum::MONSTER, 1));
  EXPECT_TRUE(util_make_reserved_dungeon::make(enemy_, kind::BOSS, scene_enum::DUNGEON_BOSS));
  EXPECT_TRUE(enemy_.reserved_.empty()) << "two distinct monsters only";
  // With monster 3 added all three must be picked, in any order, so the test checks counts and not
  // positions.
  source.enemy_items.push_back(entry(unit_enum::MONSTER, 3));
  EXPECT_TRUE(util_make_reserved_dungeon::make(enemy_, kind::BOSS, scene_enum::DUNGEON_BOSS));
  EXPECT_EQ(enemy_.reserved_.size(), 3);
  for (int32_t index : {1, 2, 3}) EXPECT_EQ(count_of(unit_enum::MONSTER, index), 1);
  source.last_play_lv = -1;
  EXPECT_FALSE(util_make_reserved_dungeon::make(enemy_, kind::BOSS, scene_enum::DUNGEON_BOSS));
}

TEST_F(reserved_builder_test, the_arena_fields_its_last_injured_hero_alone_when_all_are_injured) {
  soldier_record_args soldier;
  soldier.soldier_index = 5;
  const reserved_party party{10, {{1, true, {soldier}}, {2, true, {soldier}}}};
  ASSERT_TRUE(util_make_reserved_pvp::make_party(enemy_, party, true));
  // One record shows both rules at once: hero 2 is the last injured in slot order, and its soldier
  // is left out.
  ASSERT_EQ(enemy_.reserved_.size(), 1);
  EXPECT_EQ(enemy_.reserved_.items()[0]->index(), 2);
  EXPECT_FALSE(util_make_reserved_my::make_party(my_, party, true)) << "my side has no such fallback";
  EXPECT_TRUE(my_.reserved_.empty());
}

TEST_F(reserved_builder_test, a_defending_party_lists_its_defense_objects_then_each_hero_with_its_soldiers) {
  my_.battle_type_ = DEFENSE;
  soldier_record_args soldier;
  soldier.soldier_index = 5;
  // Hero 1 has two soldiers and hero 2 none, with a highest level of 10 that the defense objects
  // take over.
  const reserved_party party{10, {{1, false, {soldier, soldier}}, {2, false, {}}}};
  ASSERT_TRUE(util_make_reserved_my::make_party(my_, party, false));
  const auto& items = my_.reserved_.items();
  // Four defense objects, hero 1 with two soldiers, and hero 2 make 4 + 3 + 1 = 8 records.
  ASSERT_EQ(items.size(), 8u);
  EXPECT_EQ(items[0]->index(), game_obj_enum::CRYSTAL);
  // The crystal belongs to no squad, unlike the tower checked below, which has the defense squad
  // id.
  EXPECT_EQ(items[0]->squad_id(), -1);
  EXPECT_EQ(items[3]->index(), game_obj_enum::DEFENSE_TOWER_DOWN);
  EXPECT_EQ(items[3]->squad_id(), util_make_reserved_abstract::SQUAD_ID_DEFENSE_OBJ);
  EXPECT_EQ(items[3]->lv(), 10);
  EXPECT_EQ(items[4]->unit_type(), unit_enum::HERO);
  // The soldiers carry the id and squad of the hero just before them, not of the one that follows.
  for (size_t i : {5u, 6u}) {
    EXPECT_EQ(items[i]->unit_type(), unit_enum::SOLDIER);
    EXPECT_EQ(items[i]->maker_id(), items[4]->id());
    EXPECT_EQ(items[i]->squad_id(), items[4]->squad_id());
  }
  EXPECT_EQ(items[7]->index(), 2);
}

// Checks one scene of several modes, then that a scene of mode NONE makes the builder answer false
// and append nothing.
TEST_F(reserved_builder_test, scenes_without_a_builder_leave_the_enemy_list_empty) {
  using mode = util_make_reserved_enemy::mode;
  EXPECT_EQ(util_make_reserved_enemy::mode_of_scene(scene_enum::STORY_CINEMA_INTRO), mode::NONE);
  EXPECT_EQ(util_make_reserved_enemy::mode_of_scene(scene_enum::GUILD_BATTLE), mode::PVP);
  EXPECT_EQ(util_make_reserved_enemy::mode_of_scene(scene_enum::DARK_EYE_STAR_STONE), mode::DARK_EYE);
  EXPECT_EQ(util_make_reserved_enemy::mode_of_scene(scene_enum::GUILD_BATTLE_MONSTER), mode::GAME);
  EXPECT_FALSE(util_make_reserved_enemy::make_for_scene(enemy_, scene_enum::STORY_CINEMA_INTRO, 4));
  EXPECT_TRUE(enemy_.reserved_.empty());
}

}  // namespace
}  // namespace ns_team::testing_support
