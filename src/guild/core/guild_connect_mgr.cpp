// The guild war's requests: guards and forms.
#include "guild/core/guild_connect_mgr.h"

#include "frame/game_info_mgr.h"
#include "frame/scene_enum.h"
#include "frame/shared_enums.h"
#include "guild/core/guild_battle_cooltime_info_mgr.h"
#include "guild/core/guild_info_mgr.h"
#include "guild/core/guild_mgr.h"
#include "guild/rules/guild_stage_info_mgr.h"
#include "guild/rules/standard_data_mgr.h"
#include "items/card_equip_connect_mgr.h"
#include "network/answer_rows.h"
#include "network/game_request.h"
#include "network/packet_enum.h"
#include "network/session.h"
#include "network/util_string.h"
#include "parties/party_connect_mgr.h"
#include "ui/tutorial_mgr.h"
#include "world_map/stage_exp_data.h"

namespace ns_guild {

namespace {

using ns_network::game_request;
using ns_network::packet_enum;
using ns_network::answer_rows::bind_answer;
using C = guild_connect_mgr;
// Scene key of a guild battle. battle_end() reads party, jokers, card equipment and heroes under
// it and also sends it as "scene", so all parts of one form describe the same scene.
constexpr int32_t GUILD_SCENE = ns_scene::scene_enum::GUILD_BATTLE;

const guild_info_mgr& state() { return guild_info_mgr::instance(); }
// True only with a grade of 0 or more and a team other than -1. Requests guarded by it return
// false before anything is sent.
bool registered() { return state().did_register(); }

}  // namespace

// Created on first use and kept until program exit, so an answer handler bound to the instance
// never outlives its target.
guild_connect_mgr& guild_connect_mgr::instance() {
  static guild_connect_mgr mgr;
  return mgr;
}

// --- entry, regions, registration and battles ---------------------------------------------

bool guild_connect_mgr::enable_get(guild_enum::ENABLE_SEND_TYPE in_send_type, int32_t in_stage_index) {
  // No registration guard, so a player without a team can ask as well. The send type is a scoped
  // enum and needs to_int() to become a number; REFRESH, for example, goes out as 4.
  return game_request::without_uid()
      .add("type", guild_enum::to_int(in_send_type))
      .add("stage", in_stage_index)
      .send(packet_enum::GUILD_ENABLE_REQ, bind_answer(C::instance(), &C::onEnableGetAns), true);
}

bool guild_connect_mgr::stage_get(int32_t in_grade, bool in_is_mode_change) {
  if (in_grade < 0 || !registered()) return false;
  // The bound handler receives nothing but the packet, so the flag is kept in a member, readable
  // through is_mode_change(). It is written after the guard, so a refused call leaves the earlier
  // value alone.
  is_mode_change_ = in_is_mode_change;
  return game_request::without_uid()
      .add("grade", in_grade)
      .send(packet_enum::GUILD_STAGE_GET_REQ, bind_answer(C::instance(), &C::onStageGetAns), true);
}

bool guild_connect_mgr::stage_each_get(int32_t in_grade, int32_t in_stage) {
  // Index 0 is a valid grade and a valid stage; only negative values are refused.
  if (in_grade < 0 || in_stage < 0 || !registered()) return false;
  return game_request()
      .add("grade", in_grade)
      .add("stage", in_stage)
      .send(packet_enum::GUILD_STAGE_EACH_GET_REQ, bind_answer(C::instance(), &C::onStageEachGetAns), true);
}

bool guild_connect_mgr::register_info_get() {
  // Sent without a registration check, since a player who has yet to pick a team needs this
  // information too.
  return game_request::without_uid().send(packet_enum::GUILD_REGISTER_INFO_GET_REQ,
                                          bind_answer(C::instance(), &C::onRegisterInfoGetAns), true);
}

bool guild_connect_mgr::register_team(int32_t in_team) {
  // -1 is guild_enum::type::NONE. registered() is not asked for here, because this request is the
  // one that joins a team.
  if (in_team == -1) return false;
  ns_network::session& session = ns_network::session::instance();
  session.show_loading();
  const bool sent = game_request()
                        .add("guild", in_team)
                        .add("reward_type", guild_enum::REGISTER_REWARD_TYPE)
                        .add("reward_index", guild_enum::REGISTER_REWARD_INDEX)
                        .add("reward_value", guild_enum::REGISTER_REWARD_VALUE)
                        .add_db_idx()
                        .send(packet_enum::GUILD_REGISTER_REQ, bind_answer(C::instance(), &C::onRegisterAns), true);
  // The loading display goes up before the send, and no answer will follow a send that returned
  // false, so it has to come down here. After a successful send this method leaves it up.
  if (!sent) session.hide_loading();
  return sent;
}

bool guild_connect_mgr::battle_start(int32_t in_grade, int32_t in_stage, const std::string& in_enemy_uid) {
  if (in_grade < 0 || in_stage < 0 || in_enemy_uid.empty() || !registered()) return false;
  return game_request()
      .add("enemy_uid", in_enemy_uid)
      .add("grade", in_grade)
      .add("stage", in_stage)
      .send(packet_enum::GUILD_BATTLE_START_REQ, bind_answer(C::instance(), &C::onBattleStartAns), true);
}

bool guild_connect_mgr::battle_end(int32_t in_result, int32_t in_grade, int32_t in_stage,
                                   const std::string& in_enemy_uid, const map::stage_exp_data* in_stage_exp) {
  // Checked before the enemy uid, so an unregistered player gets a plain false without the failure
  // report below.
  if (!registered()) return false;
  if (in_enemy_uid.empty()) {
    // Without an enemy the result cannot be assigned to a battle, so guild_mgr is told of the
    // failure and no request goes out.
    guild_mgr::instance().set_fail_ingame("battle_end_error", 999);
    return false;
  }
  // Everything other than WIN counts as a loss: the form then carries result 0 and the hero list
  // instead of the party.
  const bool is_win = in_result == ns_pvp::pvp_enum::WIN;
  game_request form;
  form.add("result", is_win ? 1 : 0)
      .add("grade", in_grade)
      .add("stage", in_stage)
      .add("enemy_uid", in_enemy_uid)
      .add("scene", GUILD_SCENE)
      .add_db_idx();
  // Experience is optional; with a null pointer both lists are left out of the form rather than
  // sent empty.
  if (in_stage_exp) form.add("exp_hero_list", in_stage_exp->str_hero_list()).add("exp_soldier_list", in_stage_exp->str_soldier_list());
  const ns_party::party_connect_mgr& party = ns_party::party_connect_mgr::instance();
  if (is_win) {
    // Built and checked before the reserved result and the loading display are touched, so the
    // early return has nothing to undo.
    const std::string party_list = party.make_str_party(GUILD_SCENE);
    // A win without a party would hand the region an empty defence.
    if (party_list.empty()) return false;
    form.add("party_list", party_list)
        .add("party_joker_list", party.make_str_joker(GUILD_SCENE))
        .add("card_equip_list", ns_card_equip::card_equip_connect_mgr::instance().make_str_card_equip(GUILD_SCENE));
  } else {
    // A loss sets up no defence, so the heroes of the scene are sent and no party, joker or card
    // equipment lists.
    form.add("hero_list", party.make_str_hero_all(GUILD_SCENE, false));
  }
  // Stored before the send so that the outcome is already in place when the answer arrives. It is
  // reduced to WIN or LOSE in the same way as the form's result.
  game_info_mgr::instance().set_guild_battle_result_reserved(is_win ? ns_pvp::pvp_enum::WIN : ns_pvp::pvp_enum::LOSE);
  ns_network::session& session = ns_network::session::instance();
  session.show_loading();
  const bool sent = form.send(packet_enum::GUILD_BATTLE_END_REQ, bind_answer(C::instance(), &C::onBattleEndAns), true);
  if (!sent) session.hide_loading();
  return sent;
}

// A one-way report: the null handler means that no answer is processed, and the returned bool only
// tells whether the request was sent.
bool guild_connect_mgr::battle_start_error(int32_t in_grade, int32_t in_stage, int32_t in_code) {
  if (in_grade < 0 || in_stage < 0 || !registered()) return false;
  return game_request()
      .add("grade", in_grade)
      .add("stage", in_stage)
      .add("code", in_code)
      .send(packet_enum::GUILD_BATTLE_START_ERROR_REQ, nullptr, true);
}

bool guild_connect_mgr::battle_result_get() {
  // The poll is also held back while the tutorial manager reports a tutorial as playing.
  if (!registered() || ns_tutorial::tutorial_mgr::instance().is_playing({ns_tutorial::tutorial_enum::NONE}))
    return false;
  return game_request().send(packet_enum::GUILD_BATTLE_RESULT_GET_REQ,
                             bind_answer(C::instance(), &C::onBattleResultGetAns), true);
}

bool guild_connect_mgr::battle_result_clean() {
  if (!registered()) return false;
  // Like the error report, this has no answer handler, so nothing on this side changes when the
  // server has cleaned the results.
  return game_request().send(packet_enum::GUILD_BATTLE_RESULT_CLEAN_REQ, nullptr, true);
}

bool guild_connect_mgr::battle_cooltime_get() {
  if (!registered()) return false;
  // Drops the old remaining time before asking, so a finished or outdated count does not stand in
  // for the new answer. It follows the guard, so an unregistered call leaves the stored seconds
  // untouched.
  guild_battle_cooltime_info_mgr::instance().set_cooltime_remain_sec(-1);
  return game_request().send(packet_enum::GUILD_BATTLE_COOLTIME_GET_REQ,
                             bind_answer(C::instance(), &C::onBattleCooltimeGetAns), true);
}

bool guild_connect_mgr::stage_give_up(int32_t in_grade, int32_t in_stage) {
  // Only a region of the player's own grade that guild_stage_info_mgr lists as theirs can be given
  // up. With my_grade() 2, a call for grade 1 stops here, before the region is looked up.
  if (!registered() || in_grade != state().my_grade() || !guild_stage_info_mgr::instance().is_guild_my_region(in_stage))
    return false;
  ns_network::session& session = ns_network::session::instance();
  session.show_loading();
  const bool sent =
      game_request()
          .add("grade", in_grade)
          .add("stage", in_stage)
          .send(packet_enum::GUILD_STAGE_GIVEUP_REQ, bind_answer(C::instance(), &C::onStageGiveUpAns), true);
  if (!sent) session.hide_loading();
  return sent;
}

bool guild_connect_mgr::stage_reward_take(int32_t in_grade, const std::vector<guild_stage_reward_data_ptr>* in_list) {
  // The list pointer may be null; null and empty are both refused before it is read any further.
  if (!in_list || in_list->empty() || in_grade < 0 || !registered()) return false;
  std::string rows;
  // Rows are joined with a comma after each one, so rows A and B become "A,B,". An entry whose row
  // comes out empty is skipped and leaves no stray comma.
  for (const guild_stage_reward_data_ptr& each : *in_list)
    if (const std::string row = make_str_guild_stage_reward_data(each.get()); !row.empty()) rows += row + ",";
  // Reached when the list had entries but none gave a row; there is nothing to claim, so no
  // request is sent.
  if (rows.empty()) return false;
  ns_network::session& session = ns_network::session::instance();
  session.show_loading();
  // The answer comes after this call has returned, when the caller's vector may have changed or
  // gone. The shared copy keeps the list alive for the handler, including entries whose row was
  // skipped above.
  auto list = std::make_shared<const std::vector<guild_stage_reward_data_ptr>>(*in_list);
  const bool sent = game_request()
                        .add("grade", in_grade)
                        .add("reward_list", util_string::instance().check_exception_packet_item(rows))
                        .add_db_idx()
                        .send(packet_enum::GUILD_STAGE_REWARD_TAKE_REQ,
                              [list](const lib_network::packet* f) { C::instance().onStageRewardTakeAns(f, list); },
                              true);
  if (!sent) {
    session.hide_loading();
    return false;
  }
  // Published only after a successful send, so a failed take does not replace the list of an
  // earlier one. Moving is fine here because the handler holds its own reference.
  guild_stage_reward_list_ = std::move(list);
  return true;
}

// --- standards, seasons, board, mining and rankings ----------------------------------------

bool guild_connect_mgr::standard_get() {
  // Standards are loaded once. False can therefore mean that the data is already present, not just
  // that sending failed.
  if (standard_data_mgr::instance().is_exist()) return false;
  return game_request::without_uid().send(packet_enum::GUILD_STANDARD_GET_REQ,
                                          bind_answer(C::instance(), &C::onStandardGetAns), true);
}

bool guild_connect_mgr::season_result_get() {
  if (!registered()) return false;
  return game_request().add_db_idx().send(packet_enum::GUILD_SEASON_RESULT_GET_REQ,
                                          bind_answer(C::instance(), &C::onSeasonResultGetAns), true);
}

bool guild_connect_mgr::reward_daily_refresh() {
  // Needs a team but no grade, which is looser than registered(): with team 1 and grade -1 this
  // request goes out while battle_start() refuses.
  if (state().my_team() == -1) return false;
  return game_request()
      .add("guild", state().my_team())
      .add_db_idx()
      .send(packet_enum::GUILD_TEAM_REWARD_DAILY_REFRESH_REQ, bind_answer(C::instance(), &C::onRewardDailyRefreshAns),
            true);
}

bool guild_connect_mgr::board_set(const std::string& in_text) {
  // Empty text is refused; any other text enters the form unchanged.
  if (in_text.empty() || state().my_team() == -1) return false;
  return game_request()
      .add("guild", state().my_team())
      .add("str", in_text)
      .send(packet_enum::GUILD_BOARD_SET_REQ, bind_answer(C::instance(), &C::onBoardSetAns), true);
}

bool guild_connect_mgr::board_get(bool in_is_reset, const std::string& in_str_time) {
  // The reset must come before the end check, or a board once read to its end could never be read
  // again. Without a reset, a set end flag stops further page requests.
  if (in_is_reset) is_board_get_end_ = false;
  if (is_board_get_end_ || in_str_time.empty() || state().my_team() == -1) return false;
  // A page is keyed by in_str_time and limited to PAGE_COUNT, that is 20 messages.
  return game_request::without_uid()
      .add("guild", state().my_team())
      .add("str_time", in_str_time)
      .add("limit", PAGE_COUNT)
      .send(packet_enum::GUILD_BOARD_GET_REQ, bind_answer(C::instance(), &C::onBoardGetAns), true);
}

bool guild_connect_mgr::board_count_get() {
  if (state().my_team() == -1) return false;
  return game_request::without_uid()
      .add("guild", state().my_team())
      .send(packet_enum::GUILD_BOARD_COUNT_GET_REQ, bind_answer(C::instance(), &C::onBoardCountGetAns), true);
}

bool guild_connect_mgr::send_mining(std::string_view in_name, int32_t in_grade, int32_t in_stage,
                                    bool in_with_scan_cost, void (C::*in_handler)(const lib_network::packet*)) {
  // Shared by the four plain mining requests, which differ in packet name, handler and scan cost.
  // Registration is not checked here, only that grade and stage are not negative.
  if (in_grade < 0 || in_stage < 0) return false;
  game_request form = game_request::without_uid();
  form.add("grade", in_grade).add("stage", in_stage).add("uid", game_info_mgr::instance().uid());
  // Only mining_scan() passes true. Its form then names the price, 2000000 of goods type 0, index
  // 0, and adds the db index; the other three carry grade, stage and uid alone.
  if (in_with_scan_cost)
    form.add("goods_type", guild_enum::MINING_SCAN_GOODS_TYPE)
        .add("goods_index", guild_enum::MINING_SCAN_GOODS_INDEX)
        .add("goods_value", guild_enum::MINING_SCAN_GOODS_VALUE)
        .add_db_idx();
  return form.send(in_name, bind_answer(C::instance(), in_handler), true);
}

bool guild_connect_mgr::mining_get(int32_t in_grade, int32_t in_stage) {
  return send_mining(packet_enum::GUILD_MINING_GET_REQ, in_grade, in_stage, false, &C::onMiningGetAns);
}

bool guild_connect_mgr::mining_scan(int32_t in_grade, int32_t in_stage) {
  return send_mining(packet_enum::GUILD_MINING_SCAN_REQ, in_grade, in_stage, true, &C::onMiningScanAns);
}

bool guild_connect_mgr::mining_start(int32_t in_grade, int32_t in_stage) {
  return send_mining(packet_enum::GUILD_MINING_START_REQ, in_grade, in_stage, false, &C::onMiningStartAns);
}

bool guild_connect_mgr::mining_cancel(int32_t in_grade, int32_t in_stage) {
  return send_mining(packet_enum::GUILD_MINING_CANCEL_REQ, in_grade, in_stage, false, &C::onMiningCancelAns);
}

bool guild_connect_mgr::mining_reward_take(int32_t in_grade, int32_t in_stage, const ns_reward::reward_data* in_reward) {
  // The reward is read below, so null is ruled out first. This request builds its own form because
  // its goods fields hold the reward being taken, not the scan price that send_mining() would add.
  if (!in_reward || !in_reward->is_valid() || in_grade < 0 || in_stage < 0) return false;
  return game_request::without_uid()
      .add("grade", in_grade)
      .add("stage", in_stage)
      .add("uid", game_info_mgr::instance().uid())
      .add("goods_type", in_reward->type())
      .add("goods_index", in_reward->index())
      .add("goods_value", in_reward->value())
      .add_db_idx()
      .send(packet_enum::GUILD_MINING_REWARD_TAKE_REQ, bind_answer(C::instance(), &C::onMiningRewardTakeAns), true);
}

bool guild_connect_mgr::score_ranking_get(int32_t in_grade, int32_t in_team, int32_t in_start_rank, bool in_is_reset) {
  if (!registered()) return false;
  // Clears the end flag before it is tested, so a ranking can be read again from the start. Unlike
  // board_get(), the registration check comes first, so an unregistered call leaves the flag as it
  // was.
  if (in_is_reset) is_score_ranking_get_end_ = false;
  // Ranks count from 1 while grades count from 0. Paging is left to the caller: start rank 21 with
  // PAGE_COUNT 20 asks for ranks 21 to 40.
  if (is_score_ranking_get_end_ || in_grade < 0 || in_start_rank < 1) return false;
  return game_request::without_uid()
      .add("grade", in_grade)
      .add("guild", in_team)
      .add("start_rank", in_start_rank)
      .add("count", PAGE_COUNT)
      .send(packet_enum::GUILD_SCORE_RANKING_GET_REQ, bind_answer(C::instance(), &C::onScoreRankingGetAns), true);
}

bool guild_connect_mgr::score_my_record_get(int32_t in_grade, int32_t in_team) {
  if (in_grade < 0 || !registered()) return false;
  // The form starts without a uid, so the player's own is added by hand to select whose record is
  // wanted.
  return game_request::without_uid()
      .add("grade", in_grade)
      .add("guild", in_team)
      .add("uid", game_info_mgr::instance().uid())
      .send(packet_enum::GUILD_SCORE_RECORD_GET_REQ, bind_answer(C::instance(), &C::onScoreMyRecordGetAns), true);
}

}  // namespace ns_guild
