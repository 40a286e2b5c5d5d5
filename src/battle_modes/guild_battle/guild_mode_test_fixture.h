#pragma once
// Tests only: a guild battle scene built by its own builder over the real
// sides of the stage battle's fixture, as the current scene, for a
// registered player (team 1, grade 0) whose last played region is the
// fixture's stage 0: held by a player of team 2 for the versus battle, held
// by nobody for the monster battle. Hero 3 stands in the guild battle party.
// The requests the transport took, the mission counts and the scenes loaded
// are recorded.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "battle/stage_battle/stage_battle_test_fixture.h"
#include "battle_modes/guild_battle/brain.h"
#include "battle_modes/guild_battle/controller.h"
#include "battle_modes/pattern/mode_links.h"
#include "battle_modes/guild_battle/guild_battle_result_templates.h"
#include "battle_modes/guild_battle/scene_guild_battle.h"
#include "battle_modes/guild_battle/scene_guild_battle_build.h"
#include "battle_modes/guild_battle_monster/brain.h"
#include "battle_modes/guild_battle_monster/controller.h"
#include "battle_modes/guild_battle_monster/scene_guild_battle_monster.h"
#include "battle_modes/guild_battle_monster/scene_guild_battle_monster_build.h"
#include "engine/ref.h"
#include "frame/game_event_mgr.h"
#include "frame/lang_mgr.h"
#include "frame/scene_enum.h"
#include "frame/scene_mgr.h"
#include "guild/core/guild_info_mgr.h"
#include "guild/core/guild_mgr.h"
#include "guild/rules/guild_stage_info_mgr.h"
#include "heroes/hero_info_mgr.h"
#include "parties/party_info_mgr.h"
#include "ui/popup_templates.h"
#include "world_map/map_mgr_links.h"

namespace ns_scene_guild_battle {

struct versus_mode {
  using scene = scene_guild_battle;
  static constexpr int32_t SCENE = ns_scene::scene_enum::GUILD_BATTLE;
  static constexpr int32_t OWNER_TEAM = 2;
  static constexpr const char* OWNER_UID = "rival_uid_0001";
  static constexpr const char* START_UID = OWNER_UID;
  static void build() { build_scene_guild_battle(); }
};

struct monster_mode {
  using scene = ns_scene_guild_battle_monster::scene_guild_battle_monster;
  static constexpr int32_t SCENE = ns_scene::scene_enum::GUILD_BATTLE_MONSTER;
  static constexpr int32_t OWNER_TEAM = -1;
  static constexpr const char* OWNER_UID = "";
  static constexpr const char* START_UID = "-1";
  static void build() { ns_scene_guild_battle_monster::build_scene_guild_battle_monster(); }
};

template <class Mode>
class guild_mode_test : public ns_scene_game::stage_battle_test {
 protected:
  using scene_type = typename Mode::scene;
  using states = typename scene_type::state_numbers;
  static constexpr int32_t REGION = 0;
  static constexpr int32_t HERO = 3;
  // A name that tries to open a tag of the label.
  static constexpr const char* OWNER_NAME = "<b>Rival";

  void SetUp() override {
    stage_battle_test::SetUp();
    ASSERT_EQ(lang_mgr::instance().init(true), 1);
    for (const char* name : {"loading", "map"}) sides_->app().register_scene(name, [] {});
    sides_->app().add_scene_listener([this](const std::string& in_name) { loads_.push_back(in_name); });
    engine::create_object("scene_mgr")->add_component<ns_scene::scene_mgr>();
    ns_scene::scene_mgr::instance()->reset_scene(Mode::SCENE);
    ns_guild::guild_info_mgr::instance().set_my_team(1);
    ns_guild::guild_info_mgr::instance().set_my_grade(0);
    ns_guild::guild_mgr::instance().load_last_played_stage_index(REGION);
    hold_region();
    ns_unit::hero::hero_info_mgr_my::instance().add_item(static_cast<ns_unit::hero::hero_enum::index>(HERO), false, false);
    auto& parties = ns_party::party_info_mgr_my::instance();
    constexpr int32_t GUILD = ns_scene::scene_enum::GUILD_BATTLE;
    parties.party_set(GUILD, parties.get_current_set_index(GUILD), 0, HERO, false, false, false, false);
    register_guild_battle_result_templates();
    ns_popup::register_popup_templates();
    // The party's experience: recorded with its scene, none given back.
    map::map_mgr_links::instance().party_add_exp = [this](int32_t in_scene, int32_t in_exp) {
      given_exp_.emplace_back(in_scene, in_exp);
      return std::shared_ptr<map::stage_exp_data>();
    };
    ns_battle_mode::mode_links::instance().mission_set = [this](int32_t in_mission, int32_t in_value) {
      missions_.emplace_back(in_mission, in_value);
    };
    accepted_ = transport_->net().event_request_accepted.connect(
        [this](const std::string& in_name, const lib_network::form_data& in_form) { sent_.emplace_back(in_name, in_form); });
  }
  void TearDown() override {
    accepted_ = {};
    if (scene_type* scene = mode_scene_.get()) engine::destroy(scene->owner());
    mode_scene_ = nullptr;
    ns_battle_mode::mode_links::instance().reset_to_defaults();
    map::map_mgr_links::instance().party_add_exp = nullptr;
    ns_guild::guild_stage_info_mgr::instance().reset();
    ns_guild::guild_info_mgr::instance().reset();
    ns_guild::guild_mgr::instance().load_last_played_stage_index(-1);
    ns_party::party_info_mgr_my::instance().reset();
    ns_unit::hero::hero_info_mgr_my::instance().reset();
    game_info_mgr::instance().set_guild_battle_result_reserved(ns_pvp::pvp_enum::LOSE);
    stage_battle_test::TearDown();
  }

  static void hold_region() {
    const ns_guild::guild_stage_info_ptr region = ns_guild::guild_stage_info_mgr::instance().get_item(REGION, true);
    region->set_guild_type(Mode::OWNER_TEAM);
    region->set_uid(Mode::OWNER_UID);
    region->set_name(OWNER_NAME);
  }
  scene_type& start_mode() {
    Mode::build();
    mode_scene_ = engine::find(scene_type::ROOT_NAME)->template get_component<scene_type>();
    for (int i = 0; i < 10 && mode_state() == states::NONE; ++i) step(FRAME);
    return *mode_scene_.get();
  }
  int mode_state() const {
    const scene_type* scene = mode_scene_.get();
    const auto* owner = scene != nullptr ? scene->brain_concrete() : nullptr;
    return owner != nullptr ? owner->current_state_type() : states::NONE;
  }
  float run_mode_until(int in_state, float in_max_seconds, float in_frame = FRAME) {
    float spent = 0.0f;
    while (mode_state() != in_state && spent < in_max_seconds) {
      step(in_frame);
      spent += in_frame;
    }
    return spent;
  }
  void run_mode_to_battle() {
    run_mode_until(states::CAMERA_TRIP, 5.0f);
    run_mode_until(states::BATTLE, 15.0f);
  }
  // The battle again from the building of the sides, as a second start on
  // the same region does; the unanswered start of the last run is dropped
  // first (the transport here never answers, and the start is unique).
  void restart() {
    transport_->net().reset(false);
    game_event_mgr::instance().dispatch_game_reset();
  }
  auto& mode_control() const { return *mode_scene_.get()->controller_concrete(); }
  // The fields of the last request of that name; empty when none was sent.
  lib_network::form_data last_sent(const std::string& in_name) const {
    for (auto it = sent_.rbegin(); it != sent_.rend(); ++it)
      if (it->first == in_name) return it->second;
    return {};
  }
  int count_sent(const std::string& in_name) const {
    int n = 0;
    for (const auto& [name, form] : sent_) n += name == in_name ? 1 : 0;
    return n;
  }
  static std::string field(const lib_network::form_data& in_form, const std::string& in_key) {
    for (const auto& each : in_form)
      if (each.key == in_key) return each.value;
    return "<missing>";
  }
  // Whether the HUD object of that name is shown.
  bool hud_shows(std::string_view in_name) const {
    const engine::game_object* obj = find_named(mode_scene_.get()->owner(), in_name);
    return obj != nullptr && obj->active_self();
  }
  // The first object of that name under the root, depth first.
  static engine::game_object* find_named(engine::game_object* in_root, std::string_view in_name) {
    if (in_root == nullptr || in_root->name() == in_name) return in_root;
    for (engine::game_object* each : in_root->children())
      if (engine::game_object* found = find_named(each, in_name)) return found;
    return nullptr;
  }

  engine::ref<scene_type> mode_scene_;
  std::vector<std::pair<std::string, lib_network::form_data>> sent_;
  std::vector<std::pair<int32_t, int32_t>> missions_;
  std::vector<std::pair<int32_t, int32_t>> given_exp_;
  std::vector<std::string> loads_;
  subscription accepted_;
};

}  // namespace ns_scene_guild_battle
