/*
 * Routes party questions to one of two sources: the set stores behind party_info_mgr, or the
 * defence party of a guild region reached through the hooks in party_links. The two getters choose
 * by stage, where a negative stage means a scene set. The membership tests share holds(), which
 * asks the player's store first and a region party only when that gives no match. Nothing is
 * cached here, so each answer follows the current stores and hooks.
 */
#include "parties/party_total_mgr.h"

#include "frame/scene_mgr.h"
#include "parties/party_info_mgr.h"
#include "parties/party_links.h"

namespace ns_party {

namespace {

bool is_my_region(int32_t in_scene, int32_t in_stage) {
  const auto& link = party_links::instance().is_my_region;
  return in_stage >= 0 && link && link(in_scene, in_stage);
}

party_info_abstract* region_party(int32_t in_stage) {
  const auto& link = party_links::instance().region_party;
  return link ? link(in_stage) : nullptr;
}

}  // namespace

party_total_mgr& party_total_mgr::instance() {
  static party_total_mgr mgr;
  return mgr;
}

party_info_abstract* party_total_mgr::get_party_info(team_type in_team, int32_t in_scene, int32_t in_stage,
                                                     int32_t in_set) const {
  if (is_my_region(in_scene, in_stage))
    return in_team == ns_team::team_enum::MY_TEAM ? region_party(in_stage) : nullptr;
  // A stage that is not the player's region has no party to give; falling through would answer
  // with the scene's set instead. Stage 5 held by someone else gives null, stage -1 goes on to the
  // store.
  if (in_stage >= 0) return nullptr;
  return party_info_mgr::get_info_mgr(in_team).get_party_info(in_scene, in_set);
}

int32_t party_total_mgr::get_party_hero_index(team_type in_team, int32_t in_scene, int32_t in_stage, int32_t in_set,
                                              int32_t in_slot) const {
  if (is_my_region(in_scene, in_stage)) {
    const party_info_abstract* party = in_team == ns_team::team_enum::MY_TEAM ? region_party(in_stage) : nullptr;
    return party ? party->get_party_hero_index(in_slot) : -1;
  }
  if (in_stage >= 0) return -1;
  return party_info_mgr::get_info_mgr(in_team).get_party_hero_index(in_scene, in_set, in_slot);
}

bool party_total_mgr::holds(int32_t in_scene, int32_t in_hero_index, place in_place) const {
  if (in_scene == -1 || in_hero_index == -1) return false;
  const party_info_mgr& store = party_info_mgr_my::instance();
  const bool in_party = store.is_party_include_all(in_scene, in_hero_index);
  const bool in_joker = store.is_joker_include_all(in_scene, in_hero_index);
  // A hero found only as joker passes for ANY and JOKER; for PARTY both halves are false and the
  // region is tried next.
  if ((in_place != place::JOKER && in_party) || (in_place != place::PARTY && in_joker)) return true;
  const ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
  const auto& region_of = party_links::instance().region_of_hero;
  // The region lookup is limited to guild scenes, and without the hook the hero's stage cannot be
  // found.
  if (!scenes || !scenes->is_guild_scene(in_scene) || !region_of) return false;
  const int32_t stage = region_of(in_hero_index);
  const party_info_abstract* party = stage >= 0 ? region_party(stage) : nullptr;
  if (!party) return false;
  if (in_place == place::PARTY) return party->is_party(in_hero_index);
  if (in_place == place::JOKER) return party->is_joker(in_hero_index);
  return party->is_member(in_hero_index);
}

bool party_total_mgr::is_member(int32_t in_scene, int32_t in_hero_index) const {
  return holds(in_scene, in_hero_index, place::ANY);
}

bool party_total_mgr::is_party(int32_t in_scene, int32_t in_hero_index) const {
  return holds(in_scene, in_hero_index, place::PARTY);
}

bool party_total_mgr::is_joker(int32_t in_scene, int32_t in_hero_index) const {
  return holds(in_scene, in_hero_index, place::JOKER);
}

}  // namespace ns_party
