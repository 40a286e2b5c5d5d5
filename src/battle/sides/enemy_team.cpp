/*
 * Sets up the enemy side by handing the shared team base its enemy parts: team helper, border
 * tracker, hero and monster lists and the first object id.
 */
#include "battle/sides/enemy_team.h"

#include "battle/sides/util_border_unit.h"
#include "battle/sides/util_team_enemy.h"
#include "heroes/hero_lists.h"
#include "units/game_obj_list.h"
#include "units/monster_list.h"

namespace ns_team {

enemy_team::enemy_team() : team_base(team_enum::ENEMY_TEAM) {
  // The qualified name fixes the call to this class's init, as virtual dispatch does inside a
  // constructor.
  enemy_team::init();
  add_event();
}

void enemy_team::init() {
  team_base::init();
  init_kind(&util_team_enemy::instance(), std::make_unique<util_border_unit>(),
            std::make_unique<ns_unit::hero::enemy_hero_list>(),
            std::make_unique<ns_unit::monster::enemy_monster_list>(),
            ns_unit::game_obj::game_obj_list::ITEM_DEFAULT_ID_GAME_OBJ_LIST_ENEMY_TEAM);
}

}  // namespace ns_team
