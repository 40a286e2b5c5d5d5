#pragma once
// Texts the equipment screens share.
#include <cstdint>
#include <string>
#include <string_view>

namespace ns_equipment {
class equipment_info;
}

namespace ns_equipment::screen_text {

// What a sale or a disassembly gives back of the gold and ingredients spent.
inline constexpr float RETURN_RATIO = 0.6f;

// "{0} <{1}>": the name and the grade with its word, in the grade's colour;
// the overview panels put the grade on a line of its own.
std::string name_grade_line(std::string_view in_name, int32_t in_grade, std::string_view in_separator = " ");
// The same for a catalogue record; empty without one.
std::string name_grade_line(int32_t in_equipment_index);
// The owned item's name with its level mark (none at 0) and its grade, so.
std::string name_grade_line(const equipment_info& in_item, std::string_view in_separator = " ");
// The item's name with its level mark (none at 0) in the grade's colour.
std::string name_lv_colored(const equipment_info& in_item);
// "- " and the first key's text with {0} the return ratio in percent, then
// the text of "DISASSEMBLE_RETURN_HELP2".
std::string return_help(std::string_view in_first_key);
// The key's text with {0} the "EQUIPPED_NOW" line over the wearer and scene
// in "#FF0000".
std::string worn_confirm_text(std::string_view in_key, int32_t in_inventory_index);
// The record's ability range in "#FF0000"; empty when it has none.
std::string ability_range(int32_t in_equipment_index);

}  // namespace ns_equipment::screen_text
