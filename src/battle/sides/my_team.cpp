/*
 * Sets up the player's side from its own helper, tracker, lists and first object id, and exposes
 * the camera unit that its tracker follows.
 */
#include "battle/sides/my_team.h"

#include "battle/sides/util_border_unit.h"
#include "battle/sides/util_team_my.h"
#include "heroes/hero_lists.h"
#include "units/game_obj_list.h"
#include "units/monster_list.h"

namespace ns_team {

my_team::my_team() : team_base(team_enum::MY_TEAM) {
  my_team::init();
  add_event();
}

void my_team::init() {
  team_base::init();
  init_kind(&util_team_my::instance(), std::make_unique<util_border_unit_my>(),
            std::make_unique<ns_unit::hero::my_hero_list>(), std::make_unique<ns_unit::monster::my_monster_list>(),
            ns_unit::game_obj::game_obj_list::ITEM_DEFAULT_ID_GAME_OBJ_LIST_MY_TEAM);
}

int32_t my_team::auto_scroll_target_id() const {
  // border_unit() does not return the camera-aware type, so the cast recovers the
  // util_border_unit_my given in init; a failed cast yields -1.
  const auto* tracker = dynamic_cast<const util_border_unit_my*>(border_unit());
  return tracker != nullptr ? tracker->right_unit_id_for_camera() : -1;
}

}  // namespace ns_team
