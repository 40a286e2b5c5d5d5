/*
 * Turns the rows of region defence answers into parties. The player's own rows go straight into
 * the party model, while another owner's rows become a separate list that soldier_retrieve
 * completes, so party_user_retrieve has to run first. The readers hand io_index on to one another
 * and must be called in the order the lists have in the answer.
 */
#include "guild/defence/guild_party_packet_retrieve.h"

#include "frame/scene_enum.h"
#include "frame/shared_enums.h"
#include "frame/util_mgr.h"
#include "guild/core/util_packet_retrieve.h"
#include "parties/party_total_mgr.h"

namespace ns_guild_party {

namespace {

int32_t int_of(const lib_network::packet_row& in_row, int in_at) {
  return util_mgr::instance().convert_to_int(in_row, in_at);
}

lib_network::packet_rows rows_of(const lib_network::packet* in_fields, int in_width, int& io_index) {
  return ns_guild::util_packet_retrieve::rows(in_fields, in_width, io_index);
}

}  // namespace

int util_packet_retrieve::place_rows(const lib_network::packet* in_fields, int& io_index, bool in_is_party) const {
  // Joker rows are read with the party width too, which holds as long as both widths are 3.
  const lib_network::packet_rows rows = rows_of(in_fields, PARTY_WIDTH, io_index);
  ns_party::party_total_mgr& routing = ns_party::party_total_mgr::instance();
  for (const lib_network::packet_row& row : rows) {
    // Checked before any column is read, so the reads by position stay inside the row.
    if (row.size() != static_cast<size_t>(PARTY_WIDTH)) continue;
    const int32_t hero = int_of(row, 2);
    // A vacant row is skipped and clears nothing, so a hero placed earlier stays in that slot
    // unless the region was emptied beforehand.
    if (hero == -1) continue;
    // A row of 4, 2, 17 places hero 17 in slot 2 of region 4.
    routing.party_set(in_is_party, ns_team::team_enum::MY_TEAM, ns_scene::scene_enum::GUILD_BATTLE, int_of(row, 0),
                      0, int_of(row, 1), hero, false, false, false, false, true);
  }
  // Tells that rows were there, even if each of them was skipped.
  return rows.empty() ? 0 : 1;
}

int util_packet_retrieve::party_retrieve(const lib_network::packet* in_fields, int& io_index) const {
  return place_rows(in_fields, io_index, true);
}

int util_packet_retrieve::joker_retrieve(const lib_network::packet* in_fields, int& io_index) const {
  return place_rows(in_fields, io_index, false);
}

std::optional<ns_party::party_list> util_packet_retrieve::party_user_retrieve(const lib_network::packet* in_fields,
                                                                             int& io_index) const {
  std::optional<ns_party::party_list> out;
  for (const lib_network::packet_row& row : rows_of(in_fields, USER_PARTY_WIDTH, io_index)) {
    if (row.size() != static_cast<size_t>(USER_PARTY_WIDTH)) continue;
    const int32_t hero = int_of(row, 1);
    if (hero == -1) continue;
    // Rows that are all vacant or of the wrong width therefore give no list, the same as no rows.
    if (!out) out.emplace();
    out->emplace_back(int_of(row, 0), hero);
  }
  return out;
}

int util_packet_retrieve::soldier_retrieve(const lib_network::packet* in_fields, ns_party::party_list* io_list,
                                           int& io_index) const {
  // Read before the list is looked at: even with a null io_list the index moves past these rows,
  // and the next reader starts in the right place.
  const lib_network::packet_rows rows = rows_of(in_fields, SOLDIER_WIDTH, io_index);
  for (const lib_network::packet_row& row : rows) {
    if (row.size() != static_cast<size_t>(SOLDIER_WIDTH)) continue;
    const int32_t hero = int_of(row, 0);
    const int32_t pos = int_of(row, 2);
    const int32_t soldier = int_of(row, 3);
    if (hero == -1 || pos == -1 || soldier == -1) continue;
    if (ns_party::party_data* record = get_party_data(io_list, hero)) record->add_soldier(int_of(row, 1), pos, soldier);
  }
  return rows.empty() ? 0 : 1;
}

// The pointer leads into the caller's list, so use it before records are added or removed. Null
// for a null list or an unknown hero.
ns_party::party_data* util_packet_retrieve::get_party_data(ns_party::party_list* in_list, int32_t in_hero) {
  if (!in_list) return nullptr;
  for (ns_party::party_data& record : *in_list)
    if (record.hero_index_ == in_hero) return &record;
  return nullptr;
}

}  // namespace ns_guild_party
