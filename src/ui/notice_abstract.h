#pragma once
// ns_notice::notice_abstract: a toast popup: a text over a background image
// (the image on the popup's own root) that hides itself when its NOTICE
// timer runs out. One toast timer runs at a time.
#include <string_view>

#include "engine/ref.h"
#include "engine/ui_graphic.h"
#include "frame/frame_types.h"
#include "ui/popup.h"

namespace ns_notice {

class notice_abstract : public ns_popup::popup {
 public:
  static constexpr std::string_view TAG = "notice.notice_abstract";

  // Sets the text and its colour; false without a text widget.
  bool set_text(std::string_view in_str, ns_frame::color in_color);
  // Hides after that many seconds of unscaled, unpaused time (at once for 0
  // or less); replaces any running toast timer. False without a timer service.
  bool set_duration(float in_sec);
  // Shows or hides the background image's object part: the image itself.
  bool set_visible_bg(bool in_is_visible);
  void onHideTimerEnd(const obj_list& in_obj_list);
  void dispose() override;

 protected:
  void init() override;

  engine::ref<engine::image> img_bg_;
  engine::ref<engine::text> txt_;
};

}  // namespace ns_notice
