#pragma once
// How the screen sweep opens each popup of the popup table: as its opener
// in play does, with the parameters that opener passes (from the
// devserver's fixtures or a played state), and the popups it cannot open,
// each with its reason.
#include <any>
#include <vector>

#include "abilities/tactics_enum.h"
#include "abilities/tactics_mgr.h"
#include "frame/scene_enum.h"
#include "heroes/hero_info_mgr.h"
#include "parties/party_mgr.h"
#include "ui/notice_mgr.h"
#include "ui/popup_enum.h"
#include "ui/popup_mgr.h"

namespace e2e_support::sweep {

using index = ns_popup::popup_enum::index;

// The battle scene whose set-up the tactics editor is opened for, as the stage party set-up does.
constexpr int STAGE_SCENE = ns_scene::scene_enum::GAME;

// The popups the sweep cannot open, and why.
struct not_opened {
  int popup;
  const char* why;
};
constexpr not_opened NOT_OPENED[] = {
    {6, "it refuses an empty parameter list"},  // hero_manage
    {7, "it refuses an empty parameter list"},  // hero_overview
    {9, "it refuses an empty parameter list"},  // card_overview
    {10, "it refuses an empty parameter list"},  // card_overview_have
    {13, "the manager refuses to show it"},  // 
    {14, "the manager refuses to show it"},  // 
    {15, "the manager refuses to show it"},  // 
    {17, "it refuses an empty parameter list"},  // card_manage_guild
    {21, "it refuses an empty parameter list"},  // equipment_overview
    {22, "it refuses an empty parameter list"},  // equipment_overview
    {24, "it refuses an empty parameter list"},  // soldier_pos
    {25, "it refuses an empty parameter list"},  // reward_gacha
    {26, "it refuses an empty parameter list"},  // result_clear
    {27, "it refuses an empty parameter list"},  // result_fail
    {30, "it refuses an empty parameter list"},  // soldier_replace
    {31, "it refuses an empty parameter list"},  // soldier_overview_range
    {32, "it refuses an empty parameter list"},  // soldier_overview
    {33, "it refuses an empty parameter list"},  // monster_overview
    {34, "it refuses an empty parameter list"},  // game_obj_overview
    {35, "it refuses an empty parameter list"},  // equipment_disassemble
    {36, "it refuses an empty parameter list"},  // equipment_sell
    {39, "it refuses an empty parameter list"},  // soldier_overview_have
    {40, "it refuses an empty parameter list"},  // hero_select_list
    {41, "it refuses an empty parameter list"},  // hero_select_overview
    {43, "it refuses an empty parameter list"},  // trophy_overview
    {44, "it refuses an empty parameter list"},  // trophy_overview_have
    {45, "it refuses an empty parameter list"},  // trophy_overview_random
    {47, "it refuses an empty parameter list"},  // equipment_overview_have
    {48, "it refuses an empty parameter list"},  // equipment_overview_have_equip
    {49, "it refuses an empty parameter list"},  // equipment_overview_have_compare
    {50, "it refuses an empty parameter list"},  // equipment_overview_list
    {51, "it refuses an empty parameter list"},  // equipment_overview_hidden
    {52, "it refuses an empty parameter list"},  // equipment_equip_confirm
    {53, "it refuses an empty parameter list"},  // equipment_equip_auto_confirm
    {54, "it refuses an empty parameter list"},  // hero_pick_multi_result
    {55, "it refuses an empty parameter list"},  // equipment_pick_multi_result
    {56, "it refuses an empty parameter list"},  // card_pick_multi_result
    {57, "it refuses an empty parameter list"},  // equipment_reinforcement
    {58, "it refuses an empty parameter list"},  // equipment_ingredient_overview
    {59, "it refuses an empty parameter list"},  // card_disassemble
    {60, "it refuses an empty parameter list"},  // card_ingredient_overview
    {61, "it refuses an empty parameter list"},  // card_reinforcement
    {63, "it refuses an empty parameter list"},  // hero_overview_list
    {64, "it refuses an empty parameter list"},  // card_overview_list
    {65, "it refuses an empty parameter list"},  // story_viewer
    {67, "it refuses an empty parameter list"},  // equipment_pick_result
    {69, "it refuses an empty parameter list"},  // reward_box_result
    {70, "it refuses an empty parameter list"},  // reward_box_overview
    {71, "it refuses an empty parameter list"},  // reward_box_overview_have
    {72, "it refuses an empty parameter list"},  // card_select_list
    {73, "it refuses an empty parameter list"},  // card_select_overview
    {74, "it refuses an empty parameter list"},  // equipment_select_list
    {75, "it refuses an empty parameter list"},  // equipment_select_overview
    {76, "it refuses an empty parameter list"},  // story_note_viewer
    {77, "it refuses an empty parameter list"},  // story_note_overview
    {79, "it refuses an empty parameter list"},  // reward_box_key_overview
    {80, "it refuses an empty parameter list"},  // exit_confirm
    {88, "it refuses an empty parameter list"},  // connect_popup
    {89, "it refuses an empty parameter list"},  // hero_detail
    {90, "it refuses an empty parameter list"},  // login_select
    {92, "it refuses an empty parameter list"},  // event_take_popup
    {96, "it refuses an empty parameter list"},  // hero_pick_free
    {97, "it refuses an empty parameter list"},  // card_pick_free
    {98, "it refuses an empty parameter list"},  // equipment_pick_free
    {99, "it refuses an empty parameter list"},  // equipment_make_confirm
    {102, "it refuses an empty parameter list"},  // party_manage_dungeon
    {103, "it refuses an empty parameter list"},  // party_manage_dark_eye
    {104, "it refuses an empty parameter list"},  // dungeon_result_clear
    {105, "it refuses an empty parameter list"},  // dungeon_result_fail
    {108, "it refuses an empty parameter list"},  // pvp_basic_result
    {109, "it refuses an empty parameter list"},  // pvp_basic_season_result
    {112, "it refuses an empty parameter list"},  // obj_make_result
    {113, "it refuses an empty parameter list"},  // obj_make_equipment_select
    {114, "it refuses an empty parameter list"},  // equipment_equip_state
    {115, "it refuses an empty parameter list"},  // party_load
    {117, "it refuses an empty parameter list"},  // guild_select
    {118, "it refuses an empty parameter list"},  // equipment_equip
    {120, "it refuses an empty parameter list"},  // equipment_replace
    {124, "it refuses an empty parameter list"},  // guild_battle_result
    {126, "it refuses an empty parameter list"},  // guild_season_result
    {127, "it refuses an empty parameter list"},  // guild_battle_result_reserved
    {128, "it refuses an empty parameter list"},  // guild_battle_result_clear
    {129, "it refuses an empty parameter list"},  // guild_battle_result_fail
    {130, "it refuses an empty parameter list"},  // enter_after_cure_popup
    {133, "it refuses an empty parameter list"},  // boss_ingredient_overview
    {134, "it refuses an empty parameter list"},  // soul_stone_overview
    {135, "it refuses an empty parameter list"},  // reward_overview
    {136, "it refuses an empty parameter list"},  // party_warning
    {137, "it refuses an empty parameter list"},  // hero_review
    {139, "it refuses an empty parameter list"},  // equipment_set_effect_overview
    {141, "it refuses an empty parameter list"},  // server_exception_popup
    {143, "it refuses an empty parameter list"},  // reward_take_result
    {144, "it refuses an empty parameter list"},  // reward_take_result_single
    {149, "it refuses an empty parameter list"},  // register_verify_popup
    {150, "it refuses an empty parameter list"},  // pw_change_verify_popup
    {151, "it refuses an empty parameter list"},  // pw_change_popup
    {153, "it refuses an empty parameter list"},  // pw_find_verify_popup
    {155, "it refuses an empty parameter list"},  // stat_detail
    {158, "it refuses an empty parameter list"},  // equipment_analyze_result
    {159, "it refuses an empty parameter list"},  // guild_reward_standard
    {160, "it refuses an empty parameter list"},  // card_equip_state
    {162, "the manager refuses to show it"},  // stage_reward_debug
    {163, "the manager refuses to show it"},  // guild_stage_reward_debug
    {164, "the manager refuses to show it"},  // guild_buff_debug
    {165, "the manager refuses to show it"},  // mining_reward_debug
    {168, "it refuses an empty parameter list"},  // goods_period_overview_1
    {169, "it refuses an empty parameter list"},  // goods_period_overview_2
    {173, "it refuses an empty parameter list"},  // soldier_sell
    {175, "it refuses an empty parameter list"},  // party_load_exception
    {177, "it refuses an empty parameter list"},  // result
    {178, "it refuses an empty parameter list"},  // party_unequip
    {180, "it refuses an empty parameter list"},  // dark_eye_result
    {181, "it refuses an empty parameter list"},  // dark_eye_reward_standard
    {182, "it refuses an empty parameter list"},  // dark_eye_reward_take_confirm
    {184, "it refuses an empty parameter list"},  // gacha_box_pick_result
    {186, "it refuses an empty parameter list"},  // guild_buff_stage_overview
    {187, "it refuses an empty parameter list"},  // guild_reward_daily_result
    {191, "it refuses an empty parameter list"},  // hero_compose_select
};

// Opens the popup as its opener in play does; false when no opener is
// listed here (the sweep then asks the manager with no parameters).
// out_shown: whether the manager showed it. Popups whose openers are
// entry points of their own are opened through them.
inline bool open_as_in_play(index in_index, bool& out_shown) {
  ns_popup::popup_mgr& popups = ns_popup::popup_mgr::instance();
  const logic::enums::callback_with_obj none;
  switch (in_index) {
    case index::COMMON_POPUP: out_shown = popups.show_common_popup("Title", "A question"); return true;
    case index::COMMON_BIG_POPUP: out_shown = popups.show_common_big_popup("Title", "A question"); return true;
    case index::COMMON_CONFIRM_POPUP:
      out_shown = popups.show_common_confirm_popup("Title", "A question", none, nullptr, none, nullptr, "OK", true);
      return true;
    case index::COMMON_CONFIRM_SCROLL_POPUP:
      out_shown = popups.show_common_confirm_scroll_popup("Title", "A question", none, nullptr, none, nullptr, "OK", true);
      return true;
    case index::NOTICE: out_shown = ns_notice::notice_mgr::instance().show_notice("A toast"); return true;
    // The party set-up's tactics button, and the editor's save button for its first hero.
    case index::TACTICS_MANAGE: out_shown = ns_tactics::tactics_mgr::instance().show_manage(STAGE_SCENE, -1); return true;
    case index::TACTICS_SAVE:
      out_shown = popups.show_using_params(
          in_index, std::vector<std::any>{ns_tactics::tactics_enum::save_type::SAVE, STAGE_SCENE,
                                          static_cast<int>(ns_unit::hero::hero_info_mgr_my::instance().default_hero_index())});
      return true;
    // A party slot of the stage party, as the party manage popup's replace button asks.
    case index::PARTY_REPLACE: out_shown = ns_party::party_mgr::instance().show_replace(STAGE_SCENE, -1, 0, 0); return true;
    default: return false;
  }
}

// Why the sweep cannot open the popup; null for one it opens.
inline const char* not_opened_reason(index in_index) {
  for (const not_opened& row : NOT_OPENED)
    if (row.popup == static_cast<int>(in_index)) return row.why;
  return nullptr;
}

}  // namespace e2e_support::sweep
