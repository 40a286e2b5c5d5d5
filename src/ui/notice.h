#pragma once
// ns_notice::notice: the toast of popup NOTICE. Its parameter list: 0 text,
// 1 colour, 2 duration in seconds, 3 background visible.
#include <string_view>

#include "ui/notice_abstract.h"

namespace ns_notice {

class notice : public notice_abstract {
 public:
  static constexpr std::string_view TAG = "notice.notice";

  // False for fewer than four values; else text, colour, duration, background.
  bool set_info(const obj_list& in_obj_list) override;
};

}  // namespace ns_notice
