/*
 * Gathers exp gains in two vectors, heroes keyed by unit index and soldiers by inventory index,
 * and turns each into request text. The add methods filter what enters, while overwrite folds in
 * another instance's entries by the same keys without those checks. Lookups are linear scans in
 * insertion order, which is also the order of the text.
 */
#include "world_map/stage_exp_data.h"


namespace map {
namespace {

using entry = ns_unit::unit_exp_data;

// The first entry whose key is the value.
template <class L>
auto find_by(L& io_list, int32_t entry::*in_key, int32_t in_value) -> decltype(&io_list.front()) {
  // The result points into the list, so a later push_back or clear can leave it dangling.
  for (auto& e : io_list)
    if (e.*in_key == in_value) return &e;
  return nullptr;
}

std::string str_list(const stage_exp_data::list& in_list, int32_t entry::*in_key) {
  std::string out;
  for (const entry& e : in_list) out += std::to_string(e.*in_key) + "|" + std::to_string(e.exp_) + ",";
  // The guard matters: pop_back on an empty string is undefined.
  if (!out.empty()) out.pop_back();
  return out;
}

// Adds each of the other's entries to the one of the same key, or appends it.
void merge(stage_exp_data::list& io_list, const stage_exp_data::list& in_other, int32_t entry::*in_key) {
  // Entries appended here are found by later ones: soldier entries 3|10 and 3|5 merged into an
  // empty list give one entry, 3|15.
  for (const entry& e : in_other) {
    if (entry* mine = find_by(io_list, in_key, e.*in_key))
      mine->exp_ += e.exp_;
    else
      io_list.push_back(e);
  }
}

}  // namespace

bool stage_exp_data::add_hero_list(int32_t in_hero_index, int32_t in_exp) {
  // -1 needs its own test because get_hero_item answers null for negatives, which would read as
  // "not listed yet".
  if (in_exp <= 0 || in_hero_index == -1 || get_hero_item(in_hero_index)) return false;
  hero_list_.push_back({ns_unit::unit_enum::HERO, in_hero_index, -1, in_exp});
  return true;
}

bool stage_exp_data::add_soldier_list(int32_t in_inventory_index, int32_t in_exp) {
  if (in_exp <= 0 || in_inventory_index < 0) return false;
  // The unit index stays -1, so is_exist_using_unit_index, which wants 0 or more, cannot match
  // this entry.
  soldier_list_.push_back({ns_unit::unit_enum::SOLDIER, -1, in_inventory_index, in_exp});
  return true;
}

const ns_unit::unit_exp_data* stage_exp_data::get_hero_item(int32_t in_hero_index) const {
  if (in_hero_index < 0) return nullptr;
  return find_by(hero_list_, &entry::unit_index_, in_hero_index);
}

const ns_unit::unit_exp_data* stage_exp_data::get_soldier_item(int32_t in_inventory_index) const {
  if (in_inventory_index < 0) return nullptr;
  return find_by(soldier_list_, &entry::inventory_index_, in_inventory_index);
}

bool stage_exp_data::is_exist_using_unit_index(const list* in_list, int32_t in_unit_index) {
  return in_list && in_unit_index >= 0 && find_by(*in_list, &entry::unit_index_, in_unit_index);
}

bool stage_exp_data::is_exist_using_inventory_index(const list* in_list, int32_t in_inventory_index) {
  return in_list && in_inventory_index >= 0 && find_by(*in_list, &entry::inventory_index_, in_inventory_index);
}

bool stage_exp_data::overwrite(const stage_exp_data* in_other) {
  if (!in_other) return false;
  merge(hero_list_, in_other->hero_list_, &entry::unit_index_);
  merge(soldier_list_, in_other->soldier_list_, &entry::inventory_index_);
  return true;
}

void stage_exp_data::reset() {
  hero_list_.clear();
  soldier_list_.clear();
}

std::string stage_exp_data::str_hero_list() const { return str_list(hero_list_, &entry::unit_index_); }
std::string stage_exp_data::str_soldier_list() const { return str_list(soldier_list_, &entry::inventory_index_); }

}  // namespace map
