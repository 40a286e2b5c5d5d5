// The in-battle hero bars over the real battle sides, 7 heroes a side: a
// frame in which every hero raises its hit points, cooldown, curse and a buff
// change (both bars' share under 20 us, its tweens included), and a rebuild of
// my bar's 7 items (under 0.3 ms).
#include <benchmark/benchmark.h>

#include <ctime>
#include <optional>

#include "engine/game_object.h"
#include "frame/battle_mgr.h"
#include "frame/lang_mgr.h"
#include "hero_screens/ingame/hero_bar_template.h"
#include "hero_screens/ingame/ingame_list.h"
#include "heroes/hero_info_mgr.h"
#include "heroes/hero_local_data.h"
#include "heroes/hero_mgr.h"
#include "parties/party_info_mgr.h"
#include "support/side_battle.h"

namespace {

using test_support::side_battle;
using team_enum = ns_team::team_enum;
using hero_index = ns_unit::hero::hero_enum::index;
constexpr float FRAME = 1.0f / 60.0f;
constexpr int32_t HEROES = 7;
constexpr team_enum::team_type TEAMS[] = {team_enum::MY_TEAM, team_enum::ENEMY_TEAM};

// This thread's processor time in seconds: wall time would count the other processes' turns.
double thread_seconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

ns_unit::hero::hero_info_mgr* store(team_enum::team_type in_team) {
  if (in_team == team_enum::MY_TEAM) return &ns_unit::hero::hero_info_mgr_my::instance();
  return &ns_unit::hero::hero_info_mgr_enemy::instance();
}

// Heroes 1 to 7 owned by each side, in party slots 0 to 6 of scene GAME, each with its battle unit.
class bars {
 public:
  bars() {
    lang_mgr::instance().init(true);
    ns_unit::hero::local_data::instance().load_data();
    battle_mgr::store_links stores;
    stores.hero_info_mgr_my = [] { return store(team_enum::MY_TEAM); };
    stores.hero_info_mgr_enemy = [] { return store(team_enum::ENEMY_TEAM); };
    battle_mgr::instance().set_store_links(stores);
    battle_.emplace();
    for (const auto team : TEAMS) {
      auto& parties = ns_party::party_info_mgr::get_info_mgr(team);
      const int32_t set = parties.get_current_set_index(ns_scene::scene_enum::GAME);
      for (int32_t i = 0; i < HEROES; ++i) {
        store(team)->load_from_server(static_cast<hero_index>(i + 1), 0, 3, 0, 0, 0, 0, 0, false);
        parties.party_set(ns_scene::scene_enum::GAME, set, i, i + 1, false, false, false, false);
        battle_->add(team, {.type = ns_unit::unit_enum::HERO, .index = i + 1, .x = 5.0f + static_cast<float>(i)});
      }
    }
    hud_ = engine::create_object("hud");
    ns_hero_ui::ingame::build_hero_bars(*hud_);
    battle_->app().step(FRAME);
    ns_unit::hero::hero_mgr::instance().dispatch_ingame_refresh();
    battle_->app().step(FRAME);
  }
  ~bars() {
    engine::destroy(hud_);
    battle_->app().step(FRAME);
    battle_.reset();
    // The party sets stay: the next run places the same heroes again.
    for (const auto team : TEAMS) store(team)->reset();
    battle_mgr::instance().set_store_links({});
  }
  ns_hero_ui::ingame::ingame_list& mine() const {
    return *hud_->find_child(ns_hero_ui::ingame::MY_LIST_NAME)->get_component<ns_hero_ui::ingame::ingame_list>();
  }
  ns_hero_ui::ingame::ingame_list_enemy& theirs() const {
    return *hud_->find_child(ns_hero_ui::ingame::ENEMY_LIST_NAME)->get_component<ns_hero_ui::ingame::ingame_list_enemy>();
  }
  void step() { battle_->app().step(FRAME); }

 private:
  std::optional<side_battle> battle_;
  engine::game_object* hud_ = nullptr;
};

// Every hero's events of one frame; the cooldown reaches 0 every tenth frame
// (a slide out, then back), the poison icon comes and goes.
void raise_events(int64_t in_frame, bool in_with_buffs = true) {
  ns_unit::hero::hero_mgr& heroes = ns_unit::hero::hero_mgr::instance();
  const auto seconds = static_cast<int32_t>(9 - in_frame % 10);
  const bool poisoned = in_frame % 2 == 0;
  for (const auto team : TEAMS)
    for (int32_t i = 1; i <= HEROES; ++i) {
      const auto hero = static_cast<hero_index>(i);
      heroes.event_hp_set.dispatch(team, hero, 100 - static_cast<int32_t>(in_frame % 50), 120, 100);
      heroes.event_cooltime_set.dispatch(team, hero, seconds);
      heroes.event_curse_set.dispatch(team, hero, static_cast<int32_t>(in_frame % 100), 100);
      if (in_with_buffs) heroes.event_buff_visible.dispatch(team, hero, ns_buff::buff_enum::POISON, poisoned);
    }
}

void BM_hero_bars_frame_7_a_side(benchmark::State& state) {
  bars made;
  int64_t frame = 0;
  for (auto _ : state) {
    const double begin = thread_seconds();
    raise_events(frame++);
    made.step();
    state.SetIterationTime(thread_seconds() - begin);
  }
  state.counters["mine"] = static_cast<double>(made.mine().item_count());
  state.counters["theirs"] = static_cast<double>(made.theirs().item_count());
}
BENCHMARK(BM_hero_bars_frame_7_a_side)->UseManualTime()->Iterations(3000)->Unit(benchmark::kMicrosecond);

// The same frame without the buff changes (no icon made or destroyed).
void BM_hero_bars_frame_7_a_side_no_buff_change(benchmark::State& state) {
  bars made;
  int64_t frame = 0;
  for (auto _ : state) {
    const double begin = thread_seconds();
    raise_events(frame++, false);
    made.step();
    state.SetIterationTime(thread_seconds() - begin);
  }
}
BENCHMARK(BM_hero_bars_frame_7_a_side_no_buff_change)->UseManualTime()->Iterations(3000)->Unit(benchmark::kMicrosecond);

// The same frame without the events: what the bars' share is measured against.
void BM_hero_bars_frame_without_events(benchmark::State& state) {
  bars made;
  for (auto _ : state) {
    const double begin = thread_seconds();
    made.step();
    state.SetIterationTime(thread_seconds() - begin);
  }
}
BENCHMARK(BM_hero_bars_frame_without_events)->UseManualTime()->Iterations(3000)->Unit(benchmark::kMicrosecond);

void BM_hero_bar_rebuild_7_items(benchmark::State& state) {
  bars made;
  for (auto _ : state) {
    const double begin = thread_seconds();
    made.mine().refresh();
    state.SetIterationTime(thread_seconds() - begin);
    made.step();  // the old items go at the frame's end
  }
  state.counters["items"] = static_cast<double>(made.mine().item_count());
}
BENCHMARK(BM_hero_bar_rebuild_7_items)->UseManualTime()->Iterations(1000)->Unit(benchmark::kMillisecond);

}  // namespace
