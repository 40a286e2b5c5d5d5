#pragma once
// The daily-mission table "data/mission_daily": record k describes daily
// mission k, its threshold and its reward.
#include <cstdint>
#include <memory>
#include <string>

#include "frame/local_data_abstract.h"
#include "goods/reward_data.h"

namespace ns_mission::daily {

struct json_data {
  int32_t i = -1;
  std::string n;
  int32_t c_c = -1;
  int32_t r_t = -1;
  int32_t r_i = -1;
  int32_t r_v = -1;
  template <class Self, class Visitor>
  static void visit_fields(Self& in_self, Visitor& in_visit) {
    in_visit("i", in_self.i, json_required);
    in_visit("n", in_self.n);
    in_visit("c_c", in_self.c_c);
    in_visit("r_t", in_self.r_t);
    in_visit("r_i", in_self.r_i);
    in_visit("r_v", in_self.r_v);
  }
};

class mission_daily_data {
 public:
  explicit mission_daily_data(const json_data& in_data);
  int32_t index() const { return index_; }
  int32_t complete_value() const { return complete_value_; }
  const ns_reward::reward_data_ptr& reward_data() const { return reward_data_; }
  // The localised name, its "{0}" filled with the threshold in plain digits.
  const std::string& name() const { return name_; }
  void reset_str();

 private:
  int32_t index_ = -1;
  std::string name_lang_;
  std::string name_;
  int32_t complete_value_ = -1;
  ns_reward::reward_data_ptr reward_data_;
};

class local_data final : public local_json_data::local_data_abstract<mission_daily_data, json_data> {
 public:
  static constexpr const char* TAG = "mission_daily data";
  static constexpr const char* PATH = "data/mission_daily";
  static local_data& instance();
  model_ptr make_data(const json_data* in_data) override;
  // Lookups go by position: a record whose index is not its position is dropped.
  int load_complete() override;

 private:
  local_data() : local_data_abstract(TAG, PATH) {}
};

}  // namespace ns_mission::daily
