#include "link_inventory.h"

namespace client {

namespace {

// The links the client leaves empty today, each with the folder of the
// subsystem whose later work fills it. Nothing else may stay empty.
constexpr link_filled_later LATER[] = {
    // combat: skills, sub-weapons, effects and team-wide buffs
    {"global_buff_links.refresh_guild_connect", "guild"},
    {"global_buff_links.refresh_guild_stage", "guild"},
    // equipment, cards and who wears what
    {"reward_name_links.equipment_free_name", "items"},
    // cards and decks: what later subsystems fill
    {"card_links.guild_is_equipped", "guild"},
    {"card_links.guild_stage_of", "guild"},
    {"card_links.guild_slot_of", "guild"},
    {"card_links.guild_inventory_at", "guild"},
    {"card_links.guild_check_equip_set_enable", "guild"},
    {"card_links.guild_equip_set", "guild"},
    {"card_links.guild_reset_slot", "guild"},
    {"card_links.guild_party_get", "guild"},
    {"card_links.guild_unequip_all", "guild"},
    // parties: what the guild war, the arena, the world map and the soldier slots fill
    {"party_links.region_party", "guild"},
    {"party_links.region_of_hero", "guild"},
    {"party_links.guild_check_set_enable", "guild"},
    {"party_links.guild_set", "guild"},
    {"party_links.guild_reset_slot", "guild"},
    {"party_links.is_card_in_region_deck", "guild"},
    {"party_links.guild_party_get", "guild"},
    {"party_links.is_dungeon_locked", "arena"},
    {"party_links.is_dark_eye_locked", "arena"},
    {"party_links.dungeon_enter", "arena"},
    {"party_links.dark_eye_enter", "arena"},
    // the formation editor: the stage select popup's widgets, the modes' start panels
    {"party_set_links.dungeon_start_refresh", "arena"},
    {"party_set_links.dark_eye_start_refresh", "arena"},
    // the party popups: the stage select's card list, the modes' select popups, guild cards
    {"party_load_links.card_region_stage", "guild"},
    {"party_warning_links.show_dungeon_select", "arena"},
    {"party_warning_links.show_guild_select", "guild"},
    // world map and stages
    {"world_map_links.set_dungeon_stage_index", "arena"},
    {"world_map_links.set_dark_eye_stage_index", "arena"},
    // guild war
    {"tactics_links.guild_party_heroes", "guild"},
    // arena, dungeons, dark eye and infinity tower
    {"scene_links.dungeon_select_scene", "arena"},
    {"dungeon_progress_links.cooltime_sub", "arena"},
    {"dungeon_progress_links.dungeon_refresh", "arena"},
    {"scene_links.dark_eye_select_scene", "arena"},
    {"scene_links.battle_scene_table_name", "arena"},
    {"goods_store_links.dungeon_key_refresh", "arena"},
    {"logout_resets.DARK_EYE", "arena"},
    {"reward_overview_links.show_dungeon_select", "arena"},
    {"reward_overview_links.str_dungeon_name", "arena"},
    // player services: the chat
    {"logout_resets.CHAT", "services"},
    // hero stats, battle units, wear, parties and missions, as the hero rules reach them
    {"hero_links.show_pick_shop_hero", "shop"},
    // the world map scene
    {"scene_map_links.guild_show_board", "guild"},
    {"scene_map_links.guild_show_select_popup", "guild"},
    {"scene_map_links.guild_my_region_hero", "guild"},
    {"scene_map_links.guild_party_counts", "guild"},
    {"scene_map_links.guild_make_stage_buff_items", "guild"},
    {"scene_map_links.guild_symbol_buff", "guild"},
    {"scene_map_links.guild_show_buff_stage_overview", "guild"},
    // the lobby: the guild team and its state request, the chat connection
    {"lobby_links.chat_init", "services"},
    {"scene_map_links.dungeon_index_list", "arena"},
    {"scene_map_links.dungeon_scene_of_stage", "arena"},
    {"scene_map_links.dungeon_stage_index", "arena"},
    {"scene_map_links.dungeon_name", "arena"},
    {"scene_map_links.dungeon_check_clear_prev_stage", "arena"},
    {"scene_map_links.dungeon_show_select_popup", "arena"},
    {"scene_map_links.dark_eye_index_list", "arena"},
    {"scene_map_links.dark_eye_scene_of_stage", "arena"},
    {"scene_map_links.dark_eye_name", "arena"},
    {"scene_map_links.dark_eye_check_clear_prev_stage", "arena"},
    {"scene_map_links.dark_eye_show_select_popup", "arena"},
    {"scene_map_links.card_show_manage_guild", "item_screens"},
    {"scene_map_links.soldier_show_manage", "hero_screens"},
    {"scene_map_links.pick_shop_show_manage", "shop"},
    {"scene_map_links.guild_show_overview", "guild"},
    {"scene_map_links.guild_show_my_region", "guild"},
    {"scene_map_links.guild_show_ranking", "guild"},
    {"scene_map_links.free_pick_count", "shop"},
    {"scene_map_links.story_show_manage", "stories"},
    {"reserved_mode_links.dark_eye", "arena"},
    {"reserved_mode_links.dungeon", "arena"},
    // the battle frame: the sides, missions, guild and special modes
    {"battle_frame_links.dungeon_banner", "arena"},
    {"battle_frame_links.show_soldier_overview_have", "heroes"},
    {"stage_select_links.dungeon_str_name_with_lv", "arena"},
    {"stage_select_links.dungeon_battle_type", "arena"},
    {"stage_select_links.dark_eye_str_name_with_lv", "arena"},
    {"stage_select_links.dungeon_overview_path", "arena"},
    {"stage_select_links.dark_eye_overview_path", "arena"},
    {"stage_select_links.dungeon_max_lv", "arena"},
    {"stage_select_links.dungeon_last_played_lv", "arena"},
    {"stage_select_links.dungeon_reward_list", "arena"},
    {"stage_select_links.dungeon_enemy_list", "arena"},
    {"stage_select_links.dungeon_enemy_lv", "arena"},
    {"stage_select_links.dark_eye_reward_of", "arena"},
    {"stage_select_links.dark_eye_monster_list", "arena"},
    {"stage_select_links.dark_eye_monster_lv", "arena"},
    {"stage_select_links.guild_defense_party", "guild"},
    {"stage_result_links.dungeon_stage_index", "arena"},
    // the guild war core: region defences fill these
    {"guild_links.party_get", "guild"},
    {"guild_links.party_user_get", "guild"},
    {"guild_links.party_reset_item", "guild"},
    {"guild_links.card_equip_reset_item", "guild"},
    // the pick shop's hero pick part in the all-heroes popup and its purchase confirmation
    {"hero_pick_links.build_pick_part", "shop"},
    {"hero_pick_links.pick_confirm", "shop"},
};

}  // namespace

std::span<const link_filled_later> links_filled_later() { return LATER; }

}  // namespace client
