/*
 * Sends tactics changes to the server and replaces the player's stored rules with the server's set
 * when needed. A refused change leads to a full re-read: tactics_set, onTacticsSetAns,
 * tactics_get, then onTacticsGetAns, which checks the section, resets the store and reads the
 * rows. A refused re-read ends there, so the two handlers cannot keep calling each other. The row
 * reader is also usable alone for sections inside other answers.
 */
#include "abilities/tactics_connect_mgr.h"

#include <string>

#include "abilities/tactics_info_mgr.h"
#include "engine/diagnostics.h"
#include "frame/util_mgr.h"
#include "network/answer_lists.h"
#include "network/answer_rows.h"
#include "network/game_request.h"
#include "network/packet_enum.h"
#include "network/util_network.h"

namespace ns_tactics {

namespace {

// The fallback -1 is the value the row filter in tactics_retrieve rejects for scene, hero, action
// and order.
int field_int(const lib_network::packet_row& in_row, int in_at) {
  return util_mgr::instance().convert_to_int(in_row, in_at, -1);
}

}  // namespace

int util_packet_retrieve::tactics_retrieve(const lib_network::packet* in_fields, int& io_index) const {
  auto rows = util_network::instance().retrive_packet(in_fields, tactics_connect_mgr::ROW_WIDTH, io_index);
  if (!rows) return 0;
  tactics_info_mgr& store = tactics_info_mgr_my::instance();
  int read = 0;
  for (const lib_network::packet_row& row : *rows) {
    const int scene = field_int(row, 0), hero = field_int(row, 1), action = field_int(row, 2);
    const int order = field_int(row, 3), type = field_int(row, 4);
    // One unusable row is skipped without giving up the rest. The upper order limit and the kind
    // of scene are not tested here; the result of set_type decides whether such a row counts.
    if (scene == -1 || hero == -1 || action == -1 || order < 0) continue;
    read += store.set_type(scene, hero, action, order, type, false, false);
  }
  // The sum is reduced to a flag, so 1 means at least one rule was taken, not how many rows there
  // were.
  return read > 0 ? 1 : 0;
}

tactics_connect_mgr& tactics_connect_mgr::instance() {
  static tactics_connect_mgr mgr;
  return mgr;
}

int tactics_connect_mgr::tactics_set(int in_scene, int in_hero, int in_action, int in_order, int in_type) {
  // Refused before a request is built, so nothing is queued. The type is not tested and goes out
  // as given.
  if (in_order < 0 || in_scene == -1 || in_hero == -1 || in_action == -1) return 0;
  return ns_network::game_request()
                 .add("dungeon", in_scene)
                 .add("hero", in_hero)
                 .add("action", in_action)
                 .add("order", in_order)
                 .add("type", in_type)
                 .add_db_idx()
                 .send(ns_network::packet_enum::TACTICS_SET_REQ,
                       ns_network::answer_rows::bind_answer(*this, &tactics_connect_mgr::onTacticsSetAns), false)
             ? 1
             : 0;
}

int tactics_connect_mgr::tactics_get() {
  return ns_network::game_request().add_db_idx().send(
             ns_network::packet_enum::TACTICS_GET_REQ,
             ns_network::answer_rows::bind_answer(*this, &tactics_connect_mgr::onTacticsGetAns), false)
             ? 1
             : 0;
}

void tactics_connect_mgr::onTacticsSetAns(const lib_network::packet* in_fields) {
  if (!ns_network::game_request::has_answer(in_fields)) return;
  // The server did not take the change, so its whole set is fetched to bring the store back in
  // line.
  if (ns_network::game_request::result_of(in_fields) != 1) tactics_get();
}

void tactics_connect_mgr::onTacticsGetAns(const lib_network::packet* in_fields) {
  if (!ns_network::game_request::has_answer(in_fields) || ns_network::game_request::result_of(in_fields) != 1) return;
  // Measured first: a damaged section must not cost the player the rules
  // the store holds now.
  if (ns_network::answer_lists::list_end(*in_fields, 1, ROW_WIDTH) < 0) {
    engine::report(TAG, "tactics_get_req answer: the tactics section is cut or not in rows of 5; kept the rules");
    return;
  }
  // Reset must come before reading: afterwards it would wipe the new rows, and without it rules
  // absent from the answer would remain.
  tactics_info_mgr_my::instance().reset();
  // The same start as the measurement above; the rows begin at the field after it.
  int index = 1;
  util_retrieve_.tactics_retrieve(in_fields, index);
}

}  // namespace ns_tactics
