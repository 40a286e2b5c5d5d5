// Skill use at full scale: in one frame 10 units use skills on 30 targets
// each (skeletal per-target objects for the attackers, per-target heal
// objects with their effects for the healers); the longest of the frames
// that make and hit them must stay under 1 ms (counter max_frame_ms).
// After the warm-up every skill object and sub-weapon comes from its pool:
// counter templates_built stays 0.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "abilities/ability_container.h"
#include "abilities/ability_enum.h"
#include "abilities/ability_local_data.h"
#include "abilities/ability_stat_data.h"
#include "combat/combat_view_test_support.h"
#include "combat/effect_list.h"
#include "combat/equipment_sub_list.h"
#include "combat/skill_obj_actor_spine.h"
#include "combat/skill_obj_list.h"
#include "combat/skill_obj_mgr.h"
#include "combat/skill_table_fixture.h"
#include "engine/skeleton_animation.h"
#include "engine/templates.h"
#include "frame/test_content_dir.h"
#include "units/unit.h"

namespace {

using ns_unit::unit_enum;
using T = ns_skill::skill_enum;
using team = ns_team::team_enum;
using ab = ns_ability::ability_enum;

// Even users attack and odd users heal, so one use makes 5 * 30 = 150 attacker-target pairs and as
// many healer-target pairs.
constexpr int USERS = 10;
constexpr int TARGETS = 30;
constexpr float FRAME = combat_view_test::FRAME;

// A plain unit that reports itself as a hero; the rest of its behaviour is that of the base class.
class bench_unit : public ns_unit::unit {
 public:
  unit_enum::unit_type unit_type() const override { return unit_enum::HERO; }
};

// The brain is set up here because the benchmark later hands each user an ability through it. The
// large hit points let the same targets be struck in run after run.
ns_unit::unit* make_unit(team::team_type in_team, int in_id, float in_x) {
  auto* u = engine::create_object("unit")->add_component<bench_unit>();
  u->init_brain();
  u->data()->team_ = in_team;
  u->data()->id_ = in_id;
  u->data()->set_max_hp(1000000);
  u->data()->set_hp(1000000);
  const ns_rect::rect_center body(0.0f, 0.5f, 1.0f, 1.0f);
  u->data()->set_rect(&body);
  u->set_x(in_x);
  return u;
}

// Rows and files are put in place before the matching load call reads them, so a new row or file
// has to go above its load.
void write_content(const test_content_dir& in_content, ns_skill::skill_table_fixture& io_table) {
  ns_skill::skill_test_row judge = ns_skill::active_row(T::ATTACK, 1);
  judge.object_type = static_cast<int32_t>(T::object_type::MONO);
  judge.show_type = static_cast<int32_t>(T::show_type::EACH);
  // This name ties the row to the skeleton written below and to the prefab the benchmark registers
  // under the same name.
  judge.filename = "sword_judge";
  io_table.add(T::index::SWORD_JUDGE, judge);
  ns_skill::skill_test_row heal = ns_skill::active_row(T::HEAL, 0);
  heal.object_type = static_cast<int32_t>(T::object_type::NORMAL);
  heal.show_type = static_cast<int32_t>(T::show_type::EACH);
  io_table.add(T::index::HEAL_PRING, heal);
  io_table.load();
  // The "skill" event comes at 0.1 s of a 0.5 s animation. At 60 frames a second that is frame 6,
  // inside the 8 timed frames, and the end is frame 30, inside the untimed run that follows.
  in_content.write("skeleton/sword_judge",
                   R"({"bones":[{"name":"root"}],"events":[{"name":"skill","int":0}],)"
                   R"("animations":[{"name":"normal","duration":0.5,"events":[{"time":0.1,"name":"skill"}]}]})");
  in_content.write("skeleton/battle_effect",
                   R"({"bones":[{"name":"root"}],"animations":[{"name":"normal","duration":0.3}]})");
  in_content.write("skeleton/sub_ironball",
                   R"({"bones":[{"name":"root"},{"name":"bullet1","parent":"root"}],"events":[{"name":"skill"}],)"
                   R"("animations":[{"name":"normal","duration":1.0,"loop":true}]})");
  std::string rows;
  // Null rows pad the list so that the one real row sits at the position equal to its enum value.
  // The 30 inside the row is fixed text and must be kept in step with that value.
  for (int32_t i = 0; i <= ab::EQUIPMENT_SUB_IRONBALL; ++i)
    rows += std::string(i > 0 ? "," : "") + (i == ab::EQUIPMENT_SUB_IRONBALL ? R"({"i":30,"t":4,"e_t":1})" : "null");
  in_content.write("data/ability", R"({"infos":[)" + rows + "]}");
  ns_ability::local_data::instance().load_data();
  in_content.write("data/equipment_sub", R"({"infos":[{"i":0,"t":0,"f":"ironball","bu1_i":25}]})");
  ns_equipment_sub::local_data::instance().load_data();
}

void BM_skill_use_frame(benchmark::State& state) {
  combat_view_test::scene scene;
  test_content_dir content;
  ns_skill::skill_table_fixture table(content);
  write_content(content, table);
  // Templates are registered through the counting call, so a build raises scene.built and can be
  // told from a reuse out of the pool.
  scene.register_counted("effect/heal_pring", combat_view_test::build_effect);
  scene.register_counted("prefab/skill/sword_judge", [](engine::game_object& in_root) {
    auto* obj = in_root.add_component<ns_skill_obj::skill_obj_actor_spine_each>();
    engine::game_object* model = unit_view_test::add_skeleton_picture(in_root, "sword_judge");
    obj->set_model_obj(model);
    obj->set_rect_collider(unit_view_test::add_frame_box(in_root, {0.0f, 1.0f, 0.0f}, {1.0f, 2.0f, 1.0f}));
  });
  scene.register_counted("equipment_sub/ironball", [](engine::game_object& in_root) {
    in_root.add_component<engine::skeleton_animation>()->set_skeleton_data("sub_ironball");
    in_root.add_component<ns_equipment_sub::equipment_sub_attack>();
  });
  engine::create_object("effects")->add_component<ns_effect::effect_list>();
  engine::create_object("skill objects")->add_component<ns_skill_obj::skill_obj_list>()->add_event();

  std::vector<ns_unit::unit*> users, enemies, friends;
  // The id ranges do not meet: users 0 to 9, friends 100 to 129, enemies 1000 to 1029. The enemies
  // stand from x 5.0 to 10.8, the friends from 0 back to -5.8.
  for (int i = 0; i < USERS; ++i) users.push_back(make_unit(team::MY_TEAM, i, -static_cast<float>(i)));
  for (int i = 0; i < TARGETS; ++i) {
    enemies.push_back(make_unit(team::ENEMY_TEAM, 1000 + i, 5.0f + 0.2f * static_cast<float>(i)));
    friends.push_back(make_unit(team::MY_TEAM, 100 + i, -0.2f * static_cast<float>(i)));
  }
  // Every user gets the sub-weapon ability before the first use, since use_all refreshes the
  // sub-weapons of each user.
  const ns_ability::ability_stat_data sub(ab::EQUIPMENT_SUB_IRONBALL, 1.2f, 1.0f, 1.0f, 0.0f, -1.0f, -1.0f, T::ALL, -1);
  for (ns_unit::unit* u : users)
    u->brain()->ability_data()->refresh_ability(&sub, false, ns_unit::stat_enum::DEFAULT, u->team(), u->id());

  auto use_all = [&] {
    for (int i = 0; i < USERS; ++i) {
      const bool heals = i % 2 == 1;
      const auto skill = heals ? T::index::HEAL_PRING : T::index::SWORD_JUDGE;
      // Each use gets a record of its own, shared with the skill call, so no two uses work on the
      // same one.
      auto record = std::make_shared<ns_skill::skill_effect_data>(
          static_cast<int32_t>(skill), ns_buff::buff_enum::NONE, nullptr, 0, false, 100, 100, 1.0f, 0.1f, 1.0f, 0.0f,
          -1.0f, -1.0f, false);
      ns_skill_obj::skill_obj_mgr::instance().make_skill(users[static_cast<size_t>(i)], heals ? &friends : &enemies,
                                                          true, record, T::ALL);
      ns_equipment_sub::equipment_sub_carry::refresh_equipment_sub(*users[static_cast<size_t>(i)]);
    }
  };
  // Warm-up: every object made once, played to its end and pooled.
  use_all();
  // At 60 frames a second 150 frames are 2.5 s, well past the 0.5 s skill and the 0.3 s effect.
  scene.run(150);
  // Taken after the warm-up, so the difference reported at the end leaves out the first builds.
  const int built_before = scene.built;

  double max_frame_ms = 0.0;
  for (auto _ : state) {
    // Only the first of the eight frames starts skills; the other seven carry them on to their
    // hits. Each frame is timed by itself because the limit is on the worst frame, which a mean
    // would hide.
    for (int frame = 0; frame < 8; ++frame) {
      const auto start = std::chrono::steady_clock::now();
      if (frame == 0) use_all();
      scene.run(1);
      const std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - start;
      max_frame_ms = std::max(max_frame_ms, spent.count());
    }
    state.PauseTiming();
    // Lets the objects finish and go back to their pools with the timer stopped. If they were
    // still out at the next use, new ones would have to be built and templates_built would rise.
    scene.run(120);
    state.ResumeTiming();
  }
  state.counters["max_frame_ms"] = max_frame_ms;
  state.counters["templates_built"] = scene.built - built_before;
  // The tables and the pool are singletons that outlive this function, while the content they were
  // loaded from is local, so they are emptied here.
  ns_ability::local_data::instance().dispose();
  ns_equipment_sub::local_data::instance().dispose();
  ns_equipment_sub::equipment_sub_pool::instance().dispose();
}
// A fixed 20 iterations make the worst frame a maximum over 20 * 8 = 160 timed frames on each run
// of the benchmark.
BENCHMARK(BM_skill_use_frame)->Unit(benchmark::kMicrosecond)->Iterations(20);

}  // namespace
