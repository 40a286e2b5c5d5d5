/*
 * Sends the deck requests to the server and applies their answers. Each request method checks its
 * arguments, turns changed slots into text where needed, and binds one of this object's handlers
 * to the answer. Fetching is also the repair path: a refused deck change, a refused choice of set
 * and every non-empty answer to the unequip request lead to a fetch with scene -1. The fetch
 * answer empties the decks it covers and then fills them from its rows, so it checks that the rows
 * are whole before it touches anything.
 */
#include "items/card_equip_connect_mgr.h"

#include <optional>

#include "engine/diagnostics.h"
#include "frame/lang_mgr.h"
#include "frame/scene_enum.h"
#include "items/card_equip_info_mgr.h"
#include "items/card_links.h"
#include "network/answer_lists.h"
#include "network/answer_rows.h"
#include "network/game_request.h"
#include "network/packet_enum.h"
#include "network/session.h"
#include "ui/notice_mgr.h"

namespace ns_card_equip {

namespace {

using ns_network::game_request;
using ns_network::packet_enum;

// Both guild scenes count, although only one of them has decks of its own; the result goes out as
// the is_guild field of a deck change.
bool is_guild(int32_t in_scene) {
  return in_scene == ns_scene::scene_enum::GUILD_BATTLE || in_scene == ns_scene::scene_enum::GUILD_BATTLE_MONSTER;
}

}  // namespace

card_equip_connect_mgr& card_equip_connect_mgr::instance() {
  // The answer handlers are bound to this object, so it has to outlive requests still under way; a
  // function-local static lives until the program ends.
  static card_equip_connect_mgr mgr;
  return mgr;
}

// The scene goes out unchecked on purpose of the protocol: -1 is the value the handlers below use,
// and an answer carrying -1 resets every scene instead of one.
bool card_equip_connect_mgr::equip_get(int32_t in_scene) {
  return ns_network::game_request()
      .add("scene", in_scene)
      .add_db_idx()
      .send(packet_enum::CARD_EQUIP_GET_REQ,
            ns_network::answer_rows::bind_answer(*this, &card_equip_connect_mgr::onEquipGetAns), false);
}

// Sends the slots that were changed rather than the whole deck. Emptied slots stand in the list
// with card -1, which is why the text is made with the empty-include flag set. False means that
// nothing was sent, or that sending failed.
bool card_equip_connect_mgr::equip_set(int32_t in_scene, int32_t in_set, const std::vector<card_equip_data>* in_list) {
  if (!in_list || in_set < 0 || in_scene < 0) return false;
  const std::string text = make_str_list(in_list, true);
  if (text.empty()) return false;
  return ns_network::game_request()
      .add("dungeon", in_scene)
      .add("set", in_set)
      .add_flag("is_guild", is_guild(in_scene))
      .add("equip_list", text)
      .add_db_idx()
      .send(packet_enum::CARD_EQUIP_SET_REQ,
            ns_network::answer_rows::bind_answer(*this, &card_equip_connect_mgr::onEquipSetAns), false);
}

// True for the arena scene means only that no request was needed, so a caller cannot read true as
// proof that something was sent.
bool card_equip_connect_mgr::equip_set_set(int32_t in_scene, int32_t in_set) {
  if (in_scene < 0 || in_set < 0) return false;
  // The arena keeps its choice of set with its own requests.
  if (in_scene == ns_scene::scene_enum::PVP_BASIC) return true;
  return ns_network::game_request()
      .add("dungeon", in_scene)
      .add("set", in_set)
      .add_db_idx()
      .send(packet_enum::CARD_EQUIP_SET_SET_REQ,
            ns_network::answer_rows::bind_answer(*this, &card_equip_connect_mgr::onEquipSetSetAns), false);
}

// Needs at least one slot. The text for the slots is built first, and an empty text stops the
// request before it is started.
bool card_equip_connect_mgr::auto_set(int32_t in_scene, int32_t in_set, const std::vector<int32_t>* in_slot_list) {
  if (in_scene < 0 || in_set < 0 || !in_slot_list || in_slot_list->empty()) return false;
  const std::string text = make_str_auto(in_scene, in_set, in_slot_list);
  if (text.empty()) return false;
  return ns_network::game_request()
      .add("dungeon", in_scene)
      .add("set", in_set)
      .add("slot_list", text)
      .add_db_idx()
      .send(packet_enum::CARD_EQUIP_SET_AUTO_REQ,
            ns_network::answer_rows::bind_answer(*this, &card_equip_connect_mgr::onSetAutoAns), true);
}

// Names only the card and no scene or set, since the request concerns the card wherever it is
// placed.
bool card_equip_connect_mgr::unequip_all(int32_t in_inventory_index) {
  if (in_inventory_index < 0) return false;
  return ns_network::game_request()
      .add("inventory_index", in_inventory_index)
      .add_db_idx()
      .send(packet_enum::CARD_EQUIP_UNEQUIP_ALL_REQ,
            ns_network::answer_rows::bind_answer(*this, &card_equip_connect_mgr::onUnequipAllAns), true, true);
}

void card_equip_connect_mgr::onEquipGetAns(const lib_network::packet* in_fields) {
  if (!in_fields || in_fields->empty()) return;
  // Counts one finished part only while a download is counting: a refused
  // refetch outside it must not announce a finished download.
  const auto give_back = [] {
    // Both early exits for a refused or cut answer go through this helper, so they keep the
    // session's count in the same way.
    ns_network::session& session = ns_network::session::instance();
    if (session.send_basic_info_count() > 0) session.receive_basic_info();
  };
  if (ns_network::game_request::result_of(in_fields) != 1) {
    give_back();
    return;
  }
  // A cut answer must not empty the decks the player has now.
  const std::optional<int32_t> scene = ns_network::game_request::parsed_int_at(in_fields, 2);
  // The deck rows and then the set rows are tested in the order in which they are read below,
  // starting from the same field 2.
  if (!scene || !ns_network::answer_lists::are_whole(in_fields, 2, {util_packet_retrieve::DECK_ROW_WIDTH,
                                                                    util_packet_retrieve::SET_ROW_WIDTH})) {
    engine::report(TAG, "card_equip_get3_req: scene or rows not whole, decks kept");
    give_back();
    return;
  }
  // Old contents go first because the rows are filled in on top of them. With -1 all scenes are
  // emptied and their current set returns to 0; with a scene index only that scene's decks are
  // emptied and its current set stays until the set rows are read.
  card_equip_info_mgr_my& store = card_equip_info_mgr_my::instance();
  if (*scene == -1)
    store.reset();
  else
    store.reset_item(*scene);
  // The index is passed by reference through both calls: the set rows begin where reading the deck
  // rows stopped, so the two calls cannot change places.
  int index = 2;
  equip_retrieve(in_fields, index);
  set_retrieve(in_fields, index);
}

// The deck was already changed locally when the request went out. A refusal therefore fetches all
// scenes again, which puts the server's state back in place of the local one.
void card_equip_connect_mgr::onEquipSetAns(const lib_network::packet* in_fields) {
  if (!in_fields || in_fields->size() < 2) return;
  if (ns_network::game_request::result_of(in_fields) != 1) equip_get(-1);
}

// The current set, too, is switched locally before the request, so a refusal is undone by the same
// full fetch.
void card_equip_connect_mgr::onEquipSetSetAns(const lib_network::packet* in_fields) {
  if (!in_fields || in_fields->size() < 2) return;
  if (ns_network::game_request::result_of(in_fields) != 1) equip_get(-1);
}

// Unlike the two handlers above, a refusal here is reported as a server error with its result
// code, and no fetch follows.
void card_equip_connect_mgr::onSetAutoAns(const lib_network::packet* in_fields) {
  if (!in_fields || in_fields->size() < 2) return;
  const int32_t result = ns_network::game_request::result_of(in_fields);
  if (result != 1) ns_network::session::instance().server_error("card_equip_set_auto_ans. " + std::to_string(result));
}

void card_equip_connect_mgr::onUnequipAllAns(const lib_network::packet* in_fields) {
  // Comes before the check of the answer, so that a missing or empty answer still takes the
  // loading display away.
  ns_network::session::instance().hide_loading();
  if (!in_fields || in_fields->empty()) return;
  ns_notice::notice_mgr& notices = ns_notice::notice_mgr::instance();
  if (ns_network::game_request::result_of(in_fields) == 1)
    notices.show_notice(lang_mgr::instance().get_text("UNEQUIP_ALL_NOTICE"));
  else
    notices.show_error_notice("");
  // Runs after success and refusal alike, since the card may have sat in decks of several scenes.
  // The guild party is fetched separately, and only if that link has been set.
  equip_get(-1);
  if (const auto& party_get = ns_card::card_links::instance().guild_party_get) party_get();
}

}  // namespace ns_card_equip
