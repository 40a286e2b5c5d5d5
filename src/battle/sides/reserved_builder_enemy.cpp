/*
 * Routes the enemy's list building to one mode builder. make reads two scene indices from the
 * scene manager, mode_of_scene turns the battle scene into a mode, and make_for_scene calls the
 * builder for it. The two static steps take their scenes as arguments, so they work without the
 * scene manager.
 */
#include "battle/sides/reserved_builder_enemy.h"

#include "battle/sides/reserved_builder_game.h"
#include "battle/sides/reserved_builder_modes.h"
#include "battle/sides/reserved_builder_party.h"
#include "frame/scene_enum.h"
#include "frame/scene_mgr.h"

namespace ns_team {

namespace {

using scene = ns_scene::scene_enum;
using mode = util_make_reserved_enemy::mode;
using dungeon = util_make_reserved_dungeon::kind;

// One row of the table for scenes that map singly to a builder; PvP and dark eye are tested by
// function instead.
struct scene_mode {
  int32_t scene;
  mode builder;
};

// GUILD_BATTLE_MONSTER shares the stage builder with GAME. A new single scene needs a row here,
// and a new mode also a case in make_for_scene.
constexpr scene_mode SCENE_MODES[] = {
    {scene::GAME, mode::GAME},
    {scene::GUILD_BATTLE_MONSTER, mode::GAME},
    {scene::DUNGEON_BOSS, mode::DUNGEON_BOSS},
    {scene::DUNGEON_SLIME, mode::DUNGEON_SLIME},
    {scene::DUNGEON_FIRE_MOUNTAIN, mode::DUNGEON_FIRE_MOUNTAIN},
    {scene::DUNGEON_MARTIN, mode::DUNGEON_MARTIN},
    {scene::INFINITY_TOWER, mode::INFINITY_TOWER},
};

bool is_pvp(int32_t in_scene) { return in_scene == scene::PVP_BASIC || in_scene == scene::GUILD_BATTLE; }
// Relies on the dark eye scenes being numbered without foreign scenes between the two ends, both
// of which count.
bool is_dark_eye(int32_t in_scene) {
  return in_scene >= scene::DARK_EYE_EQUIPMENT_FREE_LOW && in_scene <= scene::DARK_EYE_RUBY;
}

}  // namespace

mode util_make_reserved_enemy::mode_of_scene(int32_t in_battle_scene) {
  if (is_pvp(in_battle_scene)) return mode::PVP;
  if (is_dark_eye(in_battle_scene)) return mode::DARK_EYE;
  for (const scene_mode& each : SCENE_MODES)
    if (each.scene == in_battle_scene) return each.builder;
  return mode::NONE;
}

bool util_make_reserved_enemy::make_for_scene(make_side& in_side, int32_t in_battle_scene, int32_t in_party_scene) {
  switch (mode_of_scene(in_battle_scene)) {
    // PvP alone takes the party scene; the dungeon and dark eye builders take the battle scene,
    // and the game and tower builders take neither.
    case mode::PVP: return util_make_reserved_pvp::make(in_side, in_party_scene);
    case mode::DARK_EYE: return util_make_reserved_dark_eye::make(in_side, in_battle_scene);
    case mode::GAME: return util_make_reserved_game::make(in_side);
    case mode::DUNGEON_BOSS: return util_make_reserved_dungeon::make(in_side, dungeon::BOSS, in_battle_scene);
    case mode::DUNGEON_SLIME: return util_make_reserved_dungeon::make(in_side, dungeon::SLIME, in_battle_scene);
    case mode::DUNGEON_FIRE_MOUNTAIN:
      return util_make_reserved_dungeon::make(in_side, dungeon::FIRE_MOUNTAIN, in_battle_scene);
    case mode::DUNGEON_MARTIN: return util_make_reserved_dungeon::make(in_side, dungeon::MARTIN, in_battle_scene);
    case mode::INFINITY_TOWER: return util_make_reserved_infinity_tower::make(in_side);
    case mode::NONE: return false;
  }
  // Reached only by a value outside the enumerators, as each case returns.
  return false;
}

bool util_make_reserved_enemy::make(make_side& in_side) {
  const auto* scenes = ns_scene::scene_mgr::instance();
  if (scenes == nullptr) return false;
  return make_for_scene(in_side, scenes->current_battle_scene_index(), scenes->current_battle_scene_index_for_party());
}

}  // namespace ns_team
