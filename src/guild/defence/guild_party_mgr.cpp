/*
 * Passes region defence changes on to listeners and builds the defender list of one of the
 * player's regions. make_party_list reads the region's entry without creating it, and
 * make_party_soldier then fills each new record from the hero's guild battle equipment.
 */
#include "guild/defence/guild_party_mgr.h"

#include "frame/scene_enum.h"
#include "guild/defence/guild_party_info_mgr.h"
#include "heroes/soldier_equip_info_mgr.h"
#include "heroes/soldier_info_mgr.h"
#include "parties/party_set_links.h"
#include "world_map/scene_map_links.h"

namespace ns_guild_party {

guild_party_mgr& guild_party_mgr::instance() {
  static guild_party_mgr mgr;
  return mgr;
}

int guild_party_mgr::dispatch_party_item_refresh(int32_t in_stage) const {
  // Each event is raised in its own statement and the results are joined afterwards; inside one ||
  // expression, the first listener found would keep the later events from being raised.
  const bool mine = event_party_item_refresh.dispatch(in_stage);
  const bool editor =
      map::stage_select::party_set::region_party_events::instance().event_party_item_refresh.dispatch(in_stage);
  const bool world = ns_scene_map::scene_map_events::instance().event_party_item_refresh.dispatch(in_stage);
  return mine || editor || world ? 1 : 0;
}

int guild_party_mgr::dispatch_party_defense_refresh(int32_t in_grade, int32_t in_stage, const std::string& in_uid,
                                                    const ns_party::party_list* in_list) const {
  // Unlike the party item refresh, which lets -1 through for all regions, this event needs one
  // definite region and owner. A null list is passed on.
  if (in_grade < 0 || in_stage < 0 || in_uid.empty()) return 0;
  return event_party_defense_refresh.dispatch(in_grade, in_stage, in_uid, in_list) ? 1 : 0;
}

int guild_party_mgr::dispatch_inventory_refresh(int32_t in_scene, int32_t in_set, int32_t in_stage) const {
  if (in_stage < 0) return 0;
  return event_inventory_refresh.dispatch(in_scene, in_set, in_stage) ? 1 : 0;
}

std::optional<ns_party::party_list> guild_party_mgr::make_party_list(int32_t in_stage) const {
  const guild_party_info* party = guild_party_info_mgr::instance().find(in_stage);
  if (!party) return std::nullopt;
  std::optional<ns_party::party_list> out;
  for (int32_t slot : party->party_index_list()) {
    const int32_t hero = party->get_party_hero_index(slot);
    if (hero == -1) continue;
    // Made at the first hero, so a region with only vacant slots gives no list, never an empty
    // one.
    if (!out) out.emplace();
    // The record is filled in place before the next one is appended. The result is ignored, so a
    // hero without soldiers still counts as a defender.
    make_party_soldier(&out->emplace_back(slot, hero), hero);
  }
  return out;
}

int guild_party_mgr::make_party_soldier(ns_party::party_data* io_data, int32_t in_hero) const {
  if (!io_data) return 0;
  const auto* record = ns_soldier_equip::soldier_equip_info_mgr_my::instance().get_equip_info(
      ns_scene::scene_enum::GUILD_BATTLE, in_hero, false);
  if (!record) return 0;
  const auto& soldiers = ns_unit::soldier::soldier_info_mgr_my::instance();
  for (int32_t slot : record->index_list()) {
    const int32_t pos = record->get_pos_type(slot);
    const int32_t inventory = record->get_inventory_index(slot);
    if (pos == -1 || inventory < 0) continue;
    // The equipment record names an inventory entry, while the defender record takes the soldier's
    // own index, so it is looked up here. A slot whose soldier is not found is left out.
    if (const auto soldier = soldiers.get_item(inventory))
      io_data->add_soldier(slot, pos, static_cast<int32_t>(soldier->soldier_index()));
  }
  return 1;
}

}  // namespace ns_guild_party
