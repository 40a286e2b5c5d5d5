/*
 * Connects a side to the making code through a short-lived view built for each call.
 * make_reserved_items fills the side's reserved list once for the scene; make_reserved_item is
 * then called again and again, using up one record from the end each time until it reports EMPTY.
 * Squads and cards go through the same kind of view without touching that loop.
 */
#include "battle/sides/side_maker_reserved.h"

#include <string>

#include "battle/sides/reserved_builder_enemy.h"
#include "battle/sides/reserved_builder_party.h"
#include "battle/sides/side_make_view.h"
#include "battle/sides/team_base.h"
#include "battle/sides/team_make_cards.h"
#include "battle/sides/team_make_reserved.h"
#include "battle/sides/team_make_squad.h"
#include "battle/sides/team_make_step.h"
#include "engine/diagnostics.h"
#include "frame/scene_mgr.h"

namespace ns_team {

namespace {

bool build_enemy(side_make_view& io_view) {
  const ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
  // Without a scene manager there is no scene to choose enemies by, so nothing is built.
  if (scenes == nullptr) return false;
  const int scene = scenes->current_scene_index();
  // PvP is a property of the scene alone; the flag and the scene index both go to make_enemy.
  const bool is_pvp = util_make_reserved_enemy::mode_of_scene(scene) == util_make_reserved_enemy::mode::PVP;
  util_make_reserved_enemy builder;
  return team_make_reserved::make_enemy(io_view, builder, is_pvp, scene);
}

const util_make_abstract& step_of(team_enum::team_type in_team) {
  // The two step objects are const and shared by all calls, so they must not carry anything from
  // one unit to the next.
  static const util_make_my MY;
  static const util_make_enemy ENEMY;
  if (in_team == team_enum::MY_TEAM) return MY;
  // Any team other than MY_TEAM gets the enemy steps, while make_reserved_items builds nothing for
  // a team that is neither.
  return ENEMY;
}

}  // namespace

bool side_maker_reserved::make_reserved_items(team_base& io_side) {
  // Records left from an earlier build go first, since hand_over adds to this list and does not
  // replace it.
  io_side.make_reserved_items_list().clear();
  side_make_view view(io_side);
  bool is_made = false;
  if (io_side.team() == team_enum::MY_TEAM) {
    util_make_reserved_my builder;
    is_made = team_make_reserved::make_my(view, builder);
  } else if (io_side.team() == team_enum::ENEMY_TEAM) {
    is_made = build_enemy(view);
  }
  // Runs whatever the builder answered, so records built before a false result still reach the
  // side.
  view.hand_over();
  return is_made;
}

make_result side_maker_reserved::make_reserved_item(team_base& io_side) {
  auto& items = io_side.make_reserved_items_list();
  if (items.empty()) return make_result::EMPTY;
  const std::shared_ptr<ns_unit::unit_make_data> taken = std::move(items.back());
  // Taken off before the unit is made: placement adds the records still reserved to its total, and
  // the new unit must not be counted twice. It also means a record that fails is not tried again.
  items.pop_back();
  // A null entry is used up as a drop, so the caller can go on to the next record.
  if (taken == nullptr) return make_result::DROPPED;
  side_make_view view(io_side);
  ns_unit::unit_list_abstract* list = io_side.get_unit_list(taken->unit_type());
  // The local shared_ptr keeps the record alive through this call and for the log line below.
  if (step_of(io_side.team()).make_unit(view, list, taken.get(), false) != nullptr) return make_result::MADE;
  engine::report(TAG, "team " + std::to_string(io_side.team()) + ": dropped the record of unit type " +
                          std::to_string(taken->unit_type()) + " index " + std::to_string(taken->index()));
  return make_result::DROPPED;
}

bool side_maker_reserved::make_squad_during_battle(team_base& io_side, int32_t in_hero_index, float in_x,
                                                   float in_y) {
  side_make_view view(io_side);
  return team_make_squad::make_squad_during_battle(view, in_hero_index, in_x, in_y) != nullptr;
}

bool side_maker_reserved::make_cards(team_base& io_side) {
  side_make_view view(io_side);
  return team_make_cards::make_cards(view);
}

bool side_maker_reserved::make_monster_using_card(team_base& io_side) {
  side_make_view view(io_side);
  return team_make_cards::make_monster_using_card(view);
}

}  // namespace ns_team
