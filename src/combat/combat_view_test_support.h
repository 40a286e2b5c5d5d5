#pragma once
// Test scaffolding for the battle visuals: a scene with the resource loader,
// the frame timer and the lists, effect and particle templates built as the
// game's are, and instance counters.
#include <string>
#include <string_view>
#include <vector>

#include "combat/effect_abstract.h"
#include "engine/app.h"
#include "engine/diagnostics.h"
#include "engine/game_object.h"
#include "engine/particle_system.h"
#include "engine/ref.h"
#include "engine/templates.h"
#include "frame/battle_mgr.h"
#include "frame/game_info_mgr.h"
#include "frame/resource_loader.h"
#include "frame/timer.h"
#include "units/unit_view_test_support.h"

namespace combat_view_test {

constexpr float FRAME = 1.0f / 60.0f;

// An effect template: the effect component, a skeleton child and a 1 x 2 frame box centred at (0, 1).
inline void build_effect(engine::game_object& in_root) {
  auto* effect = in_root.add_component<ns_effect::effect_spine>();
  effect->set_model_obj(unit_view_test::add_skeleton_picture(in_root, "battle_effect"));
  effect->set_rect_collider(unit_view_test::add_frame_box(in_root, {0.0f, 1.0f, 0.0f}, {1.0f, 2.0f, 1.0f}));
}

// A particle template: a system of 0.5 s with particles living 0.5 s, and one child system.
inline void build_particle(engine::game_object& in_root) {
  auto* main = in_root.add_component<engine::particle_system>();
  main->set_duration(0.5f);
  main->set_start_lifetime(0.5f);
  auto* sparks = engine::create_object("sparks", &in_root)->add_component<engine::particle_system>();
  sparks->set_duration(0.25f);
  sparks->set_start_lifetime(0.25f);
}

struct scene {
  engine::app the_app;
  std::vector<std::string> reports;
  int built = 0;  // template instances made
  engine::ref<engine::game_object> last_built;

  scene() {
    engine::set_diagnostic_sink([this](std::string_view, std::string_view in_text) { reports.emplace_back(in_text); });
    engine::create_object("loader")->add_component<ns_loader::resource_loader>();
    engine::create_object("timer")->add_component<ns_timer::timer>();
    battle_mgr::instance().set_is_sleep_mode(false);
    game_info_mgr::instance().use_effect_set(true, false);
  }
  ~scene() { engine::set_diagnostic_sink({}); }
  void register_counted(const std::string& in_path, void (*in_build)(engine::game_object&)) {
    engine::register_template(in_path, [this, in_build](engine::game_object& in_root) {
      ++built;
      last_built = &in_root;
      in_build(in_root);
    });
  }
  void run(int in_frames) {
    for (int i = 0; i < in_frames; ++i) the_app.step(FRAME);
  }
};

}  // namespace combat_view_test
