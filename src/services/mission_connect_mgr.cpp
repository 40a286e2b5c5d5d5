/*
 * Sends the requests of the leveled missions and turns the answers into store contents, events and
 * reward displays. The login block and the get answer share one row reader, but only the get
 * answer replaces the store and raises the refresh event. An update's answer is checked for
 * failure and otherwise ignored. A take is built from the stored level and the level table, and
 * its reward is shown once the server confirms it.
 */
#include "services/mission_connect_mgr.h"

#include "frame/util_mgr.h"
#include "network/answer_rows.h"
#include "network/game_request.h"
#include "network/packet_enum.h"
#include "network/session.h"
#include "services/answer_rows.h"
#include "services/mission_enum.h"
#include "services/mission_feedback.h"
#include "services/mission_info_mgr.h"
#include "services/mission_mgr.h"

namespace ns_mission::mission {
namespace {

using ns_network::game_request;
using ns_network::packet_enum;
using ns_network::answer_rows::bind_answer;

constexpr int ROW_WIDTH = 3;
// A request's own rows start after the result code.
constexpr int ROWS_AFTER = 1;

ns_network::session& session() { return ns_network::session::instance(); }

// The rows (index, level, progress) into the store; false when the list is not whole.
bool read_rows(const lib_network::packet* in_fields, int& io_index, bool in_is_reload) {
  // The list is checked as a whole before the store is touched, so a cut answer leaves the earlier
  // missions in place.
  const auto rows = ns_services::whole_rows(in_fields, ROW_WIDTH, io_index);
  if (!rows) return false;
  if (in_is_reload) mission_info_mgr::instance().reset();
  const util_mgr& util = util_mgr::instance();
  for (const lib_network::packet_row& row : *rows) {
    // Each number falls back to -1 when it cannot be read. A row whose index is NONE is skipped,
    // while an unreadable level or progress is still handed to the store as -1.
    const int32_t index = util.convert_to_int(row, 0, -1);
    if (index != mission_enum::NONE)
      mission_info_mgr::instance().load_from_server(index, util.convert_to_int(row, 1, -1),
                                                    util.convert_to_int(row, 2, -1));
  }
  return true;
}

}  // namespace

mission_connect_mgr& mission_connect_mgr::instance() {
  static mission_connect_mgr mgr;
  return mgr;
}

int mission_connect_mgr::mission_retrieve(const lib_network::packet* in_fields, int& io_index) {
  // Login rows are loaded on top of what the store holds, without an event.
  return read_rows(in_fields, io_index, false) ? 1 : 0;
}

bool mission_connect_mgr::mission_get() {
  return game_request().add_db_idx().send(packet_enum::MISSION_GET_REQ,
                                          bind_answer(*this, &mission_connect_mgr::onMissionGetAns), false);
}

bool mission_connect_mgr::mission_update(int32_t in_index, int32_t in_value, bool in_is_add) {
  // Reports of 0 or less are dropped here and cost no request.
  if (in_index == mission_enum::NONE || in_value < 1) return false;
  return game_request()
      .add("idx", in_index)
      .add("value", in_value)
      .add_flag("is_add", in_is_add)
      .add_db_idx()
      .send(packet_enum::MISSION_UPDATE_REQ, bind_answer(*this, &mission_connect_mgr::onMissionUpdateAns), false);
}

bool mission_connect_mgr::mission_take(int32_t in_index) {
  // The stored level picks the table entry, and the request repeats that entry's target and
  // reward. With level 2 in the store, the complete value and reward of level 2 are sent.
  const auto info = mission_info_mgr::instance().get_item(in_index, false);
  if (!info || !mission_info_mgr::instance().is_complete(info.get())) return false;
  const auto level = mission_mgr::instance().get_level_data(in_index, info->level_);
  if (!level || !level->reward_data()) return false;
  const ns_reward::reward_data& reward = *level->reward_data();
  return game_request()
      .add("idx", in_index)
      .add("level", info->level_)
      .add("complete_value", level->complete_value())
      .add("reward_type", reward.type())
      .add("reward_index", reward.index())
      .add("reward_value", reward.value())
      .add_db_idx()
      .send(packet_enum::MISSION_TAKE_REQ, bind_answer(*this, &mission_connect_mgr::onMissionTakeAns), false, true);
}

void mission_connect_mgr::onMissionGetAns(const lib_network::packet* in_fields) {
  if (game_request::result_of(in_fields) != 1) {
    session().server_error("mission_get");
    return;
  }
  int index = ROWS_AFTER;
  // A list that is not whole ends here quietly: no event and no server error.
  if (read_rows(in_fields, index, true)) mission_mgr::instance().dispatch_refresh(-1);
}

void mission_connect_mgr::onMissionUpdateAns(const lib_network::packet* in_fields) {
  if (game_request::result_of(in_fields) != 1) session().server_error("mission_update");
}

void mission_connect_mgr::onMissionTakeAns(const lib_network::packet* in_fields) {
  // Hidden before the result is looked at, so a refused take does not leave the indicator up.
  session().hide_loading();
  if (game_request::result_of(in_fields) != 1) {
    session().server_error("mission_take");
    return;
  }
  // Index and level come from the answer, not from the store. If the answer names mission 5 at
  // level 2, that level's reward is shown even when the store holds another level by then.
  const auto level = mission_mgr::instance().get_level_data(game_request::int_at(in_fields, 2),
                                                            game_request::int_at(in_fields, 3));
  if (level) show_taken_reward(level->reward_data());
}

}  // namespace ns_mission::mission
