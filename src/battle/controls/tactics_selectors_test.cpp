// The team-wide tactic selectors: the choices by battle type, the help text,
// one open list at a time with slow motion, and what a choice raises.
#include <gtest/gtest.h>

#include "abilities/tactics_mgr.h"
#include "battle/controls/controls_test_fixture.h"
#include "battle/controls/tactics_attack.h"
#include "battle/controls/tactics_move.h"
#include "battle/frame/hud_abstract.h"
#include "engine/time.h"
#include "frame/game_event_mgr.h"

namespace ns_scene_ingame {
namespace {

using attack_type = ns_tactics::tactics_enum::all_attack_type;
using map_type = map::map_enum::battle_type;

// Sets up both selectors with a HUD base, because the attack selector only raises an event and the
// HUD base is what hides the movement selector. Each test starts in OFFENSE.
class tactics_selectors_test : public controls_test {
 protected:
  void SetUp() override {
    controls_test::SetUp();
    controls_ = make_controls();
    ASSERT_NE(controls_.attack, nullptr);
    ASSERT_NE(controls_.move, nullptr);
    // The HUD base shows and hides the movement selector.
    engine::game_object* hud_obj = engine::create_object("hud_base");
    // The object stays inactive until its parts are set, so the component wakes with them in
    // place.
    hud_obj->set_active(false);
    hud_abstract::parts parts;
    parts.tactics_move = controls_.move->owner();
    hud_obj->add_component<hud_abstract>()->set_parts(parts);
    hud_obj->set_active(true);
    set_battle_type(map_type::OFFENSE);
  }
  static void set_battle_type(map_type in_type) {
    // The store changes before the event goes out, as the selectors read their choice from it
    // while handling the event.
    ns_tactics::tactics_info_mgr_my::instance().set_current_battle_type(in_type);
    game_event_mgr::instance().dispatch_battle_type_set(in_type);
  }
  bool move_shown() const { return controls_.move->owner()->active_self(); }
  battle_controls controls_;
};

TEST_F(tactics_selectors_test, each_battle_type_offers_its_choices) {
  struct row {
    map_type type;
    size_t attack, move;
  };
  // DEFENSE drops 2 of the 9 attack types and keeps all 8 movement types; OFFENSE keeps all 9 and
  // drops 3 of the 8; VS drops from both.
  for (const row& r : {row{map_type::DEFENSE, 7, 8}, row{map_type::OFFENSE, 9, 5}, row{map_type::VS, 7, 5}}) {
    set_battle_type(r.type);
    EXPECT_EQ(controls_.attack->tactics_sub()->items().size(), r.attack) << r.type;
    EXPECT_EQ(controls_.move->tactics_sub()->items().size(), r.move) << r.type;
  }
  set_battle_type(map_type::DEFENSE);
  // ATTACK_TOWER is one of the two attack types left out, so the list has no item for it.
  EXPECT_EQ(controls_.attack->tactics_sub()->get_item(attack_type::ATTACK_TOWER), nullptr);
}

TEST_F(tactics_selectors_test, the_help_names_every_attack_choice_whatever_is_offered) {
  // DEFENSE is used because it offers fewer attack types than the help must name.
  set_battle_type(map_type::DEFENSE);
  const std::string help = tactics_attack::str_help();
  const ns_tactics::tactics_mgr& tactics = ns_tactics::tactics_mgr::instance();
  size_t at = 0;
  for (int type = 0; type < attack_type::END; ++type) {
    const auto record = tactics.get_all_attack_data(type);
    // str_help skips a type without a record, so each one must have a record for the lines to
    // match in order.
    ASSERT_NE(record, nullptr);
    const std::string line = "[" + record->name() + "] " + record->desc();
    ASSERT_EQ(help.compare(at, line.size(), line), 0) << type;
    // Moves past the line and its break. With two lines of 10 characters it goes 0, 11, 22 while
    // the help holds 21, hence the one extra in the last check.
    at += line.size() + 1;
  }
  EXPECT_EQ(at, help.size() + 1);  // no line break after the last line
}

TEST_F(tactics_selectors_test, one_list_is_open_at_a_time_in_slow_motion) {
  controls_.move->onClick();
  ASSERT_TRUE(controls_.move->tactics_sub()->is_visible());
  EXPECT_FLOAT_EQ(engine::time_scale(), 0.2f);

  controls_.attack->onClick();  // closes the movement list and hides its selector
  EXPECT_TRUE(controls_.attack->tactics_sub()->is_visible());
  EXPECT_FALSE(move_shown());
  // Closing the movement list ends slow motion and opening the attack list starts it again, so the
  // order inside show is what keeps 0.2 here.
  EXPECT_FLOAT_EQ(engine::time_scale(), 0.2f);

  struct closing {
    const char* name;
    void (*close)(battle_controls&);
  };
  // The three ways take different paths: an item's press, the list's own background listener, and
  // the selector's battle end handler. All must restore normal speed and the movement selector.
  const closing closings[] = {
      {"a choice",
       [](battle_controls& c) { c.attack->tactics_sub()->get_item(attack_type::ATTACK_BOSS)->onClick(); }},
      {"the background", [](battle_controls&) { game_event_mgr::instance().dispatch_click_bg_click(); }},
      {"the battle's end", [](battle_controls&) { game_event_mgr::instance().dispatch_battle_end(); }},
  };
  for (const closing& c : closings) {
    // The list is still open from above in the first round and has to be opened again in the later
    // ones.
    if (!controls_.attack->tactics_sub()->is_visible()) controls_.attack->onClick();
    ASSERT_FALSE(move_shown()) << c.name;
    c.close(controls_);
    EXPECT_FALSE(controls_.attack->tactics_sub()->is_visible()) << c.name;
    EXPECT_TRUE(move_shown()) << c.name;
    EXPECT_FLOAT_EQ(engine::time_scale(), 1.0f) << c.name;
  }
  // The background and the battle's end choose nothing, so the boss picked in the first round is
  // still stored.
  EXPECT_EQ(ns_tactics::tactics_info_mgr_my::instance().tactics_all_attack_type(), attack_type::ATTACK_BOSS);
}

TEST_F(tactics_selectors_test, only_a_new_choice_of_my_side_raises_the_event_and_changes_the_label) {
  ns_tactics::tactics_mgr& tactics = ns_tactics::tactics_mgr::instance();
  int raised = 0;
  subscription counting = tactics.event_tactics_all_attack_select.connect([&raised](int, int) { ++raised; });
  const std::string unit_name = tactics.str_name(attack_type::UNIT);
  ASSERT_EQ(controls_.attack->txt()->get_text(), unit_name);

  controls_.attack->onClick();
  // Pressing the current choice raises no event, yet it closes the list like any other choice.
  controls_.attack->tactics_sub()->get_item(attack_type::UNIT)->onClick();  // the current choice
  EXPECT_EQ(raised, 0);
  EXPECT_FALSE(controls_.attack->tactics_sub()->is_visible());

  // The enemy's choice brings the count to 1 and leaves my label as it was.
  tactics.dispatch_tactics_all_attack_select(attack_type::ATTACK_SKY, ns_team::team_enum::ENEMY_TEAM);
  EXPECT_EQ(controls_.attack->txt()->get_text(), unit_name);
  controls_.attack->onClick();
  // My choice goes from the item to the list and the store, and the select event then changes the
  // label.
  controls_.attack->tactics_sub()->get_item(attack_type::ATTACK_SKY)->onClick();
  EXPECT_EQ(raised, 2);  // the enemy's and mine
  EXPECT_EQ(controls_.attack->txt()->get_text(), tactics.str_name(attack_type::ATTACK_SKY));
}

}  // namespace
}  // namespace ns_scene_ingame
