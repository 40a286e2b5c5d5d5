// Hero stats, the heroes' team-wide buffs and the hero battle unit.
#include <gtest/gtest.h>

#include "abilities/ability_container.h"
#include "abilities/ability_local_data.h"
#include "engine/game_object.h"
#include "frame/game_info_mgr.h"
#include "frame/scene_enum.h"
#include "frame/scene_mgr.h"
#include "heroes/hero_mgr.h"
#include "heroes/hero_stat_links.h"
#include "heroes/hero_stat_util.h"
#include "heroes/hero_unit.h"
#include "heroes/heroes_test_fixture.h"
#include "support/unit_view_recorder.h"
#include "units/unit_links.h"
#include "units/unit_stat.h"

namespace heroes_test {
namespace {

using ab = ns_ability::ability_enum;
using team = ns_team::team_enum;
using ns_unit::stat_enum;

// Hero 3 grows an ordinary attack ability at star 3 and a team-wide one at star 5.
class hero_battle_test : public fixture {
 protected:
  // The base fixture comes first, since content_ and table() are used straight after it. The hero
  // table is disposed of and loaded again so that the rows written here replace the ones it held.
  // The hooks come last and only record what they are told.
  void SetUp() override {
    fixture::SetUp();
    content_.write("data/ability", R"({"infos":[)" + ability_rows() + "]}");
    ASSERT_EQ(ns_ability::local_data::instance().load_data(), 1);
    std::string rows;
    for (int i = 0; i <= 3; ++i) rows += (i ? "," : "") + (i == 3 ? grow_hero_row() : hero_row(i));
    table().dispose();
    content_.write("data/hero", R"({"infos":[)" + rows + "]}");
    ASSERT_EQ(table().load_data(), 1);
    ns_unit::hero::hero_stat_links::instance().reset_hero_part = [this](int32_t, team::team_type) { ++resets_; };
    // Notes the ability and the hero it came from, in the order of the calls, so a test can
    // compare the whole list.
    ns_unit::hero::hero_stat_links::instance().add_global_ability =
        [this](int32_t, team::team_type, const ns_ability::ability_stat_data& in_ability, int32_t, int32_t in_hero) {
          team_wide_.push_back({in_ability.index(), in_hero});
        };
  }
  void TearDown() override {
    // The hooks set in SetUp hold this fixture's address, so they must be gone before it is
    // destroyed.
    ns_unit::hero::hero_stat_links::instance().reset_to_defaults();
    ns_ability::local_data::instance().dispose();
    fixture::TearDown();
  }
  static std::string ability_rows() {
    // A row's place in the array equals its ability index, so the unused places are filled with
    // null. The vector ends at STAT_ATK_ADD_GLOBAL, which therefore has to be the higher of the
    // two indices.
    std::vector<std::string> cells(ab::STAT_ATK_ADD_GLOBAL + 1, "null");
    cells[ab::STAT_ATK_ADD] = R"({"i":)" + std::to_string(ab::STAT_ATK_ADD) + R"(,"t":3,"e_t":2})";
    cells[ab::STAT_ATK_ADD_GLOBAL] = R"({"i":)" + std::to_string(ab::STAT_ATK_ADD_GLOBAL) + R"(,"t":3,"e_t":2,"b_i":)" +
                                     std::to_string(ab::STAT_ATK_ADD) + "}";
    std::string joined;
    for (size_t i = 0; i < cells.size(); ++i) joined += (i ? "," : "") + cells[i];
    return joined;
  }
  // The ordinary ability has the ratio 0.1 and the team-wide one 0.2, so the two can be told apart
  // by value as well as by index.
  static std::string grow_hero_row() {
    return R"({"i":3,"n":"HERO_NAME_3","f":"hero_3","b_a":30,"l_a":3,"b_h":300,"l_h":30,"p_e":1,"t":0,)"
           R"("ab1_i":)" + std::to_string(ab::STAT_ATK_ADD) + R"(,"ab1_r":0.1,"ab1_p":1,"ab1_t_t":3,)"
           R"("ab2_i":)" + std::to_string(ab::STAT_ATK_ADD_GLOBAL) + R"(,"ab2_r":0.2,"ab2_p":1,"ab2_t_t":0})";
  }
  // The pipeline's answer for hero 3 of my side on fresh stats.
  int compute(int32_t in_star, ns_unit::unit_stat& io_stat, ns_ability::ability_container& io_abilities) const {
    // Calls the stat rules directly, without a hero unit or its links. The caller owns both
    // outputs and passes fresh ones, so nothing from an earlier star is left in them. The answer
    // is 1 on success and 0 when the request is refused.
    ns_unit::hero::hero_stat_request request;
    request.hero_index = 3;
    request.stat = &io_stat;
    request.ability_data = &io_abilities;
    request.lv = 1;
    request.star = in_star;
    request.scene = 0;
    request.team = team::MY_TEAM;
    return ns_unit::hero::hero_stat_rules().refresh_stat(request);
  }

  int resets_ = 0;
  std::vector<std::pair<int32_t, int32_t>> team_wide_;
};

TEST_F(hero_battle_test, a_grow_ability_enters_the_container_from_its_star_and_a_team_wide_one_never) {
  struct row {
    int32_t star;
    bool has_ordinary;
  };
  // Star 2 is just below the ordinary ability's star and 3 is exactly on it. Star 5 also opens the
  // team-wide ability, which must still stay out of the hero's own container.
  for (const row& c : {row{2, false}, row{3, true}, row{5, true}}) {
    ns_unit::unit_stat stat;
    ns_ability::ability_container abilities;
    ASSERT_EQ(compute(c.star, stat, abilities), 1);
    EXPECT_EQ(abilities.get_item(ab::STAT_ATK_ADD) != nullptr, c.has_ordinary) << c.star;
    EXPECT_EQ(abilities.get_item(ab::STAT_ATK_ADD_GLOBAL), nullptr) << c.star;
  }
  ns_unit::unit_stat stat;
  ns_ability::ability_container abilities;
  // Star 0 is no valid star, and the rules refuse it.
  EXPECT_EQ(compute(0, stat, abilities), 0);
}

TEST_F(hero_battle_test, the_worn_items_stats_become_one_permanent_buff_per_stat) {
  ns_unit::hero::hero_stat_links::instance().worn_stats = [](team::team_type, int32_t, int32_t) {
    // Attack is listed twice on purpose: 100 and 30 must end up as a single equipment buff of 130,
    // while HP keeps its 50.
    return std::optional<std::vector<ns_unit::stat_data>>(
        {{stat_enum::ATTACK, 100.0f}, {stat_enum::HP, 50.0f}, {stat_enum::ATTACK, 30.0f}});
  };
  ns_unit::unit_stat stat;
  ns_ability::ability_container abilities;
  ASSERT_EQ(compute(1, stat, abilities), 1);
  EXPECT_FLOAT_EQ(stat.get_buff_value(stat_enum::ATTACK, stat_enum::EQUIPMENT), 130.0f);
  EXPECT_FLOAT_EQ(stat.get_buff_value(stat_enum::HP, stat_enum::EQUIPMENT), 50.0f);
}

TEST_F(hero_battle_test, each_owned_party_members_grow_abilities_are_offered_to_the_sides_hero_part) {
  // Heroes 3 and 1 are owned, both at star 5, so that each grow ability of hero 3 is open.
  for (const int index : {3, 1}) {
    auto hero_record = my().add_item(hero(index), false, false);
    ASSERT_NE(hero_record, nullptr);
    hero_record->set_star(5);
  }
  ns_unit::hero::hero_stat_links::instance().party_slots = [](team::team_type, int32_t) {
    // The -1 is an empty slot. Together with hero 0 it must be passed over without stopping the
    // walk, so that only hero 3 contributes: hero 1 is owned but adds nothing to the expected
    // list.
    return std::optional<std::vector<int32_t>>({3, -1, 1, 0});  // hero 0 is not owned
  };
  ns_unit::hero::util_buff rules;
  EXPECT_EQ(rules.refresh_global_buff(0, team::MY_TEAM, false, true, false), 1);
  EXPECT_EQ(resets_, 1);
  // Every grow ability is offered; the store keeps the team-wide kinds.
  EXPECT_EQ(team_wide_, (std::vector<std::pair<int32_t, int32_t>>{{ab::STAT_ATK_ADD, 3}, {ab::STAT_ATK_ADD_GLOBAL, 3}}));

  // An empty party gives 0, yet the side's hero part is still reset, so buffs of an earlier party
  // do not linger. No refresh event goes out, although the first flag is now true.
  ns_unit::hero::hero_stat_links::instance().party_slots = [](team::team_type, int32_t) {
    return std::optional<std::vector<int32_t>>(std::vector<int32_t>{});
  };
  int refreshes = 0;
  auto sub = ns_unit::hero::hero_mgr::instance().event_refresh.connect([&refreshes](hero_enum::index) { ++refreshes; });
  EXPECT_EQ(rules.refresh_global_buff(0, team::MY_TEAM, true, true, false), 0);
  EXPECT_EQ(resets_, 2);
  EXPECT_EQ(refreshes, 0);
}

// Adds real hero units to the tables and hooks of the base class, and counts the events that the
// hero's bar would listen to.
class hero_unit_test : public hero_battle_test {
 protected:
  ns_unit::hero::hero* make_hero(team::team_type in_team) {
    auto* made = engine::create_object("hero")->add_component<ns_unit::hero::hero>();
    // The recorder takes the place of a real view and is set before init, so the unit has a view
    // from its first call on.
    made->set_view(std::make_unique<test_support::unit_view_recorder>());
    const ns_unit::hero::hero_make_data data(1000, 3, -1, 1, 0, 0, 1, -1.0f, in_team,
                                             ns_unit::unit_enum::make_type::NORMAL, -1);
    // EXPECT and not ASSERT, because an ASSERT returns without a value and cannot stand in a
    // function that returns a pointer.
    EXPECT_TRUE(made->init(&data, false));
    return made;
  }
  // Health, curse and cooldown events share one counter, so a test can show that the bar heard
  // nothing at all; cooldowns also leave their seconds in seconds_. The subscriptions are held in
  // subs_ to last for the whole test.
  void count_bar_events() {
    ns_unit::hero::hero_mgr& facade = ns_unit::hero::hero_mgr::instance();
    subs_.push_back(facade.event_hp_set.connect([this](team::team_type, hero_enum::index, int32_t, int32_t, int32_t) {
      ++bar_events_;
    }));
    subs_.push_back(facade.event_curse_visible.connect([this](team::team_type, hero_enum::index, bool) { ++bar_events_; }));
    subs_.push_back(facade.event_cooltime_set.connect([this](team::team_type, hero_enum::index, int32_t in_seconds) {
      ++bar_events_;
      seconds_.push_back(in_seconds);
    }));
  }
  void enter_scene(int in_scene) {
    // The component must exist before reset_scene, as instance() is used without a null check.
    engine::create_object("scene_mgr")->add_component<ns_scene::scene_mgr>();
    ns_scene::scene_mgr::instance()->reset_scene(in_scene);
  }

  int bar_events_ = 0;
  std::vector<int32_t> seconds_;
  std::vector<subscription> subs_;
};

TEST_F(hero_unit_test, an_enemy_hero_takes_table_defaults_in_a_stage_and_its_owned_record_in_pvp) {
  int record_refreshes = 0;
  ns_unit::hero::hero_links& links = ns_unit::hero::hero_links::instance();
  links.has_wear_store = [](int32_t) { return true; };
  // Counts the call and then runs the real rules, so the hero still gets proper stats. The
  // comparison turns their 1 into the bool that the link returns.
  links.refresh_stat = [&record_refreshes](const ns_unit::hero::hero_stat_request& in_request) {
    ++record_refreshes;
    return ns_unit::hero::hero_stat_rules().refresh_stat(in_request) == 1;
  };
  // The enemy's record is there before either scene starts, so the different outcome in the stage
  // and in PVP comes from the scene alone.
  ASSERT_NE(ns_unit::hero::hero_info_mgr_enemy::instance().add_item(hero(3), false, false), nullptr);
  count_bar_events();

  enter_scene(ns_scene::scene_enum::GAME);
  ns_unit::hero::hero* stage_foe = make_hero(team::ENEMY_TEAM);
  ASSERT_TRUE(stage_foe->reset_stat());
  // In the stage the record's link is not asked even though a record exists, and with the in-game
  // UI off neither the health gauge nor the cooldown reaches the bar.
  EXPECT_EQ(record_refreshes, 0);
  EXPECT_FALSE(stage_foe->is_ingame_ui_enable());
  stage_foe->refresh_hp_gauge();
  stage_foe->dispatch_skill_cooltime_set(2.1f);
  EXPECT_EQ(bar_events_, 0);

  enter_scene(ns_scene::scene_enum::PVP_BASIC);
  ns_unit::hero::hero* arena_foe = make_hero(team::ENEMY_TEAM);
  ASSERT_TRUE(arena_foe->reset_stat());
  // In PVP the same hero goes through the link once, and its gauge refresh is now heard.
  EXPECT_EQ(record_refreshes, 1);
  EXPECT_TRUE(arena_foe->is_ingame_ui_enable());
  arena_foe->refresh_hp_gauge();
  EXPECT_EQ(bar_events_, 1);
}

TEST_F(hero_unit_test, a_hero_on_table_defaults_takes_the_team_wide_buffs_both_sides_grant_it) {
  std::vector<team::team_type> asked;
  ns_unit::unit_links::instance().global_buff_refresh_unit =
      [&asked](team::team_type in_side, int32_t, team::team_type in_unit_team, int32_t in_unit_type,
               int32_t in_unit_index, ns_ability::ability_container& io_abilities, const auto*, int32_t) {
        asked.push_back(in_side);
        EXPECT_EQ(in_unit_team, team::ENEMY_TEAM);
        EXPECT_EQ(in_unit_type, ns_unit::unit_enum::HERO);
        EXPECT_EQ(in_unit_index, 3);
        // Both sides are asked, but only the enemy side grants something, so the 0.3 checked at
        // the end can come from that one gift only.
        if (in_side != team::ENEMY_TEAM) return true;
        const ns_ability::ability_stat_data gift(ab::STAT_ATK_ADD, 0.3f, 1.0f, -1.0f, -1.0f, -1.0f, -1.0f, 0, -1);
        return io_abilities.refresh_ability(&gift, false, stat_enum::HERO, team::ENEMY_TEAM, -1);
      };
  enter_scene(ns_scene::scene_enum::GAME);
  ns_unit::hero::hero* stage_foe = make_hero(team::ENEMY_TEAM);
  ASSERT_TRUE(stage_foe->reset_stat());
  // The hook refers to the local list asked and must not outlive this test.
  ns_unit::unit_links::instance().global_buff_refresh_unit = nullptr;
  EXPECT_EQ(asked, (std::vector<team::team_type>{team::MY_TEAM, team::ENEMY_TEAM}));
  EXPECT_FLOAT_EQ(stage_foe->brain()->ability_data()->get_ratio(ab::STAT_ATK_ADD, false), 0.3f);
}

TEST_F(hero_unit_test, the_bar_hears_cooldowns_in_whole_seconds_and_no_curse_change_when_told_to_hide_quietly) {
  count_bar_events();
  ns_unit::hero::hero* mine = make_hero(team::MY_TEAM);
  mine->dispatch_skill_cooltime_set(2.1f);
  // Part seconds are rounded up: 2.1 becomes 3, so the bar does not show less time than is left.
  EXPECT_EQ(seconds_, (std::vector<int32_t>{3}));

  mine->onCooltimeEnd(ns_unit::cooltime_enum::SKILL, 0, {});
  EXPECT_EQ(seconds_.size(), 1u);  // no battle running: ignored
  // The same call that was ignored before now sends 0 seconds, because a battle is running. The
  // battle is ended again at once, to keep the shared manager as it was.
  game_info_mgr::instance().battle_start();
  mine->onCooltimeEnd(ns_unit::cooltime_enum::SKILL, 0, {});
  game_info_mgr::instance().battle_end();
  EXPECT_EQ(seconds_, (std::vector<int32_t>{3, 0}));

  const int before = bar_events_;
  // The argument true hides the gauge without an event; false sends exactly one.
  mine->hide_curse_gauge(true);
  EXPECT_EQ(bar_events_, before);
  mine->hide_curse_gauge(false);
  EXPECT_EQ(bar_events_, before + 1);
}

TEST_F(hero_unit_test, make_data_of_another_kind_is_refused_and_not_kept) {
  auto* made = engine::create_object("hero")->add_component<ns_unit::hero::hero>();
  // Well-formed data, but for a soldier. init has to notice the kind before it stores anything,
  // which the null make_data() shows.
  const ns_unit::unit_make_data soldier(ns_unit::unit_enum::SOLDIER, 5, -1, 3, 1, 0, 0, 1, team::MY_TEAM,
                                        ns_unit::unit_enum::make_type::NORMAL, -1, -1.0f);
  EXPECT_FALSE(made->init(&soldier, false));
  EXPECT_EQ(made->make_data(), nullptr);
}

}  // namespace
}  // namespace heroes_test
