#pragma once
// The leveled-mission tables: "data/mission" (record k describes mission k:
// its add type and description key) and "data/mission_level", whose rows
// each add one level (threshold and reward) to their mission's record; that
// table keeps no rows of its own.
#include <cstdint>
#include <memory>
#include <string>

#include "frame/data_struct.h"
#include "frame/local_data_abstract.h"
#include "goods/reward_data.h"

namespace ns_mission::mission {

struct json_data {
  int32_t i = -1;
  int32_t a_t = -1;
  std::string n;
  template <class Self, class Visitor>
  static void visit_fields(Self& in_self, Visitor& in_visit) {
    in_visit("i", in_self.i, json_required);
    in_visit("a_t", in_self.a_t);
    in_visit("n", in_self.n);
  }
};

struct json_level_data {
  int32_t b_i = -1;
  int32_t l = -1;
  int32_t c_c = -1;
  int32_t r_t = -1;
  int32_t r_i = -1;
  int32_t r_v = -1;
  template <class Self, class Visitor>
  static void visit_fields(Self& in_self, Visitor& in_visit) {
    in_visit("b_i", in_self.b_i, json_required);
    in_visit("l", in_self.l);
    in_visit("c_c", in_self.c_c);
    in_visit("r_t", in_self.r_t);
    in_visit("r_i", in_self.r_i);
    in_visit("r_v", in_self.r_v);
  }
};

// One level: the counter's threshold and the reward.
class mission_level_data {
 public:
  explicit mission_level_data(const json_level_data& in_data);
  int32_t level() const { return level_; }
  int32_t complete_value() const { return complete_value_; }
  const ns_reward::reward_data_ptr& reward_data() const { return reward_data_; }
  bool check_exception() const { return level_ < 1 || complete_value_ < 1; }

 private:
  int32_t level_ = -1;
  int32_t complete_value_ = -1;
  ns_reward::reward_data_ptr reward_data_;
};

using mission_level_ptr = std::shared_ptr<mission_level_data>;

class mission_data {
 public:
  explicit mission_data(const json_data& in_data);
  int32_t index() const { return index_; }
  int32_t add_type() const { return add_type_; }
  const std::string& name() const { return name_; }
  bool check_exception() const { return index_ == -1; }
  // The level row, null when absent.
  mission_level_ptr get_level(int32_t in_level) const { return level_items_.get_item(in_level); }
  void add_level(mission_level_ptr in_level);
  void reset_str();

 private:
  int32_t index_ = -1;
  int32_t add_type_ = -1;
  std::string name_lang_;
  std::string name_;
  data_struct<int32_t, mission_level_ptr> level_items_;
};

class local_data final : public local_json_data::local_data_abstract<mission_data, json_data> {
 public:
  static constexpr const char* TAG = "mission data";
  static constexpr const char* PATH = "data/mission";
  static local_data& instance();
  model_ptr make_data(const json_data* in_data) override;
  // Lookups go by position: a record whose index is not its position is dropped.
  int load_complete() override;

 private:
  local_data() : local_data_abstract(TAG, PATH) {}
};

class local_level_data final : public local_json_data::local_data_abstract<mission_data, json_level_data> {
 public:
  static constexpr const char* TAG = "mission_level data";
  static constexpr const char* PATH = "data/mission_level";
  static local_level_data& instance();
  // Adds the level to its mission's record and keeps nothing.
  model_ptr make_data(const json_level_data* in_data) override;

 private:
  local_level_data() : local_data_abstract(TAG, PATH) {}
};

}  // namespace ns_mission::mission
