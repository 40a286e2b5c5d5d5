#pragma once
// The world map's facade: the unlock rule, the stage states, the stage last
// played (reported to the server when it changes), the party's position, the
// stage select, the map filter check, the map's move and filter events, and
// the battle background and field of a stage.
//
// A single instance created on first use. Main thread only.
#include <cstdint>
#include <string>
#include <vector>

#include "frame/multicast_event.h"
#include "frame/shared_enums.h"
#include "world_map/stage_data.h"

namespace map {

class map_mgr {
 public:
  static constexpr int32_t BG_COUNT_NORMAL = 11;
  static constexpr int32_t FIELD_COUNT_NORMAL = 11;

  static map_mgr& instance();

  // --- stage state ---
  map_enum::start_result check_play_enable(int32_t in_stage_index) const;
  map_enum::start_result check_play_enable(const stage_data* in_stage) const;
  // OK for the start stage or one linked to a cleared stage on either side.
  map_enum::start_result check_play_enable_connected(const stage_data* in_stage) const;
  bool is_stage_clear(int32_t in_stage_index) const;
  bool is_stage_clear_max_lv(int32_t in_stage_index) const;
  bool is_stage_clear_stay_lv(int32_t in_stage_index) const;
  bool is_exist_cleared_stage(const std::vector<int32_t>& in_indexes) const;
  bool is_normal_stage(int32_t in_stage_index) const;
  // The unlock check of the mode entries; the refusal popup is not shown yet.
  bool check_clear_prev_stage(int32_t in_stage_index) const;

  // --- played stage ---
  int32_t last_played_stage_index_game() const { return last_played_stage_index_; }
  // Ignored when negative or unchanged; otherwise the old one becomes the
  // previous one and "stage_current_set_req" reports the new one.
  void set_last_played_stage_index_game(int32_t in_index);
  int32_t prev_played_stage_index() const { return prev_played_stage_index_; }
  // The login answer's stage: stored without sending.
  void load_last_played_stage_index(int32_t in_index);
  // Where the party stands: after a first clear of a stage with one new next
  // stage, that next stage.
  int32_t recent_play_stage_index() const;
  // The popup STAGE_SELECT; false for a negative index or when it cannot open.
  bool show_stage_select(int32_t in_stage_index, int32_t in_type, int32_t in_hero_index, bool in_is_auto_play) const;

  // --- filter ---
  bool is_proper_map_filter_type(map_enum::filter_type in_type) const;
  // Raises the stored filter, or stores DEFAULT when it is not proper here.
  bool refresh_map_filter();

  // --- names, background, field ---
  std::string str_stage_name(int32_t in_stage_index) const;
  int32_t get_bg_index(const stage_data* in_stage) const;
  int32_t get_field_index(const stage_data* in_stage) const;
  int32_t get_field_index_slime(int32_t in_stage_index) const;

  // --- events ---
  multicast_event<void(map_enum::filter_type)> event_filter_select;
  multicast_event<void(int32_t, float)> event_move_to_stage;
  bool dispatch_filter_select(map_enum::filter_type in_type) const { return event_filter_select.dispatch(in_type); }
  // Refuses a negative index.
  bool dispatch_move_to_stage(int32_t in_stage_index, float in_seconds) const {
    return in_stage_index >= 0 && event_move_to_stage.dispatch(in_stage_index, in_seconds);
  }

 private:
  map_mgr() = default;
  int32_t progress_lv(int32_t in_stage_index) const;
  bool is_moved_on(const stage_data& in_stage) const;

  int32_t last_played_stage_index_ = -1;
  int32_t prev_played_stage_index_ = -1;
};

}  // namespace map
