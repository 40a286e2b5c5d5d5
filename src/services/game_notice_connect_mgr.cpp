/*
 * Requests the notice list and the guide list and replaces the contents of the matching store with
 * each answer. Both answers go through refill, and listeners are told only when it returns true,
 * so a refused answer changes no rows and raises no event.
 */
#include "services/game_notice_connect_mgr.h"

#include "network/answer_rows.h"
#include "network/game_request.h"
#include "network/packet_enum.h"
#include "services/answer_rows.h"
#include "services/game_notice_info.h"

namespace ns_game_notice {
namespace {

using ns_network::game_request;
using ns_network::answer_rows::bind_answer;

// refill passes the six fields to add_item by position, so their order here must match that
// method's parameters.
constexpr int ROW_WIDTH = 6;
constexpr int ROWS_AFTER = 1;

}  // namespace

game_notice_connect_mgr& game_notice_connect_mgr::instance() {
  static game_notice_connect_mgr mgr;
  return mgr;
}

bool game_notice_connect_mgr::notice_get() {
  return game_request::without_uid().send(ns_network::packet_enum::NOTICE_GET_REQ,
                                          bind_answer(*this, &game_notice_connect_mgr::onNoticeGetAns), false);
}

bool game_notice_connect_mgr::guide_get() {
  return game_request::without_uid().send(ns_network::packet_enum::GUIDE_GET_REQ,
                                          bind_answer(*this, &game_notice_connect_mgr::onGuideGetAns), false);
}

bool game_notice_connect_mgr::refill(const lib_network::packet* in_fields, notice_store& io_store) {
  if (game_request::result_of(in_fields) != 1) return false;
  int index = ROWS_AFTER;
  const auto rows = ns_services::whole_rows(in_fields, ROW_WIDTH, index);
  if (!rows) return false;
  // The reset waits until both checks have passed, so a bad answer can't empty a store that
  // already holds rows. It also makes the numbering of the new rows start at 0 again.
  io_store.reset();
  for (const lib_network::packet_row& row : *rows) io_store.add_item(row[0], row[1], row[2], row[3], row[4], row[5]);
  return true;
}

void game_notice_connect_mgr::onNoticeGetAns(const lib_network::packet* in_fields) {
  if (refill(in_fields, game_notice_info_mgr::instance())) game_notice_mgr::instance().dispatch_notice_refresh();
}

void game_notice_connect_mgr::onGuideGetAns(const lib_network::packet* in_fields) {
  if (refill(in_fields, game_guide_info_mgr::instance())) game_notice_mgr::instance().dispatch_guide_refresh();
}

}  // namespace ns_game_notice
