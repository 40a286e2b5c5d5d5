/*
 * Keeps a fixed table of popup properties and serves them by popup index. init() resets the store
 * and passes each table row through init_item(), which refuses rows it cannot use and wraps the
 * others in shared, read-only records. The other queries go through get_item() and turn a null
 * from it into a fallback: empty text, the POPUP layer or false. The table is compile-time data,
 * so a popup's template, layer or flags are changed in its row, and init() has to run before the
 * queries can see them.
 */
#include "ui/util_popup_info.h"

namespace ns_popup {

namespace {

using index = popup_enum::index;
using layer = popup_enum::layer;

// One line of the table, kept as plain literal data so that the whole array can be constexpr. Rows
// are filled by position, so the member order here must match the order of the values in each row:
// path and filename share a type, as do the three flags, and two of them swapped would still
// compile. The OPTION row, ending in true, false, true, reads as a real popup without the goods
// bar that joins the back list.
struct popup_row {
  // The key under which the record is stored. It travels with the row, so the rows need not follow
  // the order of the enum.
  index type;
  // The folder is kept apart from the template name because the two can differ: GAME_RESULT_CLEAR
  // has "scene" and "result_clear", OFFLINE_MODE_RESULT has "offline_mode" and "result". A row
  // with an empty path is refused by init_item().
  const char* path;
  // Need not be unique: EQUIPMENT_OVERVIEW and EQUIPMENT_OVERVIEW_SET both name
  // "equipment_overview", so a template name does not lead back to a single index. Use "" for no
  // template and never null, because init() converts the pointer to std::string.
  const char* filename;
  // Set independently of the flags, so neither can be inferred from the other: DISCONNECT is a
  // real popup on the NOTICE layer, while NOTICE on the same layer is not. The RESULT rows all
  // stay off the back list, but the NOTICE layer has both kinds: EXIT_CONFIRM is on the list and
  // RELOGIN is not.
  layer layer_type;
  // False only for NOTICE and the three toasts without a template. For NOTICE a query reads the
  // stored flag; for the three toasts it answers false because they have no record.
  bool is_real_popup;
  // Chosen per popup, not per folder: within "equipment", EQUIPMENT_SELL has it and
  // EQUIPMENT_OVERVIEW does not. The POPUP_BTM and POPUP_SELECT rows all have it, and the
  // POPUP_COMMON rows all lack it.
  bool is_goods_show_enable;
  // Does not follow the goods flag: PVP_BASIC_RESULT has the goods bar but stays off the back
  // list, PVP_BASIC_REWARD_STANDARD is the reverse, and PVP_BASIC_SEASON_RESULT has neither.
  bool is_showing_index_list_add_enable;
};

// index, folder, template, layer, real, goods bar, back list. The three toasts
// without a template keep an empty name and are refused by init_item.
constexpr popup_row ROWS[] = {
    {index::COMMON_POPUP, "common_popup", "common_popup", layer::POPUP_COMMON, true, false, true},
    {index::COMMON_BIG_POPUP, "common_popup", "common_big_popup", layer::POPUP_COMMON, true, false, true},
    {index::COMMON_CONFIRM_POPUP, "common_popup", "common_confirm_popup", layer::POPUP_COMMON, true, false, true},
    {index::COMMON_CONFIRM_SCROLL_POPUP, "common_popup", "common_confirm_scroll_popup", layer::POPUP_COMMON, true, false, true},
    {index::SHOP, "shop", "shop", layer::POPUP, true, true, true},
    {index::TACTICS_SAVE, "tactics", "tactics_save", layer::POPUP, true, true, true},
    {index::HERO_MANAGE, "hero", "hero_manage", layer::POPUP, true, true, true},
    {index::HERO_OVERVIEW, "hero", "hero_overview", layer::POPUP, true, true, true},
    {index::CARD_ALBUM, "card", "card_album", layer::POPUP, true, true, true},
    {index::CARD_OVERVIEW, "card", "card_overview", layer::POPUP, true, true, true},
    {index::CARD_OVERVIEW_HAVE, "card", "card_overview_have", layer::POPUP, true, true, true},
    {index::EQUIPMENT_ALBUM, "equipment", "equipment_album", layer::POPUP, true, true, true},
    {index::NOTICE, "notice", "notice", layer::NOTICE, false, true, false},
    {index::NOTICE_WITH_TALK_IMAGE, "notice", "", layer::NOTICE, false, true, false},
    {index::NOTICE_MISSION, "notice", "", layer::NOTICE, false, true, false},
    {index::NOTICE_DAILY_MISSION, "notice", "", layer::NOTICE, false, true, false},
    {index::CARD_MANAGE, "card", "card_manage", layer::POPUP_BTM, true, true, true},
    {index::CARD_MANAGE_GUILD, "card", "card_manage_guild", layer::POPUP_BTM, true, true, true},
    {index::STAGE_SELECT, "map", "stage_select", layer::POPUP_SELECT, true, true, true},
    {index::SOLDIER_MANAGE, "soldier", "soldier_manage", layer::POPUP_BTM, true, true, true},
    {index::EQUIPMENT_MANAGE, "equipment", "equipment_manage", layer::POPUP_BTM, true, true, true},
    {index::EQUIPMENT_OVERVIEW, "equipment", "equipment_overview", layer::POPUP, true, false, true},
    {index::EQUIPMENT_OVERVIEW_SET, "equipment", "equipment_overview", layer::POPUP, true, false, true},
    {index::TROPHY_MANAGE, "trophy", "trophy_manage", layer::POPUP_BTM, true, true, true},
    {index::SOLDIER_POS, "soldier", "soldier_pos", layer::POPUP, true, false, true},
    {index::REWARD_GACHA, "reward", "reward_gacha", layer::POPUP, true, false, false},
    {index::GAME_RESULT_CLEAR, "scene", "result_clear", layer::RESULT, true, true, false},
    {index::GAME_RESULT_FAIL, "scene", "result_fail", layer::RESULT, true, true, false},
    {index::HERO_ALL, "hero", "hero_all", layer::POPUP_BTM, true, true, true},
    {index::PICK_SHOP, "pick_shop", "pick_shop", layer::POPUP_BTM, true, true, true},
    {index::SOLDIER_REPLACE, "soldier", "soldier_replace", layer::POPUP, true, true, true},
    {index::SOLDIER_OVERVIEW_RANGE, "soldier", "soldier_overview_range", layer::POPUP, true, true, true},
    {index::SOLDIER_OVERVIEW, "soldier", "soldier_overview", layer::POPUP, true, true, true},
    {index::MONSTER_OVERVIEW, "monster", "monster_overview", layer::POPUP, true, true, true},
    {index::GAME_OBJ_OVERVIEW, "game_obj", "game_obj_overview", layer::POPUP, true, true, true},
    {index::EQUIPMENT_DISASSEMBLE, "equipment", "equipment_disassemble", layer::POPUP, true, true, true},
    {index::EQUIPMENT_SELL, "equipment", "equipment_sell", layer::POPUP, true, true, true},
    {index::EQUIPMENT_SELECT_SELL, "equipment", "equipment_select_sell", layer::POPUP, true, true, true},
    {index::EQUIPMENT_SELECT_DISASSEMBLE, "equipment", "equipment_select_disassemble", layer::POPUP, true, true, true},
    {index::SOLDIER_OVERVIEW_HAVE, "soldier", "soldier_overview_have", layer::POPUP, true, true, true},
    {index::HERO_SELECT_LIST, "hero", "hero_select_list", layer::POPUP, true, true, true},
    {index::HERO_SELECT_OVERVIEW, "hero", "hero_select_overview", layer::POPUP, true, true, true},
    {index::OPTION, "option", "option", layer::POPUP, true, false, true},
    {index::TROPHY_OVERVIEW, "trophy", "trophy_overview", layer::POPUP, true, true, true},
    {index::TROPHY_OVERVIEW_HAVE, "trophy", "trophy_overview_have", layer::POPUP, true, true, true},
    {index::TROPHY_OVERVIEW_RANDOM, "trophy", "trophy_overview_random", layer::POPUP, true, true, true},
    {index::EQUIPMENT_MAKE_HELP, "equipment_make", "equipment_make_help", layer::POPUP, true, true, true},
    {index::EQUIPMENT_OVERVIEW_HAVE, "equipment", "equipment_overview_have", layer::POPUP, true, true, true},
    {index::EQUIPMENT_OVERVIEW_HAVE_EQUIP, "equipment", "equipment_overview_have_equip", layer::POPUP, true, true, true},
    {index::EQUIPMENT_OVERVIEW_HAVE_COMPARE, "equipment", "equipment_overview_have_compare", layer::POPUP, true, false, true},
    {index::EQUIPMENT_OVERVIEW_LIST, "equipment", "equipment_overview_list", layer::POPUP, true, false, true},
    {index::EQUIPMENT_OVERVIEW_HIDDEN, "equipment", "equipment_overview_hidden", layer::POPUP, true, false, true},
    {index::EQUIPMENT_EQUIP_CONFIRM, "equipment", "equipment_equip_confirm", layer::POPUP, true, true, true},
    {index::EQUIPMENT_EQUIP_AUTO_CONFIRM, "equipment", "equipment_equip_auto_confirm", layer::POPUP, true, true, true},
    {index::HERO_PICK_MULTI_RESULT, "hero", "hero_pick_multi_result", layer::POPUP, true, true, true},
    {index::EQUIPMENT_PICK_MULTI_RESULT, "equipment", "equipment_pick_multi_result", layer::POPUP, true, true, true},
    {index::CARD_PICK_MULTI_RESULT, "card", "card_pick_multi_result", layer::POPUP, true, true, true},
    {index::EQUIPMENT_REINFORCEMENT, "equipment", "equipment_reinforcement", layer::POPUP, true, true, true},
    {index::EQUIPMENT_INGREDIENT_OVERVIEW, "equipment_ingredient", "equipment_ingredient_overview", layer::POPUP, true, true, true},
    {index::CARD_DISASSEMBLE, "card", "card_disassemble", layer::POPUP, true, true, true},
    {index::CARD_INGREDIENT_OVERVIEW, "card_ingredient", "card_ingredient_overview", layer::POPUP, true, true, true},
    {index::CARD_REINFORCEMENT, "card", "card_reinforcement", layer::POPUP, true, true, true},
    {index::CARD_SELECT_DISASSEMBLE, "card", "card_select_disassemble", layer::POPUP, true, true, true},
    {index::HERO_OVERVIEW_LIST, "hero", "hero_overview_list", layer::POPUP, true, true, true},
    {index::CARD_OVERVIEW_LIST, "card", "card_overview_list", layer::POPUP, true, true, true},
    {index::STORY_VIEWER, "story", "story_viewer", layer::POPUP, true, false, true},
    {index::WAREHOUSE_MANAGE, "warehouse", "warehouse_manage", layer::POPUP, true, true, true},
    {index::EQUIPMENT_PICK_RESULT, "equipment", "equipment_pick_result", layer::POPUP, true, true, true},
    {index::DISCONNECT, "session", "disconnect_popup", layer::NOTICE, true, false, false},
    {index::REWARD_BOX_RESULT, "reward_box", "reward_box_result", layer::POPUP, true, true, true},
    {index::REWARD_BOX_OVERVIEW, "reward_box", "reward_box_overview", layer::POPUP, true, true, true},
    {index::REWARD_BOX_OVERVIEW_HAVE, "reward_box", "reward_box_overview_have", layer::POPUP, true, true, true},
    {index::CARD_SELECT_LIST, "card", "card_select_list", layer::POPUP, true, true, true},
    {index::CARD_SELECT_OVERVIEW, "card", "card_select_overview", layer::POPUP, true, true, true},
    {index::EQUIPMENT_SELECT_LIST, "equipment", "equipment_select_list", layer::POPUP, true, true, true},
    {index::EQUIPMENT_SELECT_OVERVIEW, "equipment", "equipment_select_overview", layer::POPUP, true, true, true},
    {index::STORY_NOTE_VIEWER, "story_note", "story_note_viewer", layer::POPUP, true, false, true},
    {index::STORY_NOTE_OVERVIEW, "story_note", "story_note_overview", layer::POPUP, true, true, true},
    {index::SERVICE_TERMS, "service_terms", "service_terms_popup", layer::POPUP_COMMON, true, false, false},
    {index::REWARD_BOX_KEY_OVERVIEW, "reward_box_key", "reward_box_key_overview", layer::POPUP, true, true, true},
    {index::EXIT_CONFIRM, "session", "exit_confirm", layer::NOTICE, true, false, true},
    {index::MAP_STAT_OVERVIEW, "map", "map_stat_overview", layer::POPUP, true, false, true},
    {index::STORY_MANAGE, "story", "story_manage", layer::POPUP, true, false, true},
    {index::USER_ACCOUNT_REGISTER, "user_account", "register_popup", layer::POPUP, true, false, true},
    {index::USER_ACCOUNT_LOGIN, "user_account", "login_popup", layer::POPUP, true, false, true},
    {index::NICKNAME_MAKE, "user_account", "nickname_make_popup", layer::POPUP, true, false, true},
    {index::NICKNAME_CHANGE, "user_account", "nickname_change_popup", layer::POPUP, true, true, true},
    {index::GAME_NOTICE_MANAGE, "game_notice", "game_notice_manage", layer::POPUP, true, true, true},
    {index::CONNECT, "user_account", "connect_popup", layer::POPUP, true, false, true},
    {index::HERO_DETAIL, "hero", "hero_detail", layer::POPUP, true, true, true},
    {index::LOGIN_SELECT, "user_account", "login_select", layer::POPUP, true, false, false},
    {index::RELOGIN, "session", "relogin_popup", layer::NOTICE, true, false, false},
    {index::EVENT_TAKE, "event", "event_take_popup", layer::POPUP, true, true, true},
    {index::UPDATE, "session", "update_popup", layer::NOTICE, true, false, false},
    {index::UPDATE_MAJOR, "session", "update_major_popup", layer::NOTICE, true, false, false},
    {index::UPDATE_MINOR, "session", "update_minor_popup", layer::NOTICE, true, false, true},
    {index::HERO_PICK_FREE, "hero", "hero_pick_free", layer::POPUP, true, true, true},
    {index::CARD_PICK_FREE, "card", "card_pick_free", layer::POPUP, true, true, true},
    {index::EQUIPMENT_PICK_FREE, "equipment", "equipment_pick_free", layer::POPUP, true, true, true},
    {index::EQUIPMENT_MAKE_CONFIRM, "equipment_make", "equipment_make_confirm", layer::POPUP, true, true, true},
    {index::DUNGEON_SELECT, "dungeon", "dungeon_select", layer::POPUP_SELECT, true, true, true},
    {index::PARTY_MANAGE, "party", "party_manage", layer::POPUP, true, false, true},
    {index::PARTY_MANAGE_DUNGEON, "party", "party_manage_dungeon", layer::POPUP_BTM, true, true, true},
    {index::PARTY_MANAGE_DARK_EYE, "party", "party_manage_dark_eye", layer::POPUP_BTM, true, true, true},
    {index::DUNGEON_RESULT_CLEAR, "scene", "dungeon_result_clear", layer::RESULT, true, true, false},
    {index::DUNGEON_RESULT_FAIL, "scene", "dungeon_result_fail", layer::RESULT, true, true, false},
    {index::TACTICS_MANAGE, "tactics", "tactics_manage", layer::POPUP_BTM, true, true, true},
    {index::PVP_BASIC_SELECT, "pvp", "pvp_basic_select", layer::POPUP_SELECT, true, true, true},
    {index::PVP_BASIC_RESULT, "pvp", "pvp_basic_result", layer::POPUP, true, true, false},
    {index::PVP_BASIC_SEASON_RESULT, "pvp", "pvp_basic_season_result", layer::POPUP, true, false, false},
    {index::OBJ_MAKE_MANAGE, "obj_make", "obj_make_manage", layer::POPUP, true, false, true},
    {index::OBJ_MAKE_OVERVIEW, "obj_make", "obj_make_overview", layer::POPUP, true, false, true},
    {index::OBJ_MAKE_RESULT, "obj_make", "obj_make_result", layer::POPUP, true, false, true},
    {index::OBJ_MAKE_EQUIPMENT_SELECT, "obj_make", "obj_make_equipment_select", layer::POPUP, true, false, true},
    {index::EQUIPMENT_EQUIP_STATE, "equipment", "equipment_equip_state", layer::POPUP, true, false, true},
    {index::PARTY_LOAD, "party", "party_load", layer::POPUP, true, false, true},
    {index::GUILD_REGISTER, "guild", "guild_register", layer::POPUP, true, false, true},
    {index::GUILD_SELECT, "guild", "guild_select", layer::POPUP_SELECT, true, true, true},
    {index::EQUIPMENT_EQUIP, "equipment", "equipment_equip", layer::POPUP, true, false, true},
    {index::PARTY_REPLACE, "party", "party_replace", layer::POPUP, true, false, true},
    {index::EQUIPMENT_REPLACE, "equipment", "equipment_replace", layer::POPUP, true, false, true},
    {index::GUILD_OVERVIEW, "guild", "guild_overview", layer::POPUP, true, false, true},
    {index::GUILD_MY_REGION, "guild", "guild_my_region", layer::POPUP, true, true, true},
    {index::GUILD_RANKING, "guild", "guild_ranking", layer::POPUP, true, false, true},
    {index::GUILD_BATTLE_RESULT, "guild", "guild_battle_result", layer::POPUP, true, true, true},
    {index::GUILD_SEASON_START, "guild", "guild_season_start", layer::POPUP, true, false, true},
    {index::GUILD_SEASON_RESULT, "guild", "guild_season_result", layer::POPUP, true, false, false},
    {index::GUILD_BATTLE_RESULT_RESERVED, "guild", "guild_battle_result_reserved", layer::POPUP, true, false, true},
    {index::GUILD_BATTLE_RESULT_CLEAR, "scene", "guild_battle_result_clear", layer::RESULT, true, true, false},
    {index::GUILD_BATTLE_RESULT_FAIL, "scene", "guild_battle_result_fail", layer::RESULT, true, true, false},
    {index::ENTER_AFTER_CURE_POPUP, "injury", "enter_after_cure_popup", layer::POPUP, true, true, true},
    {index::LANG_SELECT, "lang", "lang_select", layer::POPUP, true, false, true},
    {index::GAME_SPEED, "game_speed", "game_speed", layer::POPUP, true, true, true},
    {index::BOSS_INGREDIENT_OVERVIEW, "boss_ingredient", "boss_ingredient_overview", layer::POPUP, true, true, true},
    {index::SOUL_STONE_OVERVIEW, "soul_stone", "soul_stone_overview", layer::POPUP, true, true, true},
    {index::REWARD_OVERVIEW, "reward", "reward_overview", layer::POPUP, true, true, true},
    {index::PARTY_WARNING, "party", "party_warning", layer::POPUP, true, true, true},
    {index::HERO_REVIEW, "hero", "hero_review", layer::POPUP, true, false, true},
    {index::CHAT, "chat", "chat", layer::POPUP, true, false, true},
    {index::EQUIPMENT_SET_EFFECT_OVERVIEW, "equipment", "equipment_set_effect_overview", layer::POPUP, true, false, true},
    {index::BATTLE_STAT, "scene", "battle_stat", layer::POPUP, true, false, true},
    {index::SERVER_EXCEPTION, "session", "server_exception_popup", layer::NOTICE, true, false, false},
    {index::MESSAGE_BOX, "message_box", "message_box_manage", layer::POPUP, true, true, true},
    {index::REWARD_TAKE_RESULT, "reward", "reward_take_result", layer::POPUP, true, true, true},
    {index::REWARD_TAKE_RESULT_SINGLE, "reward", "reward_take_result_single", layer::POPUP, true, true, true},
    {index::COUPON_USE, "coupon", "coupon_use", layer::POPUP, true, false, true},
    {index::ATTENDANCE, "attendance", "attendance_manage", layer::POPUP, true, false, true},
    {index::MISSION_MANAGE, "mission", "mission_manage", layer::POPUP, true, true, true},
    {index::PVP_BASIC_REWARD_STANDARD, "pvp", "pvp_basic_reward_standard", layer::POPUP, true, false, true},
    {index::USER_ACCOUNT_REGISTER_VERIFY, "user_account", "register_verify_popup", layer::POPUP, true, false, false},
    {index::PW_CHANGE_VERIFY, "user_account", "pw_change_verify_popup", layer::POPUP, true, false, true},
    {index::PW_CHANGE, "user_account", "pw_change_popup", layer::POPUP, true, false, true},
    {index::PW_FIND, "user_account", "pw_find_popup", layer::POPUP, true, false, true},
    {index::PW_FIND_VERIFY, "user_account", "pw_find_verify_popup", layer::POPUP, true, false, true},
    {index::EMAIL_FIND, "user_account", "email_find_popup", layer::POPUP, true, false, true},
    {index::STAT_DETAIL, "unit", "stat_detail", layer::POPUP, true, false, true},
    {index::ALBUM, "album", "album", layer::POPUP, true, false, true},
    {index::EQUIPMENT_SELECT_ANALYZE, "equipment", "equipment_select_analyze", layer::POPUP, true, false, true},
    {index::EQUIPMENT_ANALYZE_RESULT, "equipment", "equipment_analyze_result", layer::POPUP, true, false, true},
    {index::GUILD_REWARD_STANDARD, "guild", "guild_reward_standard", layer::POPUP, true, false, true},
    {index::CARD_EQUIP_STATE, "card", "card_equip_state", layer::POPUP, true, false, true},
    {index::ACCOUNT_MANAGE, "user_account", "account_manage", layer::POPUP, true, false, true},
    {index::STAGE_REWARD_DEBUG, "map", "stage_reward_debug", layer::POPUP, true, false, true},
    {index::GUILD_STAGE_REWARD_DEBUG, "map", "guild_stage_reward_debug", layer::POPUP, true, false, true},
    {index::GUILD_BUFF_DEBUG, "map", "guild_buff_debug", layer::POPUP, true, false, true},
    {index::MINING_REWARD_DEBUG, "map", "mining_reward_debug", layer::POPUP, true, false, true},
    {index::ACCOUNT_RESET, "user_account", "account_reset_popup", layer::POPUP, true, false, true},
    {index::DEVELOPER, "option", "developer", layer::POPUP, true, false, true},
    {index::GOODS_PERIOD_OVERVIEW_1, "goods_period", "goods_period_overview_1", layer::POPUP, true, false, true},
    {index::GOODS_PERIOD_OVERVIEW_2, "goods_period", "goods_period_overview_2", layer::POPUP, true, false, true},
    {index::AD_OVERVIEW, "ad", "ad_overview", layer::POPUP, true, false, true},
    {index::CHEMISTRY_HELP, "chemistry", "chemistry_help", layer::POPUP, true, false, true},
    {index::REVIEW_REQUEST, "review", "review_request", layer::POPUP, true, false, true},
    {index::SOLDIER_SELL, "soldier", "soldier_sell", layer::POPUP, true, true, true},
    {index::SOLDIER_SELECT_SELL, "soldier", "soldier_select_sell", layer::POPUP, true, true, true},
    {index::PARTY_LOAD_EXCEPTION, "party", "party_load_exception", layer::POPUP, true, false, true},
    {index::RESOLUTION_SELECT, "resolution", "resolution_select", layer::POPUP, true, false, true},
    {index::OFFLINE_MODE_RESULT, "offline_mode", "result", layer::POPUP, true, false, true},
    {index::PARTY_UNEQUIP, "party", "party_unequip", layer::POPUP, true, false, true},
    {index::DARK_EYE_SELECT, "dark_eye", "dark_eye_select", layer::POPUP_SELECT, true, true, true},
    {index::DARK_EYE_RESULT, "dark_eye", "dark_eye_result", layer::RESULT, true, true, false},
    {index::DARK_EYE_REWARD_STANDARD, "dark_eye", "dark_eye_reward_standard", layer::POPUP, true, false, true},
    {index::DARK_EYE_REWARD_TAKE_CONFIRM, "dark_eye", "dark_eye_reward_take_confirm", layer::POPUP, true, false, true},
    {index::GACHA_BOX_PICk_PROB, "gacha_box", "gacha_box_pick_prob", layer::POPUP, true, false, true},
    {index::GACHA_BOX_PICk_RESULT, "gacha_box", "gacha_box_pick_result", layer::POPUP, true, true, true},
    {index::GUILD_BOARD, "guild", "guild_board", layer::POPUP, true, false, true},
    {index::GUILD_BUFF_STAGE_OVERVIEW, "guild", "guild_buff_stage_overview", layer::POPUP, true, false, true},
    {index::GUILD_REWARD_DAILY_RESULT, "guild", "guild_reward_daily_result", layer::POPUP, true, false, true},
    {index::INFINITY_TOWER_SELECT, "infinity_tower", "infinity_tower_select", layer::POPUP_SELECT, true, true, true},
    {index::INFINITY_TOWER_RETURN, "infinity_tower", "infinity_tower_return", layer::POPUP, true, true, true},
    {index::INFINITY_TOWER_MAINTENANCE_POPUP, "infinity_tower", "infinity_tower_maintenance_popup", layer::NOTICE, true, false, true},
    {index::HERO_COMPOSE_SELECT, "hero", "hero_compose_select", layer::POPUP, true, false, true},
    {index::HERO_COMPOSE_RESULT, "hero", "hero_compose_result", layer::POPUP, true, false, true},
};

// Stops the build when the number of rows and the enum drift apart, so a new index needs its row
// at the same time. This relies on the indexes running from 0 without gaps, so that END equals
// their number. Only the totals are compared: that each index has exactly one row is a rule to
// keep by hand when editing the table.
static_assert(sizeof(ROWS) / sizeof(ROWS[0]) == static_cast<size_t>(index::END), "one row per popup index");

}  // namespace

// Rebuilds the store from ROWS. It can run again: the store is reset and then filled from the same
// constant rows, so the contents come out the same. A pointer taken from get_item() before the
// call should not be used after it, because the store gives up its old records here.
void util_popup_info::init() {
  items_.reset();
  // A refused row does not end the loop: the result of init_item() is not looked at, so the rows
  // after the three toasts are still stored. Each call builds temporary strings from the row's two
  // literals, and these live until that call returns.
  for (const popup_row& row : ROWS)
    init_item(row.type, row.path, row.filename, row.layer_type, row.is_real_popup, row.is_goods_show_enable,
              row.is_showing_index_list_add_enable);
}

// Checks one row and passes it to the store as a record. False means that nothing was added. The
// parameters follow the member order of popup_row, and the three bool values can be exchanged
// without a type error, so a change to the order has to be made in the struct, the table, the call
// in init() and here together.
bool util_popup_info::init_item(popup_enum::index in_type, const std::string& in_path,
                                const std::string& in_filename, popup_enum::layer in_layer,
                                bool in_is_real_popup, bool in_is_goods_show_enable,
                                bool in_is_add_showing_index_list_enable) {
  // The index is tested first and the chain stops at the first failure, so an invalid index does
  // not reach the store. NOTICE_MISSION shows the last test: its path is "notice" but its filename
  // is empty, so the row is refused before a record is allocated.
  if (!popup_enum::is_valid(in_type) || in_path.empty() || in_filename.empty()) return false;
  // The record is const, so whoever reaches it through the store shares one read-only object;
  // changing a popup's data means storing a new record, not editing this one. If the allocation
  // throws, add() is not reached, and init() is left with the store only partly filled.
  items_.add(in_type, std::make_shared<const popup_info>(in_path, in_filename, in_layer, in_is_real_popup,
                                                          in_is_goods_show_enable,
                                                          in_is_add_showing_index_list_enable));
  return true;
}

// The single access point to the store, on which the queries below rest. The pointer owns nothing,
// so use it at once: the store's shared pointer is what keeps the record alive, and init()
// replaces the records. Null stands for an index without a record, which includes the three
// refused toasts, so a caller has to test before reading.
const popup_info* util_popup_info::get_item(popup_enum::index in_type) const {
  return items_.get_item(in_type).get();
}

// Returns the folder as a string of its own, so the result stays usable after a later init() has
// replaced the records. SHOP gives "shop", GAME_RESULT_CLEAR gives "scene". Empty text cannot be
// confused with a stored path, since init_item() accepts none that is empty.
std::string util_popup_info::get_path(popup_enum::index in_type) const {
  const popup_info* row = get_item(in_type);
  return row ? row->path() : std::string();
}

// Follows get_path(), for the template's name within that folder. NOTICE gives "notice", while
// NOTICE_DAILY_MISSION gives empty text although it is listed in ROWS, because its row never
// became a record. Test the result for emptiness before building a resource name from it.
std::string util_popup_info::get_filename(popup_enum::index in_type) const {
  const popup_info* row = get_item(in_type);
  return row ? row->filename() : std::string();
}

// The fallback is an ordinary layer, not a marker: SHOP answers POPUP from its record, and an
// index without a record answers POPUP as well. NOTICE_MISSION is listed with the NOTICE layer,
// but its row is refused, so the answer is POPUP. Where the difference matters, get_item() tells
// the two apart.
popup_enum::layer util_popup_info::get_layer(popup_enum::index in_type) const {
  const popup_info* row = get_item(in_type);
  return row ? row->layer() : popup_enum::layer::POPUP;
}

// False covers two cases, a popup whose flag is off and an index without a record, so a caller can
// ask without first checking that a record exists.
bool util_popup_info::is_real_popup(popup_enum::index in_type) const {
  const popup_info* row = get_item(in_type);
  // The flag is read only once the null test has passed; with the two operands turned around, a
  // missing record would be dereferenced.
  return row && row->is_real_popup();
}

// CARD_MANAGE gives true and CHAT false. NOTICE_MISSION gives false although its row says true,
// because flags in ROWS take effect only for rows that init_item() accepts.
bool util_popup_info::is_goods_show_enable(popup_enum::index in_type) const {
  const popup_info* row = get_item(in_type);
  return row && row->is_goods_show_enable();
}

// Without a record the answer is false, so such an index stays off the back list. With one, the
// answer follows the row and not the layer: UPDATE_MINOR gives true, while UPDATE and UPDATE_MAJOR
// on the same NOTICE layer give false. A new popup meant for that list needs true in the last
// column of its row.
bool util_popup_info::is_showing_index_list_add_enable(popup_enum::index in_type) const {
  const popup_info* row = get_item(in_type);
  return row && row->is_showing_index_list_add_enable();
}

}  // namespace ns_popup
