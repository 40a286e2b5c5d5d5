#pragma once
// The battlefield object table "data/game_obj": one row per object kind,
// keyed by its position in the file, which is the object index.
#include "frame/local_data_abstract.h"
#include "units/game_obj_data.h"

namespace ns_unit::game_obj {

class local_data final : public local_json_data::local_data_abstract<game_obj_data, json_data> {
 public:
  static constexpr const char* TAG = "game_obj data";
  static constexpr const char* PATH = "data/game_obj";

  static local_data& instance();

  model_ptr make_data(const json_data* in_data) override;
  // Drops rows whose "i" is not their position; reports rows without a file name.
  int load_complete() override;

 private:
  local_data() : local_data_abstract(TAG, PATH) {}
};

}  // namespace ns_unit::game_obj
