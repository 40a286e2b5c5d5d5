#pragma once
// Injury and cure in the two guild battle scenes: a hero's cure price falls
// with the injury time left (50 star stones at 30 minutes or more, 1 at the
// last second), a scene party's cure order lists its injured grid heroes,
// then its jokers, each once, and a cure pays and clears them only once the
// cure request is queued, so a refused send leaves stones and injuries as
// they were.
#include <cstdint>
#include <optional>
#include <string_view>

#include "guild/rules/injury_data.h"

namespace ns_party {
class party_info_abstract;
}

namespace ns_injury {

// Fills a cure order from a party: grid heroes in slot order, then jokers.
class util_make_hero {
 public:
  bool make_data(const ns_party::party_info_abstract* in_party, injury_data* io_data) const;

 private:
  void make_data_party(const ns_party::party_info_abstract& in_party, injury_data& io_data) const;
  void make_data_joker(const ns_party::party_info_abstract& in_party, injury_data& io_data) const;
  void make_data_internal(int32_t in_hero_index, injury_data& io_data) const;
};

class injury_mgr {
 public:
  static constexpr std::string_view TAG = "ns_injury.injury_mgr";
  static constexpr std::string_view CURE_REASON = "injury_cure";

  static injury_mgr& instance();

  int32_t calc_cure_cost_hero(int32_t in_hero_index) const;
  int32_t calc_cure_cost_soldier(int32_t) const { return 0; }
  std::optional<injury_data> make_injury_data(int32_t in_scene_index) const;
  bool make_injury_data_hero(const ns_party::party_info_abstract* in_party, injury_data* io_data) const {
    return util_make_hero_.make_data(in_party, io_data);
  }
  bool make_injury_data_soldier(const ns_party::party_info_abstract*, injury_data*) const { return false; }
  int32_t calc_cure_cost_all(int32_t in_scene_index) const;
  // Checks the balance (the shortage popup when short), queues the request,
  // then pays and cures locally. True when the request was queued. The
  // notice flag is not used.
  bool cure_all(int32_t in_scene_index, bool in_is_show_notice) const;
  bool cure_hero(const injury_data* in_data) const;
  bool cure_soldier(const injury_data*) const { return true; }

 private:
  injury_mgr() = default;

  util_make_hero util_make_hero_;
};

}  // namespace ns_injury
