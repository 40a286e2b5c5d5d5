#pragma once
// Texts the equipment screens share.
#include <cstdint>
#include <string>
#include <string_view>

namespace ns_equipment::screen_text {

// "{0} <{1}>": the name and the grade with its word, in the grade's colour;
// the overview panels put the grade on a line of its own.
std::string name_grade_line(std::string_view in_name, int32_t in_grade, std::string_view in_separator = " ");
// The same for a catalogue record; empty without one.
std::string name_grade_line(int32_t in_equipment_index);
// The record's ability range in "#FF0000"; empty when it has none.
std::string ability_range(int32_t in_equipment_index);

}  // namespace ns_equipment::screen_text
