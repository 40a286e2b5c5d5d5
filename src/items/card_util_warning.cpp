/*
 * Tells whether the player still owns a card that could fill an open place in a scene's deck. Full
 * monster and normal parts settle it at once; otherwise the store is searched up to the first card
 * that fits.
 */
#include "items/card_util_warning.h"

#include "frame/scene_enum.h"
#include "frame/scene_mgr.h"
#include "items/card_equip_enum.h"
#include "items/card_equip_info_mgr.h"
#include "items/card_info_mgr.h"
#include "items/card_links.h"

namespace ns_card {

namespace {

bool is_guild(int32_t in_scene) {
  return in_scene == ns_scene::scene_enum::GUILD_BATTLE || in_scene == ns_scene::scene_enum::GUILD_BATTLE_MONSTER;
}

// Without the guild hook no card counts as placed in a region.
bool in_guild_region(int32_t in_inventory_index) {
  const auto& is_equipped = card_links::instance().guild_is_equipped;
  return is_equipped && is_equipped(-1, in_inventory_index);
}

}  // namespace

warning_type util_warning::check_warning(int32_t in_scene, int32_t in_stage_index) const {
  if (is_guild(in_scene) && in_stage_index >= 0) return warning_type::OK;
  const auto& decks = ns_card_equip::card_equip_info_mgr_my::instance();
  const auto* deck = decks.get_equip_info(in_scene, in_scene == ns_scene::scene_enum::PVP_BASIC ? 0 : -1);
  if (!deck) return warning_type::UNKNOWN;
  const bool monster_full = deck->is_full_monster_card();
  const bool normal_full = deck->is_full_normal_card();
  if (monster_full && normal_full) return warning_type::OK;
  const card_info_mgr& store = card_info_mgr_my::instance();
  for (int32_t key : store.index_list()) {
    auto card = store.get_item(key);
    // Cards already in use cannot fill a place, so they are passed over.
    if (decks.is_equipped(in_scene, key) || (is_guild(in_scene) && in_guild_region(key))) continue;
    if (card->type() == card_enum::type::MONSTER) {
      if (!monster_full) return warning_type::CARD_ENABLE;
    } else if (!normal_full && !deck->is_equipped_same_card(key, -1)) {
      return warning_type::CARD_ENABLE;
    }
  }
  return warning_type::OK;
}

}  // namespace ns_card
