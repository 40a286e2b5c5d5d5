#pragma once
// One stat's icon.
#include <cstdint>
#include <string_view>

#include "engine/component.h"
#include "engine/ref.h"
#include "engine/ui_graphic.h"

namespace ns_stat {

class stat_symbol : public engine::component {
 public:
  static constexpr std::string_view TAG = "stat.stat_symbol";

  void set_img(engine::image* in_img) { img_ = in_img; }
  // The stat's icon; false for stat -1 or without the image.
  bool set_info(int32_t in_stat_index);

 private:
  engine::ref<engine::image> img_;
};

}  // namespace ns_stat
