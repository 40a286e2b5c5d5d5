#pragma once
// One row of the soldier table: the unit row plus the soldier's type, sub
// type, its place in a job tree and its buying price.
#include <cstdint>
#include <vector>

#include "frame/battle_enums.h"
#include "heroes/soldier_enum.h"
#include "heroes/soldier_json_data.h"
#include "units/unit_local_data.h"

namespace ns_unit::soldier {

using ns_unit::hero::hero_enum;

class soldier_data : public ns_unit::unit_local_data {
 public:
  static constexpr const char* TAG = "ns_unit.soldier.soldier_data";

  soldier_data() { init(); }
  void init() override;
  // False for no record.
  bool load(const json_data* in_data);
  void set_default_dir();

  bool has_job_next_soldier(soldier_enum::index in_index) const;
  // Refuses NONE and a kind already listed.
  bool add_job_next_soldier_index(soldier_enum::index in_index);
  int test_stat() const { return 0; }

  soldier_enum::index soldier_index() const { return static_cast<soldier_enum::index>(index()); }
  soldier_enum::type type() const { return type_; }
  hero_enum::type sub_type() const { return sub_type_; }
  soldier_enum::index job_prev_soldier_index() const { return job_prev_soldier_index_; }
  const std::vector<soldier_enum::index>& job_next_soldier_index_list() const { return job_next_soldier_index_list_; }
  bool is_job_next_soldier_exist() const { return !job_next_soldier_index_list_.empty(); }
  int32_t job_tree_index() const { return job_tree_index_; }
  void set_job_tree_index(int32_t in_value) { job_tree_index_ = in_value; }
  ns_goods::goods_enum::goods_type buy_goods_type() const { return buy_goods_type_; }
  int32_t buy_cost() const { return buy_cost_; }
  // SPECIAL kinds and the last job of a tree.
  bool is_transcedence_enable() const { return type_ == soldier_enum::SPECIAL || !is_job_next_soldier_exist(); }
  // The level cap before transcendence: by depth, 70 for SPECIAL kinds.
  int32_t base_lv_max() const;

 private:
  soldier_enum::type type_ = soldier_enum::TYPE_NONE;
  hero_enum::type sub_type_ = hero_enum::type::NONE;
  int32_t job_tree_index_ = -1;
  soldier_enum::index job_prev_soldier_index_ = soldier_enum::NONE;
  std::vector<soldier_enum::index> job_next_soldier_index_list_;
  ns_goods::goods_enum::goods_type buy_goods_type_ = ns_goods::goods_enum::NONE;
  int32_t buy_cost_ = -1;
};

}  // namespace ns_unit::soldier
