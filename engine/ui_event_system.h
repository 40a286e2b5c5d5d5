#pragma once
// The scene's UI event system: once a frame, in its update, it reads the
// input snapshot for the primary pointer (key_code::mouse0, which also
// stands for the first touch), raycasts every active graphic raycaster of
// the scene, and delivers clicks.
//
// A click: at the press, the first hit's nearest pointer_click_handler (on
// the hit object or a parent) is remembered; at the release, when the first
// hit's nearest handler is that same one, it gets on_pointer_click with the
// pointer record (which says what was hit at the press and at the release).
// A press and release in the same frame are handled in that order.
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
};

// One pointer's record, reusable across queries.
struct pointer_event_data {
  vec2 position{};                       // screen position now
  vec2 press_position{};                 // at the last press
  key_code button = key_code::mouse0;
  ref<game_object> press_raycast_object;    // first hit at the press (null: nothing)
  ref<game_object> current_raycast_object;  // first hit at the last cast
  ref<pointer_click_handler> pointer_press; // handler that took the press
};

class event_system : public component {
 public:
  // The first active and enabled event system of the scene, null when none.
  static event_system* current();

  // Every active graphic raycaster's hits at the record's position, front to
  // back over all canvases; the previous content of out_hits is replaced.
  void raycast_all(const pointer_event_data& in_data, std::vector<raycast_result>& out_hits) const;
  // The record of the primary pointer as of this frame's update.
  const pointer_event_data& pointer() const noexcept { return pointer_; }

 protected:
  void update() override;

 private:
  void press();
  void release();
  // The first hit at the pointer, null when nothing.
  game_object* first_hit();

  pointer_event_data pointer_;
  std::vector<raycast_result> hits_;
};

}  // namespace engine
