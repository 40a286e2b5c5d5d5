/*
 * Supplies the choices of the unit type dropdown and the captions of the unit index field. A
 * caption is put together from the unit manager's name, a fixed word from SUFFIXES and a boss or
 * elite mark.
 */
#include "tools/map_tool/unit_selectors.h"

#include <array>
#include <string_view>

#include "frame/lang_mgr.h"
#include "tools/map_tool/map_tool_mgr.h"
#include "units/monster_mgr.h"
#include "units/unit_mgr.h"

namespace ns_map_tool::control::enemy::type {

namespace {

using u = ns_unit::unit_enum;

struct suffix_row {
  kind type;
  int32_t index;
  std::string_view suffix;
};

// Kinds whose names are alike and the word that tells them apart.
constexpr std::array<suffix_row, 19> SUFFIXES{{
    {u::MONSTER, 11, "원거리"},  {u::MONSTER, 31, "1"},      {u::MONSTER, 32, "2"},     {u::MONSTER, 33, "3"},
    {u::MONSTER, 43, "독"},      {u::MONSTER, 64, "공중"},   {u::MONSTER, 79, "공중"},  {u::MONSTER, 80, "공중"},
    {u::MONSTER, 81, "BLACK"},   {u::MONSTER, 82, "BLUE"},   {u::MONSTER, 83, "GRAY"},  {u::MONSTER, 84, "GREEN"},
    {u::MONSTER, 85, "PURPLE"},  {u::GAME_OBJ, 2, "위"},     {u::GAME_OBJ, 11, "위"},   {u::GAME_OBJ, 3, "아래"},
    {u::GAME_OBJ, 12, "아래"},   {u::GAME_OBJ, 4, "지상"},   {u::GAME_OBJ, 5, "공중"},
}};

// The pair of kind and index is the key, as the same index occurs under different kinds: 11 is one
// word for MONSTER and another for GAME_OBJ. Without a match the view is empty.
std::string_view base_suffix(int32_t in_type, int32_t in_index) {
  for (const suffix_row& row : SUFFIXES)
    if (row.type == in_type && row.index == in_index) return row.suffix;
  return {};
}

}  // namespace

// This order is also the order of the dropdown and must stay in step with KEYS in fill.
const std::vector<kind>& unit_type::kinds() {
  static const std::vector<kind> list{u::MONSTER, u::MONSTER_BIG, u::GAME_OBJ, u::HERO, u::SOLDIER, u::TOWER};
  return list;
}

// Holds back the one-time fill until the captions can be looked up; filling earlier would fix the
// wrong texts for good.
bool unit_type::can_fill() const { return map_tool_mgr::instance().is_lang_loaded(); }

std::vector<std::pair<kind, std::string>> unit_type::fill() const {
  static constexpr std::array<std::string_view, 6> KEYS{"MONSTER", "MONSTER_BIG", "GAME_OBJ", "HERO", "SOLDIER", "TOWER"};
  std::vector<std::pair<kind, std::string>> out;
  // choice_list drops a kind whose text is empty and moves the later ones up, so positions must be
  // turned into kinds through its values, not through kinds().
  for (size_t i = 0; i < KEYS.size(); ++i) out.emplace_back(kinds()[i], lang_mgr::instance().get_text(KEYS[i]));
  return out;
}

std::string unit_index::get_unit_name_add(int32_t in_type, int32_t in_index) {
  std::string out(base_suffix(in_type, in_index));
  // The boss test goes first, so a boss monster that is also elite gets the boss mark alone.
  if (ns_unit::unit_mgr::instance().is_boss(static_cast<ns_unit::unit_enum::unit_type>(in_type), in_index)) {
    out += "(보스)";
  } else if (in_type == u::MONSTER) {
    // A monster without a data row simply gets no elite mark.
    const auto row = ns_unit::monster::monster_mgr::instance().get_data(in_index);
    if (row && row->type() == ns_unit::monster::monster_enum::type::ELITE) out += "(정예)";
  }
  return out;
}

std::string unit_index::str_caption(int32_t in_type, int32_t in_index) {
  std::string name = ns_unit::unit_mgr::instance().str_unit_name(in_type, in_index);
  const std::string suffix = get_unit_name_add(in_type, in_index);
  return suffix.empty() ? name : name + " " + suffix;
}

}  // namespace ns_map_tool::control::enemy::type
