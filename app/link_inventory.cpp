/*
 * Takes stock of the client's link tables and reports, slot by slot, whether something has been
 * plugged in. composed_links walks the tables in a fixed order; each block binds one table, turns
 * its slots into booleans and hands them with a group label to add, which appends named rows to
 * one shared vector. The tables belong to their own subsystems and are only read here. The result
 * reflects the moment of the call, so it is meaningful after the connect functions, such as
 * connect_hero_links, have run.
 */
#include "link_inventory.h"

#include <initializer_list>
#include <utility>

#include "abilities/ability_links.h"
#include "abilities/battle_stat_links.h"
#include "abilities/chemistry_links.h"
#include "abilities/setting_scene.h"
#include "abilities/stat_detail_links.h"
#include "abilities/stat_format_links.h"
#include "abilities/tactics_links.h"
#include "battle/sides/reserved_mode_links.h"
#include "battle/sides/team_make_links.h"
#include "combat/skill_links.h"
#include "combat/skill_use_links.h"
#include "combat/skill_obj_links.h"
#include "combat/skill_target_links.h"
#include "combat/buff_links.h"
#include "combat/global_buff_links.h"
#include "combat/hurt_links.h"
#include "combat/unit_attack_links.h"
#include "combat/ability_engine_links.h"
#include "heroes/hero_stat_links.h"
#include "frame/battle_mgr.h"
#include "battle/sides/side_links.h"
#include "frame/game_info_mgr.h"
#include "frame/scene_links.h"
#include "arena/pvp/pvp_links.h"
#include "arena/dungeon/dungeon_links.h"
#include "arena/dungeon/dungeon_progress_links.h"
#include "arena/tower/tower_links.h"
#include "battle_modes/pattern/mode_links.h"
#include "frame/sound_helper.h"
#include "frame/sound_mgr.h"
#include "frame/startup_links.h"
#include "goods/goods_mgr.h"
#include "goods/goods_store_links.h"
#include "goods/reward_box_links.h"
#include "goods/reward_gacha_links.h"
#include "goods/reward_name_links.h"
#include "goods/reward_overview_links.h"
#include "goods/reward_take_links.h"
#include "heroes/hero_links.h"
#include "heroes/soldier_info_mgr.h"
#include "heroes/soldier_mgr_links.h"
#include "heroes/soldier_record_links.h"
#include "items/card_links.h"
#include "items/equipment_links.h"
#include "items/obj_make_links.h"
#include "network/game_connect_mgr.h"
#include "network/logout_resets.h"
#include "network/nickname_change_popup.h"
#include "network/nickname_viewer.h"
#include "network/session_links.h"
#include "network/user_account_links.h"
#include "network/util_packet_retrieve.h"
#include "parties/party_links.h"
#include "parties/obj_make_equipment_select_detail.h"
#include "parties/party_load_links.h"
#include "parties/party_set_links.h"
#include "parties/party_warning_links.h"
#include "ui/btn_survey.h"
#include "ui/option_links.h"
#include "ui/picture_links.h"
#include "ui/scroll_links.h"
#include "ui/tutorial_connect_mgr.h"
#include "ui/tutorial_links.h"
#include "ui/ui_input_links.h"
#include "ui/widget_links.h"
#include "combat/bullet_links.h"
#include "units/unit_kind_links.h"
#include "combat/unit_skill_links.h"
#include "combat/util_ability_use.h"
#include "units/unit_links.h"
#include "units/unit_view_links.h"
#include "world_map/map_mgr_links.h"
#include "world_map/stage_connect_links.h"
#include "world_map/stage_info_links.h"
#include "world_map/world_map_links.h"
#include "world_map/scene_map_links.h"
#include "lobby/lobby_links.h"
#include "hero_screens/hero_pick_links.h"
#include "hero_screens/soldier/soldier_sell_links.h"
#include "item_screens/item_pick_links.h"
#include "item_screens/equipment/select_disassemble_result.h"
#include "hero_screens/hero_screen_links.h"
#include "shop/shop_links.h"
#include "battle/frame/battle_frame_links.h"
#include "guild/core/guild_links.h"
#include "world_map/stage_select_links.h"
#include "battle/stage_battle/stage_result_links.h"

namespace client {

namespace {

using members = std::initializer_list<std::pair<std::string_view, bool>>;

// Appends one row per pair, in the order given, named by the label, a dot and the member:
// "scene_links" with "reset_back_key" becomes "scene_links.reset_back_key". The label is what
// keeps rows apart, since the same member name occurs in several tables. Rows already in the
// output are kept, and an empty list would add nothing. Neither the label nor the member text is
// checked against the real struct.
void add(std::vector<link_slot>& out, std::string_view in_struct, members in_members) {
  // The pairs hold string views and live in a temporary list that ends with the call to add, so
  // the text is copied into strings the vector owns. The binding is by reference, which spares a
  // copy of the pair for each row.
  for (const auto& [member, is_filled] : in_members)
    out.push_back({std::string(in_struct) + "." + std::string(member), is_filled});
}

}  // namespace

// Builds a fresh list on each call, so two calls can be compared to see what a connect step
// changed. A false row means the slot is empty at that moment, which is not in itself an error:
// hero_screen_links.h, for one, says that later widgets stay empty. The rows are written by hand,
// so a new slot shows up only once a row for it is added here, and a renamed member needs its text
// changed too.
std::vector<link_slot> composed_links() {
  std::vector<link_slot> out;
  {
    // The braces around each table limit the name l to that block, so the next block can reuse it.
    // They also make it hard to mix tables: inside a block, l can only mean the table bound on its
    // first line.
    const auto& l = ns_scene::scene_links::instance();
    // bool(...) asks whether a slot holds something to call; it does not call it, so listing
    // reset_popups resets nothing. These nine rows come first: index 0 is
    // scene_links.reset_back_key and index 8 is scene_links.pvp_set_label.
    add(out, "scene_links", {{"reset_back_key", bool(l.reset_back_key)}, {"server_error", bool(l.server_error)},
                {"reset_popups", bool(l.reset_popups)}, {"dungeon_select_scene", bool(l.dungeon_select_scene)},
                {"is_pvp_select_shown", bool(l.is_pvp_select_shown)},
                {"dark_eye_select_scene", bool(l.dark_eye_select_scene)},
                {"is_infinity_tower_select_shown", bool(l.is_infinity_tower_select_shown)},
                {"battle_scene_table_name", bool(l.battle_scene_table_name)},
                {"pvp_set_label", bool(l.pvp_set_label)}});
  }
  {
    // The second table starts at index 9, right behind the nine scene rows. Inserting a row higher
    // up shifts all later positions, so rows are better found by name than by index.
    const auto& l = ns_scene_login::startup_links::instance();
    // Some neighbours differ only in word order, such as account_register and register_account.
    // They are two slots, and text and member must be matched word for word when a row is edited.
    // The last of these twenty-six rows, mark_story_seen, is index 34.
    add(out, "startup_links", {{"load_stage_data", bool(l.load_stage_data)}, {"session_reset", bool(l.session_reset)},
                {"session_check_add_event", bool(l.session_check_add_event)},
                {"subscribe_session", bool(l.subscribe_session)}, {"ip_get", bool(l.ip_get)},
                {"version_get", bool(l.version_get)}, {"maintenance_get", bool(l.maintenance_get)},
                {"service_terms_version_get", bool(l.service_terms_version_get)},
                {"account_register", bool(l.account_register)}, {"register_account", bool(l.register_account)},
                {"login", bool(l.login)}, {"reset_basic_info", bool(l.reset_basic_info)},
                {"basic_info_get", bool(l.basic_info_get)}, {"reward_box_clean", bool(l.reward_box_clean)},
                {"advertising_id_set", bool(l.advertising_id_set)},
                {"platform_check_init", bool(l.platform_check_init)}, {"guest_login", bool(l.guest_login)},
                {"reset_ui_raycast", bool(l.reset_ui_raycast)}, {"show_nickname_popup", bool(l.show_nickname_popup)},
                {"on_back_key", bool(l.on_back_key)}, {"repair_party_sets", bool(l.repair_party_sets)},
                {"repair_soldier_equip_sets", bool(l.repair_soldier_equip_sets)},
                {"refresh_team_buffs", bool(l.refresh_team_buffs)}, {"is_tutorial_done", bool(l.is_tutorial_done)},
                {"mark_tutorial_done", bool(l.mark_tutorial_done)}, {"mark_story_seen", bool(l.mark_story_seen)}});
  }
  {
    // This table is reached through its manager rather than through a singleton of its own, so the
    // label names the table while the owner to look up is game_info_mgr.
    const auto& l = game_info_mgr::instance().links();
    // The compiler does not tie the text to the member. Changing the text "uid_seperate" alone
    // would still build, but a lookup of game_info_links.uid_seperate in the result would then
    // find nothing.
    add(out, "game_info_links", {{"is_pvp_scene", bool(l.is_pvp_scene)},
                {"current_scene_party_index", bool(l.current_scene_party_index)},
                {"hide_notice", bool(l.hide_notice)}, {"show_save_fail_notice", bool(l.show_save_fail_notice)},
                {"show_save_ok_notice", bool(l.show_save_ok_notice)},
                {"stop_camera_shake", bool(l.stop_camera_shake)},
                {"select_map_filter", bool(l.select_map_filter)}, {"is_list_scrolling", bool(l.is_list_scrolling)},
                {"uid_seperate", bool(l.uid_seperate)}, {"team_gold_add_ratio", bool(l.team_gold_add_ratio)},
                {"team_gold_add_when_fail_ratio", bool(l.team_gold_add_when_fail_ratio)}});
  }
  {
    // battle_mgr supplies three tables in a row, one getter each. Binding with const auto& works
    // whether a getter returns a reference or a copy, because a temporary bound this way lives
    // until the block ends.
    const auto& l = battle_mgr::instance().current_team_links();
    // My side and the enemy side have separate rows for both the make and the util slots, so a
    // battle with only one side joined shows as a mix of true and false instead of one summary
    // flag.
    add(out, "battle_mgr::team_links", {{"make_my_team", bool(l.make_my_team)},
                {"make_enemy_team", bool(l.make_enemy_team)}, {"util_team_my", bool(l.util_team_my)},
                {"util_team_enemy", bool(l.util_team_enemy)}});
  }
  {
    // connect_stores changes this table by copying it, setting fields and giving it back through
    // set_store_links. What is read here is the manager's current table, so fields set in such a
    // copy count only after it has been given back.
    const auto& l = battle_mgr::instance().current_store_links();
    // After connect_hero_links the two hero rows are true, as that step sets both. The four
    // soldier rows keep what they had, because the step starts from the current table and hands
    // them back unchanged.
    add(out, "battle_mgr::store_links", {{"hero_info_mgr_my", bool(l.hero_info_mgr_my)},
                {"hero_info_mgr_enemy", bool(l.hero_info_mgr_enemy)},
                {"soldier_info_mgr_my", bool(l.soldier_info_mgr_my)},
                {"soldier_info_mgr_enemy", bool(l.soldier_info_mgr_enemy)},
                {"soldier_equip_info_mgr_my", bool(l.soldier_equip_info_mgr_my)},
                {"soldier_equip_info_mgr_enemy", bool(l.soldier_equip_info_mgr_enemy)}});
  }
  {
    const auto& l = battle_mgr::instance().current_unit_links();
    // The prefix battle_mgr:: is needed here: ns_unit has a table of its own that is reported
    // further down as plain unit_links, and without the prefix two different tables would share
    // one label.
    add(out, "battle_mgr::unit_links", {{"unit_team", bool(l.unit_team)}});
  }
  {
    // Read straight from the shared input table. No popup or tutorial state is consulted, so the
    // report can be taken without a scene on screen as far as this group is concerned.
    const auto& l = ns_ui::input_links::instance();
    // is_popup_show and is_popup_show_anything are separate slots, as are hide_popup and
    // is_popup_hide_using_back_btn. One being filled tells nothing about the other, so each needs
    // its own row.
    add(out, "input_links", {{"is_popup_show", bool(l.is_popup_show)},
                {"is_popup_show_anything", bool(l.is_popup_show_anything)},
                {"is_popup_hide_using_back_btn", bool(l.is_popup_hide_using_back_btn)},
                {"hide_popup", bool(l.hide_popup)}, {"is_in_popup", bool(l.is_in_popup)},
                {"is_current_scene_story", bool(l.is_current_scene_story)},
                {"is_tutorial_playing", bool(l.is_tutorial_playing)},
                {"tutorial_skip_confirm", bool(l.tutorial_skip_confirm)},
                {"dispatch_party_equip_cancel", bool(l.dispatch_party_equip_cancel)}});
  }
  {
    // Pictures, names and owned records of several subsystems share this one table. It is
    // therefore filled piecemeal, and a partly true group is what a run of only some connect steps
    // looks like.
    const auto& l = ns_ui::picture_links::instance();
    // connect_pictures in hero_links.cpp sets owned_hero, and only that slot of this table. With
    // just that step run on an empty table, picture_links.owned_hero would read true while
    // owned_soldier and owned_equipment would still read false.
    add(out, "picture_links", {{"goods_pic", bool(l.goods_pic)}, {"reward_pic", bool(l.reward_pic)},
                {"reward_box_key_pic", bool(l.reward_box_key_pic)},
                {"reward_box_key_count", bool(l.reward_box_key_count)}, {"layout_refresh", bool(l.layout_refresh)},
                {"hero_pic", bool(l.hero_pic)}, {"soldier_pic", bool(l.soldier_pic)},
                {"monster_pic", bool(l.monster_pic)}, {"unit_name", bool(l.unit_name)}, {"str_lv", bool(l.str_lv)},
                {"str_reinforcement_lv", bool(l.str_reinforcement_lv)}, {"owned_hero", bool(l.owned_hero)},
                {"is_party", bool(l.is_party)}, {"is_joker", bool(l.is_joker)},
                {"current_battle_scene_for_party", bool(l.current_battle_scene_for_party)},
                {"owned_soldier", bool(l.owned_soldier)}, {"soldier_hero", bool(l.soldier_hero)},
                {"equipment_pic", bool(l.equipment_pic)}, {"owned_equipment", bool(l.owned_equipment)},
                {"equipment_data", bool(l.equipment_data)}, {"equipment_base_data", bool(l.equipment_base_data)},
                {"equipment_wearer", bool(l.equipment_wearer)}, {"slot_symbol_pic", bool(l.slot_symbol_pic)},
                {"trophy_pic", bool(l.trophy_pic)}, {"trophy_name", bool(l.trophy_name)},
                {"trophy_data", bool(l.trophy_data)}, {"ability_data", bool(l.ability_data)},
                {"stat_type", bool(l.stat_type)}, {"stat_icon", bool(l.stat_icon)}});
  }
  {
    const auto& l = ns_ui::widget_links::instance();
    // ability_links has a stat_name as well. The two are told apart in the result as
    // widget_links.stat_name and ability_links.stat_name, and filling one leaves the other as it
    // was.
    add(out, "widget_links", {{"stat_name", bool(l.stat_name)}});
  }
  {
    const auto& l = ns_scroll::scroll_links::instance();
    // A single slot still needs both pairs of braces: the outer one makes the list, the inner one
    // its only row. The name is built as for the longer groups and comes out as
    // scroll_links.auto_scroll_target_x.
    add(out, "scroll_links", {{"auto_scroll_target_x", bool(l.auto_scroll_target_x)}});
  }
  {
    const auto& l = option::option_links::instance();
    // mission_set_value is also a slot of hero_links, equipment_links, card_links and
    // soldier_mgr_links. These are five separate slots, so a true row here does not show that the
    // other four report to missions.
    add(out, "option_links", {{"show_plug", bool(l.show_plug)}, {"mission_set_value", bool(l.mission_set_value)},
                {"set_resolution", bool(l.set_resolution)}});
  }
  {
    const auto& l = btn_survey_links::instance();
    // The label is the struct's own name, btn_survey_links, and not that of the button, so a
    // search for the label leads to the table.
    add(out, "btn_survey_links", {{"survey_set", bool(l.survey_set)}});
  }
  {
    // tutorial_links and tutorial_connect_links, listed a little further down, are different
    // tables: this one is a singleton, the other belongs to tutorial_connect_mgr.
    const auto& l = ns_tutorial::tutorial_links::instance();
    // unit_big_pic is filled by connect_pictures. Its row shows that a function is present, not
    // that it has a picture for each unit: the one set there returns null for any unit type other
    // than HERO.
    add(out, "tutorial_links", {{"remove_talk_icons", bool(l.remove_talk_icons)},
                {"show_talk_icon", bool(l.show_talk_icon)}, {"unit_name", bool(l.unit_name)},
                {"unit_big_pic", bool(l.unit_big_pic)}});
  }
  {
    const auto& l = ns_sound::sound_helper::instance().current_links();
    // The table type is simply called links inside its class, so the class name goes into the
    // label. sound_mgr below does the same, and without the class names both groups would be
    // headed links.
    add(out, "sound_helper::links", {{"is_bomb_attack", bool(l.is_bomb_attack)},
                {"skill_effect_type", bool(l.skill_effect_type)}});
  }
  {
    // Here the table comes from a static call on the class, while sound_helper above goes through
    // instance() first. The difference lies only in how the owner exposes its table.
    const auto& l = ns_sound::sound_mgr::current_links();
    add(out, "sound_mgr::links", {{"send_sound_set", bool(l.send_sound_set)},
                {"apply_server_switches", bool(l.apply_server_switches)}});
  }
  {
    const auto& l = ns_tutorial::tutorial_connect_mgr::instance().links();
    // A name as short as send means little alone; it is the label that makes the row readable as
    // tutorial_connect_links.send.
    add(out, "tutorial_connect_links", {{"send", bool(l.send)}});
  }
  {
    // Session facts reach other code through this table, so it holds readers and writers side by
    // side. Only their presence is read, and the user id or nickname behind them does not enter
    // the report.
    const auto& l = ns_network::session_links::instance();
    // Two values have a reader and a writer: need_show_update_minor_popup and
    // maintenance_reserve_str, each with a set_ twin. If only one half is joined, the pair shows
    // one true and one false row.
    add(out, "session_links", {{"uid", bool(l.uid)}, {"lang_type", bool(l.lang_type)}, {"nickname", bool(l.nickname)},
                {"need_show_update_minor_popup", bool(l.need_show_update_minor_popup)},
                {"set_need_show_update_minor_popup", bool(l.set_need_show_update_minor_popup)},
                {"maintenance_reserve_str", bool(l.maintenance_reserve_str)},
                {"set_maintenance_reserve_str", bool(l.set_maintenance_reserve_str)},
                {"set_pause", bool(l.set_pause)}, {"tutorial_end_skip", bool(l.tutorial_end_skip)},
                {"show_plug", bool(l.show_plug)}});
  }
  {
    const auto& l = ns_network::user_account_links::instance();
    // Nothing is invoked, so naming platform_logout and account_reset here neither logs out nor
    // resets an account. The clipboard slot is distinct from set_clipboard in the nickname
    // viewer's table below.
    add(out, "user_account_links", {{"is_pure_pc", bool(l.is_pure_pc)}, {"login_complete", bool(l.login_complete)},
                {"platform_add", bool(l.platform_add)}, {"platform_update", bool(l.platform_update)},
                {"platform_logout", bool(l.platform_logout)}, {"set_new_user", bool(l.set_new_user)},
                {"account_reset", bool(l.account_reset)}, {"clipboard", bool(l.clipboard)}});
  }
  {
    const auto& l = ns_network::nickname_viewer_links::instance();
    // The viewer and the change popup each have a table of their own, though their headers sit
    // side by side. Joining the clipboard here does nothing for the popup's sub_goods slot, which
    // the next block reports.
    add(out, "nickname_viewer_links", {{"set_clipboard", bool(l.set_clipboard)}});
  }
  {
    const auto& l = ns_network::nickname_change_links::instance();
    // sub_goods stands alone in its table, so this group is either wholly joined or wholly empty.
    add(out, "nickname_change_links", {{"sub_goods", bool(l.sub_goods)}});
  }
  {
    // connect_basic_info gets this table through the same links() call and assigns to its members
    // directly, with no copy to give back, so its changes are visible here at once.
    const auto& l = game_connect_mgr::instance().links();
    // has_hero occurs in three tables: here, in chemistry_links and in scene_map_links.
    // connect_hero_links fills all three, but in three different steps, so dropping one step would
    // turn just one of the rows false.
    add(out, "game_connect_links", {{"has_hero", bool(l.has_hero)}, {"add_hero", bool(l.add_hero)},
                {"guild_my_team", bool(l.guild_my_team)}, {"str_reward", bool(l.str_reward)},
                {"goods_each_get", bool(l.goods_each_get)}});
  }
  {
    const auto& l = ns_game::util_packet_retrieve::links();
    // The label settings_row_links does not occur in the accessor, which is
    // util_packet_retrieve::links(). To find the owner of these two slots, follow the call on the
    // line above instead of the label.
    add(out, "settings_row_links", {{"load_last_played_stage_index", bool(l.load_last_played_stage_index)},
                {"load_last_played_guild_stage_index", bool(l.load_last_played_guild_stage_index)}});
  }
  {
    // One table gathers the refresh announcements for many kinds of goods, and each kind's own
    // connect function assigns its slot. A false row therefore points to one kind of goods and not
    // to the table as a whole.
    const auto& l = ns_goods::goods_store_links::instance();
    // Three rows are set by the connect files shown with this one: hero_free_refresh and
    // upgrade_ingredient_refresh by connect_hero_links, equipment_ingredient_refresh by
    // connect_ingredient_links. Each assigns a single member, so either function may run first
    // with the same outcome.
    add(out, "goods_store_links", {{"hero_free_refresh", bool(l.hero_free_refresh)},
                {"equipment_free_refresh", bool(l.equipment_free_refresh)},
                {"equipment_analyze_refresh", bool(l.equipment_analyze_refresh)},
                {"card_free_refresh", bool(l.card_free_refresh)},
                {"equipment_ingredient_refresh", bool(l.equipment_ingredient_refresh)},
                {"card_ingredient_refresh", bool(l.card_ingredient_refresh)},
                {"upgrade_ingredient_refresh", bool(l.upgrade_ingredient_refresh)},
                {"soul_stone_refresh", bool(l.soul_stone_refresh)},
                {"dungeon_key_refresh", bool(l.dungeon_key_refresh)}, {"mission_flag", bool(l.mission_flag)}});
  }
  {
    // Despite the similar name this is not the goods_store_links table above: these slots belong
    // to goods_mgr and are read through its links() call.
    const auto& l = ns_goods::goods_mgr::instance().links();
    // show_shop and show_ruby_shop are two slots, and the shortage popup is a third. All three
    // have rows, so one can see which ways out of a goods shortage are joined.
    add(out, "goods_mgr_links", {{"show_goods_shortage_popup", bool(l.show_goods_shortage_popup)},
                {"str_reward_name", bool(l.str_reward_name)}, {"show_shop", bool(l.show_shop)},
                {"show_ruby_shop", bool(l.show_ruby_shop)}});
  }
  {
    // This table carries lookups, display texts and unit queries together. Its rows can thus be
    // filled by several owners, and the group need not change from false to true all at once.
    const auto& l = ns_ability::ability_links::instance();
    // unit_team repeats a member name already reported under battle_mgr::unit_links, and
    // make_summon_data returns under unit_attack_links. Only the label makes these names unique in
    // the result, so it must not be dropped when rows are compared.
    add(out, "ability_links", {{"skill_index_of", bool(l.skill_index_of)}, {"buff_index_of", bool(l.buff_index_of)},
                {"equipment_sub_index_of", bool(l.equipment_sub_index_of)}, {"skill_row", bool(l.skill_row)},
                {"skill_name", bool(l.skill_name)}, {"str_prob", bool(l.str_prob)}, {"str_range", bool(l.str_range)},
                {"str_range_circle", bool(l.str_range_circle)}, {"str_target_type", bool(l.str_target_type)},
                {"check_add_range_type2", bool(l.check_add_range_type2)},
                {"is_attack_sub_weapon", bool(l.is_attack_sub_weapon)},
                {"make_summon_data", bool(l.make_summon_data)}, {"summon_ratio", bool(l.summon_ratio)},
                {"stat_name", bool(l.stat_name)}, {"unit_team", bool(l.unit_team)}, {"unit_id", bool(l.unit_id)},
                {"unit_exists", bool(l.unit_exists)}, {"roll_ability", bool(l.roll_ability)},
                {"show_lock_notice", bool(l.show_lock_notice)}});
  }
  {
    // Taking a reward ends in one of these slots, chosen by the kind of thing won. An empty slot
    // concerns that kind alone, which is why the kinds are reported one by one.
    const auto& l = ns_reward::reward_take_links::instance();
    // hero_add and hero_get come from connect_rewards. A true hero_add means the function is in
    // place, not that an add will succeed: it returns false when add_item gives no record.
    add(out, "reward_take_links", {{"hero_add", bool(l.hero_add)}, {"hero_get", bool(l.hero_get)},
                {"soldier_add", bool(l.soldier_add)}, {"is_soldier_full", bool(l.is_soldier_full)},
                {"equipment_add_copy", bool(l.equipment_add_copy)},
                {"equipment_make_add", bool(l.equipment_make_add)},
                {"equipment_hidden_add", bool(l.equipment_hidden_add)},
                {"equipment_hidden_list", bool(l.equipment_hidden_list)},
                {"equipment_hidden_index_of_item", bool(l.equipment_hidden_index_of_item)},
                {"is_equipment_full", bool(l.is_equipment_full)}, {"card_add", bool(l.card_add)},
                {"is_card_full", bool(l.is_card_full)}, {"trophy_add", bool(l.trophy_add)},
                {"trophy_take_random", bool(l.trophy_take_random)}, {"trophy_exists", bool(l.trophy_exists)},
                {"trophy_get", bool(l.trophy_get)}, {"story_note_push", bool(l.story_note_push)},
                {"story_note_has", bool(l.story_note_has)}, {"obj_make_add", bool(l.obj_make_add)},
                {"obj_make_has", bool(l.obj_make_has)}});
  }
  {
    const auto& l = ns_reward_box::reward_box_links::instance();
    // The one slot here opens a view, and testing it with bool(...) keeps the warehouse closed
    // while the report is made.
    add(out, "reward_box_links", {{"show_warehouse_reward_box", bool(l.show_warehouse_reward_box)}});
  }
  {
    const auto& l = ns_tactics::tactics_links::instance();
    // connect_chemistry_and_tactics sets owned_heroes, hero_lv and hero_name. The remaining three,
    // party_heroes and the two guild slots, are not touched by it, so after that step alone only
    // the first three rows are sure to be true.
    add(out, "tactics_links", {{"owned_heroes", bool(l.owned_heroes)}, {"hero_lv", bool(l.hero_lv)},
                {"hero_name", bool(l.hero_name)}, {"party_heroes", bool(l.party_heroes)},
                {"is_guild_my_region", bool(l.is_guild_my_region)},
                {"guild_party_heroes", bool(l.guild_party_heroes)}});
  }
  {
    // This is the table of ns_unit itself, as opposed to the one-slot battle_mgr::unit_links
    // higher up. It lies between units and the combat, view and buff code, hence its length.
    const auto& l = ns_unit::unit_links::instance();
    // buff_index_of_cooltime and cooltime_of_buff stand next to each other and read alike.
    // Swapping the two bool(...) values would still compile, as both are plain flags, and the
    // report would then blame the wrong slot.
    add(out, "unit_links", {{"check_skill_exception", bool(l.check_skill_exception)},
                {"bullet_indices_of", bool(l.bullet_indices_of)}, {"buff_using_ability", bool(l.buff_using_ability)},
                {"equipment_stats", bool(l.equipment_stats)}, {"do_before_dead", bool(l.do_before_dead)},
                {"do_after_revival", bool(l.do_after_revival)},
                {"use_ability_when_cooltime_end", bool(l.use_ability_when_cooltime_end)},
                {"status_restore", bool(l.status_restore)},
                {"buff_index_of_cooltime", bool(l.buff_index_of_cooltime)},
                {"cooltime_of_buff", bool(l.cooltime_of_buff)}, {"make_view", bool(l.make_view)},
                {"make_unit_attack", bool(l.make_unit_attack)}, {"make_unit_skill", bool(l.make_unit_skill)},
                {"skill_facts", bool(l.skill_facts)}, {"ability_cooltime_type", bool(l.ability_cooltime_type)},
                {"use_skill", bool(l.use_skill)}, {"is_dps_cooltime", bool(l.is_dps_cooltime)},
                {"hurt_dps", bool(l.hurt_dps)}, {"berserker_end", bool(l.berserker_end)},
                {"show_bomb_effect", bool(l.show_bomb_effect)}, {"show_skill_symbol", bool(l.show_skill_symbol)},
                {"dispatch_hero_skill_use", bool(l.dispatch_hero_skill_use)},
                {"dispatch_hero_revival", bool(l.dispatch_hero_revival)},
                {"last_played_stage_battle_type", bool(l.last_played_stage_battle_type)},
                {"make_equipment_sub_list", bool(l.make_equipment_sub_list)},
                {"ability_of_equipment_sub", bool(l.ability_of_equipment_sub)},
                {"skill_ability_index", bool(l.skill_ability_index)},
                {"global_buff_refresh_unit", bool(l.global_buff_refresh_unit)},
                {"global_buff_add", bool(l.global_buff_add)},
                {"soldier_wearer_hero_index", bool(l.soldier_wearer_hero_index)},
                {"reset_did_refresh_stat", bool(l.reset_did_refresh_stat)},
                {"dispatch_refresh_stat", bool(l.dispatch_refresh_stat)},
                {"use_ability_buff", bool(l.use_ability_buff)},
                {"make_hero_summon_data", bool(l.make_hero_summon_data)}});
  }
  {
    const auto& l = ns_bullet::bullet_links::instance();
    // hurt here is a slot of the bullet table, while the group hurt_links that follows is a table
    // of its own. bullet_links.hurt can be true with any of the hurt_links rows still false.
    add(out, "bullet_links", {{"hurt", bool(l.hurt)}, {"play_attack_sound", bool(l.play_attack_sound)},
                {"set_effect_bullet_none", bool(l.set_effect_bullet_none)}});
  }
  {
    const auto& l = ns_unit::hurt_links::instance();
    // Look-alike slots are listed side by side on purpose of completeness, not by mistake:
    // do_after_hurt and after_hurt are two members, and so are hurt_effect_default_type and
    // get_hurt_effect_type. Removing one as a duplicate would hide a slot.
    add(out, "hurt_links", {{"main_unit", bool(l.main_unit)}, {"is_boss", bool(l.is_boss)},
                {"monster_sub_type", bool(l.monster_sub_type)}, {"do_after_hurt", bool(l.do_after_hurt)},
                {"knock_back", bool(l.knock_back)}, {"refresh_hp_gauge", bool(l.refresh_hp_gauge)},
                {"set_twinkle", bool(l.set_twinkle)}, {"buff_shield_hurt", bool(l.buff_shield_hurt)},
                {"hurt_effect_default_type", bool(l.hurt_effect_default_type)},
                {"get_hurt_effect_type", bool(l.get_hurt_effect_type)}, {"make_effect", bool(l.make_effect)},
                {"make_damage_string", bool(l.make_damage_string)}, {"make_kill_string", bool(l.make_kill_string)},
                {"after_hurt", bool(l.after_hurt)}, {"after_attack", bool(l.after_attack)},
                {"side_units", bool(l.side_units)}, {"make_bullet", bool(l.make_bullet)},
                {"weapon_sub_type", bool(l.weapon_sub_type)}, {"make_attack_kind", bool(l.make_attack_kind)}});
  }
  {
    // ability_engine_links, ability_links and ability_use_links are three separate tables, the
    // first and last in ns_unit and the middle one in ns_ability, so the full label matters when a
    // row is looked up.
    const auto& l = ns_unit::ability_engine_links::instance();
    // Summoning is spread over count_summons, remove_summons, make_summon_record and
    // make_summon_unit. If only some of these are joined, the rows show which part is lacking,
    // where a single flag for summoning could not.
    add(out, "ability_engine_links", {{"use_ability", bool(l.use_ability)},
                {"ready_skill_equipment_sub", bool(l.ready_skill_equipment_sub)},
                {"make_buff_record", bool(l.make_buff_record)}, {"make_skill_record", bool(l.make_skill_record)},
                {"party_heroes", bool(l.party_heroes)}, {"worn_items", bool(l.worn_items)},
                {"set_abilities", bool(l.set_abilities)}, {"count_summons", bool(l.count_summons)},
                {"remove_summons", bool(l.remove_summons)}, {"make_summon_record", bool(l.make_summon_record)},
                {"make_summon_unit", bool(l.make_summon_unit)}, {"revive", bool(l.revive)},
                {"make_obj_from_bullet", bool(l.make_obj_from_bullet)}, {"camera_center_x", bool(l.camera_center_x)}});
  }
  {
    // Both this table and hero_links live in ns_unit::hero. This one is about stats and buffs, the
    // other is reported separately further down, and connect_hero_links assigns nothing in this
    // one.
    const auto& l = ns_unit::hero::hero_stat_links::instance();
    // global_buff_ability reads while add_global_skill and add_global_ability add, going by their
    // separate slots; none of the three implies another, so they are tested one at a time.
    add(out, "hero_stat_links", {{"worn_stats", bool(l.worn_stats)}, {"global_buff_ability", bool(l.global_buff_ability)},
                {"chemistry_buff", bool(l.chemistry_buff)}, {"reset_hero_part", bool(l.reset_hero_part)},
                {"add_global_skill", bool(l.add_global_skill)}, {"add_global_ability", bool(l.add_global_ability)},
                {"party_slots", bool(l.party_slots)}});
  }
  {
    const auto& l = ns_chemistry::chemistry_links::instance();
    // has_hero_store, has_hero and hero_row turn true with connect_chemistry_and_tactics. That
    // hero_row is filled does not promise data for a given hero: the function set there returns
    // nullopt for an index without a row.
    add(out, "chemistry_links", {{"party_of", bool(l.party_of)}, {"current_set_index", bool(l.current_set_index)},
                {"has_hero_store", bool(l.has_hero_store)}, {"has_hero", bool(l.has_hero)},
                {"hero_row", bool(l.hero_row)}, {"team_ability_ratio", bool(l.team_ability_ratio)},
                {"reset_global_part", bool(l.reset_global_part)}, {"add_global_buff", bool(l.add_global_buff)},
                {"reset_did_refresh_stat", bool(l.reset_did_refresh_stat)}});
  }
  {
    const auto& l = ns_stat::stat_format_links::instance();
    // str_stat and str_stat_range are distinct slots, as are str_name and str_buff_name. Since the
    // text of a row is typed by hand, copying a neighbour and changing only one half of the pair
    // would report the wrong member under a believable name.
    add(out, "stat_format_links", {{"str_name", bool(l.str_name)}, {"str_stat", bool(l.str_stat)},
                {"str_stat_range", bool(l.str_stat_range)}, {"str_diff_color", bool(l.str_diff_color)},
                {"convert_value_for_viewing", bool(l.convert_value_for_viewing)},
                {"get_stat_icon", bool(l.get_stat_icon)}, {"str_buff_name", bool(l.str_buff_name)},
                {"str_percent", bool(l.str_percent)}});
  }
  {
    const auto& l = ns_stat_detail::stat_detail_links::instance();
    // stat_detail_links and stat_format_links begin alike but have different owners,
    // ns_stat_detail and ns_stat, and are filled independently.
    add(out, "stat_detail_links", {{"refresh_unit", bool(l.refresh_unit)}, {"scene_name", bool(l.scene_name)}});
  }
  {
    // The table is declared with the setting scene, in ns_card_ui, and not with the card links;
    // card_links is reported in a block of its own.
    const auto& l = ns_card_ui::setting_scene_links::instance();
    add(out, "setting_scene_links", {{"stage_name", bool(l.stage_name)}});
  }
  {
    const auto& l = ns_battle_stat::battle_stat_links::instance();
    // connect_hero_screen_links sets show_soldier_overview and show_hero_manage. read_unit,
    // get_pic and unit_name are left alone by it, so the statistics can be able to open a screen
    // while their own data slots still read false.
    add(out, "battle_stat_links", {{"read_unit", bool(l.read_unit)}, {"get_pic", bool(l.get_pic)},
                {"unit_name", bool(l.unit_name)}, {"show_soldier_overview", bool(l.show_soldier_overview)},
                {"show_hero_manage", bool(l.show_hero_manage)}});
  }
  {
    const auto& l = map::world_map_links::instance();
    // The dungeon, the dark eye and the infinity tower each have their own stage index setter. A
    // mode that is not joined thus shows as one false row and leaves the other two unaffected.
    add(out, "world_map_links", {{"set_dungeon_stage_index", bool(l.set_dungeon_stage_index)},
                {"set_dark_eye_stage_index", bool(l.set_dark_eye_stage_index)},
                {"set_infinity_tower_stage_index", bool(l.set_infinity_tower_stage_index)},
                {"has_recipe", bool(l.has_recipe)}, {"set_recipe_stage", bool(l.set_recipe_stage)},
                {"is_boss", bool(l.is_boss)}, {"check_clear_prev_stage", bool(l.check_clear_prev_stage)}});
  }
  {
    const auto& l = map::stage_info_links::instance();
    // has_story_note and push_story_note are a query and a change on the same subject. Reading
    // them as flags asks for no note and stores none.
    add(out, "stage_info_links", {{"has_story_note", bool(l.has_story_note)},
                {"push_story_note", bool(l.push_story_note)}, {"send_reward_receive", bool(l.send_reward_receive)}});
  }
  {
    const auto& l = map::map_mgr_links::instance();
    // guild_last_played_stage_index has a set_ twin here, and the same reader name comes back
    // under battle_frame_links. Filling the map's slot does not fill the battle frame's, so both
    // rows need to be looked at.
    add(out, "map_mgr_links",
        {{"guild_last_played_stage_index", bool(l.guild_last_played_stage_index)},
         {"set_guild_last_played_stage_index", bool(l.set_guild_last_played_stage_index)},
         {"guild_last_played_stage_data", bool(l.guild_last_played_stage_data)},
         {"party_add_exp", bool(l.party_add_exp)},
         {"is_story_seen", bool(l.is_story_seen)},
         {"start_story", bool(l.start_story)},
         {"str_story_num", bool(l.str_story_num)},
         {"monster_type", bool(l.monster_type)}});
  }
  {
    const auto& l = map::stage_connect_links::instance();
    // These two slots serve the stage connection only; the daily counters of other tables, such as
    // daily_mission_add in hero_links, are reported with their own groups.
    add(out, "stage_connect_links", {{"add_daily_stage_clear", bool(l.add_daily_stage_clear)},
                {"refresh_mail_count", bool(l.refresh_mail_count)}});
  }
  {
    // By far the longest table in the report, as the map scene reaches into most other subsystems.
    // Four of its slots are set by the hero files: has_hero and cinema_intro_heroes in
    // connect_hero_kinds, hero_show_all and soldier_show_manage in connect_hero_screen_links.
    const auto& l = ns_scene_map::scene_map_links::instance();
    // Rows with a common prefix are not all adjacent. Most guild_ rows come first, but
    // guild_viewing_stage_index, guild_show_overview, guild_show_my_region and guild_show_ranking
    // stand near the end, so look through the whole group before adding a row that may already be
    // there.
    add(out, "scene_map_links",
        {{"guild_enable_get", bool(l.guild_enable_get)},
         {"guild_send_basic_query", bool(l.guild_send_basic_query)},
         {"guild_season_result_get", bool(l.guild_season_result_get)},
         {"guild_board_count_get", bool(l.guild_board_count_get)},
         {"guild_reward_daily_refresh", bool(l.guild_reward_daily_refresh)},
         {"guild_battle_end", bool(l.guild_battle_end)},
         {"guild_set_battle_result", bool(l.guild_set_battle_result)},
         {"guild_start_battle_result_get_timer", bool(l.guild_start_battle_result_get_timer)},
         {"guild_my_team", bool(l.guild_my_team)},
         {"guild_region_owner", bool(l.guild_region_owner)},
         {"guild_set_mode", bool(l.guild_set_mode)},
         {"guild_show_board", bool(l.guild_show_board)},
         {"guild_show_select_popup", bool(l.guild_show_select_popup)},
         {"guild_my_region_hero", bool(l.guild_my_region_hero)},
         {"guild_party_counts", bool(l.guild_party_counts)},
         {"guild_region_user_name", bool(l.guild_region_user_name)},
         {"guild_flag_path", bool(l.guild_flag_path)},
         {"guild_stage_reward_text", bool(l.guild_stage_reward_text)},
         {"guild_str_my_grade", bool(l.guild_str_my_grade)},
         {"guild_str_my_team_name", bool(l.guild_str_my_team_name)},
         {"guild_my_region_count", bool(l.guild_my_region_count)},
         {"guild_region_count", bool(l.guild_region_count)},
         {"guild_rank", bool(l.guild_rank)},
         {"guild_team_symbol", bool(l.guild_team_symbol)},
         {"guild_make_stage_buff_items", bool(l.guild_make_stage_buff_items)},
         {"guild_symbol_buff", bool(l.guild_symbol_buff)},
         {"guild_show_buff_stage_overview", bool(l.guild_show_buff_stage_overview)},
         {"stat_name_brief", bool(l.stat_name_brief)},
         {"pvp_end", bool(l.pvp_end)},
         {"pvp_set_result", bool(l.pvp_set_result)},
         {"pvp_reward_get", bool(l.pvp_reward_get)},
         {"pvp_show_select_popup", bool(l.pvp_show_select_popup)},
         {"dungeon_index_list", bool(l.dungeon_index_list)},
         {"dungeon_scene_of_stage", bool(l.dungeon_scene_of_stage)},
         {"dungeon_stage_index", bool(l.dungeon_stage_index)},
         {"dungeon_name", bool(l.dungeon_name)},
         {"dungeon_check_clear_prev_stage", bool(l.dungeon_check_clear_prev_stage)},
         {"dungeon_show_select_popup", bool(l.dungeon_show_select_popup)},
         {"dark_eye_index_list", bool(l.dark_eye_index_list)},
         {"dark_eye_scene_of_stage", bool(l.dark_eye_scene_of_stage)},
         {"dark_eye_name", bool(l.dark_eye_name)},
         {"dark_eye_check_clear_prev_stage", bool(l.dark_eye_check_clear_prev_stage)},
         {"dark_eye_show_select_popup", bool(l.dark_eye_show_select_popup)},
         {"infinity_tower_check_enable", bool(l.infinity_tower_check_enable)},
         {"infinity_tower_show_select_popup", bool(l.infinity_tower_show_select_popup)},
         {"shop_purchase_info_get", bool(l.shop_purchase_info_get)},
         {"shop_goods_period_refresh", bool(l.shop_goods_period_refresh)},
         {"ad_init", bool(l.ad_init)},
         {"ad_refresh", bool(l.ad_refresh)},
         {"attendance_refresh", bool(l.attendance_refresh)},
         {"mission_daily_refresh", bool(l.mission_daily_refresh)},
         {"message_box_count_get", bool(l.message_box_count_get)},
         {"review_check_show_request", bool(l.review_check_show_request)},
         {"story_note_total_count", bool(l.story_note_total_count)},
         {"story_note_count", bool(l.story_note_count)},
         {"show_particle_appear", bool(l.show_particle_appear)},
         {"make_talk_icon", bool(l.make_talk_icon)},
         {"refresh_guild_team_buffs", bool(l.refresh_guild_team_buffs)},
         {"offline_take_reward", bool(l.offline_take_reward)},
         {"offline_mode_set", bool(l.offline_mode_set)},
         {"has_hero", bool(l.has_hero)},
         {"make_menu_unit", bool(l.make_menu_unit)},
         {"make_boss_unit", bool(l.make_boss_unit)},
         {"unit_width", bool(l.unit_width)},
         {"party_hero_highest_lv", bool(l.party_hero_highest_lv)},
         {"hero_show_all", bool(l.hero_show_all)},
         {"equipment_show_manage", bool(l.equipment_show_manage)},
         {"card_show_manage", bool(l.card_show_manage)},
         {"card_show_manage_guild", bool(l.card_show_manage_guild)},
         {"soldier_show_manage", bool(l.soldier_show_manage)},
         {"pick_shop_show_manage", bool(l.pick_shop_show_manage)},
         {"shop_show_package", bool(l.shop_show_package)},
         {"shop_event_refresh", bool(l.shop_event_refresh)},
         {"guild_viewing_stage_index", bool(l.guild_viewing_stage_index)},
         {"guild_show_overview", bool(l.guild_show_overview)},
         {"guild_show_my_region", bool(l.guild_show_my_region)},
         {"guild_show_ranking", bool(l.guild_show_ranking)},
         {"message_box_alarm_count", bool(l.message_box_alarm_count)},
         {"mission_take_enable_count", bool(l.mission_take_enable_count)},
         {"obj_make_new_count", bool(l.obj_make_new_count)},
         {"free_pick_count", bool(l.free_pick_count)},
         {"cinema_intro_heroes", bool(l.cinema_intro_heroes)},
         {"warehouse_show_manage", bool(l.warehouse_show_manage)},
         {"party_show_manage", bool(l.party_show_manage)},
         {"attendance_show_notice", bool(l.attendance_show_notice)},
         {"story_show_manage", bool(l.story_show_manage)},
         {"build_shop_banner", bool(l.build_shop_banner)}});
  }
  {
    const auto& l = ns_reward::reward_name_links::instance();
    // hero_name and hero_free_name are set together in connect_rewards. ingredient_name and
    // ingredient_name_value are two members, so the longer name is not a variant spelling of the
    // shorter one and both rows must stay.
    add(out, "reward_name_links", {{"hero_name", bool(l.hero_name)}, {"hero_free_name", bool(l.hero_free_name)},
                {"soldier_name", bool(l.soldier_name)}, {"equipment_name", bool(l.equipment_name)},
                {"equipment_free_name", bool(l.equipment_free_name)},
                {"equipment_free_symbol", bool(l.equipment_free_symbol)},
                {"equipment_analyze_name", bool(l.equipment_analyze_name)},
                {"equipment_analyze_pic", bool(l.equipment_analyze_pic)},
                {"equipment_type_name", bool(l.equipment_type_name)},
                {"equipment_base_name", bool(l.equipment_base_name)},
                {"hidden_base_equipment", bool(l.hidden_base_equipment)}, {"card_name", bool(l.card_name)},
                {"card_free_name", bool(l.card_free_name)}, {"ingredient_name", bool(l.ingredient_name)},
                {"ingredient_pic", bool(l.ingredient_pic)}, {"ingredient_name_value", bool(l.ingredient_name_value)},
                {"recipe_reward", bool(l.recipe_reward)}, {"trophy_list_exists", bool(l.trophy_list_exists)},
                {"story_note_name", bool(l.story_note_name)}});
  }
  {
    // The slots here open views for a reward, whereas reward_name_links above supplies texts. A
    // reward kind may thus have its name joined and its overview still empty, or the other way
    // round.
    const auto& l = ns_reward::reward_overview_links::instance();
    // show_hero_free is the slot connect_rewards sets, leading to show_pick_free.
    // show_stage_select and show_dungeon_select appear again under party_warning_links, as slots
    // of another table with flags of their own.
    add(out, "reward_overview_links", {{"show_hero_free", bool(l.show_hero_free)},
                {"show_equipment", bool(l.show_equipment)}, {"show_equipment_free", bool(l.show_equipment_free)},
                {"show_equipment_hidden", bool(l.show_equipment_hidden)},
                {"show_equipment_have", bool(l.show_equipment_have)}, {"show_card_free", bool(l.show_card_free)},
                {"show_trophy", bool(l.show_trophy)}, {"show_trophy_random", bool(l.show_trophy_random)},
                {"is_story_note_owned", bool(l.is_story_note_owned)},
                {"show_story_note_viewer", bool(l.show_story_note_viewer)},
                {"show_story_note_overview", bool(l.show_story_note_overview)},
                {"show_obj_make", bool(l.show_obj_make)},
                {"show_equipment_disassemble", bool(l.show_equipment_disassemble)},
                {"show_card_disassemble", bool(l.show_card_disassemble)},
                {"show_warehouse_obj_make", bool(l.show_warehouse_obj_make)},
                {"show_stage_select", bool(l.show_stage_select)}, {"move_map_to_stage", bool(l.move_map_to_stage)},
                {"show_dungeon_select", bool(l.show_dungeon_select)}, {"show_pvp_select", bool(l.show_pvp_select)},
                {"guild_enable", bool(l.guild_enable)}, {"guild_mode_off", bool(l.guild_mode_off)},
                {"has_guild_team", bool(l.has_guild_team)}, {"str_stage_name", bool(l.str_stage_name)},
                {"str_dungeon_name", bool(l.str_dungeon_name)}});
  }
  {
    const auto& l = ns_reward::reward_gacha_links::instance();
    // stage, stage_record and stage_gold are three slots with a shared beginning. A lookup in the
    // result should compare the whole name, since matching on the beginning
    // reward_gacha_links.stage would hit all three.
    add(out, "reward_gacha_links", {{"stage", bool(l.stage)}, {"stage_record", bool(l.stage_record)},
                {"stage_gold", bool(l.stage_gold)}, {"add_reward", bool(l.add_reward)},
                {"map_reward_take", bool(l.map_reward_take)}});
  }
  {
    // This struct, ns_unit::hero::hero_links, holds what hero code asks of others. It is not the
    // same thing as connect_hero_links, which mostly fills the tables of other subsystems.
    const auto& l = ns_unit::hero::hero_links::instance();
    // hero_links.cpp sets just one slot of this table, str_upgrade_ingredient_name, in
    // connect_materials. The other rows do not turn true through connect_hero_links, so false
    // values here after that call say nothing against it.
    add(out, "hero_links", {{"refresh_stat", bool(l.refresh_stat)}, {"refresh_global_buff", bool(l.refresh_global_buff)},
                {"make_factory", bool(l.make_factory)}, {"has_wear_store", bool(l.has_wear_store)},
                {"has_party_store", bool(l.has_party_store)}, {"is_party", bool(l.is_party)},
                {"mission_set_value", bool(l.mission_set_value)}, {"daily_mission_add", bool(l.daily_mission_add)},
                {"str_level", bool(l.str_level)},
                {"str_upgrade_ingredient_name", bool(l.str_upgrade_ingredient_name)},
                {"shop_row", bool(l.shop_row)}, {"show_pick_shop_hero", bool(l.show_pick_shop_hero)},
                {"current_set", bool(l.current_set)}, {"party_place", bool(l.party_place)}});
  }
  {
    const auto& l = ns_unit::unit_view_links::instance();
    // show_buff_particle and hide_buff_particle belong together: with the first joined and the
    // second empty there would be a way to show the particle but none to hide it through this
    // table, and the two rows make that visible.
    add(out, "unit_view_links", {{"buff_row", bool(l.buff_row)}, {"unit_row", bool(l.unit_row)},
                {"show_effect", bool(l.show_effect)}, {"show_skill_symbol", bool(l.show_skill_symbol)},
                {"show_appear_particle", bool(l.show_appear_particle)},
                {"show_buff_particle", bool(l.show_buff_particle)},
                {"hide_buff_particle", bool(l.hide_buff_particle)}});
  }
  {
    const auto& l = ns_equipment::equipment_links::instance();
    // refresh_hero is set by connect_worn_item_refresh, the first step of connect_hero_links.
    // wearer and equip_get are not set there, so knowing how to refresh a hero does not mean the
    // table can already tell who wears an item.
    add(out, "equipment_links", {{"shop_row", bool(l.shop_row)}, {"mission_set_value", bool(l.mission_set_value)},
                {"wearer", bool(l.wearer)}, {"equip_get", bool(l.equip_get)},
                {"refresh_hero", bool(l.refresh_hero)}, {"reinforcement_prob", bool(l.reinforcement_prob)}});
  }
  {
    // A registration list read like links: one row per owner.
    const auto& l = ns_platform::logout_resets::instance();
    using o = ns_platform::logout_resets;
    // has_reset already answers yes or no, so there is no bool(...) around it. The owners are
    // picked by enumerator and their labels typed beside them; a further owner would have to be
    // added here by hand to be reported.
    add(out, "logout_resets", {{"TACTICS", l.has_reset(o::TACTICS)}, {"CHAT", l.has_reset(o::CHAT)},
                {"DARK_EYE", l.has_reset(o::DARK_EYE)}});
  }
  {
    // Card code asks for shop, mission, guild and stage facts through this table. They come from
    // different subsystems, so the rows are best read by topic and not as one block that is on or
    // off.
    const auto& l = ns_card::card_links::instance();
    // The guild rows are split: most stand together in the middle, and guild_unequip_all closes
    // the list. guild_reset_slot and guild_party_get are also names in party_links, where they are
    // separate slots with separate flags.
    add(out, "card_links", {{"is_boss_monster", bool(l.is_boss_monster)}, {"reset_card_part", bool(l.reset_card_part)},
                {"add_card_buff", bool(l.add_card_buff)}, {"reset_did_refresh_stat", bool(l.reset_did_refresh_stat)},
                {"shop_row", bool(l.shop_row)}, {"mission_set_value", bool(l.mission_set_value)},
                {"guild_viewing_stage_index", bool(l.guild_viewing_stage_index)},
                {"convert_stage_index_using_my_region", bool(l.convert_stage_index_using_my_region)},
                {"guild_is_equipped", bool(l.guild_is_equipped)}, {"guild_stage_of", bool(l.guild_stage_of)},
                {"guild_slot_of", bool(l.guild_slot_of)}, {"guild_inventory_at", bool(l.guild_inventory_at)},
                {"guild_check_equip_set_enable", bool(l.guild_check_equip_set_enable)},
                {"guild_equip_set", bool(l.guild_equip_set)}, {"guild_reset_slot", bool(l.guild_reset_slot)},
                {"guild_party_get", bool(l.guild_party_get)}, {"str_stage_name", bool(l.str_stage_name)},
                {"reinforcement_prob", bool(l.reinforcement_prob)},
                {"use_ability_using_card", bool(l.use_ability_using_card)},
                {"boss_ingredient_index", bool(l.boss_ingredient_index)},
                {"guild_unequip_all", bool(l.guild_unequip_all)}});
  }
  {
    const auto& l = ns_skill::skill_links::instance();
    // connect_rewards puts hero_name_of into this hero_name and into the one of reward_name_links,
    // so the two rows turn true in the same step. soldier_name also exists in both tables, but
    // that step sets neither.
    add(out, "skill_links", {{"hero_name", bool(l.hero_name)}, {"soldier_name", bool(l.soldier_name)}});
  }
  {
    const auto& l = ns_unit::buff_links::instance();
    // Several slots form on and off pairs: clocking with unclocking, berserker_start with
    // berserker_end, and the poison gauge with the normal one. A pair with a single true row has a
    // way into a state and no way back through this table.
    add(out, "buff_links", {{"buff_show", bool(l.buff_show)},
                {"set_hp_gauge_poison", bool(l.set_hp_gauge_poison)},
                {"set_hp_gauge_normal", bool(l.set_hp_gauge_normal)},
                {"show_curse_gauge", bool(l.show_curse_gauge)},
                {"clocking", bool(l.clocking)},
                {"unclocking", bool(l.unclocking)},
                {"refresh_model_speed", bool(l.refresh_model_speed)},
                {"pos_type_origin", bool(l.pos_type_origin)},
                {"pos_y_change", bool(l.pos_y_change)},
                {"check_pos_x_exception", bool(l.check_pos_x_exception)},
                {"set_state_hurt", bool(l.set_state_hurt)},
                {"reset_target", bool(l.reset_target)},
                {"recover_status", bool(l.recover_status)},
                {"is_knock_back_enable", bool(l.is_knock_back_enable)},
                {"berserker_start", bool(l.berserker_start)},
                {"berserker_end", bool(l.berserker_end)}});
  }
  {
    const auto& l = ns_unit::skill_target_links::instance();
    // attack_candidates and other_candidates are separate slots, so target search can be joined
    // for one and empty for the other. The flags tell which, without a search being run.
    add(out, "skill_target_links", {{"attack_candidates", bool(l.attack_candidates)},
                {"other_candidates", bool(l.other_candidates)},
                {"make_target_data", bool(l.make_target_data)},
                {"leader_index", bool(l.leader_index)},
                {"skill_index", bool(l.skill_index)},
                {"skill_cooltime", bool(l.skill_cooltime)},
                {"is_skill_use_enable", bool(l.is_skill_use_enable)},
                {"set_state_skill", bool(l.set_state_skill)},
                {"tactics_find", bool(l.tactics_find)}});
  }
  {
    const auto& l = ns_skill_obj::skill_obj_links::instance();
    // The table's namespace is ns_skill_obj, unlike the neighbours in ns_unit; after_skill_sub is
    // the only slot reported for it.
    add(out, "skill_obj_links", {{"after_skill_sub", bool(l.after_skill_sub)}});
  }
  {
    const auto& l = ns_unit::skill_use_links::instance();
    // unit_skill and make_unit_skill are two slots, and make_unit_skill is a name in unit_links as
    // well. random_boss_index likewise returns under unit_skill_links, so a fix to one table's
    // joining has to be checked against the other table's row.
    add(out, "skill_use_links", {{"unit_skill", bool(l.unit_skill)},
                {"make_unit_skill", bool(l.make_unit_skill)},
                {"attack_using_skill", bool(l.attack_using_skill)},
                {"add_skill_wating_cooltime", bool(l.add_skill_wating_cooltime)},
                {"random_normal_monster_index", bool(l.random_normal_monster_index)},
                {"random_boss_index", bool(l.random_boss_index)}});
  }
  {
    const auto& l = ns_unit::ability_use_links::instance();
    // use_skill is also a slot of unit_links. Here it stands beside use_buff and use_make, one
    // slot for each way an ability can be used, and one of them can be empty while the rest work.
    add(out, "ability_use_links", {{"use_skill", bool(l.use_skill)}, {"use_buff", bool(l.use_buff)},
                {"use_make", bool(l.use_make)}, {"attack_equipment_sub", bool(l.attack_equipment_sub)}});
  }
  {
    const auto& l = ns_unit::unit_skill_links::instance();
    // Separate slots make monster summons and game object summons. dungeon_last_played_lv and
    // infinity_tower_floor are names that stage_select_links has too, so the mode code has to fill
    // them in both places for both rows to be true.
    add(out, "unit_skill_links", {{"skill_bullet_pos_list", bool(l.skill_bullet_pos_list)},
                {"infinity_tower_floor", bool(l.infinity_tower_floor)},
                {"team_ability_ratio", bool(l.team_ability_ratio)}, {"unit_list", bool(l.unit_list)},
                {"make_monster_summon", bool(l.make_monster_summon)},
                {"make_game_obj_summon", bool(l.make_game_obj_summon)},
                {"random_boss_index", bool(l.random_boss_index)}, {"slime_indices", bool(l.slime_indices)},
                {"pickable_hero_indices", bool(l.pickable_hero_indices)},
                {"dungeon_last_played_lv", bool(l.dungeon_last_played_lv)}});
  }
  {
    const auto& l = ns_unit::soldier::soldier_record_links::instance();
    // send_job_change and send_lock_set are tested for presence only, so taking stock sends
    // nothing to the server. The server_error slot is this table's own and not the one reported
    // first under scene_links.
    add(out, "soldier_record_links", {{"refresh_stat", bool(l.refresh_stat)}, {"lv_using_dungeon", bool(l.lv_using_dungeon)},
                {"is_party", bool(l.is_party)}, {"save_my_store", bool(l.save_my_store)},
                {"send_job_change", bool(l.send_job_change)}, {"send_lock_set", bool(l.send_lock_set)},
                {"server_error", bool(l.server_error)}, {"noti_toggle_lock", bool(l.noti_toggle_lock)},
                {"event_refresh_item", bool(l.event_refresh_item)}});
  }
  {
    const auto& l = ns_unit::unit_kind_links::instance();
    // use_ability and use_ability_skill are different members, and use_ability is found under
    // ability_engine_links too. The same holds for the two add_team_wide rows: abilities and stat
    // buffs are joined separately.
    add(out, "unit_kind_links", {{"add_skill_abilities", bool(l.add_skill_abilities)},
                {"passive_ability_of_skill", bool(l.passive_ability_of_skill)},
                {"add_team_wide_abilities", bool(l.add_team_wide_abilities)},
                {"add_team_wide_stat_buffs", bool(l.add_team_wide_stat_buffs)}, {"use_ability", bool(l.use_ability)},
                {"use_ability_skill", bool(l.use_ability_skill)}, {"start_berserker", bool(l.start_berserker)}});
  }
  {
    // Soldiers have three tables in this report: soldier_record_links above, this one for the
    // store and soldier_mgr_links further down. They are separate singletons, so one can be
    // complete while another is empty.
    const auto& l = ns_unit::soldier::soldier_store_links::instance();
    add(out, "soldier_store_links", {{"send_add", bool(l.send_add)}, {"send_exp_add", bool(l.send_exp_add)},
                {"event_inventory_refresh", bool(l.event_inventory_refresh)}});
  }
  {
    const auto& l = ns_party::party_links::instance();
    // The rows follow one another on a single line, so a change touches the whole line; take care
    // to alter text and member together. Dungeon and dark eye have both a locked and an enter row,
    // while the infinity tower has only a locked row.
    add(out, "party_links", {{"is_my_region", bool(l.is_my_region)}, {"convert_stage_index_using_my_region", bool(l.convert_stage_index_using_my_region)}, {"region_party", bool(l.region_party)}, {"region_of_hero", bool(l.region_of_hero)}, {"guild_check_set_enable", bool(l.guild_check_set_enable)}, {"guild_set", bool(l.guild_set)}, {"guild_reset_slot", bool(l.guild_reset_slot)}, {"is_card_in_region_deck", bool(l.is_card_in_region_deck)}, {"arena_set_name", bool(l.arena_set_name)}, {"str_stage_name", bool(l.str_stage_name)}, {"soldier_slots", bool(l.soldier_slots)}, {"soldier_holder", bool(l.soldier_holder)}, {"soldier_add_exp", bool(l.soldier_add_exp)}, {"soldier_save", bool(l.soldier_save)}, {"soldier_reset_scene", bool(l.soldier_reset_scene)}, {"soldier_retrieve", bool(l.soldier_retrieve)}, {"soldier_refresh_global_buff", bool(l.soldier_refresh_global_buff)}, {"soldier_check_warning", bool(l.soldier_check_warning)}, {"reset_global_part", bool(l.reset_global_part)}, {"add_global_buff", bool(l.add_global_buff)}, {"hero_unit_id", bool(l.hero_unit_id)}, {"dispatch_refresh_stat", bool(l.dispatch_refresh_stat)}, {"reset_did_refresh_stat", bool(l.reset_did_refresh_stat)}, {"guild_party_get", bool(l.guild_party_get)}, {"is_special_place_locked", bool(l.is_special_place_locked)}, {"is_dungeon_locked", bool(l.is_dungeon_locked)}, {"is_dark_eye_locked", bool(l.is_dark_eye_locked)}, {"is_infinity_tower_locked", bool(l.is_infinity_tower_locked)}, {"dungeon_enter", bool(l.dungeon_enter)}, {"dark_eye_enter", bool(l.dark_eye_enter)}});
  }
  {
    const auto& l = ns_global_buff::global_buff_links::instance();
    // Each source of team-wide buffs has its own refresh slot, among them heroes, soldiers,
    // equipment, cards and trophies. A false row thus names the source that would have no refresh
    // function to call.
    add(out, "global_buff_links", {{"maker_leader_index", bool(l.maker_leader_index)},
                {"unit_sub_type", bool(l.unit_sub_type)}, {"compute_chemistry", bool(l.compute_chemistry)},
                {"refresh_heroes", bool(l.refresh_heroes)}, {"refresh_soldiers", bool(l.refresh_soldiers)},
                {"refresh_equipment", bool(l.refresh_equipment)}, {"refresh_cards", bool(l.refresh_cards)},
                {"refresh_trophies", bool(l.refresh_trophies)}, {"refresh_chemistry", bool(l.refresh_chemistry)},
                {"refresh_guild_connect", bool(l.refresh_guild_connect)},
                {"refresh_guild_stage", bool(l.refresh_guild_stage)}});
  }
  {
    // This is the second table with a make_summon_data slot, after ability_links. Attacks and
    // ability records are joined separately, and each has to be given its own function.
    const auto& l = ns_unit::unit_attack_links::instance();
    add(out, "unit_attack_links", {{"monster_list", bool(l.monster_list)},
                {"make_summon_data", bool(l.make_summon_data)},
                {"monster_pos_type", bool(l.monster_pos_type)},
                {"martin_index_list", bool(l.martin_index_list)}});
  }
  {
    const auto& l = ns_obj_make::obj_make_links::instance();
    // Only one slot to report: obj_make_links.condition_set_info. The select popup of the same
    // subsystem has its own table, listed later as obj_make_select_links.
    add(out, "obj_make_links", {{"condition_set_info", bool(l.condition_set_info)}});
  }
  {
    const auto& l = ns_unit::soldier::soldier_mgr_links::instance();
    // is_party, refresh_global_buff and make_factory are names hero_links uses as well. The
    // soldier versions are set on this table, so a true hero row cannot stand in for a false
    // soldier row.
    add(out, "soldier_mgr_links", {{"current_party", bool(l.current_party)}, {"is_party", bool(l.is_party)},
                {"refresh_global_buff", bool(l.refresh_global_buff)}, {"mission_set_value", bool(l.mission_set_value)},
                {"refresh_ability", bool(l.refresh_ability)}, {"refresh_buff_stat", bool(l.refresh_buff_stat)},
                {"make_factory", bool(l.make_factory)}});
  }
  {
    const auto& l = ns_team::team_make_links::instance();
    // Normal and tower battles have separate slots for making soldier data. With one of them
    // empty, the rows show which of the two kinds of battle is affected.
    add(out, "team_make_links", {{"make_soldier_normal_data", bool(l.make_soldier_normal_data)},
                {"make_soldier_tower_data", bool(l.make_soldier_tower_data)},
                {"soldier_pos_type", bool(l.soldier_pos_type)}});
  }
  {
    const auto& l = ns_team::reserved_mode_links::instance();
    // Each slot here stands for a whole battle mode and not for one question about it, so a false
    // row marks the entire mode as not joined at this point.
    add(out, "reserved_mode_links", {{"dark_eye", bool(l.dark_eye)}, {"dungeon", bool(l.dungeon)},
                {"infinity_tower", bool(l.infinity_tower)}});
  }
  {
    const auto& l = ns_scene_ingame::battle_frame_links::instance();
    // show_soldier_overview_have is set by connect_hero_screen_links with the same action as
    // battle_stat_links.show_soldier_overview. The two member names differ, so searching the
    // report for one of them does not find the other.
    add(out, "battle_frame_links", {{"reset_init", bool(l.reset_init)}, {"joker_use", bool(l.joker_use)},
                {"pop_dead_unit_revival_data", bool(l.pop_dead_unit_revival_data)}, {"revival", bool(l.revival)},
                {"mission_count_monster", bool(l.mission_count_monster)},
                {"guild_last_played_stage_index", bool(l.guild_last_played_stage_index)},
                {"dungeon_banner", bool(l.dungeon_banner)}, {"infinity_tower_banner", bool(l.infinity_tower_banner)},
                {"guild_banner", bool(l.guild_banner)},
                {"show_soldier_overview_have", bool(l.show_soldier_overview_have)}});
  }
  {
    const auto& l = map::stage_select::party_set::party_set_links::instance();
    // Three names are easily confused: start_refresh, start_refresh_dungeon and
    // dungeon_start_refresh. All are separate members of this table, as the separate bool(...)
    // reads show, so neither of the last two may be dropped as a repeat of the other.
    add(out, "party_set_links", {{"has_stage", bool(l.has_stage)}, {"bg_set_scene", bool(l.bg_set_scene)},
                {"bg_set_stage", bool(l.bg_set_stage)}, {"field_set_scene", bool(l.field_set_scene)},
                {"field_set_stage", bool(l.field_set_stage)}, {"start_refresh", bool(l.start_refresh)},
                {"start_refresh_dungeon", bool(l.start_refresh_dungeon)},
                {"start_refresh_infinity_tower", bool(l.start_refresh_infinity_tower)},
                {"start_button", bool(l.start_button)}, {"dungeon_start_refresh", bool(l.dungeon_start_refresh)},
                {"dark_eye_start_refresh", bool(l.dark_eye_start_refresh)},
                {"pvp_basic_is_play_enable", bool(l.pvp_basic_is_play_enable)},
                {"make_hero_sort", bool(l.make_hero_sort)}});
  }
  {
    const auto& l = ns_team::side_links::instance();
    // make_maker and make_positioner are factories for parts of a side; testing them builds
    // neither. They are reported apart from battle_mgr::team_links, whose slots make the teams.
    add(out, "side_links", {{"make_soldier_list", bool(l.make_soldier_list)}, {"make_maker", bool(l.make_maker)},
                {"make_positioner", bool(l.make_positioner)}});
  }
  {
    const auto& l = map::stage_select::stage_select_links::instance();
    // The modes do not all have the same set of slots: the dungeon has a max level row and the
    // infinity tower a floor row, for example. Compare a mode's rows with this list, not with
    // those of another mode, before calling it incomplete.
    add(out, "stage_select_links",
        {{"dungeon_str_name_with_lv", bool(l.dungeon_str_name_with_lv)},
         {"dungeon_battle_type", bool(l.dungeon_battle_type)},
         {"dark_eye_str_name_with_lv", bool(l.dark_eye_str_name_with_lv)},
         {"infinity_tower_floor", bool(l.infinity_tower_floor)},
         {"infinity_tower_battle_type", bool(l.infinity_tower_battle_type)},
         {"infinity_tower_str_name_with_floor", bool(l.infinity_tower_str_name_with_floor)},
         {"dungeon_overview_path", bool(l.dungeon_overview_path)},
         {"dark_eye_overview_path", bool(l.dark_eye_overview_path)},
         {"pvp_battle_type", bool(l.pvp_battle_type)},
         {"infinity_tower_monster_list", bool(l.infinity_tower_monster_list)},
         {"dungeon_max_lv", bool(l.dungeon_max_lv)},
         {"dungeon_last_played_lv", bool(l.dungeon_last_played_lv)},
         {"dungeon_reward_list", bool(l.dungeon_reward_list)},
         {"dungeon_enemy_list", bool(l.dungeon_enemy_list)},
         {"dungeon_enemy_lv", bool(l.dungeon_enemy_lv)},
         {"dark_eye_reward_of", bool(l.dark_eye_reward_of)},
         {"dark_eye_monster_list", bool(l.dark_eye_monster_list)},
         {"dark_eye_monster_lv", bool(l.dark_eye_monster_lv)},
         {"guild_defense_party", bool(l.guild_defense_party)},
         {"guild_region_has_holder", bool(l.guild_region_has_holder)}});
  }
  {
    const auto& l = ns_scene_game::stage_result_links::instance();
    // Both names occur in scene_map_links too. The result screen reads its own table, so joining
    // the map scene alone leaves these two rows false.
    add(out, "stage_result_links",
        {{"dungeon_stage_index", bool(l.dungeon_stage_index)},
         {"review_check_show_request", bool(l.review_check_show_request)}});
  }
  {
    const auto& l = ns_party::load::party_load_links::instance();
    // card_list_refresh and card_region_stage are both about cards, though the table belongs to
    // the party load code; look for them under ns_party::load and not under card_links.
    add(out, "party_load_links",
        {{"card_list_refresh", bool(l.card_list_refresh)}, {"card_region_stage", bool(l.card_region_stage)}});
  }
  {
    const auto& l = ns_party::warning::party_warning_links::instance();
    // These slots lead from a party warning to a selection screen, one for each kind of battle.
    // show_pvp_basic_select is named differently from show_pvp_select in reward_overview_links, so
    // the two must not be looked up under one name.
    add(out, "party_warning_links",
        {{"show_dungeon_select", bool(l.show_dungeon_select)}, {"show_guild_select", bool(l.show_guild_select)},
         {"show_pvp_basic_select", bool(l.show_pvp_basic_select)}, {"show_stage_select", bool(l.show_stage_select)}});
  }
  {
    // The label is the struct's name without its namespace. obj_make_select_links and
    // select_disassemble_links both belong to equipment selection, but they are separate tables in
    // separate namespaces.
    const auto& l = ns_obj_make::equipment_select::obj_make_select_links::instance();
    add(out, "obj_make_select_links",
        {{"reinforcement_lv_refresh", bool(l.reinforcement_lv_refresh)}, {"stat_refresh", bool(l.stat_refresh)}});
  }
  {
    const auto& l = ns_scene_lobby::lobby_links::instance();
    // guild_my_team and guild_enable_get are also slots of scene_map_links, and guild_my_team of
    // game_connect_links as well. The lobby can be joined before the map, so its flags are read
    // from its own table.
    add(out, "lobby_links",
        {{"guild_my_team", bool(l.guild_my_team)}, {"guild_enable_get", bool(l.guild_enable_get)},
         {"chat_init", bool(l.chat_init)}});
  }
  {
    // The table filled by connect_hero_screen_links, which assigns its first nine rows here, from
    // build_contents to build_transcedence.
    const auto& l = ns_hero_ui::hero_screen_links::instance();
    // build_sort_equipment, build_reinforcement_lv and build_btn_analyze are the three rows that
    // step does not assign. Run on an empty table, it would give nine true rows and three false
    // ones.
    add(out, "hero_screen_links",
        {{"build_contents", bool(l.build_contents)},
         {"build_normal_attack_brief", bool(l.build_normal_attack_brief)},
         {"build_ability_desc_brief", bool(l.build_ability_desc_brief)},
         {"build_review", bool(l.build_review)},
         {"build_normal_attack", bool(l.build_normal_attack)},
         {"build_skill", bool(l.build_skill)},
         {"build_ability_desc", bool(l.build_ability_desc)},
         {"build_star_add", bool(l.build_star_add)},
         {"build_transcedence", bool(l.build_transcedence)},
         {"build_sort_equipment", bool(l.build_sort_equipment)},
         {"build_reinforcement_lv", bool(l.build_reinforcement_lv)},
         {"build_btn_analyze", bool(l.build_btn_analyze)}});
  }
  {
    const auto& l = ns_pvp::pvp_links::instance();
    // The enemy trophies have a reset and a load slot. mail_count_get is shared by name with
    // guild_links and shop_links; these are three slots, each to be joined on its own.
    add(out, "pvp_links",
        {{"enemy_trophy_reset", bool(l.enemy_trophy_reset)}, {"enemy_trophy_load", bool(l.enemy_trophy_load)},
         {"guild_set_fail_outgame", bool(l.guild_set_fail_outgame)}, {"mail_count_get", bool(l.mail_count_get)}});
  }
  {
    const auto& l = ns_infinity_tower::tower_links::instance();
    // trophy_ratio fetches a value while mission_clear reports an event, going by their separate
    // slots, so the tower can be joined for one and not for the other.
    add(out, "tower_links", {{"trophy_ratio", bool(l.trophy_ratio)}, {"mission_clear", bool(l.mission_clear)}});
  }
  {
    const auto& l = ns_battle_mode::mode_links::instance();
    // mission_set and daily_add belong to the table shared by the battle modes; the dungeon has a
    // mission slot of its own, mission_daily_play, two blocks below.
    add(out, "mode_links", {{"mission_set", bool(l.mission_set)}, {"daily_add", bool(l.daily_add)}});
  }
  {
    const auto& l = ns_dungeon::dungeon_progress_links::instance();
    // The dungeon has two tables in the same namespace, this one and dungeon_links after it. They
    // are listed one after the other, but each is filled by itself.
    add(out, "dungeon_progress_links",
        {{"cooltime_sub", bool(l.cooltime_sub)}, {"dungeon_refresh", bool(l.dungeon_refresh)}});
  }
  {
    const auto& l = ns_dungeon::dungeon_links::instance();
    // Kept as its own group, because merging this row into the one above would give it a label
    // that does not match its struct.
    add(out, "dungeon_links", {{"mission_daily_play", bool(l.mission_daily_play)}});
  }
  {
    const auto& l = ns_guild::guild_links::instance();
    // party_get and party_user_get are separate slots, and so are party_reset_item and
    // card_equip_reset_item. Listing the reset slots clears nothing; only their presence is looked
    // at.
    add(out, "guild_links",
        {{"guild_enemy_get", bool(l.guild_enemy_get)}, {"reset_enemy_info", bool(l.reset_enemy_info)},
         {"party_get", bool(l.party_get)}, {"party_user_get", bool(l.party_user_get)},
         {"party_reset_item", bool(l.party_reset_item)}, {"card_equip_reset_item", bool(l.card_equip_reset_item)},
         {"mail_count_get", bool(l.mail_count_get)}});
  }
  {
    const auto& l = ns_hero_ui::hero_pick_links::instance();
    // The free contents need three slots together: a template, a refresh and the pick button. The
    // three rows let a reader see whether the set is complete, which a single flag would not show.
    add(out, "hero_pick_links",
        {{"build_pick_part", bool(l.build_pick_part)},
         {"pick_confirm", bool(l.pick_confirm)},
         {"free_contents_template", bool(l.free_contents_template)},
         {"refresh_free_contents", bool(l.refresh_free_contents)},
         {"free_contents_pick_button", bool(l.free_contents_pick_button)}});
  }
  {
    const auto& l = ns_soldier_ui::soldier_sell_links::instance();
    // build_gold_result and the two gold_result_ slots work on the same result part by their
    // names' common stem, yet each is assigned by itself; a builder without the other two would
    // show as one true and two false rows.
    add(out, "soldier_sell_links",
        {{"build_equipment_select", bool(l.build_equipment_select)},
         {"equipment_select_all", bool(l.equipment_select_all)},
         {"build_gold_result", bool(l.build_gold_result)},
         {"gold_result_possible", bool(l.gold_result_possible)},
         {"gold_result_received", bool(l.gold_result_received)}});
  }
  {
    const auto& l = ns_item_ui::item_pick_links::instance();
    // Equipment and cards each have a pick part and the same three free contents slots, while
    // pick_confirm is common to both. hero_pick_links has a pick_confirm too, which is a different
    // slot.
    add(out, "item_pick_links",
        {{"pick_confirm", bool(l.pick_confirm)},
         {"build_card_pick_part", bool(l.build_card_pick_part)},
         {"build_equipment_pick_part", bool(l.build_equipment_pick_part)},
         {"equipment_free_contents_template", bool(l.equipment_free_contents_template)},
         {"refresh_equipment_free_contents", bool(l.refresh_equipment_free_contents)},
         {"equipment_free_contents_pick_button", bool(l.equipment_free_contents_pick_button)},
         {"card_free_contents_template", bool(l.card_free_contents_template)},
         {"refresh_card_free_contents", bool(l.refresh_card_free_contents)},
         {"card_free_contents_pick_button", bool(l.card_free_contents_pick_button)}});
  }
  {
    const auto& l = ns_equipment::select_disassemble::select_disassemble_links::instance();
    // The include for this table is the disassemble result's own header, and the single slot
    // build_result is reported under the struct's name.
    add(out, "select_disassemble_links", {{"build_result", bool(l.build_result)}});
  }
  {
    const auto& l = ns_shop::shop_links::instance();
    // ad_refresh is a slot of scene_map_links as well, so the shop and the map must both be given
    // one. Asking for ad_is_watch_ready here tests the slot; it does not ask whether an ad is
    // ready.
    add(out, "shop_links",
        {{"mail_count_get", bool(l.mail_count_get)},
         {"ad_refresh", bool(l.ad_refresh)},
         {"ad_show_overview", bool(l.ad_show_overview)},
         {"ad_check_watch_enable", bool(l.ad_check_watch_enable)},
         {"ad_is_watch_ready", bool(l.ad_is_watch_ready)},
         {"ad_next_reward", bool(l.ad_next_reward)},
         {"ad_event_refresh", bool(l.ad_event_refresh)}});
  }
  // The caller gets its own list. Names and flags are copies, so connecting or clearing a link
  // afterwards does not alter it; call again to see the new state.
  return out;
}

}  // namespace client
