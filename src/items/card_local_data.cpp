/*
 * Turns JSON records into the rows of the card tables and answers which cards can be picked.
 * Normal cards are built in two passes: local_normal_data makes the rows, then
 * local_normal_data_ability attaches abilities to them, so the normal table has to be filled
 * first. An ability whose card or ability row is missing, or whose values fail the checks, is
 * dropped without stopping the load.
 */
#include "items/card_local_data.h"

#include "abilities/ability_mgr.h"

namespace ns_card {

namespace {

using ns_ability::ability_enum;

// For these types make_entry also demands a non-negative s_si; other types may leave it at -1.
bool needs_src_stat(ability_enum::type in_type) {
  return in_type == ability_enum::type::ATTACK || in_type == ability_enum::type::SUMMON ||
         in_type == ability_enum::type::EQUIPMENT_SUB;
}

// Step 2 of attaching an ability record: the record's own checks.
std::optional<ns_ability::ability_stat_minmax_default_data> make_entry(const json_ability_data& r) {
  // Zero passes these checks and only negatives fail, so a record with r_mi left at -1 is dropped.
  if (r.a_i < 0 || r.r_mi < 0 || r.r_ma < 0 || r.p_mi < 0 || r.p_ma < 0) return std::nullopt;
  // Written as a negated comparison so that NaN is refused along with zero and negatives.
  if (r.l_t < 0 || !(r.l_v > 0) || r.t_t == -1) return std::nullopt;
  auto row = ns_ability::ability_mgr::get_data(r.a_i);
  if (!row) return std::nullopt;
  if (needs_src_stat(row->type()) && r.s_si < 0) return std::nullopt;
  return ns_ability::ability_stat_minmax_default_data(
      static_cast<ability_enum::index>(r.a_i), r.r_mi, r.r_ma, r.p_mi, r.p_ma, r.c_mi, r.c_ma, r.d_mi, r.d_ma, r.ra,
      r.ra2, r.t_t, r.s_si, static_cast<ability_enum::levelup_type>(r.l_t), r.l_v);
}

}  // namespace

local_normal_data& local_normal_data::instance() {
  static local_normal_data table;
  return table;
}

local_normal_data::model_ptr local_normal_data::make_data(const json_normal_data* in_data) {
  auto row = std::make_shared<card_normal_data>();
  return row->load(in_data) ? row : nullptr;
}

local_normal_data_ability& local_normal_data_ability::instance() {
  static local_normal_data_ability table;
  return table;
}

// The result is the entry added to the normal card's row, so null is returned on success as well
// as on failure and does not signal an error.
local_normal_data_ability::model_ptr local_normal_data_ability::make_data(const json_ability_data* in_data) {
  if (!in_data) return nullptr;
  auto normal = local_normal_data::instance().get_data_using_index(in_data->c_i);
  if (!normal) return nullptr;
  if (auto entry = make_entry(*in_data)) normal->ability_add(*entry);
  return nullptr;
}

local_monster_data& local_monster_data::instance() {
  static local_monster_data table;
  return table;
}

local_monster_data::model_ptr local_monster_data::make_data(const json_monster_data* in_data) {
  if (!in_data) return nullptr;
  return std::make_shared<card_monster_data>(*in_data);
}

local_data& local_data::instance() {
  static local_data table;
  return table;
}

local_data::model_ptr local_data::make_data(const json_data* in_data) {
  auto row = std::make_shared<card_data>();
  row->load(in_data);
  return in_data ? row : nullptr;
}

std::optional<std::vector<local_data::model_ptr>> local_data::get_pick_enable_card_data_list(
    card_enum::index in_except_index) const {
  // An unfilled table gives nullopt, while a filled table with no pickable card gives an empty
  // list; callers can tell the two apart.
  if (item_count() == 0) return std::nullopt;
  std::vector<model_ptr> out;
  for (int32_t key : *index_list()) {
    model_ptr row = get_data_using_index(key);
    if (!row || !row->pick_enable()) continue;
    // NONE as the exception excludes nothing.
    if (in_except_index != card_enum::NONE && row->index() == in_except_index) continue;
    out.push_back(std::move(row));
  }
  return out;
}

bool local_data::check_exception() {
  if (item_count() == 0) return false;
  bool changed = false;
  // The |= still calls check_exception on every row after the first change; a short-circuiting ||
  // would leave later rows unchecked.
  for (int32_t key : *index_list())
    if (model_ptr row = get_data_using_index(key)) changed |= row->check_exception();
  return changed;
}

}  // namespace ns_card
