// Stage battles of 60 and 400 units played to their time-out, headless: the
// scene "game" built by its own builder over the two real sides, each side's
// 30 or 200 fighters (melee units and archers with image bullets; the real attacks,
// bullets and hit path) made by the make states, the sweep skipped by a key,
// then the 300 s fight at x1 (18,000 frames) in this thread's processor time
// (played twice: each frame timed, then the whole). The fighters have hp enough to stand the whole
// fight, so it ends by the clock as a loss. It reports the total, the mean
// and the worst frame, and the cost of one unit's frame, which the larger
// battle must keep near the smaller one's. The 400-unit battle is played
// again with its sound: the sound service with the effects registered as at
// start-up, every hit's sound played (limits and all) into a real mixer on
// SDL's disk driver writing to /dev/null in real time, the art set's files.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <memory>

#include "battle/stage_battle/brain.h"
#include "battle/stage_battle/scene_game.h"
#include "battle/stage_battle/scene_game_build.h"
#include "bench_fighters.h"
#include "combat/bullet_links.h"
#include "engine/audio.h"
#include "engine/audio_output.h"
#include "engine/game_object.h"
#include "frame/sound_helper.h"
#include "frame/sound_loader.h"
#include "frame/sound_mgr.h"
#include "sound_output.h"

namespace {

namespace enums = ns_scene_game::enums;
// The scene "game" for the last played stage 0.
struct stage_bench_battle : bench_support::bench_battle<ns_scene_game::scene_game> {
  stage_bench_battle(uint64_t in_seed, int in_per_side)
      : bench_battle(in_seed, in_per_side, {}, ns_scene_game::build_scene_game) {}
};

// The same battle with the sound service and its hits' sounds.
struct heard_bench_battle : bench_support::bench_battle<ns_scene_game::scene_game> {
  heard_bench_battle(uint64_t in_seed, int in_per_side)
      : bench_battle(in_seed, in_per_side, add_sound, ns_scene_game::build_scene_game) {}
  static void add_sound() {
    engine::game_object* sound = engine::create_object("sound_mgr");
    sound->add_component<engine::audio_source>()->set_loop(true);
    sound->add_component<ns_sound::sound_mgr>();
    sound->add_component<ns_sound::sound_loader>()->set_items_from_content();
    ns_sound::sound_loader::instance()->load();
    ns_bullet::bullet_links::instance().play_attack_sound = [](ns_unit::unit_enum::damage_type in_damage_type) {
      ns_sound::sound_helper::instance().play_effect_attack(static_cast<int32_t>(in_damage_type));
    };
  }
};

void BM_stage_battle_300_s_60_units(benchmark::State& state) {
  bench_support::run_timed_fight<stage_bench_battle>(state, 30, enums::BATTLE, enums::FAIL);
}
void BM_stage_battle_300_s_400_units(benchmark::State& state) {
  bench_support::run_timed_fight<stage_bench_battle>(state, 200, enums::BATTLE, enums::FAIL);
}
void BM_stage_battle_300_s_400_units_heard(benchmark::State& state) {
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", "/dev/null", 1);
  const client::sound_output sound(true);
  if (!sound.audible()) {
    state.SkipWithError("no mixer");
    return;
  }
  bench_support::run_timed_fight<heard_bench_battle>(state, 200, enums::BATTLE, enums::FAIL);
}
BENCHMARK(BM_stage_battle_300_s_60_units)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_stage_battle_300_s_400_units)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_stage_battle_300_s_400_units_heard)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
