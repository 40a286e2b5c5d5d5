#pragma once
// The application's one pool of hidden battle units, reused by unit type and
// kind index. A pushed unit is hidden at once; `pop` hands out the newest
// pooled unit of that type and index.

#include <string>
#include <vector>

#include "frame/battle_enums.h"
#include "frame/pool_abstract.h"

namespace ns_unit {

class unit;

class unit_pool : public ns_pool::pool_abstract {
 public:
  static constexpr const char* TAG = "ns_unit.unit_pool";
  static unit_pool& instance();

  // False when nothing was added.
  bool push(unit* in_unit);
  // Pushes each in order; false for an empty list.
  bool push(const std::vector<unit*>& in_units);
  // None when the pool holds no unit of that type and index built from that
  // template (an empty template, asked or held, fits any).
  unit* pop(unit_enum::unit_type in_unit_type, int32_t in_unit_index, const std::string& in_template_path = {});

 private:
  unit_pool() = default;
};

}  // namespace ns_unit
