/*
 * Sends the player's party changes to the server and reads the answers into the local stores. A
 * request method checks its arguments, turns lists into strings and binds one of the answer
 * methods as the callback, so the outcome arrives there and not in the returned bool. Answers hold
 * their rows in lists closed by "end", read one after another through one shared index, so the
 * readers must run in the order of the lists. Stored rows are wiped only after the answer has
 * proved whole. A refused load is followed by party_get(-1), which fetches all scenes anew.
 */
#include "parties/party_connect_mgr.h"

#include "abilities/tactics_connect_mgr.h"
#include "abilities/tactics_info_mgr.h"
#include "engine/diagnostics.h"
#include "frame/lang_mgr.h"
#include "frame/scene_mgr.h"
#include "heroes/soldier_equip_packet.h"
#include "items/card_equip_connect_mgr.h"
#include "items/card_equip_info_mgr.h"
#include "items/card_equip_mgr.h"
#include "items/card_equip_packet.h"
#include "items/equipment_equip_connect_mgr.h"
#include "items/equipment_equip_info_mgr.h"
#include "items/equipment_equip_packet.h"
#include "network/answer_lists.h"
#include "network/answer_rows.h"
#include "network/game_request.h"
#include "network/packet_enum.h"
#include "network/session.h"
#include "parties/party_info_mgr.h"
#include "parties/party_links.h"
#include "parties/party_mgr.h"
#include "ui/notice_mgr.h"
#include "ui/popup_mgr.h"

namespace ns_party {

namespace {

using ns_network::game_request;
using ns_network::packet_enum;
using S = ns_scene::scene_enum;

bool is_guild(int32_t in_scene) {
  const ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
  return scenes && scenes->is_guild_scene(in_scene);
}

// The lists of a party get answer after its scene: party, joker and set rows.
bool is_whole_get(const lib_network::packet* in_fields) {
  // The 2 is the index of the scene, the last field before the rows. onPartyGetAns starts its
  // readers from the same place, so the two must change together. The widths stand in the order
  // party, joker, set.
  return ns_network::answer_lists::are_whole(
      in_fields, 2, {util_packet_retrieve::ROW_WIDTH, util_packet_retrieve::ROW_WIDTH, util_packet_retrieve::SET_ROW_WIDTH});
}

// The six lists of a load answer after its scene and set.
bool is_whole_load(const lib_network::packet* in_fields) {
  // Starts from 3, the index of the set. The widths follow the order in which read_load_rows reads
  // the lists: party, joker, equipment, soldiers, cards, tactics. A list added to one must be
  // added to the other.
  return ns_network::answer_lists::are_whole(
      in_fields, 3,
      {util_packet_retrieve::ROW_WIDTH, util_packet_retrieve::ROW_WIDTH,
       ns_equipment_equip::util_packet_retrieve::ROW_WIDTH, ns_soldier_equip::util_packet_retrieve::ROW_WIDTH,
       ns_card_equip::util_packet_retrieve::DECK_ROW_WIDTH, ns_tactics::tactics_connect_mgr::ROW_WIDTH});
}

void give_back_basic_info() {
  ns_network::session& session = ns_network::session::instance();
  if (session.send_basic_info_count() > 0) session.receive_basic_info();
}

// Moves the index onto the next "end" (a list nobody reads here).
int skip_list(const lib_network::packet* in_fields, int& io_index) {
  // Steps before it looks, so the index comes in on the last field read and goes out on the
  // closing "end". From index 7 with "end" at 9 it looks at 8 and stops at 9. With no "end" left
  // it stops on the last field.
  while (io_index + 1 < static_cast<int>(in_fields->size()))
    if ((*in_fields)[static_cast<size_t>(++io_index)] == "end") break;
  return 1;
}

}  // namespace

party_connect_mgr& party_connect_mgr::instance() {
  static party_connect_mgr mgr;
  return mgr;
}

bool party_connect_mgr::party_set(int32_t in_scene, int32_t in_set, const party_list* in_party_list,
                                  const party_list* in_joker_list) {
  return send_change_lists(packet_enum::PARTY_SET_REQ, in_scene, in_set, true, in_party_list, in_joker_list,
                           ns_network::answer_rows::bind_answer(*this, &party_connect_mgr::onPartySetAns));
}

// Shared by party_set and auto_set, which differ in the request name, the answer method and the
// guild flag: party_set sends the flag, auto_set does not.
bool party_connect_mgr::send_change_lists(std::string_view in_name, int32_t in_scene, int32_t in_set,
                                          bool in_has_guild_flag, const party_list* in_party_list,
                                          const party_list* in_joker_list, lib_network::answer_callback in_answer) {
  // In a party get -1 stands for all scenes, so it cannot name the one scene to change.
  if (in_scene == -1 || in_set < 0) return false;
  const std::string party = make_str_list(in_party_list, true), joker = make_str_list(in_joker_list, true);
  if (party.empty() && joker.empty()) return false;
  ns_network::game_request request;
  request.add("dungeon", in_scene).add("set", in_set);
  if (in_has_guild_flag) request.add_flag("is_guild", is_guild(in_scene));
  return request.add_db_idx()
      .add("party_list", party)
      .add("joker_list", joker)
      .send(in_name, std::move(in_answer), false);
}

bool party_connect_mgr::party_get(int32_t in_scene) {
  // The scene is not checked here: -1 is a valid request for all scenes, and onPartyGetAns then
  // replaces the whole store.
  return ns_network::game_request()
      .add("scene", in_scene)
      .add_db_idx()
      .send(packet_enum::PARTY_GET_REQ, ns_network::answer_rows::bind_answer(*this, &party_connect_mgr::onPartyGetAns),
            true);
}

bool party_connect_mgr::party_set_set(int32_t in_scene, int32_t in_set) {
  if (in_scene == -1 || in_set < 0) return false;
  // The arena keeps its choice of set with its own requests.
  if (in_scene == S::PVP_BASIC) return true;
  return ns_network::game_request()
      .add("dungeon", in_scene)
      .add("set", in_set)
      .add_db_idx()
      .send(packet_enum::PARTY_SET_SET_REQ,
            ns_network::answer_rows::bind_answer(*this, &party_connect_mgr::onPartySetAns), false);
}

bool party_connect_mgr::party_load(int32_t in_scene, int32_t in_set, int32_t in_scene_from,
                                   const party_list* in_party_list, const party_list* in_joker_list,
                                   const party_load_lists& in_lists) {
  if (in_scene_from == -1 || in_set < 0 || in_scene == -1) return false;
  const std::string party = make_str_list(in_party_list, false), joker = make_str_list(in_joker_list, false);
  if (party.empty() && joker.empty()) return false;
  // Lists a load leaves out still go as fields, the hero list as empty text when tactics are not
  // loaded, so the request has the same fields each time.
  return ns_network::game_request()
      .add("scene", in_scene)
      .add("set", in_set)
      .add("scene_from", in_scene_from)
      .add_flag("is_card_load", in_lists.is_card_load)
      .add_db_idx()
      .add("party_list", party)
      .add("joker_list", joker)
      .add("equipment_list", in_lists.equipment)
      .add("soldier_list", in_lists.soldier)
      .add("card_list", in_lists.card)
      .add("hero_list", in_lists.is_tactics_load ? make_str_hero_list(in_party_list, in_joker_list) : "")
      .send(packet_enum::PARTY_LOAD_REQ,
            ns_network::answer_rows::bind_answer(*this, &party_connect_mgr::onPartyLoadAns), true, true);
}

bool party_connect_mgr::auto_set(int32_t in_scene, int32_t in_set, const party_list* in_party_list,
                                 const party_list* in_joker_list) {
  return send_change_lists(packet_enum::PARTY_SET_AUTO_REQ, in_scene, in_set, false, in_party_list, in_joker_list,
                           ns_network::answer_rows::bind_answer(*this, &party_connect_mgr::onSetAutoAns));
}

bool party_connect_mgr::party_unequip(const std::vector<int32_t>* in_hero_list, int32_t in_scene, int32_t in_set,
                                      bool in_is_unequip_party, bool in_is_unequip_equipment,
                                      bool in_is_unequip_soldier) {
  if (!in_hero_list || in_hero_list->empty() || in_set < 0 || in_scene == -1) return false;
  const std::string heroes = make_str_hero(in_hero_list);
  if (heroes.empty()) return false;
  return ns_network::game_request()
      .add("hero_list", heroes)
      .add("dungeon", in_scene)
      .add("set", in_set)
      .add_flag("unequip_party", in_is_unequip_party)
      .add_flag("unequip_equipment", in_is_unequip_equipment)
      .add_flag("unequip_soldier", in_is_unequip_soldier)
      .add_db_idx()
      .send(packet_enum::PARTY_UNEQUIP_REQ,
            ns_network::answer_rows::bind_answer(*this, &party_connect_mgr::onUnequipAns), true, true);
}

// Answers both party_set and party_set_set. Success changes nothing here; a refusal fetches all
// scenes, so the local sets match the server's again.
void party_connect_mgr::onPartySetAns(const lib_network::packet* in_fields) {
  if (!in_fields || in_fields->size() < 2) return;
  if (ns_network::game_request::result_of(in_fields) != 1) party_get(-1);
}

void party_connect_mgr::onPartyGetAns(const lib_network::packet* in_fields) {
  if (!in_fields || in_fields->empty()) return;
  if (ns_network::game_request::result_of(in_fields) != 1) {
    give_back_basic_info();
    return;
  }
  // A cut answer must not wipe the sets the player has now.
  const std::optional<int32_t> scene = ns_network::game_request::parsed_int_at(in_fields, 2);
  if (!scene || !is_whole_get(in_fields)) {
    engine::report(TAG, "party_get3_req: scene or rows not whole, parties kept");
    give_back_basic_info();
    return;
  }
  party_info_mgr_my& store = party_info_mgr_my::instance();
  if (*scene == -1)
    store.reset();
  else
    store.reset_item(*scene);
  // The index points at the scene, the field before the first row. Each reader moves it on to the
  // end of its list, so the three calls must keep this order.
  int index = 2;
  party_retrieve(in_fields, index);
  joker_retrieve(in_fields, index);
  set_retrieve(in_fields, index);
}

// Call only with an answer is_whole_load has accepted, since old rows go before the new ones are
// read. The party is reset for the one set, equipment, soldiers and tactics for the whole scene.
void party_connect_mgr::read_load_rows(const lib_network::packet* in_fields, int32_t in_scene, int32_t in_set) const {
  party_info_mgr_my::instance().reset_item(in_scene, in_set);
  ns_equipment_equip::equipment_equip_info_mgr_my::instance().reset_item(in_scene);
  const party_links& links = party_links::instance();
  if (links.soldier_reset_scene) links.soldier_reset_scene(in_scene);
  ns_tactics::tactics_info_mgr_my::instance().reset_item(in_scene);
  int index = 3;
  party_retrieve(in_fields, index);
  joker_retrieve(in_fields, index);
  ns_equipment_equip::equipment_equip_connect_mgr::instance().equip_retrieve(in_fields, index);
  // The soldier reader is a link that may not be set. Its list must be passed over all the same,
  // or the card reader would start among the soldier rows.
  if (links.soldier_retrieve)
    links.soldier_retrieve(in_fields, index);
  else
    skip_list(in_fields, index);
  // The answer holds the set's whole deck: a slot the load left empty must
  // not keep the card it had.
  if (ns_card_equip::card_equip_info* deck = ns_card_equip::card_equip_info_mgr_my::instance().get_equip_info(in_scene, in_set))
    deck->reset();
  ns_card_equip::card_equip_connect_mgr::instance().equip_retrieve(in_fields, index);
  ns_tactics::tactics_connect_mgr::instance().tactics_retrieve(in_fields, index);
}

void party_connect_mgr::onPartyLoadAns(const lib_network::packet* in_fields) {
  // Comes before any return, so the loading display goes away for an empty or refused answer too.
  ns_network::session::instance().hide_loading();
  party_mgr& mgr = party_mgr::instance();
  if (!in_fields || in_fields->empty()) return;
  // A refused answer, or one whose six lists are not all there, changes
  // nothing here; the refetch brings the server's state.
  if (ns_network::game_request::result_of(in_fields) != 1 || !is_whole_load(in_fields)) {
    party_get(-1);
    ns_notice::notice_mgr::instance().show_error_notice("");
    mgr.load().on_load_answered();
    return;
  }
  const int32_t scene = ns_network::game_request::int_at(in_fields, 2), set = ns_network::game_request::int_at(in_fields, 3);
  read_load_rows(in_fields, scene, set);
  // The refresh calls follow the reading of the rows, so whatever they update finds the loaded
  // party in the stores.
  mgr.dispatch_party_refresh(scene, set, true);
  mgr.dispatch_my_team_remake(scene);
  if (scene != -1) ns_card_equip::card_equip_mgr::instance().dispatch_my_team_remake(scene);
  party_info_mgr_my::instance().refresh_global_buff(true, scene, set);
  ns_card_equip::card_equip_info_mgr_my::instance().refresh_global_buff(true, scene, set);
  ns_popup::popup_mgr& popups = ns_popup::popup_mgr::instance();
  // The popup may have been closed while the answer was under way; then neither the notice nor the
  // hiding is due.
  if (popups.is_show(ns_popup::popup_enum::index::PARTY_LOAD)) {
    ns_notice::notice_mgr::instance().show_notice(lang_mgr::instance().get_text("PARTY_LOAD_SUCC_NOTICE"));
    popups.hide(ns_popup::popup_enum::index::PARTY_LOAD, true);
  }
  mgr.load().on_load_answered();
}

void party_connect_mgr::onSetAutoAns(const lib_network::packet* in_fields) {
  if (!in_fields || in_fields->size() < 2) return;
  // A refused auto set is reported as a server error and fetches nothing, unlike a refused
  // party_set.
  if (ns_network::game_request::result_of(in_fields) != 1) ns_network::session::instance().server_error("party_set_auto");
}

void party_connect_mgr::onUnequipAns(const lib_network::packet* in_fields) {
  ns_network::session::instance().hide_loading();
  if (!in_fields || in_fields->empty()) return;
  if (ns_network::game_request::result_of(in_fields) != 1) {
    ns_network::session::instance().server_error("party_unequip");
    return;
  }
  ns_notice::notice_mgr::instance().show_notice(lang_mgr::instance().get_text("UNEQUIP_ALL_NOTICE"));
}

}  // namespace ns_party
