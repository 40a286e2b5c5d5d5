#pragma once
// The stage a result popup offers next, by the links of the stage graph: the
// one next stage, a fork where the player must choose, or the end of the
// route. A meeting point of routes also counts as a fork while the other
// route still has a normal stage to play.
#include <cstdint>
#include <string_view>

#include "frame/logic_enums.h"

namespace map {
class stage_data;
class stage_info;
}  // namespace map

namespace ns_scene_game {

class util_next_stage {
 public:
  static constexpr std::string_view TAG = "ns_scene_game.util_next_stage";

  enum next_stage_state : int { NONE = 0, NORMAL = 1, ALL_CLEAR = 2, BRANCH = 3 };

  int32_t stage_index() const { return next_stage_index_; }
  next_stage_state state() const { return next_stage_state_; }

  // Decides for the stage just played. With `in_is_auto_branch_move` a fork
  // takes its first normal next stage instead of stopping.
  void set_next_stage(const map::stage_data* in_stage, const map::stage_info* in_record,
                      bool in_is_auto_branch_move);
  // At a meeting point (two or more previous stages): the first previous
  // normal stage other than the one played before; -1 otherwise.
  int32_t get_play_enable_prev_stage_index(const map::stage_data* in_stage) const;
  // The fork or route-cleared confirm (its button runs `in_on_confirm`), or
  // a red "ERROR_NONE" notice in any other state. Whether something showed.
  bool show_next_stage_error(const logic::enums::callback_with_obj& in_on_confirm) const;

 private:
  void set(next_stage_state in_state, int32_t in_index) {
    next_stage_state_ = in_state;
    next_stage_index_ = in_index;
  }

  int32_t next_stage_index_ = -1;
  next_stage_state next_stage_state_ = NONE;
};

}  // namespace ns_scene_game
