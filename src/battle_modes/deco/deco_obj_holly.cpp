/*
 * Ties a list of candle objects to the skeletal fade, switching them on after a successful show
 * and off when the opacity step starts.
 */
#include "battle_modes/deco/deco_obj_holly.h"

#include "frame/log_mgr.h"
#include "frame/util_mgr.h"

namespace ns_deco {

bool deco_obj_holly::show() {
  if (!deco_obj_spine::show()) return false;
  set_visible_candle(true);
  return true;
}

bool deco_obj_holly::set_hide_tween_step2() {
  // The base moves the fade to its second step; its `hide_bright` reaches this override through
  // the virtual call.
  deco_obj_spine::set_hide_tween_step2();
  set_visible_candle(false);
  return true;
}

bool deco_obj_holly::set_visible_candle(bool in_is_visible) {
  if (candle_items_.empty()) return false;
  for (const auto& candle : candle_items_)
    if (engine::game_object* obj = candle.get()) obj->set_active(in_is_visible);
  return true;
}

void deco_obj_holly::init() {
  // Only the first candle is checked, and an empty list counts as null.
  const engine::game_object* first = candle_items_.empty() ? nullptr : candle_items_.front().get();
  if (util_mgr::instance().check_null(TAG, first, "candle_items")) log_mgr::instance().log_error(TAG, "candle_items");
}

}  // namespace ns_deco
