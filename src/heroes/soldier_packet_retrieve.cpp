/*
 * Reads two row lists of a server answer into the player's soldier store. Both readers let the
 * network helper cut the fields into rows of a fixed width, passing on the caller's io_index by
 * reference, then check each row's width again before touching its fields. Rows that don't fit are
 * skipped one by one, so one bad row doesn't lose the rest.
 */
#include "heroes/soldier_packet_retrieve.h"

#include "frame/util_mgr.h"
#include "heroes/soldier_info_mgr.h"
#include "heroes/soldier_local_data.h"
#include "network/util_network.h"

namespace ns_unit::soldier {

namespace {

int32_t field_int(const lib_network::packet_row& in_row, int in_at) {
  return util_mgr::instance().convert_to_int(in_row, in_at, -1);
}

}  // namespace

bool util_packet_retrieve::inventory_retrieve(const lib_network::packet* in_fields, int& io_index) const {
  const auto rows = util_network::instance().retrive_packet(in_fields, INVENTORY_ROW_WIDTH, io_index);
  if (!rows || rows->empty()) return false;
  for (const lib_network::packet_row& row : *rows) {
    if (static_cast<int>(row.size()) != INVENTORY_ROW_WIDTH) continue;
    soldier_info_mgr_my::instance().inventory_count_set(field_int(row, 0), true);
    break;
  }
  // True says that rows arrived, not that a size was set: it is also the answer when every row had
  // the wrong width.
  return true;
}

bool util_packet_retrieve::soldier_retrieve(const lib_network::packet* in_fields, int& io_index) const {
  const auto rows = util_network::instance().retrive_packet(in_fields, SOLDIER_ROW_WIDTH, io_index);
  if (!rows || rows->empty()) return false;
  soldier_info_mgr_my& store = soldier_info_mgr_my::instance();
  for (const lib_network::packet_row& row : *rows) {
    if (static_cast<int>(row.size()) != SOLDIER_ROW_WIDTH) continue;
    // The kind is looked up before the cast to the enum below, so a kind without a table row never
    // reaches the store.
    if (!local_data::instance().get_data_using_index(field_int(row, 1))) continue;
    // Only the exact text "1" in field 4 means locked; any other text loads the soldier as
    // unlocked.
    store.load_from_server(field_int(row, 0), static_cast<soldier_enum::index>(field_int(row, 1)), field_int(row, 2),
                           field_int(row, 3), row[4] == "1", field_int(row, 5), field_int(row, 6), field_int(row, 7),
                           field_int(row, 8), field_int(row, 9), field_int(row, 10), field_int(row, 11),
                           field_int(row, 12), field_int(row, 13), field_int(row, 14), field_int(row, 15));
  }
  return true;
}

}  // namespace ns_unit::soldier
