#include "arena/dungeon/dungeon_info_mgr.h"

#include "arena/dungeon/dungeon_mgr.h"
#include "frame/save_data_enum.h"
#include "frame/save_data_mgr.h"
#include "frame/scene_info.h"

namespace ns_dungeon {

dungeon_info_mgr& dungeon_info_mgr::instance() {
  static dungeon_info_mgr mgr;
  return mgr;
}

void dungeon_info_mgr::init() {
  items_ = {};
  ns_scene::util_scene_info table;
  table.init();
  for (int index = 0; index < ns_scene::scene_enum::END; ++index) {
    const ns_scene::scene_info* row = table.get_item(index);
    if (row && row->type() == ns_scene::scene_enum::type::DUNGEON)
      items_.add(index, std::make_shared<dungeon_info>(index));
  }
}

bool dungeon_info_mgr::reset() {
  init();
  save();
  return true;
}

bool dungeon_info_mgr::save() const {
  return ns_save_data::save_data_mgr::instance().save(ns_save_data::save_data_enum::DUNGEON);
}

dungeon_info* dungeon_info_mgr::get_item(int32_t in_scene_index) const {
  const auto* found = items_.find_item(in_scene_index);
  return found ? found->get() : nullptr;
}

int32_t dungeon_info_mgr::get_lv(int32_t in_scene_index) const {
  const dungeon_info* item = get_item(in_scene_index);
  return item ? item->lv() : -1;
}

int32_t dungeon_info_mgr::get_last_play_lv(int32_t in_scene_index) const {
  const dungeon_info* item = get_item(in_scene_index);
  return item ? item->last_play_lv() : -1;
}

int32_t dungeon_info_mgr::get_clear_count(int32_t in_scene_index) const {
  const dungeon_info* item = get_item(in_scene_index);
  return item ? item->clear_count() : 0;
}

bool dungeon_info_mgr::set_lv(int32_t in_scene_index, int32_t in_lv) {
  dungeon_info* item = get_item(in_scene_index);
  if (in_lv < 0 || !item) return false;
  item->set_lv(in_lv);
  return true;
}

bool dungeon_info_mgr::set_clear(int32_t in_scene_index, int32_t in_lv) {
  dungeon_info* item = get_item(in_scene_index);
  if (in_lv <= 0 || !item || in_lv > item->lv() || in_lv > dungeon_mgr::instance().get_max_lv(in_scene_index))
    return false;
  if (in_lv == item->lv()) {
    item->set_lv(in_lv + 1);
    item->set_last_play_lv(item->lv());
    save();
  }
  return true;
}

bool dungeon_info_mgr::load_from_server(int32_t in_scene_index, int32_t in_lv, int32_t in_last_play_lv,
                                        int32_t in_clear_count) {
  dungeon_info* item = get_item(in_scene_index);
  if (in_lv < 1 || !item) return false;
  item->set_lv(in_lv);
  item->set_last_play_lv(in_last_play_lv);
  item->set_clear_count(in_clear_count);
  return true;
}

bool dungeon_info_mgr::reset_free_key() {
  if (items_.count() == 0) return false;
  for (int32_t scene : items_.index_list()) get_item(scene)->set_free_key(0);
  return true;
}

}  // namespace ns_dungeon
