#include "link_inventory.h"

namespace client {

namespace {

// The links the client leaves empty today, each with the folder of the
// subsystem whose later work fills it. Nothing else may stay empty.
constexpr link_filled_later LATER[] = {
    // goods: the reward names and pictures
    {"game_connect_links.str_reward", "goods"},
    {"goods_mgr_links.str_reward_name", "goods"},
    {"picture_links.reward_pic", "goods"},
    // abilities and stats
    {"picture_links.stat_type", "abilities"},
    {"picture_links.stat_icon", "abilities"},
    // battle units
    {"battle_mgr::unit_links.unit_team", "units"},
    {"picture_links.unit_name", "units"},
    {"tutorial_links.unit_name", "units"},
    {"widget_links.stat_name", "units"},
    {"ability_links.skill_index_of", "units"},
    {"ability_links.buff_index_of", "units"},
    {"ability_links.equipment_sub_index_of", "units"},
    {"ability_links.summon_ratio", "units"},
    {"ability_links.stat_name", "units"},
    {"ability_links.make_summon_data", "units"},
    {"ability_links.unit_team", "units"},
    {"ability_links.unit_id", "units"},
    {"ability_links.unit_exists", "units"},
    // combat: skills, sub-weapons, effects and team-wide buffs
    {"ability_links.skill_row", "combat"},
    {"ability_links.skill_name", "combat"},
    {"ability_links.str_prob", "combat"},
    {"ability_links.str_range", "combat"},
    {"ability_links.str_range_circle", "combat"},
    {"ability_links.str_target_type", "combat"},
    {"ability_links.check_add_range_type2", "combat"},
    {"ability_links.is_attack_sub_weapon", "combat"},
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
    {"goods_store_links.hero_free_refresh", "heroes"},
    {"goods_store_links.upgrade_ingredient_refresh", "heroes"},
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
    {"goods_store_links.equipment_free_refresh", "items"},
    {"goods_store_links.equipment_analyze_refresh", "items"},
    {"goods_store_links.equipment_ingredient_refresh", "items"},
    {"goods_store_links.card_free_refresh", "items"},
    {"goods_store_links.card_ingredient_refresh", "items"},
    {"goods_store_links.soul_stone_refresh", "items"},
    {"ability_links.roll_ability", "items"},
    // parties
    {"input_links.dispatch_party_equip_cancel", "parties"},
    {"picture_links.is_party", "parties"},
    {"picture_links.is_joker", "parties"},
    {"picture_links.soldier_hero", "parties"},
    {"startup_links.repair_party_sets", "parties"},
    // world map and stages
    {"game_info_links.select_map_filter", "world_map"},
    {"settings_row_links.load_last_played_stage_index", "world_map"},
    {"world_map_links.check_clear_prev_stage", "world_map"},
    {"world_map_links.is_boss", "units"},
    {"world_map_links.has_recipe", "items"},
    {"world_map_links.set_recipe_stage", "items"},
    {"world_map_links.set_dungeon_stage_index", "arena"},
    {"world_map_links.set_dark_eye_stage_index", "arena"},
    {"world_map_links.set_infinity_tower_stage_index", "arena"},
    // battle scene framework and sides
    {"battle_mgr::team_links.make_my_team", "battle"},
    {"battle_mgr::team_links.make_enemy_team", "battle"},
    {"battle_mgr::team_links.util_team_my", "battle"},
    {"battle_mgr::team_links.util_team_enemy", "battle"},
    {"scroll_links.auto_scroll_target_x", "battle"},
    // guild war
    {"game_connect_links.guild_my_team", "guild"},
    {"settings_row_links.load_last_played_guild_stage_index", "guild"},
    // arena, dungeons, dark eye and infinity tower
    {"scene_links.dungeon_select_scene", "arena"},
    {"scene_links.is_pvp_select_shown", "arena"},
    {"scene_links.dark_eye_select_scene", "arena"},
    {"scene_links.is_infinity_tower_select_shown", "arena"},
    {"scene_links.battle_scene_table_name", "arena"},
    {"scene_links.pvp_set_label", "arena"},
    {"goods_store_links.dungeon_key_refresh", "arena"},
    // shop
    {"goods_mgr_links.show_goods_shortage_popup", "shop"},
    // missions, trophies and player services
    {"option_links.mission_set_value", "services"},
    {"picture_links.trophy_pic", "services"},
    {"picture_links.trophy_name", "services"},
    {"picture_links.trophy_data", "services"},
    {"goods_store_links.mission_flag", "services"},
    // stories
    {"startup_links.mark_story_seen", "stories"},
};

}  // namespace

std::span<const link_filled_later> links_filled_later() { return LATER; }

}  // namespace client
