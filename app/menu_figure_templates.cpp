#include "menu_figure_templates.h"

#include <string>

#include "engine/game_object.h"
#include "engine/skeleton_animation.h"
#include "engine/templates.h"
#include "engine/ui_button.h"
#include "engine/ui_graphic.h"
#include "engine/ui_rect_transform.h"
#include "frame/battle_enums.h"
#include "ui/ui_place.h"
#include "units/unit_local_data.h"
#include "units/unit_mgr.h"
#include "units/unit_ui.h"

namespace client {

namespace {

using ns_unit::unit_enum;

constexpr const char* MENU_SKELETON = "menu_unit";
// A standing figure; screens scale it to the height they give it.
constexpr engine::vec2 FIGURE_SIZE{80.0f, 120.0f};
// Past the last row of every table (rows are keyed by position).
constexpr int ROW_LIMIT = 10000;

// The kind's art set figure, resting the way its art faces.
void build_figure(engine::game_object& io_root, const std::string& in_figure, bool in_rests_facing_right) {
  auto* rect = io_root.add_component<engine::rect_transform>();
  rect->set_size_delta(FIGURE_SIZE);
  engine::game_object* model = ns_ui::add_part(io_root, "model");
  ns_ui::stretch_over_parent(*model);
  auto* graphic = model->add_component<engine::skeleton_graphic>();
  graphic->set_skeleton_data(MENU_SKELETON);
  graphic->set_figure(in_figure);
  if (graphic->get_skeleton()) graphic->get_skeleton()->set_rests_facing_right(in_rests_facing_right);
  graphic->set_raycast_target(false);
  // The tap area: an invisible picture over the figure that takes the taps.
  engine::game_object* btn = ns_ui::add_part(io_root, "btn");
  ns_ui::stretch_over_parent(*btn);
  btn->add_component<engine::image>()->set_color({1.0f, 1.0f, 1.0f, 0.0f});
  auto* button = btn->add_component<engine::button>();
  io_root.add_component<ns_unit::unit_ui>()->set_parts(rect, graphic, button);
}

int register_kind(unit_enum::unit_type in_type) {
  const ns_unit::unit_mgr& units = ns_unit::unit_mgr::instance();
  int registered = 0;
  for (int32_t index = 0; index < ROW_LIMIT; ++index) {
    const ns_unit::unit_local_data* row = units.get_unit_local_data(in_type, index);
    if (row == nullptr) continue;
    const std::string path = units.get_ui_path(in_type, index);
    if (path.empty() || engine::has_template(path)) continue;
    const std::string figure = units.get_figure_name(in_type, index);
    const bool right = row->default_dir() != unit_enum::dir::LEFT;
    const auto builder = [figure, right](engine::game_object& io_root) { build_figure(io_root, figure, right); };
    if (engine::register_template(path, builder) == 1) ++registered;
  }
  return registered;
}

}  // namespace

int register_menu_figure_templates() {
  return register_kind(unit_enum::HERO) + register_kind(unit_enum::SOLDIER) + register_kind(unit_enum::MONSTER) +
         register_kind(unit_enum::GAME_OBJ);
}

}  // namespace client
