#pragma once
// The soldier table "data/soldier": one row per kind, keyed by its position
// in the file, which is the kind; loading links the job trees.
#include <cstdint>
#include <vector>

#include "frame/local_data_abstract.h"
#include "heroes/soldier_data.h"

namespace ns_unit::soldier {

class local_data final : public local_json_data::local_data_abstract<soldier_data, json_data> {
 public:
  static constexpr const char* TAG = "soldier data";
  static constexpr const char* PATH = "data/soldier";

  static local_data& instance();

  model_ptr make_data(const json_data* in_data) override;
  int load_complete() override;

 private:
  local_data() : local_data_abstract(TAG, PATH) {}
  void set_job_change_next_index();
  void set_job_change_tree_index();
  void set_job_change_tree_index_recursive(int32_t in_depth, const std::vector<soldier_enum::index>& in_list);
};

// Equality and hash for maps keyed by soldier kind.
struct soldier_index_comparer {
  bool operator()(soldier_enum::index in_a, soldier_enum::index in_b) const { return in_a == in_b; }
  size_t operator()(soldier_enum::index in_index) const { return static_cast<size_t>(in_index); }
};

}  // namespace ns_unit::soldier
