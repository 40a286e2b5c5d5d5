/*
 * Sends the dungeon requests and applies their answers. Every request is bound to a handler of the
 * single instance, which checks the result code, where 1 means success, before it writes to
 * dungeon_info_mgr or raises an event. A battle runs through cooltime_sub or free_key_sub at entry
 * and dungeon_clear or dungeon_fail at the end, and the use-key flag in dungeon_mgr links the two
 * steps. A refresh replaces the keys and countdowns in one go.
 */
#include "arena/dungeon/dungeon_connect_mgr.h"

#include "arena/dungeon/dungeon_info_mgr.h"
#include "arena/dungeon/dungeon_links.h"
#include "arena/dungeon/dungeon_mgr.h"
#include "arena/modes/mode_scene.h"
#include "frame/game_event_mgr.h"
#include "frame/scene_enum.h"
#include "network/answer_lists.h"
#include "network/answer_rows.h"
#include "network/game_request.h"
#include "network/packet_enum.h"
#include "network/session.h"
#include "world_map/stage_exp_data.h"

namespace ns_dungeon {
namespace {

using ns_network::game_request;
using ns_network::packet_enum;
using ns_network::answer_rows::bind_answer;
using P = dungeon_connect_mgr;
using R = util_packet_retrieve;

ns_network::session& session() { return ns_network::session::instance(); }
int32_t code_of(const lib_network::packet* in_fields) { return game_request::result_of(in_fields); }
int32_t int_at(const lib_network::packet* in_fields, int in_at) { return game_request::int_at(in_fields, in_at); }
// Appends the result code to the tag, so a tag passed here ends with a space.
void server_error(std::string_view in_tag, const lib_network::packet* in_fields) {
  session().server_error(std::string(in_tag) + std::to_string(code_of(in_fields)));
}

// The mission link is optional and is skipped while unset. Clears and fails both count as a play.
void count_daily_play() {
  if (const auto& mission = dungeon_links::instance().mission_daily_play) mission(1);
}

bool send_entry(std::string_view in_name, int32_t in_scene_index, void (P::*in_handler)(const lib_network::packet*)) {
  return game_request()
      .add("dungeon_index", in_scene_index)
      .add_db_idx()
      .send(in_name, bind_answer(P::instance(), in_handler), true);
}

}  // namespace

dungeon_connect_mgr& dungeon_connect_mgr::instance() {
  static dungeon_connect_mgr mgr;
  return mgr;
}

bool dungeon_connect_mgr::cooltime_sub(int32_t in_scene_index) {
  if (!ns_modes::is_dungeon(in_scene_index)) return false;
  return send_entry(packet_enum::DUNGEON_COOLTIME_SUB_REQ, in_scene_index, &P::onCooltimeSubAns);
}

bool dungeon_connect_mgr::free_key_sub(int32_t in_scene_index) {
  if (!ns_modes::is_dungeon(in_scene_index)) return false;
  // send_result reads this flag when the battle is cleared and then sends add_clear_count as "0",
  // so the entry has to set it beforehand.
  dungeon_mgr::instance().set_use_key(true);
  return send_entry(packet_enum::DUNGEON_KEY_SUB_REQ, in_scene_index, &P::onFreeKeySubAns);
}

bool dungeon_connect_mgr::dungeon_clear(int32_t in_scene_index, int32_t in_lv, const map::stage_exp_data* in_exp) {
  if (!ns_modes::is_dungeon(in_scene_index)) return false;
  return send_result(packet_enum::DUNGEON_CLEAR_REQ, in_scene_index, in_lv, in_exp, true);
}

bool dungeon_connect_mgr::dungeon_fail(int32_t in_scene_index, int32_t in_lv, const map::stage_exp_data* in_exp) {
  return send_result(packet_enum::DUNGEON_FAIL_REQ, in_scene_index, in_lv, in_exp, false);
}

// Shared by clear and fail. in_with_clear_count does two jobs: it adds the add_clear_count field
// and it picks onClearAns over onFailAns, so the two cannot get out of step. The experience lists
// are left out when in_exp is null.
bool dungeon_connect_mgr::send_result(std::string_view in_name, int32_t in_scene_index, int32_t in_lv,
                                      const map::stage_exp_data* in_exp, bool in_with_clear_count) {
  game_request request;
  request.add("idx", in_scene_index).add("lv", in_lv);
  // A free-key entry does not add to the clear count.
  if (in_with_clear_count) request.add("add_clear_count", dungeon_mgr::instance().use_key() ? "0" : "1");
  request.add_db_idx();
  if (in_exp) request.add("exp_hero_list", in_exp->str_hero_list()).add("exp_soldier_list", in_exp->str_soldier_list());
  const auto handler = in_with_clear_count ? &P::onClearAns : &P::onFailAns;
  // The busy indicator goes up only with a request the transport took: a
  // refused one would leave it over the relogin popup.
  return request.send(in_name, bind_answer(P::instance(), handler), true, true);
}

bool dungeon_connect_mgr::dungeon_refresh() {
  // The list is made before the request, so that an empty one can stop the call with nothing sent.
  const std::string list = make_str_dungeon_list();
  if (list.empty()) return false;
  return game_request()
      .add("dungeon_list", list)
      .add_db_idx()
      .send(packet_enum::DUNGEON_REFRESH_REQ, bind_answer(P::instance(), &P::onRefreshAns), true);
}

// --- answers -----------------------------------------------------------------

void dungeon_connect_mgr::onCooltimeSubAns(const lib_network::packet* in_fields) {
  // Success changes nothing here, and an absent answer is passed over quietly; only an answer with
  // another code is reported.
  if (!game_request::has_answer(in_fields) || code_of(in_fields) == 1) return;
  server_error("dungeon_cooltime_sub_ans ", in_fields);
}

void dungeon_connect_mgr::onFreeKeySubAns(const lib_network::packet* in_fields) {
  if (code_of(in_fields) != 1) {
    server_error("free_key_sub_ans ", in_fields);
    return;
  }
  // Field 2 is the scene and field 3 the number of keys now held, which overwrites the local
  // value. A scene without an info item is ignored.
  if (dungeon_info* info = dungeon_info_mgr::instance().get_item(int_at(in_fields, 2)))
    info->set_free_key(int_at(in_fields, 3));
}

void dungeon_connect_mgr::onClearAns(const lib_network::packet* in_fields) {
  // Must stay ahead of the checks: the early returns below would otherwise leave the busy
  // indicator up.
  session().hide_loading();
  if (code_of(in_fields) != 1) {
    session().server_error("dungeon_clear_ans");
    return;
  }
  const int32_t scene = int_at(in_fields, 2);
  dungeon_info* info = dungeon_info_mgr::instance().get_item(scene);
  // An unknown scene ends here, so neither the daily play nor the clear event follows.
  if (!info) {
    session().server_error("dungeon_clear_ans. info : " + std::string(ns_scene::scene_enum::str_index(scene)));
    return;
  }
  // The answer carries the total, not a step, so it is stored and not added. It is stored before
  // the dispatch so that listeners read the new count.
  info->set_clear_count(int_at(in_fields, 3));
  count_daily_play();
  game_event_mgr::instance().dispatch_stage_clear_packet_receive();
}

void dungeon_connect_mgr::onFailAns(const lib_network::packet* in_fields) {
  // As with a clear, the indicator goes down whatever the code says.
  session().hide_loading();
  if (code_of(in_fields) != 1) {
    server_error("dungeon_fail_ans ", in_fields);
    return;
  }
  count_daily_play();
  game_event_mgr::instance().dispatch_stage_fail_packet_receive();
}

void dungeon_connect_mgr::onRefreshAns(const lib_network::packet* in_fields) {
  if (code_of(in_fields) != 1) {
    server_error("dungeon_refresh_ans ", in_fields);
    return;
  }
  // A cut answer keeps the keys, the counts and the countdowns as they were.
  if (!ns_network::answer_lists::are_whole(in_fields, 1,
                                           {R::FREE_KEY_WIDTH, R::COOLTIME_WIDTH, R::RESET_TIME_WIDTH})) {
    session().server_error("dungeon_refresh_ans");
    return;
  }
  // Old keys are dropped only after the whole answer has passed the check, so a dungeon without a
  // key row does not keep a stale number.
  dungeon_info_mgr::instance().reset_free_key();
  // Starts at field 1, as the check above does. The three readers share this index and must run in
  // the order of the checked widths: free keys, cooltime, reset time.
  int index = 1;
  free_key_retrieve(in_fields, index);
  cooltime_retrieve(in_fields, index);
  reset_time_retrieve(in_fields, index);
  // Last, so that listeners find the keys, the counts and the countdowns already updated.
  dungeon_mgr::instance().dispatch_refresh_packet_receive();
}

}  // namespace ns_dungeon
