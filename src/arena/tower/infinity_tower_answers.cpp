// The answers of the tower's requests.
#include <string>

#include "arena/tower/infinity_tower_connect_mgr.h"
#include "arena/tower/infinity_tower_cooltime_mgr.h"
#include "arena/tower/infinity_tower_info_mgr.h"
#include "arena/tower/infinity_tower_mgr.h"
#include "arena/tower/tower_links.h"
#include "engine/diagnostics.h"
#include "frame/conf.h"
#include "frame/game_event_mgr.h"
#include "frame/scene_enum.h"
#include "frame/scene_mgr.h"
#include "goods/goods_connect_mgr.h"
#include "network/answer_lists.h"
#include "network/game_request.h"
#include "network/session.h"
#include "network/util_network.h"
#include "ui/popup_mgr.h"

namespace ns_infinity_tower {
namespace {

using ns_network::game_request;
using E = infinity_tower_enum;
using R = util_packet_retrieve;
using S = ns_scene::scene_enum;

int32_t int_at(const lib_network::packet* in_fields, int in_at) { return game_request::int_at(in_fields, in_at); }
// A null or too short answer gives an empty string instead of a read past the end.
std::string text_at(const lib_network::packet* in_fields, int in_at) {
  return in_fields && in_at < static_cast<int>(in_fields->size()) ? (*in_fields)[static_cast<size_t>(in_at)]
                                                                  : std::string();
}
bool is_ok(const lib_network::packet* in_fields) {
  return game_request::has_answer(in_fields) && game_request::result_of(in_fields) == 1;
}
ns_network::session& session() { return ns_network::session::instance(); }
infinity_tower_mgr& tower() { return infinity_tower_mgr::instance(); }
infinity_tower_info_mgr& info() { return infinity_tower_info_mgr::instance(); }

// A loading answer: the indicator down, a refusal reported under the tag.
bool loading_answer_ok(const lib_network::packet* in_fields, const std::string& in_tag) {
  session().hide_loading();
  if (is_ok(in_fields)) return true;
  session().server_error(in_tag);
  return false;
}

// A refused entry check lets the waiting popups go and says why.
void refuse_entry(bool in_is_version) {
  // Sent before the popup is shown, and for both kinds of refusal, since the player may be waiting
  // on a click either way.
  game_event_mgr::instance().dispatch_click_reset();
  ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
  const bool in_tower = scenes && scenes->is_current_scene_infinity_tower();
  // The update popup is for a version mismatch outside the tower. Inside it, even a mismatch gets
  // the maintenance popup. Without a scene manager the player counts as outside.
  if (in_is_version && !in_tower)
    session().show_update_minor_popup();
  else
    tower().show_maintenance_popup();
}

// True only if the scene manager reports 1. onReturnAns relies on false to mean that the current
// scene stays.
bool change_scene(int in_index, bool in_use_transition) {
  ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
  return scenes && scenes->change_scene(in_index, true, in_use_transition, true) == 1;
}

}  // namespace

// Field 2 must be 1 for the tower to be open, field 3 is a version to compare with the client's,
// and field 4 selects the action to carry on with. A closed tower is handled before the version is
// looked at.
void infinity_tower_connect_mgr::onEnableGetAns(const lib_network::packet* in_fields) {
  if (!is_ok(in_fields) || int_at(in_fields, 2) != 1) {
    refuse_entry(false);
    return;
  }
  if (util_network::instance().check_version(text_at(in_fields, 3), conf::CLIENT_VERSION()) != 0) {
    refuse_entry(true);
    return;
  }
  switch (int_at(in_fields, 4)) {
    // The last argument is false because the check has just been passed; true would ask for it
    // again without end. The reserved values are passed by value, so do_return can clear the
    // members while it works with its copies.
    case E::RETURN:
      // Nothing went out: the waiting return popup is let go.
      if (!do_return(return_new_stage_lv_reserved_, return_reward_value_reserved_, return_direct_reserved_,
                     return_buff_reserved_, false))
        game_event_mgr::instance().dispatch_click_reset();
      break;
    case E::START: change_scene(S::INFINITY_TOWER, false); break;
    case E::CLEAR:
      if (!set_clear()) session().server_error("infinity_tower_set_clear error");
      break;
    default: break;
  }
}

// The answered floor is the new current one, so the mission hears of the floor before it: an
// answer of 8 reports 7, and an answer of 1 reports nothing. The level is stored before the game
// reset goes out, so listeners find the new floor.
void infinity_tower_connect_mgr::onClearAns(const lib_network::packet* in_fields) {
  if (!loading_answer_ok(in_fields, "infinity_tower_clear_ans")) return;
  const int32_t floor = int_at(in_fields, 2);
  info().set_current_lv(floor);
  // A value of 0 is no progress: the mission store refuses it.
  const tower_links& links = tower_links::instance();
  if (floor - 1 > 0 && links.mission_clear) links.mission_clear(floor - 1);
  game_event_mgr::instance().dispatch_game_reset();
}

void infinity_tower_connect_mgr::onReturnAns(const lib_network::packet* in_fields) {
  if (!loading_answer_ok(in_fields, "infinity_tower_return_ans")) return;
  const int32_t floor = int_at(in_fields, 2);
  // Checked before anything is stored or hidden, so a bad floor leaves the tower state and the
  // popups as they were.
  if (floor < 1) {
    session().server_error("infinity_tower_return_ans. new_lv");
    return;
  }
  info().set_current_lv(floor);
  // From here on set_clear refuses to report a clear, as the run has ended with this return.
  tower().set_did_return(true);
  ns_goods::goods_connect_mgr::instance().goods_get();
  ns_popup::popup_mgr& popups = ns_popup::popup_mgr::instance();
  popups.hide(ns_popup::popup_enum::index::INFINITY_TOWER_RETURN, true);
  popups.hide(ns_popup::popup_enum::index::INFINITY_TOWER_SELECT, true);
  // The toast and the reopened select popup are only for the case without a scene change.
  if (change_scene(S::MAP, true)) return;
  // Already on the world map: the select popup again, with the new floor.
  tower().show_select_popup();
  show_return_noti(floor);
}

void infinity_tower_connect_mgr::onInfoGetAns(const lib_network::packet* in_fields) {
  if (!is_ok(in_fields)) {
    session().server_error("infinity_tower_get_ans");
    return;
  }
  info().load_from_server(int_at(in_fields, 2), int_at(in_fields, 3), int_at(in_fields, 4));
  infinity_tower_cooltime_mgr& cooltime = infinity_tower_cooltime_mgr::instance();
  const int32_t remain = int_at(in_fields, 5);
  // The remaining time is stored before the timer is started or stopped, and the dispatch comes
  // after both, so listeners see the floor data and the cooldown in step. A remainder of zero or
  // less stops the timer.
  cooltime.set_cooltime_remain_sec(remain);
  if (remain > 0)
    cooltime.check_start_timer();
  else
    cooltime.stop_timer();
  tower().dispatch_info_packet_receive();
}

// Three outcomes: a refused or cut answer returns without a trace, so the same page can be asked
// for again; an answer without rows ends the paging; rows are passed to the listeners.
void infinity_tower_connect_mgr::onRankingGetAns(const lib_network::packet* in_fields) {
  // A cut list changes nothing, not even the end of the pages.
  if (!is_ok(in_fields) || !ns_network::answer_lists::are_whole(in_fields, 1, {R::RANKING_WIDTH})) return;
  int index = 1;
  const auto rows = ranking_retrieve(in_fields, index);
  if (!rows) {
    // ranking_get sends nothing more until it is called with its reset flag or the manager is
    // reset.
    is_ranking_get_end_ = true;
    return;
  }
  tower().dispatch_ranking_refresh(&*rows);
}

void infinity_tower_connect_mgr::onMyRecordGetAns(const lib_network::packet* in_fields) {
  if (!is_ok(in_fields)) return;
  int index = 1;
  const auto record = my_record_retrieve(in_fields, index);
  // The listeners get a pointer to a local record, valid only during the dispatch. Without a
  // record they aren't called.
  if (record) tower().dispatch_my_record_refresh(&*record);
}

}  // namespace ns_infinity_tower
