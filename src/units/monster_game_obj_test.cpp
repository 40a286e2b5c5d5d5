// Monsters and battlefield objects: the packaged tables and their row checks,
// the boss and summon lists, summoned monster stats, and the objects' own
// rules (cube floors, refused summons).
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "engine/diagnostics.h"
#include "engine/physics.h"
#include "engine/templates.h"
#include "frame/battle_mgr.h"
#include "frame/test_content_dir.h"
#include "units/game_obj_factory.h"
#include "units/game_obj_list.h"
#include "units/game_obj_local_data.h"
#include "units/game_obj_mgr.h"
#include "units/game_obj_units.h"
#include "units/monster_catalogue.h"
#include "units/monster_factory.h"
#include "units/monster_kinds.h"
#include "units/monster.h"
#include "units/monster_list.h"
#include "units/monster_local_data.h"
#include "units/monster_mgr.h"
#include "units/unit_battle_test_fixture.h"
#include "units/unit_pool.h"

namespace ns_unit {
namespace {

using ns_team::team_enum;
using namespace ns_unit::monster;
using namespace ns_unit::game_obj;

// Collects each diagnostic as one line, tag first, for as long as the object lives.
class diagnostics_capture {
 public:
  diagnostics_capture() {
    // The sink holds a pointer to this object, so the destructor has to replace it before the
    // lines are gone.
    engine::set_diagnostic_sink([this](std::string_view in_tag, std::string_view in_text) {
      lines.push_back(std::string(in_tag) + " " + std::string(in_text));
    });
  }
  ~diagnostics_capture() { engine::set_diagnostic_sink({}); }
  std::vector<std::string> lines;
};

// Loads both packaged tables before each test, so rows a test loaded for itself do not reach the
// next one. load_data answers 1 on success.
class monster_game_obj_test : public testing_support::unit_battle_test {
 protected:
  void SetUp() override {
    unit_battle_test::SetUp();
    ASSERT_EQ(monster::local_data::instance().load_data(), 1);
    ASSERT_EQ(game_obj::local_data::instance().load_data(), 1);
  }
};

// Pins answers of the packaged table itself, so a change to the game data can fail this test
// without any code change.
TEST_F(monster_game_obj_test, packaged_monster_rows_answer_kinds_and_lists) {
  monster_mgr& monsters = monster_mgr::instance();
  const auto skeleton = monsters.get_data(monster_enum::SKELETON);
  ASSERT_TRUE(skeleton);
  EXPECT_EQ(skeleton->filename(), "skeleton");
  EXPECT_EQ(skeleton->default_dir(), unit_enum::dir::LEFT);
  EXPECT_TRUE(monsters.is_boss(monster_enum::SLIME_KING));
  EXPECT_FALSE(monsters.get_data(monster_enum::DUST));  // a null gap
  // DWARF is in the faces_right list and the skeleton above is not, which covers both outcomes of
  // set_dir.
  EXPECT_EQ(monsters.get_data(monster_enum::DWARF)->default_dir(), unit_enum::dir::RIGHT);
  auto& table = monster::local_data::instance();
  // The slime king may not be summoned; the martin king joins only when
  // allowed; the fire mountain's spirit is a boss too.
  EXPECT_EQ(table.get_boss_index_list(false, false, true),
            (std::vector<int32_t>{1, 12, 14, 29, 30, 45, 47, 48, 49, 50, 52, 53, 54, 55, 56, 57, 58, 65, 74, 75, 79, 94, 98}));
  // Against the list above, switching on the first two arguments removes 29, 30, 45, 74, 75, 94
  // and 98 and adds nothing.
  EXPECT_EQ(table.get_boss_index_list(true, true, true), (std::vector<int32_t>{1, 12, 14, 47, 48, 49, 50, 52, 53, 54, 55, 56, 57, 58, 65, 79}));
  const std::vector<int32_t> normal = table.get_normal_index_list_for_summon(-1, -1);
  // Just the first eight entries are pinned. Index 1 is absent because it belongs to the boss
  // lists above.
  EXPECT_EQ(std::vector<int32_t>(normal.begin(), normal.begin() + 8), (std::vector<int32_t>{0, 2, 3, 4, 5, 6, 7, 8}));
  // A range type as second argument narrows the list: of the first eight entries above, 5 and 6
  // stay while 0, 2, 3, 4, 7 and 8 drop out.
  EXPECT_EQ(table.get_normal_index_list_for_summon(-1, static_cast<int32_t>(unit_enum::range_type::LONG)),
            (std::vector<int32_t>{5, 6, 24, 25, 37, 39, 60, 61, 64, 76, 77}));
  EXPECT_EQ(monsters.get_ui_path(monster_enum::SLIME), "unit/monster/ui/slime");
  // A summon takes the row's ratios of its summoner's stats: a row without
  // them (-1) would make every summon of that kind with no hp at all.
  for (int32_t index : table.get_normal_index_list_for_summon(-1, -1)) {
    const auto row = monsters.get_data(index);
    EXPECT_GT(row->hp_ratio(), 0.0f) << index;
    EXPECT_GT(row->attack_ratio(), 0.0f) << index;
  }
}

TEST_F(monster_game_obj_test, bad_rows_take_defaults_and_are_reported_once_each) {
  test_content_dir content;
  // Row 0 has a type out of range; row 1 has no file name and no type.
  content.write("data/monster", R"({"infos":[{"i":0,"n":"X","f":"a","t":9},{"i":1,"n":"Y"}]})");
  // A direction of 5 is out of range and falls back to RIGHT, as checked below.
  content.write("data/game_obj", R"({"infos":[{"i":0,"n":"Z","f":"c","d_d":5}]})");
  // Created before the loads, since the reports are made while the tables load.
  diagnostics_capture diagnostics;
  ASSERT_EQ(monster::local_data::instance().load_data(), 1);
  ASSERT_EQ(game_obj::local_data::instance().load_data(), 1);
  EXPECT_EQ(monster_mgr::instance().get_data(0)->type(), monster_enum::type::NONE);
  EXPECT_EQ(game_obj_mgr::instance().get_data(0)->default_dir(), unit_enum::dir::RIGHT);
  // An ASSERT, because the lines below index into the vector. Three reports also show that the
  // missing type in row 1 stays silent: it simply keeps its default.
  ASSERT_EQ(diagnostics.lines.size(), 3u);
  // Reports come in load order, the monster table before the object table.
  EXPECT_NE(diagnostics.lines[0].find("monster data row 0: key \"t\""), std::string::npos);
  EXPECT_NE(diagnostics.lines[1].find("monster data row 1: no key \"f\""), std::string::npos);
  EXPECT_NE(diagnostics.lines[2].find("game_obj data row 0: key \"d_d\""), std::string::npos);
  // No file name, no template: the factory makes nothing.
  const monster_catalogue kinds;
  unit_mgr::instance().set_catalogue(unit_enum::MONSTER, &kinds);
  test_support::direct_template_loader loader;
  // Registered under the file name of row 0, so row 1 is the only one left without a template.
  engine::register_template("unit/monster/normal/a", [](engine::game_object& io_root) {
    io_root.add_component<ns_unit::monster::monster>();
  });
  my_monster_list list;
  monster_factory factory;
  EXPECT_EQ(factory.make(*list.make_normal_data(1, 1, -1)), nullptr);
  // An unknown type alone does not stop a monster from being made: row 0 has type NONE and still
  // gets a unit.
  EXPECT_NE(factory.make(*list.make_normal_data(0, 1, -1)), nullptr);
}

TEST_F(monster_game_obj_test, a_summon_shares_the_summoner_stats_by_given_or_row_ratios) {
  unit_stat summoner;
  summoner.set_origin_value(stat_enum::ATTACK, 100.0f);
  summoner.set_origin_value(stat_enum::HP, 1000.0f);
  my_monster_list list;
  util_make_data::summon_request request;
  request.monster_index = monster_enum::SKELETON;
  request.list = &list;
  request.summoner_stat = &summoner;
  request.make_type = unit_enum::make_type::SUMMON_USING_SKILL;
  // The first ratio is attack and the last is hp, as the checks below show. A ratio of -1 leaves
  // the choice to the row, while 0 is used as given.
  request.base_ratios = {0.0f, -1.0f, -1.0f, -1.0f, 0.35f};
  request.add_ratios.hp = 0.1f;
  const auto made = monster_mgr::instance().make_data_using_summon(request);
  ASSERT_TRUE(made);
  EXPECT_EQ(made->id(), 4001);
  ASSERT_NE(made->stat(), nullptr);
  EXPECT_EQ(made->stat()->get_stat_origin_value(stat_enum::ATTACK), 0.0f);  // 0 is a ratio, not "the row's"
  // The added ratio is summed with the base ratio before scaling: 1000 * (0.35 + 0.1) = 450.
  EXPECT_EQ(made->stat()->get_stat_origin_value(stat_enum::HP), 450.0f);
  // The same request with another make type, to show that NORMAL is refused even when the
  // summoner's stats are supplied.
  request.make_type = unit_enum::make_type::NORMAL;
  EXPECT_FALSE(monster_mgr::instance().make_data_using_summon(request));
  game_obj_list objects(team_enum::MY_TEAM, game_obj_list::ITEM_DEFAULT_ID_GAME_OBJ_LIST_MY_TEAM);
  game_obj_mgr::summon_request object_request;
  object_request.list = &objects;
  object_request.summoner_stat = &summoner;
  object_request.make_type = unit_enum::make_type::MONSTER_CARD;
  EXPECT_FALSE(game_obj_mgr::instance().make_data_using_summon(object_request));
}

// The root cube holds the hp of floors 0 to 2 together, 3000 in all, and its floor number drops as
// hp falls through the bands.
TEST_F(monster_game_obj_test, a_cube_root_carries_every_floor_and_loses_floors_by_hp_bands) {
  game_obj_list objects(team_enum::ENEMY_TEAM, game_obj_list::ITEM_DEFAULT_ID_GAME_OBJ_LIST_ENEMY_TEAM);
  const auto made = objects.make_tower_data(game_obj_enum::DEFENSE_CUBE, 1, -1, 2, 2);
  ASSERT_TRUE(made);
  EXPECT_EQ(made->tower_id(), made->id());  // it roots its tower
  auto* cube = engine::create_object("cube")->add_component<game_obj_defense_cube>();
  ASSERT_TRUE(cube->init(made.get(), false));
  ASSERT_TRUE(cube->reset(true));
  battle_mgr::instance().event_unit_add.dispatch(cube);
  EXPECT_EQ(cube->max_hp(), 3000);
  struct row {
    int32_t hp_after;
    int32_t floor_after;
  };
  // From 2100 hp, a hit of 200 leaves 1900 and floor 1, and a hit of 1200 leaves 900 and floor 0,
  // passing two floors at once. Hp of exactly 2000 or 1000 is not covered.
  for (const row& each : {row{1900, 1}, row{900, 0}}) {
    // Floor and hp are put back for each case, so the second does not build on the damage of the
    // first.
    cube->data()->tower_floor_ = 2;
    cube->data()->set_hp(2100);
    cube->sub_hp(2100 - each.hp_after);
    EXPECT_EQ(cube->hp(), each.hp_after);
    EXPECT_EQ(cube->data()->tower_floor_, each.floor_after) << each.hp_after;
  }
}

TEST_F(monster_game_obj_test, a_summoned_crystal_is_refused_a_summoned_ghost_is_made) {
  test_support::direct_template_loader loader;
  engine::register_template("unit/game_obj/normal/ghost",
                            [](engine::game_object& io_root) { io_root.add_component<game_obj_ghost>(); });
  engine::register_template("unit/game_obj/normal/crystal",
                            [](engine::game_object& io_root) { io_root.add_component<game_obj_crystal>(); });
  game_obj_list objects(team_enum::MY_TEAM, game_obj_list::ITEM_DEFAULT_ID_GAME_OBJ_LIST_MY_TEAM);
  const game_obj_stat_values summoner{200, 0, 0, 0, 1000};
  // Both objects are summoned with identical arguments apart from the index, so the differing
  // results come from the kind.
  const auto summon = [&](int32_t in_index) {
    return objects.make_data(in_index, {}, {}, 10.0f, true, summoner, nullptr,
                             unit_enum::make_type::SUMMON_USING_SKILL);
  };
  game_obj_factory factory;
  EXPECT_EQ(factory.make(*summon(game_obj_enum::CRYSTAL)), nullptr);
  unit* ghost = factory.make(*summon(game_obj_enum::GHOST));
  ASSERT_NE(ghost, nullptr);
  ASSERT_TRUE(ghost->reset(true));
  EXPECT_EQ(ghost->max_hp(), 500);  // half the summoner's hp by the row's ratio
  // The same crystal made without a summon works, which proves that its template is registered and
  // that the null above was a refusal.
  EXPECT_NE(factory.make(*objects.make_data(game_obj_enum::CRYSTAL, 1, -1)), nullptr);
}

// Units come back from the pool for the next of their kind; nothing of the
// last life may come with them.
TEST_F(monster_game_obj_test, a_pooled_unit_made_again_keeps_nothing_of_its_last_life) {
  test_support::direct_template_loader loader;
  monster_catalogue monsters;
  unit_mgr::instance().set_catalogue(unit_enum::MONSTER, &monsters);
  // Starts from an empty pool, so a unit left by an earlier test cannot be handed out here.
  unit_pool::instance().dispose();
  // Packs values into the loosely typed list that set_unit_info reads by position.
  const auto info = [](std::vector<std::any> in_items) {
    return std::make_shared<std::vector<std::any>>(std::move(in_items));
  };
  const auto file_of = [](int32_t in_index) { return monster_mgr::instance().get_data(in_index)->filename(); };

  // The template path ends in the file name from the row, so the test follows the table if that
  // name changes.
  engine::register_template("unit/monster/normal/" + file_of(monster_enum::DWARF),
                            [](engine::game_object& io_root) { io_root.add_component<monster_dwarf>(); });
  enemy_monster_list dwarves;
  const auto dwarf_data = [&](logic::enums::obj_list in_info) {
    return dwarves.make_data(monster_enum::DWARF, -1, 1, -1, unit_enum::make_type::SUMMON_USING_SKILL, -1, nullptr,
                             -1.0f, std::move(in_info));
  };
  // Item 0 is the agro range and item 1 the invincible time, so 3 and 2 must come out in that
  // order.
  auto* dwarf = dynamic_cast<monster_dwarf*>(dwarves.make_item(dwarf_data(info({3.0f, 2.0f})).get(), false, true));
  ASSERT_NE(dwarf, nullptr);
  EXPECT_EQ(dwarf->agro_range_value(), 3.0f);
  EXPECT_EQ(dwarf->invincible_duration(), 2.0f);
  unit_pool::instance().push(dwarf);
  // Getting the same pointer back is the precondition for the checks that follow: a fresh dwarf
  // would pass them without proving anything.
  ASSERT_EQ(dwarves.make_item(dwarf_data(info({5.0f})).get(), false, true), dwarf);
  // One item is fewer than the two a dwarf needs, so 5 is not taken as a range; both values return
  // to their defaults instead of keeping 3 and 2.
  EXPECT_EQ(dwarf->agro_range_value(), -1.0f);
  EXPECT_EQ(dwarf->invincible_duration(), 0.0f);

  // A ghost takes the model and body of the unit it shows: one made from
  // another unit's template is a new object, never a pooled ghost of another.
  const auto ghost_template = [](float in_width) {
    return [in_width](engine::game_object& io_root) {
      io_root.add_component<game_obj_ghost>();
      engine::create_object("rect", &io_root)->add_component<engine::box_collider>()->set_size({in_width, 1.0f, 1.0f});
    };
  };
  engine::register_template("unit/monster/ghost/" + file_of(monster_enum::SLIME), ghost_template(1.5f));
  engine::register_template("unit/monster/ghost/" + file_of(monster_enum::DWARF), ghost_template(2.5f));
  game_obj_list objects(team_enum::MY_TEAM, game_obj_list::ITEM_DEFAULT_ID_GAME_OBJ_LIST_MY_TEAM);
  const auto ghost_of = [&](int32_t in_monster) {
    const auto data = objects.make_data(game_obj_enum::GHOST, {}, {}, 10.0f, true, {200, 0, 0, 0, 1000},
                                        info({game_obj_ghost_data(unit_enum::MONSTER, in_monster, 1.0f)}),
                                        unit_enum::make_type::SUMMON_USING_SKILL);
    return objects.make_item(data.get(), false, true);
  };
  unit* slime_ghost = ghost_of(monster_enum::SLIME);
  ASSERT_NE(slime_ghost, nullptr);
  EXPECT_EQ(slime_ghost->get_game_obj()->name(), "m_ghost_" + std::to_string(slime_ghost->id()));
  EXPECT_EQ(slime_ghost->data()->rect_width(), 1.5f);
  // The slime ghost now waits in the pool while a ghost of the dwarf is requested, the case in
  // which a wrong match could happen.
  unit_pool::instance().push(slime_ghost);
  unit* dwarf_ghost = ghost_of(monster_enum::DWARF);
  ASSERT_NE(dwarf_ghost, nullptr);
  // Both are GHOST objects, so matching on the object index alone would have returned the pooled
  // slime ghost.
  EXPECT_NE(dwarf_ghost, slime_ghost);
  EXPECT_EQ(dwarf_ghost->data()->rect_width(), 2.5f);
  EXPECT_EQ(ghost_of(monster_enum::SLIME), slime_ghost);  // it waited for its own kind
  EXPECT_EQ(slime_ghost->data()->rect_width(), 1.5f);
  // Empties the pool again, so the units made here are not left for later tests.
  unit_pool::instance().dispose();
}

}  // namespace
}  // namespace ns_unit
