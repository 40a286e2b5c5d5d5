#pragma once
// The arena's record of a player: the shared record plus the attack count
// and whether the player shows the party in the ranking.
#include <cstdint>

#include "arena/pvp/pvp_user_info.h"

namespace ns_pvp_basic {

class pvp_basic_user_info : public ns_pvp::pvp_user_info {
 public:
  bool reset() override {
    pvp_user_info::reset();
    attack_ = -1;
    is_party_show_ = true;
    return true;
  }

  int32_t attack() const { return attack_; }
  void set_attack(int32_t in_value) { attack_ = in_value; }
  bool is_party_show() const { return is_party_show_; }
  void set_is_party_show(bool in_value) { is_party_show_ = in_value; }

 private:
  int32_t attack_ = -1;
  bool is_party_show_ = true;
};

}  // namespace ns_pvp_basic
