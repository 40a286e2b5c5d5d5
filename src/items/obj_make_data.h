#pragma once
// Object making's static rows: a recipe (what it gives, how often it may be
// made, how many hours it stays usable, its ingredient conditions) and one
// condition on its ingredients.
#include <cstdint>
#include <memory>
#include <vector>

#include "goods/reward_data.h"
#include "frame/json_helper.h"

namespace ns_obj_make {

class obj_make_enum {
 public:
  enum index : int32_t { NONE = -1, TYPE0, TYPE1, TYPE2, TYPE3, TYPE4, TYPE5, TYPE6, TYPE7, TYPE8, END };
  enum condition : int32_t {
    CONDITION_NONE = -1,
    EQUIPMENT_GRADE = 0,
    EQUIPMENT_STAT = 1,
    EQUIPMENT_SPECIFIC = 2,
    EQUIPMENT_COUNT = 3,
    GOODS = 4,
    CONDITION_END = 5,
  };
};

// Recipe-index keys are equal by value and hash to their value.
struct obj_make_index_comparer {
  bool operator()(int32_t in_a, int32_t in_b) const { return in_a == in_b; }
  size_t operator()(int32_t in_index) const { return static_cast<size_t>(in_index); }
};

// One row of "data/obj_make"; -1 when absent.
struct json_data {
  int32_t i = -1, p = -1, c = -1, r_t = -1, r_i = -1, r_v = -1;

  template <class Self, class Visitor>
  static void visit_fields(Self& in_self, Visitor& in_visit) {
    in_visit("i", in_self.i, json_required);
    in_visit("p", in_self.p);
    in_visit("c", in_self.c);
    in_visit("r_t", in_self.r_t);
    in_visit("r_i", in_self.r_i);
    in_visit("r_v", in_self.r_v);
  }
};

// One row of "data/obj_make_condition"; -1 when absent.
struct json_condition_data {
  int32_t b_i = -1, t = -1, s_t1 = -1, s_t2 = -1, s_t3 = -1, v_mi = -1, v_ma = -1;

  template <class Self, class Visitor>
  static void visit_fields(Self& in_self, Visitor& in_visit) {
    in_visit("b_i", in_self.b_i, json_required);
    in_visit("t", in_self.t);
    in_visit("s_t1", in_self.s_t1);
    in_visit("s_t2", in_self.s_t2);
    in_visit("s_t3", in_self.s_t3);
    in_visit("v_mi", in_self.v_mi);
    in_visit("v_ma", in_self.v_ma);
  }
};

class obj_make_condition_data {
 public:
  int load(const json_condition_data* in_data);
  int32_t base_index() const { return base_index_; }
  int32_t type() const { return type_; }
  int32_t sub_type1() const { return sub_type1_; }
  int32_t sub_type2() const { return sub_type2_; }
  int32_t sub_type3() const { return sub_type3_; }
  int32_t value_min() const { return value_min_; }
  int32_t value_max() const { return value_max_; }

 private:
  int32_t base_index_ = -1;
  int32_t type_ = -1;
  int32_t sub_type1_ = -1;
  int32_t sub_type2_ = -1;
  int32_t sub_type3_ = -1;
  int32_t value_min_ = -1;
  int32_t value_max_ = -1;
};

class obj_make_data {
 public:
  using condition_ptr = std::shared_ptr<obj_make_condition_data>;

  void init() { condition_items_.clear(); }
  int load(const json_data* in_data);
  int condition_add(condition_ptr in_condition);

  int32_t index() const { return index_; }
  int32_t period_hour() const { return period_hour_; }
  // Below 0: no maximum.
  int32_t count_max() const { return count_max_; }
  const ns_reward::reward_data* reward() const { return reward_.get(); }
  const std::vector<condition_ptr>& condition_items() const { return condition_items_; }
  // The number needed by the first EQUIPMENT_COUNT condition; 0 without one.
  int32_t equipment_slot_count() const;
  int32_t stage_index() const { return stage_index_; }
  void set_stage_index(int32_t in_value) { stage_index_ = in_value; }
  int32_t stage_lv() const { return stage_lv_; }
  void set_stage_lv(int32_t in_value) { stage_lv_ = in_value; }

 private:
  int32_t index_ = -1;
  int32_t period_hour_ = -1;
  int32_t count_max_ = -1;
  std::unique_ptr<ns_reward::reward_data> reward_;
  std::vector<condition_ptr> condition_items_;
  int32_t stage_index_ = -1;
  int32_t stage_lv_ = -1;
};

}  // namespace ns_obj_make
