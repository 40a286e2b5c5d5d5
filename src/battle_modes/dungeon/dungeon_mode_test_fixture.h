/*
 * Drives a whole dungeon battle in a test. `SetUp` loads the tables, makes the scene current, sets
 * the progress and starts recording requests; a test then calls `start_mode`, which builds the
 * scene and waits for its first state. The run helpers step frames until a wanted state comes, and
 * `TearDown` destroys the scene and resets the shared managers.
 */
#pragma once
// Tests only: a dungeon battle's scene built by its own builder over the real
// sides of the stage battle's fixture, as the current scene, with the
// packaged monster and boss ingredient tables, the four definitions, a
// progress record (open level, last played level) and one free key; the
// requests the transport took are recorded.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "arena/dungeon/dungeon_info_mgr.h"
#include "arena/dungeon/dungeon_mgr.h"
#include "battle/stage_battle/stage_battle_test_fixture.h"
#include "battle_modes/dungeon/dungeon_result_templates.h"
#include "frame/lang_mgr.h"
#include "frame/scene_enum.h"
#include "frame/scene_mgr.h"
#include "frame/unit_dead_data.h"
#include "items/boss_ingredient_data.h"
#include "units/monster_local_data.h"

namespace ns_scene_dungeon {

// The death of an enemy unit standing at (20, 0).
inline ns_unit::unit_dead_data dead_enemy(ns_unit::unit_enum::unit_type in_type, int32_t in_index) {
  return ns_unit::unit_dead_data(in_type, in_index, ns_team::team_enum::ENEMY_TEAM, {20.0f, 0.0f}, {20.0f, 0.5f}, 5001,
                                 -1);
}

// The first component of that type under the object, depth first.
template <class T>
T* find_in_tree(engine::game_object* in_root) {
  if (in_root == nullptr) return nullptr;
  // The object itself is tried before its children, so a match on the root wins.
  if (T* found = in_root->get_component<T>()) return found;
  for (engine::game_object* each : in_root->children())
    if (T* found = find_in_tree<T>(each)) return found;
  return nullptr;
}

// `S` supplies the scene number, root name and state numbers, and `BUILD` is the function that
// creates that scene; the two must belong together, since `start_mode` looks for `S` under its own
// root name.
template <class S, void (*BUILD)()>
class dungeon_mode_test : public ns_scene_game::stage_battle_test {
 protected:
  static constexpr int32_t SCENE = S::SCENE_INDEX;
  using states = typename S::state_numbers;

  void SetUp() override {
    // The base goes first: `transport_`, used below, belongs to its fixture.
    stage_battle_test::SetUp();
    ASSERT_EQ(lang_mgr::instance().init(true), 1);
    ASSERT_EQ(ns_unit::monster::local_data::instance().load_data(), 1);
    ASSERT_EQ(ns_boss_ingredient::local_data::instance().load_data(), 1);
    ns_dungeon::dungeon_mgr::instance().util_data().init();
    engine::create_object("scene_mgr")->add_component<ns_scene::scene_mgr>();
    ns_scene::scene_mgr::instance()->reset_scene(SCENE);
    set_dungeon_progress(3, 3);
    ns_scene_dungeon::register_dungeon_result_templates();
    // The callback holds `this` and copies each name and form, so tests can read them after the
    // request is gone.
    accepted_ = transport_->net().event_request_accepted.connect(
        [this](const std::string& in_name, const lib_network::form_data& in_form) { sent_.emplace_back(in_name, in_form); });
  }
  void TearDown() override {
    // The recording is dropped before anything else is taken down.
    accepted_ = {};
    if (mode_scene_ != nullptr) engine::destroy(mode_scene_->owner());
    mode_scene_ = nullptr;
    // These managers are single instances shared by the tests of one process, so progress, key
    // choice and tables left here would reach the next test.
    ns_dungeon::dungeon_info_mgr::instance().reset();
    ns_dungeon::dungeon_mgr::instance().set_use_key(false);
    ns_unit::monster::local_data::instance().dispose();
    ns_boss_ingredient::local_data::instance().dispose();
    ns_dungeon::dungeon_mgr::instance().util_data().init();
    stage_battle_test::TearDown();
  }

  static void set_dungeon_progress(int32_t in_open_lv, int32_t in_last_lv) {
    ns_dungeon::dungeon_info_mgr& progress = ns_dungeon::dungeon_info_mgr::instance();
    progress.reset();
    progress.load_from_server(SCENE, in_open_lv, in_last_lv, 0);
    // The record is used without a check, so it must exist once `load_from_server` has run for
    // this scene.
    progress.get_item(SCENE)->set_free_key(1);
  }
  S& start_mode() {
    BUILD();
    mode_scene_ = engine::find(S::ROOT_NAME)->template get_component<S>();
    // Steps at most ten frames and returns even if the state is still NONE.
    for (int i = 0; i < 10 && mode_state() == states::NONE; ++i) step(FRAME);
    return *mode_scene_;
  }
  int mode_state() const {
    const auto* owner = mode_scene_ != nullptr ? mode_scene_->brain_concrete() : nullptr;
    // NONE also stands for no scene or no brain, so the state can be polled before `start_mode`.
    return owner != nullptr ? owner->current_state_type() : states::NONE;
  }
  // Returns the seconds stepped, 0 if the state is already current. A time-out is not reported, so
  // a test must check `mode_state` itself. With frames of 0.25 s and a limit of 1 s, it steps four
  // times at most.
  float run_mode_until(int in_state, float in_max_seconds, float in_frame = FRAME) {
    float spent = 0.0f;
    while (mode_state() != in_state && spent < in_max_seconds) {
      step(in_frame);
      spent += in_frame;
    }
    return spent;
  }
  void skip_trip() {
    // The button is held for one frame and then released, so that later frames do not find it
    // still down.
    engine::input::feed_key(engine::key_code::mouse0, true);
    step(FRAME);
    engine::input::feed_key(engine::key_code::mouse0, false);
  }
  void run_mode_to_battle() {
    // The trip must have begun before the click that skips it; each wait lasts about 5 s at most.
    run_mode_until(states::CAMERA_TRIP, 5.0f);
    skip_trip();
    run_mode_until(states::BATTLE, 5.0f);
  }
  // Valid only after `start_mode`, as neither the scene nor the controller is checked.
  auto& mode_control() const { return *mode_scene_->controller_concrete(); }
  std::vector<std::string> sent_names() const {
    std::vector<std::string> out;
    for (const auto& [name, form] : sent_) out.push_back(name);
    return out;
  }

  // Not owned: the component belongs to the object that `TearDown` destroys.
  S* mode_scene_ = nullptr;
  // In the order the transport took them, which `sent_names` keeps.
  std::vector<std::pair<std::string, lib_network::form_data>> sent_;
  subscription accepted_;
};

}  // namespace ns_scene_dungeon
