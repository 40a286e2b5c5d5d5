#include "bullet_templates.h"

#include <memory>
#include <string>
#include <vector>

#include "combat/bullet_data.h"
#include "combat/bullet_factory.h"
#include "combat/bullet_img.h"
#include "combat/bullet_local_data.h"
#include "combat/bullet_particle.h"
#include "combat/projectile_script.h"
#include "engine/art_names.h"
#include "engine/art_set.h"
#include "engine/game_object.h"
#include "engine/particle_system.h"
#include "engine/renderer.h"
#include "engine/rigid_body.h"
#include "engine/templates.h"

namespace client {

namespace {

using ns_bullet::bullet_enum;

// The particles every particle projectile plays.
constexpr const char* BULLET_FLYING_PARTICLE = "bullet/particle/flying";
constexpr const char* BULLET_IMPACT_PARTICLE = "bullet/particle/impact";

// Over the units (their bodies sort at 0).
constexpr int BULLET_ORDER = 6;
constexpr engine::color IMAGE_COLOR{0.95f, 0.9f, 0.7f, 1.0f};
constexpr engine::color FLYING_COLOR{1.0f, 0.6f, 0.2f, 1.0f};
constexpr engine::color IMPACT_COLOR{1.0f, 0.85f, 0.4f, 0.9f};
// A picture turned by its angle of travel plus 90 degrees rests pointing
// down: an elongated one stands upright; a round one needs no facing.
constexpr engine::vec2 LONG_IMAGE{0.12f, 0.45f};
constexpr engine::vec2 ROUND_IMAGE{0.25f, 0.25f};
constexpr engine::vec2 FLYING_PATCH{0.3f, 0.3f};
constexpr engine::vec2 IMPACT_PATCH{0.6f, 0.6f};
constexpr float IMPACT_SECONDS = ns_bullet::bullet_particle::IMPACT_TIME;
// A bullet's projectile picture in the art set is "bullet/<index>": the
// package's whole frame, the shot in its middle pointing up, so it is
// mirrored upright to rest pointing down and turn along its path.
constexpr const char* PICTURE_SHEET = "bullet";
constexpr engine::vec2 PICTURE_SIZE{0.75f, 0.75f};

void patch(engine::game_object& io_parent, engine::vec2 in_size, engine::color in_color) {
  engine::game_object* obj = engine::create_object("pic", &io_parent);
  obj->set_local_scale({in_size.x, in_size.y, 1.0f});
  auto* body = obj->add_component<engine::sprite_renderer>();
  body->set_color(in_color);
  body->set_sorting_order(BULLET_ORDER);
}

std::string picture_name(int32_t in_index) { return std::string(PICTURE_SHEET) + "/" + std::to_string(in_index); }

// The projectile picture where the art set has one, else a patch of the shot's shape.
void build_image(engine::game_object& io_root, bullet_enum::shape in_shape, int32_t in_index) {
  io_root.add_component<ns_bullet::bullet_img>();
  if (engine::art_set::current().state(picture_name(in_index)) != engine::art_state::art) {
    patch(io_root, in_shape == bullet_enum::shape::CIRCLE ? ROUND_IMAGE : LONG_IMAGE, IMAGE_COLOR);
    return;
  }
  engine::game_object* obj = engine::create_object("pic", &io_root);
  obj->set_local_scale({PICTURE_SIZE.x, -PICTURE_SIZE.y, 1.0f});
  auto* body = obj->add_component<engine::sprite_renderer>();
  body->set_sprite(std::make_shared<const engine::sprite>(engine::sprite{std::to_string(in_index), PICTURE_SHEET}));
  body->set_sorting_order(BULLET_ORDER);
}

// The physics projectile sits on a child, so the body it pushes is not the
// view that is placed at each launch.
void build_particle_bullet(engine::game_object& io_root) {
  auto* view = io_root.add_component<ns_bullet::bullet_particle>();
  engine::game_object* body = engine::create_object("projectile", &io_root);
  auto* script = body->add_component<ns_bullet::QuarnProjectileScript>();
  script->template_projectile_particle_ = BULLET_FLYING_PARTICLE;
  script->template_impact_particle_ = BULLET_IMPACT_PARTICLE;
  script->rigid_body_ = body->add_component<engine::rigid_body>();
  view->projectile_ = script;
}

void build_particle(engine::game_object& io_root, engine::vec2 in_size, engine::color in_color) {
  auto* system = io_root.add_component<engine::particle_system>();
  system->set_duration(IMPACT_SECONDS);
  system->set_start_lifetime(IMPACT_SECONDS);
  patch(io_root, in_size, in_color);
}

void register_particles() {
  if (!engine::has_template(BULLET_FLYING_PARTICLE))
    engine::register_template(BULLET_FLYING_PARTICLE, [](engine::game_object& io_root) {
      build_particle(io_root, FLYING_PATCH, FLYING_COLOR);
    });
  if (!engine::has_template(BULLET_IMPACT_PARTICLE))
    engine::register_template(BULLET_IMPACT_PARTICLE, [](engine::game_object& io_root) {
      build_particle(io_root, IMPACT_PATCH, IMPACT_COLOR);
    });
}

}  // namespace

bool is_particle_bullet(int in_bullet_index) {
  // The small coloured bullets are the particle projectiles (their particle scale is their own).
  return in_bullet_index >= bullet_enum::BULLET_SMALL_BLUE && in_bullet_index <= bullet_enum::BULLET_SMALL_PINK;
}

int register_bullet_templates() {
  const ns_bullet::local_data& table = ns_bullet::local_data::instance();
  const std::vector<int32_t>* rows = table.index_list();
  if (rows == nullptr) return 0;
  register_particles();
  int registered = 0;
  std::vector<std::string> pictures;
  for (const int32_t index : *rows) {
    const ns_bullet::bullet_data* row = table.find_data_using_index(index);
    if (row == nullptr || row->filename().empty()) continue;
    const std::string path = ns_bullet::bullet_factory::PATH_FORMAT + row->filename();
    if (engine::has_template(path)) continue;
    const bool particle = is_particle_bullet(index);
    const bullet_enum::shape shape = row->shape();
    if (!particle) pictures.push_back(picture_name(index));
    const auto builder = [particle, shape, index](engine::game_object& io_root) {
      if (particle) build_particle_bullet(io_root);
      else build_image(io_root, shape, index);
    };
    if (engine::register_template(path, builder) == 1) ++registered;
  }
  engine::register_picture_names(pictures);
  return registered;
}

}  // namespace client
