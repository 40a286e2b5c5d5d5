#pragma once
// ns_tutorial::tutorial_mask: the tutorial's dark mask, four panels framing
// a rectangular hole. The panels catch every touch outside the hole; a
// press on them (or Enter) advances one step while touches are switched on.
//
// Rectangles come as (x, y, width, height) from the mask's top-left corner,
// x right and y down, in canvas units; W x H is the mask's own size.
#include <array>

#include "engine/component.h"
#include "engine/ref.h"
#include "engine/ui_event_system.h"
#include "ui/tutorial_mask_item.h"

namespace ns_tutorial {

class tutorial_mask : public engine::component {
 public:
  static constexpr const char* TAG = "tutorial.tutorial_mask";

  // Touches off; every panel's fade stopped and the panel hidden. True.
  bool reset();
  // A press on a panel: when touches are on, switches them off and asks for
  // the next step after 0.01 s. The next step switches them on again.
  void onClick();
  // Places the panels around the hole (all of x, y, w, h 0 or less: the top
  // panel alone covers everything, after a reset). A panel of no area is
  // hidden. True.
  bool set_info(float in_x, float in_y, float in_width, float in_height, float in_to_alpha, float in_from_alpha,
                float in_duration);

  bool is_touch_enable() const { return is_touch_enable_; }
  void set_is_touch_enable(bool in_value) { is_touch_enable_ = in_value; }

  void set_items(tutorial_mask_item* in_left, tutorial_mask_item* in_top, tutorial_mask_item* in_right,
                 tutorial_mask_item* in_bottom);
  tutorial_mask_item* item_left() const { return item_left_.get(); }
  tutorial_mask_item* item_top() const { return item_top_.get(); }
  tutorial_mask_item* item_right() const { return item_right_.get(); }
  tutorial_mask_item* item_bottom() const { return item_bottom_.get(); }

 protected:
  void awake() override { reset(); }
  void update() override;

 private:
  // Shows and places the panel, or hides it when it has no area.
  static void place(tutorial_mask_item* in_item, float in_x, float in_y, float in_width, float in_height,
                    float in_to_alpha, float in_from_alpha, float in_duration);
  static void hide(tutorial_mask_item* in_item);

  engine::ref<tutorial_mask_item> item_left_;
  engine::ref<tutorial_mask_item> item_top_;
  engine::ref<tutorial_mask_item> item_right_;
  engine::ref<tutorial_mask_item> item_bottom_;
  bool is_touch_enable_ = false;
};

// The click target on a mask panel: forwards presses to the mask above it.
class tutorial_mask_click : public engine::pointer_click_handler {
 public:
  void on_pointer_click(const engine::pointer_event_data& in_data) override;
};

}  // namespace ns_tutorial
