/*
 * Loads one equipment set from its table record and answers which worn pieces belong to it and
 * which bonus a piece count earns. load() fills the base rows per equipment type and keeps the
 * usable bonuses under their piece count. Callers then turn worn bases into a count with
 * find_set_count() and pass that count to get_ability(). Text comes from the language manager by a
 * stored key, so reset_str() can run again without the record.
 */
#include "items/equipment_set_data.h"

#include <algorithm>

#include "abilities/ability_mgr.h"
#include "frame/lang_mgr.h"
#include "items/equipment_enum.h"

namespace ns_equipment {
namespace {

using type_t = equipment_enum::type;

// Negative entries mark unused places and are dropped: {4, -1, 9} becomes {4, 9}.
std::vector<int32_t> valid_bases(std::initializer_list<int32_t> in_bases) {
  std::vector<int32_t> out;
  for (int32_t base : in_bases)
    if (base >= 0) out.push_back(base);
  return out;
}

std::optional<ns_ability::ability_stat_data> make_bonus(const json_set_bonus& in_bonus) {
  // Written as !(x > 0) so that a NaN is refused along with zero and negative values.
  if (in_bonus.t_t == -1 || in_bonus.i == -1 || !(in_bonus.p > 0.0f) || !(in_bonus.r > 0.0f)) return std::nullopt;
  const ns_ability::ability_stat_data bonus(static_cast<ns_ability::ability_enum::index>(in_bonus.i), in_bonus.r,
                                            in_bonus.p, in_bonus.t, in_bonus.d, in_bonus.ra, in_bonus.ra2,
                                            in_bonus.t_t, -1);
  if (ns_ability::ability_mgr::instance().check_exception(&bonus, -1)) return std::nullopt;
  return bonus;
}

}  // namespace

// A null record returns 0 and leaves the former content as it was. Otherwise all lists are
// replaced, so loading again does not pile up bonuses.
int equipment_set_data::load(const json_set_data* in_data) {
  if (in_data == nullptr) return 0;
  index_ = in_data->i;
  name_lang_ = in_data->n;
  reset_str();
  equipment_base_index_items_[static_cast<size_t>(type_t::WEAPON)] =
      valid_bases({in_data->i_w1, in_data->i_w2, in_data->i_w3});
  equipment_base_index_items_[static_cast<size_t>(type_t::SHIELD)] = valid_bases({in_data->i_s1});
  equipment_base_index_items_[static_cast<size_t>(type_t::RING)] = valid_bases({in_data->i_r1});
  equipment_base_index_items_[static_cast<size_t>(type_t::NECKLACE)] = valid_bases({in_data->i_n1});
  ability_items_.clear();
  // The count comes from the position in the record, not from how many bonuses were kept: if the
  // second of three is refused, the others still stand at 2 and 4 pieces.
  for (size_t k = 0; k < in_data->s.size(); ++k)
    if (auto bonus = make_bonus(in_data->s[k]))
      ability_items_.emplace_back(static_cast<int>(k) + json_set_data::FIRST_PIECE_COUNT, *bonus);
  return 1;
}

void equipment_set_data::reset_str() { name_ = lang_mgr::instance().get_text(name_lang_); }

int equipment_set_data::find_set_count(int32_t in_weapon, int32_t in_shield, int32_t in_ring,
                                       int32_t in_necklace) const {
  // The order must match the values of the type enum, since the loop index serves as both slot and
  // type; a listed ring base worn as a shield does not count.
  const std::array<int32_t, TYPE_COUNT> worn = {in_weapon, in_shield, in_ring, in_necklace};
  int count = 0;
  for (int t = 0; t < TYPE_COUNT; ++t)
    if (is_exist_equipment(static_cast<type_t>(t), worn[static_cast<size_t>(t)])) ++count;
  return count;
}

bool equipment_set_data::is_exist_equipment(type_t in_type, int32_t in_base_index) const {
  const std::vector<int32_t>* bases = get_equipment_base_index_list(in_type);
  if (!bases || in_base_index < 0) return false;
  return std::find(bases->begin(), bases->end(), in_base_index) != bases->end();
}

const std::vector<int32_t>* equipment_set_data::get_equipment_base_index_list(type_t in_type) const {
  const int t = static_cast<int>(in_type);
  if (t < 0 || t >= TYPE_COUNT) return nullptr;
  return &equipment_base_index_items_[static_cast<size_t>(t)];
}

// The pointer leads into this set's own list, so it must not be kept across another load().
const ns_ability::ability_stat_data* equipment_set_data::get_ability(int in_piece_count) const {
  for (const auto& [count, bonus] : ability_items_)
    if (count == in_piece_count) return &bonus;
  return nullptr;
}

std::vector<int> equipment_set_data::ability_index_list() const {
  std::vector<int> out;
  for (const auto& entry : ability_items_) out.push_back(entry.first);
  return out;
}

}  // namespace ns_equipment
