#pragma once
// What the stage panel's list tabs share: the [scene, stage] they are
// refreshed with, and the part that holds one horizontal "list".
#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/ref.h"
#include "frame/scene_enum.h"
#include "frame/util_mgr.h"
#include "ui/part_abstract.h"
#include "ui/popup_widgets.h"

namespace map::stage_select::stage {

struct scene_stage {
  int32_t scene_index = -1;
  int32_t stage_index = 0;
};

// None for fewer than two entries or scene -1 (a missing scene reads as LOGIN, a missing stage as 0).
inline std::optional<scene_stage> read_scene_stage(const logic::enums::obj_list& in_obj_list) {
  if (!in_obj_list || in_obj_list->size() < 2) return std::nullopt;
  const util_mgr& util = util_mgr::instance();
  const int32_t scene = util.convert_to_type<int32_t>(in_obj_list, 0, ns_scene::scene_enum::LOGIN);
  if (scene == -1) return std::nullopt;
  return scene_stage{scene, util.convert_to_type<int32_t>(in_obj_list, 1, 0)};
}

template <class List>
class list_part : public part_abstract {
 public:
  void init() override { list_ = ns_popup::find_widget<List>(owner(), "list", List::TAG); }
  List* view() const { return list_.get(); }

 protected:
  engine::ref<List> list_;
};

}  // namespace map::stage_select::stage
