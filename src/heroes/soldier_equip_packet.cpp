/*
 * Turns placements into request text, either from the player's store or from a given list, and
 * feeds the player's slot rows from a server answer back into that store.
 */
#include "heroes/soldier_equip_packet.h"

#include "frame/util_mgr.h"
#include "heroes/soldier_equip_info_mgr.h"
#include "network/util_network.h"

namespace ns_soldier_equip {

namespace {

// Hero 4, slot 2, index 17 and cell 7 give "4|2|17|7," with a comma that drop_last() removes once
// the whole text is joined.
std::string entry(int32_t in_hero, int32_t in_slot, int32_t in_index, int32_t in_pos_type) {
  return std::to_string(in_hero) + "|" + std::to_string(in_slot) + "|" + std::to_string(in_index) + "|" +
         std::to_string(in_pos_type) + ",";
}

// The test matters when no entry was valid: pop_back() on an empty string is undefined.
std::string drop_last(std::string in_text) {
  if (!in_text.empty()) in_text.pop_back();
  return in_text;
}

}  // namespace

std::string util_packet_str::make_str_auto(int32_t in_scene, const std::vector<int32_t>* in_list) const {
  if (in_scene == -1 || !in_list || in_list->empty()) return {};
  const soldier_equip_dungeon_info* scene = soldier_equip_info_mgr_my::instance().get_item(in_scene);
  if (!scene) return {};
  std::string out;
  // Entries follow the order of the list, not of the slots, and indices that stand nowhere in the
  // scene are passed over.
  for (int32_t index : *in_list) {
    const soldier_equip_info* record = scene->get_item_using_inventory_index(index);
    if (!record) continue;
    const int32_t slot = record->get_slot_index(index);
    const int32_t cell = record->get_pos_type(slot);
    if (cell == soldier_equip_enum::NONE || record->hero_index() == -1) continue;
    out += entry(record->hero_index(), slot, index, cell);
  }
  return drop_last(std::move(out));
}

std::string util_packet_str::make_str_list(const std::vector<soldier_equip_inven_data>* in_list) const {
  if (!in_list) return {};
  std::string out;
  for (const soldier_equip_inven_data& e : *in_list)
    if (e.is_valid()) out += entry(e.hero_index_, e.slot_, e.inventory_index_, e.pos_type_);
  return drop_last(std::move(out));
}

int util_packet_retrieve::equip_retrieve(const lib_network::packet* in_fields, int& io_index) const {
  const auto rows = util_network::instance().retrive_packet(in_fields, ROW_WIDTH, io_index);
  if (!rows || rows->empty()) return 0;
  const util_mgr& u = util_mgr::instance();
  soldier_equip_info_mgr& store = soldier_equip_info_mgr_my::instance();
  int read = 0;
  for (const lib_network::packet_row& row : *rows) {
    if (static_cast<int>(row.size()) != ROW_WIDTH) continue;
    // Fields fall back to -1, which load_from_server() refuses. Its result is not counted, so a
    // return of 1 means that a row of the right width was read, not that it was stored.
    store.load_from_server(u.convert_to_int(row, 0, -1), u.convert_to_int(row, 1, -1), u.convert_to_int(row, 2, -1),
                           u.convert_to_int(row, 3, -1), u.convert_to_int(row, 4, -1));
    ++read;
  }
  return read > 0 ? 1 : 0;
}

}  // namespace ns_soldier_equip
