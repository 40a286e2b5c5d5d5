#pragma once
// The set-effect overview (EQUIPMENT_SET_EFFECT_OVERVIEW) of a SET grade
// item: the set's name, its pieces with whether the hero wears, owns or
// lacks each, and the set's abilities for 2, 3 and 4 pieces, lit when the
// hero wears that many. Drawn once per show.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ref.h"
#include "engine/ui_graphic.h"
#include "item_screens/equipment/set_pictures.h"
#include "ui/popup.h"

namespace ns_equipment {

class equipment_set_data;

class equipment_set_effect_overview : public ns_popup::popup {
 public:
  static constexpr std::string_view TAG = "ns_equipment.equipment_set_effect_overview";
  static constexpr std::string_view STR_COLOR_NONE = "#777777";
  static constexpr std::string_view STR_COLOR_SET = "#CC00FF";

  // (scene, hero, equipment index); false for fewer items, a negative index,
  // no set or no base record.
  bool set_info(const obj_list& in_obj_list) override;
  // The worn piece count of the set (two or more), else -1.
  static int find_set_count(int32_t in_scene, int32_t in_hero, int32_t in_set_index);
  static std::string str_equipment(int32_t in_scene, int32_t in_hero, int32_t in_type,
                                   const std::vector<int32_t>& in_base_indices);
  static std::string str_equipment_internal(int32_t in_scene, int32_t in_hero, int32_t in_type, int32_t in_base_index);

 protected:
  void init() override;

 private:
  void set_equipment(int32_t in_scene, int32_t in_hero, const equipment_set_data& in_set);
  int set_ability(const equipment_set_data& in_set, int in_count);

  engine::ref<engine::text> txt_name_;
  engine::ref<engine::text> txt_equipment_;
  engine::ref<engine::text> txt_ability_;
  engine::ref<pic_list> pic_list_;
};

void build_set_effect_overview(engine::game_object& in_root);

}  // namespace ns_equipment
