#pragma once
// The two object-making tables. The condition table keeps no rows: each
// accepted condition is attached to its recipe, so it loads right after the
// recipe table (load steps 47 and 48).
#include <memory>

#include "frame/local_data_abstract.h"
#include "items/obj_make_data.h"

namespace ns_obj_make {

class local_data final : public local_json_data::local_data_abstract<obj_make_data, json_data> {
 public:
  static local_data& instance();
  model_ptr make_data(const json_data* in_data) override;

 private:
  local_data() : local_data_abstract("obj_make data", "data/obj_make") {}
};

class local_condition_data final : public local_json_data::local_data_abstract<obj_make_data, json_condition_data> {
 public:
  static local_condition_data& instance();
  // Attaches the condition to its recipe; always null.
  model_ptr make_data(const json_condition_data* in_data) override;
  // Null for a kind below 0 or a minimum or maximum below 1.
  static std::shared_ptr<obj_make_condition_data> make_condition_data(const json_condition_data* in_data);

 private:
  local_condition_data() : local_data_abstract("obj_make condition_data", "data/obj_make_condition") {}
};

}  // namespace ns_obj_make
