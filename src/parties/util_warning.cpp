/*
 * Compares a scene's party with the heroes still free to join it and returns the first warning
 * that applies, or OK when nothing could be added.
 */
#include "parties/util_warning.h"

#include "frame/scene_mgr.h"
#include "heroes/hero_info_mgr.h"
#include "parties/party_info_mgr.h"
#include "parties/party_links.h"

namespace ns_party {

namespace {

bool is_guild_scene(int32_t in_scene) {
  const ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
  return scenes && scenes->is_guild_scene(in_scene);
}

}  // namespace

// Counts owned heroes outside the set; in a guild scene those defending a region are not free
// either.
int32_t util_warning::spare_hero_count(int32_t in_scene, const party_info& in_set) {
  const auto& heroes = ns_unit::hero::hero_info_mgr_my::instance();
  const auto& region_of = party_links::instance().region_of_hero;
  const bool is_guild = is_guild_scene(in_scene);
  int32_t spare = 0;
  for (int32_t at = 0; at < heroes.count(); ++at) {
    const auto hero = heroes.get_item_using_index(at);
    if (!hero) continue;
    const int32_t index = hero->index();
    if (in_set.is_member(index)) continue;
    if (is_guild && region_of && region_of(index) >= 0) continue;
    ++spare;
  }
  return spare;
}

util_warning::warning_type util_warning::check_warning(int32_t in_scene, int32_t in_stage) const {
  if (is_guild_scene(in_scene) && in_stage >= 0) return warning_type::OK;
  const int32_t set_index = in_scene == ns_scene::scene_enum::PVP_BASIC ? 0 : -1;
  const party_info* set = party_info_mgr_my::instance().get_party_info(in_scene, set_index);
  if (!set) return warning_type::UNKNOWN;
  // Tested before the spare heroes, so an empty party warns even when nobody is free.
  if (set->is_party_empty()) return warning_type::PARTY_EMPTY;
  // With 4 of 5 places filled and one spare hero the result is PARTY_PARTY_ENABLE; with no spare
  // hero it is OK. Joker places are looked at only once the party is full.
  if (spare_hero_count(in_scene, *set) < 1) return warning_type::OK;
  if (set->party_count() < set->max_party_count()) return warning_type::PARTY_PARTY_ENABLE;
  if (set->joker_count() < party_enum::MAX_JOKER_COUNT) return warning_type::PARTY_JOKER_ENABLE;
  return warning_type::OK;
}

}  // namespace ns_party
