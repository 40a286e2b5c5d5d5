/*
 * Reorders a side's reserved records in place: each record is paired with a key computed once, the
 * pairs are sorted, and the records are moved back into the same slots.
 */
#include "battle/sides/team_make_enemy_order.h"

#include <algorithm>
#include <utility>

#include "frame/util_mgr.h"

namespace ns_team {

namespace {

// The three keys of one record, 0 for the one that goes first.
struct order_key {
  // The defaulted comparison goes through the fields in this order, so their order is the
  // priority: (0, 1, 1) sorts before (1, 0, 0).
  int boss = 1;
  int root = 1;
  int tanker = 1;
  auto operator<=>(const order_key&) const = default;
};

order_key key_of(const ns_unit::unit_make_data& in_item, const reserved_record_maker& in_facts, bool in_is_defense) {
  order_key key;
  key.boss = in_facts.is_boss(in_item.unit_type(), in_item.index()) ? 0 : 1;
  // The id >= 0 test keeps a record with -1 in both fields from counting as a root.
  key.root = in_item.id() >= 0 && in_item.id() == in_item.tower_id() ? 0 : 1;
  const bool tanker = in_facts.is_tanker(in_item.unit_type(), in_item.index());
  key.tanker = tanker == in_is_defense ? 0 : 1;
  return key;
}

void shuffle(std::vector<reserved_item_list::item>& io_items) {
  const auto& random = util_mgr::instance();
  for (int32_t i = static_cast<int32_t>(io_items.size()) - 1; i > 0; --i) {
    const int32_t j = random.random_value(0, i, true);
    std::swap(io_items[static_cast<size_t>(i)], io_items[static_cast<size_t>(j)]);
  }
}

}  // namespace

bool team_make_enemy_order::sort_reserved_items(reserved_item_list& io_list, const reserved_record_maker& in_facts,
                                                bool in_is_defense) {
  auto& items = io_list.mutable_items();
  if (items.empty()) return false;
  shuffle(items);
  std::vector<std::pair<order_key, reserved_item_list::item>> keyed;
  keyed.reserve(items.size());
  // std::move is only a cast here; the record moves inside emplace_back, after key_of has read it.
  for (auto& each : items) keyed.emplace_back(key_of(*each, in_facts, in_is_defense), std::move(each));
  std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (size_t i = 0; i < keyed.size(); ++i) items[i] = std::move(keyed[i].second);
  return true;
}

}  // namespace ns_team
