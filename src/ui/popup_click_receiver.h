#pragma once
// ns_popup::popup_click_receiver: sits on a popup's root object and hands the
// clicks whose nearest handler is the root (the dark background, not a child
// widget) to the popup. A popup cannot take clicks itself: it is a listener
// component, and a click handler is a component of its own.
#include "engine/ref.h"
#include "engine/ui_event_system.h"
#include "ui/popup.h"

namespace ns_popup {

class popup_click_receiver : public engine::pointer_click_handler {
 public:
  explicit popup_click_receiver(popup* in_popup) : popup_(in_popup) {}
  void on_pointer_click(const engine::pointer_event_data& in_data) override;

 private:
  engine::ref<popup> popup_;
};

}  // namespace ns_popup
