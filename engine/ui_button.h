#pragma once
// engine::button: a clickable UI object. Its click listeners run, in the
// order added, when a press and a release land on it (engine/ui_event_system.h)
// while it is interactable: its own flag is set and no canvas group above
// it turns interaction off.
#include <functional>
#include <vector>

#include "engine/look_serial.h"
#include "engine/ui_event_system.h"

namespace engine {

class button : public pointer_click_handler {
 public:
  using listener = std::function<void()>;

  bool interactable() const noexcept { return interactable_; }
  void set_interactable(bool in_interactable) noexcept { set_place(interactable_, in_interactable); }
  // Its own flag, the canvas groups above, and active and enabled.
  bool is_interactable() const;

  // Adds a click listener; returns its id (> 0), 0 for an empty one.
  int add_on_click(listener in_listener);
  // 1 when removed, 0 for an unknown id.
  int remove_on_click(int in_id);
  void remove_all_on_click() { listeners_.clear(); }
  int on_click_count() const noexcept { return static_cast<int>(listeners_.size()); }

  // Runs the listeners when interactable (a click); 1 when it ran them, else 0.
  int click();

  void on_pointer_click(const pointer_event_data& in_data) override;

 private:
  struct entry {
    int id;
    listener fn;
  };
  std::vector<entry> listeners_;
  int last_id_ = 0;
  bool interactable_ = true;
};

}  // namespace engine
