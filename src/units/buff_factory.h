#pragma once
// ns_buff::buff_factory: makes a buff icon from "buff/{f}" under the unit's
// object, with the row, the unit and the ratio travelling with the request;
// one load per template at a time. `set_pos` places an icon on a unit.
#include <cstdint>
#include <string>

#include "frame/factory_abstract.h"
#include "units/buff_abstract.h"

namespace ns_unit {
class unit;
}

namespace ns_buff {

class buff_factory : public ns_factory::factory_abstract<buff_abstract> {
 public:
  static constexpr const char* TAG = "buff.buff_factory";
  static constexpr const char* PATH_FORMAT = "buff/";
  using factory_abstract::factory_abstract;

  // False for index -1, no unit, no row, an empty file name or a template
  // already loading.
  bool make(int32_t in_buff_index, ns_unit::unit* in_unit, float in_ratio);
  // The point of the show position (-1: the row's) on the unit's body box.
  static bool set_pos(buff_abstract* in_icon, const ns_unit::unit* in_unit, int32_t in_show_pos);
  static std::string get_path(const std::string& in_filename) { return PATH_FORMAT + in_filename; }

 protected:
  int onLoadComplete(const std::string& in_path, const ns_factory::object_template& in_item,
                     const logic::enums::obj_list& in_obj_list) override;
};

}  // namespace ns_buff
