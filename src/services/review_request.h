#pragma once
// REVIEW_REQUEST (172): asks for a store review; its button opens the
// game's store page and closes the prompt.
#include <string_view>

#include "ui/popup.h"

namespace ns_review {

class review_request final : public ns_popup::popup {
 public:
  static constexpr std::string_view TAG = "ns_review.review_request";
  bool set_info(const obj_list&) override { return true; }
  void onReviewClick();

 protected:
  void init() override;
};

}  // namespace ns_review
