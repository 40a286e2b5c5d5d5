#pragma once
// What a provider of the save registry offers: its values back to defaults,
// its record as bytes, a record applied, a write scheduled.
#include <cstdint>
#include <vector>

namespace ns_save_data {

class save_data_interface {
 public:
  virtual ~save_data_interface() = default;
  // Puts the provider's values back to their defaults and saves.
  virtual bool reset() = 0;
  // The provider's record, serialised; empty when it cannot be made.
  virtual std::vector<uint8_t> save_to_data() = 0;
  // Applies a serialised record; false when it cannot be applied (nothing changes then).
  virtual bool load_from_data(const std::vector<uint8_t>& in_bytes) = 0;
  // Schedules or performs a write of the provider's file.
  virtual bool save() = 0;
};

}  // namespace ns_save_data
