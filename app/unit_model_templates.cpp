#include "unit_model_templates.h"

#include <string>

#include "engine/game_object.h"
#include "engine/physics.h"
#include "engine/renderer.h"
#include "engine/skeleton_animation.h"
#include "engine/templates.h"
#include "engine/ui_graphic.h"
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

void add_rect(engine::game_object& io_root, const char* in_name, float in_center_y, float in_height) {
  auto* box = engine::create_object(in_name, &io_root)->add_component<engine::box_collider>();
  box->set_center({0.0f, in_center_y, 0.0f});
  box->set_size({0.8f, in_height, 1.0f});
}

template <class unit_class>
void build_unit(engine::game_object& io_root, const char* in_skeleton) {
  io_root.add_component<unit_class>();
  add_rect(io_root, "rect", 0.5f, 1.0f);
  add_rect(io_root, "attack_rect", 0.5f, 1.0f);
  add_rect(io_root, "btm_rect", 0.1f, 0.2f);
  engine::game_object* model = engine::create_object("model", &io_root);
  model->add_component<engine::skeleton_animation>()->set_skeleton_data(in_skeleton);
  model->add_component<engine::mesh_renderer>();
  model->add_component<ns_unit::model_obj>();
  engine::game_object* gauge = engine::create_object("hp_gauge", &io_root);
  gauge->add_component<ns_unit::hp_gauge>()->set_image(gauge->add_component<engine::image>());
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
    const auto builder = [skeleton](engine::game_object& io_root) { build_unit<unit_class>(io_root, skeleton); };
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
