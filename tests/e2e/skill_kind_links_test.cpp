// The summons of skills and abilities as the client joins them: a summoned
// ghost keeps the look and attack share its maker gave it.
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <vector>

#include "combat/ability_engine_links.h"
#include "combat/unit_skill_links.h"
#include "engine/app.h"
#include "engine/templates.h"
#include "scene_registration.h"
#include "support/test_battle.h"
#include "units/game_obj_factory.h"
#include "units/game_obj_list.h"
#include "units/game_obj_local_data.h"
#include "units/game_obj_make_data.h"
#include "units/game_obj_units.h"
#include "units/unit_stat.h"

namespace {

using namespace ns_unit;
using namespace ns_unit::game_obj;

// Runs the summon link with a real unit as the summoner, then unpacks the record it returns: the
// type, index and ratio put in as a ghost_summon_info must come out in a game_obj_ghost_data.
TEST(skill_kind_links, a_skill_summoned_ghost_takes_the_skills_look_and_attack_share) {
  engine::app the_app;
  client::compose(the_app);
  ASSERT_EQ(game_obj::local_data::instance().load_data(), 1);
  test_support::direct_template_loader loader;
  engine::register_template("unit/game_obj/normal/crystal",
                            [](engine::game_object& io_root) { io_root.add_component<game_obj_crystal>(); });
  game_obj_list objects(ns_team::team_enum::MY_TEAM, game_obj_list::ITEM_DEFAULT_ID_GAME_OBJ_LIST_MY_TEAM);
  game_obj_factory factory;
  unit* summoner = factory.make(*objects.make_data(game_obj_enum::CRYSTAL, 1, -1));
  ASSERT_NE(summoner, nullptr);
  ASSERT_TRUE(summoner->reset(true));

  summon_make_args args;
  args.index = game_obj_enum::GHOST;
  args.maker = summoner;
  args.list = &objects;
  // The payload travels as std::any, so its reader has to name the exact stored type. MONSTER, 12
  // and 0.5 are the values checked at the end.
  args.additional_info = std::make_shared<std::vector<std::any>>(
      std::vector<std::any>{ghost_summon_info{unit_enum::MONSTER, 12, 0.5f}});
  const auto made = unit_skill_links::instance().make_game_obj_summon(args);
  // The cast gives null both for an empty result and for a record of another type, so one
  // assertion covers both. The pointer is borrowed from made, which must stay alive while data is
  // read.
  const auto* data = dynamic_cast<const game_obj_make_data*>(made.get());
  ASSERT_NE(data, nullptr);
  ASSERT_TRUE(data->additional_info_list() && !data->additional_info_list()->empty());
  // The pointer form of any_cast returns null on a type mismatch instead of throwing, so a
  // ghost_summon_info passed through unconverted would fail the next assertion.
  const auto* look = std::any_cast<game_obj_ghost_data>(&data->additional_info_list()->front());
  ASSERT_NE(look, nullptr);
  EXPECT_EQ(look->unit_type(), unit_enum::MONSTER);
  EXPECT_EQ(look->unit_index(), 12);
  EXPECT_FLOAT_EQ(look->attack_ratio(), 0.5f);
}

// Abilities give the ghost's look as numbers; the record lands in the maker's side's object list.
TEST(skill_kind_links, an_ability_summoned_ghost_takes_its_look_from_the_numbers) {
  engine::app the_app;
  client::compose(the_app);
  ASSERT_EQ(game_obj::local_data::instance().load_data(), 1);
  game_obj_list objects(ns_team::team_enum::MY_TEAM, game_obj_list::ITEM_DEFAULT_ID_GAME_OBJ_LIST_MY_TEAM);
  // The lookup answers only for MY_TEAM with GAME_OBJ and gives null for every other pair. It
  // holds a reference to the local objects list.
  unit_skill_links::instance().unit_list = [&objects](ns_team::team_enum::team_type in_team,
                                                      unit_enum::unit_type in_type) -> unit_list_abstract* {
    return in_team == ns_team::team_enum::MY_TEAM && in_type == unit_enum::GAME_OBJ ? &objects : nullptr;
  };
  unit_stat stat;
  summon_maker_facts maker;
  maker.stat = &stat;
  maker.team = ns_team::team_enum::MY_TEAM;
  maker.maker_id = 3;
  // No unit is built here; the maker is described by its facts alone. Of the trailing numbers,
  // HERO and 1 are expected back as the ghost's unit type and index.
  const summon_record_args args{unit_enum::GAME_OBJ, game_obj_enum::GHOST, &maker, 0.0f, 10.0f,
                                {unit_enum::HERO, 1, 0}};
  const auto made = ability_engine_links::instance().make_summon_record(args);
  // The links object outlives this test while the list does not, so the lookup is dropped before
  // any assertion below can return early and leave a dangling reference behind.
  unit_skill_links::instance().unit_list = nullptr;
  const auto* data = dynamic_cast<const game_obj_make_data*>(made.get());
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(data->make_type(), unit_enum::make_type::SUMMON_USING_ABILITY);
  EXPECT_EQ(data->maker_id(), 3);
  ASSERT_TRUE(data->additional_info_list() && !data->additional_info_list()->empty());
  const auto* look = std::any_cast<game_obj_ghost_data>(&data->additional_info_list()->front());
  ASSERT_NE(look, nullptr);
  EXPECT_EQ(look->unit_type(), unit_enum::HERO);
  EXPECT_EQ(look->unit_index(), 1);
}

}  // namespace
