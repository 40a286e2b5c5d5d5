/*
 * Turns a parsed base row into an item kind, checking the type and weapon kind against their enums
 * before casting. Both are stored before the picture name is built, because they choose its first
 * word. The display name is looked up from a stored text key, so that step can be repeated alone.
 */
#include "items/equipment_base_data.h"

#include "frame/lang_mgr.h"

namespace ns_equipment {

int equipment_base_data::load(const json_base_data* in_data) {
  if (in_data == nullptr) return 0;
  index_ = in_data->i;
  name_lang_ = in_data->n;
  name_sub_type_ = in_data->n_s_t;
  // A number outside the enum becomes NONE, which later leaves the picture name empty.
  type_ = (in_data->t >= 0 && in_data->t < static_cast<int32_t>(type_t::END)) ? static_cast<type_t>(in_data->t)
                                                                                : type_t::NONE;
  // The weapon kind means something for weapons only.
  if (type_ == type_t::WEAPON && in_data->s_t >= 0 && in_data->s_t < static_cast<int32_t>(sub_type_t::END))
    sub_type_ = static_cast<sub_type_t>(in_data->s_t);
  reset_str();
  // Must follow the type: a ring with picture 3 becomes "ring-3".
  set_filename(in_data->f_i);
  return 1;
}

void equipment_base_data::reset_str() { name_ = lang_mgr::instance().get_text(name_lang_); }

std::string equipment_base_data::str_path_weapon() const {
  switch (sub_type_) {
    case sub_type_t::SWORD: return "sword";
    case sub_type_t::BOW: return "bow";
    case sub_type_t::CANE: return "cane";
    default: return std::string();
  }
}

void equipment_base_data::set_filename(int32_t in_picture_number) {
  filename_.clear();
  if (in_picture_number < 0) return;
  std::string kind;
  switch (type_) {
    case type_t::WEAPON: kind = str_path_weapon(); break;
    case type_t::SHIELD: kind = "shield"; break;
    case type_t::RING: kind = "ring"; break;
    case type_t::NECKLACE: kind = "necklace"; break;
    default: return;
  }
  filename_ = kind + "-" + std::to_string(in_picture_number);
}

}  // namespace ns_equipment
