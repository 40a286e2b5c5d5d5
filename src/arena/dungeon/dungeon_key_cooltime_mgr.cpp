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

void dungeon_key_cooltime_mgr::onUpdateReset() { event_refresh_reset.dispatch(remain_sec_reset()); }

void dungeon_key_cooltime_mgr::onCompleteReset() {
  const dungeon_progress_links& links = dungeon_progress_links::instance();
  if (links.dungeon_refresh) links.dungeon_refresh();
}

}  // namespace ns_dungeon
