/*
 * Reads blocks of fixed-width rows from a server packet and applies them to an equipment store.
 * The retrieve methods share read_rows and differ in row width and in what they do with a row. The
 * read position travels by reference through io_index, so blocks must be read in the order the
 * packet holds them. Items must be in the store before their stat rows, which look them up there.
 */
#include "items/equipment_packet_retrieve.h"

#include <memory>

#include "frame/util_mgr.h"
#include "items/equipment_info.h"
#include "items/equipment_info_mgr.h"
#include "network/util_network.h"

namespace ns_equipment {
namespace {

int32_t int_at(lib_network::packet_row in_row, int in_at) { return util_mgr::instance().convert_to_int(in_row, in_at); }
float real_at(lib_network::packet_row in_row, int in_at) { return util_mgr::instance().convert_to_float(in_row, in_at); }
bool flag_at(lib_network::packet_row in_row, int in_at) { return util_mgr::instance().convert_to_bool(in_row, in_at); }

// Answers false when there is no row at all, and true otherwise, even if rows were skipped. A row
// of another width is passed over because the callbacks read fixed positions.
template <class Apply>
bool read_rows(const lib_network::packet* in_fields, int in_width, int& io_index, Apply&& in_apply) {
  const auto rows = util_network::instance().retrive_packet(in_fields, in_width, io_index);
  if (!rows || rows->empty()) return false;
  for (const lib_network::packet_row& row : *rows)
    if (static_cast<int>(row.size()) == in_width) in_apply(row);
  return true;
}

}  // namespace

bool util_packet_retrieve::equipment_retrieve(const lib_network::packet* in_fields, int& io_index,
                                              equipment_info_mgr& io_store) const {
  return read_rows(in_fields, EQUIPMENT_WIDTH, io_index, [&](lib_network::packet_row in_row) {
    io_store.load_from_server(int_at(in_row, 0), int_at(in_row, 1), int_at(in_row, 2), int_at(in_row, 3),
                              flag_at(in_row, 4), int_at(in_row, 5), flag_at(in_row, 6));
  });
}

bool util_packet_retrieve::equipment_stat_retrieve(const lib_network::packet* in_fields, int& io_index,
                                                   equipment_info_mgr& io_store) const {
  // An item's stat rows come together: the item found for one row serves the next.
  int32_t last_index = -1;
  // A failed lookup is remembered as well: two rows for an unknown item 7 cause one search, and
  // both are dropped. The starting -1 never matches, since negative indices return earlier.
  std::shared_ptr<equipment_info> last_item;
  return read_rows(in_fields, STAT_WIDTH, io_index, [&](lib_network::packet_row in_row) {
    const int32_t stat_index = int_at(in_row, 1);
    const int32_t inventory_index = int_at(in_row, 0);
    // The range is tested before the cast to the enum, so only 0 to END - 1 gets through.
    if (stat_index < 0 || stat_index >= ns_unit::stat_enum::END || inventory_index < 0) return;
    if (inventory_index != last_index) {
      last_index = inventory_index;
      last_item = io_store.get_info_using_inventory_index(inventory_index);
    }
    const ns_unit::stat_data stat(static_cast<ns_unit::stat_enum::index>(stat_index), real_at(in_row, 2));
    if (last_item) last_item->load_stat_from_server(&stat);
  });
}

bool util_packet_retrieve::equipment_ability_retrieve(const lib_network::packet* in_fields, int& io_index,
                                                      equipment_info_mgr& io_store) const {
  return read_rows(in_fields, ABILITY_WIDTH, io_index, [&](lib_network::packet_row in_row) {
    io_store.load_ability_from_server(int_at(in_row, 0), int_at(in_row, 1), real_at(in_row, 2), real_at(in_row, 3),
                                      real_at(in_row, 4), real_at(in_row, 5));
  });
}

bool util_packet_retrieve::inventory_retrieve(const lib_network::packet* in_fields, int& io_index,
                                              equipment_info_mgr& io_store) const {
  bool is_first = true;
  return read_rows(in_fields, SLOT_WIDTH, io_index, [&](lib_network::packet_row in_row) {
    // Only the first row of the right width sets the count: rows of 30 and 40 leave 30.
    if (is_first) io_store.inventory_count_set(int_at(in_row, 0), true, false);
    is_first = false;
  });
}

}  // namespace ns_equipment
