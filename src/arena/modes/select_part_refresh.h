#pragma once
// The select popups' tab switch and refresh, shared by the arena's and the
// tower's: the stage tab gets (scene, -1), the party tab (scene, the scene's
// current set, -1), any other tab nothing.
#include <cstdint>

#include "frame/util_mgr.h"
#include "parties/party_info_mgr.h"
#include "ui/part_base.h"

namespace ns_modes {

template <class Type>
bool refresh_select_part(part_base<Type>* io_parts, int32_t in_scene) {
  if (!io_parts) return false;
  switch (io_parts->current_type()) {
    case Type::STAGE: return io_parts->refresh_current_part_using_params(in_scene, -1);
    case Type::PARTY: {
      const int32_t set = ns_party::party_info_mgr_my::instance().get_current_set_index(in_scene);
      return io_parts->refresh_current_part_using_params(in_scene, set, -1);
    }
    default: return io_parts->refresh_current_part(logic::enums::obj_list{});
  }
}

// Switches to the tab, then refreshes it as above.
template <class Type>
bool set_select_part(part_base<Type>* io_parts, Type in_type, int32_t in_scene) {
  if (!io_parts || !io_parts->set_type(in_type, false)) return false;
  return refresh_select_part(io_parts, in_scene);
}

}  // namespace ns_modes
