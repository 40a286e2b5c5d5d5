#pragma once
// A base row of "data/equipment_base": a kind of item with its name, its
// equipment type, its weapon kind and its picture name.
#include <cstdint>
#include <string>

#include "items/equipment_enum.h"
#include "items/equipment_json_data.h"

namespace ns_equipment {

class equipment_base_data {
 public:
  using type_t = equipment_enum::type;
  using sub_type_t = equipment_enum::sub_type;

  // 0 for no record, else 1.
  int load(const json_base_data* in_data);
  void reset_str();
  // "{kind}-{number}" ("cane-7"); empty for a negative number or an unknown type.
  void set_filename(int32_t in_picture_number);
  // The weapon kind's word ("sword", "bow", "cane"); empty for another kind.
  std::string str_path_weapon() const;

  int32_t index() const { return index_; }
  const std::string& name() const { return name_; }
  const std::string& name_lang() const { return name_lang_; }
  int32_t name_sub_type() const { return name_sub_type_; }
  const std::string& filename() const { return filename_; }
  type_t type() const { return type_; }
  sub_type_t sub_type() const { return sub_type_; }

 private:
  int32_t index_ = -1;
  std::string name_;
  std::string name_lang_;
  int32_t name_sub_type_ = -1;
  std::string filename_;
  type_t type_ = type_t::NONE;
  sub_type_t sub_type_ = sub_type_t::NONE;
};

}  // namespace ns_equipment
