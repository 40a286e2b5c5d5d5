#pragma once
// ns_review::review_mgr: the store review prompt, once per account on phone
// builds, after the player cleared stage 52, 42 or 199.
#include <cstdint>

namespace ns_review {

class review_mgr {
 public:
  static constexpr int32_t STAGE_INDEX_FOR_REVIEW_1 = 52;
  static constexpr int32_t STAGE_INDEX_FOR_REVIEW_2 = 42;
  static constexpr int32_t STAGE_INDEX_FOR_REVIEW_3 = 199;

  static review_mgr& instance();
  // 1 when it opened REVIEW_REQUEST (the mark set, "review_set_req" sent).
  int check_show_review_request() const;
  // Whether one of the three stages was cleared at least once.
  bool did_proper_stage_clear() const;

 private:
  review_mgr() = default;
};

}  // namespace ns_review
