/*
 * Decides whether a stage may start and then starts it, reaching the game only through the
 * callables of `env_`. start() returns at the first refusal, leaving stores, warning and party to
 * check_ready() and the choice between restart and scene change to go(). The rule itself keeps no
 * state between calls.
 */
#include "world_map/stage_select_start_rule.h"

#include <type_traits>
#include <utility>

namespace map::stage_select {
namespace {

// Calls an optional callable: an unset action does nothing, and an unset check answers its type's
// zero value, false for bool, so an unset store counts as not full.
template <class F, class... A>
auto call(const F& in_f, A&&... in_args) {
  using R = decltype(in_f(std::forward<A>(in_args)...));
  if constexpr (std::is_void_v<R>) {
    if (in_f) in_f(std::forward<A>(in_args)...);
  } else {
    return in_f ? in_f(std::forward<A>(in_args)...) : R{};
  }
}

}  // namespace

start_rule::outcome start_rule::start(int32_t in_stage_index, bool in_is_force, bool in_is_auto_play) const {
  call(env_.tuto_next_battle_start);
  if (!call(env_.has_stage, in_stage_index)) {
    call(env_.show_fail_notice, map_enum::start_result::FAIL);
    return outcome::REFUSED;
  }
  // Not through call(): an unset check has to refuse, so FAIL is named here instead of the enum's
  // zero value.
  const map_enum::start_result unlock = env_.check_play_enable ? env_.check_play_enable(in_stage_index)
                                                               : map_enum::start_result::FAIL;
  if (unlock == map_enum::start_result::FAIL_NOT_CLEAR_PREV) {
    call(env_.show_not_clear_prev_popup);
    return outcome::REFUSED;
  }
  if (unlock != map_enum::start_result::OK) {
    call(env_.show_fail_notice, unlock);
    return outcome::REFUSED;
  }
  if (!check_ready(in_stage_index, in_is_force, in_is_auto_play)) return outcome::REFUSED;
  // Stored before go(), so the stage stays the last played one even when go() refuses.
  call(env_.set_last_played, in_stage_index);
  return go();
}

bool start_rule::check_ready(int32_t in_stage_index, bool in_is_force, bool in_is_auto_play) const {
  if (!in_is_force) {
    if (check_inventory_max()) return false;
    if (!in_is_auto_play && call(env_.party_warning, in_stage_index)) return false;
  }
  // Even a forced start needs a hero.
  if (call(env_.is_party_empty)) {
    call(env_.show_party_empty_popup);
    return false;
  }
  return true;
}

bool start_rule::check_inventory_max() const {
  for (const std::function<bool()>& full : env_.inventory_full)
    if (call(full)) return true;
  return false;
}

start_rule::outcome start_rule::go() const {
  if (call(env_.is_battle_scene)) return call(env_.game_reset) ? outcome::RESTARTED : outcome::REFUSED;
  return call(env_.change_scene_game) ? outcome::SCENE_CHANGED : outcome::REFUSED;
}

}  // namespace map::stage_select
