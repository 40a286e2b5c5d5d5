#pragma once
// The cure request "injury_cure_req": the price in star stones and the
// cured heroes; its answer asks the server for the star stones again.
#include <string_view>

#include "network/packet_types.h"

namespace ns_injury {

class injury_data;

class injury_connect_mgr {
 public:
  static constexpr std::string_view TAG = "ns_injury.injury_connect_mgr";

  static injury_connect_mgr& instance();

  // True when queued; false for no order or a price below 1.
  bool cure(const injury_data* in_data) const;
  void onCureAns(const lib_network::packet* in_fields) const;

 private:
  injury_connect_mgr() = default;
};

}  // namespace ns_injury
