/*
 * Appends soldier assignments to a slot record, stamping each with the hero the record holds at
 * that moment.
 */
#include "parties/party_data.h"

namespace ns_party {

int party_data::add_soldier(int32_t in_soldier_slot, int32_t in_pos_type, int32_t in_soldier_index) {
  if (in_soldier_index == -1 || in_pos_type == -1 || in_soldier_slot < 0) return 0;
  soldier_list_.push_back({hero_index_, in_soldier_slot, in_pos_type, in_soldier_index});
  return 1;
}

}  // namespace ns_party
