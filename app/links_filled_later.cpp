#include "link_inventory.h"

namespace client {

namespace {

// The links the client leaves empty today, each with the subsystem folder
// that fills it when it lands. Nothing else may stay empty.
constexpr link_filled_later LATER[] = {
    // goods and rewards
    {"game_connect_links.goods_each_get", "goods"},
    {"game_connect_links.str_reward", "goods"},
    {"nickname_change_links.sub_goods", "goods"},
    {"picture_links.reward_box_key_count", "goods"},
    {"picture_links.reward_pic", "goods"},
    // abilities and stats
    {"picture_links.ability_data", "abilities"},
    {"picture_links.stat_type", "abilities"},
    {"picture_links.stat_icon", "abilities"},
    // battle units
    {"battle_mgr::unit_links.unit_team", "units"},
    {"picture_links.unit_name", "units"},
    {"tutorial_links.unit_name", "units"},
    {"widget_links.stat_name", "units"},
    // combat: effects and team-wide buffs
    {"tutorial_links.remove_talk_icons", "combat"},
    {"tutorial_links.show_talk_icon", "combat"},
    {"game_info_links.team_gold_add_ratio", "combat"},
    {"game_info_links.team_gold_add_when_fail_ratio", "combat"},
    {"startup_links.refresh_team_buffs", "combat"},
    // heroes and soldiers
    {"battle_mgr::store_links.hero_info_mgr_my", "heroes"},
    {"battle_mgr::store_links.hero_info_mgr_enemy", "heroes"},
    {"battle_mgr::store_links.soldier_info_mgr_my", "heroes"},
    {"battle_mgr::store_links.soldier_info_mgr_enemy", "heroes"},
    {"game_connect_links.has_hero", "heroes"},
    {"game_connect_links.add_hero", "heroes"},
    {"picture_links.owned_hero", "heroes"},
    {"picture_links.owned_soldier", "heroes"},
    {"tutorial_links.unit_big_pic", "heroes"},
    {"tactics_links.owned_heroes", "heroes"},
    {"tactics_links.hero_lv", "heroes"},
    {"tactics_links.hero_name", "heroes"},
    // equipment, cards and who wears what
    {"battle_mgr::store_links.soldier_equip_info_mgr_my", "items"},
    {"battle_mgr::store_links.soldier_equip_info_mgr_enemy", "items"},
    {"picture_links.equipment_pic", "items"},
    {"picture_links.owned_equipment", "items"},
    {"picture_links.equipment_data", "items"},
    {"picture_links.equipment_base_data", "items"},
    {"picture_links.equipment_wearer", "items"},
    {"picture_links.slot_symbol_pic", "items"},
    {"startup_links.repair_soldier_equip_sets", "items"},
    // parties
    {"input_links.dispatch_party_equip_cancel", "parties"},
    {"picture_links.is_party", "parties"},
    {"picture_links.is_joker", "parties"},
    {"picture_links.soldier_hero", "parties"},
    {"startup_links.repair_party_sets", "parties"},
    {"tactics_links.party_heroes", "parties"},
    // world map and stages
    {"game_info_links.select_map_filter", "world_map"},
    {"settings_row_links.load_last_played_stage_index", "world_map"},
    {"startup_links.load_stage_data", "world_map"},
    // battle scene framework and sides
    {"battle_mgr::team_links.make_my_team", "battle"},
    {"battle_mgr::team_links.make_enemy_team", "battle"},
    {"battle_mgr::team_links.util_team_my", "battle"},
    {"battle_mgr::team_links.util_team_enemy", "battle"},
    {"scroll_links.auto_scroll_target_x", "battle"},
    // guild war
    {"game_connect_links.guild_my_team", "guild"},
    {"settings_row_links.load_last_played_guild_stage_index", "guild"},
    {"tactics_links.is_guild_my_region", "guild"},
    {"tactics_links.guild_party_heroes", "guild"},
    // arena, dungeons, dark eye and infinity tower
    {"scene_links.dungeon_select_scene", "arena"},
    {"scene_links.is_pvp_select_shown", "arena"},
    {"scene_links.dark_eye_select_scene", "arena"},
    {"scene_links.is_infinity_tower_select_shown", "arena"},
    {"scene_links.battle_scene_table_name", "arena"},
    {"scene_links.pvp_set_label", "arena"},
    // missions, trophies and player services
    {"option_links.mission_set_value", "services"},
    {"picture_links.trophy_pic", "services"},
    {"picture_links.trophy_name", "services"},
    {"picture_links.trophy_data", "services"},
    // stories
    {"startup_links.mark_story_seen", "stories"},
};

}  // namespace

std::span<const link_filled_later> links_filled_later() { return LATER; }

}  // namespace client
