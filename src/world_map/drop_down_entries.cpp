#include "world_map/drop_down_entries.h"

#include "frame/game_event_mgr.h"

namespace map::drop_down {

bool set_shown(engine::game_object& io_list, bool in_is_shown) {
  if (io_list.active_self() == in_is_shown) return false;
  io_list.set_active(in_is_shown);
  game_event_mgr::instance().dispatch_click_bg_visible(in_is_shown);
  return true;
}

}  // namespace map::drop_down
