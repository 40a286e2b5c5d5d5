#pragma once
// The player's job for one recipe: makes done and allowed, the seconds its
// period has left, whether it was seen, and the equipment items placed in
// its ingredient slots; and what the condition rules count of those items.
#include <cstdint>
#include <memory>
#include <vector>

#include "frame/data_struct.h"
#include "frame/encrypt_obj.h"
#include "items/equipment_info.h"
#include "items/obj_make_data.h"

namespace ns_obj_make {

// One filled ingredient slot; the inventory index is -1 for an emptied slot.
class obj_make_ingredient_info {
 public:
  obj_make_ingredient_info(int32_t in_reward_type, int32_t in_inventory_index)
      : reward_type_e_(in_reward_type), inventory_index_e_(in_inventory_index) {}
  int32_t reward_type() const { return reward_type_e_.get_value(); }
  void set_reward_type(int32_t in_value) { reward_type_e_.set_value(in_value, true); }
  int32_t inventory_index() const { return inventory_index_e_.get_value(); }
  void set_inventory_index(int32_t in_value) { inventory_index_e_.set_value(in_value, true); }

 private:
  encrypt_obj_int reward_type_e_;
  encrypt_obj_int inventory_index_e_;
};

class obj_make_info {
 public:
  static constexpr int32_t PERIOD_INFINITY = -999999999;
  using ingredient_ptr = std::shared_ptr<obj_make_ingredient_info>;

  // Count and maximum from the recipe row (-1 without one); the period reads
  // as ended (-1) until the server gives its seconds.
  explicit obj_make_info(int32_t in_index);

  void load_from_server(int32_t in_count, int32_t in_count_max, int32_t in_remain_sec, bool in_is_new);

  int32_t index() const { return index_e_.get_value(); }
  const std::shared_ptr<obj_make_data>& obj_make_data_row() const { return obj_make_data_; }
  int32_t count() const { return count_; }
  void set_count(int32_t in_value) { count_ = in_value; }
  int32_t count_max() const { return count_max_; }
  void set_count_max(int32_t in_value) { count_max_ = in_value; }
  int32_t remain_sec() const { return remain_sec_; }
  void set_remain_sec(int32_t in_value) { remain_sec_ = in_value; }
  bool is_new() const { return is_new_; }
  void set_is_new(bool in_value) { is_new_ = in_value; }
  const std::vector<int32_t>& ingredient_index_list() const { return ingredient_items_.index_list(); }

  bool is_period_infinity() const { return remain_sec_ == PERIOD_INFINITY; }
  bool is_period_end() const { return remain_sec_ != PERIOD_INFINITY && remain_sec_ < 1; }
  bool is_count_end() const { return count_max_ >= 0 && count_ >= count_max_; }
  bool is_end() const { return is_period_end() || is_count_end(); }
  // The period counts down.
  bool is_running() const { return remain_sec_ > 0 && !is_count_end(); }

  ingredient_ptr get_ingredient_item(int32_t in_slot) const;
  int add_ingredient_item(int32_t in_slot, int32_t in_reward_type, int32_t in_inventory_index);
  int unequip_ingredient_item(int32_t in_slot, int32_t in_reward_type);
  bool is_equipped_ingredient(int32_t in_reward_type, int32_t in_inventory_index) const;
  void reset_ingredient() { ingredient_items_.reset(); }

  int32_t get_ingredient_count_equipment(int32_t in_equipment_index) const;
  int32_t get_ingredient_count_equipment(int32_t in_type, int32_t in_sub_type, int32_t in_grade) const;
  float get_ingredient_stat_average_equipment(int32_t in_type, int32_t in_sub_type, int32_t in_stat_type) const;
  static bool is_proper_type_equipment(const ns_equipment::equipment_info* in_item, int32_t in_type,
                                       int32_t in_sub_type);
  static bool is_proper_grade_equipment(const ns_equipment::equipment_info* in_item, int32_t in_grade);

 private:
  // The items of the EQUIPMENT slots that are still in the player's inventory, in slot order.
  std::vector<std::shared_ptr<ns_equipment::equipment_info>> slotted_items() const;

  encrypt_obj_int index_e_;
  int32_t count_ = -1;
  int32_t count_max_ = -1;
  int32_t remain_sec_ = -1;
  bool is_new_ = true;
  std::shared_ptr<obj_make_data> obj_make_data_;
  data_struct<int32_t, ingredient_ptr> ingredient_items_;
};

}  // namespace ns_obj_make
