#pragma once
// ns_ad::ad_info_mgr: the number of advertisement watches made today, as the
// server last reported it.
#include <cstdint>
#include <optional>

#include "frame/encrypt_obj.h"

namespace ns_ad {

class ad_info_mgr {
 public:
  static ad_info_mgr& instance();
  // -1 without the holder.
  int32_t watch_count() const { return watch_count_e_ ? watch_count_e_->get_value() : -1; }
  void set_watch_count(int32_t in_count) {
    if (watch_count_e_) watch_count_e_->set_value(in_count, true);
  }

 private:
  ad_info_mgr() = default;
  std::optional<encrypt_obj_int> watch_count_e_{std::in_place, 0, encrypt_obj_enum::BASE64};
};

}  // namespace ns_ad
