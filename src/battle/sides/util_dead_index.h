#pragma once
// The revival records of a side's dead heroes and soldiers, in death order.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "units/unit_revival_data.h"

namespace ns_team {

class util_dead_index {
 public:
  using record = std::shared_ptr<ns_unit::unit_revival_data>;
  using unit_type = ns_unit::unit_enum::unit_type;

  util_dead_index() : items_(std::vector<record>()) {}
  bool add(record in_record);
  bool reset();
  // Position of the first record of that unit id; -1 when none.
  int32_t get_list_index(int32_t in_unit_id) const;
  record get_item(int32_t in_position) const;
  // Takes out the first record of that unit id; null when none.
  record pop(int32_t in_unit_id);
  // Takes out the first record of that type and index.
  bool remove(unit_type in_unit_type, int32_t in_unit_index);
  bool remove_items(const std::vector<record>& in_records);
  // Takes out every record of that squad; false when none matched.
  bool remove_using_squad(int32_t in_squad_id);
  // The latest matching record; type -1 and negative values match anything.
  record get_last_dead_item(unit_type in_unit_type, int32_t in_unit_index, int32_t in_squad_id) const;
  void dispose() { items_.reset(); }
  int32_t count() const { return items_ ? static_cast<int32_t>(items_->size()) : 0; }

 private:
  std::optional<std::vector<record>> items_;
};

}  // namespace ns_team
