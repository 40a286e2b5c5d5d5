#pragma once
// The hero units of one battle side: turns owned heroes, or plain levels,
// into make data. The factory comes from the hero links (the hero battle
// unit); without one every make data is refused.
#include <cstdint>
#include <map>
#include <optional>

#include "heroes/hero_make_data.h"
#include "units/unit_list_abstract.h"

namespace ns_unit {
class unit_revival_data;
}

namespace ns_unit::hero {

class hero_list_abstract : public ns_unit::unit_list_abstract {
 public:
  static constexpr int32_t FULL_PARTY_COUNT = 7;

  hero_list_abstract(team_type in_team, int32_t in_first_unit_id);

  void init() override;
  virtual std::optional<hero_make_data> make_data_during_battle(int32_t in_hero_index) = 0;
  // The make data a dead hero comes back with; each side has its own rule.
  // None without a positive hp share or a hero.
  virtual std::optional<hero_make_data> make_revival_data(const unit_revival_data& in_revival_data) = 0;
  // Brings a dead hero back through the list's common revival step.
  bool revival(unit_revival_data* io_revival_data);

  // Growth from the level band alone; none for hero -1 or level < 1.
  std::optional<hero_make_data> make_data(int32_t in_hero_index, int32_t in_lv);
  std::optional<hero_make_data> make_data(int32_t in_hero_index, int32_t in_lv, int32_t in_awakening_lv,
                                          int32_t in_transcedence_lv, int32_t in_star);
  // From the side's owned record; without force refused for a full list or
  // a hero not owned. Refused for a hero already in the list.
  std::optional<hero_make_data> make_data(int32_t in_hero_index, bool in_is_reset, bool in_is_force, int32_t in_lv);
  bool is_full_list() const { return unit_count() >= full_party_count_; }
  // Whether a unit made for that hero stands in the list.
  bool has_hero(int32_t in_hero_index) const;

 private:
  int32_t full_party_count_ = FULL_PARTY_COUNT;
  // The hero of each unit id this list handed out.
  std::map<int32_t, int32_t> made_heroes_;
};

}  // namespace ns_unit::hero
