/*
 * Fills the chooser with the sets a scene offers and turns the chosen entry back into a set index.
 * A refresh rebuilds the list first and then redraws the options from it.
 */
#include "parties/sort_set.h"

#include "frame/scene_mgr.h"
#include "parties/converter_scene_sort_type_mgr.h"

namespace ns_party {

namespace {

using E = ns_sort::sort_enum;
using S = ns_scene::scene_enum;

// Without a scene manager the two known guild scenes are compared directly.
bool is_guild_scene(int32_t in_scene) {
  const ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
  return scenes ? scenes->is_guild_scene(in_scene) : in_scene == S::GUILD_BATTLE || in_scene == S::GUILD_BATTLE_MONSTER;
}

}  // namespace

bool sort_set::refresh(int32_t in_scene) {
  // Checked before the list is touched, so a refused scene leaves the previous entries standing.
  if (converter_scene_sort_type_mgr::instance().get_sort_type(in_scene) == E::NONE) return false;
  if (!refresh_sort_type(in_scene)) return false;
  refresh_option();
  return true;
}

bool sort_set::refresh_sort_type(int32_t in_scene) {
  if (in_scene == -1) return false;
  create_sort_type_list();
  if (is_guild_scene(in_scene)) {
    init_sort_type_list_internal(E::SET_1);
  } else if (in_scene == S::PVP_BASIC) {
    init_sort_type_list_internal(E::SET_ATTACK);
    init_sort_type_list_internal(E::SET_DEFENSE);
  } else {
    for (int type = E::SET_1; type <= E::SET_5; ++type) init_sort_type_list_internal(static_cast<E::type>(type));
  }
  return true;
}

int32_t sort_set::current_set_index() const {
  const E::type type = current_sort_type();
  // The subtraction relies on SET_1 to SET_5 being consecutive enum values: SET_3 gives 2.
  if (type >= E::SET_1 && type <= E::SET_5) return type - E::SET_1;
  if (type == E::SET_ATTACK) return 0;
  if (type == E::SET_DEFENSE) return 1;
  return -1;
}

}  // namespace ns_party
