/*
 * Sets up a two-sided battle on shared singletons for the lifetime of one side_battle, so two of
 * them must not overlap. The constructor starts the field and scene, installs the attack and list
 * factories and the unit catalogue, and creates the teams last. After that, add() turns a recipe
 * into a registered unit of one side, and frame() advances both sides by the same time step. The
 * destructor disposes the teams first and then takes the installed hooks and catalogue out again.
 */
#pragma once
// The two real battle sides of a stage battle on a field from x 0 to 40
// (6 high, unit-appear area centred at x 20), with test kinds for every
// unit type whose attacks never hit and a plain soldier list; for the
// sides' tests and benchmark.
#include <memory>

#include "battle/sides/enemy_team.h"
#include "battle/sides/my_team.h"
#include "battle/sides/side_links.h"
#include "battle/sides/side_team_links.h"
#include "battle/sides/util_team_enemy.h"
#include "battle/sides/util_team_my.h"
#include "engine/app.h"
#include "frame/battle_mgr.h"
#include "frame/game_info_mgr.h"
#include "frame/rect.h"
#include "support/battle_field.h"
#include "support/test_battle.h"
#include "units/unit_attack_abstract.h"
#include "units/unit_base_stat.h"
#include "units/unit_links.h"
#include "units/unit_list_abstract.h"
#include "units/unit_mgr.h"
#include "units/world_rect_mgr.h"

namespace test_support {

// Each call that readies, starts or targets reports success, while is_attack() stays false, so
// code that checks the results carries on although no attack is ever under way.
struct idle_attack : ns_unit::unit_attack_abstract {
  bool attack_ready(ns_unit::unit*, bool) override { return true; }
  bool attack_start(bool, int, const std::vector<engine::vec2>&) override { return true; }
  bool attack_target_add(ns_unit::unit*, bool) override { return true; }
  bool attack_target_reset() override { return true; }
  bool is_attack() const override { return false; }
  void reset() override {}
};

// What a unit is: its kind, place, body, speed and squad.
struct unit_recipe {
  using unit_enum = ns_unit::unit_enum;
  unit_enum::unit_type type = unit_enum::MONSTER;
  // The key of the unit's kind in the catalogue; recipes sharing an index share one kind.
  int32_t index = 1;
  float x = 0.0f;
  float width = 1.0f;
  // The first recipe of an index fixes the kind's speed, and each unit also gets its own: index 1
  // added at speed 1 and then at speed 2 leaves the kind at 1 but writes 2 to the second unit.
  float speed = 1.0f;
  unit_enum::pos_type pos = unit_enum::pos_type::GROUND;
  unit_enum::range_type range = unit_enum::range_type::SHORT;
  int32_t squad_id = -1;
  int32_t maker_id = -1;
  float y = 0.0f;
};

class side_battle {
 public:
  using team_enum = ns_team::team_enum;
  using unit_enum = ns_unit::unit_enum;

  side_battle() {
    make_battle_field();
    engine::create_object("scene_mgr")->add_component<ns_scene::scene_mgr>();
    ns_scene::scene_mgr::instance()->reset_scene(ns_scene::scene_enum::GAME);
    game_info_mgr::instance().battle_start();
    ns_unit::unit_links::instance().make_unit_attack = [](ns_unit::unit&) { return std::make_unique<idle_attack>(); };
    for (auto type : {unit_enum::HERO, unit_enum::SOLDIER, unit_enum::MONSTER, unit_enum::GAME_OBJ})
      ns_unit::unit_mgr::instance().set_catalogue(type, &catalogue_);
    ns_team::side_links::instance().make_soldier_list = [](team_enum::team_type in_team) {
      // Separate bases keep the soldier lists of the two sides apart, 2000 for my side and 3000
      // for the other.
      const int32_t base = in_team == team_enum::MY_TEAM ? 2000 : 3000;
      return std::make_unique<ns_unit::unit_list_abstract>(in_team, base, unit_enum::SOLDIER);
    };
    battle_mgr::instance().set_team_links(ns_team::side_team_links());
    // Comes last because the links and factories set above have to be in place when the teams are
    // made.
    is_ready_ = battle_mgr::instance().init_team();
  }
  // The teams go first, while the links and the catalogue they were built with are still
  // installed.
  ~side_battle() {
    battle_mgr::instance().dispose_team();
    battle_mgr::instance().set_team_links({});
    ns_team::side_links::instance().reset_to_defaults();
    // The manager holds plain pointers to catalogue_, which dies right after this body, so they
    // are cleared here.
    for (auto type : {unit_enum::HERO, unit_enum::SOLDIER, unit_enum::MONSTER, unit_enum::GAME_OBJ})
      ns_unit::unit_mgr::instance().set_catalogue(type, nullptr);
    ns_unit::unit_links::instance().reset_to_defaults();
    game_info_mgr::instance().battle_end();
    logic::world_rect_mgr::instance().reset_to_defaults();
  }
  side_battle(const side_battle&) = delete;
  side_battle& operator=(const side_battle&) = delete;

  engine::app& app() { return app_; }
  bool is_ready() const { return is_ready_ && logic::world_rect_mgr::instance().max_index() > 0; }
  // Needs the teams to exist, so call it only after a successful init_team(): the cast result is
  // dereferenced unchecked.
  static ns_team::team_base& side(team_enum::team_type in_team) {
    return *dynamic_cast<ns_team::team_base*>(battle_mgr::instance().get_team(in_team));
  }
  // My side's frame, then the enemy's.
  static void frame(float in_time_elapsed) {
    side(team_enum::MY_TEAM).update(in_time_elapsed, true);
    side(team_enum::ENEMY_TEAM).update(in_time_elapsed, true);
  }

  // A unit of that side with the next id of its unit list, announced and standing in its cell.
  test_unit_kind* add(team_enum::team_type in_team, const unit_recipe& in_parts) {
    // A kind is made once: units keep pointing at its data.
    if (catalogue_.get_local_data(in_parts.index) == nullptr) catalogue_.add_kind(in_parts.index, in_parts.speed);
    ns_unit::unit_list_abstract* list = side(in_team).get_unit_list(in_parts.type);
    const ns_unit::unit_make_data record(in_parts.type, list->next_item_id(), in_parts.squad_id, in_parts.index, 1, 0, 0,
                                         1, in_team, unit_enum::make_type::NORMAL, in_parts.maker_id, -1.0f);
    auto* made = test_battle::make_unit(record, in_parts.x, in_parts.y);
    made->move_speed_ = in_parts.speed;
    // One rectangle serves as both body and attack area, so the recipe's width sets both.
    const ns_rect::rect_center body(0.0f, 0.5f, in_parts.width, 1.0f);
    made->data()->set_rect(&body);
    made->data()->set_attack_rect(&body);
    ns_unit::unit_base_stat base;
    base.pos_type = in_parts.pos;
    base.range_type = in_parts.range;
    made->data()->set_base_stat_info(&base, 0);
    // Runs after the base stat is stored, and the cell is refreshed last, when place and body are
    // final.
    made->reset_stat();
    made->init_after();
    ns_unit::unit_mgr::instance().refresh_pos_rect(made);
    return made;
  }

 private:
  engine::app app_;
  test_catalogue catalogue_;
  bool is_ready_ = false;
};

}  // namespace test_support
