#pragma once
// What the world map scene needs of subsystems above it: the guild war, the
// arena and the special modes, the shop, the player services, the stories,
// the team-wide buffs, the idle stay and the heroes' menu units. Filled once
// at start-up (app/); an empty link is skipped and reads as absent (-1,
// false, 0 or none).
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/vec.h"
#include "frame/multicast_event.h"

namespace engine {
class game_object;
}

namespace ns_scene_map {

// What the map asks the guild side's switch for.
enum class guild_enable : int32_t { MODE_ON_AFTER_LOGIN, REFRESH, MODE_ON, SHOW_REGISTER };

struct scene_map_links {
  // --- guild war ---
  std::function<void(guild_enable in_kind, int32_t in_stage_index)> guild_enable_get;
  std::function<void()> guild_send_basic_query;
  std::function<void()> guild_season_result_get;
  std::function<void()> guild_board_count_get;
  std::function<void()> guild_reward_daily_refresh;
  // The reserved guild battle result sent (login, lobby) or handed over (its battle scenes).
  std::function<void(int32_t in_result)> guild_battle_end;
  std::function<void(int32_t in_result)> guild_set_battle_result;
  std::function<void()> guild_start_battle_result_get_timer;
  // The player's guild team, -1 without one.
  std::function<int32_t()> guild_my_team;
  // The team owning a region, -1 when unowned.
  std::function<int32_t(int32_t in_stage_index)> guild_region_owner;
  std::function<void(bool in_is_guild_mode, bool in_is_process, bool in_is_after_login)> guild_set_mode;
  std::function<void()> guild_show_board;
  std::function<void(int32_t in_stage_index)> guild_show_select_popup;
  // The first hero of the guild party set on the player's own region, -1
  // otherwise; the party's hero and joker counts ({-1, -1} without one).
  std::function<int32_t(int32_t in_stage_index)> guild_my_region_hero;
  std::function<std::pair<int32_t, int32_t>(int32_t in_stage_index)> guild_party_counts;
  // The region holder's name, the owning team's flag path, the region reward
  // of one period as a reward text ("" for none).
  std::function<std::string(int32_t in_stage_index)> guild_region_user_name;
  std::function<std::string(int32_t in_guild_type)> guild_flag_path;
  std::function<std::string(int32_t in_stage_index)> guild_stage_reward_text;

  // The player's guild standing for the guild stat panel: the grade text, the
  // guild team's name, the regions the player holds, a team's regions and
  // rank, and a team's symbol sprite name.
  std::function<std::string()> guild_str_my_grade;
  std::function<std::string()> guild_str_my_team_name;
  std::function<int32_t()> guild_my_region_count;
  std::function<int32_t(int32_t in_guild_type)> guild_region_count;
  std::function<int32_t(int32_t in_guild_type)> guild_rank;
  std::function<std::string(int32_t in_guild_type)> guild_team_symbol;

  // A team's region buffs (stat index to fraction), its buff symbol sprite
  // name, its buff overview; a stat's short name.
  std::function<std::map<int32_t, float>(int32_t in_guild_type)> guild_make_stage_buff_items;
  std::function<std::string(int32_t in_guild_type)> guild_symbol_buff;
  std::function<void(int32_t in_guild_type)> guild_show_buff_stage_overview;
  std::function<std::string(int32_t in_stat_index)> stat_name_brief;

  // --- arena, dungeons, dark eye, infinity tower ---
  std::function<void(int32_t in_result)> pvp_end;
  std::function<void(int32_t in_result)> pvp_set_result;
  std::function<void()> pvp_reward_get;
  std::function<void(int32_t in_hero_index)> pvp_show_select_popup;
  // The dungeon scenes that have data, the one bound to a stage, its stage,
  // its name, its unlock and its select popup; the same for the dark eye.
  std::function<std::vector<int32_t>()> dungeon_index_list;
  std::function<int32_t(int32_t in_stage_index)> dungeon_scene_of_stage;
  std::function<int32_t(int32_t in_scene_index)> dungeon_stage_index;
  std::function<std::string(int32_t in_scene_index)> dungeon_name;
  std::function<bool(int32_t in_scene_index, bool in_show_popup)> dungeon_check_clear_prev_stage;
  std::function<void(int32_t in_scene_index)> dungeon_show_select_popup;
  std::function<std::vector<int32_t>()> dark_eye_index_list;
  std::function<int32_t(int32_t in_stage_index)> dark_eye_scene_of_stage;
  std::function<std::string(int32_t in_scene_index)> dark_eye_name;
  std::function<bool(int32_t in_scene_index, bool in_show_popup)> dark_eye_check_clear_prev_stage;
  std::function<void(int32_t in_scene_index)> dark_eye_show_select_popup;
  // The tower's data loaded and open to the player (with its refusal popup).
  std::function<bool()> infinity_tower_check_enable;
  std::function<void()> infinity_tower_show_select_popup;

  // --- shop, ads, attendance, missions, mail, rating prompt ---
  std::function<void()> shop_purchase_info_get;
  std::function<void()> shop_goods_period_refresh;
  std::function<void()> ad_init;
  std::function<void()> ad_refresh;
  std::function<void()> attendance_refresh;
  std::function<void()> mission_daily_refresh;
  std::function<void()> message_box_count_get;
  std::function<void()> review_check_show_request;

  // --- stories ---
  std::function<int32_t()> story_note_total_count;
  std::function<int32_t()> story_note_count;

  // --- battle effects: the appear particle at a world position, the looping
  // talk icon (offset, scale 0.7) over a hero picture ---
  std::function<void(engine::vec3 in_world_pos)> show_particle_appear;
  std::function<void(engine::vec3 in_world_pos)> make_talk_icon;

  // --- team-wide buffs of the player's side in the guild battle scene ---
  std::function<void()> refresh_guild_team_buffs;

  // --- the idle stay on a cleared stage ---
  std::function<void()> offline_take_reward;
  std::function<void(int32_t in_stage_index, int32_t in_value)> offline_mode_set;

  // --- heroes and their menu units ---
  std::function<bool(int32_t in_hero_index)> has_hero;
  // A menu unit of the hero under in_parent at in_pos, scale 1, anchored
  // top centre, not touchable; null when it cannot be made.
  std::function<engine::game_object*(int32_t in_hero_index, engine::game_object* in_parent, engine::vec2 in_pos)>
      make_menu_unit;
  // A touchable menu unit of a stage's boss under in_parent, and the width of
  // its model (0 while not ready).
  std::function<engine::game_object*(int32_t in_unit_type, int32_t in_unit_index, engine::game_object* in_parent,
                                     engine::vec2 in_pos, bool in_anchor_bottom)>
      make_boss_unit;
  std::function<float(const engine::game_object* in_unit)> unit_width;
  // The highest hero level of the player's party for the current battle scene.
  std::function<int32_t()> party_hero_highest_lv;

  // --- the menu's screens and its marks' counts ---
  std::function<void()> hero_show_all;
  std::function<void()> equipment_show_manage;
  std::function<void(int32_t in_scene_index)> card_show_manage;
  std::function<void(int32_t in_stage_index)> card_show_manage_guild;
  std::function<void(int32_t in_scene_index)> soldier_show_manage;
  std::function<void()> pick_shop_show_manage;
  std::function<void()> shop_show_package;
  // The shop's refresh event (buy counts or packages changed), which the
  // shop mark follows; null without one.
  std::function<multicast_event<void()>*()> shop_event_refresh;
  std::function<int32_t()> guild_viewing_stage_index;
  std::function<void()> guild_show_overview;
  std::function<void()> guild_show_my_region;
  std::function<void()> guild_show_ranking;
  std::function<int32_t()> message_box_alarm_count;
  std::function<int32_t()> mission_take_enable_count;
  std::function<int32_t()> obj_make_new_count;
  std::function<int32_t()> free_pick_count;

  // The seven heroes of the map intro, in picture order.
  std::function<std::vector<int32_t>()> cinema_intro_heroes;

  // --- screens the HUD opens ---
  std::function<void(int32_t in_page, int32_t in_sub)> warehouse_show_manage;
  std::function<void(int32_t in_scene_index)> party_show_manage;
  std::function<void()> attendance_show_notice;
  std::function<void()> story_show_manage;

  // --- parts the story map's HUD carries from above: the shop banner ---
  std::function<void(engine::game_object& in_hud)> build_shop_banner;

  static scene_map_links& instance();
};

// What the guild war raises toward the map's HUD and panels; the guild
// subsystem dispatches them once it exists.
struct scene_map_events {
  // Remaining seconds of the guild attack cooldown.
  multicast_event<void(int32_t)> event_battle_cooltime_refresh;
  // The server's count of guild board posts (-1 once seen).
  multicast_event<void(int32_t)> event_board_count_refresh;
  // The guild map was switched on or off.
  multicast_event<void(bool)> event_mode_change;
  // One guild statistic changed (ns_guild's stat type).
  multicast_event<void(int32_t)> event_guild_stat_refresh;
  // The player's own record arrived: score, rank, attacks made.
  multicast_event<void(int32_t, int32_t, int32_t)> event_score_my_record_refresh;

  // The data behind a menu mark changed (the managers' refresh events).
  multicast_event<void(int32_t)> event_menu_alarm_refresh;

  // The guild party set on a region changed (a stage index, -1 for all).
  multicast_event<void(int32_t)> event_party_item_refresh;
  // A unit speaks in a tutorial script: unit type (HERO 0), unit index.
  multicast_event<void(int32_t, int32_t)> event_talk_icon_show;

  static scene_map_events& instance();
};

}  // namespace ns_scene_map
