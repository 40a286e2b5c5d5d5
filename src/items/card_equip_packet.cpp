/*
 * Writes the player's decks as request text and applies the deck rows of an answer to the player's
 * decks. The writers collect one entry per slot and cut the last separator. Both readers go
 * through read_groups, which advances the caller's index, so lists that follow each other can be
 * read with the same index.
 */
#include "items/card_equip_packet.h"

#include <array>

#include "frame/util_mgr.h"
#include "items/card_equip_info_mgr.h"
#include "items/card_equip_total_mgr.h"

namespace ns_card_equip {

namespace {

std::string entry(int32_t in_slot, int32_t in_index, char in_separator) {
  return std::to_string(in_slot) + "|" + std::to_string(in_index) + in_separator;
}

// Slots 0 and 2 holding cards 15 and 7 arrive as "0|15/2|7/" and leave as "0|15/2|7". The test is
// needed because pop_back on an empty string is undefined.
std::string drop_last(std::string in_text) {
  if (!in_text.empty()) in_text.pop_back();
  return in_text;
}

}  // namespace

std::string util_packet_str::make_str_card_equip(int32_t in_scene) const {
  if (in_scene < 0) return {};
  const card_equip_info* deck = card_equip_info_mgr_my::instance().get_equip_info(in_scene, -1);
  if (!deck) return {};
  std::string out;
  for (int32_t slot : deck->index_list())
    if (const int32_t index = deck->get_inventory_index(slot); index >= 0) out += entry(slot, index, '/');
  return drop_last(std::move(out));
}

std::string util_packet_str::make_str_auto(int32_t in_scene, int32_t in_set,
                                           const std::vector<int32_t>* in_slot_list) const {
  if (in_scene < 0 || !in_slot_list || in_slot_list->empty()) return {};
  const card_equip_info* deck = card_equip_info_mgr_my::instance().get_equip_info(in_scene, in_set);
  if (!deck) return {};
  std::string out;
  for (int32_t slot : *in_slot_list) {
    // A negative slot counts as empty and is skipped without asking the deck.
    const int32_t index = slot >= 0 ? deck->get_inventory_index(slot) : -1;
    if (index >= 0) out += entry(slot, index, ',');
  }
  return drop_last(std::move(out));
}

std::string util_packet_str::make_str_list(const std::vector<card_equip_data>* in_list,
                                           bool in_is_empty_include) const {
  if (!in_list) return {};
  std::string out;
  for (const card_equip_data& e : *in_list)
    if (e.is_valid() && (in_is_empty_include || e.inventory_index >= 0)) out += entry(e.slot, e.inventory_index, ',');
  return drop_last(std::move(out));
}

// On entry and on return io_index stands on the last field already used. With width 4, index 0 and
// the fields x, 1, 0, 2, 15, end, the group is fields 1 to 4 and the index finishes on 5.
template <class Take>
int util_packet_retrieve::read_groups(const lib_network::packet* in_fields, int& io_index, int in_width,
                                      Take in_take) const {
  if (!in_fields || io_index < 0) return 0;
  const int size = static_cast<int>(in_fields->size());
  const util_mgr& u = util_mgr::instance();
  while (io_index + 1 < size) {
    if ((*in_fields)[static_cast<size_t>(io_index + 1)] == "end") {
      ++io_index;
      break;
    }
    if (io_index + in_width >= size) {  // cut by the end of the answer: dropped
      io_index = size - 1;
      break;
    }
    // Sized for the wider row, so in_width must not exceed DECK_ROW_WIDTH. A current-set row fills
    // the first two values and leaves the others 0.
    std::array<int32_t, DECK_ROW_WIDTH> values{};
    bool whole = true;
    for (int i = 0; i < in_width && whole; ++i) {
      whole = (*in_fields)[static_cast<size_t>(++io_index)] != "end";  // a short group: dropped, stop on its "end"
      values[static_cast<size_t>(i)] = u.convert_to_int(*in_fields, io_index, -1);
    }
    if (!whole) break;
    in_take(values);
  }
  return 1;
}

int util_packet_retrieve::equip_retrieve(const lib_network::packet* in_fields, int& io_index) const {
  return read_groups(in_fields, io_index, DECK_ROW_WIDTH, [](const std::array<int32_t, DECK_ROW_WIDTH>& v) {
    // The last flag, force, skips the confirmation popup. The false flags keep a row that came
    // from the server from being sent back or announced to the player.
    card_equip_total_mgr::instance().equip_set(ns_team::team_enum::MY_TEAM, v[0], -1, v[1], v[2], v[3], false, false,
                                               false, false, true);
  });
}

int util_packet_retrieve::set_retrieve(const lib_network::packet* in_fields, int& io_index) const {
  return read_groups(in_fields, io_index, SET_ROW_WIDTH, [](const std::array<int32_t, DECK_ROW_WIDTH>& v) {
    card_equip_info_mgr_my::instance().set_current_set_index(v[0], v[1], false);
  });
}

}  // namespace ns_card_equip
