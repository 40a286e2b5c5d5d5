#pragma once
// The four grades of crafting material (D, C, B, A): their pictures, names,
// colours and the refresh event the stock's delayed refresh raises.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/sprite.h"
#include "frame/multicast_event.h"

namespace ns_equipment_ingredient {

class equipment_ingredient_enum {
 public:
  enum index : int32_t { NONE = -1, D = 0, C = 1, B = 2, A = 3, END = 4 };
  static constexpr std::string_view COLOR_TYPE_D = "#FFFFFF";
  static constexpr std::string_view COLOR_TYPE_C = "#11D9D9";
  static constexpr std::string_view COLOR_TYPE_B = "#FF9900";
  static constexpr std::string_view COLOR_TYPE_A = "#DE0067";
};

class equipment_ingredient_mgr {
 public:
  static equipment_ingredient_mgr& instance();

  multicast_event<void(int32_t)> event_refresh;  // grade

  // Null outside D..A.
  static engine::sprite_ptr get_pic(int32_t in_grade);
  // Empty outside D..A.
  static std::string str_name(int32_t in_grade);
  static std::string str_desc(int32_t in_grade);
  // White for D and for anything outside D..A.
  static std::string_view get_color(int32_t in_grade);
  // True when a handler ran.
  bool dispatch_refresh(int32_t in_grade) const { return event_refresh.dispatch(in_grade); }
  // The stock's count of the grade.
  static int64_t get_count(int32_t in_grade);

 private:
  equipment_ingredient_mgr() = default;
};

}  // namespace ns_equipment_ingredient
