// The answers of the arena's requests.
#include "arena/pvp/entry_count_row.h"
#include "arena/pvp/pvp_basic_connect_mgr.h"
#include "arena/pvp/pvp_basic_cooltime_mgr.h"
#include "arena/pvp/pvp_basic_mgr.h"
#include "arena/pvp/pvp_basic_season_end_cooltime_info_mgr.h"
#include "arena/pvp/pvp_connect_mgr.h"
#include "arena/pvp/pvp_links.h"
#include "arena/pvp/pvp_mgr.h"
#include "arena/pvp/standard_data_mgr.h"
#include "engine/diagnostics.h"
#include "frame/conf.h"
#include "frame/game_info_mgr.h"
#include "frame/lang_mgr.h"
#include "frame/scene_enum.h"
#include "frame/server_range.h"
#include "frame/util_mgr.h"
#include "goods/goods_connect_mgr.h"
#include "goods/reward_util_str.h"
#include "network/answer_lists.h"
#include "network/game_request.h"
#include "network/session.h"
#include "network/util_network.h"
#include "ui/notice_mgr.h"

namespace ns_pvp_basic {

namespace {

using ns_network::game_request;
using ns_pvp::pvp_enum;
using ns_pvp::pvp_mgr;
using R = util_packet_retrieve;
constexpr int32_t ARENA = ns_scene::scene_enum::PVP_BASIC;

int32_t int_at(const lib_network::packet* in_fields, int in_at) { return game_request::int_at(in_fields, in_at); }
// A null packet or an index past the end gives an empty string, so callers test for empty and not
// for a missing field. in_at must not be negative.
std::string text_at(const lib_network::packet* in_fields, int in_at) {
  return in_fields && in_at < static_cast<int>(in_fields->size()) ? (*in_fields)[static_cast<size_t>(in_at)]
                                                                  : std::string();
}
int64_t long_at(const lib_network::packet* in_fields, int in_at) {
  return util_mgr::instance().convert_to_long(in_fields, in_at);
}
// Every score used in arithmetic comes through here, which is what lets onEndAns() subtract two of
// them without overflow.
int32_t held_score(const lib_network::packet* in_fields, int in_at) {
  return server_range::held_count(pvp_basic_connect_mgr::TAG, "score", int_at(in_fields, in_at));
}
size_t size_of(const lib_network::packet* in_fields) { return in_fields ? in_fields->size() : 0; }
// The answer's presence is tested first, so the result is not read from a packet that has none.
// Any result but 1 counts as a failure.
bool is_ok(const lib_network::packet* in_fields) {
  return game_request::has_answer(in_fields) && game_request::result_of(in_fields) == 1;
}
// A reward takes three fields in a row: type, index and a 64-bit value. One read at field 5
// therefore uses 5, 6 and 7.
ns_reward::reward_data reward_at(const lib_network::packet* in_fields, int in_at) {
  return ns_reward::reward_data(int_at(in_fields, in_at), int_at(in_fields, in_at + 1), long_at(in_fields, in_at + 2));
}
// A cut list changes nothing: one line says so.
bool is_whole(const lib_network::packet* in_fields, std::string_view in_name, std::initializer_list<int> in_widths) {
  // The lists start at field 1, and in_widths gives the columns of each in the order they follow.
  // Callers run this before they parse, so a cut answer is dropped before it has changed any data.
  if (ns_network::answer_lists::are_whole(in_fields, 1, in_widths)) return true;
  engine::report(pvp_basic_connect_mgr::TAG, std::string(in_name) + ": a row list is cut, nothing changed");
  return false;
}

}  // namespace

// Passes the entry through a chain of gates: result, client version, season time, season change,
// and last the purpose of the request. The first gate that fails ends it. Fields 2 to 5 are the
// version, the season, its seconds left and the request type.
void pvp_basic_connect_mgr::onEnableAns(const lib_network::packet* in_fields) {
  pvp_mgr& pvp = pvp_mgr::instance();
  if (!is_ok(in_fields)) {
    pvp.set_fail_outgame(ARENA, pvp_enum::MAINTENANCE);
    return;
  }
  pvp_basic_mgr& arena = pvp_basic_mgr::instance();
  // Read before set_season() replaces it; afterwards the two numbers would always match and a new
  // season would go unnoticed.
  const int32_t prev_season = arena.season();
  const int32_t season = int_at(in_fields, 3);
  arena.set_season(season);
  if (util_network::instance().check_version(text_at(in_fields, 2), conf::CLIENT_VERSION()) != 0) {
    pvp.set_fail_outgame(ARENA, pvp_enum::VERSION);
    ns_network::session::instance().show_update_minor_popup();
    return;
  }
  const int32_t remain = int_at(in_fields, 4);
  pvp_basic_season_end_cooltime_info_mgr::instance().start_timer(remain);
  // The timer has been given the value by now, even when the season is over and entry is refused.
  if (remain <= 0) {
    pvp.set_fail_outgame(ARENA, pvp_enum::MAINTENANCE);
    return;
  }
  // A held season of 0 means none is known yet, so a first answer is not taken for a change. Going
  // from 3 to 4 asks for the rewards of the season and stops this entry; going from 0 to 4 goes
  // on.
  if (prev_season > 0 && prev_season != season) {
    reward_get();
    pvp.dispatch_start_fail();
    return;
  }
  // For other request types the work ends here, with the season and its timer brought up to date.
  if (int_at(in_fields, 5) == pvp_basic_enum::BATTLE_START) find_enemy();
}

void pvp_basic_connect_mgr::onFindEnemyAns(const lib_network::packet* in_fields) {
  // Comes before the checks, so the loading cover that find_enemy() put up goes away on a failed
  // match as well.
  ns_network::session::instance().hide_loading();
  pvp_mgr& pvp = pvp_mgr::instance();
  const std::string uid = text_at(in_fields, 1);
  const int32_t db_index = int_at(in_fields, 2);
  // There is no result test here; the content decides. Field 8 is the last one read, hence nine
  // fields, and a uid of "-1" counts as no opponent. Nothing is written before this check, so a
  // failed match keeps the opponent held so far.
  if (size_of(in_fields) < 9 || uid.empty() || uid == "-1" || db_index < 0) {
    pvp.set_fail_outgame(ARENA, pvp_enum::FIND_ENEMY);
    return;
  }
  pvp_basic_user_info& enemy = pvp_basic_mgr::instance().enemy_info();
  enemy.set_uid(uid);
  enemy.set_db_index(db_index);
  enemy.set_name(text_at(in_fields, 3));
  enemy.set_score(int_at(in_fields, 4));
  enemy.set_win(int_at(in_fields, 5));
  enemy.set_lose(int_at(in_fields, 6));
  enemy.set_attack(int_at(in_fields, 7));
  enemy.set_rank(int_at(in_fields, 8));
  // The match gives only the opponent's profile; the line-up is a second request to the loader. If
  // that cannot be sent, no answer will come to report the failure, so it is reported here.
  if (!ns_pvp::pvp_connect_mgr::instance().loader().send_get(uid, db_index, ARENA))
    pvp.set_fail_outgame(ARENA, pvp_enum::ENEMY_INFO);
}

void pvp_basic_connect_mgr::onStartAns(const lib_network::packet* in_fields) {
  if (!is_ok(in_fields)) {
    pvp_mgr::instance().set_fail_ingame("pvp_basic_start_ans", game_request::result_of(in_fields));
    return;
  }
  // Reserved as a loss from the moment the server accepts the start. A battle that is broken off
  // keeps that result, while one that ends normally has it replaced in pvp_end().
  game_info_mgr::instance().set_pvp_basic_result_reserved(pvp_enum::LOSE);
  pvp_mgr::instance().refresh_after_direct_enter();
}

void pvp_basic_connect_mgr::onEndAns(const lib_network::packet* in_fields) {
  ns_network::session::instance().hide_loading();
  game_info_mgr::instance().set_pvp_basic_result_reserved(pvp_enum::LOSE);
  // The reward begins at field 5 and its value is field 7, so fewer than eight fields cannot hold
  // a full result.
  if (size_of(in_fields) < 8) {
    pvp_mgr::instance().set_fail_ingame("pvp_basic_end_ans", 0);
    return;
  }
  // Scores are never below 0, so their difference always fits.
  const int32_t score = held_score(in_fields, 1);
  const ns_reward::reward_data reward = reward_at(in_fields, 5);
  // The second argument is the change in score: 1500 in field 1 and 1520 in field 2 show -20. The
  // reward is passed by the address of a local, so it is valid only during the call.
  pvp_basic_mgr::instance().show_result(score, score - held_score(in_fields, 2), int_at(in_fields, 3),
                                        text_at(in_fields, 4), &reward);
  ns_goods::goods_connect_mgr::instance().goods_each_get(reward.type(), reward.index(), false);
}

void pvp_basic_connect_mgr::onCooltimeAns(const lib_network::packet* in_fields) {
  if (!is_ok(in_fields)) {
    ns_network::session::instance().server_error("pvp_basic_cooltime_refresh");
    return;
  }
  // The server sends the seconds passed and the manager stores the seconds left: with a period of
  // 3600, 1200 passed becomes 2400. Count, maximum and time are brought into range here, before
  // anything stores or draws them.
  const auto row = ns_pvp::entry_count_row::held(pvp_basic_connect_mgr::TAG, int_at(in_fields, 2),
                                                 int_at(in_fields, 3), int_at(in_fields, 4), pvp_basic_enum::COOLTIME);
  pvp_basic_cooltime_mgr::instance().set_info(row.count, row.max_count, row.remain_sec);
  // Sent after set_info(), so that listeners who read the manager find the new numbers.
  pvp_basic_mgr::instance().dispatch_cooltime_packet_receive();
}

void pvp_basic_connect_mgr::onRankingAns(const lib_network::packet* in_fields) {
  // A failed or cut answer does not set the end flag, so the same page can be asked for again.
  if (!is_ok(in_fields) || !is_whole(in_fields, "pvp_basic_ranking", {R::RANKING_WIDTH, R::RANKING_PARTY_WIDTH}))
    return;
  int index = 1;
  // index is moved on by the call: it starts at the first list and must stand at the party list
  // when ranking_party_retrieve() takes over. These two calls cannot change places.
  auto page = ranking_retrieve(in_fields, index);
  if (!page) {
    // No page means the ranking has run out. ranking_get() then refuses to send until it is called
    // with a reset.
    is_ranking_get_end_ = true;
    return;
  }
  ranking_party_retrieve(in_fields, &*page, index);
  pvp_basic_mgr::instance().dispatch_ranking_refresh(*page);
}

// Joins two sources: uid, name and database index come from the local session, and the standing
// comes from the answer. A failed answer returns without a message and keeps the record held so
// far.
void pvp_basic_connect_mgr::onRecordAns(const lib_network::packet* in_fields) {
  if (!is_ok(in_fields)) return;
  const game_info_mgr& info = game_info_mgr::instance();
  pvp_basic_user_info& mine = pvp_basic_mgr::instance().my_info();
  mine.set_uid(info.uid());
  mine.set_rank(int_at(in_fields, 7));
  mine.set_score(int_at(in_fields, 3));
  mine.set_win(int_at(in_fields, 4));
  mine.set_lose(int_at(in_fields, 5));
  mine.set_attack(int_at(in_fields, 6));
  mine.set_db_index(ns_network::session::instance().db_index());
  mine.set_is_party_show(util_mgr::instance().convert_to_bool(in_fields, 9));
  mine.set_name(info.nickname());
  pvp_mgr::instance().dispatch_my_info_refresh(ARENA);
}

void pvp_basic_connect_mgr::onBattleResultAns(const lib_network::packet* in_fields) {
  if (!is_ok(in_fields)) {
    ns_network::session::instance().server_error("pvp_basic_battle_result_get");
    return;
  }
  // The same width serves the check and the split, so each row has all eight columns that are read
  // below.
  constexpr int WIDTH = 8;
  if (!is_whole(in_fields, "pvp_basic_battle_result_get", {WIDTH})) return;
  int index = 1;
  const auto rows = util_network::instance().retrive_packet(in_fields, WIDTH, index);
  // An empty history is not dispatched, so listeners are not told to clear what they show.
  if (!rows || rows->empty()) return;
  const util_mgr& u = util_mgr::instance();
  std::vector<battle_result_data> list;
  for (const lib_network::packet_row& r : *rows)
    list.push_back({r[0], r[1], r[2], u.convert_to_int(r, 3), u.convert_to_int(r, 4), u.convert_to_int(r, 5),
                    u.convert_to_int(r, 6), r[7]});
  pvp_basic_mgr::instance().dispatch_battle_result_refresh(list);
}

void pvp_basic_connect_mgr::onHallOfFameAns(const lib_network::packet* in_fields) {
  constexpr int WIDTH = 5;
  if (!is_ok(in_fields) || !is_whole(in_fields, "pvp_basic_hof_get", {WIDTH})) return;
  int index = 1;
  const auto rows = util_network::instance().retrive_packet(in_fields, WIDTH, index);
  // This list is read in pages, so an empty one marks the end and stops hall_of_fame_get() until a
  // reset.
  if (!rows || rows->empty()) {
    is_hof_get_end_ = true;
    return;
  }
  const util_mgr& u = util_mgr::instance();
  std::vector<hall_of_fame_data> list;
  for (const lib_network::packet_row& r : *rows)
    list.push_back({u.convert_to_int(r, 0), u.convert_to_int(r, 1), u.convert_to_int(r, 2), u.convert_to_int(r, 3),
                    r[4]});
  pvp_basic_mgr::instance().dispatch_hall_of_fame_refresh(list);
}

void pvp_basic_connect_mgr::onRewardGetAns(const lib_network::packet* in_fields) {
  if (!is_ok(in_fields)) return;
  const int32_t rank = int_at(in_fields, 5);
  // The two rewards lie next to each other, in fields 6 to 8 and 9 to 11.
  const ns_reward::reward_data first = reward_at(in_fields, 6), second = reward_at(in_fields, 9);
  // Both rewards and a rank from 1 up are needed before the season result is shown; otherwise
  // nothing appears.
  if (rank < 1 || !first.is_valid() || !second.is_valid()) return;
  pvp_basic_mgr::instance().show_season_result(int_at(in_fields, 2), int_at(in_fields, 3), int_at(in_fields, 4), rank,
                                               &first, &second);
}

void pvp_basic_connect_mgr::onRewardTakeAns(const lib_network::packet* in_fields) {
  if (!is_ok(in_fields)) {
    ns_network::session::instance().server_error("pvp_basic_reward_take_ans");
    return;
  }
  // The answer does not say what was taken; the reward comes from what reward_take() kept. It is
  // cleared after the notice, so a repeated answer shows no second one.
  if (reward_take_data_) {
    std::string text = lang_mgr::instance().get_text("REWARD_GACHA_DESC");
    const std::string name = ns_reward::util_str().str_reward(&*reward_take_data_, true);
    // Only the first "{0}" is replaced, and a text without one is shown as it is.
    if (const size_t at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, name);
    ns_notice::notice_mgr::instance().show_notice(text);
    reward_take_data_.reset();
  }
  // The link is optional, and it is called even when no reward was held.
  if (const ns_pvp::pvp_links& links = ns_pvp::pvp_links::instance(); links.mail_count_get) links.mail_count_get();
}

void pvp_basic_connect_mgr::onStandardAns(const lib_network::packet* in_fields) {
  if (!is_ok(in_fields)) {
    ns_network::session::instance().server_error("pvp_basic_standard_get");
    return;
  }
  // A cut answer keeps the standards held.
  if (!is_whole(in_fields, "pvp_basic_standard_get", {R::SCORE_WIDTH, R::REWARD_WIDTH, R::REWARD_BATTLE_WIDTH}))
    return;
  // Emptied only now that the answer is known to be whole, since the three calls below fill it
  // again.
  standard_data_mgr::instance().reset();
  // One position runs through the three lists, so they have to be read in the order of the widths
  // checked above.
  int index = 1;
  score_standard_retrieve(in_fields, index);
  reward_standard_retrieve(in_fields, index);
  reward_battle_standard_retrieve(in_fields, index);
  pvp_basic_mgr::instance().dispatch_standard_refresh();
}

}  // namespace ns_pvp_basic
