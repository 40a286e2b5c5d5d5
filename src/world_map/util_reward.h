#pragma once
// The one-time catch-up of the rewards of stage levels 11 to 14 for stages
// cleared past them before those rewards existed.
namespace map {

class util_reward {
 public:
  // False when already received; otherwise sends the claim (also with no
  // reward) and gives true.
  bool check_not_received_reward() const;
};

}  // namespace map
