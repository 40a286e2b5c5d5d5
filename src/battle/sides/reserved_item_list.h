#pragma once
// The reserved list of one side: the make records of the units still to come,
// in build order. Builders append; units are made from the end.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "units/unit_make_data.h"

namespace ns_team {

class reserved_item_list {
 public:
  using item = std::unique_ptr<ns_unit::unit_make_data>;

  // Appends a record; a missing one is refused.
  bool add(item in_item);
  // The last record, removed from the list; null for an empty list.
  item take_last();
  const ns_unit::unit_make_data* last() const;
  int32_t size() const { return static_cast<int32_t>(items_.size()); }
  bool empty() const { return items_.empty(); }
  void clear() { items_.clear(); }
  const std::vector<item>& items() const { return items_; }
  // Reorders the records; the order is the caller's (see team_make_enemy_order).
  std::vector<item>& mutable_items() { return items_; }

 private:
  std::vector<item> items_;
};

}  // namespace ns_team
