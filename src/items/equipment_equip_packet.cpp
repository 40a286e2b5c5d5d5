/*
 * Turns worn items into the text a request carries, and reads the server's rows back into the
 * player's store. Both text builders join entries that each end in a comma and cut the last one at
 * the end. The reader leaves it to the store to accept or refuse each row.
 */
#include "items/equipment_equip_packet.h"

#include "frame/util_mgr.h"
#include "items/equipment_equip_info_mgr.h"
#include "network/util_network.h"

namespace ns_equipment_equip {

namespace {

std::string entry(int32_t in_hero, int32_t in_type, int32_t in_index) {
  return std::to_string(in_hero) + "|" + std::to_string(in_type) + "|" + std::to_string(in_index) + ",";
}

// The empty check matters because pop_back on an empty string is undefined, and a list with no
// usable entry gets here as "".
std::string drop_last(std::string in_text) {
  if (!in_text.empty()) in_text.pop_back();
  return in_text;
}

}  // namespace

std::string util_packet_str::make_str_auto(int32_t in_scene, const std::vector<int32_t>* in_list) const {
  if (in_scene == -1 || !in_list || in_list->empty()) return {};
  const equipment_equip_dungeon_info* scene = equipment_equip_info_mgr_my::instance().get_item(in_scene);
  if (!scene) return {};
  std::string out;
  for (int32_t index : *in_list) {
    const int32_t hero = scene->get_hero_index(index);
    // Worn by nobody in this scene: skipped. With hero 3 wearing 9 as type 2, the list 5, 9, -1
    // gives "3|2|9".
    if (hero == -1) continue;
    out += entry(hero, scene->get_item(hero)->get_type(index), index);
  }
  return drop_last(std::move(out));
}

std::string util_packet_str::make_str_list(const std::vector<equipment_equip_data>* in_list) const {
  if (!in_list) return {};
  std::string out;
  for (const equipment_equip_data& e : *in_list)
    if (e.is_valid()) out += entry(e.hero_index_, e.equipment_type_, e.inventory_index_);
  return drop_last(std::move(out));
}

int util_packet_retrieve::equip_retrieve(const lib_network::packet* in_fields, int& io_index) const {
  const auto rows = util_network::instance().retrive_packet(in_fields, ROW_WIDTH, io_index);
  if (!rows || rows->empty()) return 0;
  const util_mgr& u = util_mgr::instance();
  equipment_equip_info_mgr& store = equipment_equip_info_mgr_my::instance();
  int read = 0;
  for (const lib_network::packet_row& row : *rows) {
    if (static_cast<int>(row.size()) != ROW_WIDTH) continue;
    // A field that is no number becomes -1 and is left for the store to refuse. Nothing is emptied
    // first, so rows add to what the store already holds.
    store.load_from_server(u.convert_to_int(row, 0, -1), u.convert_to_int(row, 1, -1), u.convert_to_int(row, 2, -1),
                           u.convert_to_int(row, 3, -1));
    // Counts rows handed over, not rows accepted: one refused for hero -1 still makes the answer
    // 1.
    ++read;
  }
  return read > 0 ? 1 : 0;
}

}  // namespace ns_equipment_equip
