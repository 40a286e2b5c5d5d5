/*
 * Turns a unit type and kind index into a configured menu figure under a given parent.
 * make_unit_ui looks up the catalogue row through the unit_row hook of unit_view_links,
 * get_ui_path turns type and file name into a template path, and the instantiated copy gets its
 * rectangle, scale and row data. A failure at any step gives null.
 */
#include "units/util_unit_ui.h"

#include "engine/diagnostics.h"
#include "engine/game_object.h"
#include "engine/templates.h"
#include "frame/battle_enums.h"
#include "units/unit_view_links.h"

namespace ns_unit {

util_unit_ui& util_unit_ui::instance() {
  static util_unit_ui util;
  return util;
}

// The type picks the folder and the file name is appended as it is: HERO with "knight" gives
// "unit/hero/ui/knight". An empty name gives an empty path, not the bare folder.
std::string util_unit_ui::get_ui_path(int32_t in_unit_type, const std::string& in_filename) {
  const char* folder = nullptr;
  switch (in_unit_type) {
    case unit_enum::HERO: folder = "unit/hero/ui/"; break;
    case unit_enum::SOLDIER: folder = "unit/soldier/ui/"; break;
    case unit_enum::GAME_OBJ: folder = "unit/game_obj/ui/"; break;
    case unit_enum::MONSTER: folder = "unit/monster/ui/"; break;
    default: return {};
  }
  return in_filename.empty() ? std::string{} : folder + in_filename;
}

unit_ui* util_unit_ui::make_unit_ui(int32_t in_unit_type, int32_t in_unit_index, engine::game_object* in_parent,
                                    bool in_touch_enabled, engine::vec2 in_pos, engine::vec3 in_scale,
                                    engine::vec2 in_anchor_min, engine::vec2 in_anchor_max, float in_rect_height,
                                    float in_max_scale) const {
  // The hook is tested before it is called, so an unset one gives null here. Row and path are
  // settled before anything is instantiated, so those failures leave no object under the parent.
  const auto& row_of = unit_view_links::instance().unit_row;
  if (in_parent == nullptr || !row_of) return nullptr;
  std::shared_ptr<const unit_local_data> row = row_of(in_unit_type, in_unit_index);
  if (!row) return nullptr;
  const std::string path = get_ui_path(in_unit_type, row->filename());
  if (path.empty()) return nullptr;
  engine::game_object* made = engine::instantiate(path, in_parent);
  if (made == nullptr) return nullptr;
  auto* view = made->get_component<unit_ui>();
  auto* rect = made->get_component<engine::rect_transform>();
  if (view == nullptr || rect == nullptr) {
    engine::report(TAG, "no menu figure or rectangle on " + path);
    engine::destroy(made);
    return nullptr;
  }
  // Anchors first: the position is measured from them.
  rect->set_anchor_min(in_anchor_min);
  rect->set_anchor_max(in_anchor_max);
  rect->set_anchored_position(in_pos);
  made->set_local_scale(in_scale);
  // The row is moved into the view, so it is null from here on; path was built from it earlier and
  // is its own string.
  view->set_unit_local_data(std::move(row));
  view->set_btn_interactable(in_touch_enabled);
  view->set_scale_info(in_rect_height, in_max_scale);
  return view;
}

}  // namespace ns_unit
