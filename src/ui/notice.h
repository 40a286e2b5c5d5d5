#pragma once
// ns_notice::notice: the toast of popup NOTICE. Its parameter list: 0 text,
// 1 colour, 2 duration in seconds, 3 background visible.
#include <string_view>

#include "engine/game_object.h"
#include "engine/ref.h"
#include "ui/notice_abstract.h"

namespace ns_notice {

class notice : public notice_abstract {
 public:
  static constexpr std::string_view TAG = "notice.notice";

  // False for fewer than four values; else text, colour, duration, background.
  bool set_info(const obj_list& in_obj_list) override;

 private:
  // Places the band again when another popup comes on top.
  void update() override;
  void place_over(engine::game_object* in_popup);

  engine::ref<engine::game_object> placed_over_;
};

}  // namespace ns_notice
