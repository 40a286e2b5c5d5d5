/*
 * Keeps a table of special battle places keyed by scene and ties each to a stage index that
 * arrives later. The constructor adds the one built-in row, set_stage_index binds a row to its
 * stage, and reset_stage_index puts the rows back to -1. Lookups by scene or by stage read the
 * same table, and the unlock question goes to a callback held in world_map_links.
 */
#include "world_map/holly_mgr.h"

#include "frame/lang_mgr.h"
#include "world_map/world_map_links.h"

namespace ns_holly {

holly_data::holly_data(scene_index in_scene_index, map::map_enum::battle_type in_battle_type,
                       std::string in_name_lang)
    : scene_index_(in_scene_index), battle_type_(in_battle_type), name_lang_(std::move(in_name_lang)) {
  reset_str();
}

void holly_data::reset_str() { name_ = lang_mgr::instance().get_text(name_lang_); }

bool util_holly_data::add(std::shared_ptr<holly_data> in_item) {
  if (!in_item || static_cast<int>(in_item->get_scene_index()) == -1) return false;
  return items_.add(in_item->get_scene_index(), in_item) == 1;
}

std::shared_ptr<holly_data> util_holly_data::get_item(scene_index in_scene) const {
  if (static_cast<int>(in_scene) == -1) return nullptr;
  return items_.get_item(in_scene);
}

holly_mgr& holly_mgr::instance() {
  static holly_mgr mgr;
  return mgr;
}

holly_mgr::holly_mgr() {
  util_holly_data_.add(std::make_shared<holly_data>(scene_index::PVP_BASIC, map::map_enum::VS, "PVP_BASIC"));
}

std::shared_ptr<holly_data> holly_mgr::get_data(scene_index in_scene) const {
  return util_holly_data_.get_item(in_scene);
}

std::shared_ptr<holly_data> holly_mgr::get_data_using_stage_index(int32_t in_stage_index) const {
  // An unbound row holds -1, so without this guard a search for -1 would match it.
  if (in_stage_index < 0) return nullptr;
  for (scene_index scene : index_list()) {
    const auto item = get_data(scene);
    if (item && item->stage_index() == in_stage_index) return item;
  }
  return nullptr;
}

bool holly_mgr::set_stage_index(scene_index in_scene, int32_t in_stage_index) {
  const auto item = get_data(in_scene);
  // A negative index cannot be bound here; unbinding goes through reset_stage_index.
  if (!item || in_stage_index < 0) return false;
  item->set_stage_index(in_stage_index);
  return true;
}

int32_t holly_mgr::get_stage_index(scene_index in_scene) const {
  const auto item = get_data(in_scene);
  return item ? item->stage_index() : -1;
}

bool holly_mgr::check_clear_prev_stage(scene_index in_scene, bool in_is_show_popup) const {
  const auto item = get_data(in_scene);
  const auto& check = map::world_map_links::instance().check_clear_prev_stage;
  // With no callback linked the place counts as locked.
  if (!item || !check) return false;
  return check(item->stage_index(), item->name(), in_is_show_popup);
}

// Each row keeps its own copy of the localised name, which stays in the old language until this
// runs.
int holly_mgr::reset_str() {
  for (scene_index scene : index_list())
    if (const auto item = get_data(scene)) item->reset_str();
  return 1;
}

void holly_mgr::reset_stage_index() {
  for (scene_index scene : index_list())
    if (const auto item = get_data(scene)) item->set_stage_index(-1);
}

}  // namespace ns_holly
