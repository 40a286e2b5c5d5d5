/*
 * Holds the player's records per dark eye scene and the period's values. init makes the holders
 * anew and then one record for each scene the scene manager lists; level reads and writes both go
 * through get_item, so a scene without a record is refused in one place. A taken reward is handed
 * on to dark_eye_mgr, which tells the listeners.
 */
#include "arena/dark_eye/dark_eye_info_mgr.h"

#include "arena/dark_eye/dark_eye_mgr.h"
#include "frame/scene_mgr.h"

namespace ns_dark_eye {

dark_eye_info_mgr& dark_eye_info_mgr::instance() {
  static dark_eye_info_mgr mgr;
  return mgr;
}

void dark_eye_info_mgr::init() {
  clear_sec_e_.emplace(-1);
  play_scene_index_e_.emplace(-1);
  did_reward_take_e_.emplace(false);
  did_receive_get_packet_ = false;
  init_items();
}

void dark_eye_info_mgr::init_items() {
  // Dropping the list releases its records, so a pointer from get_item must not be kept across
  // init or reset. Without a scene manager the list stays empty and each lookup gives null.
  items_ = {};
  const ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
  if (!scenes) return;
  for (int32_t scene : scenes->dark_eye_index_list()) items_.add(scene, std::make_shared<dark_eye_info>(scene));
}

bool dark_eye_info_mgr::reset() {
  init();
  return true;
}

bool dark_eye_info_mgr::reset_items() {
  if (items_.count() == 0) return false;
  for (int32_t scene : items_.index_list())
    if (dark_eye_info* item = get_item(scene)) item->reset();
  return true;
}

bool dark_eye_info_mgr::load_from_server(int32_t in_scene_index, int32_t in_lv) {
  dark_eye_info* item = get_item(in_scene_index);
  if (in_lv < 1 || !item) return false;
  item->set_lv(in_lv);
  return true;
}

int32_t dark_eye_info_mgr::get_lv(int32_t in_scene_index) const {
  const dark_eye_info* item = get_item(in_scene_index);
  return item ? item->lv() : -1;
}

dark_eye_info* dark_eye_info_mgr::get_item(int32_t in_scene_index) const {
  if (in_scene_index == -1) return nullptr;
  const auto* found = items_.find_item(in_scene_index);
  return found ? found->get() : nullptr;
}

void dark_eye_info_mgr::set_clear_sec(int32_t in_value) {
  if (clear_sec_e_) clear_sec_e_->set_value(in_value, false);
}

void dark_eye_info_mgr::set_play_scene_index(int32_t in_value) {
  if (play_scene_index_e_) play_scene_index_e_->set_value(in_value, false);
}

void dark_eye_info_mgr::set_did_reward_take(bool in_value) {
  if (!did_reward_take_e_) return;
  // The flag is stored before the event goes out, so a listener that reads did_reward_take already
  // sees true.
  did_reward_take_e_->set_value(in_value, false);
  if (in_value) dark_eye_mgr::instance().dispatch_reward_take_succ();
}

}  // namespace ns_dark_eye
