#include "arena/dungeon/dungeon_key_cooltime_mgr.h"

#include "arena/dungeon/dungeon_progress_links.h"

namespace ns_dungeon {

dungeon_key_cooltime_mgr& dungeon_key_cooltime_mgr::instance() {
  static dungeon_key_cooltime_mgr mgr;
  return mgr;
}

dungeon_key_cooltime_mgr::dungeon_key_cooltime_mgr()
    : item_reset_(std::make_unique<ns_cooltime::cooltime_item>(ns_timer::timer_enum::DUNGEON_KEY_RESET_COOLTIME)) {
  update_sub_ = item_reset_->event_update.connect(this, &dungeon_key_cooltime_mgr::onUpdateReset);
  complete_sub_ = item_reset_->event_complete.connect(this, &dungeon_key_cooltime_mgr::onCompleteReset);
}

void dungeon_key_cooltime_mgr::set_remain_sec_reset(int32_t in_sec) {
  if (item_reset_) item_reset_->set_cooltime_remain_sec(in_sec);
}

bool dungeon_key_cooltime_mgr::check_start_timer(ns_cooltime::cooltime_item* in_item) {
  if (!in_item) return false;
  in_item->check_start_timer();
  return true;
}

bool dungeon_key_cooltime_mgr::stop_timer(ns_cooltime::cooltime_item* in_item) {
  if (!in_item) return false;
  in_item->stop_timer();
  return true;
}

void dungeon_key_cooltime_mgr::onUpdateReset() {
  if (event_refresh_reset.empty()) return;
  event_refresh_reset.dispatch(get_remain_sec_reset());
}

void dungeon_key_cooltime_mgr::onCompleteReset() {
  const dungeon_progress_links& links = dungeon_progress_links::instance();
  if (links.dungeon_refresh) links.dungeon_refresh();
}

void dungeon_key_cooltime_mgr::dispose() {
  update_sub_ = {};
  complete_sub_ = {};
  if (item_reset_) item_reset_->dispose();
  item_reset_.reset();
}

}  // namespace ns_dungeon
