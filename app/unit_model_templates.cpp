#include "unit_model_templates.h"

#include <string>

#include "engine/game_object.h"
#include "engine/physics.h"
#include "engine/renderer.h"
#include "engine/skeleton_animation.h"
#include "engine/templates.h"
#include "engine/ui_graphic.h"
#include "engine/ui_rect_transform.h"
#include "heroes/hero_unit.h"
#include "heroes/soldier_unit.h"
#include "units/game_obj.h"
#include "units/model_obj.h"
#include "units/monster.h"
#include "units/unit_gauges.h"
#include "units/unit_local_data.h"
#include "units/unit_mgr.h"

namespace client {

namespace {

using ns_unit::unit_enum;

// A kind that fires bullets shoots them from the sample's "bullet1" bone; a
// kind without bullets takes the same skeleton without projectile bones, as a
// projectile position with no bullet to fire makes its attack hit nothing.
constexpr const char* SAMPLE_SKELETON = "unit_sample";
constexpr const char* SAMPLE_SKELETON_MELEE = "unit_sample_melee";
// Past the last row of every table (rows are keyed by position).
constexpr int ROW_LIMIT = 10000;
// The gauge and the name over the unit, in world units: the world-space
// graphics are drawn through the battle camera.
constexpr engine::vec2 GAUGE_SIZE{0.9f, 0.1f};
constexpr float GAUGE_Y = 1.25f;
constexpr engine::color GAUGE_FILL{0.3f, 0.85f, 0.35f, 1.0f};
constexpr engine::color GAUGE_BACK{0.1f, 0.1f, 0.12f, 0.85f};
// The name's rectangle is in hundredths of a world unit, as a world-space canvas would be.
constexpr float NAME_SCALE = 0.01f;
constexpr engine::vec2 NAME_SIZE{200.0f, 30.0f};
constexpr float NAME_ABOVE_GAUGE = 0.25f;
constexpr int NAME_FONT = 20;

void add_rect(engine::game_object& io_root, const char* in_name, float in_center_y, float in_height) {
  auto* box = engine::create_object(in_name, &io_root)->add_component<engine::box_collider>();
  box->set_center({0.0f, in_center_y, 0.0f});
  box->set_size({0.8f, in_height, 1.0f});
}

engine::rect_transform* world_rect(engine::game_object& io_parent, const char* in_name, engine::vec2 in_size,
                                   float in_y) {
  engine::game_object* obj = engine::create_object(in_name, &io_parent);
  auto* rect = obj->add_component<engine::rect_transform>();
  rect->set_size_delta(in_size);
  obj->set_local_position({0.0f, in_y, 0.0f});
  return rect;
}

// The hp gauge, which the unit places over its head and fills to hp / max
// hp: a dark back, the fill, and the kind's name above them.
void build_hp_gauge(engine::game_object& io_root, const std::string& in_name) {
  engine::game_object* gauge = world_rect(io_root, "hp_gauge", GAUGE_SIZE, GAUGE_Y)->owner();
  world_rect(*gauge, "back", GAUGE_SIZE, 0.0f)->owner()->add_component<engine::image>()->set_color(GAUGE_BACK);
  auto* fill = world_rect(*gauge, "fill", GAUGE_SIZE, 0.0f)->owner()->add_component<engine::image>();
  fill->set_type(engine::image_type::filled);
  fill->set_fill_method(engine::fill_method::horizontal);
  fill->set_color(GAUGE_FILL);
  gauge->add_component<ns_unit::hp_gauge>()->set_image(fill);
  engine::game_object* name = world_rect(*gauge, "txt_name", NAME_SIZE, NAME_ABOVE_GAUGE)->owner();
  name->set_local_scale({NAME_SCALE, NAME_SCALE, 1.0f});
  auto* label = name->add_component<engine::text>();
  label->set_font_size(NAME_FONT);
  label->set_raycast_target(false);
  label->set_text(in_name);
}

// What the unit's figure shows: its art set figure and the way the unit's
// art rests facing (the unit turns it from there).
struct figure_look {
  std::string name;
  bool rests_facing_right = true;
};

template <class unit_class>
void build_unit(engine::game_object& io_root, const char* in_skeleton, const std::string& in_name,
                const figure_look& in_figure) {
  io_root.add_component<unit_class>();
  add_rect(io_root, "rect", 0.5f, 1.0f);
  add_rect(io_root, "attack_rect", 0.5f, 1.0f);
  add_rect(io_root, "btm_rect", 0.1f, 0.2f);
  engine::game_object* model = engine::create_object("model", &io_root);
  auto* skeleton = model->add_component<engine::skeleton_animation>();
  skeleton->set_skeleton_data(in_skeleton);
  skeleton->set_figure(in_figure.name);
  if (skeleton->get_skeleton()) skeleton->get_skeleton()->set_rests_facing_right(in_figure.rests_facing_right);
  model->add_component<engine::mesh_renderer>();
  model->add_component<ns_unit::model_obj>();
  build_hp_gauge(io_root, in_name);
}

template <class unit_class>
int register_kind(unit_enum::unit_type in_type) {
  const ns_unit::unit_mgr& units = ns_unit::unit_mgr::instance();
  int registered = 0;
  for (int32_t index = 0; index < ROW_LIMIT; ++index) {
    const ns_unit::unit_local_data* row = units.get_unit_local_data(in_type, index);
    if (row == nullptr) continue;
    const std::string path = units.get_file_path(in_type, index);
    if (path.empty() || engine::has_template(path)) continue;
    const bool fires_bullets = row->base_stat() != nullptr && !row->base_stat()->bullet_info_list().empty();
    const char* skeleton = fires_bullets ? SAMPLE_SKELETON : SAMPLE_SKELETON_MELEE;
    const std::string name = row->name().empty() ? row->filename() : row->name();
    const figure_look figure{units.get_figure_name(in_type, index), row->default_dir() != unit_enum::dir::LEFT};
    const auto builder = [skeleton, name, figure](engine::game_object& io_root) {
      build_unit<unit_class>(io_root, skeleton, name, figure);
    };
    if (engine::register_template(path, builder) == 1) ++registered;
  }
  return registered;
}

}  // namespace

int register_unit_model_templates() {
  return register_kind<ns_unit::hero::hero>(unit_enum::HERO) +
         register_kind<ns_unit::soldier::soldier>(unit_enum::SOLDIER) +
         register_kind<ns_unit::monster::monster>(unit_enum::MONSTER) +
         register_kind<ns_unit::game_obj::game_obj>(unit_enum::GAME_OBJ);
}

}  // namespace client
