#pragma once
// What the unit manager asks the catalogue of one unit type (heroes,
// soldiers, monsters, battlefield objects) about its kinds. Each kind's
// subsystem registers its catalogue with the unit manager; a type without
// one has no kinds.

#include <cstdint>

namespace ns_unit {

class unit_local_data;

class unit_catalogue {
 public:
  virtual ~unit_catalogue() = default;

  // The kind's static data; null for an unknown index.
  virtual const unit_local_data* get_local_data(int32_t in_index) const = 0;
  virtual bool is_boss(int32_t) const { return false; }
  virtual bool is_drooby(int32_t) const { return false; }
  virtual bool is_bomb(int32_t) const { return false; }
  virtual bool is_tanker(int32_t) const { return false; }
  virtual bool is_dwarf(int32_t) const { return false; }
  // The type column of the kind's row that hero tactics read (hero type,
  // soldier sub type, monster type); -1 without one.
  virtual int32_t sub_type(int32_t) const { return -1; }
};

}  // namespace ns_unit
