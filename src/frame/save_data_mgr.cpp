/*
 * Passes saves and loads of GAME to one file utility and refuses other types, while a separate
 * table maps types to their providers. The constructor fills that table with game_info_mgr, so the
 * first call of instance() sets it up.
 */
#include "frame/save_data_mgr.h"

#include "frame/game_info_mgr.h"
#include "frame/log_mgr.h"
#include "frame/timer.h"

namespace ns_save_data {

save_data_mgr& save_data_mgr::instance() {
  static save_data_mgr registry;
  return registry;
}

save_data_mgr::save_data_mgr() { init_item(save_data_enum::GAME, &game_info_mgr::instance()); }

bool save_data_mgr::init_item(save_data_enum::type in_type, save_data_interface* in_item) {
  if (!in_item) return false;
  return items_.add(in_type, in_item) == 1;
}

bool save_data_mgr::save(save_data_enum::type in_type) {
  // The type decides here, not the table: a provider added through init_item does not make its
  // type savable.
  if (in_type != save_data_enum::GAME) return false;
  return util_save_.save(in_type);
}

bool save_data_mgr::save_client(save_data_enum::type in_type) { return save(in_type); }

bool save_data_mgr::complete_pending_save() {
  ns_timer::timer* timers = ns_timer::timer::instance();
  if (!timers || !timers->is_exist(ns_timer::timer_enum::SAVE_GAME_INFO)) return false;
  // Dropped before the write, so the timer does not write the same change again.
  timers->remove_items(ns_timer::timer_enum::SAVE_GAME_INFO);
  if (save(save_data_enum::GAME)) return true;
  // A save can also answer false without this state; then nothing is logged here.
  if (util_save_.is_failing())
    log_mgr::instance().log_error(util_save::TAG, "the settings file could not be written before the end: the "
                                                  "changes since its last write are lost");
  return false;
}

bool save_data_mgr::load_client(save_data_enum::type in_type) {
  if (in_type != save_data_enum::GAME) return false;
  return util_save_.load(in_type);
}

save_data_interface* save_data_mgr::get_item(save_data_enum::type in_type) const {
  if (in_type == save_data_enum::NONE) return nullptr;
  return items_.get_item(in_type);
}

save_data_interface* save_data_mgr::get_item_using_index(int in_index) const {
  return items_.get_item_using_list_index(in_index);
}

}  // namespace ns_save_data
