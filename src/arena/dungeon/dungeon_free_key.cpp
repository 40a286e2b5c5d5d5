/*
 * Shows or hides a free key counter for one dungeon. set_info picks the scene, and each key
 * refresh event then reads the count again from dungeon_info_mgr.
 */
#include "arena/dungeon/dungeon_free_key.h"

#include <string>

#include "arena/dungeon/dungeon_info_mgr.h"
#include "arena/dungeon/dungeon_mgr.h"
#include "arena/modes/mode_scene.h"
#include "engine/diagnostics.h"

namespace ns_dungeon {
void dungeon_free_key::start() {
  if (!txt_count_) engine::report(TAG, "txt_count_ is not set");
  add_event();
}

bool dungeon_free_key::add_event() {
  // Listens only if the base class accepted the registration.
  if (!ComponentCustomCallback::add_event()) return false;
  listen(dungeon_mgr::instance().event_key_refresh, this, &dungeon_free_key::onKeyRefresh);
  return true;
}

bool dungeon_free_key::set_info(int32_t in_scene_index) {
  if (!ns_modes::is_dungeon(in_scene_index)) return false;
  // Stored before refresh, which looks the dungeon up by this index.
  scene_index_ = in_scene_index;
  return refresh();
}

bool dungeon_free_key::refresh() {
  const dungeon_info* item = dungeon_info_mgr::instance().get_item(scene_index_);
  // The text is written last in the chain, only for a positive count. If the text part is missing,
  // set_count fails and the widget is hidden.
  if (item && item->free_key() > 0 && set_count(item->free_key())) {
    show();
    return true;
  }
  hide();
  return false;
}

bool dungeon_free_key::set_count(int32_t in_count) {
  if (in_count < 1 || !txt_count_) return false;
  txt_count_->set_text("x" + std::to_string(in_count));
  return true;
}

}  // namespace ns_dungeon
