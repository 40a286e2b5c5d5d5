/*
 * Answers queries over the loaded equipment tables by walking their keys in table order and
 * following each row to its base row. Catalogue queries share one filter, and the pick query also
 * sorts its result and keeps it for single grades. Set and hidden-item lookups reach into the
 * catalogue and base tables through their instances, so those must be loaded first. Several
 * queries tell "no answer" (an empty optional) from "nothing matched" (an empty list), and callers
 * need to handle both.
 */
#include "items/equipment_tables.h"

#include <algorithm>
#include <string>

#include "engine/diagnostics.h"
#include "items/equipment_enum.h"

namespace ns_equipment {
namespace {

using type_t = equipment_enum::type;

// Turns the enum into a plain number, so it can be compared with a requested type, where -1 stands
// for any and is handled by the callers.
int32_t type_of(const equipment_base_data& in_base) { return static_cast<int32_t>(in_base.type()); }
int32_t sub_type_of(const equipment_base_data& in_base) { return static_cast<int32_t>(in_base.sub_type()); }

// No list lets every grade through, but a list that is present and empty lets none through.
bool grade_listed(const std::optional<std::vector<int32_t>>& in_grades, int32_t in_grade) {
  return !in_grades || std::find(in_grades->begin(), in_grades->end(), in_grade) != in_grades->end();
}

// Higher grade first; equal grades by type, then weapon kind.
void sort_for_pick(local_data::row_list& io_rows) {
  // Both rows must have a base row, as it is used without a test; the pick filter drops the others
  // beforehand. The stable sort leaves full ties in table order, so two canes of grade D at rows 6
  // and 7 stay 6, 7.
  std::stable_sort(io_rows.begin(), io_rows.end(), [](const auto& a, const auto& b) {
    if (a->grade() != b->grade()) return a->grade() > b->grade();
    const auto base_a = a->base_data();
    const auto base_b = b->base_data();
    if (type_of(*base_a) != type_of(*base_b)) return type_of(*base_a) < type_of(*base_b);
    return sub_type_of(*base_a) < sub_type_of(*base_b);
  });
}

}  // namespace

// The table object is made on the first call and only once, even with several threads. Making it
// loads nothing; the rows arrive with load_data. The other instance methods work alike.
local_ability_data& local_ability_data::instance() {
  static local_ability_data table;
  return table;
}
local_stat_weapon_data& local_stat_weapon_data::instance() {
  static local_stat_weapon_data table;
  return table;
}
local_stat_shield_data& local_stat_shield_data::instance() {
  static local_stat_shield_data table;
  return table;
}
local_stat_ring_data& local_stat_ring_data::instance() {
  static local_stat_ring_data table;
  return table;
}
local_stat_necklace_data& local_stat_necklace_data::instance() {
  static local_stat_necklace_data table;
  return table;
}
local_base_data& local_base_data::instance() {
  static local_base_data table;
  return table;
}
local_data& local_data::instance() {
  static local_data table;
  return table;
}
local_set_data& local_set_data::instance() {
  static local_set_data table;
  return table;
}
local_deck_data& local_deck_data::instance() {
  static local_deck_data table;
  return table;
}
local_hidden_data& local_hidden_data::instance() {
  static local_hidden_data table;
  return table;
}

// The kept lists share ownership of their rows, so they must go too or the rows would outlive the
// table.
void local_data::dispose() {
  pick_lists_.clear();
  loaded_table::dispose();
}

// Lists kept from an earlier load would still hand out the old rows, so they are dropped first.
// The loop uses data_ without a test: the new rows must be in place by now.
int local_data::load_complete() {
  pick_lists_.clear();
  for (int32_t key : data_->index_list()) {
    const auto& row = data_->get_item(key);
    if (row->is_stat_row_missing())
      engine::report(tag_, "row " + std::to_string(key) + ": stat row " + std::to_string(row->missing_stat_row()) +
                               " missing, kept without stats");
  }
  return 1;
}

// Collects the rows the test accepts, in key order. Before loading or after disposal the result is
// simply empty.
template <class Keep>
local_data::row_list local_data::filter(Keep&& in_keep) const {
  row_list out;
  if (!data_) return out;
  for (int32_t key : data_->index_list()) {
    const auto& row = data_->get_item(key);
    if (in_keep(*row)) out.push_back(row);
  }
  return out;
}

// Keeps two cases apart: {} gives no list, meaning every grade, while {-1} gives an empty list,
// which matches no row. A mixed list such as {2, -1} becomes {2}.
std::optional<std::vector<int32_t>> local_data::make_grade_list(const std::vector<int32_t>* in_grades) {
  if (!in_grades || in_grades->empty()) return std::nullopt;
  std::vector<int32_t> out;
  for (int32_t grade : *in_grades)
    if (grade != -1) out.push_back(grade);
  return out;
}

std::optional<local_data::row_list> local_data::get_pick_enable_data_list_using_type_and_grade(
    int32_t in_type, const std::vector<int32_t>* in_grades) const {
  // A table without rows gives none; a filled table without a match gives an empty list.
  if (item_count() == 0) return std::nullopt;
  const auto grades = make_grade_list(in_grades);
  // Counted after the -1 entries are gone, so {2, -1} and {2} share one kept list. Requests for
  // several grades are filtered anew on each call.
  const bool is_single = grades && grades->size() == 1;
  if (is_single) {
    // The list is returned as a copy, so a caller may reorder it freely, but the rows inside are
    // shared.
    if (const auto kept = pick_lists_.find({in_type, grades->front()}); kept != pick_lists_.end()) return kept->second;
  }
  row_list rows = filter([&](const equipment_data& in_row) {
    const auto base = in_row.base_data();
    // The base test comes before the type is read, and it also gives the sort its precondition.
    return in_row.pick_enable2() && base && (in_type == -1 || type_of(*base) == in_type) &&
           grade_listed(grades, in_row.grade());
  });
  sort_for_pick(rows);
  // Stored after sorting, so later answers need no further work. This writes to a member in a
  // const method: calls from several threads need a lock outside.
  if (is_single) pick_lists_[{in_type, grades->front()}] = rows;
  return rows;
}

std::optional<local_data::row_list> local_data::get_pick_enable_data_list_using_type_and_grade_minmax(
    int32_t in_type, int32_t in_low, int32_t in_high) const {
  std::vector<int32_t> grades;
  // Both ends are included: 3 to 4 asks for grades 3 and 4.
  for (int32_t grade = in_low; grade <= in_high; ++grade) grades.push_back(grade);
  return get_pick_enable_data_list_using_type_and_grade(in_type, &grades);
}

// Unlike the pick query, this one also returns rows that the pick shop does not offer.
local_data::row_list local_data::get_data_list_using_grade(int32_t in_grade) const {
  return filter([&](const equipment_data& in_row) { return in_row.grade() == in_grade; });
}

// A negative base gives none, whereas a valid base that no row uses gives an empty list.
std::optional<local_data::row_list> local_data::get_data_list_using_base_index(int32_t in_base_index) const {
  if (in_base_index < 0) return std::nullopt;
  return filter([&](const equipment_data& in_row) { return in_row.base_index() == in_base_index; });
}

local_data::row_list local_data::get_data_list_using_type(int32_t in_type) const {
  return filter([&](const equipment_data& in_row) {
    // Rows whose base is missing have no type, so they are left out.
    const auto base = in_row.base_data();
    return base && type_of(*base) == in_type;
  });
}

local_data::row_list local_data::get_data_list_using_type(int32_t in_type, int32_t in_sub_type) const {
  return filter([&](const equipment_data& in_row) {
    const auto base = in_row.base_data();
    return base && type_of(*base) == in_type && sub_type_of(*base) == in_sub_type;
  });
}

// Sets list bases, not catalogue rows, so the lookup goes from row to base and then to the sets.
// The first match in table order wins: a ring listed in sets 0 and 1 gives set 0.
std::shared_ptr<equipment_set_data> local_set_data::get_data_using_equipment_index(int32_t in_equipment_index) const {
  const auto row = local_data::instance().get_data_using_index(in_equipment_index);
  if (!row || !data_) return nullptr;
  const auto base = row->base_data();
  if (!base) return nullptr;
  for (int32_t key : data_->index_list()) {
    const auto& set = data_->get_item(key);
    if (set->is_exist_equipment(base->type(), base->index())) return set;
  }
  return nullptr;
}

// The arguments are base indices, with -1 for an empty slot.
std::optional<std::vector<equipment_set_equip_data>> local_set_data::find_equip_set(int32_t in_weapon,
                                                                                    int32_t in_shield,
                                                                                    int32_t in_ring,
                                                                                    int32_t in_necklace) const {
  if (item_count() == 0) return std::nullopt;
  std::vector<equipment_set_equip_data> out;
  for (int32_t key : data_->index_list()) {
    const auto& set = data_->get_item(key);
    const int count = set->find_set_count(in_weapon, in_shield, in_ring, in_necklace);
    // Keys are positions, but the duplicate test uses the index written in the record, so of
    // several rows with one index the first is reported. The entry holds a bare pointer to the set
    // and must not be used after the table is disposed of or reloaded.
    if (count >= equipment_enum::SET_COUNT_MIN && !is_exist_item(&out, set->index())) out.push_back({set.get(), count});
  }
  return out;
}

bool local_set_data::is_exist_item(const std::vector<equipment_set_equip_data>* in_list, int32_t in_set_index) {
  // A negative index counts as not found, so sets without a valid index do not hide one another.
  if (!in_list || in_set_index < 0) return false;
  return std::any_of(in_list->begin(), in_list->end(),
                     [&](const equipment_set_equip_data& in_found) { return in_found.index() == in_set_index; });
}

// Returns positions in the hidden table, not base indices. A row whose base is missing is skipped
// even when any type (-1) is asked for.
std::vector<int32_t> local_hidden_data::get_index_list_using_type(int32_t in_type) const {
  std::vector<int32_t> out;
  if (!data_) return out;
  for (int32_t key : data_->index_list()) {
    const auto base = local_base_data::instance().get_data_using_index(data_->get_item(key)->base_index());
    if (base && (in_type == -1 || type_of(*base) == in_type)) out.push_back(key);
  }
  return out;
}

std::shared_ptr<equipment_hidden_data> local_hidden_data::get_data_using_base_index(int32_t in_base_index) const {
  // Refused up front, so a negative request cannot match a row that itself carries a negative
  // base.
  if (in_base_index < 0 || !data_) return nullptr;
  for (int32_t key : data_->index_list()) {
    const auto& row = data_->get_item(key);
    if (row->base_index() == in_base_index) return row;
  }
  return nullptr;
}

}  // namespace ns_equipment
