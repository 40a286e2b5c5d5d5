#pragma once
// The box tables: "data/reward_box" (record k describes grade k: its name,
// wait in minutes, and the key grade and count that open it at once) and
// "data/reward_box_reward", whose records are each one prize added to the
// prize list of a box row; that table keeps no rows of its own.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "frame/local_data_abstract.h"
#include "goods/reward_minmax_data.h"

namespace ns_reward_box {

struct json_data {
  int32_t i = -1;
  std::string n;
  int32_t ct = -1;
  int32_t k_i = -1;
  int32_t k_c = -1;
  template <class Self, class Visitor>
  static void visit_fields(Self& in_self, Visitor& in_visit) {
    in_visit("i", in_self.i, json_required);
    in_visit("n", in_self.n);
    in_visit("ct", in_self.ct);
    in_visit("k_i", in_self.k_i);
    in_visit("k_c", in_self.k_c);
  }
};

struct json_reward_data {
  int32_t b_i = -1;
  int32_t r_t = -1;
  int32_t r_i = -1;
  int32_t r_v_mi = -1;
  int32_t r_v_ma = -1;
  template <class Self, class Visitor>
  static void visit_fields(Self& in_self, Visitor& in_visit) {
    in_visit("b_i", in_self.b_i, json_required);
    in_visit("r_t", in_self.r_t);
    in_visit("r_i", in_self.r_i);
    in_visit("r_v_mi", in_self.r_v_mi);
    in_visit("r_v_ma", in_self.r_v_ma);
  }
};

using reward_minmax_list = std::vector<std::shared_ptr<ns_reward::reward_minmax_data>>;

// One box grade: name, wait, key price and prizes (in file order).
class reward_box_data {
 public:
  reward_box_data() = default;
  explicit reward_box_data(const json_data& in_data);

  int32_t index() const { return index_; }
  const std::string& name() const { return name_; }
  int32_t cooltime() const { return cooltime_; }
  int32_t key_index() const { return key_index_; }
  int32_t key_count() const { return key_count_; }
  const reward_minmax_list& reward_list() const { return reward_list_; }
  void add_reward(std::shared_ptr<ns_reward::reward_minmax_data> in_reward);
  // Resolves the name again (after a language change).
  void reset_str();

 private:
  int32_t index_ = -1;
  std::string name_;
  std::string name_lang_;
  int32_t cooltime_ = -1;
  int32_t key_index_ = -1;
  int32_t key_count_ = -1;
  reward_minmax_list reward_list_;
};

class local_data final : public local_json_data::local_data_abstract<reward_box_data, json_data> {
 public:
  static constexpr const char* TAG = "reward_box data";
  static constexpr const char* PATH = "data/reward_box";

  static local_data& instance();

  model_ptr make_data(const json_data* in_data) override;
  // Drops each row whose grade is not its position, with a diagnostics
  // line: every lookup passes a grade, so such a row would describe
  // another grade than its own.
  int load_complete() override;

 private:
  local_data() : local_data_abstract(TAG, PATH) {}
};

class local_data_reward final : public local_json_data::local_data_abstract<reward_box_data, json_reward_data> {
 public:
  static constexpr const char* TAG = "reward_box_reward data";
  static constexpr const char* PATH = "data/reward_box_reward";

  static local_data_reward& instance();

  // Adds the prize to its box row and keeps nothing (null). Dropped: a type
  // below 0, no box row at "b_i", or a range that is not valid.
  model_ptr make_data(const json_reward_data* in_data) override;

 private:
  local_data_reward() : local_data_abstract(TAG, PATH) {}
};

}  // namespace ns_reward_box
