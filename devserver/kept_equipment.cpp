#include "devserver/kept_equipment.h"

#include <array>
#include <cstddef>

namespace devserver {
namespace {

std::vector<std::string> split(const std::string& in_text, char in_mark) {
  std::vector<std::string> out;
  if (in_text.empty()) return out;
  size_t from = 0;
  for (size_t at = in_text.find(in_mark); at != std::string::npos; at = in_text.find(in_mark, from)) {
    out.push_back(in_text.substr(from, at - from));
    from = at + 1;
  }
  out.push_back(in_text.substr(from));
  return out;
}

std::string value_of(const std::vector<form_field>& in_fields, const std::string& in_name) {
  for (const form_field& f : in_fields)
    if (f.name == in_name) return f.value;
  return std::string();
}

// A reported entry (inventory, equipment, then its own values) as a list row:
// the inventory index and the own values, the equipment index left out.
std::string as_row(const std::vector<std::string>& in_parts) {
  std::string row = in_parts[0];
  for (size_t i = 2; i < in_parts.size(); ++i) row += "|" + in_parts[i];
  return row;
}

}  // namespace

void kept_equipment::add(const std::vector<form_field>& in_fields) {
  // inventory|equipment|hidden base: a new item of level 0, no fails, unlocked, marked new.
  const std::vector<std::string> item = split(value_of(in_fields, "equipment_list"), '|');
  if (item.size() != 3) return;
  items_.push_back(item[0] + "|" + item[1] + "|0|0|0|" + item[2] + "|1");
  // inventory|equipment|stat|value, and inventory|equipment|ability|ratio|probability|duration|cooltime, '/' apart.
  for (const std::string& stat : split(value_of(in_fields, "stat_list"), '/'))
    if (const auto parts = split(stat, '|'); parts.size() == 4) stats_.push_back(as_row(parts));
  for (const std::string& ability : split(value_of(in_fields, "ability_list"), '/'))
    if (const auto parts = split(ability, '|'); parts.size() == 7) abilities_.push_back(as_row(parts));
}

std::string kept_equipment::with_kept(const std::string& in_answer) const {
  std::array<size_t, 3> ends{};
  size_t from = 0;
  for (size_t& end : ends) {
    end = in_answer.find("|end", from);
    if (end == std::string::npos) return in_answer;
    from = end + 4;
  }
  const std::array<const std::vector<std::string>*, 3> kept{&items_, &stats_, &abilities_};
  std::string out = in_answer;
  // From the last list back, so the earlier ends stay where they were found.
  for (size_t list = ends.size(); list-- > 0;) {
    std::string rows;
    for (const std::string& row : *kept[list]) rows += "|" + row;
    out.insert(ends[list], rows);
  }
  return out;
}

void kept_equipment::clear() {
  items_.clear();
  stats_.clear();
  abilities_.clear();
}

}  // namespace devserver
