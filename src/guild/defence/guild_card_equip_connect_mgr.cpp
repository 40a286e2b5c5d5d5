/*
 * Sends the changed slots of one region's card set and reads card set rows back into the deck
 * model. The request answer carries no rows into the model: a result other than 1 starts a fetch
 * through guild_party_connect_mgr, whose answer comes back to card_equip_retrieve here. The class
 * keeps no state of its own, so the order of calls matters only through the shared field index.
 */
#include "guild/defence/guild_card_equip_connect_mgr.h"

#include "frame/scene_enum.h"
#include "frame/shared_enums.h"
#include "frame/util_mgr.h"
#include "guild/core/guild_answer_fields.h"
#include "guild/core/guild_info_mgr.h"
#include "guild/core/util_packet_retrieve.h"
#include "guild/defence/guild_party_connect_mgr.h"
#include "items/card_equip_connect_mgr.h"
#include "items/card_equip_total_mgr.h"
#include "network/answer_rows.h"
#include "network/game_request.h"
#include "network/packet_enum.h"

namespace ns_guild_card_equip {

namespace {

namespace F = ns_guild::answer_fields;
constexpr int32_t GUILD_SCENE = ns_scene::scene_enum::GUILD_BATTLE;

const ns_guild::guild_info_mgr& state() { return ns_guild::guild_info_mgr::instance(); }

}  // namespace

guild_card_equip_connect_mgr& guild_card_equip_connect_mgr::instance() {
  static guild_card_equip_connect_mgr mgr;
  return mgr;
}

int guild_card_equip_connect_mgr::equip_set(int32_t in_grade, int32_t in_stage,
                                            const ns_card_equip::change_list* in_list) {
  // Nothing is sent without a change list, for a negative grade or region, or before the player is
  // registered in the guild war.
  if (!in_list || in_grade < 0 || in_stage < 0 || !state().did_register()) return 0;
  const std::string list = ns_card_equip::card_equip_connect_mgr::instance().make_str_list(in_list, true);
  // A change list that yields no text has nothing to set, so no request goes out.
  if (list.empty()) return 0;
  return ns_network::game_request()
                 .add("dungeon", GUILD_SCENE)
                 .add("grade", in_grade)
                 .add("stage", in_stage)
                 .add("equip_list", list)
                 .add_db_idx()
                 .send(ns_network::packet_enum::GUILD_CARD_EQUIP_SET_REQ,
                       ns_network::answer_rows::bind_answer(instance(), &guild_card_equip_connect_mgr::onEquipSetAns),
                       false)
             ? 1
             : 0;
}

void guild_card_equip_connect_mgr::onEquipSetAns(const lib_network::packet* in_fields) {
  // On result 1 the local set already holds the change, because guild_card_equip_info_mgr places
  // the card before it sends.
  if (!F::has_fields(in_fields) || F::result_of(in_fields) == 1) return;
  // Region -1 asks for all regions. The answer resets the local card sets and refills them, which
  // undoes a placement that was not accepted.
  ns_guild_party::guild_party_connect_mgr::instance().party_get(state().my_grade(), -1);
}

int guild_card_equip_connect_mgr::card_equip_retrieve(const lib_network::packet* in_fields, int& io_index) const {
  const lib_network::packet_rows rows = ns_guild::util_packet_retrieve::rows(in_fields, ROW_WIDTH, io_index);
  const util_mgr& util = util_mgr::instance();
  for (const lib_network::packet_row& row : rows) {
    // The cells are read by fixed position below, so a row of another width is skipped whole.
    if (row.size() != static_cast<size_t>(ROW_WIDTH)) continue;
    const int32_t card = util.convert_to_int(row, 2);
    // A negative card, which is also what an unreadable number gives, leaves the slot alone.
    if (card < 0) continue;
    // A row of 7, 2, 15 puts card 15 into slot 2 of region 7.
    ns_card_equip::card_equip_total_mgr::instance().equip_set(ns_team::team_enum::MY_TEAM, GUILD_SCENE,
                                                              util.convert_to_int(row, 0), 0,
                                                              util.convert_to_int(row, 1), card, false, false, false,
                                                              false, true);
  }
  // The 1 means that rows arrived, even if each of them was skipped.
  return rows.empty() ? 0 : 1;
}

}  // namespace ns_guild_card_equip
