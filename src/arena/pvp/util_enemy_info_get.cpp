/*
 * Fetches another player's saved line-up, stores it and moves on to the battle. A send function
 * clears the previous load, notes the target and posts the request; the answer handler then checks
 * the result code, the shape of the lists and finally their content. A load ends in next_scene or
 * set_fail, and both set did_process_, so whichever comes first shuts out the other until reset.
 */
#include "arena/pvp/util_enemy_info_get.h"

#include "arena/pvp/pvp_basic_enum.h"
#include "arena/pvp/pvp_links.h"
#include "arena/pvp/pvp_mgr.h"
#include "engine/diagnostics.h"
#include "frame/game_event_mgr.h"
#include "frame/game_info_mgr.h"
#include "frame/game_mgr.h"
#include "frame/scene_mgr.h"
#include "network/answer_lists.h"
#include "network/answer_rows.h"
#include "network/game_request.h"
#include "network/packet_enum.h"
#include "ui/notice_mgr.h"

namespace ns_pvp {

namespace {

using S = ns_scene::scene_enum;
using P = util_enemy_info_get_party;
using H = util_enemy_info_get_hero;
using E = util_enemy_info_get_equipment;
using L = util_enemy_info_get_soldier;
using C = util_enemy_info_get_card;
using T = util_enemy_info_get_trophy;
using A = util_enemy_info_get_tactics;

// These widths must stay in the same order as the calls in read_sections, and both start at field
// 1. A list added to one and not the other would shift the lists after it.
bool is_whole(const lib_network::packet* in_fields) {
  return ns_network::answer_lists::are_whole(
      in_fields, 1,
      {P::SET_WIDTH, P::ROW_WIDTH, P::ROW_WIDTH, H::ROW_WIDTH, E::EQUIP_WIDTH, E::ITEM_WIDTH, E::STAT_WIDTH,
       E::ABILITY_WIDTH, L::EQUIP_WIDTH, L::ITEM_WIDTH, C::SET_WIDTH, C::EQUIP_WIDTH, C::ITEM_WIDTH, C::ABILITY_WIDTH,
       C::SUMMONER_WIDTH, T::ROW_WIDTH, A::ROW_WIDTH});
}

}  // namespace

void util_enemy_info_get::init() {
  util_party_ = {};
  util_hero_ = {};
  util_equipment_ = {};
  util_soldier_ = {};
  util_card_ = {};
  util_trophy_ = {};
  util_tactics_ = {};
}

bool util_enemy_info_get::send_get(const std::string& in_uid, int32_t in_db_index, int32_t in_scene_index) {
  if (in_db_index < 0 || in_uid.empty() || in_scene_index == S::NONE) return false;
  // Must come before the assignments, because reset puts the scene, grade and stage back to -1.
  reset();
  scene_index_ = in_scene_index;
  grade_ = stage_index_ = -1;
  return send_get_internal(in_uid, in_db_index);
}

bool util_enemy_info_get::send_guild_get(const std::string& in_uid, int32_t in_db_index, int32_t in_grade,
                                         int32_t in_stage) {
  // Checked before reset, so a refused call leaves the earlier load and its opponent as they were.
  // Grade 0 and stage 0 are valid.
  if (in_db_index < 0 || in_grade < 0 || in_stage < 0 || in_uid.empty()) return false;
  reset();
  scene_index_ = S::GUILD_BATTLE;
  grade_ = in_grade;
  stage_index_ = in_stage;
  return send_get_internal(in_uid, in_db_index);
}

bool util_enemy_info_get::reset() {
  did_process_ = false;
  scene_index_ = grade_ = stage_index_ = -1;
  pvp_mgr::instance().reset_enemy_info();
  return true;
}

bool util_enemy_info_get::send_get_internal(const std::string& in_uid, int32_t in_db_index) {
  // A finished load refuses a direct call here until reset clears did_process_.
  if (did_process_ || in_uid.empty() || in_db_index < 0) return false;
  // Just the basic arena names the defense set; other scenes send -1. A guild request for grade 2,
  // stage 7 thus carries set_index -1, grade 2 and stage 7.
  const int32_t set = scene_index_ == S::PVP_BASIC ? ns_pvp_basic::pvp_basic_enum::SET_INDEX_DEFENSE : -1;
  return ns_network::game_request::without_uid()
      .add("uid", in_uid)
      .add("scene", scene_index_)
      .add("set_index", set)
      .add("grade", grade_)
      .add("stage", stage_index_)
      .add("db_idx", in_db_index)
      .send(ns_network::packet_enum::ENEMY_GET_REQ,
            ns_network::answer_rows::bind_answer(*this, &util_enemy_info_get::onEnemyGetAns), true);
}

void util_enemy_info_get::onEnemyGetAns(const lib_network::packet* in_fields) {
  if (did_process_) return;
  if (ns_network::game_request::result_of(in_fields) != 1) {
    set_fail();
    return;
  }
  // The section readers store rows as they go, so the shape has to be proven before the first of
  // them runs.
  if (!is_whole(in_fields)) {
    engine::report(TAG, "enemy_get2_req: a row list is cut or misshapen, nothing loaded");
    set_fail();
    return;
  }
  if (!read_sections(in_fields)) {
    // The sections before the missing line-up were stored: a failed load
    // leaves no half-loaded opponent behind.
    pvp_mgr::instance().reset_enemy_info();
    set_fail();
    return;
  }
  next_scene();
}

bool util_enemy_info_get::read_sections(const lib_network::packet* in_fields) {
  const int32_t scene = scene_index_;
  // One cursor runs through the whole answer and each reader leaves it at the next list. A call
  // whose result is ignored still cannot be dropped or moved, or the readers after it would take
  // the wrong lists.
  int index = 1;
  const int32_t set = util_party_.set_retrieve(in_fields, index, scene);
  // The count covers rows read, not heroes placed: a single row with hero -1 gives 1 and passes. A
  // negative set ends the load before the party list is touched.
  if (set < 0 || util_party_.party_retrieve(in_fields, index, scene, set) == 0) return false;
  util_party_.joker_retrieve(in_fields, index, scene, set);
  if (util_hero_.hero_retrieve(in_fields, index) == 0) return false;
  util_equipment_.equip_retrieve(in_fields, index, scene);
  util_equipment_.equipment_retrieve(in_fields, index);
  util_equipment_.stat_retrieve(in_fields, index);
  util_equipment_.ability_retrieve(in_fields, index);
  util_soldier_.equip_retrieve(in_fields, index, scene);
  util_soldier_.soldier_retrieve(in_fields, index);
  // Unlike the party set, -1 here does not fail the load; an opponent may come without a card set.
  const int32_t card_set = util_card_.set_retrieve(in_fields, index, scene);
  util_card_.equip_retrieve(in_fields, index, scene, card_set);
  util_card_.card_retrieve(in_fields, index);
  util_card_.ability_retrieve(in_fields, index);
  util_card_.summoner_retrieve(in_fields, index);
  util_trophy_.trophy_retrieve(in_fields, index);
  util_tactics_.tactics_retrieve(in_fields, index, scene);
  return true;
}

bool util_enemy_info_get::next_scene() {
  if (did_process_) return false;
  // Set before the scene work, so the load counts as finished even when the scene manager is
  // absent or the scene is not a PvP one and false is returned.
  did_process_ = true;
  ns_notice::notice_mgr::instance().hide_notice();
  ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
  if (!scenes || !scenes->is_pvp_scene(scene_index_)) return false;
  // Already in the target scene, for instance when a new opponent is fetched from inside the
  // battle: a game reset event is sent instead of a scene change.
  if (scenes->current_origin_scene_index() == scene_index_) {
    game_event_mgr::instance().dispatch_game_reset();
    return true;
  }
  // A change refused with 0 falls back to a new login, and the method still returns true.
  if (scenes->change_scene(scene_index_, true, false, true) == 0) game_mgr::instance().relogin();
  return true;
}

bool util_enemy_info_get::set_fail() {
  if (did_process_) return false;
  did_process_ = true;
  // Both the arena and the guild side are told, whichever scene the load was for.
  pvp_mgr::instance().set_fail_outgame(S::PVP_BASIC, pvp_enum::ENEMY_INFO);
  const pvp_links& links = pvp_links::instance();
  if (links.guild_set_fail_outgame) {
    links.guild_set_fail_outgame(pvp_enum::ENEMY_INFO);
  } else {
    // Until the guild war is there, its failure shows as the PvP one under
    // its own title, and the map leaves guild mode as the guild path would.
    pvp_mgr::instance().set_fail_outgame(S::GUILD_BATTLE, pvp_enum::ENEMY_INFO);
    game_info_mgr::instance().set_is_guild_mode(false);
  }
  return true;
}

}  // namespace ns_pvp
