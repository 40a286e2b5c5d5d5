#pragma once
// Tests only: the lobby scene as the client builds it, loaded in an app
// with the popup services, over the packaged hero and soldier tables and
// the party, soldier and slot stores; its units are made by test factories
// (plain units one wide and one high standing on their position, with a
// recording view), and the loading and map scenes are empty roots.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/input.h"
#include "engine/ui_button.h"
#include "engine/ui_camera.h"
#include "frame/game_mgr.h"
#include "frame/loading_obj_mgr.h"
#include "frame/scene_loading.h"
#include "frame/scene_enum.h"
#include "frame/scene_mgr.h"
#include "heroes/soldier_equip_info_mgr.h"
#include "heroes/soldier_info_mgr.h"
#include "heroes/soldier_local_data.h"
#include "lobby/lobby_links.h"
#include "lobby/scene_lobby.h"
#include "lobby/scene_lobby_build.h"
#include "parties/party_test_support.h"
#include "support/test_battle.h"
#include "support/unit_view_recorder.h"
#include "ui/popup_test_support.h"
#include "units/unit_mgr.h"

namespace lobby_test {

using S = ns_scene::scene_enum;
using index = ns_popup::popup_enum::index;

class test_factory : public ns_unit::unit_factory {
 public:
  test_factory() : unit_factory("lobby_test.factory") {}
  ns_unit::unit* make(const ns_unit::unit_make_data& in_make_data) override {
    engine::game_object* obj = engine::create_object("unit", ns_unit::unit_mgr::instance().parent_transform());
    auto* made = obj->add_component<test_support::test_unit_kind>();
    made->type_ = in_make_data.unit_type();
    made->set_view(std::make_unique<test_support::unit_view_recorder>());
    if (!made->init(&in_make_data, false)) return nullptr;
    const ns_rect::rect_center body(0.0f, 0.5f, 1.0f, 1.0f);
    made->data()->set_rect(&body);
    return made;
  }
};

class lobby_fixture : public popup_test::popup_fixture {
 protected:
  void SetUp() override {
    popup_fixture::SetUp();
    engine::create_object("scene_mgr")->add_component<ns_scene::scene_mgr>();
    party_test::set_up_parties();
    ASSERT_EQ(ns_unit::soldier::local_data::instance().load_data(), 1);
    reset_soldiers();
    ns_scene_lobby::lobby_links::instance() = {};
    game_info_mgr::instance().set_is_guild_mode(false);
    engine::register_template("prefab/popup/party/party_manage", [](engine::game_object& in_root) {
      ns_popup::build_popup_root(in_root);
      in_root.add_component<popup_test::test_popup>();
    });
    app_.add_scene_listener([this](const std::string& in_name) { loads_.push_back(in_name); });
    app_.register_scene("lobby", ns_scene_lobby::build_scene_lobby);
    app_.register_scene("map", [] {});
    app_.register_scene("loading", [] {
      engine::create_object("scene_loading")->add_component<ns_scene_loading::scene_loading>();
    });
    loading_obj_mgr::make_object();
  }
  void TearDown() override {
    engine::input::feed_clear();
    ns_scene_lobby::lobby_links::instance() = {};
    reset_soldiers();
    ns_unit::soldier::local_data::instance().dispose();
    party_test::tear_down_parties();
    popup_fixture::TearDown();
  }

  static void reset_soldiers() {
    ns_unit::soldier::soldier_info_mgr_my::instance().reset();
    ns_soldier_equip::soldier_equip_info_mgr_my::instance().init();
  }
  // An owned hero in a slot of the stage battle's set 0.
  static void place(int32_t in_slot, int32_t in_hero) {
    party_test::own(in_hero);
    party_test::store().party_set(S::GAME, 0, in_slot, in_hero, false, false, false, false);
  }
  // Owned soldiers (kind 0) in the hero's first slots of the stage scene,
  // each recorded on a right-hand cell so the fixed places show.
  static void employ(int32_t in_hero, std::initializer_list<int32_t> in_inventory_indexes) {
    int32_t slot = 0;
    for (int32_t inventory : in_inventory_indexes) {
      ns_unit::soldier::soldier_info_mgr_my::instance().load_from_server(
          inventory, static_cast<ns_unit::soldier::soldier_enum::index>(0), 0, 0, false, 0, 0, 0, 0, 0, 0, 0, 0, 0,
          0, 0);
      ns_soldier_equip::soldier_equip_info_mgr_my::instance().load_from_server(S::GAME, in_hero, slot++, inventory,
                                                                               4);
    }
  }

  // Loads the lobby with the test factories and runs its start-up.
  void open_lobby() {
    ns_scene::scene_mgr::instance()->reset_scene(S::LOBBY);
    ASSERT_EQ(app_.load_scene("lobby"), 1);
    lobby_ = find_lobby();
    ASSERT_NE(lobby_, nullptr);
    lobby_->set_party(std::make_unique<ns_scene_lobby::party_list>(std::make_unique<test_factory>(),
                                                                   std::make_unique<test_factory>()));
    // No unit parent outlives the lobby.
    EXPECT_EQ(ns_unit::unit_mgr::instance().parent_transform(), nullptr);
    run_until([this] { return lobby_->get_brain() != nullptr; });
    loads_.clear();
  }
  ns_scene_lobby::scene_lobby* find_lobby() const {
    engine::game_object* root = engine::find(ns_scene_lobby::ROOT_NAME);
    return root != nullptr ? root->get_component<ns_scene_lobby::scene_lobby>() : nullptr;
  }
  int brain_state() const { return lobby_->get_brain()->current_state_type(); }

  template <class F>
  bool run_until(F in_done, int in_max_frames = 600) {
    for (int i = 0; i < in_max_frames && !in_done(); ++i) step();
    return in_done();
  }
  void step_seconds(float in_seconds) {
    for (float t = 0.0f; t < in_seconds; t += popup_test::FRAME) step();
  }
  // A press and release at the world point, seen by the next frame.
  void tap_world(engine::vec2 in_world) {
    const engine::camera* camera = engine::camera::main();
    ASSERT_NE(camera, nullptr);
    engine::input::feed_pointer(camera->world_to_screen(in_world));
    engine::input::feed_key(engine::key_code::mouse0, true);
    engine::input::feed_key(engine::key_code::mouse0, false);
    step();
  }
  engine::game_object* hud_object(const std::string& in_name) const {
    return lobby_->owner()->find_child("obj_canvas_hud/hud/" + in_name);
  }
  bool click(const std::string& in_button) const {
    engine::game_object* obj = hud_object(in_button);
    auto* btn = obj != nullptr ? obj->get_component<engine::button>() : nullptr;
    return btn != nullptr && btn->click() == 1;
  }
  std::vector<ns_unit::unit*> shown_units() const {
    std::vector<ns_unit::unit*> out;
    for (const auto& each : *lobby_->party()->items()) out.push_back(each.get());
    return out;
  }

  ns_scene_lobby::scene_lobby* lobby_ = nullptr;
  std::vector<std::string> loads_;
};

}  // namespace lobby_test
