/*
 * Runs two countdowns that pass their remaining seconds to guild_mgr on each update and ask the
 * server for fresh data once they complete. Neither sends its request straight from onComplete:
 * both go through start_refresh_delay, which draws a delay and hands the request to a timer as a
 * callback. The season countdown also covers the wait with a loading notice, while the daily
 * reward one waits without showing anything.
 */
#include "guild/rules/guild_season_end_cooltime_info_mgr.h"

#include "engine/random.h"
#include "frame/timer.h"
#include "guild/core/guild_connect_mgr.h"
#include "guild/core/guild_mgr.h"
#include "ui/notice_mgr.h"

namespace ns_guild {

namespace {
constexpr float REFRESH_DELAY_MIN = 1.0f;
constexpr float REFRESH_DELAY_MAX = 5.0f;
}  // namespace

// The callback is moved into the timer's closure, so whatever it captures has to live until the
// timer fires.
bool start_refresh_delay(std::function<void()> in_then) {
  ns_timer::timer* timers = ns_timer::timer::instance();
  if (!timers) return false;
  const float delay = engine::presentation_random().range(REFRESH_DELAY_MIN, REFRESH_DELAY_MAX);
  return timers->start_using_sec(
             ns_timer::timer_enum::REFRESH_DELAY, delay, true,
             [then = std::move(in_then)](const ns_timer::timer_obj_list&) { then(); }, {}, false) == 1;
}

guild_season_end_cooltime_info_mgr& guild_season_end_cooltime_info_mgr::instance() {
  static guild_season_end_cooltime_info_mgr mgr;
  return mgr;
}

guild_season_end_cooltime_info_mgr::guild_season_end_cooltime_info_mgr()
    : cooltime_abstract(ns_timer::timer_enum::GUILD_SEASON_END_COOLTIME) {}

void guild_season_end_cooltime_info_mgr::onUpdate() {
  guild_mgr::instance().dispatch_season_end_cooltime_refresh(cooltime_remain_sec());
}

void guild_season_end_cooltime_info_mgr::onComplete() {
  ns_notice::notice_mgr::instance().show_notice_load_info_ing();
  // Capturing this is sound because the manager is a function-local static that outlives the
  // delay.
  start_refresh_delay([this] { onEnableGetSend(); });
}

// Hides the notice that onComplete put up, so the two belong together as a pair.
void guild_season_end_cooltime_info_mgr::onEnableGetSend() {
  ns_notice::notice_mgr::instance().hide_notice();
  guild_connect_mgr::instance().enable_get(guild_enum::ENABLE_SEND_TYPE::REFRESH, -1);
}

guild_reward_daily_cooltime_info_mgr& guild_reward_daily_cooltime_info_mgr::instance() {
  static guild_reward_daily_cooltime_info_mgr mgr;
  return mgr;
}

guild_reward_daily_cooltime_info_mgr::guild_reward_daily_cooltime_info_mgr()
    : cooltime_abstract(ns_timer::timer_enum::GUILD_REWARD_DAILY_COOLTIME) {}

void guild_reward_daily_cooltime_info_mgr::onUpdate() {
  guild_mgr::instance().dispatch_reward_daily_cooltime_refresh(cooltime_remain_sec());
}

void guild_reward_daily_cooltime_info_mgr::onComplete() {
  start_refresh_delay([] { guild_connect_mgr::instance().reward_daily_refresh(); });
}

}  // namespace ns_guild
