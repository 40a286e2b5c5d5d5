#pragma once
// The hero table "data/hero": one row per hero, keyed by its position in the
// file, which is the hero index.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "frame/local_data_abstract.h"
#include "heroes/hero_data.h"

namespace ns_unit::hero {

class local_data final : public local_json_data::local_data_abstract<hero_data, json_data> {
 public:
  static constexpr const char* TAG = "hero data";
  static constexpr const char* PATH = "data/hero";

  static local_data& instance();

  model_ptr make_data(const json_data* in_data) override;

  using row_list = std::vector<std::shared_ptr<hero_data>>;
  // The pickable rows in table order, without the hero left out (-1: none);
  // the tutorial flag also drops GOLDY and every owned hero, as does leaving
  // owned heroes out. None for an empty table; the list may be empty.
  std::optional<row_list> get_pick_enable_hero_list(int32_t in_leave_out, bool in_is_tuto,
                                                    bool in_include_owned) const;

 private:
  local_data() : local_data_abstract(TAG, PATH) {}
};

}  // namespace ns_unit::hero
