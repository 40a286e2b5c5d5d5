/*
 * Turns the fields of a ranking reply into records. The network helper cuts them into rows, and
 * record_of maps one full row to one record. Both public readers share these steps and pass the
 * caller's io_index through by reference.
 */
#include "arena/tower/util_packet_retrieve.h"

#include "frame/util_mgr.h"
#include "network/util_network.h"

namespace ns_infinity_tower {
namespace {

using row = lib_network::packet_row;
using R = util_packet_retrieve;

// A failed read becomes an empty list, so both callers' loops end at once and they answer nullopt.
lib_network::packet_rows rows_of(const lib_network::packet* in_fields, int& io_index) {
  auto rows = util_network::instance().retrive_packet(in_fields, R::RANKING_WIDTH, io_index);
  return rows ? std::move(*rows) : lib_network::packet_rows{};
}

int32_t int_of(const row& in_row, int in_at) { return util_mgr::instance().convert_to_int(in_row, in_at); }

// The row must have all 12 fields, as the heroes sit at 5 to 11; callers check the width first.
// The constructor takes the fields in another order than the row holds them.
infinity_tower_ranking_data record_of(const row& in_row) {
  infinity_tower_ranking_data record(in_row[0], in_row[3], int_of(in_row, 2), int_of(in_row, 1),
                                     int_of(in_row, 4) == 1);
  if (record.is_show_party())
    for (int at = R::HERO_FIELD_FIRST; at < R::HERO_FIELD_FIRST + R::HERO_FIELD_COUNT; ++at)
      record.add_hero(int_of(in_row, at));
  return record;
}

}  // namespace

std::optional<std::vector<infinity_tower_ranking_data>> util_packet_retrieve::ranking_retrieve(
    const lib_network::packet* in_fields, int& io_index) const {
  std::vector<infinity_tower_ranking_data> out;
  for (const row& r : rows_of(in_fields, io_index)) {
    if (static_cast<int>(r.size()) != RANKING_WIDTH) continue;
    out.push_back(record_of(r));
    // Must follow record_of, which adds the heroes this check depends on.
    out.back().check_exception_party();
  }
  if (out.empty()) return std::nullopt;
  return out;
}

std::optional<infinity_tower_ranking_data> util_packet_retrieve::my_record_retrieve(
    const lib_network::packet* in_fields, int& io_index) const {
  for (const row& r : rows_of(in_fields, io_index))
    if (static_cast<int>(r.size()) == RANKING_WIDTH) return record_of(r);
  return std::nullopt;
}

}  // namespace ns_infinity_tower
