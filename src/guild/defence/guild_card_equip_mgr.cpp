/*
 * Joins two separate stores to tell whether a card is in use in the guild war.
 */
#include "guild/defence/guild_card_equip_mgr.h"

#include "frame/scene_enum.h"
#include "guild/defence/guild_card_equip_info_mgr.h"
#include "items/card_equip_info_mgr.h"

namespace ns_guild_card_equip {

guild_card_equip_mgr& guild_card_equip_mgr::instance() {
  static guild_card_equip_mgr mgr;
  return mgr;
}

bool guild_card_equip_mgr::is_equipped_include_all(int32_t in_card) const {
  if (in_card < 0) return false;
  // The region sets are asked only if the guild battle decks don't hold the card; a check of one
  // store alone would miss the other.
  return ns_card_equip::card_equip_info_mgr_my::instance().is_equipped(ns_scene::scene_enum::GUILD_BATTLE, in_card) ||
         guild_card_equip_info_mgr::instance().is_equipped(in_card);
}

}  // namespace ns_guild_card_equip
