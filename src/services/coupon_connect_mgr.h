#pragma once
// ns_coupon::coupon_connect_mgr: "coupon_use_req" (uid, coupon, db_idx;
// unique). Its answer never goes to the server-error path: each refusal is
// a red toast, a success asks for the mail count and offers the mail box.
#include <string>

#include "network/packet_types.h"

namespace ns_coupon {

class coupon_connect_mgr {
 public:
  static coupon_connect_mgr& instance();

  // The code as typed; false for an empty code or a refused send. The busy
  // indicator shows only once the transport took the request.
  bool coupon_use(const std::string& in_code);
  void onCouponUseAns(const lib_network::packet* in_fields);
  // The success popup's confirm: the coupon and options popups close, the mail box opens.
  void onMessageBoxMove();

 private:
  coupon_connect_mgr() = default;
};

}  // namespace ns_coupon
