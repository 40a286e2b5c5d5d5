/*
 * Keeps a running sum per unit and finds a unit's row by its id. rows_ and ids_ grow together, one
 * entry per unit, while the two place tables map an id to 1 + its position in rows_. That offset
 * lets a zero-filled slot mean "no row yet".
 */
#include "abilities/battle_stat_info.h"

namespace ns_battle_stat {

// All four containers go together: a place left behind would point into an emptied rows_.
void battle_stat_info::reset() {
  ids_.clear();
  rows_.clear();
  place_by_id_.clear();
  place_far_.clear();
}

int32_t battle_stat_info::place_of(int32_t in_unit_id) const {
  if (in_unit_id < DIRECT_IDS) {
    const size_t at = static_cast<size_t>(in_unit_id);
    return at < place_by_id_.size() ? place_by_id_[at] : 0;
  }
  const auto it = place_far_.find(in_unit_id);
  return it == place_far_.end() ? 0 : it->second;
}

int32_t battle_stat_info::add_value(const unit_view& in_unit, int32_t in_value) {
  if (in_value == 0 || in_unit.id < 0) return -1;
  int32_t place = place_of(in_unit.id);
  if (place == 0) {
    rows_.push_back(std::make_shared<battle_stat_unit_info>(in_unit));
    ids_.push_back(in_unit.id);
    // Read after the push, so the first row gets place 1.
    place = static_cast<int32_t>(rows_.size());
    if (in_unit.id < DIRECT_IDS) {
      const size_t at = static_cast<size_t>(in_unit.id);
      // New slots are filled with 0: id 5 on an empty vector makes six slots, and ids 0 to 4 still
      // read as absent.
      if (at >= place_by_id_.size()) place_by_id_.resize(at + 1, 0);
      place_by_id_[at] = place;
    } else {
      place_far_[in_unit.id] = place;
    }
  }
  return rows_[static_cast<size_t>(place - 1)]->add_value(in_value);
}

const battle_stat_unit_info* battle_stat_info::get_item(int32_t in_unit_id) const {
  if (in_unit_id < 0) return nullptr;
  const int32_t place = place_of(in_unit_id);
  return place > 0 ? rows_[static_cast<size_t>(place - 1)].get() : nullptr;
}

const std::vector<int32_t>& battle_stat_info::index_list() const { return ids_; }

// The copied vector can be sorted without disturbing rows_, but the rows themselves are shared.
std::vector<std::shared_ptr<battle_stat_unit_info>> battle_stat_info::item_list() const { return rows_; }

int64_t battle_stat_info::total_value() const {
  int64_t total = 0;
  for (const auto& row : rows_) total += row->value();
  return total;
}

}  // namespace ns_battle_stat
