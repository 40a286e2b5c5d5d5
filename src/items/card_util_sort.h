#pragma once
// Orders a team's owned cards for the card lists. The sorts are stable, so
// cards equal in every key keep their store order.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "frame/shared_enums.h"
#include "items/card_info.h"

namespace ns_card {

class util_sort {
 public:
  using card_list = std::vector<std::shared_ptr<card_info>>;
  // The shared sort kinds of the sort lists used here.
  static constexpr int32_t SORT_PARTY = 0;
  static constexpr int32_t SORT_LV = 2;
  static constexpr int32_t SORT_TYPE = 3;

  std::optional<card_list> make_list_using_info(int32_t in_sort_type, ns_team::team_enum::team_type in_team) const;
  card_list* sort(card_list* io_list, int32_t in_sort_type, ns_team::team_enum::team_type in_team) const;
  card_list* sort_using_party(card_list* io_list, ns_team::team_enum::team_type in_team) const;
  card_list* sort_using_lv(card_list* io_list) const;
  card_list* sort_using_type(card_list* io_list) const;
};

}  // namespace ns_card
