#pragma once
// The scene's UI event system: once a frame, in its update, it reads the
// input snapshot for the primary pointer (key_code::mouse0, which also
// stands for the first touch) and the secondary button (key_code::mouse1),
// raycasts every active graphic raycaster of the scene, and delivers clicks
// and drags.
//
// A click: at the press, the first hit's nearest pointer_click_handler (on
// the hit object or a parent) that takes that button is remembered; at the
// release, when the first hit's nearest such handler is that same one, it
// gets on_pointer_click with the pointer record (which says the button and
// what was hit at the press and at the release). A press and release in the
// same frame are handled in that order. Handlers take the primary button
// only unless they say otherwise, so a right click never presses a button.
//
// A drag: while a button is held, once the pointer has moved DRAG_THRESHOLD
// pixels from the press, the press hit's nearest drag_handler gets
// on_begin_drag, then on_drag in every frame the pointer moves, and
// on_end_drag at the release (before the click test). A drag that began
// is no click.
#include <array>
#include <cstdint>
#include <vector>

#include "engine/component.h"
#include "engine/input.h"
#include "engine/ref.h"
#include "engine/ui_canvas.h"
#include "engine/vec.h"

namespace engine {

struct pointer_event_data;

// Receives clicks (see above). Buttons and clickable panels derive from it.
class pointer_click_handler : public component {
 public:
  virtual void on_pointer_click(const pointer_event_data& in_data) = 0;
  // Which buttons' clicks it takes; the primary only unless overridden.
  virtual bool takes_button(key_code in_button) const { return in_button == key_code::mouse0; }
};

// Receives drags of any button (see above).
class drag_handler : public component {
 public:
  virtual void on_begin_drag(const pointer_event_data& in_data) = 0;
  virtual void on_drag(const pointer_event_data& in_data) = 0;
  virtual void on_end_drag(const pointer_event_data& in_data) = 0;
};

// One pointer's record, reusable across queries.
struct pointer_event_data {
  vec2 position{};                       // screen position now
  vec2 press_position{};                 // at the last press
  key_code button = key_code::mouse0;
  ref<game_object> press_raycast_object;    // first hit at the press (null: nothing)
  ref<game_object> current_raycast_object;  // first hit at the last cast
  ref<pointer_click_handler> pointer_press; // handler that took the press
  ref<drag_handler> pointer_drag;           // handler that may take a drag of this press
  bool dragging = false;                    // a drag began since the press
};

class event_system : public component {
 public:
  // Pixels the pointer moves from the press before a drag begins.
  static constexpr float DRAG_THRESHOLD = 10.0f;

  // The first active and enabled event system of the scene, null when none.
  static event_system* current();

  // Every active graphic raycaster's hits at the record's position, front to
  // back over all canvases; the previous content of out_hits is replaced.
  void raycast_all(const pointer_event_data& in_data, std::vector<raycast_result>& out_hits) const;
  // The record of the primary pointer as of this frame's update.
  const pointer_event_data& pointer() const noexcept { return pointers_[0]; }
  // The record of the secondary button as of this frame's update.
  const pointer_event_data& secondary_pointer() const noexcept { return pointers_[1]; }

 protected:
  void update() override;

 private:
  void press(pointer_event_data& io_pointer);
  void move(pointer_event_data& io_pointer);
  void release(pointer_event_data& io_pointer);
  // The first hit at the pointer, null when nothing.
  game_object* first_hit(const pointer_event_data& in_pointer);

  std::array<pointer_event_data, 2> pointers_{};
  std::vector<raycast_result> hits_;
  // Every raycaster of the world, active or not, in the world's order: read
  // from the tree's shape and kept while it stays (the shape changes before
  // any of them is freed).
  mutable std::vector<const graphic_raycaster*> casters_;
  mutable const void* casters_world_ = nullptr;
  mutable uint64_t casters_serial_ = 0;
};

}  // namespace engine
