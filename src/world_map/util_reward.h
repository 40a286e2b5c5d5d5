#pragma once
// The fixed rewards a first clear at a level grants, and the one-time
// catch-up of the rewards of stage levels 11 to 14 for stages cleared past
// them before those rewards existed.
#include <memory>
#include <optional>
#include <vector>

#include "goods/reward_data.h"

namespace map {

class stage_info;

class util_reward {
 public:
  using granted_list = std::vector<std::shared_ptr<ns_reward::reward_full_data>>;

  // The NORMAL entries of the level just cleared (the progress's reward
  // level) not yet received: granted, recorded unconfirmed and announced
  // with the map's reward-take event. None for a missing stage, no reward
  // level or a stage without entries; the list may be empty.
  std::optional<granted_list> take_must_reward_without_gacha(const stage_info* in_progress) const;
  // False when already received; otherwise sends the claim (also with no
  // reward) and gives true.
  bool check_not_received_reward() const;
};

}  // namespace map
