/*
 * Holds the parts of the dungeon scene template that do not depend on its type: battle type, party
 * popup and entry fee.
 */
#include "battle_modes/dungeon/dungeon_mode_scene.h"

#include "arena/dungeon/dungeon_data.h"
#include "arena/dungeon/dungeon_mgr.h"
#include "frame/scene_enum.h"
#include "frame/scene_mgr.h"
#include "ui/popup_mgr.h"

namespace ns_scene_dungeon {

bool set_dungeon_battle_type(ns_scene_ingame::scene_ingame_abstract& io_scene, int32_t in_scene_index) {
  const ns_dungeon::dungeon_data* data = ns_dungeon::dungeon_mgr::instance().get_data(in_scene_index);
  // Leaves the scene's battle type untouched; the template's reset then stops before loading its
  // background and field.
  if (data == nullptr) return false;
  io_scene.set_battle_type(static_cast<int>(data->battle_type()));
  return true;
}

void hide_dungeon_party() {
  ns_popup::popup_mgr::instance().hide(ns_popup::popup_enum::index::PARTY_MANAGE_DUNGEON, true);
}

bool pay_admission() {
  if (ns_dungeon::dungeon_mgr::instance().admission_fee_sub()) return true;
  if (ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance())
    scenes->change_scene(ns_scene::scene_enum::MAP, true, true, false);
  // False even when there is no scene manager to leave through, so an unpaid entry is never
  // reported as admitted.
  return false;
}

}  // namespace ns_scene_dungeon
