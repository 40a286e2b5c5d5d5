#include "devserver/protocol_table.h"

#include <algorithm>

namespace devserver {

namespace {

constexpr field_rule may_be_empty(std::string_view name) { return {name, false}; }

using enum request_kind;

// The requests the client sends, by subsystem: server lists and version
// (account server), the session's start-up checks, login and accounts,
// the player-state download, goods, reward boxes, stage progress, tactics and settings
// writes, tutorials, nicknames, e-mail accounts and platform sign-in.
const std::vector<request_rule>& table() {
  static const std::vector<request_rule> rows = {
      {"ip_get_req", account, {}},
      {"ip_us_get_req", account, {}},
      {"version_play_store_req", account, {}},
      {"register_verify", mail, {{"email"}}},
      {"pw_find_verify", mail, {{"email"}}},

      {"maintenance_get_req", game, {{"lang_type"}}},
      {"exception_info_get_req", game, {{"uid"}, {"lang_type"}, {"db_idx"}}},
      {"service_terms_get_req", game, {{"uid"}}},
      {"service_terms_set_req", game, {{"uid"}}},

      {"login2_req", game, {{"uid"}}},
      {"version_set_req", game, {{"uid"}, {"version"}}},
      {"account_register_req", game, {{"uid"}}},
      {"register4_req", game, {{"uid"}, {"version"}, {"server_type"}}},
      {"account_reset2_req", game, {{"uid"}, {"uid_new"}, {"db_idx"}}},

      {"basic_info_get15_req", game, {{"uid"}, {"db_idx"}}},
      {"reward_box_clean_req", game, {{"uid"}, {"db_idx"}}},

      {"reward_box_add2_req", game, {{"uid"}, {"inven"}, {"idx"}, {"min"}, {"is_force"}, {"db_idx"}}},
      {"reward_box_get_req", game, {{"uid"}, {"db_idx"}}},
      {"reward_box_receive3_req", game,
       {{"uid"}, {"inven"}, {"is_direct"}, {"goods_type"}, {"goods_index"}, {"goods_value"}, {"db_idx"}}},
      {"reward_box_inventory_add_req", game, {{"uid"}, {"db_idx"}}},
      {"reward_reserve_get_req", game, {{"uid"}, {"db_idx"}}},
      {"reward_reserve_clean_req", game, {{"uid"}, {"db_idx"}}},

      {"goods_add2_req", game, {{"uid"}, {"type"}, {"idx"}, {"value"}, {"detail"}, {"access_token"}, {"db_idx"}}},
      {"goods_sub_req", game, {{"uid"}, {"type"}, {"idx"}, {"value"}, {"detail"}, {"db_idx"}}},
      {"goods_get2_req", game, {{"uid"}, {"db_idx"}}},
      {"goods_each_get2_req", game, {{"uid"}, {"type"}, {"index"}, {"db_idx"}}},

      {"stage_clear3_req", game,
       {{"uid"}, {"idx"}, {"lv"}, {"lv_reward"}, {"goods_type"}, {"goods_index"}, {"goods_value"}, {"clear_time"},
        {"db_idx"}, may_be_empty("exp_hero_list"), may_be_empty("exp_soldier_list")}},
      {"stage_fail_req", game,
       {{"uid"}, {"idx"}, {"lv"}, {"goods_type"}, {"goods_index"}, {"goods_value"}, {"db_idx"},
        may_be_empty("exp_hero_list"), may_be_empty("exp_soldier_list")}},
      {"stage_get3_req", game, {{"uid"}, {"db_idx"}}},
      {"stage_reward_receive2_req", game,
       {{"uid"}, {"idx"}, {"list_idx"}, {"stage_lv"}, {"reward_type"}, {"reward_idx"}, {"reward_value"},
        {"appear_type"}, {"is_received"}, {"db_idx"}}},
      {"stage_reward11_receive_req", game, {{"uid"}, {"reward_list"}, {"db_idx"}}},

      {"tactics_set_req", game, {{"uid"}, {"dungeon"}, {"hero"}, {"action"}, {"order"}, {"type"}, {"db_idx"}}},
      {"tactics_get_req", game, {{"uid"}, {"db_idx"}}},

      {"hero_pick2_req", game, {{"uid"}, {"goods_type"}, {"goods_index"}, {"goods_value"}, {"hero_list"}, {"db_idx"}}},
      {"hero_add_req", game, {{"uid"}, {"idx"}, {"db_idx"}}},
      {"hero_get4_req", game, {{"uid"}, {"db_idx"}}},
      {"hero_exp_add_req", game, {{"uid"}, {"idx"}, {"exp"}, {"cost"}, {"goods_type"}, {"goods_index"}, {"db_idx"}}},
      {"hero_sync2_req", game,
       {{"uid"}, {"idx"}, {"exp"}, {"star"}, {"awake"}, {"trans"}, {"g_awake"}, {"card"}, {"db_idx"}}},
      {"hero_star_add_req", game, {{"uid"}, {"idx"}, {"goods_list"}, {"db_idx"}}},
      {"hero_awakening_add_req", game, {{"uid"}, {"idx"}, {"need_card"}, {"goods_list"}, {"db_idx"}}},
      {"hero_transcedence_add_req", game, {{"uid"}, {"idx"}, {"need_card"}, {"goods_list"}, {"db_idx"}}},
      {"hero_gold_awakening_add_req", game, {{"uid"}, {"idx"}, {"goods_list"}, {"db_idx"}}},
      {"hero_review_set_req", game, {{"uid"}, {"idx"}, {"score"}, {"str"}}},
      {"hero_review_get_req", game, {{"uid"}, {"idx"}, {"str_time"}, {"limit"}}},
      {"hero_review_like_set_req", game, {{"uid"}, {"review_uid"}, {"idx"}, {"type"}}},
      {"hero_review_score_get_req", game, {{"idx"}}},
      {"hero_new_set_req", game, {{"uid"}, {"idx"}, {"db_idx"}}},
      {"hero_compose_req", game,
       {{"uid"}, {"goods_type"}, {"goods_index"}, {"goods_value"}, {"card_list"}, {"db_idx"}}},
      {"card_get4_req", game, {{"uid"}, {"db_idx"}}},
      {"card_add2_req", game,
       {{"uid"}, {"card_list"}, {"is_force"}, {"db_idx"}, may_be_empty("ability_list"), may_be_empty("stat_summoner")}},
      {"card_lock_set_req", game, {{"uid"}, {"inven"}, {"lock"}, {"db_idx"}}},
      {"card_pick3_req", game,
       {{"uid"}, {"goods_type"}, {"goods_index"}, {"goods_value"}, {"card_list"}, {"db_idx"},
        may_be_empty("ability_list"), may_be_empty("stat_summoner")}},
      {"card_update_req", game, {{"uid"}, {"db_idx"}, may_be_empty("ability_list"), may_be_empty("stat_summoner")}},
      {"card_reinforcement_req", game, {{"uid"}, {"inven"}, {"succ"}, {"goods_list"}, {"db_idx"}}},
      {"card_disassemble3_req", game, {{"uid"}, {"inven_list"}, {"goods_list"}, {"db_idx"}}},
      {"card_inventory_add_req", game, {{"uid"}, {"db_idx"}}},
      {"card_new_set_req", game, {{"uid"}, {"idx"}, {"db_idx"}}},
      {"card_equip_get3_req", game, {{"uid"}, {"scene"}, {"db_idx"}}},
      {"card_equip_set2_req", game, {{"uid"}, {"dungeon"}, {"set"}, {"is_guild"}, {"equip_list"}, {"db_idx"}}},
      {"card_equip_set_set_req", game, {{"uid"}, {"dungeon"}, {"set"}, {"db_idx"}}},
      {"card_equip_set_auto_req", game, {{"uid"}, {"dungeon"}, {"set"}, {"slot_list"}, {"db_idx"}}},
      {"card_equip_unequip_all_req", game, {{"uid"}, {"inventory_index"}, {"db_idx"}}},
      {"party_set3_req", game,
       {{"uid"}, {"dungeon"}, {"set"}, {"is_guild"}, {"db_idx"}, may_be_empty("party_list"), may_be_empty("joker_list")}},
      {"party_get3_req", game, {{"uid"}, {"scene"}, {"db_idx"}}},
      {"party_set_set_req", game, {{"uid"}, {"dungeon"}, {"set"}, {"db_idx"}}},
      {"party_load3_req", game,
       {{"uid"}, {"scene"}, {"set"}, {"scene_from"}, {"is_card_load"}, {"db_idx"}, may_be_empty("party_list"),
        may_be_empty("joker_list"), may_be_empty("equipment_list"), may_be_empty("soldier_list"),
        may_be_empty("card_list"), may_be_empty("hero_list")}},
      {"party_set_auto_req", game,
       {{"uid"}, {"dungeon"}, {"set"}, {"db_idx"}, may_be_empty("party_list"), may_be_empty("joker_list")}},
      {"party_unequip_req", game,
       {{"uid"}, {"hero_list"}, {"dungeon"}, {"set"}, {"unequip_party"}, {"unequip_equipment"}, {"unequip_soldier"},
        {"db_idx"}}},
      {"packet_slow_req", game, {{"uid"}, {"time"}, {"db_idx"}}},
      {"debug_log_req", game, {{"uid"}, {"str"}, {"db_idx"}}},
      {"survey_set_req", game, {{"uid"}, {"reward_type"}, {"reward_index"}, {"reward_value"}, {"db_idx"}}},
      {"survey_get_req", game, {{"uid"}, {"db_idx"}}},
      {"stage_current_set_req", game, {{"uid"}, {"value"}, {"db_idx"}}},
      {"guild_stage_current_set_req", game, {{"uid"}, {"value"}, {"db_idx"}}},
      {"skill_control_set_req", game, {{"uid"}, {"value"}, {"db_idx"}}},
      {"joker_control_set_req", game, {{"uid"}, {"value"}, {"db_idx"}}},
      {"camera_control_set_req", game, {{"uid"}, {"value"}, {"db_idx"}}},
      {"review_set_req", game, {{"uid"}, {"value"}, {"db_idx"}}},
      {"effect_set_req", game, {{"uid"}, {"value"}, {"db_idx"}}},
      {"speed_set_req", game, {{"uid"}, {"value"}, {"db_idx"}}},
      // These two are sent before login too, without a uid.
      {"map_filter_set_req", game, {may_be_empty("uid"), {"value"}, {"db_idx"}}},
      {"zoom_set_req", game, {may_be_empty("uid"), {"value"}, {"db_idx"}}},
      {"sound_set_req", game, {{"uid"}, {"bgm"}, {"fx"}, {"db_idx"}}},
      {"lang_set_req", game, {{"uid"}, {"lang"}, {"db_idx"}}},
      {"offline_mode_set_req", game, {{"uid"}, {"stage_idx"}, {"db_idx"}}},
      {"offline_mode_reward_take_req", game,
       {{"uid"}, {"goods_type"}, {"goods_index"}, {"goods_value"}, {"db_idx"}, may_be_empty("exp_hero_list"),
        may_be_empty("exp_soldier_list")}},

      {"tuto_add_req", game, {{"uid"}, {"idx"}, {"db_idx"}}},
      {"tuto_get_req", game, {{"uid"}, {"db_idx"}}},
      {"story_add_req", game, {{"uid"}, {"idx"}, {"db_idx"}}},
      {"story_get_req", game, {{"uid"}, {"db_idx"}}},
      {"story_note_add_req", game, {{"uid"}, {"idx"}, {"db_idx"}}},
      {"story_note_get_req", game, {{"uid"}, {"db_idx"}}},

      {"nickname_exist_req", game, {{"nickname"}}},
      {"nickname_set_req", game, {{"uid"}, {"nickname"}}},
      {"nickname_change_req", game,
       {{"uid"}, {"nickname"}, {"goods_type"}, {"goods_index"}, {"goods_value"}, {"db_idx"}}},

      {"user_account_register_req", game, {{"email"}, {"pw"}}},
      {"user_account_register_verify_req", game, {{"email"}, {"verify_code"}}},
      {"user_account_login_req", game, {{"email"}, {"pw"}, {"remember"}}},
      {"user_account_login_auto_req", game, {{"email"}}},
      {"user_account_logout_req", game, {{"email"}}},
      {"user_account_email_exist_req", game, {{"email"}}},
      {"nickname_get_req", game, {{"uid"}}},
      {"nickname_get2_req", game, {{"platform_id"}}},
      {"pw_change_verify_req", game, {{"email"}, {"pw"}}},
      {"pw_change_req", game, {{"email"}, {"pw"}}},
      {"email_find_req", game, {{"nickname"}}},
      {"pw_find_verify_req", game, {{"email"}, {"verify_code"}}},

      {"uid_get_req", game, {{"type"}, {"platform_id"}}},
      {"platform_add_req", game, {{"type"}, {"platform_id"}, {"uid"}}},
      {"platform_update_req", game, {{"type"}, {"platform_id"}, {"new_platform_id"}}},
      {"platform_common_id_get_req", game, {{"uid"}}},
      {"user_idfa_set_req", game, {{"uid"}, {"idfa"}}},

      // Equipment: the client makes every item and reports it; an item
      // without stats or abilities leaves those lists out.
      {"equipment_get4_req", game, {{"uid"}, {"db_idx"}}},
      {"equipment_add2_req", game,
       {{"uid"}, {"equipment_list"}, {"is_force"}, {"db_idx"}, may_be_empty("stat_list"),
        may_be_empty("ability_list")}},
      {"equipment_lock_set_req", game, {{"uid"}, {"inven"}, {"lock"}, {"db_idx"}}},
      {"equipment_sell_req", game,
       {{"uid"}, {"inven_list"}, {"goods_type"}, {"goods_index"}, {"goods_value"}, {"db_idx"}}},
      {"equipment_disassemble2_req", game, {{"uid"}, {"inven_list"}, {"ingredient_list"}, {"db_idx"}}},
      {"equipment_pick3_req", game,
       {{"uid"}, {"goods_type"}, {"goods_index"}, {"goods_value"}, {"equipment_list"}, {"db_idx"},
        may_be_empty("stat_list"), may_be_empty("ability_list")}},
      {"equipment_reinforcement_req", game, {{"uid"}, {"inven"}, {"succ"}, {"goods_list"}, {"db_idx"}}},
      {"equipment_analyze2_req", game,
       {{"uid"}, {"goods_type"}, {"goods_index"}, {"goods_value"}, {"equipment_list"}, {"stat_list"}, {"db_idx"},
        may_be_empty("ability_list")}},
      {"equipment_inventory_add_req", game, {{"uid"}, {"db_idx"}}},
      {"equipment_new_set_req", game, {{"uid"}, {"idx"}, {"db_idx"}}},
      {"equipment_equip_set_req", game, {{"uid"}, {"dungeon"}, {"hero"}, {"type"}, {"inven"}, {"db_idx"}}},
      {"equipment_equip_get_req", game, {{"uid"}, {"db_idx"}}},
      {"equipment_equip_set_auto_req", game, {{"uid"}, {"dungeon"}, {"slot_list"}, {"db_idx"}}},
      {"equipment_equip_unequip_all_req", game, {{"uid"}, {"inventory_index"}, {"db_idx"}}},
      // Equipment making: the made item and its costs, then the making experience.
      {"equipment_make2_req", game,
       {{"uid"}, {"inven"}, {"exp"}, {"goods_list"}, {"equipment_list"}, {"db_idx"}, may_be_empty("stat_list"),
        may_be_empty("ability_list")}},
      {"equipment_make_exp_get_req", game, {{"uid"}, {"db_idx"}}},
      {"soldier_add2_req", game,
       {{"uid"}, {"type"}, {"inven"}, {"idx"}, {"cost"}, {"atk"}, {"atk_inc"}, {"def"}, {"def_inc"}, {"s_atk"}, {"s_atk_inc"}, {"s_def"}, {"s_def_inc"}, {"hp"}, {"hp_inc"},
        {"goods_type"}, {"goods_index"}, {"goods_value"}, {"is_force"}, {"db_idx"}}},
      {"soldier_get2_req", game, {{"uid"}, {"db_idx"}}},
      {"soldier_exp_add_req", game, {{"uid"}, {"inven"}, {"exp"}, {"cost"}, {"goods_type"}, {"goods_index"}, {"db_idx"}}},
      {"soldier_lock_set_req", game, {{"uid"}, {"inven"}, {"lock"}, {"db_idx"}}},
      {"soldier_inventory_add_req", game, {{"uid"}, {"db_idx"}}},
      {"soldier_sell_req", game,
       {{"uid"}, {"inven_list"}, {"goods_type"}, {"goods_index"}, {"goods_value"}, {"db_idx"}}},
      {"soldier_job_change_req", game,
       {{"uid"}, {"inven"}, {"idx_from"}, {"idx_to"}, {"atk"}, {"atk_inc"}, {"def"}, {"def_inc"}, {"s_atk"}, {"s_atk_inc"}, {"s_def"}, {"s_def_inc"}, {"hp"}, {"hp_inc"},
        {"goods1_type"}, {"goods1_index"}, {"goods1_value"}, {"goods2_type"}, {"goods2_index"}, {"goods2_value"},
        {"db_idx"}}},
      {"soldier_transcedence_add_req", game, {{"uid"}, {"inven"}, {"goods_list"}, {"db_idx"}}},
      {"soldier_equip_set_req", game,
       {{"uid"}, {"dungeon"}, {"hero"}, {"slot"}, {"inven"}, {"pos"}, {"db_idx"}}},
      {"soldier_equip_get_req", game, {{"uid"}, {"db_idx"}}},
      {"soldier_pos_set_req", game, {{"uid"}, {"dungeon"}, {"hero"}, {"slot"}, {"pos"}, {"db_idx"}}},
      {"soldier_unequip_all_req", game, {{"uid"}, {"inven"}, {"db_idx"}}},
      {"soldier_equip_set_auto_req", game, {{"uid"}, {"dungeon"}, {"slot_list"}, {"db_idx"}}},
      // Object making: the take's goods list comes after "db_idx" and only with goods conditions.
      {"obj_make_add_req", game, {{"uid"}, {"idx"}, {"count_max"}, {"hour"}, {"db_idx"}}},
      {"obj_make_get2_req", game, {{"uid"}, {"db_idx"}}},
      {"obj_make_equipment_set_req", game, {{"uid"}, {"idx"}, {"slot"}, {"equipment_inven"}, {"db_idx"}}},
      {"obj_make_reward_take2_req", game,
       {{"uid"}, {"idx"}, {"reward_type"}, {"reward_idx"}, {"reward_value"}, {"make_count"}, {"db_idx"},
        may_be_empty("goods_list")}},
      {"obj_make_count_max_set_req", game, {{"uid"}, {"idx"}, {"count_max"}, {"db_idx"}}},
      {"obj_make_new_set_req", game, {{"uid"}, {"idx"}, {"db_idx"}}},
      // Missions, the mail box and coupons; the text request carries neither uid nor db_idx.
      {"mission_get_req", game, {{"uid"}, {"db_idx"}}},
      {"mission_update_req", game, {{"uid"}, {"idx"}, {"value"}, {"is_add"}, {"db_idx"}}},
      {"mission_take_req", game,
       {{"uid"}, {"idx"}, {"level"}, {"complete_value"}, {"reward_type"}, {"reward_index"}, {"reward_value"},
        {"db_idx"}}},
      {"mission_daily_get_req", game, {{"uid"}, {"db_idx"}}},
      {"mission_daily_update_req", game, {{"uid"}, {"idx"}, {"value"}, {"db_idx"}}},
      {"mission_daily_take_req", game,
       {{"uid"}, {"idx"}, {"complete_value"}, {"reward_type"}, {"reward_index"}, {"reward_value"}, {"db_idx"}}},
      {"mission_daily_refresh_req", game, {{"uid"}, {"db_idx"}}},
      {"message_box_count_get_req", game, {{"uid"}, {"db_idx"}}},
      {"message_box_get_req", game, {{"uid"}, {"db_idx"}}},
      {"message_box_text_get_req", game, {{"lang_type"}, {"msg_list"}}},
      {"message_box_take2_req", game, {{"uid"}, {"msg_list"}, {"db_idx"}}},
      {"coupon_use_req", game, {{"uid"}, {"coupon"}, {"db_idx"}}},
      // The chat's ban lists and a ban.
      {"chat_ban_get_req", game, {{"uid"}, {"db_idx"}}},
      {"chat_ban_set_req", game, {{"uid"}, {"ban_uid"}, {"msg"}, {"db_idx"}}},
      // The shop's purchases, buy counts and period packages; the advertisement state and watch.
      {"purchase_gold_req", game, {{"uid"}, {"index"}, {"db_idx"}}},
      {"purchase_free_req", game, {{"uid"}, {"product_id"}, {"db_idx"}}},
      {"purchase_info_get_req", game, {{"uid"}, {"db_idx"}}},
      {"goods_period_refresh_req", game, {{"uid"}, {"db_idx"}}},
      {"ad_refresh_req", game, {{"uid"}, {"db_idx"}}},
      {"ad_watch3_req", game, {{"uid"}, {"db_idx"}}},
      {"gacha_box_open_req", game,
       {{"uid"}, {"idx"}, {"goods_type"}, {"goods_index"}, {"goods_value"}, {"reward_type"}, {"reward_index"},
        {"reward_value"}, {"db_idx"}}},
      // Trophies, attendance, notices and guides (no form at all), login events.
      {"trophy_add_req", game,
       {{"uid"}, {"idx"}, {"goods_type"}, {"goods_index"}, {"goods_value"}, {"db_idx"}}},
      {"trophy_get_req", game, {{"uid"}, {"db_idx"}}},
      {"trophy_lv_add_req", game,
       {{"uid"}, {"idx"}, {"lv"}, {"goods_type"}, {"goods_index"}, {"goods_value"}, {"db_idx"}}},
      {"attendance_refresh2_req", game, {{"uid"}, {"db_idx"}}},
      {"notice_get_req", game, {}},
      {"guide_get_req", game, {}},
      {"event_191024_req", game, {{"uid"}, {"db_idx"}}},
      {"event_200317_req", game, {{"uid"}, {"db_idx"}}},

      // The arena: its state, opponents, battles, counter, lists and standards;
      // the opponent line-up carries the opponent's uid and database index.
      {"pvp_basic_enable2_req", game, {{"type"}}},
      {"pvp_basic_find_enemy_req", game, {{"uid"}}},
      {"pvp_basic_start_req", game,
       {{"uid"}, {"enemy_uid"}, {"is_direct"}, {"goods_type"}, {"goods_index"}, {"goods_value"}, {"db_idx"}}},
      {"pvp_basic_end3_req", game, {{"uid"}, {"enemy_uid"}, {"result"}, {"db_idx"}}},
      {"pvp_basic_cooltime_refresh_req", game, {{"uid"}, {"db_idx"}}},
      {"pvp_basic_ranking_get2_req", game, {{"start_rank"}, {"count"}, {"dungeon_idx"}}},
      {"pvp_basic_record_get2_req", game, {{"uid"}}},
      {"pvp_basic_battle_result_get_req", game, {{"uid"}}},
      {"pvp_basic_hof_get_req", game, {{"period"}, {"count"}}},
      {"pvp_basic_reward_get_req", game, {{"uid"}, {"db_idx"}}},
      {"pvp_basic_reward_take2_req", game,
       {{"uid"}, {"reward_type"}, {"reward_index"}, {"reward_value"}, {"db_idx"}}},
      {"pvp_basic_party_state_set_req", game, {{"uid"}, {"state"}}},
      {"pvp_basic_standard_get2_req", game, {}},
      {"enemy_get2_req", game, {{"uid"}, {"scene"}, {"set_index"}, {"grade"}, {"stage"}, {"db_idx"}}},
      // The infinity tower: the entry check, clear and return reports, the
      // player's floors, the ranking, the own record and the party's visibility.
      {"infinity_tower_enable_req", game, {{"type"}}},
      {"infinity_tower_clear_req", game,
       {{"uid"}, {"lv"}, {"db_idx"}, may_be_empty("exp_hero_list"), may_be_empty("exp_soldier_list")}},
      {"infinity_tower_return_req", game,
       {{"uid"}, {"lv"}, {"new_lv"}, {"goods_type"}, {"goods_index"}, {"goods_value"}, {"direct_type"},
        {"direct_index"}, {"direct_value"}, {"is_best"}, {"slot1"}, {"slot2"}, {"slot3"}, {"slot4"}, {"slot5"},
        {"slot6"}, {"slot7"}, {"db_idx"}}},
      {"infinity_tower_get_req", game, {{"uid"}, {"db_idx"}}},
      {"infinity_tower_ranking_get_req", game, {{"start_rank"}, {"count"}}},
      {"infinity_tower_record_get_req", game, {{"uid"}}},
      {"infinity_tower_ranking_party_show_set_req", game, {{"uid"}, {"is_show"}}},
      // The dungeons: the spent entry count and free key, the clear and fail
      // reports, the refresh of the free keys, the entry count and the countdowns.
      {"dungeon_cooltime_sub_req", game, {{"uid"}, {"dungeon_index"}, {"db_idx"}}},
      {"dungeon_key_sub_req", game, {{"uid"}, {"dungeon_index"}, {"db_idx"}}},
      {"dungeon_clear3_req", game,
       {{"uid"}, {"idx"}, {"lv"}, {"add_clear_count"}, {"db_idx"}, may_be_empty("exp_hero_list"),
        may_be_empty("exp_soldier_list")}},
      {"dungeon_fail_req", game,
       {{"uid"}, {"idx"}, {"lv"}, {"db_idx"}, may_be_empty("exp_hero_list"), may_be_empty("exp_soldier_list")}},
      {"dungeon_refresh_req", game, {{"uid"}, {"dungeon_list"}, {"db_idx"}}},
      // The dark eye: the period's state, the levels, a battle's result and the period's reward.
      {"dark_eye_info_get_req", game, {{"uid"}, {"db_idx"}}},
      {"dark_eye_get_req", game, {{"uid"}, {"db_idx"}}},
      {"dark_eye_result_req", game, {{"uid"}, {"idx"}, {"clear_sec"}, {"db_idx"}}},
      {"dark_eye_reward_take_req", game,
       {{"uid"}, {"idx"}, {"lv"}, {"reward_type"}, {"reward_index"}, {"reward_value"}, {"db_idx"}}},

      // The guild war: entry, regions, registration, battles, defence results,
      // cooldown, give-up and region rewards; standards, seasons, the daily
      // team reward, the board, mining, the ranking and the player's record.
      {"guild_enable3_req", game, {{"type"}, {"stage"}}},
      {"guild_stage_get2_req", game, {{"grade"}}},
      {"guild_stage_each_get2_req", game, {{"uid"}, {"grade"}, {"stage"}}},
      {"guild_register_info_get_req", game, {}},
      {"guild_register2_req", game,
       {{"uid"}, {"guild"}, {"reward_type"}, {"reward_index"}, {"reward_value"}, {"db_idx"}}},
      {"guild_battle_start2_req", game, {{"uid"}, {"enemy_uid"}, {"grade"}, {"stage"}}},
      {"guild_battle_end2_req", game,
       {{"uid"}, {"result"}, {"grade"}, {"stage"}, {"enemy_uid"}, {"scene"}, {"db_idx"}, may_be_empty("exp_hero_list"),
        may_be_empty("exp_soldier_list"), may_be_empty("party_list"), may_be_empty("party_joker_list"),
        may_be_empty("card_equip_list"), may_be_empty("hero_list")}},
      {"guild_battle_start_error_req", game, {{"uid"}, {"grade"}, {"stage"}, {"code"}}},
      {"guild_battle_result_get_req", game, {{"uid"}}},
      {"guild_battle_result_clean_req", game, {{"uid"}}},
      {"guild_battle_cooltime_get_req", game, {{"uid"}}},
      {"guild_stage_giveup2_req", game, {{"uid"}, {"grade"}, {"stage"}}},
      {"guild_stage_reward_take2_req", game, {{"uid"}, {"grade"}, {"reward_list"}, {"db_idx"}}},
      {"guild_standard_get_req", game, {}},
      {"guild_season_result_get3_req", game, {{"uid"}, {"db_idx"}}},
      {"guild_team_reward_daily_refresh_req", game, {{"uid"}, {"guild"}, {"db_idx"}}},
      {"guild_board_set_req", game, {{"uid"}, {"guild"}, {"str"}}},
      {"guild_board_get_req", game, {{"guild"}, {"str_time"}, {"limit"}}},
      {"guild_board_count_get_req", game, {{"guild"}}},
      {"guild_mining_get_req", game, {{"grade"}, {"stage"}, {"uid"}}},
      {"guild_mining_scan_req", game,
       {{"grade"}, {"stage"}, {"uid"}, {"goods_type"}, {"goods_index"}, {"goods_value"}, {"db_idx"}}},
      {"guild_mining_start_req", game, {{"grade"}, {"stage"}, {"uid"}}},
      {"guild_mining_cancel_req", game, {{"grade"}, {"stage"}, {"uid"}}},
      {"guild_mining_reward_take_req", game,
       {{"grade"}, {"stage"}, {"uid"}, {"goods_type"}, {"goods_index"}, {"goods_value"}, {"db_idx"}}},
      {"guild_score_ranking_get2_req", game, {{"grade"}, {"guild"}, {"start_rank"}, {"count"}}},
      {"guild_score_record_get3_req", game, {{"grade"}, {"guild"}, {"uid"}}},
      // Region defences (parties and card sets) and the cure of injured heroes.
      {"guild_party_get_req", game, {{"uid"}, {"grade"}, {"stage"}}},
      {"guild_party_user_get_req", game, {{"uid"}, {"grade"}, {"stage"}, {"scene_index"}, {"db_idx"}}},
      {"guild_party_set3_req", game,
       {{"uid"}, {"dungeon"}, {"grade"}, {"stage"}, {"db_idx"}, may_be_empty("party_list"), may_be_empty("joker_list")}},
      {"guild_card_equip_set2_req", game, {{"uid"}, {"dungeon"}, {"grade"}, {"stage"}, {"equip_list"}, {"db_idx"}}},
      {"injury_cure_req", game,
       {{"uid"}, {"goods_type"}, {"goods_index"}, {"goods_value"}, {"db_idx"}, may_be_empty("hero_list")}},

      // The operator endpoint: only the requests' own fields, no uid or db_idx.
      {"coupon_type_get_req", tool, {}},
      {"coupon_type_add_req", tool, {{"name"}, {"use_type"}, {"date"}}},
      {"coupon_type_update_req", tool, {{"no"}, {"name"}, {"use_type"}, {"date"}}},
      {"coupon_type_delete_req", tool, {{"no"}}},
      {"coupon_reward_get_req", tool, {}},
      {"coupon_reward_add_req", tool, {{"type"}, {"reward_type"}, {"reward_index"}, {"reward_value"}}},
      {"coupon_reward_update_req", tool, {{"no"}, {"reward_type"}, {"reward_index"}, {"reward_value"}}},
      {"coupon_reward_delete_req", tool, {{"no"}}},
      {"coupon_generate_req", tool, {{"type"}, {"count"}}},
      {"guild_enable_req", tool, {}},
      {"guild_grade_get_req", tool, {}},
      {"guild_score_ranking_get_req", tool, {{"grade"}, {"guild"}}},
      {"guild_new_grade_get_req", tool, {{"grade"}}},
      {"guild_new_grade_set_req", tool, {{"list"}}},
  };
  return rows;
}

std::string quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

std::optional<size_t> rule_index(const request_rule& rule, std::string_view name) {
  for (size_t i = 0; i < rule.fields.size(); ++i)
    if (rule.fields[i].name == name) return i;
  return std::nullopt;
}

bool is_sent(const std::vector<form_field>& fields, std::string_view name) {
  return std::any_of(fields.begin(), fields.end(), [&](const form_field& f) { return f.name == name; });
}

// The first required field of rule positions [from, to) that `before` skips:
// sent later (out of order) or not at all (missing).
std::optional<std::string> skipped_required(const request_rule& rule, size_t from, size_t to,
                                            const std::vector<form_field>& fields, const std::string* before) {
  for (size_t i = from; i < to; ++i) {
    const field_rule& r = rule.fields[i];
    if (!r.required) continue;
    if (before && is_sent(fields, r.name)) return "field " + quoted(*before) + " before " + quoted(r.name);
    return "missing field " + quoted(r.name);
  }
  return std::nullopt;
}

std::optional<std::string> check_fields(const request_rule& rule, const std::vector<form_field>& fields) {
  size_t next = 0;  // the first rule position the next sent field may take
  for (const form_field& f : fields) {
    if (f.value.empty()) return "empty field " + quoted(f.name);
    const std::optional<size_t> at = rule_index(rule, f.name);
    if (!at) return "unexpected field " + quoted(f.name);
    if (*at + 1 == next) return "repeated field " + quoted(f.name);
    if (*at < next) return "field " + quoted(f.name) + " after " + quoted(rule.fields[next - 1].name);
    if (auto problem = skipped_required(rule, next, *at, fields, &f.name)) return problem;
    next = *at + 1;
  }
  return skipped_required(rule, next, rule.fields.size(), fields, nullptr);
}

}  // namespace

const request_rule* find_request_rule(std::string_view name) {
  for (const request_rule& rule : table())
    if (rule.name == name) return &rule;
  return nullptr;
}

std::optional<std::string> check_request(request_kind kind, std::string_view name,
                                         const std::vector<form_field>& fields) {
  const request_rule* rule = find_request_rule(name);
  if (!rule) return "unknown request";
  if (rule->kind != kind)
    return std::string("sent to the ") + kind_name(kind) + " server, belongs to the " + kind_name(rule->kind) +
           " server";
  return check_fields(*rule, fields);
}

}  // namespace devserver
