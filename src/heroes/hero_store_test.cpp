// The hero table, the owned record's levels and clamps, the stores, the
// battle lists' make data, the hero rows of answers and the facade.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "abilities/ability_local_data.h"
#include "engine/diagnostics.h"
#include "heroes/hero_connect_mgr.h"
#include "heroes/hero_lists.h"
#include "heroes/hero_mgr.h"
#include "frame/scene_mgr.h"
#include "heroes/heroes_test_fixture.h"
#include "units/unit_revival_data.h"

namespace {

using hero_store = heroes_test::fixture;
using ns_unit::hero::hero_enum;
using ns_unit::hero::hero_info;
using ns_unit::hero::hero_mgr;
using team = ns_team::team_enum;

// Rows are found by their own index, so the gap at 8 answers null and does not shift the rows
// after it. Only some values of "p_e" make a hero pickable: leaving it out or giving 2 does not.
TEST_F(hero_store, table_rows_sit_at_their_position_and_read_their_keys) {
  EXPECT_EQ(table().get_data_using_index(3)->name(), "Matilda");
  EXPECT_TRUE(table().get_data_using_index(3)->pick_enable());
  EXPECT_FALSE(table().get_data_using_index(2)->pick_enable());  // no "p_e"
  EXPECT_FALSE(table().get_data_using_index(5)->pick_enable());  // "p_e" 2
  EXPECT_EQ(table().get_data_using_index(8), nullptr);           // a gap
  EXPECT_EQ(table().get_data_using_index(3)->score(), -1.0f);
  EXPECT_TRUE(table().get_data_using_index(3)->job().empty());
  EXPECT_EQ(table().get_data_using_index(3)->get_ability_item(0), nullptr);
}

// Slot 1 empty, slot 3 unusable (no ratio): the kept abilities close up.
TEST_F(hero_store, growth_abilities_keep_slot_order_without_gaps) {
  // The ability table has to be loaded first, because the hero rows refer to its entry 0.
  content_.write("data/ability", R"({"infos":[{"i":0,"t":2,"s_t":-1,"b_i":-1,"e_t":1,"i_i":0}]})");
  ASSERT_EQ(ns_ability::local_data::instance().load_data(), 1);
  content_.write("data/hero", R"({"infos":[{"i":0,"b_h":300,"ab1_i":-1,)"
                              R"("ab2_i":0,"ab2_r":0.1,"ab2_p":1,"ab2_t_t":2,"ab3_i":0,"ab3_p":1,"ab3_t_t":2,)"
                              R"("ab4_i":0,"ab4_r":0.3,"ab4_p":1,"ab4_t_t":2}]})");
  ASSERT_EQ(table().load_data(), 1);
  const auto row = table().get_data_using_index(0);
  // The ability table is emptied before the checks, so what the row kept has to stand without it.
  ns_ability::local_data::instance().dispose();
  // Slots 2 and 4 survive and move to positions 0 and 1; the ratios 0.1 and 0.3 tell which is
  // which.
  ASSERT_EQ(row->ability_dic().size(), 2u);
  EXPECT_FLOAT_EQ(row->get_ability_item(0)->ratio(), 0.1f);
  EXPECT_FLOAT_EQ(row->get_ability_item(1)->ratio(), 0.3f);
  EXPECT_EQ(row->get_ability_item(2), nullptr);
  EXPECT_EQ(row->get_ability_item(-1), nullptr);
}

TEST_F(hero_store, a_records_level_and_cap_follow_its_growth) {
  hero_info fresh(hero(1), team::MY_TEAM);
  // A fresh record has star 1, and each star is worth ten levels of cap.
  EXPECT_EQ(fresh.lv_max(), 10);
  fresh.set_exp(156);
  EXPECT_EQ(fresh.lv(), 4);
  fresh.set_exp(10'000);  // cut at the start of the cap level
  EXPECT_EQ(fresh.exp(), 3060);
  EXPECT_EQ(fresh.lv(), 10);
  EXPECT_TRUE(fresh.is_lv_max());
  // The new star lifts the cap from 10 to 20, but the experience cut off earlier is not given
  // back, so the level stays 10.
  fresh.set_star(2);
  EXPECT_EQ(fresh.lv_max(), 20);
  EXPECT_EQ(fresh.lv(), 10);
  // The nearest values outside 1 to 5 are ignored, not held at the nearer end.
  for (int bad : {0, 6}) {
    fresh.set_star(bad);
    EXPECT_EQ(fresh.star(), 2) << bad;
  }
  // The total was 3060 already, so after this call the previous and the current one agree.
  fresh.set_exp(3060);
  EXPECT_EQ(fresh.prev_exp(), fresh.exp());

  // Index 8 has no table row: the level stays at its floor of 1, while a cap of 0 makes the record
  // count as full, so it cannot grow.
  hero_info no_row(hero(8), team::MY_TEAM);
  EXPECT_EQ(no_row.lv(), 1);
  EXPECT_EQ(no_row.lv_max(), 0);
  EXPECT_TRUE(no_row.is_lv_max());
}

TEST_F(hero_store, server_rows_repair_the_star_and_end_at_the_cap) {
  hero_info row(hero(1), team::MY_TEAM);
  // Star 7 is out of range and falls back to 1, not to 5. The injury time of 0 means unhurt.
  ASSERT_TRUE(row.load_from_server(500, 7, 0, 0, 0, 0, 0, true));
  EXPECT_EQ(row.star(), 1);
  EXPECT_FALSE(row.is_injury());
  // The largest total used to hang the level rule; it ends at the cap's start.
  hero_info huge(hero(1), team::MY_TEAM);
  ASSERT_TRUE(huge.load_from_server(std::numeric_limits<int32_t>::max(), 1, 0, 0, 0, 0, -1, false));
  EXPECT_EQ(huge.lv(), 10);
  EXPECT_EQ(huge.exp(), 3060);
  // Loading sets the previous level as well, so a loaded hero does not look as if it had just
  // gained levels.
  EXPECT_EQ(huge.prev_lv(), 10);
}

// A server's growth levels outside their ranges are held at the nearer end,
// each with one diagnostics line, before the cap's sum or the growth table's
// walk uses them; the answers' setters hold the top the same way.
TEST_F(hero_store, server_growth_levels_are_held_to_their_ranges_and_said_so) {
  // The sink writes into this local vector, so it has to be taken off again before the test
  // returns.
  std::vector<std::string> lines;
  engine::set_diagnostic_sink([&](std::string_view, std::string_view in_text) { lines.emplace_back(in_text); });
  constexpr int32_t MAX = std::numeric_limits<int32_t>::max();
  constexpr int32_t MIN = std::numeric_limits<int32_t>::min();
  struct row {
    int32_t awakening, gold, transcendence;
    int32_t held_awakening, held_gold, held_transcendence;
    size_t lines;
  };
  // The cases are both extremes, one step above each top, the exact tops, and a single bad value.
  // Only values that had to be moved produce a line, hence 3, 3, 3, 0 and 1.
  for (const row& r : {row{MAX, MAX, MAX, 2, 10, 4, 3}, row{MIN, MIN, MIN, 0, 0, 0, 3}, row{3, 11, 5, 2, 10, 4, 3},
                       row{2, 10, 4, 2, 10, 4, 0}, row{1, 0, MAX, 1, 0, 4, 1}}) {
    SCOPED_TRACE(r.awakening);
    lines.clear();
    hero_info hero_row(hero(1), team::MY_TEAM);
    ASSERT_TRUE(hero_row.load_from_server(0, 5, r.awakening, r.gold, r.transcendence, 0, -1, false));
    EXPECT_EQ(hero_row.awakening(), r.held_awakening);
    EXPECT_EQ(hero_row.gold_awakening(), r.held_gold);
    EXPECT_EQ(hero_row.transcedence(), r.held_transcendence);
    // Star 5 gives 50. The exact tops add 20, 30 and 40 for a cap of 140; the last case gives 50 +
    // 10 + 0 + 40 = 100.
    EXPECT_EQ(hero_row.lv_max(), 50 + 10 * r.held_awakening + 3 * r.held_gold + 10 * r.held_transcendence);
    EXPECT_EQ(lines.size(), r.lines);
  }
  lines.clear();
  hero_info answered(hero(1), team::MY_TEAM);
  // The setters go through the same limits and report too, one line each.
  answered.set_transcedence(MAX);
  answered.set_awakening(MAX);
  EXPECT_EQ(answered.transcedence(), 4);
  EXPECT_EQ(answered.awakening(), 2);
  EXPECT_EQ(lines.size(), 2u);
  // Negative experience and cards are held at 0.
  hero_info negative(hero(1), team::MY_TEAM);
  ASSERT_TRUE(negative.load_from_server(MIN, 1, 0, 0, 0, MIN, -1, false));
  EXPECT_EQ(negative.exp(), 0);
  EXPECT_EQ(negative.card(), 0);
  engine::set_diagnostic_sink(nullptr);
}

TEST_F(hero_store, stores_add_heroes_cards_and_experience) {
  int refreshed = 0;
  auto sub = hero_mgr::instance().event_refresh.connect([&](hero_enum::index) { ++refreshed; });
  ASSERT_TRUE(my().add_item(hero(3), false, false));
  // Adding an owned hero again turns into a card: the store still counts one hero, and the refresh
  // event fires both times.
  ASSERT_TRUE(my().add_item(hero(3), false, false));
  EXPECT_EQ(my().count(), 1);
  EXPECT_EQ(my().get_item(hero(3))->card(), 1);
  EXPECT_EQ(refreshed, 2);
  // Hero 8 has no table row, so nothing is stored and no event goes out.
  EXPECT_FALSE(my().add_item(hero(8), false, false));
  EXPECT_EQ(refreshed, 2);

  // Server rows: unknown and repeated heroes are dropped.
  EXPECT_FALSE(my().load_from_server(hero(3), 999, 5, 0, 0, 0, 0, 0, false));
  EXPECT_FALSE(my().load_from_server(hero(9), 0, 1, 0, 0, 0, 0, 0, false));
  // Still 0, so the refused repeat did not overwrite the record with its 999.
  EXPECT_EQ(my().get_exp(hero(3)), 0);

  // Ten short of the cap's 3060: of the 500 offered only 10 are taken, and the call returns that
  // gain. Once at the cap it returns -1, the same answer as for hero 6, who is not owned.
  my().get_item(hero(3))->set_exp(3050);
  EXPECT_EQ(my().add_exp(hero(3), 500, false, 0, 0, 0, false), 10);
  EXPECT_EQ(my().get_exp(hero(3)), 3060);
  EXPECT_EQ(my().add_exp(hero(3), 500, false, 0, 0, 0, false), -1);
  EXPECT_EQ(my().add_exp(hero(6), 5, false, 0, 0, 0, false), -1);
  // A side of NONE falls back to the player's own store.
  EXPECT_EQ(&ns_unit::hero::hero_info_mgr::get_info_mgr(team::NONE), &my());
  EXPECT_EQ(my().default_hero_index(), hero(3));
}

TEST_F(hero_store, the_smallest_injury_leads_the_countdown) {
  // An empty store answers -1, which differs from the 0 given when heroes exist but none is hurt.
  EXPECT_EQ(my().injury_cooltime_min(), -1);
  for (auto [index, injury] : {std::pair{1, 0}, std::pair{3, 30}, std::pair{6, 12}})
    my().load_from_server(hero(index), 0, 1, 0, 0, 0, 0, injury, false);
  // Hero 1 has 0 and is left out as unhurt, so the smallest of 30 and 12 leads.
  EXPECT_EQ(my().injury_cooltime_min(), 12);
  // No time passed, so nothing is reduced.
  EXPECT_FALSE(my().reduce_injury_cooltime(0));
  my().get_item(hero(3))->set_injury_cooltime(0);
  my().get_item(hero(6))->set_injury_cooltime(0);
  EXPECT_EQ(my().injury_cooltime_min(), 0);
  EXPECT_FALSE(my().check_start_injury_timer());
}

TEST_F(hero_store, level_only_make_data_grows_by_level_band) {
  link_test_factory();
  ns_unit::hero::enemy_hero_list list;
  struct row {
    int lv, star, awakening, transcedence;
  };
  // Each growth is the least whose cap reaches the level: 55 needs 50 + 10, so awakening 1; 70 is
  // just reached with awakening 2; 71 needs the first transcendence.
  for (const row& r : {row{1, 1, 0, 0}, row{20, 2, 0, 0}, row{50, 5, 0, 0}, row{55, 5, 1, 0}, row{70, 5, 2, 0},
                       row{71, 5, 2, 1}}) {
    const auto data = list.make_data(3, r.lv);
    ASSERT_TRUE(data) << r.lv;
    EXPECT_EQ(data->star(), r.star) << r.lv;
    EXPECT_EQ(data->awakening_lv(), r.awakening) << r.lv;
    EXPECT_EQ(data->transcedence_lv(), r.transcedence) << r.lv;
  }
  EXPECT_FALSE(list.make_data(3, 0));
  EXPECT_FALSE(list.make_data(-1, 10));
  // The six makes in the loop used 1001 to 1006, and the two refused calls took no id.
  EXPECT_EQ(list.make_data(3, 10)->id(), 1007);  // the enemy side counts from 1000
  EXPECT_FALSE(list.make_tower_data(3, 10, -1, 0));
  EXPECT_EQ(list.make_tower_data(3, 10, 4, 2)->tower_floor(), 2);
}

TEST_F(hero_store, owned_make_data_refuses_a_full_party_unless_forced) {
  ns_unit::hero::my_hero_list unlinked;
  my().add_item(hero(1), false, false);
  EXPECT_FALSE(unlinked.make_data(1, false, false, -1));  // no factory yet

  link_test_factory();
  ns_unit::hero::my_hero_list list;
  // Hero 1 is owned already and only gains a card here. Eight heroes are then available for seven
  // places.
  for (int i : {0, 1, 3, 4, 5, 6, 7, 31}) my().add_item(hero(i), false, false);
  for (int i : {0, 1, 3, 4, 5, 6, 7}) {
    const auto data = list.make_data(i, false, false, -1);
    ASSERT_TRUE(data) << i;
    // Making data does not take a place by itself; the party fills up only as the ids are added.
    list.add_unit_id(data->id());
  }
  EXPECT_FALSE(list.make_data(31, false, false, -1));
  // Force lifts the limit on party size, but not the ban on the same hero twice.
  EXPECT_FALSE(list.make_data(1, false, true, -1));  // already in the list
  const auto joker = list.make_data_during_battle(31);
  ASSERT_TRUE(joker);
  EXPECT_EQ(joker->lv(), 1);
  EXPECT_EQ(joker->id(), joker->squad_id());
  // With the store emptied, a forced make still works: the star falls back to 1 and the level
  // comes from the argument.
  my().reset();
  const auto unowned = list.make_data(2, false, true, 15);
  ASSERT_TRUE(unowned);
  EXPECT_EQ(unowned->star(), 1);
  EXPECT_EQ(unowned->lv(), 15);
}

// A dead hero comes back by its side's rule. Owned records are fresh
// (level 1, star 1), the dead hero had grown: the levels show whose rule ran.
TEST_F(hero_store, each_side_revives_a_hero_by_its_own_rule) {
  link_test_factory();
  const auto dead = [](int in_hero, float in_hp_ratio = 1.0f) {
    ns_unit::unit_revival_data record(nullptr, 0.0f);
    record.unit_type_ = ns_unit::unit_enum::HERO;
    record.unit_index_ = in_hero;
    record.lv_ = 40;
    record.awakening_lv_ = 1;
    record.transcedence_lv_ = 0;
    record.star_ = 4;
    record.hp_ratio_ = in_hp_ratio;
    return record;
  };
  for (int i : {0, 1, 3, 4, 5, 6, 7}) my().add_item(hero(i), false, false);
  // The opponent owns hero 3 and not hero 2, which the arena checks at the end depend on.
  ns_unit::hero::hero_info_mgr_enemy::instance().add_item(hero(3), false, false);

  ns_unit::hero::my_hero_list mine;
  // The player's side revives from the owned record, so level 1 and star 1 replace the 40 and 4
  // the dead hero had.
  const auto again = mine.make_revival_data(dead(3));
  ASSERT_TRUE(again);
  EXPECT_EQ(std::make_pair(again->lv(), again->star()), std::make_pair(1, 1));
  EXPECT_FALSE(mine.make_revival_data(dead(2)));        // not owned
  EXPECT_FALSE(mine.make_revival_data(dead(3, 0.0f)));  // no hp share
  EXPECT_FALSE(mine.make_revival_data(dead(-1)));
  // Six listed heroes leave one place, so the revival still fits; the joker then takes it and the
  // same call is refused.
  for (int i : {0, 1, 4, 5, 6, 7}) mine.add_unit_id(mine.make_data(i, false, false, -1)->id());
  EXPECT_TRUE(mine.make_revival_data(dead(3)));
  mine.add_unit_id(mine.make_data(31, false, true, -1)->id());  // a joker makes the seventh
  EXPECT_FALSE(mine.make_revival_data(dead(3)));

  ns_unit::hero::enemy_hero_list foes;
  // Outside the arena the enemy side goes by the dead hero's own values and needs no owned record,
  // so hero 2 comes back at level 40.
  const auto in_stage = foes.make_revival_data(dead(2));
  ASSERT_TRUE(in_stage);
  EXPECT_EQ(std::make_tuple(in_stage->lv(), in_stage->awakening_lv(), in_stage->star()), std::make_tuple(40, 1, 4));
  engine::game_object* scenes = engine::create_object("scene_mgr");
  // In this scene the enemy side switches to the opponent's store: hero 3 returns at its owned
  // level 1, and hero 2 is refused.
  scenes->add_component<ns_scene::scene_mgr>()->reset_scene(ns_scene::scene_enum::PVP_BASIC);
  const auto in_arena = foes.make_revival_data(dead(3));
  ASSERT_TRUE(in_arena);
  EXPECT_EQ(std::make_pair(in_arena->lv(), in_arena->star()), std::make_pair(1, 1));
  EXPECT_FALSE(foes.make_revival_data(dead(2)));  // the opponent does not own it
  engine::destroy(scenes);
}

TEST_F(hero_store, hero_rows_put_transcendence_before_gold_awakening) {
  // Field 1 holds 1, and two rows of nine fields follow it, fields 2 to 10 and 11 to 19. The
  // reader has to leave the index on field 20, where the next part of an answer would begin.
  const lib_network::packet fields{"0", "1", "3", "1200", "4", "0", "1", "2", "5", "0", "1",
                                   "3", "9",  "1", "0", "0", "0", "0", "0", "0", "end"};
  int index = 1;
  ASSERT_TRUE(ns_unit::hero::hero_connect_mgr::instance().hero_retrieve(&fields, index));
  EXPECT_EQ(fields[static_cast<size_t>(index)], "end");
  const auto info = my().get_item(hero(3));
  ASSERT_TRUE(info);
  EXPECT_EQ(info->exp(), 1200);
  EXPECT_EQ(info->star(), 4);
  EXPECT_EQ(info->awakening(), 0);
  // The row has 1 and then 2 after the awakening; the two differ so that reading them in the wrong
  // order would show.
  EXPECT_EQ(info->transcedence(), 1);
  EXPECT_EQ(info->gold_awakening(), 2);
  EXPECT_EQ(info->card(), 5);
  EXPECT_FALSE(info->is_injury());
  EXPECT_TRUE(info->is_new());
  // The second row names hero 3 again with 9 experience. It is consumed, or the index would stop
  // short, but the 1200 stays.
  EXPECT_EQ(my().count(), 1);  // the repeated row is skipped
}

TEST_F(hero_store, the_facade_answers_from_the_table) {
  hero_mgr& heroes = hero_mgr::instance();
  EXPECT_EQ(heroes.get_ui_path(3), "prefab/unit/hero/ui/hero_3");
  // Hero 2 has a row but is not pickable and hero 8 has no row; both answer with an empty path.
  EXPECT_EQ(heroes.get_ui_path(2), "");
  EXPECT_EQ(heroes.get_ui_path(8), "");
  EXPECT_TRUE(heroes.is_tanker(4));
  EXPECT_FALSE(heroes.is_pick_enable_when_tuto(hero_enum::GOLDY));
  EXPECT_EQ(heroes.get_pic(-1), nullptr);
  EXPECT_TRUE(heroes.set_score(3, 4.2f));
  EXPECT_FLOAT_EQ(heroes.get_score(3), 4.2f);

  // True as long as a pickable hero is still missing from the store; these seven complete the set,
  // without heroes 2 and 5, who cannot be picked.
  EXPECT_TRUE(heroes.has_pick_enable_hero());
  for (int i : {0, 1, 3, 4, 6, 7, 31}) my().add_item(hero(i), false, false);
  EXPECT_FALSE(heroes.has_pick_enable_hero());

  hero_info seen(hero(3), team::MY_TEAM);
  // The record is no longer new, so clearing the mark changes nothing: the call answers false and
  // no refresh goes out.
  seen.set_is_new(false);
  int refreshed = 0;
  auto sub = heroes.event_refresh.connect([&](hero_enum::index) { ++refreshed; });
  EXPECT_FALSE(heroes.set_new_false(&seen));
  EXPECT_EQ(refreshed, 0);

  EXPECT_FALSE(heroes.dispatch_compose_select(hero(3), 0));  // nobody listens
  int counted = -1;
  auto picker = heroes.event_compose_select.connect([&](hero_enum::index, int32_t in_count) { counted = in_count; });
  // A count of 0 is a valid choice and reaches the listener, while -1 is refused even though
  // someone listens.
  EXPECT_TRUE(heroes.dispatch_compose_select(hero(3), 0));
  EXPECT_EQ(counted, 0);
  EXPECT_FALSE(heroes.dispatch_compose_select(hero(3), -1));
}

}  // namespace
