#pragma once
// The agro reaction of attack selections: an enemy carrying an agro skill
// draws the attack onto itself (alone, or in place of its squad mates) and,
// when the selection is really used, enters its skill state.
#include <cstdint>
#include <optional>
#include <vector>

namespace ns_unit {

class unit;

class util_skill_target_agro {
 public:
  static constexpr const char* TAG = "ns_unit.util_skill_target_agro";

  // Attack results only; any other action keeps the list as it is.
  std::optional<std::vector<unit*>> get_agro_target_list(unit* in_src, int32_t in_action_type, bool in_is_for_use,
                                                         std::optional<std::vector<unit*>> in_units) const;
  std::optional<std::vector<unit*>> check_agro_skill_attack(unit* in_src, bool in_is_for_use,
                                                            const std::vector<unit*>& in_units) const;
  std::optional<std::vector<unit*>> check_agro_skill_attack_squad(unit* in_src, bool in_is_for_use,
                                                                  const std::vector<unit*>& in_units) const;
  bool use_agro_skill(unit* in_agro_unit, unit* in_src, bool in_is_for_use) const;
};

}  // namespace ns_unit
