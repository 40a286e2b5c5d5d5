#pragma once
// ns_ui::touch_layer: a ground behind a panel's controls that takes the taps
// none of them takes (a pick cancelled by a tap beside the controls). It is
// no button: it has no look of a control of its own, plays no click sound,
// and the window draws only its picture. Its listeners run, in the order
// added, on a click while it is active and enabled and no canvas group above
// it turns interaction off.
#include <functional>
#include <vector>

#include "engine/ui_event_system.h"

namespace ns_ui {

class touch_layer : public engine::pointer_click_handler {
 public:
  using listener = std::function<void()>;

  // Adds a click listener; false for an empty one.
  bool add_on_click(listener in_listener);

  void on_pointer_click(const engine::pointer_event_data& in_data) override;

 private:
  std::vector<listener> listeners_;
};

}  // namespace ns_ui
