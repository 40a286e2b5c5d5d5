#pragma once
// The sweep's openers of the party set-up screens, of the results a played
// battle hands out (stage, dungeon, arena, dark eye, guild) and of the guild
// map's popups, each with the parameters its opener passes: the party screens
// for the stage party, the results as the end of a won or lost battle of the
// player's first stage or place passes them, the guild map's on the map in
// guild mode.
#include <any>
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "arena/dark_eye/dark_eye_info_mgr.h"
#include "arena/dark_eye/dark_eye_mgr.h"
#include "arena/pvp/pvp_basic_mgr.h"
#include "frame/game_info_mgr.h"
#include "frame/logic_enums.h"
#include "frame/scene_enum.h"
#include "goods/reward_data.h"
#include "guild/core/guild_battle_result_reserved_data.h"
#include "guild/core/guild_connect_mgr.h"
#include "guild/core/guild_enum.h"
#include "guild/core/guild_info_mgr.h"
#include "guild/core/guild_mgr.h"
#include "guild/rules/guild_season_records.h"
#include "guild/screens/guild_select.h"
#include "items/card_mgr.h"
#include "parties/party_mgr.h"
#include "sweep_openers_player.h"
#include "ui/pic_enums.h"
#include "ui/popup_enum.h"
#include "ui/popup_mgr.h"

namespace e2e_support::sweep::play {

using index = ns_popup::popup_enum::index;
using scene = ns_scene::scene_enum;
constexpr int GAME = scene::GAME;
// A region of the guild map that no team holds (the devserver's player's team holds 0, a rival 4).
constexpr int32_t GUILD_STAGE = 1;

inline ns_reward::reward_data gold(int64_t in_value) {
  return ns_reward::reward_data(ns_reward::reward_enum::GOODS, ns_goods::goods_enum::GOLD, in_value);
}
// The rewards a battle's end takes: gold and a soul stone.
inline std::vector<std::shared_ptr<ns_reward::reward_full_data>> battle_rewards() {
  const ns_reward::reward_data stone(ns_reward::reward_enum::SOUL_STONE, 0, 2);
  const ns_reward::reward_data coins = gold(350);
  return {std::make_shared<ns_reward::reward_full_data>(&coins), std::make_shared<ns_reward::reward_full_data>(&stone)};
}
inline bool show_with(index in_index, const std::vector<std::any>& in_params) {
  return ns_popup::popup_mgr::instance().show_using_params(in_index, in_params);
}

// The stage party's set-up: load, unequip, warning and the load's exception
// confirm; the dungeon's and the dark eye's party screens from their selects.
inline std::optional<bool> open_party(index in_index) {
  const ns_party::party_mgr& parties = ns_party::party_mgr::instance();
  switch (in_index) {
    case index::PARTY_LOAD: return parties.show_load(GAME, 0);
    case index::PARTY_UNEQUIP: return parties.show_party_unequip(GAME, 0);
    // The stage select's start button when the stage party falls short.
    case index::PARTY_WARNING: return parties.check_show_party_warning(GAME, 0);
    case index::PARTY_MANAGE_DUNGEON: return parties.show_manage_dungeon(scene::DUNGEON_SLIME);
    case index::PARTY_MANAGE_DARK_EYE: return parties.show_manage_dark_eye(scene::DARK_EYE_STAR_STONE);
    // A saved set that holds a hero no longer owned: leave it out, or load it as it stands.
    case index::PARTY_LOAD_EXCEPTION: {
      const logic::enums::callback_with_obj none;
      return ns_popup::popup_mgr::instance().show(
          in_index, std::make_shared<std::vector<std::any>>(std::vector<std::any>{
                        std::string("A hero of the set is no longer held."), none, logic::enums::obj_list{}, none,
                        logic::enums::obj_list{}}));
    }
    default: return std::nullopt;
  }
}

// The end of a battle of stage 0, the slime dungeon, the arena, the star-stone dark eye.
inline std::optional<bool> open_result(index in_index) {
  switch (in_index) {
    case index::GAME_RESULT_CLEAR:
    case index::GAME_RESULT_FAIL: return show_with(in_index, {int32_t{0}, battle_rewards()});
    case index::DUNGEON_RESULT_CLEAR: return show_with(in_index, {int32_t{scene::DUNGEON_SLIME}, int32_t{1}, battle_rewards()});
    case index::DUNGEON_RESULT_FAIL: return show_with(in_index, {int32_t{scene::DUNGEON_SLIME}, battle_rewards()});
    case index::PVP_BASIC_RESULT: {
      const ns_reward::reward_data reward = gold(500);
      return ns_pvp_basic::pvp_basic_mgr::instance().show_result(1020, 20, 7, "Rival", &reward);
    }
    case index::PVP_BASIC_SEASON_RESULT: {
      const ns_reward::reward_data first = gold(5000), second = gold(3000);
      return ns_pvp_basic::pvp_basic_mgr::instance().show_season_result(1200, 14, 6, 3, &first, &second);
    }
    case index::DARK_EYE_RESULT: return ns_dark_eye::dark_eye_mgr::instance().show_result(scene::DARK_EYE_STAR_STONE, 95);
    case index::DARK_EYE_REWARD_STANDARD:
      return ns_dark_eye::dark_eye_mgr::instance().show_reward_standard(scene::DARK_EYE_STAR_STONE);
    // The take button of a dark eye played this period, as its result's answer leaves the state.
    case index::DARK_EYE_REWARD_TAKE_CONFIRM: {
      ns_dark_eye::dark_eye_info_mgr& state = ns_dark_eye::dark_eye_info_mgr::instance();
      state.set_play_scene_index(scene::DARK_EYE_STAR_STONE);
      state.set_clear_sec(95);
      state.set_did_reward_take(false);
      if (state.get_lv(scene::DARK_EYE_STAR_STONE) < 1) state.set_lv(scene::DARK_EYE_STAR_STONE, 1);
      return ns_dark_eye::dark_eye_mgr::instance().show_reward_take_confirm_popup();
    }
    // The offline mode's gains on the next login: the stage, the gold and the minutes away.
    case index::OFFLINE_MODE_RESULT: return show_with(in_index, {int32_t{0}, int32_t{1200}, int32_t{3600}});
    default: return std::nullopt;
  }
}

// The popups that open only on the guild map.
inline bool is_guild_map_popup(index in_index) {
  return in_index == index::GUILD_SELECT || in_index == index::CARD_MANAGE_GUILD ||
         in_index == index::GUILD_BUFF_STAGE_OVERVIEW;
}
// The map in guild mode, as its guild button asks (the player first joins
// team 1 through the register popup's request when in no guild), or back in
// story mode, as the guild HUD's story button switches it.
inline bool set_guild_map(bool in_is_guild) {
  if (game_info_mgr::instance().is_guild_mode() == in_is_guild) return true;
  ns_guild::guild_connect_mgr& guild = ns_guild::guild_connect_mgr::instance();
  if (!in_is_guild) {
    ns_guild::guild_mgr::instance().set_mode(false, true, false);
  } else {
    if (!ns_guild::guild_info_mgr::instance().did_register()) {
      guild.register_team(1);
      player::handle_answers();
    }
    guild.enable_get(ns_guild::guild_enum::ENABLE_SEND_TYPE::MODE_ON, -1);
  }
  player::handle_answers();
  return game_info_mgr::instance().is_guild_mode() == in_is_guild;
}

// The guild map's region popup, its card deck and rules, and the guild's results.
inline std::optional<bool> open_guild(index in_index) {
  ns_guild::guild_mgr& guild = ns_guild::guild_mgr::instance();
  const int32_t team = ns_guild::guild_info_mgr::instance().my_team();
  switch (in_index) {
    case index::GUILD_SELECT:
      return guild.show_select_popup(GUILD_STAGE, ns_popup::popup_enum::to_int(ns_popup::popup_enum::layer::POPUP_BTM),
                                     ns_guild::select::guild_select::STAGE, -1);
    case index::CARD_MANAGE_GUILD:
      return ns_card::card_mgr::instance().show_manage_guild(GUILD_STAGE, ns_card::card_mgr::manage_tab::PARTY, -1);
    case index::GUILD_REWARD_STANDARD: return guild.show_reward_standard(true);
    case index::GUILD_BUFF_STAGE_OVERVIEW: return guild.show_buff_stage_overview(team < 0 ? 1 : team);
    case index::GUILD_BATTLE_RESULT: return guild.show_battle_result(GUILD_STAGE, 120, 100, "Rival", 4);
    case index::GUILD_BATTLE_RESULT_CLEAR:
    case index::GUILD_BATTLE_RESULT_FAIL: return show_with(in_index, {GUILD_STAGE});
    case index::GUILD_BATTLE_RESULT_RESERVED: {
      auto held = std::make_shared<std::vector<ns_guild::guild_battle_result_reserved_data>>();
      held->emplace_back(GUILD_STAGE, 100, 120, "Rival", 80, "12:30");
      return show_with(in_index, {held});
    }
    case index::GUILD_SEASON_RESULT:
      return guild.show_season_result(nullptr, nullptr, nullptr, std::make_shared<ns_guild::guild_new_team_data>(team, team));
    case index::GUILD_REWARD_DAILY_RESULT: {
      const ns_reward::reward_data reward = gold(800);
      return guild.show_reward_daily_result(&reward);
    }
    // The region's enter button while heroes of the party are hurt: the cost to cure them all.
    case index::ENTER_AFTER_CURE_POPUP: {
      const logic::enums::callback none;
      return show_with(in_index, {int32_t{40}, none, none});
    }
    default: return std::nullopt;
  }
}

}  // namespace e2e_support::sweep::play
