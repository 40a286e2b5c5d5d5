#pragma once
// ns_raycast::ui_raycast_mgr: tells whether the pointer hits a given UI object
// first on its canvas, and whether a popup lies above that canvas.
//
// reset() collects the loaded scene's canvases once per scene (those whose
// sorting layer the layer service knows and that carry a graphic raycaster);
// objects made later under a collected canvas are covered, canvases made
// later are not. Every query answers false when its object, canvas, list or
// pointer record is missing. Plain single instance for the whole run.
#include <mutex>
#include <optional>
#include <vector>

#include "engine/ref.h"
#include "engine/ui_canvas.h"
#include "engine/ui_event_system.h"
#include "engine/vec.h"

namespace ns_raycast {

class ui_raycast_mgr {
 public:
  static ui_raycast_mgr& instance();
  ui_raycast_mgr(const ui_raycast_mgr&) = delete;
  ui_raycast_mgr& operator=(const ui_raycast_mgr&) = delete;

  // Collects the scene's canvases; false when the scene has no event system.
  // Also tells the engine the layer order, so its own hit order agrees.
  bool reset();
  // True when, at the pointer, in_obj is the first thing hit on in_canvas
  // (a hit on one of its children is passed over) and no popup lies above
  // that canvas; out_screen_pos then receives the hit's screen position.
  bool compute_raycast(const engine::game_object* in_obj, const engine::canvas* in_canvas,
                       engine::vec2& out_screen_pos);
  // True when a popup lies under the pointer on a canvas of a strictly higher sorting layer.
  bool check_collision(const engine::game_object* in_obj, const engine::canvas* in_canvas);
  // The canvas's position in the collected list, -1 when absent.
  int get_canvas_list_index(const engine::canvas* in_canvas) const;
  // The raycaster of the collected canvas at in_index, null outside the list.
  engine::graphic_raycaster* get_raycaster(int in_index) const;

 private:
  ui_raycast_mgr() = default;
  // Writes the current pointer position into the record.
  void refresh_pointer();
  static int layer_rank(const engine::canvas* in_canvas);

  static std::mutex padlock_;
  std::optional<engine::pointer_event_data> pointer_event_data_;
  engine::ref<engine::event_system> event_system_;
  std::vector<engine::ref<engine::canvas>> canvas_list_;
  std::vector<engine::ref<engine::graphic_raycaster>> raycaster_list_;
};

}  // namespace ns_raycast
