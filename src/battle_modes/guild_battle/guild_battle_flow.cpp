/*
 * Carries a guild battle from its registered start to its reported result, with or without a
 * region owner as the opponent. register_start and report_result each look up the last played
 * stage afresh, and no state is kept here between calls. A failed start leaves for the world map,
 * while a failed report hands a reason and a code to the guild manager and shows no result popup.
 */
#include "battle_modes/guild_battle/guild_battle_flow.h"

#include <any>
#include <cstdint>

#include "battle/frame/controller_abstract.h"
#include "battle_modes/pattern/mode_links.h"
#include "engine/diagnostics.h"
#include "frame/battle_mgr.h"
#include "frame/game_enum.h"
#include "frame/game_event_mgr.h"
#include "frame/shared_enums.h"
#include "guild/core/guild_connect_mgr.h"
#include "guild/core/guild_info_mgr.h"
#include "guild/core/guild_mgr.h"
#include "guild/rules/guild_stage_info_mgr.h"
#include "network/session.h"
#include "ui/popup_mgr.h"
#include "world_map/map_mgr.h"
#include "world_map/stage_exp_data.h"

namespace ns_scene_guild_battle {

namespace {

// The mission a guild battle's clear counts toward.
constexpr int32_t MISSION_GUILD_BATTLE_WIN = 17;

constexpr const char* TAG = "ns_scene_guild_battle.flow";
constexpr int32_t STAGE_LV = 1;
constexpr int32_t CURRENT_BATTLE_SCENE = -1;
constexpr int32_t CLEAR_COUNT = 1;
constexpr float WIN_EXP_RATIO = 1.0f;
constexpr float LOSE_EXP_RATIO = 0.1f;

// Passed along with FAIL_REASON_RESULT to tell where report_result stopped.
enum fail_code : int32_t { NO_STAGE = 0, NO_REGION = 1, REPORT_REFUSED = 2 };

// Regions are looked up by the stage's own index. The result can be null, so callers test it
// before use.
ns_guild::guild_stage_info_ptr region_of(const map::stage_data& in_stage) {
  return ns_guild::guild_stage_info_mgr::instance().get_item(in_stage.index(), false);
}

}  // namespace

bool register_start(bool in_versus, ns_scene_ingame::controller_abstract* in_controller) {
  if (in_controller == nullptr) return false;
  const map::stage_data_ptr stage = ns_guild::guild_mgr::instance().last_played_stage_data();
  const ns_guild::guild_stage_info_ptr region = stage ? region_of(*stage) : nullptr;
  bool started = false;
  // The region is required here even without versus, unlike in report_result. A missing stage, a
  // missing region and a refused request all leave started false and share the one exit to the
  // world map below.
  if (region) {
    ns_network::session::instance().check_exception();
    const std::string uid = in_versus ? region->uid() : NO_OWNER_UID;
    started = ns_guild::guild_connect_mgr::instance().battle_start(ns_guild::guild_info_mgr::instance().my_grade(),
                                                                   stage->index(), uid);
  }
  if (!started) in_controller->go_world_map();
  return started;
}

void enter_end(bool in_is_clear, bool in_versus) {
  battle_mgr::instance().reset_units_state();
  using text = game_enum::text_type;
  const text banner = in_is_clear ? (in_versus ? text::WIN : text::CLEAR) : (in_versus ? text::LOSE : text::FAIL);
  game_event_mgr::instance().dispatch_text_show(banner);
  if (!in_is_clear) return;
  // The link may be empty. The win then goes uncounted and is reported to diagnostics, with the
  // units already reset and the banner shown.
  if (const auto& count = ns_battle_mode::mode_links::instance().mission_set) count(MISSION_GUILD_BATTLE_WIN, 1);
  else
    engine::report(TAG, "enter_end: no mission link, the guild battle win is not counted");
}

void report_result(bool in_is_win, bool in_versus) {
  ns_guild::guild_mgr& guild = ns_guild::guild_mgr::instance();
  const map::stage_data_ptr stage = guild.last_played_stage_data();
  if (!stage) {
    guild.set_fail_ingame(FAIL_REASON_RESULT, NO_STAGE);
    return;
  }
  std::string uid = NO_OWNER_UID;
  // Only a versus report names an owner. Otherwise uid stays "-1" and the region is not looked up
  // at all.
  if (in_versus) {
    const ns_guild::guild_stage_info_ptr region = region_of(*stage);
    if (!region) {
      guild.set_fail_ingame(FAIL_REASON_RESULT, NO_REGION);
      return;
    }
    uid = region->uid();
  }
  // This comes before the report because set_battle_result takes the experience result. A win
  // passes the ratio 1.0, a loss 0.1.
  const auto exp = map::map_mgr::instance().add_exp(stage->index(), STAGE_LV, in_is_win ? WIN_EXP_RATIO : LOSE_EXP_RATIO,
                                                    CURRENT_BATTLE_SCENE, CLEAR_COUNT);
  using result = ns_pvp::pvp_enum;
  if (!guild.set_battle_result(in_is_win ? result::WIN : result::LOSE, ns_guild::guild_info_mgr::instance().my_grade(),
                               stage->index(), uid, exp.get())) {
    guild.set_fail_ingame(FAIL_REASON_RESULT, REPORT_REFUSED);
    return;
  }
  using popup = ns_popup::popup_enum::index;
  // The popup reads the stage index as its first parameter and refuses to open without it.
  const std::any params[] = {stage->index()};
  ns_popup::popup_mgr::instance().show_using_params(
      in_is_win ? popup::GUILD_BATTLE_RESULT_CLEAR : popup::GUILD_BATTLE_RESULT_FAIL, params);
}

}  // namespace ns_scene_guild_battle
