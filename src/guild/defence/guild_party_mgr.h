#pragma once
// The event hub of region defence parties, and the defender list of one of
// the player's regions (party heroes with their guild battle soldiers) that
// the region previews draw.
#include <cstdint>
#include <optional>
#include <string>

#include "frame/multicast_event.h"
#include "parties/party_data.h"

namespace ns_guild_party {

class guild_party_mgr {
 public:
  static guild_party_mgr& instance();

  // A region's party changed (-1 after a fetch of every region).
  multicast_event<void(int32_t)> event_party_item_refresh;
  // Another owner's defence of a region arrived (grade, stage, uid, list; the list may be absent).
  multicast_event<void(int32_t, int32_t, const std::string&, const ns_party::party_list*)> event_party_defense_refresh;
  multicast_event<void(int32_t, int32_t, int32_t)> event_inventory_refresh;

  // Also raised on the formation editor's and the world map's region
  // events, whose hero brief and stage list redraw from it. 1 when anybody listened.
  int dispatch_party_item_refresh(int32_t in_stage) const;
  int dispatch_party_defense_refresh(int32_t in_grade, int32_t in_stage, const std::string& in_uid,
                                     const ns_party::party_list* in_list) const;
  int dispatch_inventory_refresh(int32_t in_scene, int32_t in_set, int32_t in_stage) const;

  // Party slots 0..8 with heroes, each with its soldiers; none without a
  // region party or without party heroes (jokers are not defenders).
  std::optional<ns_party::party_list> make_party_list(int32_t in_stage) const;
  // Attaches the hero's guild battle soldiers: 0 without record or placements.
  int make_party_soldier(ns_party::party_data* io_data, int32_t in_hero) const;

 private:
  guild_party_mgr() = default;
};

}  // namespace ns_guild_party
