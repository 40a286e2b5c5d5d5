#pragma once
// resolution_select (RESOLUTION_SELECT): four window sizes on desktop builds.
// Each button sets the screen mode and size, then shows the success toast,
// whatever the window made of the request; the popup stays open.
#include <string_view>

#include "ui/popup.h"

class resolution_select : public ns_popup::popup {
 public:
  static constexpr std::string_view TAG = "resolution_select";

  // Any list. True.
  bool set_info(const obj_list&) override { return true; }
  void onFullScreenClick();
  void onWindowedClick();
  void onWindowedSmallClick();
  void onWindowedBigClick();
  void show_succ_notice();

  // The size of a scale of the reference screen, each side rounded to the nearest whole number.
  static int scaled(int in_side, float in_scale);

 protected:
  void init() override;

 private:
  void apply(float in_scale, bool in_is_full_screen);
};
