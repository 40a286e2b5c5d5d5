/*
 * Sends the soldier slot requests and handles what comes back. Each sender checks its arguments,
 * builds the fields in a chain and binds one answer handler; false means nothing was queued. Set,
 * move and removal share a handler that asks for the whole arrangement again when the server
 * refuses, which leads through equip_get() to onEquipGetAns(), where the local store is rebuilt.
 * The automatic set reports its failure to the session instead. Text building and row reading are
 * passed on to two helpers that init() creates.
 */
#include "heroes/soldier_equip_connect_mgr.h"

#include "engine/diagnostics.h"
#include "heroes/soldier_equip_info_mgr.h"
#include "network/answer_lists.h"
#include "network/answer_rows.h"
#include "network/game_request.h"
#include "network/packet_enum.h"
#include "network/session.h"

namespace ns_soldier_equip {

namespace {

using request = ns_network::game_request;
using ns_network::packet_enum;

// Index of the first row field. The completeness check and the reader both start from it, so they
// have to agree on this one value.
constexpr int REFETCH_ROWS_AFTER = 1;

// Scene, hero and cell are refused only at exactly -1, but a slot at any negative value.
bool any_minus_one(int32_t in_scene, int32_t in_hero, int32_t in_slot, int32_t in_pos_type) {
  return in_pos_type == -1 || in_hero == -1 || in_scene == -1 || in_slot < 0;
}

}  // namespace

soldier_equip_connect_mgr& soldier_equip_connect_mgr::instance() {
  static soldier_equip_connect_mgr mgr;
  return mgr;
}

void soldier_equip_connect_mgr::init() {
  util_str_ = std::make_unique<util_packet_str>();
  util_retrieve_ = std::make_unique<util_packet_retrieve>();
}

bool soldier_equip_connect_mgr::equip_set(int32_t in_scene, int32_t in_hero, int32_t in_slot,
                                          int32_t in_inventory_index, int32_t in_pos_type) {
  if (any_minus_one(in_scene, in_hero, in_slot, in_pos_type)) return false;
  // A negative inventory index is not refused: it travels as -1, the value the slot records use
  // for an empty slot. So -5 and -1 send the same request.
  return request()
      .add("dungeon", in_scene)
      .add("hero", in_hero)
      .add("slot", in_slot)
      .add("inven", in_inventory_index < 0 ? -1 : in_inventory_index)
      .add("pos", in_pos_type)
      .add_db_idx()
      .send(packet_enum::SOLDIER_EQUIP_SET_REQ,
            ns_network::answer_rows::bind_answer(*this, &soldier_equip_connect_mgr::onRefetchOnFailAns), false);
}

bool soldier_equip_connect_mgr::equip_get() {
  return request().add_db_idx().send(
      packet_enum::SOLDIER_EQUIP_GET_REQ,
      ns_network::answer_rows::bind_answer(*this, &soldier_equip_connect_mgr::onEquipGetAns), false);
}

bool soldier_equip_connect_mgr::pos_set(int32_t in_scene, int32_t in_hero, int32_t in_slot, int32_t in_pos_type) {
  if (any_minus_one(in_scene, in_hero, in_slot, in_pos_type)) return false;
  return request()
      .add("dungeon", in_scene)
      .add("hero", in_hero)
      .add("slot", in_slot)
      .add("pos", in_pos_type)
      .add_db_idx()
      .send(packet_enum::SOLDIER_POS_SET_REQ,
            ns_network::answer_rows::bind_answer(*this, &soldier_equip_connect_mgr::onRefetchOnFailAns), false);
}

bool soldier_equip_connect_mgr::unequip_all(int32_t in_inventory_index) {
  if (in_inventory_index < 0) return false;
  return request()
      .add("inven", in_inventory_index)
      .add_db_idx()
      .send(packet_enum::SOLDIER_UNEQUIP_ALL_REQ,
            ns_network::answer_rows::bind_answer(*this, &soldier_equip_connect_mgr::onRefetchOnFailAns), false);
}

bool soldier_equip_connect_mgr::auto_set(int32_t in_scene, const std::vector<int32_t>* in_list) {
  if (in_scene == -1 || !in_list || in_list->empty()) return false;
  // The text is built before the request is started, so a list that yields no text, or a missing
  // helper, ends here with nothing sent.
  const std::string text = make_str_auto(in_scene, in_list);
  if (text.empty()) return false;
  return request()
      .add("dungeon", in_scene)
      .add("slot_list", text)
      .add_db_idx()
      .send(packet_enum::SOLDIER_EQUIP_SET_AUTO_REQ,
            ns_network::answer_rows::bind_answer(*this, &soldier_equip_connect_mgr::onSetAutoAns), false);
}

// Cannot loop: the refetch is answered by onEquipGetAns(), which simply returns on a failed result
// and asks for nothing more. An absent answer triggers no refetch either.
void soldier_equip_connect_mgr::onRefetchOnFailAns(const lib_network::packet* in_fields) {
  if (request::has_answer(in_fields) && request::result_of(in_fields) != 1) equip_get();
}

void soldier_equip_connect_mgr::onEquipGetAns(const lib_network::packet* in_fields) {
  if (!request::has_answer(in_fields) || request::result_of(in_fields) != 1) return;
  // A damaged list would put soldiers on the wrong heroes: the store stays as it was.
  if (ns_network::answer_lists::list_end(*in_fields, REFETCH_ROWS_AFTER, util_packet_retrieve::ROW_WIDTH) < 0) {
    engine::report(TAG, "soldier_equip_get_req: rows not whole, answer left out");
    return;
  }
  // Clearing waits until the result and the row check have both passed, because from here on the
  // old placements are given up.
  soldier_equip_info_mgr_my& store = soldier_equip_info_mgr_my::instance();
  store.init();
  store.save();
  // A variable, not the constant, since equip_retrieve() takes the position by reference.
  int index = REFETCH_ROWS_AFTER;
  equip_retrieve(in_fields, index);
}

// No refetch here: a refusal goes to the session as a server error under the request's name, and
// this handler leaves the slot store alone.
void soldier_equip_connect_mgr::onSetAutoAns(const lib_network::packet* in_fields) {
  if (request::has_answer(in_fields) && request::result_of(in_fields) != 1)
    ns_network::session::instance().server_error("soldier_equip_set_auto");
}

std::string soldier_equip_connect_mgr::make_str_auto(int32_t in_scene, const std::vector<int32_t>* in_list) const {
  return util_str_ ? util_str_->make_str_auto(in_scene, in_list) : std::string();
}

std::string soldier_equip_connect_mgr::make_str_list(const std::vector<soldier_equip_inven_data>* in_list) const {
  return util_str_ ? util_str_->make_str_list(in_list) : std::string();
}

// Without the reader the answer is 0 and io_index stays where it was.
int soldier_equip_connect_mgr::equip_retrieve(const lib_network::packet* in_fields, int& io_index) const {
  return util_retrieve_ ? util_retrieve_->equip_retrieve(in_fields, io_index) : 0;
}

}  // namespace ns_soldier_equip
