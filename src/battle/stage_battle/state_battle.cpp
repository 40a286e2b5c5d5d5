/*
 * Runs the fight itself: enter starts the battle and both sides and resets the clock and the end
 * checker, execute asks those two before it advances the game, and exit ends the battle. Without
 * init both helpers are null and are skipped, leaving the fight with neither time limit nor end
 * check.
 */
#include "battle/stage_battle/state_battle.h"

#include "battle/stage_battle/controller.h"
#include "battle/stage_battle/scene_game.h"
#include "battle/stage_battle/stage_battle_sides.h"
#include "frame/game_enum.h"
#include "frame/game_info_mgr.h"

namespace ns_scene_game {

template <class S>
void state_battle<S>::init() {
  util_battle_time_ = std::make_unique<ns_scene_ingame::util_battle_time>();
  util_game_end_checker_ = std::make_unique<ns_scene_ingame::util_game_end_checker>();
}

template <class S>
void state_battle<S>::enter(S* in_scene) {
  if (in_scene == nullptr) return;
  game_info_mgr::instance().battle_start();
  if (ns_team::util_team_base* mine = sides::util_team(ns_team::team_enum::MY_TEAM)) mine->battle_start();
  if (ns_team::util_team_base* enemy = sides::util_team(ns_team::team_enum::ENEMY_TEAM)) enemy->battle_start();
  if (util_battle_time_) util_battle_time_->reset(game_enum::BATTLE_DURATION);
  if (util_game_end_checker_) util_game_end_checker_->reset();
  if (controller* owner = in_scene->controller_concrete()) owner->check_tuto();
}

template <class S>
void state_battle<S>::execute(S* in_scene, float in_time_elapsed) {
  if (in_scene == nullptr) return;
  controller* owner = in_scene->controller_concrete();
  // Time is checked first: when it runs out the battle fails, and neither the end checker nor
  // update_game runs in that frame.
  if (util_battle_time_ && util_battle_time_->update(in_time_elapsed)) {
    if (owner != nullptr) owner->set_fail();
    return;
  }
  if (util_game_end_checker_ && util_game_end_checker_->update(in_time_elapsed, owner)) return;
  in_scene->update_game(in_time_elapsed, true);
}

template <class S>
void state_battle<S>::exit(S*) {
  game_info_mgr::instance().battle_end();
}

// The member bodies are in this .cpp, so a further scene type needs its own instantiation here or
// it won't link.
template class state_battle<scene_game>;

}  // namespace ns_scene_game
