/*
 * Passes a click's press and release objects on, or drops it once the popup is gone.
 */
#include "ui/popup_click_receiver.h"

#include "ui/popup.h"

namespace ns_popup {

void popup_click_receiver::on_pointer_click(const engine::pointer_event_data& in_data) {
  if (popup* p = popup_.get()) p->on_pointer_click(in_data.press_raycast_object.get(), in_data.current_raycast_object.get());
}

}  // namespace ns_popup
