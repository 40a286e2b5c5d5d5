#pragma once
// What the battle benchmarks share: fighters that stand a whole 300 s fight
// (two melee units to an archer, in rows facing the other side), a battle
// scene over the real sides with them, this thread's processor time, and
// the timed fight: from the battle's start to
// its time-out, every frame timed, with the total, mean and worst frame.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <memory>
#include <vector>

#include <functional>
#include <optional>

#include "abilities/ability_links.h"
#include "abilities/ability_local_data.h"
#include "battle/sides/side_links.h"
#include "battle/trace/trace_hash.h"
#include "engine/game_object.h"
#include "engine/input.h"
#include "engine/particle_system.h"
#include "engine/random.h"
#include "engine/templates.h"
#include "engine/vec.h"
#include "frame/game_info_mgr.h"
#include "frame/lang_mgr.h"
#include "support/fight_battle.h"
#include "support/side_battle.h"
#include "support/stage_battle_scene.h"
#include "ui/popup_mgr.h"
#include "units/unit_mgr.h"

namespace bench_support {

using test_support::fight_battle;
using team_enum = ns_team::team_enum;
inline constexpr float FRAME = 1.0f / 60.0f;
inline constexpr int32_t STAND_HP = 100000000;  // more than 300 s of blows take

// This thread's processor time in ms: on the shared machine wall time would
// mostly count the other processes' turns.
inline double thread_ms() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) * 1e-6;
}

// Where a side's i-th fighter stands: 30 a side in rows of five one apart,
// mine from x 10 leftwards, the enemy's from x 30 rightwards; more a side (the
// field is 40 by 6) in ten rows half a unit apart, mine from x 15 leftwards,
// the enemy's from x 25 rightwards.
inline engine::vec2 fighter_place(int in_per_side, team_enum::team_type in_team, int in_i) {
  const bool mine = in_team == team_enum::MY_TEAM;
  if (in_per_side <= 30) {
    const float depth = static_cast<float>(in_i / 5);
    return {mine ? 10.0f - depth : 30.0f + depth, -2.0f + static_cast<float>(in_i % 5)};
  }
  const float depth = 0.5f * static_cast<float>(in_i / 10);
  return {mine ? 15.0f - depth : 25.0f + depth, -2.25f + 0.5f * static_cast<float>(in_i % 10)};
}

// Reserves the side's fighters (two melee units to an archer) and makes each
// at its place facing the other side.
class fighter_maker : public ns_team::side_maker {
 public:
  fighter_maker(int in_per_side, std::vector<std::unique_ptr<ns_unit::unit*>>* io_owners, int32_t in_hp = STAND_HP)
      : per_side_(in_per_side), owners_(io_owners), hp_(in_hp) {}
  bool make_reserved_items(ns_team::team_base& io_side) override {
    ns_unit::unit_list_abstract* list = io_side.get_unit_list(ns_unit::unit_enum::MONSTER);
    for (int i = 0; i < per_side_; ++i) {
      const int32_t kind = i % 3 == 2 ? fight_battle::ARCHER : fight_battle::MELEE;
      io_side.add_make_reserved_item(std::make_shared<ns_unit::unit_make_data>(
          ns_unit::unit_enum::MONSTER, list->next_item_id(), -1, kind, 1, 0, 0, 1, io_side.team(),
          ns_unit::unit_enum::make_type::NORMAL, -1, -1.0f));
    }
    return true;
  }
  ns_team::make_result make_reserved_item(ns_team::team_base& io_side) override {
    auto& reserved = io_side.make_reserved_items_list();
    if (reserved.empty()) return ns_team::make_result::EMPTY;
    const std::shared_ptr<ns_unit::unit_make_data> record = reserved.back();
    reserved.pop_back();
    const engine::vec2 place = fighter_place(per_side_, io_side.team(), made_++);
    // A fighter of the kind that fell or left with an earlier battle comes back from the pool.
    if (auto* pooled = test_support::test_battle::reuse_unit(*record, place.x, place.y)) {
      fight_battle::fit_fighter(pooled, hp_);
      return ns_team::make_result::MADE;
    }
    auto& owner = owners_->emplace_back(std::make_unique<ns_unit::unit*>(nullptr));
    fight_battle::make_fighter(*record, place.x, place.y, *owner, hp_);
    return ns_team::make_result::MADE;
  }
  bool make_squad_during_battle(ns_team::team_base&, int32_t, float, float) override { return false; }
  bool make_cards(ns_team::team_base&) override { return false; }

 private:
  int per_side_;
  std::vector<std::unique_ptr<ns_unit::unit*>>* owners_;
  int32_t hp_ = STAND_HP;
  int made_ = 0;
};

// Every unit's id, place (as float bits) and hp, so a cut that changes the
// fight changes the label the run prints.
inline void add_field(ns_battle_trace::trace_hash& io_hash) {
  for (const auto team : {team_enum::MY_TEAM, team_enum::ENEMY_TEAM}) {
    const auto& side = test_support::side_battle::side(team);
    for (const int32_t id : side.get_unit_index_list()) {
      const ns_unit::unit* each = side.get_unit(id);
      if (each == nullptr) continue;
      char line[96];
      std::snprintf(line, sizeof line, "%d %08x %08x %d", id, std::bit_cast<uint32_t>(each->x()),
                    std::bit_cast<uint32_t>(each->y()), each->hp());
      io_hash.add_line(line);
    }
  }
}

inline size_t on_field() {
  size_t count = 0;
  for (const auto team : {team_enum::MY_TEAM, team_enum::ENEMY_TEAM})
    count += test_support::side_battle::side(team).get_unit_index_list().size();
  return count;
}

// A battle scene `S` over the real sides with the fighters' links connected,
// stage 0 as the last played stage; `in_before` readies what the mode reads
// (may be empty), `in_build` builds the scene's tree.
template <class S>
class bench_battle {
 public:
  // The enemy's fighters have `in_enemy_hp` (a side that can be beaten);
  // `in_enemy_count` of them (-1: `in_per_side`).
  bench_battle(uint64_t in_seed, int in_per_side, const std::function<void()>& in_before, void (*in_build)(),
               int32_t in_enemy_hp = STAND_HP, int in_enemy_count = -1) {
    engine::logic_random().seed(in_seed);
    const int enemy_count = in_enemy_count < 0 ? in_per_side : in_enemy_count;
    ns_team::side_links::instance().make_maker = [this, in_per_side, in_enemy_hp,
                                                  enemy_count](team_enum::team_type in_team) {
      const bool enemy = in_team == team_enum::ENEMY_TEAM;
      return std::make_unique<fighter_maker>(enemy ? enemy_count : in_per_side, &owners_,
                                             enemy ? in_enemy_hp : STAND_HP);
    };
    sides_.emplace();
    fight_battle::connect_links();
    fight_battle::add_kinds(catalogue_);
    for (auto type : {ns_unit::unit_enum::HERO, ns_unit::unit_enum::SOLDIER, ns_unit::unit_enum::MONSTER,
                      ns_unit::unit_enum::GAME_OBJ})
      ns_unit::unit_mgr::instance().set_catalogue(type, &catalogue_);
    test_support::join_stage_battle_scene(15);
    transport_.emplace();
    // The hit sparks every landed blow shows, half a second long, as the packaged one.
    engine::register_template("particle/hit/normal1", [](engine::game_object& io_root) {
      auto* sparks = io_root.add_component<engine::particle_system>();
      sparks->set_duration(0.5f);
      sparks->set_start_lifetime(0.5f);
    });
    if (in_before) in_before();
    in_build();
    scene_ = engine::find(S::ROOT_NAME)->template get_component<S>();
  }
  ~bench_battle() {
    if (scene_ != nullptr) engine::destroy(scene_->owner());
    step();
    ns_popup::popup_mgr::instance().reset();
    game_info_mgr::instance().battle_end();
    sides_.reset();
    fight_battle::disconnect_links();
    test_support::leave_stage_battle_scene();
    transport_.reset();
    ns_ability::ability_links::instance().reset_to_defaults();
  }
  bench_battle(const bench_battle&) = delete;
  bench_battle& operator=(const bench_battle&) = delete;

  void step() { sides_->app().step(FRAME); }
  int state() const {
    const auto* owner = scene_ != nullptr ? scene_->brain_concrete() : nullptr;
    return owner != nullptr ? owner->current_state_type() : S::state_numbers::NONE;
  }
  // Frames until the sweep, a touch that skips it, frames until the fight; false when it did not begin.
  bool run_to_battle() {
    for (int i = 0; i < 600 && state() != S::state_numbers::CAMERA_TRIP; ++i) step();
    engine::input::feed_key(engine::key_code::mouse0, true);
    step();
    engine::input::feed_key(engine::key_code::mouse0, false);
    for (int i = 0; i < 600 && state() != S::state_numbers::BATTLE; ++i) step();
    return state() == S::state_numbers::BATTLE;
  }
 private:
  std::vector<std::unique_ptr<ns_unit::unit*>> owners_;  // outlive the units' views
  test_support::test_catalogue catalogue_;
  std::optional<test_support::side_battle> sides_;
  std::optional<test_support::quiet_transport> transport_;
  S* scene_ = nullptr;
};

// Each iteration plays the fight twice, from the battle's start (state
// `in_battle`) to the time-out's fail (`in_fail`): once with every frame
// timed (the worst frame, the frames over 1 ms, the field's label), once
// timed as a whole for the total. A thread clock read is a system call of
// about 1 us, some 18 ms over a fight, so the total is not taken from the
// frame-timed run. `Battle(seed, per_side)` builds the scene;
// `run_to_battle()`, `step()` and `state()` drive it; the fight is
// deterministic, so both runs play the same frames.
struct frame_timed_fight {
  double worst = 0.0, worst_fighting = 0.0;
  int64_t frames = 0, over_1ms = 0, worst_at = -1;
  size_t fielded = 0, standing = 0;
  bool timed_out = false;
  uint64_t field = 0;
};

template <class Battle>
bool play_frame_timed(int in_per_side, int in_battle, int in_fail, frame_timed_fight& out) {
  Battle battle(27, in_per_side);
  if (!battle.run_to_battle()) return false;
  ns_battle_trace::trace_hash field;
  out.fielded = on_field();
  // One clock read a frame: reading twice would count one of them in every frame.
  double begin = thread_ms();
  while (battle.state() == in_battle && out.frames < 300 * 60 + 60) {
    battle.step();
    const double end = thread_ms();
    const double ms = end - begin;
    begin = end;
    if (ms > out.worst) out.worst_at = out.frames;
    if (battle.state() == in_battle) out.worst_fighting = std::max(out.worst_fighting, ms);
    out.worst = std::max(out.worst, ms);
    if (ms > 1.0) ++out.over_1ms;
    if (out.frames % 60 == 0) {
      add_field(field);
      begin = thread_ms();  // the check is not the battle's
    }
    ++out.frames;
  }
  out.timed_out = battle.state() == in_fail;
  out.standing = on_field();
  out.field = field.value();
  return true;
}

// The fight's whole processor time in ms, or a negative value when it did not begin.
template <class Battle>
double play_whole_timed(int in_per_side, int in_battle, int64_t in_frames) {
  Battle battle(27, in_per_side);
  if (!battle.run_to_battle()) return -1.0;
  const double begin = thread_ms();
  for (int64_t frame = 0; frame < in_frames && battle.state() == in_battle; ++frame) battle.step();
  return thread_ms() - begin;
}

template <class Battle>
void run_timed_fight(benchmark::State& state, int in_per_side, int in_battle, int in_fail) {
  lang_mgr::instance().init(true);
  ns_ability::local_data::instance().load_data();
  frame_timed_fight timed;
  double total = 0.0;
  int64_t frames = 0;
  bool timed_out = true;
  for (auto _ : state) {
    timed = frame_timed_fight{};
    const double fight = play_frame_timed<Battle>(in_per_side, in_battle, in_fail, timed)
                             ? play_whole_timed<Battle>(in_per_side, in_battle, timed.frames)
                             : -1.0;
    if (fight < 0.0) {
      state.SkipWithError("the fight did not begin");
      return;
    }
    timed_out = timed_out && timed.timed_out;
    state.SetIterationTime(fight * 1e-3);
    total += fight;
    frames += timed.frames;
  }
  const double runs = static_cast<double>(state.iterations());
  state.counters["total_cpu_ms"] = total / runs;
  state.counters["mean_frame_ms"] = frames > 0 ? total / static_cast<double>(frames) : 0.0;
  state.counters["worst_frame_ms"] = timed.worst;
  state.counters["worst_before_time_out_ms"] = timed.worst_fighting;
  state.counters["worst_frame_at"] = static_cast<double>(timed.worst_at);
  state.counters["frames_over_1ms"] = static_cast<double>(timed.over_1ms);
  state.counters["frames"] = static_cast<double>(frames) / runs;
  state.counters["units_at_start"] = static_cast<double>(timed.fielded);
  const double unit_frames = static_cast<double>(frames) * static_cast<double>(timed.fielded);
  state.counters["us_per_unit_frame"] = unit_frames > 0.0 ? total * 1e3 / unit_frames : 0.0;
  state.counters["units_at_end"] = static_cast<double>(timed.standing);
  state.counters["timed_out"] = timed_out ? 1.0 : 0.0;
  char label[32];
  std::snprintf(label, sizeof label, "field %016llx", static_cast<unsigned long long>(timed.field));
  state.SetLabel(label);
}
}  // namespace bench_support
