/*
 * Keeps a text label equal to the number of living units on one side. Battle events for that side
 * lead to refresh, which reads the count anew from the team instead of adding or subtracting, so
 * several events in one frame still end in the right number.
 */
#include "battle/frame/unit_count.h"

#include <string>

#include "frame/battle_mgr.h"
#include "frame/game_event_mgr.h"
#include "frame/game_info_mgr.h"
#include "frame/log_mgr.h"
#include "frame/team_abstract.h"
#include "frame/timer.h"

namespace ns_scene_ingame {

void unit_count::awake() {
  if (!txt_count_) log_mgr::instance().log_error(TAG, "txt_count");
  add_event();
}

bool unit_count::add_event() {
  if (!ComponentCustomCallback::add_event()) return false;
  battle_mgr& battle = battle_mgr::instance();
  listen(battle.event_unit_add, this, &unit_count::onUnitAdd);
  listen(battle.event_unit_dead, this, &unit_count::onUnitDead);
  listen(game_event_mgr::instance().event_game_state_set, this, &unit_count::onGameStateSet);
  return true;
}

void unit_count::onUnitAdd(ns_unit::unit* in_unit) {
  const auto& side_of = battle_mgr::instance().current_unit_links().unit_team;
  // The unit's side is looked up through a link; while that link is unset, arrivals are ignored.
  if (in_unit == nullptr || !side_of || side_of(in_unit) != team_) return;
  if (game_info_mgr::instance().is_game_ing()) refresh_next_frame();
}

bool unit_count::onUnitDead(const ns_unit::unit_dead_data& in_dead_data) {
  if (in_dead_data.team() != team_ || !game_info_mgr::instance().is_game_ing()) return false;
  refresh_next_frame();
  return true;
}

void unit_count::onGameStateSet(game_enum::state in_state) {
  // Arrivals outside a running game are ignored by onUnitAdd, so entering BATTLE reads the full
  // count once, without the frame's delay.
  if (in_state == game_enum::BATTLE) refresh();
}

// The side takes a dead unit out after its pass, so the count is read a frame later.
void unit_count::refresh_next_frame() {
  ns_timer::timer* timers = ns_timer::timer::instance();
  if (timers == nullptr) return;
  // The callback holds a reference instead of this and tests it, because the component may be gone
  // when the timer fires.
  const engine::ref<unit_count> self = this;
  timers->start(
      ns_timer::timer_enum::REFRESH_DELAY, 1,
      [self](const logic::enums::obj_list&) {
        if (unit_count* count = self.get()) count->refresh();
      },
      nullptr, false);
}

bool unit_count::refresh() {
  engine::text* text = txt_count_.get();
  const ns_team::team_abstract* side = battle_mgr::instance().get_team(team_);
  if (text == nullptr || side == nullptr || team_ == ns_team::team_enum::NONE) return false;
  text->set_text(std::to_string(side->get_alive_unit_count(false, true)));
  return true;
}

}  // namespace ns_scene_ingame
