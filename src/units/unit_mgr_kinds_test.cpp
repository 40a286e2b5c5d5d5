// The unit manager's texts, template paths, kind pictures and sub types, the
// shorter forms of the menu figures, the stat refreshes and its screens.
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "abilities/ability_mgr.h"
#include "abilities/ability_test_fixture.h"
#include "engine/app.h"
#include "engine/game_object.h"
#include "engine/templates.h"
#include "frame/logic_enums.h"
#include "ui/picture_links.h"
#include "units/unit_ui.h"
#include "frame/lang_enum.h"
#include "frame/lang_mgr.h"
#include "support/test_battle.h"
#include "units/unit_base_stat.h"
#include "units/unit_links.h"
#include "units/unit_mgr.h"
#include "units/unit_stat.h"
#include "units/unit_view_links.h"

namespace ns_unit {
namespace {

using ns_team::team_enum;
using test_support::test_battle;

// Gives each test an engine, the English texts and a soldier catalogue with a single row. The
// manager and the links are shared by the whole process, so whatever is set here or in a test has
// to be undone in TearDown().
struct unit_mgr_kinds_test : ability_test {
  void SetUp() override {
    ability_test::SetUp();
    // The expected labels below are English, so a failed load ends the set-up at once instead of
    // failing every row later.
    ASSERT_EQ(lang_mgr::instance().load(lang_enum::ENG), 1);
    // Index 3 is the only soldier kind added here. The tests use 4 as the index without a row.
    catalogue_.add_kind(3, 1.0f);
    unit_mgr::instance().set_catalogue(unit_enum::SOLDIER, &catalogue_);
  }
  void TearDown() override {
    // The manager was given the address of a fixture member, so it has to let go of it before the
    // fixture is destroyed.
    unit_mgr::instance().set_catalogue(unit_enum::SOLDIER, nullptr);
    // Tests put lambdas into these links that refer to their own local vectors. The defaults must
    // be back before another test can call one of them.
    unit_links::instance().reset_to_defaults();
    unit_view_links::instance().reset_to_defaults();
    ability_test::TearDown();
  }
  engine::app app_;
  test_support::test_catalogue catalogue_;
};

// Each row pairs a text with what it should read. The rows cover values at both ends of the lists:
// unit type 5 lies just past the five keys and reads empty, while 7 is the last log name. The
// maximum level has no check for negatives, so -1 shows up in its text, whereas the two plain
// level labels turn empty.
TEST_F(unit_mgr_kinds_test, texts_by_key_with_the_number_and_log_texts) {
  using m = unit_mgr;
  const std::vector<std::pair<std::string, std::string>> rows = {
      {m::str_unit_type(unit_enum::HERO), "Hero"},
      {m::str_unit_type(unit_enum::MONSTER_BIG), "Big monster"},
      {m::str_unit_type(5), ""},
      {m::str_pos_type(1), "Air"},
      {m::str_pos_type(2), "Ground"},
      {m::str_range_type(1), "Long range"},
      {m::str_range_type(-1), ""},
      {m::str_lv(7), "Lv.7"},
      {m::str_lv(-1), ""},
      {m::str_lv2(-1), ""},
      {m::str_max_lv(-1), "Max Lv.-1"},
      {m::str_transcedence_lv(2), "Transcendence 2"},
      {m::str_team_type_for_log(team_enum::ENEMY_TEAM), "enemy team"},
      {m::str_unit_type_for_log(7), "team"},
      {m::str_unit_type_for_log(5), ""},
      {m::str_pos_type_for_log(3), "change"},
      {m::str_range_type_for_log(0), "근거리"},
  };
  // The row number is printed with a failure, because the compared strings alone would not show
  // which call went wrong.
  for (std::size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(rows[i].first, rows[i].second) << "row " << i;
}

// Kind 3 has a row and 4 has none, so each lookup is asked once for a real answer and once for its
// empty one: "" for paths, -1 for numbers, null for pointers.
TEST_F(unit_mgr_kinds_test, template_paths_pictures_and_sub_types_by_kind) {
  const unit_mgr& units = unit_mgr::instance();
  EXPECT_EQ(units.get_file_path(unit_enum::SOLDIER, 3), "unit/soldier/normal/test");
  EXPECT_EQ(units.get_ghost_file_path(unit_enum::SOLDIER, 3), "unit/soldier/ghost/test");
  EXPECT_EQ(units.get_ghost_file_path(unit_enum::SOLDIER, 4), "");
  // MONSTER_BIG has no ghost path at all, so even a valid file name gives an empty string.
  EXPECT_EQ(unit_mgr::get_ghost_file_path(unit_enum::MONSTER_BIG, "x"), "");
  EXPECT_EQ(units.get_ui_path(unit_enum::SOLDIER, 3), "unit/soldier/ui/test");
  EXPECT_EQ(units.get_ui_path(unit_enum::SOLDIER, 4), "");
  EXPECT_EQ(units.get_unit_pos_type(unit_enum::SOLDIER, 4), -1);
  // The sub type is refused by the type alone; index 3 would exist among the soldiers.
  EXPECT_EQ(units.get_unit_sub_type(unit_enum::MONSTER, 3), -1);
  EXPECT_EQ(units.get_pic(unit_enum::GAME_OBJ, 3), nullptr);
  std::vector<int32_t> asked;
  // Stands in for the monster link and notes the index it is asked for. It holds a reference to
  // the local vector.
  ns_ui::picture_links::instance().monster_pic = [&asked](int32_t in_index) {
    asked.push_back(in_index);
    return engine::sprite_ptr{};
  };
  // The returned picture is null by design of the link above; what counts is that index 9 arrives
  // unchanged and exactly once.
  units.get_pic(unit_enum::MONSTER, 9);
  EXPECT_EQ(asked, std::vector<int32_t>{9});
  // TearDown() does not reset the picture links, so this has to happen here, before the vector the
  // link refers to goes out of scope.
  ns_ui::picture_links::instance().reset_to_defaults();
  // The row handed to a menu figure is the catalogue's.
  EXPECT_EQ(units.get_unit_local_data_ptr(unit_enum::SOLDIER, 3).get(), catalogue_.get_local_data(3));
  // The same index under another type must not find the soldier's row.
  EXPECT_EQ(units.get_unit_local_data_ptr(unit_enum::MONSTER_BIG, 3), nullptr);
  // Without a parent no figure is made, whatever the form.
  EXPECT_EQ(units.make_unit_ui(unit_enum::SOLDIER, 3, nullptr, true), nullptr);
}

// The shorter forms fill in what they leave out: position (0, 0), scale 1,
// anchors top-left or the preset's, and no fitting.
TEST_F(unit_mgr_kinds_test, menu_figures_take_the_defaults_of_their_form) {
  // The name has to equal what get_ui_path() gives for soldier 3, or no template would be found.
  // The builder adds the parts a menu figure needs: a rectangle, a model with its graphic, and a
  // button.
  engine::register_template("unit/soldier/ui/test", [](engine::game_object& io_root) {
    auto* rect = io_root.add_component<engine::rect_transform>();
    rect->set_size_delta({50.0f, 100.0f});
    engine::game_object* model = engine::create_object("model", &io_root);
    model->add_component<engine::rect_transform>();
    auto* graphic = model->add_component<engine::skeleton_graphic>();
    auto* btn = engine::create_object("btn", &io_root)->add_component<engine::button>();
    io_root.add_component<unit_ui>()->set_parts(rect, graphic, btn);
  });
  // Sends the figure's request for its row to the manager, which is how the check further down can
  // expect the catalogue's own pointer.
  unit_view_links::instance().unit_row = [](int32_t in_type, int32_t in_index) {
    return unit_mgr::instance().get_unit_local_data_ptr(in_type, in_index);
  };
  engine::game_object* screen = engine::create_object("screen");
  const unit_mgr& units = unit_mgr::instance();
  // The shortest form, with neither position, scale nor anchors, so all the values checked next
  // are defaults.
  unit_ui* plain = units.make_unit_ui(unit_enum::SOLDIER, 3, screen, true);
  ASSERT_NE(plain, nullptr);
  const auto* rect = plain->get_game_obj()->get_component<engine::rect_transform>();
  EXPECT_EQ(rect->anchored_position(), (engine::vec2{0.0f, 0.0f}));
  EXPECT_EQ(rect->anchor_min(), (engine::vec2{0.0f, 1.0f}));
  EXPECT_EQ(plain->get_unit_local_data().get(), catalogue_.get_local_data(3));

  // The preset after the scale selects the preset form. The position, the preset and the touch
  // flag all differ from the defaults, so a value that got lost on the way would show.
  unit_ui* hero_like = units.make_unit_ui(unit_enum::SOLDIER, 3, screen, {0.0f, -40.0f}, {1.0f, 1.0f, 1.0f},
                                          logic::enums::ANCHOR_PRESET::CENTER_TOP, false);
  ASSERT_NE(hero_like, nullptr);
  // A few frames pass before the checks, so they cover what the figure keeps while running and not
  // merely what it was created with.
  for (int i = 0; i < 3; ++i) app_.step(1.0f / 60.0f);
  rect = hero_like->get_game_obj()->get_component<engine::rect_transform>();
  EXPECT_EQ(rect->anchored_position(), (engine::vec2{0.0f, -40.0f}));
  EXPECT_EQ(rect->anchor_min(), (engine::vec2{0.5f, 1.0f}));
  EXPECT_EQ(rect->anchor_max(), (engine::vec2{0.5f, 1.0f}));
  EXPECT_FALSE(hero_like->btn_interactable());
  EXPECT_EQ(units.make_unit_ui(unit_enum::SOLDIER, 4, screen, true), nullptr);  // no row
}

TEST_F(unit_mgr_kinds_test, names_stay_distinct_and_events_need_a_kind) {
  unit_mgr& units = unit_mgr::instance();
  // The list lives in the shared manager, so it is emptied before the first name and again after
  // the last check on it.
  units.reset_db_names();
  EXPECT_TRUE(units.add_db_name("a"));
  EXPECT_FALSE(units.add_db_name("a"));
  EXPECT_FALSE(units.add_db_name(""));
  EXPECT_TRUE(units.add_db_name("b"));
  // The empty entry is skipped during removal. With "a" and "b" in the list, only "b" is left.
  const std::vector<std::string> gone = {"a", ""};
  EXPECT_TRUE(units.remove_db_names(&gone));
  EXPECT_EQ(units.unit_db_names_vec(), std::vector<std::string>{"b"});
  EXPECT_FALSE(units.remove_db_names(nullptr));
  units.reset_db_names();

  std::vector<std::pair<int32_t, int32_t>> talks;
  // The subscription is declared after the vector and is therefore destroyed before it, so the
  // listener never outlives what it writes to.
  subscription listen = units.event_talk_icon_show.connect([&talks](int32_t in_type, int32_t in_index) {
    talks.emplace_back(in_type, in_index);
  });
  // Both refused calls must stay silent: the list checked below holds just the third one.
  EXPECT_FALSE(units.dispatch_talk_icon_show(unit_enum::HERO, -1));
  EXPECT_FALSE(units.dispatch_talk_icon_show(-1, 2));
  EXPECT_TRUE(units.dispatch_talk_icon_show(unit_enum::HERO, 2));
  EXPECT_EQ(talks, (std::vector<std::pair<int32_t, int32_t>>{{unit_enum::HERO, 2}}));
  // The first call lacks a unit type and the second a scene, its fourth argument. Either one at -1
  // is enough for a refusal.
  EXPECT_FALSE(units.show_stat_detail(-1, 0, 0, 1, -1, -1));
  EXPECT_FALSE(units.show_stat_detail(unit_enum::HERO, 0, 0, -1, -1, -1));
}

// Starts with two buffs on HP, 0.5 under id 1 and 0.2 under the permanent id. After the refresh id
// 1 reads 0 and the permanent one still reads 0.2.
TEST_F(unit_mgr_kinds_test, a_buff_stat_refresh_keeps_the_team_wide_buffs_and_drops_the_rest) {
  unit_stat stat;
  stat.set_origin_value(stat_enum::HP, 100.0f);
  stat.buff_stat(stat_enum::HP, 0.5f, 1, stat_enum::HERO);
  // Team-wide gifts are permanent entries; the refresh follows a full reset.
  stat.buff_stat(stat_enum::HP, 0.2f, ns_buff::buff_enum::ID_TYPE_INFINITY, stat_enum::GUILD_BATTLE_CONNECT);
  EXPECT_TRUE(unit_mgr::instance().refresh_buff_stat(team_enum::MY_TEAM, 1, unit_enum::SOLDIER, 3, &stat, nullptr,
                                                     false));
  EXPECT_FLOAT_EQ(stat.get_buff_ratio(stat_enum::HP, 1), 0.0f);
  EXPECT_FLOAT_EQ(stat.get_buff_ratio(stat_enum::HP, ns_buff::buff_enum::ID_TYPE_INFINITY), 0.2f);
  // Without a stat object there is nothing to refresh, and the answer is false.
  EXPECT_FALSE(unit_mgr::instance().refresh_buff_stat(team_enum::MY_TEAM, 1, unit_enum::SOLDIER, 3, nullptr, nullptr,
                                                      false));
  // Chemistry buffs only heroes.
  EXPECT_FALSE(unit_mgr::instance().refresh_buff_stat_using_chemistry(team_enum::MY_TEAM, 1, -1, -1,
                                                                      unit_enum::SOLDIER, 3, &stat));
}

// Replaces the links to the team-wide buffs with recorders, so the test sees which calls the
// manager makes without applying real buffs.
TEST_F(unit_mgr_kinds_test, a_unit_refreshes_its_team_wide_buffs_on_both_sides_and_a_skill_adds_one) {
  test_battle battle;
  struct call {
    team_enum::team_type side;
    int32_t leader;
  };
  std::vector<call> calls;
  unit_links& links = unit_links::instance();
  // Keeps only the side and the leader of each call. Returning true lets the refresh count as
  // done.
  links.global_buff_refresh_unit = [&calls](team_enum::team_type in_side, int32_t, team_enum::team_type, int32_t,
                                            int32_t, ns_ability::ability_container&,
                                            const std::vector<const unit*>*, int32_t in_leader) {
    calls.push_back({in_side, in_leader});
    return true;
  };
  unit* hero = test_battle::make_unit(test_battle::make_data(team_enum::MY_TEAM, unit_enum::HERO, 1, 12));
  EXPECT_TRUE(unit_mgr::instance().refresh_global_buff_ability(hero, 1));
  // This check stops the test on a wrong count, because the lines after it index both entries.
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[0].side, team_enum::MY_TEAM);
  EXPECT_EQ(calls[1].side, team_enum::ENEMY_TEAM);
  EXPECT_EQ(calls[0].leader, 12);
  EXPECT_FLOAT_EQ(unit_mgr::instance().new_pos_x_from_start(hero), -20.0f);  // my side's start
  EXPECT_FLOAT_EQ(unit_mgr::instance().new_pos_x_from_start(nullptr), 0.0f);
  // The long form needs its container, given here as null, so it is refused although type and
  // index are valid.
  EXPECT_FALSE(unit_mgr::instance().refresh_global_buff_ability(nullptr, team_enum::MY_TEAM, unit_enum::HERO, 12, 1,
                                                                nullptr, -1, nullptr));
  // Without a unit the leader comes from the kind: a hero leads itself.
  EXPECT_EQ(unit_mgr::instance().get_leader_index(1, team_enum::MY_TEAM, unit_enum::HERO, 12, -1), 12);
  EXPECT_EQ(unit_mgr::instance().get_leader_index(-1, team_enum::MY_TEAM, unit_enum::HERO, 12, -1), -1);
  // A soldier does not lead itself, so the kind alone gives no leader and the answer is -1.
  EXPECT_EQ(unit_mgr::instance().get_leader_index(1, team_enum::MY_TEAM, unit_enum::SOLDIER, 3, 0), -1);

  std::vector<int32_t> added;
  // Notes the ability index of each buff added, so the final check can tell what was added and how
  // often.
  links.global_buff_add = [&added](int32_t, int32_t, team_enum::team_type, const ns_ability::ability_stat_data& in_data,
                                   int32_t, int32_t, int32_t, int32_t) {
    added.push_back(in_data.index());
    return true;
  };
  const int32_t team_wide = 38;  // the table's row 38 has a base: a team-wide buff
  // Skill 7 leads to the team-wide ability and every other skill to -1, which gives one accepted
  // and one refused case below.
  links.skill_ability_index = [team_wide](int32_t in_skill) { return in_skill == 7 ? team_wide : -1; };
  unit_base_stat base;
  base.skill_index = 7;
  // Guards the choice of row 38: if the table changed and the row were no longer team-wide, the
  // test would stop here instead of failing with a puzzling result.
  ASSERT_TRUE(ns_ability::ability_mgr::is_global_buff(team_wide));
  EXPECT_TRUE(unit_mgr::instance().refresh_global_buff_skill(team_enum::MY_TEAM, 0, &base, 1, 1, 0, 12, -1));
  base.skill_index = 8;
  EXPECT_FALSE(unit_mgr::instance().refresh_global_buff_skill(team_enum::MY_TEAM, 0, &base, 1, 1, 0, 12, -1));
  EXPECT_FALSE(unit_mgr::instance().refresh_global_buff_skill(team_enum::MY_TEAM, 0, nullptr, 1, 1, 0, 12, -1));
  // Of the three calls, only the one with skill 7 may add a buff; skill 8 and the missing base
  // stat leave no trace.
  EXPECT_EQ(added, std::vector<int32_t>{team_wide});
}

}  // namespace
}  // namespace ns_unit
