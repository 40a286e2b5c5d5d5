#pragma once
// The slideshow of an equipment pick entry: two pictures fading in turn,
// each showing a random pickable item of one type and grade, holding 2 s
// (EQUIPMENT_PIC_ANI_DELAY, not unique) after its fade. The pictures draw on
// the presentation random source, so a shown shop never moves a pick.
// Children: "pic1", "pic2" (pic_equipment and an alpha tween each).
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/component.h"
#include "engine/ref.h"

#include "ui/pic_items.h"
#include "ui/tween_alpha_ui_image.h"

namespace ns_equipment {
class equipment_data;
}

namespace ns_pick_shop::pick_equipment {

inline constexpr float PIC_HOLD_SEC = 2.0f;

class pic_ani : public engine::component {
 public:
  static constexpr std::string_view TAG = "ns_pick_shop.pick_equipment.pic_ani";

  // Restarts the show on the pickable items of the type (-1 every type) and
  // grade; false, nothing shown, when there are none.
  bool set_info(int32_t in_type, int32_t in_grade);
  void reset();
  size_t item_count() const { return equipment_data_list_.size(); }
  ns_pic::pic_equipment* animated() const { return ani_ing_pic_.get(); }

  void onAniComplete();
  void onAniDelayComplete();

 protected:
  void awake() override;
  void on_destroy() override;

 private:
  bool set_pic(ns_pic::pic_equipment* in_pic);
  void start_ani(ns_pic::pic_equipment* in_pic);
  tween_alpha_ui_image* tween_of(const ns_pic::pic_equipment* in_pic) const;

  engine::ref<ns_pic::pic_equipment> pic1_;
  engine::ref<ns_pic::pic_equipment> pic2_;
  engine::ref<tween_alpha_ui_image> tween_pic1_;
  engine::ref<tween_alpha_ui_image> tween_pic2_;
  engine::ref<ns_pic::pic_equipment> ani_ing_pic_;
  std::vector<std::shared_ptr<ns_equipment::equipment_data>> equipment_data_list_;
  // Counts resets: a fade or hold started before the last reset completes into nothing.
  uint32_t generation_ = 0;
};

}  // namespace ns_pick_shop::pick_equipment
