#pragma once
// Sub-weapons: their indices and types, the rows of "data/equipment_sub"
// (the row at position n describes index n) and the table. A row whose type
// is not ATTACK, whose first bullet is neither -1 nor a bullet, or whose file
// name is empty carries nothing, with one diagnostics line naming it.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "frame/local_data_abstract.h"
#include "units/unit_bullet_info.h"

namespace ns_equipment_sub {

struct equipment_sub_enum {
  enum index : int32_t { NONE = -1, IRONBALL = 0, VARO_SWORD = 1, GAIL_SWORD = 2, FIRE = 3, ARROW = 4, END = 5 };
  enum type : int32_t { TYPE_NONE = -1, ATTACK = 0, TYPE_END = 1 };
  static std::string_view name(int32_t in_index);
};

struct json_data {
  int32_t i = -1;
  int32_t t = -1;
  std::string f;
  int32_t bu1_i = -1;
  int32_t bu2_i = -1;
  int32_t bu3_i = -1;
  int32_t bu4_i = -1;

  template <class Self, class Visitor>
  static void visit_fields(Self& in_self, Visitor& in_visit) {
    in_visit("i", in_self.i, json_required);
    in_visit("t", in_self.t);
    in_visit("f", in_self.f);
    in_visit("bu1_i", in_self.bu1_i);
    in_visit("bu2_i", in_self.bu2_i);
    in_visit("bu3_i", in_self.bu3_i);
    in_visit("bu4_i", in_self.bu4_i);
  }
};

class equipment_sub_data {
 public:
  // Fills the model from the row; the first bullet only, and only when it is not -1.
  void load(const json_data& in_data);

  int32_t index() const { return index_; }
  int32_t type() const { return type_; }
  const std::string& filename() const { return filename_; }
  const std::vector<ns_unit::unit_bullet_info>& bullet_info_list() const { return bullet_info_list_; }

 private:
  int32_t index_ = -1;
  int32_t type_ = -1;
  std::string filename_;
  std::vector<ns_unit::unit_bullet_info> bullet_info_list_;
};

class local_data : public local_json_data::local_data_abstract<equipment_sub_data, json_data> {
 public:
  static constexpr const char* TAG = "equipment_sub data";
  static local_data& instance();

  model_ptr make_data(const json_data* in_data) override;

 private:
  local_data() : local_data_abstract(TAG, "data/equipment_sub") {}
};

}  // namespace ns_equipment_sub
