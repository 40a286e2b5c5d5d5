/*
 * Creates, places and removes the unit models shown in screen cells. A box gets a named foot
 * point, the caller finds that point again and makes the model under it, and disposal later takes
 * the model out and destroys it.
 */
#include "hero_screens/hero_manage/unit_model.h"

#include "engine/game_object.h"
#include "ui/ui_place.h"
#include "units/unit_mgr.h"
#include "units/unit_ui.h"

namespace ns_hero_ui::manage {

// The result can be null even with valid arguments, when the unit manager makes no model, so
// callers have to check it.
ns_unit::unit_ui* make_model(int32_t in_unit_type, int32_t in_index, engine::game_object* in_parent, float in_scale,
                             int32_t in_anchor_preset, bool in_touch_enabled) {
  if (!in_parent || in_index < 0) return nullptr;
  ns_unit::unit_ui* model = ns_unit::unit_mgr::instance().make_unit_ui(
      in_unit_type, in_index, in_parent, engine::vec2{0.0f, 0.0f}, engine::vec3{in_scale, in_scale, in_scale},
      in_anchor_preset, in_touch_enabled);
  if (model) model->owner()->set_name("unit");
  return model;
}

namespace {
constexpr const char* FEET = "feet";
// The bones' drawn box reaches a little below the feet.
constexpr float FEET_LIFT = 8.0f;
}  // namespace

engine::game_object* add_figure_box(engine::game_object& io_parent, std::string_view in_name, engine::vec2 in_anchor,
                                    engine::vec2 in_offset, engine::vec2 in_size) {
  engine::game_object* box = ns_ui::add_pinned(io_parent, in_name, in_anchor, in_offset, in_size);
  add_feet(*box);
  return box;
}

// The point has no size, so its position alone matters: centred, 8 units above the box's bottom
// edge.
engine::game_object* add_feet(engine::game_object& io_box) {
  return ns_ui::add_pinned(io_box, FEET, ns_ui::at::BOTTOM, {0.0f, FEET_LIFT}, {0.0f, 0.0f});
}

engine::game_object* feet_of(engine::game_object* in_box) { return in_box ? in_box->find_child(FEET) : nullptr; }

void dispose_model(ns_unit::unit_ui* in_model) {
  if (!in_model) return;
  engine::game_object* obj = in_model->owner();
  // Already going with its parent: moving it out would leave it behind.
  if (obj->is_destroying()) return;
  // Hidden and detached before being destroyed, so the cell no longer holds the old model when a
  // new one is put in.
  obj->set_active(false);
  obj->set_parent(nullptr, false);
  engine::destroy(obj);
}

}  // namespace ns_hero_ui::manage
