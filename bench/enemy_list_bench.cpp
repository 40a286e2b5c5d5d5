// The enemy side's start of a stage battle: building, ordering, making and
// placing a 150-unit defending army (asked under 2 ms), with test kinds on
// the 40 x 6 field and the computer's placement rules.
#include <benchmark/benchmark.h>

#include <ctime>
#include <map>
#include <memory>

#include "battle/sides/reserved_builder_game.h"
#include "battle/sides/reserved_record_lists.h"
#include "battle/sides/team_make_reserved.h"
#include "battle/sides/team_make_step.h"
#include "battle/sides/team_pos_choice.h"
#include "engine/app.h"
#include "engine/physics.h"
#include "frame/scene_enum.h"
#include "support/test_battle.h"
#include "units/game_obj_list.h"
#include "units/monster_list.h"
#include "units/unit_factory.h"
#include "units/unit_list_abstract.h"
#include "units/world_rect_mgr.h"

namespace {

using ns_team::team_enum;
using ns_unit::unit_enum;

// Reads the processor time of the calling thread alone, so time spent descheduled is not counted.
// Only the difference of two calls has a use here. A reading of 2 s and 500,000 ns comes out as
// 2000.5 ms.
double thread_ms() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) * 1e-6;
}

// Stands in for the factories of the real kinds: whatever the type asked for, it makes a test kind
// on a new game object.
class kind_factory : public ns_unit::unit_factory {
 public:
  kind_factory() : unit_factory("bench") {}
  ns_unit::unit* make(const ns_unit::unit_make_data& in_data) override {
    auto* made = engine::create_object("unit")->add_component<test_support::test_unit_kind>();
    // The type is copied from the make data before init runs, so init already finds it on the
    // unit.
    made->type_ = in_data.unit_type();
    // A unit whose init refuses is reported to the caller as null, not as a half-made unit.
    return made->init(&in_data, false) ? made : nullptr;
  }
};

// A unit list for one type whose factory is the test one, so the makers under test run unchanged
// but no real monster or object class is built.
class kind_list : public ns_unit::unit_list_abstract {
 public:
  explicit kind_list(unit_enum::unit_type in_type) : unit_list_abstract(team_enum::ENEMY_TEAM, 7000, in_type) {
    factory_ = std::make_unique<kind_factory>();
  }
};

// The enemy side: records from real monster and object lists, units made
// as test kinds, placed by the computer's rules as they are made.
class bench_side : public ns_team::make_side, public ns_team::pos_side {
 public:
  // The record lists take the addresses of this side's own object and monster lists, so a
  // bench_side must stay where it was built; the event callback below captures this for the same
  // reason.
  bench_side()
      : records_({team_enum::ENEMY_TEAM, &objects_, &monsters_, nullptr}),
        anchor_(ns_team::team_pos_anchor::make_from_world(team_enum::ENEMY_TEAM)) {
    lists_[unit_enum::MONSTER] = std::make_unique<kind_list>(unit_enum::MONSTER);
    lists_[unit_enum::GAME_OBJ] = std::make_unique<kind_list>(unit_enum::GAME_OBJ);
    // units_ is filled only by this event, so get_unit_count tells how many units were announced
    // as added, not how many records were reserved.
    add_ = battle_mgr::instance().event_unit_add.connect([this](ns_unit::unit* in_unit) { units_.push_back(in_unit); });
  }
  int get_team_type() const override { return team_enum::ENEMY_TEAM; }
  int battle_type() const override { return static_cast<int>(ns_team::team_battle_type::DEFENSE); }
  ns_team::reserved_item_list& reserved_items() override { return reserved_; }
  ns_team::reserved_record_maker* record_maker() override { return &records_; }
  int32_t get_unit_count() const override { return static_cast<int32_t>(units_.size()); }
  // Looks up with find because the method is const and must not insert. Types other than MONSTER
  // and GAME_OBJ get null.
  ns_unit::unit_list_abstract* get_unit_list(unit_enum::unit_type in_type) const override {
    const auto found = lists_.find(in_type);
    return found != lists_.end() ? found->second.get() : nullptr;
  }
  bool refresh_pos_unit(ns_unit::unit* in_unit, int32_t in_count, int32_t in_total) override {
    return ns_team::team_pos_choice::refresh_pos_unit_cpu(*this, in_unit, in_count, in_total);
  }
  ns_team::pos_side* get_pos_side() override { return this; }
  ns_card::obj::card_list* get_card_list() const override { return nullptr; }
  bool get_is_defense_line_exist() const override { return false; }
  ns_team::team_pos_anchor& pos_anchor() override { return anchor_; }
  const ns_team::team_pos_anchor& pos_anchor() const override { return anchor_; }
  int opponent_battle_type() const override { return static_cast<int>(ns_team::team_battle_type::OFFENSE); }
  // There is no second side in this benchmark, so the opponent's anchor is worked out from the
  // world's rectangles at each call and returned by value.
  ns_team::team_pos_anchor opponent_pos_anchor() const override {
    return ns_team::team_pos_anchor::make_from_world(team_enum::MY_TEAM);
  }
  std::vector<ns_unit::unit*> get_unit_list_using_tower_id(int32_t) const override { return {}; }
  std::vector<ns_unit::unit*> get_soldiers_using_maker_id(int32_t) const override { return {}; }
  int32_t get_party_slot(int32_t, int32_t) const override { return -1; }
  // Gives the number placed before this one and then counts it: for a new index the first call
  // returns 0, the next 1. Each index has its own count.
  int32_t count_game_obj_placed(int32_t in_index) override { return placed_[in_index]++; }

 private:
  // Declaration order matters: the two lists come before records_, which points at them, so they
  // are built first and destroyed last. add_ comes after units_, so it goes before the vector its
  // callback writes to.
  ns_unit::game_obj::game_obj_list objects_{team_enum::ENEMY_TEAM, 7000};
  ns_unit::monster::enemy_monster_list monsters_;
  ns_team::reserved_record_lists records_;
  ns_team::reserved_item_list reserved_;
  ns_team::team_pos_anchor anchor_;
  std::map<unit_enum::unit_type, std::unique_ptr<kind_list>> lists_;
  std::map<int32_t, int32_t> placed_;
  std::vector<ns_unit::unit*> units_;
  subscription add_;
};

// Five monster entries of 29 and a boss entry; with the three defense objects, 150 records.
map::stage_data army_stage(test_support::test_catalogue& io_kinds) {
  map::stage_data stage(1);
  for (int32_t index = 0; index < 6; ++index) {
    io_kinds.add_kind(index, 1.0f);
    auto entry = std::make_shared<map::stage_unit_data>();
    entry->data_ = {unit_enum::MONSTER, index};
    entry->stage_lv_ = 1;
    // Equal minimum and maximum leave no range for the count, so every run asks for the same army:
    // 5 x 29 + 2 = 147 monsters, and 150 records with the three objects.
    entry->count_min_ = entry->count_max_ = index < 5 ? 29 : 2;
    stage.enemy_items().add(index, entry);
  }
  // These three kinds enter the catalogue only; the stage holds no entry for them.
  for (int32_t index : {10, 11, 12}) io_kinds.add_kind(index, 0.0f);
  return stage;
}

// Hands the unit manager a bare pointer to the caller's catalogue. The manager is a singleton and
// outlives it, so the caller must pass null before the catalogue goes out of scope.
void set_catalogues(const ns_unit::unit_catalogue* in_kinds) {
  for (auto type : {unit_enum::MONSTER, unit_enum::GAME_OBJ})
    ns_unit::unit_mgr::instance().set_catalogue(type, in_kinds);
}

void BM_enemy_list_150_units(benchmark::State& state) {
  double total = 0.0, building = 0.0;
  int64_t made = 0;
  for (auto _ : state) {
    state.PauseTiming();
    engine::app app;
    logic::world_rect_mgr::instance().reset_to_defaults();
    engine::game_object* field = engine::create_object("field");
    field->set_tag("field_root");
    field->add_component<engine::box_collider>()->set_size({40.0f, 6.0f, 1.0f});
    engine::create_object("appear_rect", field)->add_component<engine::box_collider>()->set_size({4.0f, 2.0f, 1.0f});
    // The field and its appear rectangle must exist before this call, which comes after the
    // defaults were restored for this pass.
    logic::world_rect_mgr::instance().init();
    test_support::test_catalogue kinds;
    set_catalogues(&kinds);
    const map::stage_data stage = army_stage(kinds);
    bench_side side;
    ns_team::util_make_enemy maker;
    state.ResumeTiming();
    // Taken after the untimed setup, so the thread clock covers only the work on the list.
    // building is the first part of total, not an amount to add to it.
    const double begin = thread_ms();
    ns_team::util_make_reserved_game::append_stage(side, stage, {1, 5, 4});
    ns_team::team_make_reserved::sort_reserved_items(side);
    ns_team::team_make_reserved::set_defense_obj_pos(side, ns_scene::scene_enum::GAME);
    building += thread_ms() - begin;
    // The body is empty because make_frame does the work in the condition. It runs as often as the
    // per-frame budget needs, so total is the sum over all those frames, not the cost of one.
    while (!ns_team::team_make_budget::make_frame(maker, side, 1.0f / 60.0f).is_list_empty) {
    }
    total += thread_ms() - begin;
    made += side.get_unit_count();
    state.PauseTiming();
    // The catalogue is a local of this pass, so the singleton must let go of it before the closing
    // brace.
    set_catalogues(nullptr);
    logic::world_rect_mgr::instance().reset_to_defaults();
    state.ResumeTiming();
  }
  state.counters["enemy_list_ms"] = total / static_cast<double>(state.iterations());
  state.counters["build_and_order_ms"] = building / static_cast<double>(state.iterations());
  state.counters["units_made"] = static_cast<double>(made) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_enemy_list_150_units)->Iterations(20)->Unit(benchmark::kMillisecond);

}  // namespace
