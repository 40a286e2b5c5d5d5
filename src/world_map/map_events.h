#pragma once
// The world map's events: carried between the parts of the map scene and the
// screens that steer it. Each `dispatch_<name>` answers false without raising
// when nobody listens or when its guard refuses the argument.
#include <cstdint>
#include <memory>

#include "frame/multicast_event.h"
#include "frame/shared_enums.h"
#include "goods/reward_data.h"

namespace map {

class map_events {
 public:
  // The nodes were built; true on a guild mode change.
  multicast_event<void(bool)> event_loaded;
  multicast_event<void()> event_unload;
  multicast_event<void(float)> event_zoom;
  multicast_event<void(float)> event_zoom_set;
  multicast_event<void(const std::shared_ptr<ns_reward::reward_full_data>&)> event_reward_take_succ;
  multicast_event<void(map_enum::filter_type)> event_filter_select;
  multicast_event<void()> event_filter_make;
  multicast_event<void(map_enum::stat_type)> event_map_stat_refresh;
  // Stage index and tween seconds.
  multicast_event<void(int32_t, float)> event_move_to_stage;
  // The stage select popup's tab (STAGE 0, PARTY 1).
  multicast_event<void(int32_t)> event_stage_select_tab_select;
  multicast_event<void(int32_t)> event_appear_circle_show;
  // A stage index, -1 for all.
  multicast_event<void(int32_t)> event_map_refresh;
  multicast_event<void(int32_t)> event_my_team_unit_refresh;

  bool dispatch_loaded(bool in_is_mode_change) const { return event_loaded.dispatch(in_is_mode_change); }
  bool dispatch_unload() const { return event_unload.dispatch(); }
  bool dispatch_zoom(float in_ratio) const { return event_zoom.dispatch(in_ratio); }
  bool dispatch_zoom_set(float in_ratio) const { return event_zoom_set.dispatch(in_ratio); }
  // Refuses a missing result.
  bool dispatch_reward_take(const std::shared_ptr<ns_reward::reward_full_data>& in_result) const {
    return in_result && event_reward_take_succ.dispatch(in_result);
  }
  bool dispatch_filter_select(map_enum::filter_type in_type) const { return event_filter_select.dispatch(in_type); }
  bool dispatch_filter_make() const { return event_filter_make.dispatch(); }
  bool dispatch_map_stat_refresh(map_enum::stat_type in_type) const { return event_map_stat_refresh.dispatch(in_type); }
  // Refuses a negative index.
  bool dispatch_move_to_stage(int32_t in_stage_index, float in_seconds) const {
    return in_stage_index >= 0 && event_move_to_stage.dispatch(in_stage_index, in_seconds);
  }
  bool dispatch_stage_select_tab_select(int32_t in_type) const { return event_stage_select_tab_select.dispatch(in_type); }
  // Refuses a negative index.
  bool dispatch_appear_circle_show(int32_t in_stage_index) const {
    return in_stage_index >= 0 && event_appear_circle_show.dispatch(in_stage_index);
  }
  bool dispatch_map_refresh(int32_t in_stage_index) const { return event_map_refresh.dispatch(in_stage_index); }
  bool dispatch_my_team_unit_refresh(int32_t in_stage_index) const {
    return event_my_team_unit_refresh.dispatch(in_stage_index);
  }
};

}  // namespace map
