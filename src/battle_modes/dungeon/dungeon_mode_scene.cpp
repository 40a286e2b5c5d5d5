#include "battle_modes/dungeon/dungeon_mode_scene.h"

#include <string>

#include "arena/dungeon/dungeon_data.h"
#include "arena/dungeon/dungeon_mgr.h"
#include "frame/scene_enum.h"
#include "frame/scene_mgr.h"
#include "frame/template_loader.h"
#include "ui/popup_mgr.h"

namespace ns_scene_dungeon {

bool load_scene_part(ns_scene_ingame::scene_ingame_abstract* in_scene, std::string_view in_path, bool in_is_field) {
  ns_factory::template_loader* loader = ns_factory::template_loader::current();
  if (loader == nullptr || in_scene == nullptr || in_path.empty()) return false;
  const engine::ref<ns_scene_ingame::scene_ingame_abstract> self(in_scene);
  auto on_complete = [self, in_is_field](const std::string& in_loaded, const ns_factory::object_template& in_template,
                                         const logic::enums::obj_list& in_list) {
    ns_scene_ingame::scene_ingame_abstract* scene = self.get();
    if (scene == nullptr) return;
    if (in_is_field) scene->onFieldLoadComplete(in_loaded, in_template, in_list);
    else scene->onBgLoadComplete(in_loaded, in_template, in_list);
  };
  return loader->load(std::string(in_path), std::move(on_complete), nullptr, {}) == 1;
}

bool set_dungeon_battle_type(ns_scene_ingame::scene_ingame_abstract& io_scene, int32_t in_scene_index) {
  const ns_dungeon::dungeon_data* data = ns_dungeon::dungeon_mgr::instance().get_data(in_scene_index);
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
  return false;
}

}  // namespace ns_scene_dungeon
