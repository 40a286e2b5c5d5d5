#pragma once
// Turns a hero's ordered targeting rules, or a single rule, into a filter
// over candidate units: each rule keeps the candidates that match it, the
// rules narrow the list one after the other, and the first that leaves one
// unit decides. Distances play no part; choosing among several survivors is
// the caller's business. Stateless; main thread only.
#include <initializer_list>
#include <optional>
#include <vector>

#include "abilities/tactics_enum.h"
#include "units/unit_tactics_target_data.h"

namespace ns_tactics {
class tactics_info;
}

namespace ns_unit {

class util_target_using_tactics {
 public:
  using unit_list = std::vector<unit*>;
  using tactics_type = ns_tactics::tactics_enum::type;

  static util_target_using_tactics& instance();

  // The list narrowed by every rule in order (unchanged when none narrowed
  // it); a single unit as soon as a rule leaves one. None for a missing or
  // empty list or tactics without rules.
  std::optional<unit_list> find_target(const unit* in_src, const unit_list* in_list,
                                       const ns_tactics::tactics_info* in_tactics_info,
                                       ns_tactics::tactics_enum::action in_action, bool in_is_in_squad) const;
  // The units one rule keeps; none for a missing or empty list, NONE or no match.
  std::optional<unit_list> find_target(const unit* in_src, const unit_list* in_list, tactics_type in_type,
                                       ns_tactics::tactics_enum::action in_action, bool in_is_in_squad) const;
  // What the record's current rule keeps of its list; none for rules without result.
  std::optional<unit_list> find_target_internal(const unit_tactics_target_data& in_data) const;
  // True unless the record limits to the squad and the unit is not in it.
  static bool check_squad(const unit* in_unit, const unit_tactics_target_data& in_data);

  std::optional<unit_list> find_target_using_stat(const unit_tactics_target_data& in_data, int in_stat,
                                                  bool in_is_high) const;
  std::optional<unit_list> find_target_using_hp_current(const unit_tactics_target_data& in_data, bool in_is_high) const;
  std::optional<unit_list> find_target_using_range(const unit_tactics_target_data& in_data, bool in_is_long) const;
  std::optional<unit_list> find_target_using_pos(const unit_tactics_target_data& in_data, bool in_is_sky) const;
  // -1 any monster, 0 not a boss type, 1 a boss type.
  std::optional<unit_list> find_target_monster(const unit_tactics_target_data& in_data, int in_boss) const;
  // -1 any hero, else that hero type.
  std::optional<unit_list> find_target_hero(const unit_tactics_target_data& in_data, int in_hero_type) const;
  // -1 any soldier, else that soldier sub type.
  std::optional<unit_list> find_target_soldier(const unit_tactics_target_data& in_data, int in_sub_type) const;
  std::optional<unit_list> find_target_myself(const unit_tactics_target_data& in_data) const;
  // Objects of those indices; an empty set keeps every object.
  std::optional<unit_list> find_target_game_obj(const unit_tactics_target_data& in_data,
                                                std::initializer_list<int> in_indices) const;
  std::optional<unit_list> find_target_game_obj_tower(const unit_tactics_target_data& in_data) const;

 private:
  util_target_using_tactics() = default;
  // The candidates that pass the squad test and the predicate, in list order.
  template <class Keep>
  static unit_list keep_if(const unit_tactics_target_data& in_data, Keep in_keep);
  // The candidates sharing the best value, in list order.
  template <class Value>
  static unit_list keep_best(const unit_tactics_target_data& in_data, bool in_is_high, Value in_value);
};

}  // namespace ns_unit
