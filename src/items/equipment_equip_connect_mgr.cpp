/*
 * Sends the wear requests and handles their answers. Each sender refuses unusable arguments, fills
 * a request and binds the member function that will take the answer. The full refetch is the
 * common way back to the server's state: a refused single change and any answered unequip-all both
 * lead to `equip_get`, whose answer refills the player's store. Building list texts and reading
 * rows is left to two helpers that `init` creates.
 */
#include "items/equipment_equip_connect_mgr.h"

#include "engine/diagnostics.h"
#include "frame/lang_mgr.h"
#include "items/equipment_equip_info_mgr.h"
#include "items/equipment_mgr.h"
#include "network/answer_lists.h"
#include "network/answer_rows.h"
#include "network/game_request.h"
#include "network/packet_enum.h"
#include "network/session.h"
#include "ui/notice_mgr.h"

namespace ns_equipment_equip {

namespace {

using request = ns_network::game_request;
using ns_network::packet_enum;

// Field at which the rows of a refetch answer begin. The wholeness check and the reader both start
// from it and have to agree.
constexpr int REFETCH_ROWS_AFTER = 1;

}  // namespace

equipment_equip_connect_mgr& equipment_equip_connect_mgr::instance() {
  static equipment_equip_connect_mgr mgr;
  return mgr;
}

void equipment_equip_connect_mgr::init() {
  util_str_ = std::make_unique<util_packet_str>();
  util_retrieve_ = std::make_unique<util_packet_retrieve>();
}

bool equipment_equip_connect_mgr::equip_set(int32_t in_scene, int32_t in_hero, int32_t in_type,
                                            int32_t in_inventory_index) {
  // The inventory index is not checked, because a negative one is a valid request: it empties the
  // slot.
  if (in_scene == -1 || in_hero == -1 || in_type == -1) return false;
  return request()
      .add("dungeon", in_scene)
      .add("hero", in_hero)
      .add("type", in_type)
      .add("inven", in_inventory_index)
      .add_db_idx()
      .send(packet_enum::EQUIPMENT_EQUIP_SET_REQ,
            ns_network::answer_rows::bind_answer(*this, &equipment_equip_connect_mgr::onEquipSetAns), false);
}

bool equipment_equip_connect_mgr::equip_get() {
  return request().add_db_idx().send(
      packet_enum::EQUIPMENT_EQUIP_GET_REQ,
      ns_network::answer_rows::bind_answer(*this, &equipment_equip_connect_mgr::onEquipGetAns), false);
}

bool equipment_equip_connect_mgr::auto_set(int32_t in_scene, const std::vector<int32_t>* in_list) {
  if (in_scene == -1 || !in_list || in_list->empty()) return false;
  const std::string text = make_str_auto(in_scene, in_list);
  // The text is also empty when the helper does not exist; no request goes out then.
  if (text.empty()) return false;
  return request()
      .add("dungeon", in_scene)
      .add("slot_list", text)
      .add_db_idx()
      .send(packet_enum::EQUIPMENT_EQUIP_SET_AUTO_REQ,
            ns_network::answer_rows::bind_answer(*this, &equipment_equip_connect_mgr::onSetAutoAns), false);
}

// Unlike the other three requests this one passes true for both closing flags of `send`, and its
// answer handler is the one that hides the loading display.
bool equipment_equip_connect_mgr::unequip_all(int32_t in_inventory_index) {
  if (in_inventory_index < 0) return false;
  return request()
      .add("inventory_index", in_inventory_index)
      .add_db_idx()
      .send(packet_enum::EQUIPMENT_EQUIP_UNEQUIP_ALL_REQ,
            ns_network::answer_rows::bind_answer(*this, &equipment_equip_connect_mgr::onUnequipAllAns), true, true);
}

void equipment_equip_connect_mgr::onEquipSetAns(const lib_network::packet* in_fields) {
  // The store has already applied the change before the request is sent, so a refusal leaves it
  // ahead of the server. Fetching all rows again brings it back in line. Without an answer nothing
  // is done.
  if (request::has_answer(in_fields) && request::result_of(in_fields) != 1) equip_get();
}

void equipment_equip_connect_mgr::onEquipGetAns(const lib_network::packet* in_fields) {
  // This check and the next run before the store is touched, so a failed answer does not cost the
  // player the current records.
  if (!request::has_answer(in_fields) || request::result_of(in_fields) != 1) return;
  // A damaged list would put items on the wrong heroes: the store stays as it was.
  if (ns_network::answer_lists::list_end(*in_fields, REFETCH_ROWS_AFTER, util_packet_retrieve::ROW_WIDTH) < 0) {
    engine::report(TAG, "equipment_equip_get_req: rows not whole, answer left out");
    return;
  }
  equipment_equip_info_mgr_my& store = equipment_equip_info_mgr_my::instance();
  store.init();
  store.save();
  int index = REFETCH_ROWS_AFTER;
  equip_retrieve(in_fields, index);
  // Comes last, so whoever reacts to the refresh finds the rows already read.
  ns_equipment::equipment_mgr::instance().dispatch_refresh();
}

void equipment_equip_connect_mgr::onSetAutoAns(const lib_network::packet* in_fields) {
  if (!request::has_answer(in_fields)) return;
  const int32_t result = request::result_of(in_fields);
  // Success needs no further step. A result of 7, say, is reported as "equipment_equip_set_auto.
  // 7"; the store is neither changed nor fetched again here.
  if (result != 1) ns_network::session::instance().server_error("equipment_equip_set_auto. " + std::to_string(result));
}

void equipment_equip_connect_mgr::onUnequipAllAns(const lib_network::packet* in_fields) {
  // Done before the answer is examined; otherwise a request without an answer would leave the
  // loading display up.
  ns_network::session::instance().hide_loading();
  if (!request::has_answer(in_fields)) return;
  ns_notice::notice_mgr& notices = ns_notice::notice_mgr::instance();
  if (request::result_of(in_fields) == 1)
    notices.show_notice(lang_mgr::instance().get_text("UNEQUIP_ALL_NOTICE"));
  else
    notices.show_error_notice("");
  // Runs after success and failure alike, since this handler does not itself take the item off in
  // the store.
  equip_get();
}

std::string equipment_equip_connect_mgr::make_str_auto(int32_t in_scene, const std::vector<int32_t>* in_list) const {
  return util_str_ ? util_str_->make_str_auto(in_scene, in_list) : std::string();
}

std::string equipment_equip_connect_mgr::make_str_list(const std::vector<equipment_equip_data>* in_list) const {
  return util_str_ ? util_str_->make_str_list(in_list) : std::string();
}

// Without the helper it returns 0 and leaves `io_index` where it was.
int equipment_equip_connect_mgr::equip_retrieve(const lib_network::packet* in_fields, int& io_index) const {
  return util_retrieve_ ? util_retrieve_->equip_retrieve(in_fields, io_index) : 0;
}

}  // namespace ns_equipment_equip
