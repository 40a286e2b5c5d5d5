/*
 * Turns the steps of a tutorial script into calls on shared managers: display requests go to
 * tutorial_mgr, and records go to tutorial_info_mgr. The text operations send the mask first, then
 * the touch setting, then the text, and return the result of the text alone. Unit names and
 * portraits come through the callbacks of tutorial_links.
 */
#include "ui/tuto_type_abstract.h"

#include "frame/rect.h"
#include "ui/tutorial_info_mgr.h"
#include "ui/tutorial_links.h"
#include "ui/tutorial_mgr.h"

namespace ns_tutorial {

bool tuto_type_abstract::end(bool in_is_skip) {
  // Only a skip with the flag off goes unrecorded. The result of push_data is dropped, so end
  // returns true even when the store refuses the record.
  if (!in_is_skip || is_push_data_when_skip_) push_data();
  return true;
}

bool tuto_type_abstract::push_data(tutorial_enum::index in_index) {
  return tutorial_info_mgr::instance().push_data(in_index, true, true);
}

bool tuto_type_abstract::next_step(float in_delay_sec) { return tutorial_mgr::instance().next_step(in_delay_sec); }

bool tuto_type_abstract::set_mask_all_area(float in_to_alpha, float in_from_alpha, float in_duration) {
  // A hole of zero width and height leaves nothing open, so the mask covers the whole screen.
  return tutorial_mgr::instance().dispatch_mask_set(0.0f, 0.0f, 0.0f, 0.0f, in_to_alpha, in_from_alpha, in_duration);
}

bool tuto_type_abstract::set_mask_info(float in_x, float in_y, float in_width, float in_height, float in_to_alpha) {
  return tutorial_mgr::instance().dispatch_mask_set(in_x, in_y, in_width, in_height, in_to_alpha, MASK_KEEP_ALPHA,
                                                    MASK_FADE_SEC);
}

bool tuto_type_abstract::set_mask_and_guide(const std::any& in_data, float in_to_alpha) {
  // The pointer form of any_cast gives null for empty data or another type, where the value form
  // would throw.
  const auto* rect = std::any_cast<ns_rect::rect_xy>(&in_data);
  if (!rect) return false;
  // The mask goes first, and without it no arrow is shown. A rectangle at x 100, y 50 with width
  // 40 puts the arrow at (120, -50).
  if (!set_mask_info(rect->x(), rect->y(), rect->width(), rect->height(), in_to_alpha)) return false;
  // The overlay's y grows upward: the top edge y units down is at -y.
  show_guide(rect->x() + rect->width_half(), -rect->y());
  return true;
}

bool tuto_type_abstract::show_guide(float in_x, float in_y) {
  return tutorial_mgr::instance().dispatch_guide_show(in_x, in_y);
}

bool tuto_type_abstract::set_msg(const std::string& in_str, bool in_is_add_mask_touch_event, bool in_is_set_mask,
                                 float in_mask_alpha) {
  if (in_str.empty()) return false;
  tutorial_mgr& mgr = tutorial_mgr::instance();
  if (in_is_set_mask) {
    set_mask_all_area(in_mask_alpha, MASK_KEEP_ALPHA, MASK_FADE_SEC);
    // Touches advance through the mask, so this request is ignored when no mask is asked for.
    if (in_is_add_mask_touch_event) mgr.dispatch_mask_touch_event_set(true);
  }
  return mgr.dispatch_msg_show(in_str);
}

bool tuto_type_abstract::set_talk(const std::string& in_str, bool in_is_add_mask_touch_event, bool in_is_set_mask,
                                  tutorial_enum::msg_dir in_dir, const std::string& in_name,
                                  const engine::sprite_ptr& in_pic, bool in_is_tip) {
  if (in_str.empty()) return false;
  tutorial_mgr& mgr = tutorial_mgr::instance();
  if (in_is_set_mask) {
    // Transparent, but it still blocks every touch below.
    set_mask_all_area(0.0f, MASK_KEEP_ALPHA, TALK_FADE_SEC);
    if (in_is_add_mask_touch_event) mgr.dispatch_mask_touch_event_set(true);
  }
  return mgr.dispatch_talk_show(in_str, in_dir, in_name, in_pic, in_is_tip);
}

bool tuto_type_abstract::set_talk(const std::string& in_str, bool in_is_add_mask_touch_event, bool in_is_set_mask,
                                  tutorial_enum::msg_dir in_dir, int32_t in_unit_type, int32_t in_unit_index,
                                  bool in_is_tip) {
  // Tested here as well as in the overload below, so that an empty text does not leave a talk icon
  // over the unit.
  if (in_str.empty()) return false;
  const tutorial_links& links = tutorial_links::instance();
  // Each link may be unset: the talk then goes on without the icon, with an empty name or with no
  // portrait.
  if (links.show_talk_icon) links.show_talk_icon(in_unit_type, in_unit_index);
  const std::string name = links.unit_name ? links.unit_name(in_unit_type, in_unit_index) : std::string();
  const engine::sprite_ptr pic = links.unit_big_pic ? links.unit_big_pic(in_unit_type, in_unit_index) : nullptr;
  return set_talk(in_str, in_is_add_mask_touch_event, in_is_set_mask, in_dir, name, pic, in_is_tip);
}

}  // namespace ns_tutorial
