#pragma once
// The equipment picks: the client rolls a grade on the kind's table, draws
// one catalogue row of that grade, makes the item in the player's store and
// reports the new items with the pick request. Draws come from the seeded
// logic random source, so a seed replays a pick.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "frame/logic_enums.h"
#include "items/equipment_enum.h"
#include "items/equipment_links.h"

namespace ns_equipment {

class equipment_data;

class util_pick {
 public:
  static constexpr std::string_view TAG = "equipment.util_pick";
  using result = logic::enums::result;
  using grade_t = equipment_enum::grade;
  using row_list = std::vector<std::shared_ptr<equipment_data>>;

  result pick_normal(int32_t in_type);
  result pick_normal_10(int32_t in_type);
  result pick_normal_free(int32_t in_type);
  result pick_premium_free(int32_t in_type);
  result pick_low_free(int32_t in_type);
  result pick_above_a_free(int32_t in_type);
  result pick_above_b_free(int32_t in_type);
  result pick_select_a_free(int32_t in_equipment_index, int32_t in_pick_type);
  result pick_select_b_free(int32_t in_equipment_index, int32_t in_pick_type);

  // The grade tables: one draw r in [0, 1], the first bound above r wins.
  static grade_t random_pick_grade_normal();
  static grade_t random_pick_grade_above_b();
  static grade_t random_pick_grade_premium();
  static grade_t random_pick_grade_low();
  static grade_t random_pick_grade_above_a();

  result check_pick_enable(int32_t in_count);
  bool has_cost(const std::optional<shop_price>& in_price) const;
  bool has_free(int32_t in_pick_type, int32_t in_count) const;
  // One drawn item of the type and grade; its inventory index, -1 on failure.
  int32_t pick_internal(int32_t in_type, grade_t in_grade);
  // One row of the pool of the type and grade, none when the pool is empty.
  std::shared_ptr<equipment_data> draw_row(int32_t in_type, grade_t in_grade) const;
  int32_t pick_internal_using_equipment_data(const equipment_data* in_row);
  // The pool: pickable rows of the type and grade, the previous pick's row
  // left out while another row remains, owned unique rows left out.
  std::optional<row_list> get_pick_enable_list(int32_t in_type, grade_t in_grade) const;

  int32_t prev_pick_equipment_index() const { return prev_pick_equipment_index_; }

 private:
  using grade_roll = grade_t (*)();
  result pick_paid(int32_t in_type, int32_t in_count);
  // The items of a paid pick, all made or none (empty).
  std::vector<int32_t> draw_and_make(int32_t in_type, int32_t in_count);
  // Owned, or drawn by the pick being drawn.
  bool is_held(int32_t in_equipment_index) const;
  result pick_free(int32_t in_type, int32_t in_pick_type, grade_roll in_roll, int in_reason);
  result pick_select(int32_t in_equipment_index, int32_t in_pick_type, bool in_is_select_a, int in_reason);
  result send_free(int32_t in_pick_type, int32_t in_inventory_index, int32_t in_type, bool in_use_pick_btn,
                   int in_reason);
  result fail(const std::string& in_reason, result in_code) const;

  int32_t prev_pick_equipment_index_ = -1;
  // The rows drawn so far by a pick whose items are not made yet.
  std::vector<int32_t> drawn_;
};

}  // namespace ns_equipment
