#pragma once
// The battlefield grid of the sides' tests: a field from x 0 to 40, 6 high,
// with the unit-appear area (4 by 2) at its centre.
#include "engine/game_object.h"
#include "engine/physics.h"
#include "units/world_rect_mgr.h"

namespace test_support {

inline void make_battle_field() {
  logic::world_rect_mgr::instance().reset_to_defaults();
  engine::game_object* field = engine::create_object("field");
  field->set_tag("field_root");
  field->set_position({20.0f, 0.0f, 0.0f});
  field->add_component<engine::box_collider>()->set_size({40.0f, 6.0f, 1.0f});
  engine::create_object("appear_rect", field)->add_component<engine::box_collider>()->set_size({4.0f, 2.0f, 1.0f});
  logic::world_rect_mgr::instance().init();
}

}  // namespace test_support
