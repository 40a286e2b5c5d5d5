#pragma once
// The hero table "data/hero": one row per hero, keyed by its position in the
// file, which is the hero index.
#include <memory>

#include "frame/local_data_abstract.h"
#include "heroes/hero_data.h"

namespace ns_unit::hero {

class local_data final : public local_json_data::local_data_abstract<hero_data, json_data> {
 public:
  static constexpr const char* TAG = "hero data";
  static constexpr const char* PATH = "data/hero";

  static local_data& instance();

  model_ptr make_data(const json_data* in_data) override;

 private:
  local_data() : local_data_abstract(TAG, PATH) {}
};

}  // namespace ns_unit::hero
