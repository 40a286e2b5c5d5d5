#pragma once
// The player's state on one dark eye stage: its level there (1 at first),
// which sets the level of the stage's monsters.
#include <cstdint>

#include "frame/encrypt_obj.h"

namespace ns_dark_eye {

class dark_eye_info {
 public:
  explicit dark_eye_info(int32_t in_scene_index) : scene_index_(in_scene_index) {}

  int32_t scene_index() const { return scene_index_; }
  int32_t lv() const { return lv_e_.get_value(); }
  // A level below 1 is ignored.
  void set_lv(int32_t in_lv) {
    if (in_lv >= 1) lv_e_.set_value(in_lv, false);
  }
  void reset() { lv_e_.set_value(1, false); }

 private:
  int32_t scene_index_ = -1;
  encrypt_obj_int lv_e_{1};
};

}  // namespace ns_dark_eye
