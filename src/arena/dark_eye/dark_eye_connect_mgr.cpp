/*
 * Sends the dark eye requests and applies their answers to the shared info manager, then tells the
 * dark eye manager to refresh or show a result. Each request binds its answer handler to the
 * singleton, and the guards before sending read the same state that earlier answers wrote. A
 * reward take also parks its scene, level and reward in members, because its handler reads nothing
 * but the result code from the answer.
 */
#include "arena/dark_eye/dark_eye_connect_mgr.h"

#include "arena/dark_eye/dark_eye_info_mgr.h"
#include "arena/dark_eye/dark_eye_mgr.h"
#include "arena/modes/mode_scene.h"
#include "frame/sound_mgr.h"
#include "goods/goods_connect_mgr.h"
#include "goods/reward_mgr.h"
#include "network/answer_lists.h"
#include "network/answer_rows.h"
#include "network/game_request.h"
#include "network/packet_enum.h"
#include "network/session.h"

namespace ns_dark_eye {
namespace {

using ns_network::game_request;
using ns_network::packet_enum;
using ns_network::answer_rows::bind_answer;
using P = dark_eye_connect_mgr;
using R = util_packet_retrieve;

ns_network::session& session() { return ns_network::session::instance(); }
// 1 is the only result code taken as success; every handler checks it before touching any state.
bool is_ok(const lib_network::packet* in_fields) { return game_request::result_of(in_fields) == 1; }
dark_eye_info_mgr& state() { return dark_eye_info_mgr::instance(); }

// For requests without fields of their own. The last send argument is left out here, and the
// handlers bound this way never call hide_loading, unlike those of the requests that pass true.
bool send_plain(std::string_view in_name, void (P::*in_handler)(const lib_network::packet*)) {
  return game_request().add_db_idx().send(in_name, bind_answer(P::instance(), in_handler), false);
}

}  // namespace

dark_eye_connect_mgr& dark_eye_connect_mgr::instance() {
  static dark_eye_connect_mgr mgr;
  return mgr;
}

bool dark_eye_connect_mgr::info_get() { return send_plain(packet_enum::DARK_EYE_INFO_GET_REQ, &P::onInfoGetAns); }

bool dark_eye_connect_mgr::dark_eye_get() {
  // The flag is set by a successful answer, not by sending, so after a failed answer the levels
  // can be asked for again.
  if (state().did_receive_get_packet()) return false;
  return send_plain(packet_enum::DARK_EYE_GET_REQ, &P::onDarkEyeGetAns);
}

bool dark_eye_connect_mgr::set_result(int32_t in_scene_index, int32_t in_clear_sec) {
  if (!ns_modes::is_dark_eye(in_scene_index) || state().did_reward_take()) return false;
  const int32_t play = state().play_scene_index();
  // Once a play stage is fixed, results of other stages are refused; -1 means none is fixed yet.
  if (play != -1 && play != in_scene_index) return false;
  // The period's first report fixes the play stage, even a failure.
  if (play == -1) return send_result(in_scene_index, in_clear_sec);
  const int32_t best = state().clear_sec();
  // A best below 1 counts as no clear yet, so any positive time is sent. With a best of 40, a time
  // of 35 goes out, while 40, 50 or 0 is only shown.
  if (in_clear_sec > 0 && (best < 1 || in_clear_sec < best)) return send_result(in_scene_index, in_clear_sec);
  // A failure or no better time: shown without a report.
  dark_eye_mgr::instance().show_result(in_scene_index, in_clear_sec);
  return true;
}

bool dark_eye_connect_mgr::send_result(int32_t in_scene_index, int32_t in_clear_sec) {
  // The busy indicator goes up only with a request the transport took: a
  // refused one would leave it over the relogin popup.
  return game_request()
      .add("idx", in_scene_index)
      .add("clear_sec", in_clear_sec)
      .add_db_idx()
      .send(packet_enum::DARK_EYE_RESULT_REQ, bind_answer(P::instance(), &P::onResultAns), false, true);
}

bool dark_eye_connect_mgr::reward_take(int32_t in_scene_index, int32_t in_lv,
                                       const ns_reward::reward_data_ptr& in_reward) {
  // The null test has to stand before is_valid(), which is called through the pointer.
  if (!ns_modes::is_dark_eye(in_scene_index) || state().did_reward_take() || !in_reward || in_lv < 1 ||
      !in_reward->is_valid())
    return false;
  // Stored before sending, since onRewardTakeAns applies these values. If the request is refused
  // or fails they stay, and the next take overwrites them.
  reward_take_reserved_scene_index_ = in_scene_index;
  reward_take_reserved_lv_ = in_lv;
  reward_take_reserved_reward_data_ = in_reward;
  return game_request()
      .add("idx", in_scene_index)
      .add("lv", in_lv)
      .add("reward_type", in_reward->type())
      .add("reward_index", in_reward->index())
      .add("reward_value", in_reward->value())
      .add_db_idx()
      .send(packet_enum::DARK_EYE_REWARD_TAKE_REQ, bind_answer(P::instance(), &P::onRewardTakeAns), false, true);
}

// --- answers -----------------------------------------------------------------

void dark_eye_connect_mgr::onInfoGetAns(const lib_network::packet* in_fields) {
  // A missing or short row is an error too: applying nothing and raising
  // nothing would leave the select popup waiting for good.
  if (!is_ok(in_fields) || !ns_network::answer_lists::are_whole(in_fields, 1, {R::BASIC_INFO_WIDTH})) {
    session().server_error("dark_eye_info_get");
    return;
  }
  // Reading starts at field 1, the same start the width check was given; the retrieve call takes
  // the index by reference.
  int index = 1;
  if (!basic_info_retrieve(in_fields, index)) {
    session().server_error("dark_eye_info_get");
    return;
  }
  // Raised only after the row was read, so a listener never runs on a failed answer.
  dark_eye_mgr::instance().dispatch_info_packet_receive();
}

void dark_eye_connect_mgr::onDarkEyeGetAns(const lib_network::packet* in_fields) {
  if (!is_ok(in_fields)) {
    session().server_error("dark_eye_get");
    return;
  }
  // Set before the rows are looked at: an answer without usable levels still counts as received,
  // and dark_eye_get() will not ask again.
  state().set_did_receive_get_packet(true);
  // Rows of another width are not levels: the levels stay as they were.
  if (ns_network::answer_lists::are_whole(in_fields, 1, {R::DARK_EYE_INFO_WIDTH})) {
    int index = 1;
    // A row of the right width that can't be read clears the levels, unlike one of the wrong
    // width. The refresh below goes out in either case.
    if (!dark_eye_info_retrieve(in_fields, index)) state().reset_items();
  }
  dark_eye_mgr::instance().dispatch_refresh();
}

void dark_eye_connect_mgr::onResultAns(const lib_network::packet* in_fields) {
  // Comes before every early return, so that the busy indicator also goes away when the answer is
  // an error.
  session().hide_loading();
  if (!is_ok(in_fields)) {
    session().server_error("dark_eye_result");
    return;
  }
  if (!ns_network::answer_lists::are_whole(in_fields, 1, {R::RESULT_WIDTH})) return;
  int index = 1;
  if (!result_retrieve(in_fields, index)) return;
  // The popup takes stage and time from the state after the row was read, because the handler is
  // not handed what was sent.
  const dark_eye_info_mgr& now = state();
  dark_eye_mgr::instance().show_result(now.play_scene_index(), now.clear_sec());
}

void dark_eye_connect_mgr::onRewardTakeAns(const lib_network::packet* in_fields) {
  session().hide_loading();
  if (!is_ok(in_fields)) {
    session().server_error("dark_eye_reward_take");
    return;
  }
  // A copy of its own, since the member is reset at the end. It is null when no take is reserved,
  // for example if a second answer follows one already handled.
  const ns_reward::reward_data_ptr reward = reward_take_reserved_reward_data_;
  if (!reward) {
    session().server_error("dark_eye_reward_take. data");
    return;
  }
  // From here on set_result() and reward_take() refuse, as both test this flag.
  state().set_did_reward_take(true);
  // Must run before clear_reserved_take(), which puts both values back to -1.
  state().set_lv(reward_take_reserved_scene_index_, reward_take_reserved_lv_);
  if (ns_sound::sound_mgr* sound = ns_sound::sound_mgr::instance())
    sound->play_effect(ns_sound::sound_mgr::effect_type::LEVEL_UP, 1.0f, false);
  // The client adds nothing itself: the refetch brings the new count.
  ns_goods::goods_connect_mgr::instance().goods_each_get(reward->type(), reward->index(), false);
  ns_reward::reward_mgr::instance().show_take_result_popup(reward, false);
  clear_reserved_take();
}

void dark_eye_connect_mgr::clear_reserved_take() {
  reward_take_reserved_scene_index_ = -1;
  reward_take_reserved_lv_ = -1;
  reward_take_reserved_reward_data_.reset();
}

}  // namespace ns_dark_eye
