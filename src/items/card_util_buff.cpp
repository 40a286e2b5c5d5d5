/*
 * Rebuilds a team's card buffs from the deck of one scene, handing each card's level-raised
 * ability to hooks in card_links; a hook that is not set is skipped.
 */
#include "items/card_util_buff.h"

#include "items/card_equip_info_mgr.h"
#include "items/card_info_mgr.h"
#include "items/card_links.h"

namespace ns_card {

bool util_buff::refresh_global_buff(int32_t in_scene, ns_team::team_enum::team_type in_team, bool in_is_force) {
  if (in_scene == SCENE_NONE || check_refresh(in_scene, in_is_force) == 0) return false;
  const card_links& links = card_links::instance();
  // The reset comes before the deck is looked up, so a missing or empty deck returns false yet the
  // old card buffs have already been reset.
  if (links.reset_card_part) links.reset_card_part(in_team, in_scene);
  const auto* deck = ns_card_equip::card_equip_info_mgr::get_info_mgr(in_team).get_equip_info(in_scene, -1);
  if (!deck || deck->index_list().empty()) return false;
  card_info_mgr& store = card_info_mgr::get_info_mgr(in_team);
  for (int32_t slot : deck->index_list()) {
    auto card = store.get_item(deck->get_inventory_index(slot));
    if (!card) continue;
    auto ability = card->ability_using_level();
    if (ability && links.add_card_buff) links.add_card_buff(in_team, in_scene, *ability);
  }
  if (links.reset_did_refresh_stat) links.reset_did_refresh_stat();
  return true;
}

}  // namespace ns_card
