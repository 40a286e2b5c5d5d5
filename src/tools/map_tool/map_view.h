#pragma once
// ns_map_tool::map: the stage editor's zoomable view. The content layer that
// carries every stage item and line is scaled between ZOOM_MIN and ZOOM_MAX;
// the mouse wheel zooms unless the pointer is over the control panel.
#include <string_view>

#include "engine/component.h"
#include "frame/multicast_event.h"

namespace engine {
class rect_transform;
class game_object;
}  // namespace engine
namespace ns_scroll {
class scroll_ui;
}

namespace ns_map_tool {

class map : public engine::component {
 public:
  static constexpr std::string_view TAG = "ns_map_tool.map";
  static constexpr float ZOOM_MIN = 0.2f;
  static constexpr float ZOOM_MAX = 2.0f;
  // Zoom per unit of wheel (a notch toward the player shrinks).
  static constexpr float WHEEL_ZOOM = 0.05f;

  void set_info(engine::rect_transform* in_contents_rect, engine::game_object* in_control_obj,
                ns_scroll::scroll_ui* in_scroll);
  // Changes the content's scale by the offset, clamped; refreshes the
  // scroll view only when the scale changed.
  void onZoom(float in_offset);
  // 0 without a scroll view.
  int refresh_scroll();
  // This frame's wheel, unless over the control panel; 1 when it zoomed.
  int check_zoom();
  bool is_mouse_in_control() const;

 protected:
  void awake() override;
  void on_destroy() override;
  void update() override;

 private:
  engine::rect_transform* contents_rect_ = nullptr;
  engine::game_object* control_obj_ = nullptr;
  ns_scroll::scroll_ui* scroll_ = nullptr;
  subscription on_zoom_;
};

}  // namespace ns_map_tool
