/*
 * Guards the inherited level-up panel with an ownership check: a negative index, or one with no
 * soldier behind it, returns false before the base refresh can redraw anything.
 */
#include "hero_screens/soldier/detail_level_up.h"

#include "engine/game_object.h"
#include "hero_screens/hero_screen_texts.h"
#include "heroes/soldier_info_mgr.h"

namespace ns_soldier_ui::manage::manage::detail::level_up {

bool level_up::refresh(const logic::enums::obj_list& in_obj_list) {
  const int32_t inventory = ns_hero_ui::int_at(in_obj_list, 0, 0);
  if (inventory < 0 || !ns_unit::soldier::soldier_info_mgr_my::instance().get_item(inventory)) return false;
  return ns_hero_ui::manage::soldier::level_up::level_up::refresh(in_obj_list);
}

void build_level_up_part(engine::game_object& io_part) {
  // The children come first, so they exist once the component is attached.
  ns_hero_ui::manage::soldier::level_up::build_level_up_children(io_part);
  io_part.add_component<level_up>();
}

}  // namespace ns_soldier_ui::manage::manage::detail::level_up
