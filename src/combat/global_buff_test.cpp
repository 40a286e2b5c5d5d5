// Team-wide buffs: what is stored where, what reaches which unit, and what
// a death takes away.
#include <gtest/gtest.h>

#include <string>

#include "abilities/ability_container.h"
#include "abilities/ability_enum.h"
#include "abilities/ability_local_data.h"
#include "abilities/ability_stat_data.h"
#include "combat/global_buff_ability_mgr.h"
#include "combat/global_buff_links.h"
#include "combat/global_buff_mgr.h"
#include "combat/hit_test_fixture.h"
#include "frame/scene_enum.h"
#include "frame/scene_mgr.h"

namespace ns_global_buff {
namespace {

using ab = ns_ability::ability_enum;
using ue = ns_unit::unit_enum;
using tt = ns_skill::skill_enum;
constexpr int32_t MY = ns_team::team_enum::MY_TEAM, ENEMY = ns_team::team_enum::ENEMY_TEAM;
constexpr int32_t GAME = ns_scene::scene_enum::GAME, PVP = ns_scene::scene_enum::PVP_BASIC;

// Gives each test a small ability table, a scene manager in GAME, an empty store and stub links.
// The helpers go through the real facade and store, so the tests cover the path from adding a buff
// to reading its ratio.
class global_buff_test : public ns_unit::hit_test {
 protected:
  void SetUp() override {
    hit_test::SetUp();
    // 66 a plain ratio; 67 its team-wide buff, 16 a team-wide debuff of 15; 195 arena-only; 76 a team value.
    std::string rows;
    // The array is positional: unused indexes are filled with null so that the row of ability i
    // stands at position i.
    for (int32_t i = 0; i <= ab::STAT_RESISTANCE_DAZZLE_ADD_PVP; ++i) {
      if (i > 0) rows += ",";
      if (i == ab::ATK_DAMAGE_ADD) rows += row(i, 3, -1);
      else if (i == ab::ATK_DAMAGE_ADD_SKY_UNIT) rows += row(i, 2, -1);
      else if (i == ab::ATK_DAMAGE_ADD_GLOBAL || i == ab::STAT_RESISTANCE_DAZZLE_ADD_PVP)
        rows += row(i, 1, ab::ATK_DAMAGE_ADD);
      else if (i == ab::ATK_DAMAGE_ADD_SKY_UNIT_GLOBAL) rows += row(i, 2, ab::ATK_DAMAGE_ADD_SKY_UNIT);
      else if (i == ab::GOLD_ADD) rows += row(i, 7, -1);
      else rows += "null";
    }
    content_.write("data/ability", R"({"infos":[)" + rows + "]}");
    // Loading reads the file written just above, so the order matters; the assert stops a test
    // that would otherwise run without abilities.
    ASSERT_EQ(ns_ability::local_data::instance().load_data(), 1);
    engine::create_object("scene_mgr")->add_component<ns_scene::scene_mgr>();
    ns_scene::scene_mgr::instance()->reset_scene(ns_scene::scene_enum::GAME);
    // The store is built from the battle scenes the scene manager knows, so this must follow its
    // creation. It also drops what an earlier test left in the singleton.
    global_buff_ability_mgr::instance().init();
    global_buff_links& links = global_buff_links::instance();
    // A hero leads itself and other makers have no leader, which is what makes a monster's squad
    // buff fail below.
    links.maker_leader_index = [](int32_t, const global_buff_maker& in_maker) {
      return in_maker.unit_type == ue::HERO ? in_maker.unit_index : -1;
    };
    // Every hero counts as type 0, other kinds as having none.
    links.unit_sub_type = [](int32_t in_type, int32_t) { return in_type == ue::HERO ? 0 : -1; };
  }
  // Links and store are singletons that outlive the test, so both are cleared before the base
  // fixture goes down.
  void TearDown() override {
    global_buff_links::instance().reset_to_defaults();
    global_buff_ability_mgr::instance().init();
    hit_test::TearDown();
  }
  // One ability row as JSON: row(67, 1, 66) gives {"i":67,"t":1,"b_i":66,"e_t":1}.
  static std::string row(int32_t in_index, int32_t in_type, int32_t in_base) {
    return R"({"i":)" + std::to_string(in_index) + R"(,"t":)" + std::to_string(in_type) + R"(,"b_i":)" +
           std::to_string(in_base) + R"(,"e_t":1})";
  }
  // Only ability, ratio and target type vary between tests; the default target ALL reaches the
  // whole side.
  static ns_ability::ability_stat_data numbers(int32_t in_index, float in_ratio, int32_t in_target_type = tt::ALL) {
    return {static_cast<ab::index>(in_index), in_ratio, 1.0f, -1.0f, -1.0f, -1.0f, -1.0f, in_target_type, -1};
  }
  // The id tells makers apart when one dies. The hero index defaults to the same 3 for all of
  // them, so it cannot do that.
  static global_buff_maker hero(int32_t in_team, int32_t in_id, int32_t in_index = 3) {
    return {in_team, in_id, ue::HERO, in_index, 0};
  }
  static bool add(int32_t in_scene, const ns_ability::ability_stat_data& in_data, const global_buff_maker& in_maker,
                  int32_t in_part = global_buff_enum::HERO) {
    return global_buff_mgr::instance().add(in_scene, in_part, &in_data, in_maker);
  }
  // Asks for the base ability, not the team-wide one. The sub type stays -1 because the store
  // works it out from unit kind and index.
  static float ratio(int32_t in_side, int32_t in_unit_type, int32_t in_scene = GAME, int32_t in_pos = 0) {
    return global_buff_ability_mgr::instance().get_ratio(ab::ATK_DAMAGE_ADD, in_scene,
                                                         {in_side, in_unit_type, 1, in_pos, 0, -1, -1});
  }
  // The tests dereference the result unchecked, so side and scene must be ones the store was built
  // for.
  global_buff_ability* part(int32_t in_team, int32_t in_scene = GAME, int32_t in_part = global_buff_enum::HERO) {
    return global_buff_ability_mgr::instance().get_ability_item_using_team(in_team, in_scene, in_part);
  }
};

// The facade turns down the first two additions, for the ratio and for the ability; the later
// refusals come from the store behind it.
TEST_F(global_buff_test, only_team_wide_abilities_with_a_ratio_are_stored_and_arena_ones_only_in_the_arena) {
  EXPECT_FALSE(add(GAME, numbers(ab::ATK_DAMAGE_ADD_GLOBAL, 0.0f), hero(MY, 1)));
  EXPECT_FALSE(add(GAME, numbers(ab::ATK_DAMAGE_ADD, 0.3f), hero(MY, 1))) << "not a team-wide buff";
  EXPECT_FALSE(add(GAME, numbers(ab::ATK_DAMAGE_ADD_GLOBAL, 0.3f, tt::ONE), hero(MY, 1))) << "not a team-wide target";
  EXPECT_FALSE(add(GAME, numbers(ab::STAT_RESISTANCE_DAZZLE_ADD_PVP, 0.3f), hero(MY, 1)));
  // Same numbers as the line before, only the scene differs. It lands in the arena's part, so the
  // GAME part is still empty below.
  EXPECT_TRUE(add(PVP, numbers(ab::STAT_RESISTANCE_DAZZLE_ADD_PVP, 0.3f), hero(MY, 1)));
  EXPECT_FALSE(add(GAME, numbers(ab::ATK_DAMAGE_ADD_GLOBAL, 0.3f, tt::SQUAD), {MY, 9, ue::MONSTER, 4, 0}))
      << "a squad buff without leader";
  EXPECT_TRUE(part(MY)->items().empty());
  // A scene without store yields a ratio of 0, not an error.
  EXPECT_FLOAT_EQ(ratio(MY, ue::HERO, ns_scene::scene_enum::LOGIN), 0.0f) << "not a battle scene";
}

// The maker's side decides which store holds an entry; the entry's own team says whom it reaches.
// For a debuff the two differ.
TEST_F(global_buff_test, enemy_buffs_and_debuffs_land_on_the_side_they_act_on) {
  ASSERT_TRUE(add(GAME, numbers(ab::ATK_DAMAGE_ADD_GLOBAL, 0.2f), hero(ENEMY, 1001)));
  ASSERT_TRUE(add(GAME, numbers(ab::ATK_DAMAGE_ADD_SKY_UNIT_GLOBAL, 0.5f), hero(ENEMY, 1001)));
  // Must be an assert, because the next lines index both entries.
  ASSERT_EQ(part(ENEMY)->items().size(), 2u);
  EXPECT_EQ(part(ENEMY)->items()[0]->target_data().team_type(), ENEMY);
  EXPECT_EQ(part(ENEMY)->items()[1]->target_data().team_type(), MY);
  EXPECT_TRUE(part(MY)->items().empty());
  EXPECT_FLOAT_EQ(global_buff_ability_mgr::instance().get_ratio(ab::ATK_DAMAGE_ADD, GAME, {ENEMY, ue::HERO, 1}), 0.2f)
      << "stored under its base ability";
  // My unit gets the debuff through the enemy's store.
  ns_ability::ability_container mine;
  // Store side and unit side are separate arguments: the enemy's store is asked about my soldier.
  // The null unit list means no filter by maker.
  ASSERT_TRUE(global_buff_ability_mgr::instance().refresh(ENEMY, GAME, {MY, ue::SOLDIER, 2}, &mine, nullptr));
  EXPECT_FLOAT_EQ(mine.get_ratio(ab::ATK_DAMAGE_ADD_SKY_UNIT, false), 0.5f);
  // The 0.2 buff sits in the same store but targets the enemy side, so only the 0.5 debuff was
  // copied.
  EXPECT_FLOAT_EQ(mine.get_ratio(ab::ATK_DAMAGE_ADD, false), 0.0f);
}

// Both abilities have the target HERO, hence equal target data and one shared entry, although
// ability and maker differ.
TEST_F(global_buff_test, makers_share_an_entry_and_a_death_takes_only_its_own_abilities) {
  ASSERT_TRUE(add(GAME, numbers(ab::ATK_DAMAGE_ADD_GLOBAL, 0.2f, tt::HERO), hero(MY, 1)));
  ASSERT_TRUE(add(GAME, numbers(ab::GOLD_ADD, 0.3f, tt::HERO), hero(MY, 2)));
  ASSERT_EQ(part(MY)->items().size(), 1u);
  ns_unit::test_unit* first = make_unit(ns_team::team_enum::MY_TEAM);
  // The id equals that of the first maker, which ties this unit to the 0.2 buff.
  first->data()->id_ = 1;
  first->set_unit_type(ue::MONSTER);
  EXPECT_FALSE(global_buff_mgr::instance().remove_after_unit_dead(first)) << "a monster removes nothing";
  EXPECT_FLOAT_EQ(ratio(MY, ue::HERO), 0.2f);
  // Same unit, now of a kind that feeds parts, so the removal goes through.
  first->set_unit_type(ue::HERO);
  ASSERT_TRUE(global_buff_mgr::instance().remove_after_unit_dead(first));
  EXPECT_FLOAT_EQ(ratio(MY, ue::HERO), 0.0f);
  const global_buff_unit_query a_hero{MY, ue::HERO, 1, 0, 0, -1, -1};
  // The 0.3 came from maker 2 and survives in the shared entry.
  EXPECT_FLOAT_EQ(global_buff_ability_mgr::instance().get_ratio(ab::GOLD_ADD, GAME, a_hero), 0.3f);
  ASSERT_EQ(part(MY)->items().size(), 1u) << "entries stay";
}

TEST_F(global_buff_test, matching_a_unit_against_an_entry) {
  using pt = ue::pos_type;
  // Restricts kind and position only; the other fields keep -1 and match anything.
  const auto entry = [](int32_t in_unit_type, int32_t in_pos) {
    global_buff_target_data data(ns_team::team_enum::MY_TEAM);
    data.unit_type = in_unit_type;
    data.pos_type = in_pos;
    return data;
  };
  const auto unit = [](int32_t in_unit_type, pt in_pos) {
    return global_buff_unit_query{MY, in_unit_type, 1, static_cast<int32_t>(in_pos), 0, -1, -1};
  };
  const int32_t ground = static_cast<int32_t>(pt::GROUND), sky = static_cast<int32_t>(pt::SKY);
  struct row {
    global_buff_unit_query unit;
    global_buff_target_data entry;
    bool matches;
  };
  // Each row is unit, entry and expected result. A GROUND_AND_SKY unit matches a ground entry but
  // not a sky one, and a TEAM unit is not matched even by an unrestricted entry.
  const row rows[] = {
      {unit(ue::SOLDIER, pt::GROUND), entry(ue::HERO, -1), false},
      {unit(ue::SOLDIER, pt::GROUND), entry(ue::EXCEPT_HERO, -1), true},
      {unit(ue::HERO, pt::GROUND), entry(ue::EXCEPT_HERO, -1), false},
      {unit(ue::HERO, pt::GROUND_AND_SKY), entry(-1, ground), true},
      {unit(ue::HERO, pt::GROUND_AND_SKY), entry(-1, sky), false},
      {unit(ue::TEAM, pt::NONE), entry(-1, -1), false},
      {{ENEMY, ue::HERO, 1, ground, 0, -1, -1}, entry(-1, -1), false},
  };
  // The row number is printed on failure; 4, for instance, is the GROUND_AND_SKY unit against the
  // sky entry.
  for (size_t i = 0; i < std::size(rows); ++i)
    EXPECT_EQ(global_buff_ability::is_proper_type(rows[i].unit, rows[i].entry), rows[i].matches) << i;
}

TEST_F(global_buff_test, target_descriptions_of_skill_target_types) {
  const util_target target;
  // Refused even with the flag off, since this check comes before the lookup that the flag
  // governs.
  EXPECT_FALSE(target.make_target_data(tt::MYSELF, MY, -1, false));
  EXPECT_FALSE(target.make_target_data(tt::SQUAD, MY, -1, false));
  // ONE has no description of its own, so the flag alone decides between nothing and the
  // unrestricted side.
  EXPECT_FALSE(target.make_target_data(tt::ONE, MY, -1, true));
  EXPECT_TRUE(target.make_target_data(tt::ONE, MY, -1, false)) << "the whole side";
  const auto squad_hero = target.make_target_data(tt::SQUAD_HERO, ENEMY, 7, true);
  ASSERT_TRUE(squad_hero);
  EXPECT_EQ(squad_hero->leader_index, 7);
  EXPECT_EQ(squad_hero->unit_type, ue::HERO);
  const auto team = target.make_target_data(tt::TEAM_ENEMY, MY, -1, true);
  ASSERT_TRUE(team);
  EXPECT_EQ(team->unit_type, ue::TEAM);
  // The index 1 stands for the enemy team as a target, while the description's side stays MY.
  EXPECT_EQ(team->unit_index, 1);
  const auto mumu = target.make_target_data(tt::SOLDIER_UNIQUE_MUMU, MY, -1, true);
  ASSERT_TRUE(mumu);
  EXPECT_EQ(mumu->unit_index, 44);
  const auto short_attack = target.make_target_data(tt::HERO_SHORT_ATTACK, MY, -1, true);
  ASSERT_TRUE(short_attack);
  EXPECT_EQ(short_attack->range_type, 0);
  EXPECT_EQ(short_attack->sub_type, 0);
  const auto arina = target.make_target_data(tt::HERO_UNIQUE_ARINA, MY, -1, true);
  ASSERT_TRUE(arina);
  EXPECT_EQ(arina->unit_type, ue::HERO);
  // Only checks that a hero was found; which one is up to the converter table.
  EXPECT_GE(arina->unit_index, 0);
}

TEST_F(global_buff_test, refresh_all_asks_every_source_in_order_and_the_guild_ones_only_in_guild_battles) {
  std::vector<std::string> asked;
  global_buff_links& links = global_buff_links::instance();
  // The returned lambda takes any arguments, so one helper fits links of two and three parameters.
  // It refers to the local list, so the links must not be called once the test body has ended.
  const auto note = [&asked](const char* in_name) { return [&asked, in_name](auto...) { asked.push_back(in_name); }; };
  links.compute_chemistry = note("compute");
  links.refresh_heroes = note("heroes");
  links.refresh_soldiers = note("soldiers");
  links.refresh_equipment = note("equipment");
  links.refresh_cards = note("cards");
  links.refresh_trophies = note("trophies");
  links.refresh_chemistry = note("chemistry");
  links.refresh_guild_connect = note("connect");
  links.refresh_guild_stage = note("stage");
  EXPECT_FALSE(global_buff_mgr::instance().refresh_all(-1, MY, false, -1));
  ASSERT_TRUE(global_buff_mgr::instance().refresh_all(GAME, MY, false, -1));
  // Comparing the whole list pins the order, shows that no guild source ran and that the refused
  // call above asked nobody.
  EXPECT_EQ(asked, (std::vector<std::string>{"compute", "heroes", "soldiers", "equipment", "cards", "trophies",
                                             "chemistry"}));
  asked.clear();
  ASSERT_TRUE(global_buff_mgr::instance().refresh_all(ns_scene::scene_enum::GUILD_BATTLE_MONSTER, MY, true, 3));
  // The seven common sources plus the two guild ones; without the clear above it would be 16.
  EXPECT_EQ(asked.size(), 9u);
}

}  // namespace
}  // namespace ns_global_buff
