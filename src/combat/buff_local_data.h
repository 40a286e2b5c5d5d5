#pragma once
// The buff table "data/buff": rows keyed by their position, which is the buff index.
#include <memory>
#include <string_view>

#include "combat/buff_data.h"
#include "combat/buff_json_data.h"
#include "frame/local_data_abstract.h"

namespace ns_buff {

class local_data : public local_json_data::local_data_abstract<buff_data, json_data> {
 public:
  static constexpr std::string_view TAG = "buff data";

  static local_data& instance();

  model_ptr make_data(const json_data* in_data) override;
  int load_complete() override;

 private:
  local_data() : local_data_abstract("buff data", "data/buff") {}
};

}  // namespace ns_buff
