/*
 * Runs the scrolling map view: zoom, camera moves, the intro object and the tutorial's requests.
 * There is no separate camera; zooming scales the contents object and moving shifts it inside the
 * scroll view. awake() subscribes to the events, while init() finds the contents and the stage
 * layer a frame later, and until then zoom and move calls return 0. Zooming ends in
 * zoom_internal(), which limits and saves the scale. Moves go through move_camera(), which either
 * jumps or starts a tween that update() watches until it ends.
 */
#include "world_map/map_ui.h"

#include <algorithm>

#include "engine/input.h"
#include "engine/templates.h"
#include "engine/tween.h"
#include "frame/conf.h"
#include "frame/game_event_mgr.h"
#include "frame/game_info_mgr.h"
#include "frame/log_mgr.h"
#include "frame/resource_loader.h"
#include "frame/shared_enums.h"
#include "ui/popup_mgr.h"
#include "ui/tutorial_info_mgr.h"
#include "ui/tutorial_mgr.h"
#include "world_map/map_intro_template.h"
#include "world_map/map_mgr.h"
#include "world_map/scene_map_links.h"

namespace ns_scene_map {

namespace {

using state = ns_tutorial::tutorial_enum::state;

// The part may sit on the named object or below it. A miss is logged and gives null.
template <class T>
T* find_ref(const engine::game_object* in_root, std::string_view in_name) {
  engine::game_object* found = in_root->find_child(in_name);
  T* part = found ? found->get_component_in_children<T>(true) : nullptr;
  if (!part) log_mgr::instance().log_error(map_ui::TAG, in_name);
  return part;
}

// The width after scaling: a size of 2000 at scale 0.5 gives 1000. A null rect gives 0, which
// calc_zoom_min() treats as not known.
float width_of(const engine::rect_transform* in_rect) {
  return in_rect ? in_rect->size().x * in_rect->owner()->local_scale().x : 0.0f;
}

bool is_tuto_playing() { return ns_tutorial::tutorial_mgr::instance().is_playing({ns_tutorial::tutorial_enum::NONE}); }

}  // namespace

void map_ui::awake() {
  start_routine(init());
  add_event();
}

bool map_ui::add_event() {
  if (!ComponentCustomCallback::add_event()) return false;
  map::map_mgr& maps = map::map_mgr::instance();
  listen(maps.event_loaded, this, &map_ui::onMapLoaded);
  listen(maps.event_unload, this, &map_ui::onMapUnload);
  listen(maps.event_zoom, this, &map_ui::onZoom);
  listen(maps.event_zoom_set, this, &map_ui::onZoomSet);
  listen(maps.event_move_to_stage, this, &map_ui::onMoveToStage);
  listen(maps.event_appear_circle_show, this, &map_ui::onAppearCircleShow);
  listen(ns_tutorial::tutorial_mgr::instance().event_state_change, this, &map_ui::onTutoStateChange);
  // Looked up here and not in init(), because the subscription to its move event below needs it at
  // once.
  scroll_ = find_ref<ns_scroll::scroll_ui>(owner(), "scroll");
  if (ns_scroll::scroll_ui* scroll = scroll_.get()) listen(scroll->event_move, this, &map_ui::onMove);
  return true;
}

engine::routine map_ui::init() {
  // The rest runs a frame after awake(), so the event listeners are in place before these
  // references are.
  co_await engine::next_frame();
  const engine::game_object* root = owner();
  engine::game_object* contents = root->find_child("scroll/contents");
  contents_rect_ = contents ? contents->get_component<engine::rect_transform>() : nullptr;
  if (!contents_rect_.get()) log_mgr::instance().log_error(TAG, "contents_rect");
  stage_ = find_ref<stage::list>(root, "scroll/contents/stage");
  img_touch_rect_ = find_ref<engine::image>(root, "scroll/contents/touch");
  engine::game_object* debug = root->find_child("txt_debug");
  txt_debug_ = debug ? debug->get_component<engine::text>() : nullptr;
  // Must come before the saved zoom is applied, since zoom_internal() limits the value to
  // zoom_min_.
  zoom_min_ = calc_zoom_min();
  zoom_internal(game_info_mgr::instance().zoom());
  if (engine::text* txt = txt_debug_.get()) txt->owner()->set_active(false);
}

float map_ui::get_map_width() const {
  const engine::image* touch = img_touch_rect_.get();
  return touch ? width_of(touch->get_component<engine::rect_transform>()) : 0.0f;
}

float map_ui::get_canvas_width() const { return width_of(get_component<engine::rect_transform>()); }

// The smallest scale at which the map still spans the canvas: a canvas of 1000 and a map of 2000
// give 0.5. Widths below 1 give ZOOM_MIN_UNKNOWN, which also keeps the division from a zero width.
float map_ui::calc_zoom_min() const {
  const float map_width = get_map_width();
  const float canvas_width = get_canvas_width();
  if (map_width < 1.0f || canvas_width < 1.0f) return ZOOM_MIN_UNKNOWN;
  return canvas_width / map_width;
}

// The offset is added to the present scale, not multiplied: 0.1 takes 1.0 to 1.1.
int map_ui::zoom(float in_offset) {
  engine::rect_transform* contents = contents_rect_.get();
  if (in_offset == 0.0f || !contents) return 0;
  return zoom_internal(contents->owner()->local_scale().x + in_offset);
}

int map_ui::zoom_internal(float in_value) {
  engine::rect_transform* contents = contents_rect_.get();
  if (!contents) return 0;
  const float value = std::clamp(in_value, zoom_min_, map::map_enum::ZOOM_MAX);
  const engine::vec3 scale = contents->owner()->local_scale();
  // Also the case of zooming further at a limit: nothing is saved, the scroll view isn't refreshed
  // and the result is 0.
  if (value == scale.x) return 0;
  contents->owner()->set_local_scale({value, value, scale.z});
  // Saved with each change, so init() can restore it the next time the map is opened.
  game_info_mgr::instance().set_zoom(value);
  refresh_scroll();
  return 1;
}

int map_ui::refresh_scroll() {
  ns_scroll::scroll_ui* scroll = scroll_.get();
  return scroll && scroll->refresh() ? 1 : 0;
}

// The PC build reads the wheel; away from the player zooms in (the event
// pass's delta points the other way, and its positive y zooms out).
int map_ui::check_zoom_mouse_wheel(float in_wheel) {
  // The wheel is ignored during a tween because the tween's target was worked out for the present
  // scale. Tutorials and open popups block it as well.
  if (conf::is_mobile || is_tween_ing_ || is_tuto_playing() || in_wheel == 0.0f ||
      ns_popup::popup_mgr::instance().is_show_anything())
    return 0;
  return zoom(in_wheel > 0.0f ? WHEEL_STEP : -WHEEL_STEP);
}

// The end of a move is found by polling: once the contents have no running tween, the flag drops
// and the scroll view checks its bounds. If the contents are gone, the flag drops too, so the
// wheel isn't blocked for good.
int map_ui::check_tween_complete() {
  if (!is_tween_ing_) return 0;
  engine::rect_transform* contents = contents_rect_.get();
  if (contents && engine::tween_count(contents->owner()) > 0) return 0;
  is_tween_ing_ = false;
  if (ns_scroll::scroll_ui* scroll = scroll_.get()) scroll->check_bound();
  return 1;
}

void map_ui::update() {
  // Comes first, so the wheel works again in the same frame in which a tween is found finished.
  check_tween_complete();
  check_zoom_mouse_wheel(engine::input::wheel());
}

// Gives the point of the contents now in the middle, in the contents' unscaled units. With width
// 2000, pivot x 0, scale 2 and anchored x -600, the centre is 1000 and the result 1000 / 2 + 600 /
// 2 = 800.
engine::vec2 map_ui::calc_contents_rect_center() const {
  const engine::rect_transform* contents = contents_rect_.get();
  if (!contents) return {0.0f, 0.0f};
  const engine::vec3 s = contents->owner()->local_scale();
  const engine::vec2 size = contents->size();
  const engine::vec2 a = contents->anchored_position();
  // The centre of the place the content spans at rest, from its pivot: (w/2, -h/2) for a top-left pivot.
  const engine::vec2 pivot = contents->pivot();
  const engine::vec2 centre{(0.5f - pivot.x) * size.x, (0.5f - pivot.y) * size.y};
  return {centre.x / s.x - a.x / s.x, centre.y / s.y - a.y / s.y};
}

int map_ui::move_camera(float in_x, float in_y, float in_time) {
  engine::rect_transform* contents = contents_rect_.get();
  ns_scroll::scroll_ui* scroll = scroll_.get();
  if (!contents || !scroll) return 0;
  const engine::vec2 c = calc_contents_rect_center();
  const engine::vec3 s = contents->owner()->local_scale();
  const engine::vec2 before = scroll->target_pos_anchored();
  // The distance from the present centre to the wanted point, scaled, is the shift. With the
  // centre at 800, a target of 500 and scale 2, the contents move by (800 - 500) * 2 = 600 to the
  // right.
  const bool set = scroll->set_scroll_pos_anchored(before.x + (c.x - in_x) * s.x, before.y + (c.y - in_y) * s.y);
  if (in_time <= 0.0f) return set ? 1 : 0;
  // The scroll view has already placed the contents at the goal. That place is read first, then
  // the contents go back to the start so that the tween has a way to travel.
  const engine::vec3 target = scroll->target_pos();
  contents->set_anchored_position(before);
  return move_tween(target.x, target.y, target.z, in_time);
}

int map_ui::move_tween(float in_x, float in_y, float in_z, float in_time) {
  engine::rect_transform* contents = contents_rect_.get();
  if (!contents) return 0;
  // A move still under way is dropped, so two tweens don't pull at the same object.
  engine::stop_tweens(contents->owner());
  engine::tween_params params;
  params.duration = in_time;
  params.ease = engine::tween_ease::out_quad;
  engine::tween_move(contents->owner(), {in_x, in_y, in_z}, params);
  // Blocks the wheel until check_tween_complete() clears it.
  is_tween_ing_ = true;
  return 1;
}

int map_ui::move_to_stage(int32_t in_stage_index, float in_time) {
  const stage::list* layer = stage_.get();
  if (in_stage_index < 0 || !layer) return 0;
  const engine::rect_transform* node = layer->get_stage_rect_transform(in_stage_index);
  if (!node) return 0;
  const engine::vec2 pos = node->anchored_position();
  return move_camera(pos.x, pos.y, in_time);
}

int map_ui::move_to_current_stage(float in_time) {
  const int32_t current = map::map_mgr::instance().recent_play_stage_index();
  return current < 0 ? 0 : move_to_stage(current, in_time);
}

void map_ui::onMapLoaded(bool) {
  // Further load events are ignored until an unload, so they don't pull the camera back to the
  // current stage.
  if (did_map_load_) return;
  did_map_load_ = true;
  did_map_load_first_ = true;
  move_to_current_stage(0.0f);
}

void map_ui::onMapUnload() { did_map_load_ = false; }

void map_ui::onMove() { game_event_mgr::instance().dispatch_current_stage_pos_find(); }

void map_ui::onAppearCircleShow(int32_t in_stage_index) {
  const stage::list* layer = stage_.get();
  const stage::item_abstract* node = layer ? layer->get_stage(in_stage_index) : nullptr;
  const auto& show = scene_map_links::instance().show_particle_appear;
  if (node && show) show(node->owner()->position());
}

int map_ui::make_map_intro() {
  engine::rect_transform* contents = contents_rect_.get();
  if (!contents) return 0;
  // An intro already present counts as success and isn't loaded again.
  if (obj_intro_.get()) return 1;
  ns_loader::resource_loader* loader = ns_loader::resource_loader::instance();
  if (!loader) return 0;
  return loader->load_direct(
      std::string(PATH_INTRO),
      [alive = listener_life().state(), this](const std::string&, const ns_factory::object_template& in_template,
                                              const logic::enums::obj_list&) {
        engine::rect_transform* parent = *alive ? contents_rect_.get() : nullptr;
        if (!parent) return;
        // Another intro may have been stored while this one was loading; it is destroyed first, so
        // only one remains.
        dispose_map_intro();
        obj_intro_ = engine::instantiate(in_template.path, parent->owner());
        place_intro_units();
      },
      nullptr);
}

void map_ui::place_intro_units() {
  // The heroes talk while the camera rests on the first stage: they stand under it.
  constexpr float BELOW_STAGE = 220.0f;
  engine::game_object* intro = obj_intro_.get();
  engine::game_object* units = intro ? intro->find_child(intro::UNIT_LIST) : nullptr;
  const stage::list* layer = stage_.get();
  const engine::rect_transform* first = layer ? layer->get_stage_rect_transform(0) : nullptr;
  auto* rect = units ? units->get_component<engine::rect_transform>() : nullptr;
  const auto* own = intro ? intro->get_component<engine::rect_transform>() : nullptr;
  if (!first || !rect || !own) return;
  const engine::vec2 at = first->anchored_position();
  const engine::vec2 origin = own->anchored_position();
  // The units are placed relative to the intro, so its own position is taken off. A stage at (500,
  // -300) and an intro at (100, 0) give (400, -520).
  rect->set_anchored_position({at.x - origin.x, at.y - BELOW_STAGE - origin.y});
}

// Returns 0 when there is no intro, which ends the tutorial in onTutoStateChange().
int map_ui::dispose_map_intro() {
  engine::game_object* intro = obj_intro_.get();
  if (!intro) return 0;
  engine::destroy(intro);
  obj_intro_ = nullptr;
  return 1;
}

void map_ui::onTutoStateChange(state::value in_state, const std::any& in_info) {
  if (!is_active_and_enabled()) return;
  ns_tutorial::tutorial_mgr& tutorials = ns_tutorial::tutorial_mgr::instance();
  switch (in_state) {
    case state::STAGE_VISIBLE:
      // The pointer form of any_cast gives null for a wrong type, so an unexpected payload is
      // ignored instead of throwing. Stages and intro are shown in turn: one is hidden when the
      // other appears.
      if (const bool* visible = std::any_cast<bool>(&in_info)) {
        if (stage::list* layer = stage_.get()) layer->owner()->set_active(*visible);
        if (engine::game_object* intro = obj_intro_.get()) intro->set_active(!*visible);
      }
      return;
    case state::MOVE_CAMERA:
      // The list holds the position first and the duration second; if either has another type, the
      // camera stays where it is.
      if (const auto* list = std::any_cast<logic::enums::obj_list>(&in_info); list && *list && (*list)->size() >= 2) {
        const auto* pos = std::any_cast<engine::vec2>(&(**list)[0]);
        const auto* time = std::any_cast<float>(&(**list)[1]);
        if (pos && time) move_camera(pos->x, pos->y, *time);
      }
      return;
    case state::MAP_INTRO_OBJECT_MAKE:
      // 0 means that the intro can't be loaded, so the tutorial is ended here rather than left in
      // this state.
      if (make_map_intro() == 0) tutorials.end(false);
      return;
    case state::MAP_INTRO_OBJECT_REMOVE:
      if (dispose_map_intro() == 0) tutorials.end(false);
      return;
    default:
      return;
  }
}

void as_move::awake() {
  owner()->set_active(
      ns_tutorial::tutorial_info_mgr::instance().is_exist(ns_tutorial::tutorial_enum::STORY_AS_REVIVAL_AFTER_1));
}

}  // namespace ns_scene_map
