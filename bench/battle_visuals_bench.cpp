// The battle's visuals: one frame with 300 live effects, particles, damage
// numbers and buff icons must stay under 0.2 ms; 1,000 requests served from a
// warm pool under 1 ms, without instantiating a template.
#include <benchmark/benchmark.h>

#include <optional>
#include <vector>

#include "combat/effect_abstract.h"
#include "combat/effect_enum.h"
#include "combat/effect_list.h"
#include "combat/effect_mgr.h"
#include "combat/floating_text.h"
#include "combat/floating_text_list.h"
#include "combat/particle_list.h"
#include "combat/particle_mgr.h"
#include "engine/app.h"
#include "engine/game_object.h"
#include "engine/particle_system.h"
#include "engine/physics.h"
#include "engine/skeleton_animation.h"
#include "engine/templates.h"
#include "frame/battle_mgr.h"
#include "frame/game_info_mgr.h"
#include "frame/resource_loader.h"
#include "frame/timer.h"
#include "units/buff_abstract.h"
#include "units/buff_list.h"
#include "units/buff_pool.h"
#include "units/unit.h"
#include "units/unit_view_links.h"

namespace {

constexpr float FRAME = 1.0f / 60.0f;
constexpr int EACH = 75;  // of each of the four kinds: 300 live objects

// The picture hangs under the root as a child, so the pointer returned is only borrowed from the
// tree.
engine::game_object* skeleton_child(engine::game_object& in_root, const char* in_skeleton) {
  engine::game_object* picture = engine::create_object("model", &in_root);
  picture->add_component<engine::skeleton_animation>()->set_skeleton_data(in_skeleton);
  picture->add_component<engine::mesh_renderer>();
  return picture;
}

void build_effect(engine::game_object& in_root) {
  in_root.add_component<ns_effect::effect_spine>()->set_model_obj(skeleton_child(in_root, "battle_effect"));
}

// A looping system does not run out by itself, so the particles stay live however many frames the
// library asks for.
void build_particle(engine::game_object& in_root) {
  auto* system = in_root.add_component<engine::particle_system>();
  system->set_loop(true);
}

// The text sits on a child node that is handed over as the transform, apart from the root.
void build_number(engine::game_object& in_root) {
  auto* number = in_root.add_component<ns_effect::damage_effect>();
  engine::game_object* node = engine::create_object("node", &in_root);
  number->set_transform(node);
  number->set_text(node->add_component<engine::text>());
}

void build_icon(engine::game_object& in_root) {
  in_root.add_component<ns_buff::buff_abstract>()->set_model_obj(skeleton_child(in_root, "buff_icon"));
}

// A battle scene with the lists, the loader, the timer and the templates.
struct visuals_scene {
  // Declared first and so destroyed last: the other members go while the engine still exists.
  engine::app app;
  // Counts templates really built, not requests, which is how reuse from a pool shows.
  int built = 0;
  ns_effect::effect_list* effects = nullptr;
  ns_particle::particle_list* particles = nullptr;
  ns_effect::damage_effect_list* numbers = nullptr;
  std::vector<ns_unit::unit*> units;
  // Held by pointer so that a list keeps its address when the vector grows.
  std::vector<std::unique_ptr<ns_buff::buff_list>> icons;

  visuals_scene() {
    engine::create_object("loader")->add_component<ns_loader::resource_loader>();
    engine::create_object("timer")->add_component<ns_timer::timer>();
    battle_mgr::instance().set_is_sleep_mode(false);
    game_info_mgr::instance().use_effect_set(true, false);
    counted("effect/talk_icon", build_effect);
    counted("effect/attack1", build_effect);
    counted("particle/hit/normal1", build_particle);
    counted("effect/damage_number", build_number);
    counted("buff/stun", build_icon);
    // Answers every index with the stun picture, so no buff table has to be loaded; "stun" matches
    // the template registered above as buff/stun.
    ns_unit::unit_view_links::instance().buff_row = [](int32_t in_index) {
      return std::optional<ns_unit::buff_icon_row>(ns_unit::buff_icon_row{in_index, 1, "stun", 3, 5});
    };
    effects = engine::create_object("effects")->add_component<ns_effect::effect_list>();
    particles = engine::create_object("particles")->add_component<ns_particle::particle_list>();
    numbers = engine::create_object("numbers")->add_component<ns_effect::damage_effect_list>();
    numbers->set_template("effect/damage_number");
  }
  // This body runs before any member is destroyed. The icon lists go first, then the pool is
  // emptied, all with the app still alive.
  ~visuals_scene() {
    icons.clear();
    ns_unit::unit_view_links::instance().reset_to_defaults();
    ns_buff::buff_pool::instance().dispose_items();
  }
  // The registered builder keeps this scene's address, so the scene must not be moved or copied
  // and its templates must not be used after it ends.
  void counted(const char* in_path, void (*in_build)(engine::game_object&)) {
    engine::register_template(in_path, [this, in_build](engine::game_object& in_root) {
      ++built;
      in_build(in_root);
    });
  }
  // Makes one unit for each set of effect, particle and icon. The numbers come last because
  // keep_numbers picks its units by index and needs all 75 to exist.
  void fill() {
    ns_effect::effect_mgr& mgr = ns_effect::effect_mgr::instance();
    for (int i = 0; i < EACH; ++i) {
      auto* u = engine::create_object("unit")->add_component<ns_unit::unit>();
      u->init_brain();
      u->data()->id_ = i;
      units.push_back(u);
      mgr.dispatch_make(ns_effect::effect_enum::TALK_ICON, u, 0.0f, 0.0f, 0.0f, u->owner(), true);
      ns_particle::particle_mgr::instance().show_particle(ns_particle::particle_enum::HIT_NORMAL_1, float(i), 0.0f,
                                                          0.0f, 1.0f);
      icons.push_back(std::make_unique<ns_buff::buff_list>());
      icons.back()->show_buff(ns_buff::buff_enum::STUN, u, 0.0f);
    }
    app.step(FRAME);
    keep_numbers();
  }
  // Damage numbers end after 2.6 s; new ones come from the pool.
  void keep_numbers() {
    // Tops the count up to 75. With 70 live, i runs from 70 to 74 and makes five numbers, showing
    // 170 to 174 over units 70 to 74. The start is read once, before the first new number.
    for (int i = numbers->live_count(); i < EACH; ++i)
      ns_effect::effect_mgr::instance().dispatch_make_damage_string(units[size_t(i)], 1, 0, 0, 1, 100 + i);
  }
};

void BM_visuals_frame(benchmark::State& state) {
  visuals_scene scene;
  scene.fill();
  for (auto _ : state) {
    // Both the step and the replacement of ended numbers are timed, so a frame in which many end
    // together carries their renewal too.
    scene.app.step(FRAME);
    scene.keep_numbers();
  }
  // EACH stands for the icons, whose lists are separate and not asked for a count.
  state.counters["live"] = scene.effects->live_count() + scene.particles->live_count() + scene.numbers->live_count() +
                           EACH;
}
BENCHMARK(BM_visuals_frame)->Unit(benchmark::kMicrosecond);

// The first round of requests builds the objects, and removing them fills the pool. The timed
// rounds then ask for the same number again.
void BM_warm_pool_requests(benchmark::State& state) {
  visuals_scene scene;
  ns_effect::effect_mgr& mgr = ns_effect::effect_mgr::instance();
  const int requests = static_cast<int>(state.range(0));
  for (int i = 0; i < requests; ++i) mgr.show_attack1(0.0f, 0.0f, 0.5f, 0.5f);
  scene.app.step(FRAME);
  mgr.dispatch_remove(ns_effect::effect_enum::ATTACK1);  // all of them hidden in the pool
  // Taken after the warm-up, so the counter reports only later builds; 0 means that every timed
  // request was served from the pool.
  const int built_warm = scene.built;
  for (auto _ : state) {
    for (int i = 0; i < requests; ++i) mgr.show_attack1(0.0f, 0.0f, 0.5f, 0.5f);
    state.PauseTiming();
    // Returns the objects before the next round. Without it the pool would have none of them to
    // give and the next 1,000 requests would build new ones.
    mgr.dispatch_remove(ns_effect::effect_enum::ATTACK1);
    state.ResumeTiming();
  }
  state.counters["instantiated"] = scene.built - built_warm;
}
BENCHMARK(BM_warm_pool_requests)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
