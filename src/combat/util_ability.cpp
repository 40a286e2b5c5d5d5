/*
 * Answers whether a unit carries an ability, and takes back what one maker gave it. The overloads
 * that take a unit find its container through abilities_of and pass it, null or not, to those that
 * take a container. Removal goes from collecting the maker's entries to walking that list to
 * removing each entry, and each of these steps refuses an unknown maker.
 */
#include "combat/util_ability.h"

#include "abilities/ability_container.h"
#include "abilities/ability_mgr.h"
#include "units/unit.h"
#include "units/unit_stat.h"

namespace ns_unit {

util_ability& util_ability::instance() {
  static util_ability made;
  return made;
}

ns_ability::ability_container* util_ability::abilities_of(const unit* in_unit) {
  return in_unit != nullptr && in_unit->brain() != nullptr ? in_unit->brain()->ability_data() : nullptr;
}

bool util_ability::has_ability(const unit* in_unit, int32_t in_ability_index) const {
  return has_ability(abilities_of(in_unit), in_ability_index);
}

// Asks only whether an entry exists, while has_ability_bool leaves the verdict to the container.
// In both, -1 means no ability and is refused before the container is asked.
bool util_ability::has_ability(const ns_ability::ability_container* in_ability_data, int32_t in_ability_index) const {
  return in_ability_index != -1 && in_ability_data != nullptr && in_ability_data->get_item(in_ability_index) != nullptr;
}

bool util_ability::has_ability_bool(const unit* in_unit, int32_t in_ability_index) const {
  return has_ability_bool(abilities_of(in_unit), in_ability_index);
}

bool util_ability::has_ability_bool(const ns_ability::ability_container* in_ability_data,
                                    int32_t in_ability_index) const {
  return in_ability_index != -1 && in_ability_data != nullptr && in_ability_data->has_ability_bool(in_ability_index);
}

// Team and id together identify the giver of an entry or buff, so a maker lacking either cannot be
// matched. Id 0 is valid.
bool util_ability::is_maker_known(const unit* in_maker_unit) {
  return in_maker_unit != nullptr && in_maker_unit->team() != ns_team::team_enum::NONE && in_maker_unit->id() >= 0;
}

bool util_ability::remove_ability(unit* in_unit, const unit* in_maker_unit) const {
  return remove_ability(abilities_of(in_unit), in_maker_unit);
}

bool util_ability::remove_ability(ns_ability::ability_container* in_ability_container,
                                  const unit* in_maker_unit) const {
  if (in_ability_container == nullptr || !is_maker_known(in_maker_unit)) return false;
  const std::vector<int32_t>* indices = in_ability_container->index_list();
  if (indices == nullptr || indices->empty()) return false;
  // Collected first: removing an entry changes the list being walked.
  std::vector<int32_t> made_by_maker;
  // With indices 3, 8 and 12, where 8 is infinite and 12 came from another maker, only 3 is
  // collected.
  for (const int32_t index : *indices) {
    if (ns_ability::ability_mgr::is_infinity(index)) continue;
    const ns_ability::ability_container_data* entry = in_ability_container->get_item(index);
    if (entry != nullptr && entry->is_proper_maker(in_maker_unit->team(), in_maker_unit->id()))
      made_by_maker.push_back(index);
  }
  return remove_ability_using_list(in_ability_container, made_by_maker, in_maker_unit);
}

bool util_ability::remove_ability_using_list(ns_ability::ability_container* in_ability_container,
                                             const std::vector<int32_t>& in_list, const unit* in_maker_unit) const {
  if (in_ability_container == nullptr || !is_maker_known(in_maker_unit)) return false;
  // The single results are dropped: true means the list was walked, also when it was empty or no
  // entry was removed.
  for (const int32_t index : in_list) remove_ability_internal(in_ability_container, index, in_maker_unit);
  return true;
}

bool util_ability::remove_ability_internal(ns_ability::ability_container* in_ability_container,
                                           int32_t in_ability_index, const unit* in_maker_unit) const {
  if (in_ability_container == nullptr || !is_maker_known(in_maker_unit)) return false;
  return in_ability_container->remove_item(in_ability_index, in_maker_unit->team(), in_maker_unit->id(), false);
}

// Independent of remove_ability: taking back all that a maker gave needs both calls. True says the
// removal was asked for, not that a buff was found.
bool util_ability::remove_stat(unit* in_unit, const unit* in_maker_unit) const {
  if (in_unit == nullptr || in_unit->stat() == nullptr || !is_maker_known(in_maker_unit)) return false;
  in_unit->stat()->remove_buff_infinity(in_maker_unit->team(), in_maker_unit->id());
  return true;
}

}  // namespace ns_unit
