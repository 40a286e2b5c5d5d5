#pragma once
// The view of the world map: the content rectangle holding the stage layer,
// dragged by a scroll area and zoomed with the mouse wheel; centred on a
// stage at once or with a move tween whenever the map manager asks and on
// the most recent stage when a map is loaded; the intro tutorial's camera
// steps and intro object.
#include <any>
#include <cstdint>
#include <string_view>

#include "engine/game_object.h"
#include "engine/ref.h"
#include "engine/routine.h"
#include "engine/ui_graphic.h"
#include "engine/ui_rect_transform.h"
#include "frame/component_custom_callback.h"
#include "ui/scroll_ui.h"
#include "ui/tutorial_enum.h"
#include "world_map/map_stage_list.h"

namespace ns_scene_map {

class map_ui : public ns_custom::callback::ComponentCustomCallback {
 public:
  static constexpr std::string_view TAG = "ns_scene_map.map";
  static constexpr float ZOOM_MIN_UNKNOWN = 0.3f;
  static constexpr float WHEEL_STEP = 0.1f;
  static constexpr std::string_view PATH_INTRO = "prefab/tutorial/map_intro";

  bool add_event() override;

  int zoom(float in_offset);
  int zoom_internal(float in_value);
  float calc_zoom_min() const;
  float get_map_width() const;
  float get_canvas_width() const;
  int move_to_stage(int32_t in_stage_index, float in_time);
  int move_to_current_stage(float in_time);
  int move_camera(float in_x, float in_y, float in_time);
  int move_tween(float in_x, float in_y, float in_z, float in_time);
  // The content point at the view's centre (the middle of the place the
  // content spans at rest), in the content's own coordinates.
  engine::vec2 calc_contents_rect_center() const;
  int refresh_scroll();
  int make_map_intro();
  int dispose_map_intro();
  // The intro's hero figures stood under the first stage.
  void place_intro_units();
  // One wheel event: its vertical delta, positive away from the player.
  int check_zoom_mouse_wheel(float in_wheel);
  int check_tween_complete();
  int set_text_debug(std::string_view) { return 0; }

  float zoom_min() const { return zoom_min_; }
  bool is_tween_ing() const { return is_tween_ing_; }
  bool did_map_load() const { return did_map_load_; }
  engine::game_object* obj_intro() const { return obj_intro_.get(); }

  void onMapLoaded(bool in_is_mode_change);
  void onMapUnload();
  void onZoom(float in_offset) { zoom(in_offset); }
  void onZoomSet(float in_ratio) { zoom_internal(in_ratio); }
  void onMoveToStage(int32_t in_stage_index, float in_time) { move_to_stage(in_stage_index, in_time); }
  void onAppearCircleShow(int32_t in_stage_index);
  void onTutoStateChange(ns_tutorial::tutorial_enum::state::value in_state, const std::any& in_info);
  void onMove();

 protected:
  void awake() override;
  void update() override;

 private:
  engine::routine init();

  engine::ref<engine::rect_transform> contents_rect_;
  engine::ref<ns_scroll::scroll_ui> scroll_;
  engine::ref<stage::list> stage_;
  engine::ref<engine::image> img_touch_rect_;
  engine::ref<engine::game_object> obj_intro_;
  engine::ref<engine::text> txt_debug_;
  float zoom_min_ = 0.0f;
  bool is_tween_ing_ = false;
  bool did_map_load_ = false;
  bool did_map_load_first_ = false;
};

// Shown once the player has seen the story tutorial after the first revival.
class as_move : public engine::component {
 protected:
  void awake() override;
};

}  // namespace ns_scene_map
