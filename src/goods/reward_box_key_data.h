#pragma once
// The key table "data/reward_box_key": one record per key grade, record k
// describing grade k ("i" the grade, "n" the language key of its name).
#include <cstdint>
#include <memory>
#include <string>

#include "frame/local_data_abstract.h"

namespace ns_reward_box_key {

struct json_data {
  int32_t i = -1;
  std::string n;
  template <class Self, class Visitor>
  static void visit_fields(Self& in_self, Visitor& in_visit) {
    in_visit("i", in_self.i, json_required);
    in_visit("n", in_self.n);
  }
};

// One key grade: its number and its name, resolved from the language key.
class reward_box_key_data {
 public:
  reward_box_key_data() = default;
  explicit reward_box_key_data(const json_data& in_data);

  int32_t index() const { return index_; }
  const std::string& name() const { return name_; }
  // Resolves the name again (after a language change).
  void reset_str();

 private:
  int32_t index_ = -1;
  std::string name_;
  std::string name_lang_;
};

class local_data final : public local_json_data::local_data_abstract<reward_box_key_data, json_data> {
 public:
  static constexpr const char* TAG = "reward_box_key data";
  static constexpr const char* PATH = "data/reward_box_key";

  static local_data& instance();

  model_ptr make_data(const json_data* in_data) override;

 private:
  local_data() : local_data_abstract(TAG, PATH) {}
};

}  // namespace ns_reward_box_key
