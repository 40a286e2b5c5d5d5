/*
 * Toggles a drop-down list together with its background click catcher, and builds the list's
 * objects under a face.
 */
#include "world_map/drop_down_entries.h"

#include "engine/ui_rect_transform.h"
#include "frame/game_event_mgr.h"
#include "ui/grid_place.h"
#include "ui/ui_place.h"

namespace map::drop_down {

bool set_shown(engine::game_object& io_list, bool in_is_shown) {
  // An unchanged state returns before the dispatch, so listeners hear of real changes only.
  if (io_list.active_self() == in_is_shown) return false;
  io_list.set_active(in_is_shown);
  game_event_mgr::instance().dispatch_click_bg_visible(in_is_shown);
  return true;
}

engine::game_object* build_list(engine::game_object& io_face, engine::vec2 in_row) {
  engine::game_object* sub = ns_ui::add_part(io_face, "sub");
  // As wide as the face, its top at the face's bottom edge.
  auto* rect = sub->get_component<engine::rect_transform>();
  rect->set_anchor_min({0.0f, 0.0f});
  rect->set_anchor_max({1.0f, 0.0f});
  // The pivot at the top centre makes the list hang down from the anchor line.
  rect->set_pivot({0.5f, 1.0f});
  rect->set_anchored_position({0.0f, 0.0f});
  // The anchors already span the face's width, so 0 adds nothing to it; the height is one row.
  rect->set_size_delta({0.0f, in_row.y});
  ns_ui::put_in_front(*sub);
  engine::game_object* contents = ns_ui::add_part(*sub, "contents");
  ns_ui::pin_in_parent(*contents, ns_ui::at::TOP, {0.0f, 0.0f}, in_row);
  contents->add_component<ns_ui::grid_place>()->set_grid(1, in_row, 0.0f);
  return sub;
}

}  // namespace map::drop_down
