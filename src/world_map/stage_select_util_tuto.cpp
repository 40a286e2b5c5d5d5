/*
 * Decides which tutorial, if any, opens for the stage on screen. Each check first rejects a
 * tutorial already recorded in tutorial_info_mgr, then tests the game state, and asks tutorial_mgr
 * to start it only when both allow it. check_tuto joins the checks with ||, so a successful start
 * ends the chain and a refused one lets the next check run.
 */
#include "world_map/stage_select_util_tuto.h"

#include "frame/scene_enum.h"
#include "heroes/hero_info_mgr.h"
#include "parties/party_info_mgr.h"
#include "ui/tutorial_info_mgr.h"
#include "ui/tutorial_mgr.h"
#include "world_map/map_mgr.h"
#include "world_map/stage_info_mgr.h"

namespace map::stage_select {
namespace {

using T = ns_tutorial::tutorial_enum;

bool is_done(T::index in_tuto) { return ns_tutorial::tutorial_info_mgr::instance().is_exist(in_tuto); }
bool start(T::index in_tuto) { return ns_tutorial::tutorial_mgr::instance().start(in_tuto, false); }

}  // namespace

bool util_tuto::check_tuto(int32_t in_stage_index) const {
  if (in_stage_index < 0 || ns_tutorial::tutorial_mgr::instance().is_playing({T::NONE})) return false;
  return check_tuto_level(in_stage_index, STAGE_INDEX_EASY, T::LEVEL_EASY) ||
         check_tuto_level(in_stage_index, STAGE_INDEX_NORMAL, T::LEVEL_NORMAL) ||
         check_tuto_level(in_stage_index, STAGE_INDEX_HARD, T::LEVEL_HARD) || check_tuto_chemistry() ||
         check_tuto_joker();
}

bool util_tuto::check_tuto_level(int32_t in_stage_index, int32_t in_tuto_stage_index, T::index in_tuto) const {
  if (in_stage_index != in_tuto_stage_index || is_done(in_tuto)) return false;
  // A stage above level 1 no longer gets its difficulty tutorial: level 1 passes, level 2 stops
  // here.
  if (stage_info_mgr::instance().get_lv(in_stage_index, false, true) > 1) return false;
  if (map_mgr::instance().check_play_enable(in_stage_index) != map_enum::start_result::OK) return false;
  return start(in_tuto);
}

bool util_tuto::check_tuto_chemistry() const {
  if (is_done(T::CHEMISTRY)) return false;
  const ns_party::party_info_mgr_my& parties = ns_party::party_info_mgr_my::instance();
  constexpr int32_t GAME = ns_scene::scene_enum::GAME;
  const ns_party::party_info* party = parties.get_party_info(GAME, parties.get_current_set_index(GAME));
  // The null test comes first because the lookup can yield no party.
  return party && party->is_party_full() && start(T::CHEMISTRY);
}

bool util_tuto::check_tuto_joker() const {
  if (is_done(T::JOKER)) return false;
  // With 8 as the limit, 7 heroes stop before start is called.
  return ns_unit::hero::hero_info_mgr_my::instance().count() >= JOKER_HERO_COUNT && start(T::JOKER);
}

}  // namespace map::stage_select
