#pragma once
// The stage select's start: the checks in their fixed order (tutorial step,
// stage, unlock, inventories, party warning, empty party), the stage kept as
// the last played one, then the battle's restart inside a battle scene or
// the change to the stage battle elsewhere. Each check and action is a
// callable of `start_env`; `start_env::client()` is the client's own, tests
// hand in their own.
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "frame/shared_enums.h"

namespace map::stage_select {

struct start_env {
  // Advances a playing BATTLE_START or CARD_FREE tutorial one step.
  std::function<void()> tuto_next_battle_start;
  std::function<bool(int32_t in_stage_index)> has_stage;
  std::function<map_enum::start_result(int32_t in_stage_index)> check_play_enable;
  // Asked in order; the first full store shows its own popup and answers true.
  std::vector<std::function<bool()>> inventory_full;
  // Shows the party warning and answers true when anything is not OK.
  std::function<bool(int32_t in_stage_index)> party_warning;
  // The GAME party of the current set exists and holds no hero.
  std::function<bool()> is_party_empty;
  std::function<void(int32_t in_stage_index)> set_last_played;
  std::function<bool()> is_battle_scene;
  // The hub's game reset; whether anyone listened.
  std::function<bool()> game_reset;
  // The change to the stage battle through the loading scene; accepted.
  std::function<bool()> change_scene_game;
  std::function<void(map_enum::start_result in_result)> show_fail_notice;
  std::function<void()> show_not_clear_prev_popup;
  std::function<void()> show_party_empty_popup;

  static start_env client();
};

class start_rule {
 public:
  enum class outcome { REFUSED, RESTARTED, SCENE_CHANGED };

  explicit start_rule(start_env in_env) : env_(std::move(in_env)) {}

  // The checks for the stage; `in_is_force` skips the inventories and the
  // warning, `in_is_auto_play` only the warning.
  outcome start(int32_t in_stage_index, bool in_is_force, bool in_is_auto_play) const;
  // The first full inventory's popup; true when one was full.
  bool check_inventory_max() const;

 private:
  bool check_ready(int32_t in_stage_index, bool in_is_force, bool in_is_auto_play) const;
  outcome go() const;

  start_env env_;
};

}  // namespace map::stage_select
