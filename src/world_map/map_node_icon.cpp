/*
 * Builds the boss unit shown in a node's icon and keeps its size right. set_info replaces the unit
 * and scales it at once; while the unit reports no width, update asks again each time and rescales
 * when one arrives. The derived icons supply the scale, position and anchor.
 */
#include "world_map/map_node_icon.h"

#include "engine/ui_rect_transform.h"
#include "world_map/scene_map_links.h"

namespace ns_scene_map::stage {

void icon_unit::awake() {
  engine::game_object* parent = owner()->find_child("unit_parent");
  unit_parent_transform_ = parent ? parent : owner();
}

float icon_unit::get_unit_scale(float) const { return 1.0f; }

// Fits the unit to the parent's width: 120 over a unit 300 wide gives 0.4. Widths below 1 take the
// fixed scale, which also avoids dividing by zero.
float icon_boss::get_unit_scale(float in_unit_width) const {
  const engine::game_object* parent = owner()->parent();
  const auto* rect = parent ? parent->get_component<engine::rect_transform>() : nullptr;
  if (in_unit_width < 1.0f || !rect) return SCALE_WITHOUT_WIDTH;
  return rect->size().x / in_unit_width;
}

bool icon_unit::set_info(const map::stage_unit_data* in_entry) {
  engine::game_object* parent = unit_parent_transform_.get();
  const auto& make = scene_map_links::instance().make_boss_unit;
  if (!in_entry || !parent) return false;
  // From here a failure leaves no unit, whereas a null entry or parent above keeps the old one.
  engine::destroy(unit_.get());
  unit_ = nullptr;
  if (!make) return false;
  unit_ = make(static_cast<int32_t>(in_entry->data_.type_), in_entry->data_.index_, parent, get_unit_pos(),
               anchor() == CENTER_BOTTOM);
  apply_scale();
  return unit_.get() != nullptr;
}

void icon_unit::apply_scale() {
  engine::game_object* made = unit_.get();
  if (!made) return;
  const auto& width = scene_map_links::instance().unit_width;
  const float w = width ? width(made) : 0.0f;
  const float s = get_unit_scale(w);
  made->set_local_scale({s, s, 1.0f});
  // Scaled again once the model reports its width.
  wait_model_ = w <= 0.0f;
}

void icon_unit::update() {
  if (wait_model_) {
    const auto& width = scene_map_links::instance().unit_width;
    if (width && unit_.get() && width(unit_.get()) > 0.0f) apply_scale();
  }
}

void icon_unit::on_destroy() { engine::destroy(unit_.get()); }

}  // namespace ns_scene_map::stage
