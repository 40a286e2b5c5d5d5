#pragma once
// What a side asks of the unit maker and of the positioners. The side owns
// one maker (which also holds the reserved-list builders of the scenes);
// each util team owns the positioners it picks by scene. Both come from the
// factories of `side_links`.
#include <cstdint>

namespace ns_unit {
class unit;
}

namespace ns_team {

class team_base;
class util_team_base;

// One step of turning the reserved list into units.
enum class make_result : int {
  MADE = 0,     // the last record became a unit and was placed
  DROPPED = 1,  // the last record could not become a unit; it was taken off and logged
  EMPTY = 2,    // nothing is reserved any more
};

class side_maker {
 public:
  virtual ~side_maker() = default;
  // Fills the side's reserved list by the current scene (the enemy side
  // then orders it); false when the scene makes nothing.
  virtual bool make_reserved_items(team_base& io_side) = 0;
  // Takes the last reserved record and makes and places its unit.
  virtual make_result make_reserved_item(team_base& io_side) = 0;
  // A hero's squad (the hero and its soldiers) brought in during the battle
  // at (x, y); false when nothing was made.
  virtual bool make_squad_during_battle(team_base& io_side, int32_t in_hero_index, float in_x, float in_y) = 0;
  // The side's battle cards from the deck of the current party scene.
  virtual bool make_cards(team_base& io_side) = 0;
  // The monsters the side's monster card summons at the start of a battle.
  virtual bool make_monster_using_card(team_base&) { return false; }
};

// The positioners a util team chooses from by scene.
enum class pos_kind : int {
  SLOT = 0,              // party grid and soldiers around their hero
  CINEMA_INTRO = 1,
  DUNGEON_SLIME = 2,
  DUNGEON_BOSS = 3,
  DUNGEON_FIRE_MOUNTAIN = 4,
  DUNGEON_MARTIN = 5,
  CPU = 6,               // the enemy's normal placement: units, drums, towers, crystal
  GAME_OBJ = 7,          // battlefield objects outside towers
  END = 8,
};

class side_positioner {
 public:
  virtual ~side_positioner() = default;
  // Places a newly made unit; the count includes it, the total adds the
  // records still reserved.
  virtual bool refresh_pos_unit(util_team_base& io_util, ns_unit::unit* in_unit, int32_t in_unit_count,
                                int32_t in_total_count) = 0;
  // The CPU positioner's drums and towers; the slot positioner's soldiers.
  virtual bool refresh_pos_drum(util_team_base&, ns_unit::unit*, int32_t, int32_t) { return false; }
  virtual bool refresh_pos_tower(util_team_base&, ns_unit::unit*, int32_t, int32_t) { return false; }
  virtual bool refresh_pos_soldier(util_team_base&, ns_unit::unit*) { return false; }
  // The CPU positioner's crystal x for that many units; false when it has none.
  virtual bool find_defense_obj_pos(const util_team_base&, int32_t, float&) const { return false; }
};

}  // namespace ns_team
