/*
 * Answers pointer hit questions against canvases gathered per scene. reset() fills two parallel
 * lists, canvas and raycaster at the same index, and creates the pointer record that the queries
 * require. compute_raycast() first asks check_collision() whether a popup covers the point, then
 * casts on the object's own canvas; both read the pointer position afresh.
 */
#include "ui/ui_raycast_mgr.h"

#include "engine/app.h"
#include "engine/game_object.h"
#include "engine/input.h"
#include "engine/ui_screen.h"
#include "engine/world.h"
#include "frame/layer_mgr.h"
#include "frame/util_mgr.h"
#include "ui/ui_input_links.h"

namespace ns_raycast {

std::mutex ui_raycast_mgr::padlock_;

ui_raycast_mgr& ui_raycast_mgr::instance() {
  std::lock_guard<std::mutex> lock(padlock_);
  static ui_raycast_mgr mgr;
  return mgr;
}

// A negative rank stands for a sorting layer that the layer service does not know.
int ui_raycast_mgr::layer_rank(const engine::canvas* in_canvas) {
  return layer_mgr::instance().get_sorting_layer_index(in_canvas->sorting_layer_name());
}

bool ui_raycast_mgr::reset() {
  canvas_list_.clear();
  raycaster_list_.clear();
  event_system_.reset();
  pointer_event_data_.reset();
  engine::set_sorting_layer_rank(
      [](std::string_view in_name) { return layer_mgr::instance().get_sorting_layer_index(in_name); });
  if (engine::app* a = engine::app::current()) {
    for (const auto& o : a->world().objects()) {
      if (!o->active_in_hierarchy() || o->is_destroying()) continue;
      for (engine::canvas* c : o->get_components<engine::canvas>()) {
        engine::graphic_raycaster* r = o->get_component<engine::graphic_raycaster>();
        if (layer_rank(c) < 0 || !r) continue;
        canvas_list_.emplace_back(c);
        // Pushed together with the canvas, since the queries match the two lists by index.
        raycaster_list_.emplace_back(r);
      }
    }
  }
  engine::event_system* es = engine::event_system::current();
  // The lists are already filled here, but without a pointer record both hit queries answer false.
  if (!es) return false;
  event_system_ = es;
  pointer_event_data_.emplace();
  return true;
}

// Callers check first that the record exists; dereferencing an empty optional is undefined.
void ui_raycast_mgr::refresh_pointer() { pointer_event_data_->position = engine::input::pointer_position(); }

bool ui_raycast_mgr::check_collision(const engine::game_object* in_obj, const engine::canvas* in_canvas) {
  if (!in_obj || !in_canvas || canvas_list_.empty() || !pointer_event_data_) return false;
  refresh_pointer();
  const int rank = layer_rank(in_canvas);
  const auto& in_popup = ns_ui::input_links::instance().is_in_popup;
  std::vector<engine::raycast_result> hits;
  for (size_t i = 0; i < canvas_list_.size(); ++i) {
    const engine::canvas* c = canvas_list_[i].get();
    const engine::graphic_raycaster* r = raycaster_list_[i].get();
    // Either reference may have gone null since reset(). Equal ranks are skipped too: against rank
    // 3, only 4 and up count.
    if (!c || !r || layer_rank(c) <= rank) continue;
    hits.clear();
    r->raycast(pointer_event_data_->position, hits);
    for (const auto& h : hits)
      if (in_popup && h.object && in_popup(h.object.get())) return true;
  }
  return false;
}

bool ui_raycast_mgr::compute_raycast(const engine::game_object* in_obj, const engine::canvas* in_canvas,
                                     engine::vec2& out_screen_pos) {
  if (!in_obj || !in_canvas || !pointer_event_data_ || check_collision(in_obj, in_canvas)) return false;
  // A canvas that was not collected gives index -1, which get_raycaster() turns into null.
  const engine::graphic_raycaster* r = get_raycaster(get_canvas_list_index(in_canvas));
  // A canvas made after the scene's list was taken (the popups' canvas is)
  // answers through its own raycaster.
  if (!r) r = in_canvas->owner()->get_component<engine::graphic_raycaster>();
  if (!r) return false;
  refresh_pointer();
  std::vector<engine::raycast_result> hits;
  r->raycast(pointer_event_data_->position, hits);
  for (const auto& h : hits) {
    const engine::game_object* hit = h.object.get();
    if (!hit) continue;
    // has_parent() must accept the object itself too, or the match below could not be reached. A
    // hit on a child passes this test and the loop goes on to the next hit.
    if (!util_mgr::instance().has_parent(hit, in_obj)) return false;  // something else is in front
    if (hit == in_obj) {
      // The output is written only on success.
      out_screen_pos = h.screen_position;
      return true;
    }
  }
  return false;
}

int ui_raycast_mgr::get_canvas_list_index(const engine::canvas* in_canvas) const {
  if (!in_canvas) return -1;
  for (size_t i = 0; i < canvas_list_.size(); ++i)
    if (canvas_list_[i].get() == in_canvas) return static_cast<int>(i);
  return -1;
}

engine::graphic_raycaster* ui_raycast_mgr::get_raycaster(int in_index) const {
  if (in_index < 0 || in_index >= static_cast<int>(raycaster_list_.size())) return nullptr;
  return raycaster_list_[static_cast<size_t>(in_index)].get();
}

}  // namespace ns_raycast
