/*
 * Writes cards as pipe-separated text and loads rows from received packets into the player's card
 * store. The make methods return an empty string when the card, or the part asked for, is missing.
 * The retrieve methods share one reader that cuts rows of a fixed width and passes columns on by
 * position, so a change in column order must be made here too.
 */
#include "items/card_packet.h"

#include "frame/util_mgr.h"
#include "items/card_info.h"
#include "items/card_info_mgr.h"
#include "network/util_network.h"
#include "network/util_string.h"

namespace ns_card {

namespace {

std::string real(float in_value) { return util_string::str_wire_real(in_value); }

// Inventory index first, then card index: card 0 at inventory index 7 gives "7|0".
std::string head(const card_info& in_card) {
  return std::to_string(in_card.inventory_index()) + "|" + std::to_string(static_cast<int32_t>(in_card.card_index()));
}

// Returns 1 if there was at least one row and 0 if none, not the number of rows: three rows also
// give 1. io_index is handed to retrive_packet and not changed here.
template <class Apply>
int read_rows(const lib_network::packet* in_fields, int& io_index, int in_width, Apply in_apply) {
  auto rows = util_network::instance().retrive_packet(in_fields, in_width, io_index);
  if (!rows || rows->empty()) return 0;
  for (const lib_network::packet_row& row : *rows) in_apply(row);
  return 1;
}

int32_t int_of(const lib_network::packet_row& in_row, int in_at) {
  return util_mgr::instance().convert_to_int(in_row, in_at, -1);
}

float real_of(const lib_network::packet_row& in_row, int in_at) {
  return util_mgr::instance().convert_to_float(in_row, in_at, -1.0f);
}

}  // namespace

std::string util_packet_str::make_str_basic(const card_info* in_card) const {
  return in_card ? head(*in_card) : std::string();
}

// Duration is written before cooltime, the reverse of their order in the ability_stat_data
// constructor call in card_normal_data.cpp.
std::string util_packet_str::make_str_ability(const card_info* in_card) const {
  if (!in_card || !in_card->ability()) return {};
  const auto& a = *in_card->ability();
  return head(*in_card) + "|" + std::to_string(in_card->ability_list_index()) + "|" +
         std::to_string(static_cast<int32_t>(a.index())) + "|" + real(a.ratio()) + "|" + real(a.probability()) + "|" +
         real(a.duration()) + "|" + real(a.cooltime());
}

// Defense comes before skill attack here, unlike the order of the ranges in card_monster_data.
std::string util_packet_str::make_str_stat_summoner(const card_info* in_card) const {
  if (!in_card || !in_card->stat_summoner()) return {};
  const auto& s = *in_card->stat_summoner();
  return head(*in_card) + "|" + real(s.attack_ratio()) + "|" + real(s.defense_ratio()) + "|" +
         real(s.skill_attack_ratio()) + "|" + real(s.skill_defense_ratio()) + "|" + real(s.hp_ratio());
}

int util_packet_retrieve::card_retrieve(const lib_network::packet* in_fields, int& io_index) const {
  return read_rows(in_fields, io_index, CARD_WIDTH, [](const lib_network::packet_row& r) {
    // A flag column is true only for exactly 1, so the fallback of -1 reads as false.
    card_info_mgr_my::instance().load_from_server(int_of(r, 0), static_cast<card_enum::index>(int_of(r, 1)),
                                                  int_of(r, 2), int_of(r, 3), int_of(r, 4) == 1, int_of(r, 5) == 1);
  });
}

int util_packet_retrieve::card_ability_retrieve(const lib_network::packet* in_fields, int& io_index) const {
  return read_rows(in_fields, io_index, ABILITY_WIDTH, [](const lib_network::packet_row& r) {
    // Column 2 is passed ahead of column 1. Both are ints, so putting them in numeric order would
    // compile and mix them up.
    card_info_mgr_my::instance().load_ability_from_server(int_of(r, 0), int_of(r, 2), int_of(r, 1), real_of(r, 3),
                                                          real_of(r, 4), real_of(r, 5), real_of(r, 6));
  });
}

int util_packet_retrieve::card_stat_summoner_retrieve(const lib_network::packet* in_fields, int& io_index) const {
  return read_rows(in_fields, io_index, SUMMONER_WIDTH, [](const lib_network::packet_row& r) {
    // The ratios start at column 1, where the string from make_str_stat_summoner holds the card
    // index, so the two layouts are not interchangeable.
    card_info_mgr_my::instance().load_stat_summoner_from_server(int_of(r, 0), real_of(r, 1), real_of(r, 2),
                                                                real_of(r, 3), real_of(r, 4), real_of(r, 5));
  });
}

// Only the first row sets the count; later rows are skipped through the captured flag, and the
// result is still 1.
int util_packet_retrieve::inventory_retrieve(const lib_network::packet* in_fields, int& io_index) const {
  bool taken = false;
  return read_rows(in_fields, io_index, 1, [&taken](const lib_network::packet_row& r) {
    if (taken) return;
    taken = true;
    card_info_mgr_my::instance().inventory_count_set(int_of(r, 0), true);
  });
}

}  // namespace ns_card
