#pragma once
// Test helpers for the unit views: a battle unit with a body box, and the
// templates of icons, effects and particles built the way the game's are.
#include <cstdint>
#include <string>

#include "engine/game_object.h"
#include "engine/physics.h"
#include "engine/skeleton_animation.h"
#include "units/unit.h"

namespace unit_view_test {

// A unit whose body box is in_width x in_height standing on its root (centre
// (0, height / 2)), its bottom box in_btm_width wide, at (in_x, in_y).
inline ns_unit::unit* make_unit(const std::string& in_name, float in_width, float in_height, float in_btm_width = 0.5f,
                                float in_x = 0.0f, float in_y = 0.0f) {
  engine::game_object* root = engine::create_object(in_name);
  auto* made = root->add_component<ns_unit::unit>();
  made->init_brain();
  static int32_t next_id = 0;
  made->data()->id_ = next_id++;
  auto add_box = [root](const char* in_box, engine::vec3 in_center, engine::vec3 in_size) {
    auto* box = engine::create_object(in_box, root)->add_component<engine::box_collider>();
    box->set_center(in_center);
    box->set_size(in_size);
  };
  add_box("rect", {0.0f, in_height * 0.5f, 0.0f}, {in_width, in_height, 1.0f});
  add_box("btm_rect", {0.0f, 0.0f, 0.0f}, {in_btm_width, 0.1f, 1.0f});
  made->set_rect();
  made->set_x(in_x);
  made->set_y(in_y);
  return made;
}

// A skeletal picture child "model" with the description, and a frame box child "rect".
inline engine::game_object* add_skeleton_picture(engine::game_object& in_root, const char* in_skeleton) {
  engine::game_object* picture = engine::create_object("model", &in_root);
  picture->add_component<engine::skeleton_animation>()->set_skeleton_data(in_skeleton);
  picture->add_component<engine::mesh_renderer>();
  return picture;
}

inline engine::box_collider* add_frame_box(engine::game_object& in_root, engine::vec3 in_center, engine::vec3 in_size) {
  auto* box = engine::create_object("rect", &in_root)->add_component<engine::box_collider>();
  box->set_center(in_center);
  box->set_size(in_size);
  return box;
}

}  // namespace unit_view_test
