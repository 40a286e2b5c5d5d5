// The answers of the guild war's entry, region, registration and battle requests.
#include "engine/diagnostics.h"
#include "frame/conf.h"
#include "frame/game_event_mgr.h"
#include "frame/game_info_mgr.h"
#include "frame/lang_mgr.h"
#include "frame/loading_mgr.h"
#include "frame/scene_enum.h"
#include "frame/scene_mgr.h"
#include "frame/server_range.h"
#include "frame/shared_enums.h"
#include "frame/timer.h"
#include "goods/goods_connect_mgr.h"
#include "goods/reward_data_list.h"
#include "goods/reward_mgr.h"
#include "goods/reward_util_str.h"
#include "goods/text_fill.h"
#include "guild/core/guild_answer_fields.h"
#include "guild/core/guild_battle_cooltime_info_mgr.h"
#include "guild/core/guild_battle_result_reserved_data.h"
#include "guild/core/guild_connect_mgr.h"
#include "guild/core/guild_info_mgr.h"
#include "guild/core/guild_links.h"
#include "guild/core/guild_mgr.h"
#include "guild/rules/guild_season_end_cooltime_info_mgr.h"
#include "guild/rules/guild_stage_info_mgr.h"
#include "heroes/hero_connect_mgr.h"
#include "items/card_equip_connect_mgr.h"
#include "network/session.h"
#include "network/util_network.h"
#include "parties/party_connect_mgr.h"
#include "ui/notice_mgr.h"
#include "ui/popup_mgr.h"
#include "world_map/map_mgr.h"
#include "world_map/stage_data_mgr.h"

namespace ns_guild {

namespace {

using namespace answer_fields;
using S = guild_enum::state;
using T = guild_enum::ENABLE_SEND_TYPE;
using ns_scene::scene_enum;
using R = util_packet_retrieve;

ns_network::session& session() { return ns_network::session::instance(); }
guild_info_mgr& state() { return guild_info_mgr::instance(); }
guild_mgr& mgr() { return guild_mgr::instance(); }

// Only two steps count as a start: CALC_RESULT to FREE_SEASON, and FREE_SEASON to SEASON. Staying
// in SEASON or going from CALC_RESULT straight to SEASON does not.
bool is_season_start(S in_prev, S in_now) {
  return (in_prev == S::CALC_RESULT && in_now == S::FREE_SEASON) || (in_prev == S::FREE_SEASON && in_now == S::SEASON);
}

// The region stat buffs of the player's side (its team's regions), forced.
void refresh_stage_buffs() { mgr().refresh_global_buff_stage(ns_team::team_enum::MY_TEAM, -1, true); }

// Runs after the region table was reset and refilled, so the map events and the buffs follow the
// new owners. The filter event is sent again only when the user filter is the one chosen.
void after_region_list() {
  map::map_mgr& world = map::map_mgr::instance();
  world.dispatch_map_refresh(-1);
  world.dispatch_loaded(guild_connect_mgr::instance().is_mode_change());
  refresh_stage_buffs();
  if (game_info_mgr::instance().map_filter_type() == map::map_enum::GUILD_USER)
    world.dispatch_filter_select(map::map_enum::GUILD_USER);
}

// The enable answer's BATTLE_START: true when the battle was started.
bool start_battle(int32_t in_stage_index) {
  if (in_stage_index < 0) return false;
  const guild_stage_info_ptr owner = guild_stage_info_mgr::instance().get_item(in_stage_index, false);
  // A region of the player's own team is refused. A my_team of -1 equals the -1 of a free region,
  // so that pair is refused too.
  if (!owner || owner->guild_type() == state().my_team()) return false;
  // Set before the outcome is known, so it keeps this stage even when the start fails further
  // down.
  mgr().set_last_played_stage_index(in_stage_index);
  // -1 means that no team holds the region: the battle is against monsters and starts by changing
  // the scene. Otherwise the opponent is loaded through the link, and its answer decides whether
  // the battle counts as started.
  if (owner->guild_type() != -1) {
    const guild_links& links = guild_links::instance();
    if (!links.guild_enemy_get) {
      engine::report(guild_connect_mgr::TAG, "enable BATTLE_START: no opponent loader link, the battle is not started");
      return false;
    }
    return links.guild_enemy_get(owner->uid(), owner->db_index(), state().my_grade(), in_stage_index);
  }
  ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
  // A 0 from change_scene counts as not started. The popup is hidden only after the change went
  // through, so it stays open on failure.
  if (!scenes || scenes->change_scene(scene_enum::GUILD_BATTLE_MONSTER, true, false, false) == 0) return false;
  ns_popup::popup_mgr::instance().hide(ns_popup::popup_enum::index::GUILD_SELECT, false);
  return true;
}

// The party of a region the player holds, or the owner's for display.
void ask_region_party(const guild_stage_info& in_item) {
  const guild_links& links = guild_links::instance();
  const int32_t grade = state().my_grade();
  // The return stands outside the link test, so a region the player holds never falls through to
  // the query for another owner, even without a party_get link.
  if (in_item.is_my_region()) {
    if (links.party_get) links.party_get(grade, in_item.stage_index());
    return;
  }
  if (links.party_user_get && !in_item.uid().empty() && in_item.uid() != game_info_mgr::instance().uid())
    links.party_user_get(in_item.uid(), grade, in_item.stage_index());
}

}  // namespace

// Stores the new state and season, then lets version, maintenance and a season change end the
// handling early. Only after these does it carry out the purpose given in field 6, with the stage
// from field 7.
void guild_connect_mgr::onEnableGetAns(const lib_network::packet* in_fields) {
  guild_mgr& guild = mgr();
  if (!has_fields(in_fields)) {
    guild.set_fail_outgame(guild_enum::ERROR::UNKNOWN, false);
    return;
  }
  guild_info_mgr& info = state();
  // Both old values are read before set_state and set_season overwrite them; the season tests
  // further down compare old with new.
  const S prev_state = info.state();
  const int32_t prev_season = info.season();
  const int32_t season = int_at(in_fields, 3);
  const int32_t remain = int_at(in_fields, 4);
  const auto send_type = static_cast<T>(int_at(in_fields, 6));
  const int32_t stage_index = int_at(in_fields, 7);
  // No time left outranks the state that was sent: SEASON with 0 seconds remaining is stored as
  // CALC_RESULT and ends in the MAINTENANCE failure below. A time that does not read is -1 and
  // does the same.
  const S now = remain < 1 ? S::CALC_RESULT : static_cast<S>(int_at(in_fields, 1));
  info.set_state(now);
  info.set_season(season);
  info.set_mining_type(int_at(in_fields, 5));
  const bool after_login = send_type == T::MODE_ON_AFTER_LOGIN;
  if (util_network::instance().check_version(text_at(in_fields, 2), conf::CLIENT_VERSION()) != 0) {
    guild.set_fail_outgame(guild_enum::ERROR::VERSION, after_login);
    session().show_update_minor_popup();
    return;
  }
  if (now == S::CALC_RESULT || now == S::MAINTENANCE) {
    guild.set_fail_outgame(guild_enum::ERROR::MAINTENANCE, after_login);
    return;
  }
  guild.dispatch_map_stat_refresh(guild_enum::stat_type::SEASON);
  // The remaining time is at least 1 here, since anything lower became CALC_RESULT and has
  // returned.
  guild_season_end_cooltime_info_mgr::instance().start_timer(remain);
  // A season change replaces the purpose of the request, except for entering the mode. Going from
  // season 3 to 4 loads the regions and the season result again, and a BATTLE_START is not carried
  // out. An old season below 1 is not treated as a change.
  if (prev_season >= 1 && prev_season != season) {
    loading_mgr::instance().hide_loading(true);
    session().hide_loading();
    stage_get(info.my_grade(), false);
    season_result_get();
    if (send_type == T::MODE_ON || send_type == T::MODE_ON_AFTER_LOGIN) guild.set_mode(true, true, after_login);
    return;
  }
  const bool season_start = is_season_start(prev_state, now);
  switch (send_type) {
    case T::MODE_ON:
    case T::MODE_ON_AFTER_LOGIN:
      guild.set_mode(true, true, after_login);
      if (season_start) guild.show_season_start_popup();
      return;
    case T::SHOW_REGISTER:
      register_info_get();
      return;
    case T::BATTLE_START:
      // Returns only when the battle was started. Otherwise the break leads to the failure at the
      // end, where a send type without a case arrives too.
      if (start_battle(stage_index)) return;
      break;
    case T::REFRESH:
      if (season_start) {
        guild.show_season_start_popup();
        guild.send_basic_query(true, true);
      }
      return;
  }
  guild.set_fail_outgame(guild_enum::ERROR::UNKNOWN, false);
}

void guild_connect_mgr::onStageGetAns(const lib_network::packet* in_fields) {
  if (result_of(in_fields) != 1) {
    session().server_error("guild_stage_get. result " + std::to_string(result_of(in_fields)));
    return;
  }
  // A cut list leaves the owner table as it was.
  if (!is_whole(in_fields, TAG, "guild_stage_get", {R::STAGE_WIDTH})) return;
  guild_stage_info_mgr& table = guild_stage_info_mgr::instance();
  table.reset();
  int index = 1;
  // The timer check needs at least one row, but the refresh after it runs in either case, because
  // the table was reset.
  if (util_retrieve_.stage_retrieve(in_fields, index) > 0) table.check_start_stage_reward_timer();
  after_region_list();
}

void guild_connect_mgr::onStageEachGetAns(const lib_network::packet* in_fields) {
  guild_mgr& guild = mgr();
  if (result_of(in_fields) != 1) {
    // The fallback asks for the whole table, and its answer is handled by onStageGetAns.
    stage_get(state().my_grade(), false);
    // The region popup waits for this event: it ends its waiting display after the fallback too.
    guild.dispatch_stage_each_packet_receive();
    return;
  }
  int index = 1;
  const auto list = R::rows(in_fields, R::STAGE_EACH_WIDTH, index);
  // Only the first row is used, and a row of another grade changes nothing; the buffs and the
  // event at the end still run.
  if (!list.empty() && int_of(list.front(), 0) == state().my_grade()) {
    const lib_network::packet_row& r = list.front();
    guild_stage_info_mgr& table = guild_stage_info_mgr::instance();
    const guild_stage_info_ptr item = table.get_item(int_of(r, 1), true);
    if (item) {
      // was_mine and changed have to be taken before the reset, which clears the owner they look
      // at.
      const bool was_mine = item->is_my_region();
      std::string uid = text_of(r, 2);
      // A uid of "-1" stands for no owner and becomes empty. If team 2 held the region and the row
      // brings team -1 with uid "-1", changed is true, the item stays reset and the region is
      // free.
      if (uid == "-1") uid.clear();
      const int32_t team = int_of(r, 3);
      const bool changed = team != item->guild_type() || uid != item->uid();
      item->reset();
      if (team != -1 && !uid.empty()) {
        item->set_guild_type(team);
        item->set_uid(uid);
        item->set_db_index(int_of(r, 4));
        item->set_name(text_of(r, 5));
        item->set_reward_cooltime_sec(int_of(r, 6));
      }
      if (changed) {
        ns_notice::notice_mgr::instance().show_notice(lang_mgr::instance().get_text("STAGE_STATUS_CHANGE_NOTICE"));
        map::map_mgr::instance().dispatch_map_refresh(item->stage_index());
        // Reached only when the region was the player's and its team or uid is now different.
        if (was_mine) guild.start_battle_result_get_timer();
      }
      // From here on the item holds the new owner, so the timer check and the party query both
      // follow the row just read.
      if (item->is_my_region()) table.check_start_stage_reward_timer();
      ask_region_party(*item);
    }
  }
  refresh_stage_buffs();
  guild.dispatch_stage_each_packet_receive();
}

void guild_connect_mgr::onRegisterInfoGetAns(const lib_network::packet* in_fields) {
  if (!has_fields(in_fields) || result_of(in_fields) != 1) {
    mgr().set_fail_outgame(guild_enum::ERROR::UNKNOWN, false);
    return;
  }
  std::vector<std::any> counts;
  // Six numbers, boxed as int32_t in field order. One that does not read goes in as -1 and is not
  // left out, so the positions stay fixed.
  for (int at = 2; at <= 7; ++at) counts.emplace_back(int_at(in_fields, at));
  ns_popup::popup_mgr::instance().show_using_params(ns_popup::popup_enum::index::GUILD_REGISTER, counts);
}

void guild_connect_mgr::onRegisterAns(const lib_network::packet* in_fields) {
  session().hide_loading();
  if (result_of(in_fields) != 1) {
    ns_notice::notice_mgr::instance().show_error_notice("ERROR_NONE");
    return;
  }
  guild_info_mgr& info = state();
  // Team and grade are stored before the rest, since the notice below names the new team.
  info.set_my_team(int_at(in_fields, 2));
  info.set_my_grade(int_at(in_fields, 3));
  reward_daily_refresh();
  ns_goods::goods_connect_mgr::instance().goods_each_get(guild_enum::REGISTER_REWARD_TYPE,
                                                         guild_enum::REGISTER_REWARD_INDEX, false);
  ns_popup::popup_mgr::instance().hide(ns_popup::popup_enum::index::GUILD_REGISTER, true);
  show_register_succ_notice(info.my_team());
  ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
  // From the lobby the mode flag is set and the MAP scene is loaded. In other scenes the player
  // stays where they are and onGuildModeEnter switches the mode later. The transition and the
  // timer share MODE_CHANGE_SEC, so the switch falls at the end of the transition; change them
  // together.
  if (scenes && scenes->current_scene_index() == scene_enum::LOBBY) {
    game_info_mgr::instance().set_is_guild_mode(true);
    scenes->change_scene(scene_enum::MAP, true, true, false);
    return;
  }
  game_event_mgr::instance().dispatch_move_tween_start(false, false);
  loading_mgr::instance().show_transition_tween(MODE_CHANGE_SEC);
  if (ns_timer::timer* timers = ns_timer::timer::instance())
    timers->start_using_sec(ns_timer::timer_enum::MODE_CHANGE, MODE_CHANGE_SEC, true,
                            [this](const ns_timer::timer_obj_list&) { onGuildModeEnter(); }, {}, true);
}

void guild_connect_mgr::onGuildModeEnter() { mgr().set_mode(true, true, false); }

bool guild_connect_mgr::show_register_succ_notice(int32_t in_team) const {
  if (in_team == -1) return false;
  const lang_mgr& lang = lang_mgr::instance();
  std::string text = ns_goods::filled_text(lang.get_text("GUILD_REGISTER_SUCC_NOTICE"), guild_mgr::str_name(in_team));
  std::string line = "{0}\n({1})";  // the bracket closed, so the line reads whole
  // The frame is filled in two steps: the registration text with the team's name on the first
  // line, the reward help in brackets on the second.
  ns_goods::fill_text(line, "{0}", text);
  ns_goods::fill_text(line, "{1}", lang.get_text("MESSAGE_BOX_REWARD_HELP"));
  return ns_notice::notice_mgr::instance().show_notice(line);
}

void guild_connect_mgr::onBattleStartAns(const lib_network::packet* in_fields) {
  const int32_t code = result_of(in_fields);
  if (code == 1) {
    // An accepted start reserves LOSE, and onBattleEndAns sets the same value again when the end
    // is answered.
    game_info_mgr::instance().set_guild_battle_result_reserved(ns_pvp::pvp_enum::LOSE);
    return;
  }
  const lang_mgr& lang = lang_mgr::instance();
  std::string reason;
  // A code without a case, such as the -1 of a result that does not read, gives the ERROR_NONE
  // text. -5 also has the region limit filled into its text. The code itself is passed on next to
  // the text.
  switch (code) {
    case -5: reason = ns_goods::filled_text(lang.get_text("ERROR_MAX_REGION"), std::to_string(guild_enum::MAX_REGION_COUNT)); break;
    case -4: reason = lang.get_text("GUILD_BATTLE_ERROR_STATUS"); break;
    case -3: reason = lang.get_text("GUILD_BATTLE_ERROR_BATTLE_ING"); break;
    case -2: reason = lang.get_text("GUILD_BATTLE_ERROR_COOLTIME"); break;
    default: reason = lang.get_text("ERROR_NONE"); break;
  }
  mgr().set_fail_ingame(reason, code);
}

void guild_connect_mgr::onBattleEndAns(const lib_network::packet* in_fields) {
  session().hide_loading();
  // Done before the checks, so an answer that fails one of them leaves LOSE behind as well.
  game_info_mgr::instance().set_guild_battle_result_reserved(ns_pvp::pvp_enum::LOSE);
  guild_mgr& guild = mgr();
  const int32_t result = result_of(in_fields);
  const int32_t grade = int_at(in_fields, 2), stage = int_at(in_fields, 3);
  if (result != 1) {
    guild.set_fail_ingame("onBattleEndAns error. result", result);
    return;
  }
  if (grade != state().my_grade()) {
    // 998, 997 and 996 are set here and do not come from the server. They mark which check failed,
    // in the argument that carries the server's result in the first failure.
    guild.set_fail_ingame("onBattleEndAns error. grade", 998);
    return;
  }
  if (stage < 0) {
    guild.set_fail_ingame("onBattleEndAns error. stage", 997);
    return;
  }
  // Scores are never below 0, so the result's change always fits.
  const int32_t score = server_range::held_count(TAG, "score", int_at(in_fields, 4));
  const int32_t score_prev = server_range::held_count(TAG, "score before", int_at(in_fields, 5));
  // A higher score means the region is now the player's: 1200 to 1215 loads parties and equipped
  // cards again and marks the region. An equal or lower score only loads the heroes again.
  if (score_prev < score) {
    if (const guild_links& links = guild_links::instance(); links.party_get) links.party_get(grade, stage);
    ns_party::party_connect_mgr::instance().party_get(scene_enum::GUILD_BATTLE);
    ns_card_equip::card_equip_connect_mgr::instance().equip_get(scene_enum::GUILD_BATTLE);
    guild_stage_info_mgr::instance().set_guild_my_region(stage);
  } else {
    ns_unit::hero::hero_connect_mgr::instance().hero_get();
  }
  if (!guild.show_battle_result(stage, score, score_prev, text_at(in_fields, 6), int_at(in_fields, 7)))
    guild.set_fail_ingame("onBattleEndAns error. show_result", 996);
}

void guild_connect_mgr::onBattleResultGetAns(const lib_network::packet* in_fields) {
  if (!has_fields(in_fields)) return;
  if (result_of(in_fields) != 1) {
    session().server_error("onBattleResultGetAns. result " + std::to_string(result_of(in_fields)));
    return;
  }
  if (!is_whole(in_fields, TAG, "guild_battle_result_get", {R::BATTLE_RESULT_WIDTH})) return;
  int index = 1;
  auto list = std::make_shared<std::vector<guild_battle_result_reserved_data>>();
  // The score before comes ahead of the score after in these rows, the reverse of fields 4 and 5
  // in onBattleEndAns. A row whose column 1 is below 0 or does not read is dropped.
  for (const lib_network::packet_row& r : R::rows(in_fields, R::BATTLE_RESULT_WIDTH, index))
    if (int_of(r, 1) >= 0)
      list->emplace_back(int_of(r, 1), server_range::held_count(TAG, "score before", int_of(r, 2)),
                         server_range::held_count(TAG, "score", int_of(r, 3)), text_of(r, 4),
                         server_range::held_count(TAG, "enemy score", int_of(r, 5)), text_of(r, 6));
  if (list->empty()) return;
  // The box holds the shared pointer and not the list itself, so an any_cast has to name exactly
  // this shared_ptr type.
  ns_popup::popup_mgr::instance().show_using_params(ns_popup::popup_enum::index::GUILD_BATTLE_RESULT_RESERVED,
                                                    std::vector<std::any>{list});
}

void guild_connect_mgr::onBattleCooltimeGetAns(const lib_network::packet* in_fields) {
  if (result_of(in_fields) != 1) {
    session().server_error("onBattleCooltimeGetAns. result " + std::to_string(result_of(in_fields)));
    return;
  }
  // A time of 0, or the -1 of one that does not read, leaves the timer as it is.
  if (const int32_t remain = int_at(in_fields, 2); remain >= 1) guild_battle_cooltime_info_mgr::instance().start_timer(remain);
}

void guild_connect_mgr::onStageGiveUpAns(const lib_network::packet* in_fields) {
  session().hide_loading();
  const int32_t result = result_of(in_fields);
  if (result != 1) {
    session().server_error("onStageGiveUpAns. result " + std::to_string(result));
    return;
  }
  const int32_t grade = int_at(in_fields, 2), stage = int_at(in_fields, 3);
  // The region table is not changed here; the region's new state comes with the answer to this
  // request, in onStageEachGetAns.
  stage_each_get(grade, stage);
  const guild_links& links = guild_links::instance();
  // Each link is tested and called by itself, so a missing one does not hold back the other.
  if (links.party_reset_item) links.party_reset_item(stage);
  if (links.card_equip_reset_item) links.card_equip_reset_item(stage);
  if (!links.party_reset_item || !links.card_equip_reset_item)
    engine::report(TAG, "onStageGiveUpAns: no region defence link, the region's defence stays held");
  guild_battle_cooltime_info_mgr::instance().start_timer(int_at(in_fields, 4));
  ns_popup::popup_mgr::instance().hide(ns_popup::popup_enum::index::GUILD_SELECT, true);
}

void guild_connect_mgr::onStageRewardTakeAns(const lib_network::packet* in_fields, const reward_list_ptr& in_list) {
  // Compared by pointer, so only the list this answer belongs to is released and a different one
  // stays. This comes before the result check, so a refused take releases its list too.
  if (guild_stage_reward_list_ == in_list) guild_stage_reward_list_.reset();
  session().hide_loading();
  game_event_mgr::instance().dispatch_click_reset();
  const int32_t result = result_of(in_fields);
  if (result != 1) {
    session().server_error("onGuildStageRewardTakeAns. result " + std::to_string(result));
    return;
  }
  if (!do_after_stage_reward_take_ans(in_list)) session().server_error("onGuildStageRewardTakeAns. do_after");
}

bool guild_connect_mgr::do_after_stage_reward_take_ans(const reward_list_ptr& in_list) {
  if (!in_list || in_list->empty()) return false;
  guild_stage_info_mgr& table = guild_stage_info_mgr::instance();
  auto rewards = std::make_shared<ns_reward::reward_data_list>();
  for (const guild_stage_reward_data_ptr& each : *in_list) {
    if (!each) continue;
    const map::stage_data_ptr stage = map::stage_data_mgr::instance().get_item(each->stage());
    const guild_stage_info_ptr owner = table.get_item(each->stage(), false);
    // An entry without stage data, guild data or a table item is passed over: its cooltime stays
    // and the popup does not list it.
    if (!stage || !stage->guild_data() || !owner) continue;
    // The cooltime goes back to its full length before the event is sent, so a listener reads the
    // new value.
    owner->set_reward_cooltime_sec(guild_enum::STAGE_REWARD_MAX_SEC);
    mgr().dispatch_stage_reward_refresh(each->stage());
    rewards->add_item(each->reward_type(), each->reward_index(), each->reward_value());
  }
  table.check_start_stage_reward_timer();
  // The rewards are not added to the wallet here; the goods are requested again instead.
  ns_goods::goods_connect_mgr::instance().goods_get();
  // The size counts null entries too, so a list of two with one null goes to the popup and not to
  // the notice.
  if (in_list->size() == 1 && in_list->front()) {
    const guild_stage_reward_data& only = *in_list->front();
    show_stage_reward_take_notice(ns_reward::reward_data(only.reward_type(), only.reward_index(), only.reward_value()));
  } else {
    ns_reward::reward_mgr::instance().show_take_result_popup(rewards, false);
  }
  return true;
}

bool guild_connect_mgr::show_stage_reward_take_notice(const ns_reward::reward_data& in_reward) const {
  const std::string name = ns_reward::util_str().str_reward(&in_reward, true);
  // A reward without a name gets no notice. The caller does not use this false, so the take still
  // counts as handled.
  if (name.empty()) return false;
  return ns_notice::notice_mgr::instance().show_notice(
      ns_goods::filled_text(lang_mgr::instance().get_text("REWARD_GACHA_DESC"), name));
}

}  // namespace ns_guild
