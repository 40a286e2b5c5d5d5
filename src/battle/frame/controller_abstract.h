#pragma once
// The listening part of a battle scene: the unit deaths of both sides, the
// clear and fail rules, the revival skills and jokers that step in before a
// side counts as beaten, taken rewards, the back key and give-up question,
// and the switch back to the world map. Each mode derives its controller and
// supplies clear, fail, game start and the boss gauge.
//
// Made through `make` (init, then the scene is kept, then add_event), so the
// derived `init` runs before the scene is known, as the base's does.
#include <cstdint>
#include <memory>
#include <string_view>

#include "battle/frame/util_revival.h"
#include "battle/frame/util_reward_abstract.h"
#include "frame/custom_callback.h"
#include "frame/unit_dead_data.h"
#include "goods/reward_data.h"

namespace ns_unit {
class unit;
}

namespace ns_scene_ingame {

class scene_ingame_abstract;
class brain_abstract;
class game_data_abstract;

class controller_abstract : public ns_custom::callback::CustomCallback {
 public:
  static constexpr std::string_view TAG = "ns_scene_ingame.controller_abstract";

  template <class T, class... Params>
  static std::unique_ptr<T> make(scene_ingame_abstract* in_scene, Params&&... in_params) {
    auto made = std::make_unique<T>(std::forward<Params>(in_params)...);
    made->init();
    made->scene_ = in_scene;
    made->add_event();
    return made;
  }

  // The sides are made here; derived controllers call it and make their reward maker.
  void init() override;
  bool add_event() override;
  bool remove_event() override;
  void dispose() override;

  virtual void onBossGaugeInit(ns_unit::unit* in_unit) = 0;
  virtual void onGameStart() = 0;
  virtual void onGameFail() = 0;
  virtual void onTouchBackBtn();
  virtual void onExitYes();
  virtual bool take_dead_reward(const ns_unit::unit_dead_data& in_dead_data);
  virtual bool set_clear() = 0;
  virtual bool set_fail() = 0;
  virtual int go_world_map();
  virtual bool check_press_key() { return false; }

  brain_abstract* brain() const;
  game_data_abstract* game_data() const;
  bool is_revival_enable_state() const { return true; }
  scene_ingame_abstract* scene() const { return scene_; }
  util_reward_abstract* util_reward() const { return util_reward_.get(); }
  util_revival* revival_util() const { return util_revival_.get(); }
  int32_t enemy_kill_count() const { return enemy_kill_count_; }
  void set_enemy_kill_count(int32_t in_count) { enemy_kill_count_ = in_count; }

  bool is_failed(bool in_is_include_dead_ing_unit) const;
  bool is_clear(bool in_is_include_dead_ing_unit) const;
  bool check_clear(float in_reward_pos_x, float in_reward_pos_y);
  bool check_fail();
  bool take_clear_reward(float in_x, float in_y);
  bool take_fail_reward(float in_x, float in_y);
  bool check_revival_skill_use(const ns_unit::unit_dead_data& in_dead_data);
  bool joker_use_auto(const ns_unit::unit_dead_data& in_dead_data);
  bool reset();
  bool refresh_global_buff();
  bool refresh_global_buff_internal(int32_t in_scene_index, int32_t in_team);
  bool refresh_game_data_after_global_buff_setting();

  // Handlers, public for the event hub and the tests.
  bool onUnitDead(const ns_unit::unit_dead_data& in_unit_dead_data);
  void onRewardMake(float, float, bool, bool, int, int32_t) {}
  void onGameReset();
  void onRevivalOne(ns_team::team_enum::team_type in_team, float in_hp_ratio, ns_frame::vec2 in_pos,
                    int32_t in_unit_id, float in_invincible_time);
  void onRewardTakeSucc(const std::shared_ptr<ns_reward::reward_full_data>& in_reward_data);
  void onMenuVisible(bool in_is_visible);
  void onExitNo();

 protected:
  controller_abstract() = default;

  bool on_my_unit_dead(const ns_unit::unit_dead_data& in_dead_data);
  bool on_enemy_unit_dead(const ns_unit::unit_dead_data& in_dead_data);
  void count_mission(const ns_unit::unit_dead_data& in_dead_data) const;

  scene_ingame_abstract* scene_ = nullptr;
  std::unique_ptr<util_revival> util_revival_;
  std::unique_ptr<util_reward_abstract> util_reward_;
  int32_t enemy_kill_count_ = 0;
};

}  // namespace ns_scene_ingame
