#include "arena/screens/part_stage.h"

#include "frame/util_mgr.h"

namespace ns_pvp_basic::pvp_basic_select_stage {

bool part_stage::refresh(const logic::enums::obj_list& in_obj_list) {
  if (!in_obj_list || in_obj_list->empty()) return false;
  const int32_t scene = util_mgr::instance().convert_to_type<int32_t>(in_obj_list, 0, -1);
  if (scene < 0) return false;
  scene_index_ = scene;
  begin_refresh();
  return true;
}

}  // namespace ns_pvp_basic::pvp_basic_select_stage
