/*
 * Composes the coloured names, help lines and confirm texts of the equipment screens from item
 * data, table rows and language keys. The name_grade_line overloads for a record and for an owned
 * item only gather name and grade, then hand them to the first overload, which lays out and
 * colours the line. Nothing is stored between calls; the managers supply the data.
 */
#include "item_screens/equipment/equipment_screen_texts.h"

#include "abilities/ability_mgr.h"
#include "frame/util_mgr.h"
#include "hero_screens/hero_screen_texts.h"
#include "frame/lang_mgr.h"
#include "items/equipment_data.h"
#include "items/equipment_equip_info_mgr.h"
#include "items/equipment_info.h"
#include "items/equipment_mgr.h"
#include "ui/pic_items.h"

namespace ns_equipment::screen_text {
namespace {
constexpr std::string_view ABILITY_RANGE_COLOR = "#FF0000";
constexpr std::string_view WORN_COLOR = "#FF0000";
}

std::string name_grade_line(std::string_view in_name, int32_t in_grade, std::string_view in_separator) {
  // The separator becomes part of the pattern before it is filled: a line break gives "{0}", a new
  // line, then "<{1}>". Colour is put round the finished line, so name and grade share it.
  const std::string line = ns_hero_ui::str_fill("{0}" + std::string(in_separator) + "<{1}>",
                                                {std::string(in_name), equipment_mgr::instance().str_grade(in_grade, true)});
  return util_mgr::instance().str_color(line, ns_pic::get_grade_color_str(in_grade));
}

std::string name_grade_line(int32_t in_equipment_index) {
  const equipment_mgr& equipment = equipment_mgr::instance();
  const auto row = equipment.get_data(in_equipment_index);
  if (!row) return {};
  return name_grade_line(equipment.str_name(in_equipment_index), static_cast<int32_t>(row->grade()));
}

std::string name_grade_line(const equipment_info& in_item, std::string_view in_separator) {
  // The level mark is joined to the name first, so it stands before the grade and takes the same
  // colour.
  return name_grade_line(
      equipment_mgr::instance().str_name_with_reinforcement_lv(in_item.name(), in_item.reinforcement_lv(), false),
      static_cast<int32_t>(in_item.grade()), in_separator);
}

std::string name_lv_colored(const equipment_info& in_item) {
  return util_mgr::instance().str_color(
      equipment_mgr::instance().str_name_with_reinforcement_lv(in_item.name(), in_item.reinforcement_lv(), false),
      ns_pic::get_grade_color_str(static_cast<int32_t>(in_item.grade())));
}

std::string return_help(std::string_view in_first_key) {
  const util_mgr& util = util_mgr::instance();
  // The ratio 0.6 appears as 60, so the text follows the constant when that changes.
  const std::string percent = util.str_num(util.convert_percent(RETURN_RATIO));
  return util.str_line(ns_hero_ui::str_key(in_first_key, {percent})) +
         lang_mgr::instance().get_text("DISASSEMBLE_RETURN_HELP2");
}

std::string worn_confirm_text(std::string_view in_key, int32_t in_inventory_index) {
  const std::string where = ns_equipment_equip::equipment_equip_info_mgr_my::instance().str_equipped_info(
      in_inventory_index, WORN_COLOR);
  // Heading and places are joined into one argument, so the key's text needs only {0}.
  return ns_hero_ui::str_key(in_key, {lang_mgr::instance().get_text("EQUIPPED_NOW") + "\n" + where});
}

std::string ability_range(int32_t in_equipment_index) {
  const auto row = equipment_mgr::instance().get_data(in_equipment_index);
  // An unknown record and a record without an ability both end in an empty text.
  if (!row || !row->get_ability_data()) return {};
  return ns_ability::ability_mgr::instance().str_ability_minmax_using_data(row->get_ability_data(), -1,
                                                                            ABILITY_RANGE_COLOR, false, true);
}

}  // namespace ns_equipment::screen_text
