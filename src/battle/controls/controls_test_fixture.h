#pragma once
// Tests only: an app with timers, the resource loader and the popup layers,
// the scene manager on a chosen scene, the packaged texts and team-wide
// tactic tables, the control templates, and a settings sender that records
// what would go to the server. Settings and battle flags are put back after
// each test.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "abilities/tactics_info_mgr.h"
#include "abilities/tactics_tables.h"
#include "battle/controls/battle_controls.h"
#include "battle/controls/battle_controls_templates.h"
#include "engine/app.h"
#include "engine/game_object.h"
#include "engine/ui_canvas.h"
#include "engine/ui_rect_transform.h"
#include "frame/battle_mgr.h"
#include "frame/game_info_mgr.h"
#include "frame/lang_mgr.h"
#include "frame/resource_loader.h"
#include "frame/scene_mgr.h"
#include "frame/time_updater.h"
#include "frame/timer.h"
#include "ui/popup_layers.h"
#include "ui/popup_mgr.h"
#include "ui/popup_templates.h"

namespace ns_scene_ingame {

// (request, value) for every settings request.
class recording_sender : public game_info_sender {
 public:
  using sent_list = std::vector<std::pair<std::string, int>>;
  int skill_control_set(bool in_value) override { return add("skill_control_set_req", in_value ? 1 : 0); }
  int joker_control_set(bool in_value) override { return add("joker_control_set_req", in_value ? 1 : 0); }
  int camera_control_set(bool in_value) override { return add("camera_control_set_req", in_value ? 1 : 0); }
  int effect_set(bool) override { return 1; }
  int speed_set(float in_value) override {
    return add("speed_set_req", static_cast<int>(std::lround(in_value * 100.0f)));
  }
  int zoom_set(float) override { return 1; }
  int map_filter_set(map::map_enum::filter_type) override { return 1; }
  int lang_set(lang_enum::lang_type) override { return 1; }

  sent_list sent;

 private:
  int add(const char* in_name, int in_value) {
    sent.emplace_back(in_name, in_value);
    return 1;
  }
};

class controls_test : public ::testing::Test {
 protected:
  static constexpr float FRAME = 1.0f / 60.0f;
  using index = ns_popup::popup_enum::index;

  void SetUp() override {
    lang_mgr::instance().init(true);
    ns_tactics::local_all_attack_data::instance().load_data();
    ns_tactics::local_all_move_data::instance().load_data();
    bring_up();
    game_info_mgr& info = game_info_mgr::instance();
    info.set_sender(&sender_);
    links_before_ = info.links();
    game_info_links links = links_before_;
    links.is_pvp_scene = [] {
      const ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
      return scenes != nullptr && scenes->is_current_scene_pvp();
    };
    info.set_links(std::move(links));
  }

  // The services, the scene manager, the popup layers and the templates in the current app.
  static void bring_up() {
    engine::game_object* services = engine::create_object("services");
    services->add_component<time_updater>();
    services->add_component<ns_timer::timer>();
    services->add_component<ns_loader::resource_loader>();
    services->add_component<ns_scene::scene_mgr>();
    set_scene(ns_scene::scene_enum::GAME);
    ns_popup::build_popup_layers(engine::create_object("ui"));
    ns_popup::register_popup_templates();
    ns_popup::popup_mgr::instance().reset();
    register_battle_control_templates();
  }

  void TearDown() override {
    game_info_mgr& info = game_info_mgr::instance();
    info.set_is_pause(false);
    info.set_is_slow(false);
    info.battle_end();
    info.game_speed_battle_set(1.0f);
    info.set_is_skill_control_auto(false);
    info.set_is_joker_control_auto(true);
    info.set_is_camera_control_auto(true);
    info.set_is_pause_but_time_passed(false);
    info.set_sender(nullptr);
    info.set_links(links_before_);
    battle_mgr::instance().set_auto_type(game_enum::NEXT_NONE);
    battle_mgr::instance().set_is_sleep_mode(false);
    ns_tactics::tactics_info_mgr_my::instance().reset_tactics_all();
    ns_popup::popup_mgr::instance().reset();
  }

  static void set_scene(int in_scene) { ns_scene::scene_mgr::instance()->reset_scene(in_scene); }

  void step(int in_frames = 1) {
    for (int i = 0; i < in_frames; ++i) app_.step(FRAME);
  }

  // The controls on a fresh HUD object.
  battle_controls make_controls(const battle_controls_options& in_options = {}) {
    // A canvas of its own, as the battle scene's HUD, so a frame can be painted.
    hud_ = engine::create_object("hud");
    hud_->add_component<engine::rect_transform>();
    hud_->add_component<engine::canvas>();
    return build_battle_controls(*hud_, in_options);
  }

  engine::app app_;
  recording_sender sender_;
  game_info_links links_before_;
  engine::game_object* hud_ = nullptr;
};

}  // namespace ns_scene_ingame
