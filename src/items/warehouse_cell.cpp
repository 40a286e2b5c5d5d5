/*
 * Builds the parts of a warehouse item one by one, all measured from ITEM_SIZE; callers combine
 * the root size, frame, picture and texts they need.
 */
#include "items/warehouse_cell.h"

#include "engine/game_object.h"
#include "engine/ui_button.h"
#include "engine/ui_graphic.h"
#include "engine/ui_rect_transform.h"
#include "ui/part_looks.h"
#include "ui/popup_templates.h"
#include "ui/ui_place.h"

namespace ns_warehouse::manage {
namespace {

constexpr float INSET = 6.0f;
constexpr float TEXT_HEIGHT = 22.0f;

}  // namespace

void size_cell(engine::game_object& io_root) {
  io_root.get_or_add_component<engine::rect_transform>()->set_size_delta(ITEM_SIZE);
}

void add_cell_frame(engine::game_object& io_obj) {
  auto* frame = ns_ui::make_cell(*io_obj.add_component<engine::image>());
  // The image has to receive raycasts for a tap to reach the button on the same object.
  frame->set_raycast_target(true);
  io_obj.add_component<engine::button>();
}

engine::game_object* add_cell_picture(engine::game_object& in_parent, const char* in_name) {
  engine::game_object* pic = ns_ui::add_part(in_parent, in_name);
  // On a stretched rectangle the size delta is relative to the parent, so -12 leaves 92 of an
  // item's 104 units.
  ns_ui::stretch_over_parent(*pic)->set_size_delta({-2.0f * INSET, -2.0f * INSET});
  pic->add_component<engine::image>();
  ns_ui::make_decoration(*pic);
  return pic;
}

engine::game_object* add_cell_text(engine::game_object& in_parent, const char* in_name, engine::vec2 in_anchor) {
  return ns_popup::build_pinned_text(in_parent, in_name, in_anchor, {0.0f, 0.0f}, {ITEM_SIZE.x, TEXT_HEIGHT});
}

}  // namespace ns_warehouse::manage
