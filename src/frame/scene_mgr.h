#pragma once
// The scene manager: the one persistent component that knows the 27 scenes,
// which one is loaded, which was loaded before and which one waits behind the
// loading scene, and performs every scene change: an optional transition
// fade, the loading screen, the reset of what must not outlive a scene, an
// optional stop in the loading scene, and the load. It also answers the
// scene questions of the rest of the game. Main thread only.
//
// A change asked for while a transition wait runs does not start a second
// change: it replaces the target of the waiting one (the later request wins),
// so exactly one scene load follows the wait.
#include <string>
#include <string_view>
#include <vector>

#include "engine/component.h"
#include "engine/routine.h"
#include "frame/scene_enum.h"
#include "frame/scene_info.h"

namespace ns_scene {

class scene_mgr : public engine::component {
 public:
  static constexpr std::string_view TAG = "ns_scene.scene_mgr";
  static constexpr float MIN_LOADING_TIME = 1.5f;
  // Bounds of the transition wait, seconds of scaled time.
  static constexpr float MIN_TRANSITION_WAIT = 0.1f;
  static constexpr float MAX_TRANSITION_WAIT = 3.0f;

  // The first scene manager made, while it lives; null otherwise.
  static scene_mgr* instance() { return instance_; }

  // Starts a change. 0, and nothing else, while in error, for the current
  // index, or for an index without a file name (-1, 27, ...). 1 when the
  // change runs (after the transition wait when one fades in). 0 and the
  // relogin path when the change itself fails.
  int change_scene(int in_index, bool in_use_loading_scene, bool in_use_transition_tween, bool in_is_init_load_time);
  // How many changes were asked for by the game (the loading scene's hand-over
  // not counted) that started or retargeted one: a caller that asks twice shows
  // here, though the second ask only retargets the first.
  int change_request_count() const { return change_request_count_; }
  // The loading scene's hand-over: the reserved scene without loading scene,
  // transition or new timing.
  int change_scene_from_loading();
  // Current := in_type, previous := -1, error cleared; nothing loads. 1.
  int reset_scene(int in_type);
  // 0 when already in error; otherwise sets it, hands the reason to the
  // session's relogin path, hides the transition, 1.
  int set_error(std::string_view in_reason);
  bool is_error() const { return is_error_; }

  // --- predicates: false for -1 and unknown indices ---
  // Every unit's frame asks it: kept in the header.
  bool is_battle_scene(int in_scene_index) const {
    switch (get_scene_type(in_scene_index)) {
      case scene_enum::type::GAME:
      case scene_enum::type::DUNGEON:
      case scene_enum::type::PVP:
      case scene_enum::type::CINEMA_BATTLE:
      case scene_enum::type::DARK_EYE:
      case scene_enum::type::INFINITY_TOWER:
        return true;
      default:
        return false;
    }
  }
  bool is_dungeon(int in_scene_index) const;
  bool is_pvp_scene(int in_scene_index) const;
  bool is_cinema_battle_scene(int in_scene_index) const;
  bool is_story_scene(int in_scene_index) const;
  bool is_dark_eye(int in_scene_index) const;
  bool is_infinity_tower(int in_scene_index) const;
  bool is_guild_scene(int in_scene_index) const;
  bool is_use_injury_scene(int in_scene_index) const;
  bool is_holly_scene(int in_scene_index) const;

  const scene_info* get_scene_info(int in_scene_index) const { return util_scene_info_.get_item(in_scene_index); }
  // -1 when unknown.
  int get_scene_type(int in_scene_index) const {
    const scene_info* info = get_scene_info(in_scene_index);
    return info ? info->type() : scene_enum::type::NONE;
  }
  // Empty when unknown.
  std::string get_scene_filename(int in_scene_index) const;

  // The battle scene a select popup shows, -1 while it is not shown.
  int get_current_dungeon_index() const;
  int get_current_pvp_index() const;
  int get_current_dark_eye_index() const;
  int get_current_infinity_tower_index() const;

  // Display name of a battle scene; empty for other indices.
  std::string str_name(int in_scene_index) const;
  // The label of a party set: empty for -1, a negative set or a guild scene.
  std::string str_set(int in_scene_index, int in_set_index, bool in_is_card) const;
  // "{name}({set})"; the name alone for a guild scene; empty for -1 or a negative set.
  std::string str_name(int in_scene_index, int in_set_index, bool in_is_card) const;

  int prev_scene_index() const { return prev_scene_index_; }
  int reserved_scene_index() const { return reserved_scene_index_; }
  const std::vector<int>& battle_scene_index_list() const { return battle_scene_index_list_; }
  int current_origin_scene_index() const { return current_scene_index_; }
  // The scene the player is looking at (a select popup's battle scene while
  // one shows; see the source for the order).
  int current_scene_index() const;
  // The scene the player sees when it is a battle scene, else GAME: on the
  // map in guild mode the guild battle's, with a select popup shown its battle's.
  int current_battle_scene_index() const {
    const int seen = current_scene_index();
    // Every unit's frame asks it: the loaded scene's kind is kept with its index.
    if (seen == current_scene_index_) return is_current_battle_ ? seen : scene_enum::GAME;
    return is_battle_scene(seen) ? seen : scene_enum::GAME;
  }
  int current_battle_scene_index_for_party() const {
    const int index = current_battle_scene_index();
    // Both guild scenes share the guild battle's parties.
    return index == scene_enum::GUILD_BATTLE_MONSTER ? scene_enum::GUILD_BATTLE : index;
  }
  bool is_current_scene_pvp() const { return is_pvp_scene(current_scene_index_); }
  // Every unit's frame asks it, through every side look-up: kept with the index.
  bool is_current_scene_battle() const { return is_current_battle_; }
  bool is_current_scene_cinema_battle() const { return is_cinema_battle_scene(current_scene_index_); }
  bool is_current_scene_guild() const { return is_guild_scene(current_scene_index_); }
  bool is_current_scene_story() const { return is_story_scene(current_scene_index_); }
  bool is_current_scene_dungeon() const { return is_dungeon(current_scene_index_); }
  bool is_current_scene_dark_eye() const { return is_dark_eye(current_scene_index_); }
  bool is_current_scene_infinity_tower() const { return is_infinity_tower(current_scene_index_); }
  std::vector<int> dungeon_index_list() const;
  std::vector<int> dark_eye_index_list() const;
  std::vector<int> holly_index_list() const;
  // Real seconds still to wait for the loading to last MIN_LOADING_TIME from
  // the timed start of the change; clears that start, so a second read in a
  // row (or a read with no timed change) is NOT_TIMED_DELAY.
  float wait_delay();
  static constexpr float NOT_TIMED_DELAY = -1.0e9f;
  // A transition wait is running.
  bool is_waiting_transition() const { return transition_handle_.running(); }

 protected:
  void awake() override;
  void on_destroy() override;

 private:
  int change_scene_request(int in_index, bool in_use_loading_scene, bool in_use_transition_tween,
                           bool in_is_init_load_time);
  int change_scene_internal(int in_index, bool in_use_loading_scene);
  int reset_obj();
  int load_scene(const std::string& in_name);
  engine::routine transition_wait(float in_duration);
  std::vector<int> index_list_of_type(int in_type) const;
  bool is_loaded(int in_index) const { return get_scene_info(in_index) != nullptr; }
  void set_current_scene_index(int in_index) {
    current_scene_index_ = in_index;
    is_current_battle_ = is_battle_scene(in_index);
  }

  static inline scene_mgr* instance_ = nullptr;
  int current_scene_index_ = scene_enum::NONE;
  bool is_current_battle_ = false;
  int prev_scene_index_ = scene_enum::NONE;
  int reserved_scene_index_ = scene_enum::NONE;
  std::vector<int> battle_scene_index_list_;
  util_scene_info util_scene_info_;
  bool is_error_ = false;
  int change_request_count_ = 0;
  float loading_start_time_ = 0.0f;
  bool is_timing_ = false;
  // The change a running transition wait will make.
  engine::routine_handle transition_handle_;
  int pending_index_ = scene_enum::NONE;
  bool pending_use_loading_scene_ = false;
};

}  // namespace ns_scene
