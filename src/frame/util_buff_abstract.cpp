/*
 * Keeps one flag per scene index; check_refresh reads it through did_refresh and writes it through
 * set_refresh.
 */
#include "frame/util_buff_abstract.h"

namespace lib_util_buff {

// Assigning a fresh container forgets all scenes at once, so their next unforced check gives 1
// again.
void util_buff_abstract::init() { refresh_items_ = data_struct<scene_index, bool>(); }

bool util_buff_abstract::did_refresh(scene_index in_scene_index) const {
  return refresh_items_.get_item(in_scene_index);
}

int util_buff_abstract::set_refresh(scene_index in_scene_index) {
  if (in_scene_index == SCENE_NONE) return 0;
  refresh_items_.add(in_scene_index, true);
  return 1;
}

int util_buff_abstract::check_refresh(scene_index in_scene_index, bool in_is_force) {
  if (!in_is_force && did_refresh(in_scene_index)) return 0;
  set_refresh(in_scene_index);
  return 1;
}

}  // namespace lib_util_buff
