/*
 * Connects the arena's entry count display to the one dungeon counter. The scene index is ignored
 * throughout because the dungeons share a single count. A refresh answer reaches onRefresh through
 * the counter's event, and the marks and the clock are redrawn together.
 */
#include "arena/dungeon/free_count.h"

#include "arena/dungeon/dungeon_connect_mgr.h"
#include "arena/dungeon/dungeon_cooltime_mgr.h"

namespace ns_dungeon {
namespace {

const dungeon_cooltime_mgr& counter() { return dungeon_cooltime_mgr::instance(); }

}  // namespace

int32_t free_count_list::get_max_count(int32_t) const { return counter().max_count(); }

int32_t free_count_list::get_count(int32_t) const { return counter().count(); }

bool free_count_time::cooltime_refresh() { return dungeon_connect_mgr::instance().dungeon_refresh(); }

bool free_count_time::is_below_max(int32_t) const { return counter().count() < counter().max_count(); }

// Listening starts only when the base accepts, so a refused call adds no listener.
bool free_count::add_event() {
  if (!ns_custom::callback::ComponentCustomCallback::add_event()) return false;
  listen(dungeon_cooltime_mgr::instance().event_refresh, this, &free_count::onRefresh);
  return true;
}

void free_count::onRefresh(int32_t in_remain_sec) {
  refresh_list();
  refresh_time(in_remain_sec);
}

bool free_count::reset() {
  if (!time_) return false;
  time_->allow_refresh();
  return time_->reset_cooltime();
}

}  // namespace ns_dungeon
