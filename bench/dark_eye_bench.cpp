// The dark eye's blue soul stone stage (23) at its full size played to its 300 s time-out, headless: the scene "dark_eye"
// built by its own builder over the two real sides as the current scene,
// the enemy side at the stage's full size (7 monsters x 25 = 175, the
// battlefield object and ten tower balls: 186 units) against a full side
// of 30, made by the make states, the camera trip skipped by a key, the
// ready pause, then the fight at x1 with every frame timed in this thread's
// processor time. The fighters are the battle benchmarks' standing kinds,
// so it ends by the clock as a fail.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "arena/dark_eye/dark_eye_info_mgr.h"
#include "arena/dark_eye/dark_eye_mgr.h"
#include "battle_modes/dark_eye/brain.h"
#include "battle_modes/dark_eye/controller.h"
#include "battle_modes/dark_eye/scene_dark_eye.h"
#include "battle_modes/dark_eye/scene_dark_eye_build.h"
#include "bench_fighters.h"
#include "engine/game_object.h"
#include "frame/scene_enum.h"
#include "frame/scene_mgr.h"

namespace {

using scene = ns_scene_dark_eye::scene_dark_eye;
constexpr int32_t SOUL_STONE = ns_scene::scene_enum::DARK_EYE_SOUL_STONE_BLUE;
constexpr int MY_SIDE = 30;
// 7 monsters x 25, the battlefield object and five pairs of tower balls.
constexpr int ENEMY_SIDE = 7 * 25 + 1 + 10;

void ready_dark_eye() {
  engine::create_object("scene_mgr")->add_component<ns_scene::scene_mgr>();
  ns_scene::scene_mgr::instance()->reset_scene(SOUL_STONE);
  ns_dark_eye::dark_eye_mgr::instance().util_data().init();
  ns_dark_eye::dark_eye_info_mgr::instance().reset();
}

// Outlives the battle (a base made first, gone last): the units' views point into it.
struct owners_holder {
  std::vector<std::unique_ptr<ns_unit::unit*>> owners;
};

struct dark_eye_bench_battle : owners_holder, bench_support::bench_battle<scene> {
  dark_eye_bench_battle(uint64_t in_seed, int in_per_side)
      : bench_battle(in_seed, in_per_side, ready_dark_eye, ns_scene_dark_eye::build_scene_dark_eye) {
    ns_team::side_links::instance().make_maker = [this, in_per_side](ns_team::team_enum::team_type in_team) {
      const int count = in_team == ns_team::team_enum::ENEMY_TEAM ? ENEMY_SIDE : in_per_side;
      return std::make_unique<bench_support::fighter_maker>(count, &owners);
    };
  }
  ~dark_eye_bench_battle() { ns_dark_eye::dark_eye_info_mgr::instance().reset(); }
  dark_eye_bench_battle(const dark_eye_bench_battle&) = delete;
  dark_eye_bench_battle& operator=(const dark_eye_bench_battle&) = delete;
};

void BM_dark_eye_soul_stone_300_s_216_units(benchmark::State& state) {
  bench_support::run_timed_fight<dark_eye_bench_battle>(state, MY_SIDE, scene::state_numbers::BATTLE,
                                                        scene::state_numbers::FAIL);
}
BENCHMARK(BM_dark_eye_soul_stone_300_s_216_units)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
