/*
 * Keeps a held stay alive through a chain of timers: each firing sends the occupy of the held
 * stage again and arms the next timer. The chain ends when a request is not sent or when
 * stop_keep_alive removes the timer.
 */
#include "world_map/offline_mode_mgr.h"

#include "frame/game_info_mgr.h"
#include "frame/timer.h"
#include "world_map/offline_mode_connect_mgr.h"
#include "world_map/offline_mode_enum.h"

namespace ns_offline_mode {
namespace {

void on_keep_alive() {
  const bool sent = offline_mode_connect_mgr::instance().offline_mode_set(
      game_info_mgr::instance().offline_mode_stage_index(), true);
  // Depends on the sending alone; the answer is not awaited.
  if (sent) offline_mode_mgr::instance().start_keep_alive();
}

}  // namespace

offline_mode_mgr& offline_mode_mgr::instance() {
  static offline_mode_mgr mgr;
  return mgr;
}

bool offline_mode_mgr::start_keep_alive() const {
  // A negative index means that no stage is held.
  if (game_info_mgr::instance().offline_mode_stage_index() < 0) return false;
  ns_timer::timer* timers = ns_timer::timer::instance();
  if (!timers) return false;
  return timers->start_using_sec(ns_timer::timer_enum::OFFLINE_MODE_SET, offline_mode_enum::KEEP_ALIVE_SEC, true,
                                 [](const ns_timer::timer_obj_list&) { on_keep_alive(); }, nullptr, true) == 1;
}

void offline_mode_mgr::stop_keep_alive() const {
  // Removes by the same id that start_keep_alive registers under.
  if (ns_timer::timer* timers = ns_timer::timer::instance()) timers->remove_items(ns_timer::timer_enum::OFFLINE_MODE_SET);
}

}  // namespace ns_offline_mode
