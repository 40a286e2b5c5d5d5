#pragma once
// The player's progress in one dungeon: the level reached, the level last
// chosen, the clears and the free keys of the current key period. Reads of
// the levels are capped by the dungeon's definition.
#include <cstdint>

#include "frame/encrypt_obj.h"

namespace ns_dungeon {

class dungeon_info {
 public:
  explicit dungeon_info(int32_t in_scene_index) : scene_index_(in_scene_index) {}

  int32_t dungeon_index() const { return scene_index_; }
  // The reached level, at most the definition's max level; -1 without one.
  int32_t lv() const;
  void set_lv(int32_t in_value) { lv_ = in_value; }
  int32_t last_play_lv() const;
  void set_last_play_lv(int32_t in_value) { last_play_lv_ = in_value; }
  // The levels as stored, before the definition's cap (the saved record's).
  int32_t stored_lv() const { return lv_; }
  int32_t stored_last_play_lv() const { return last_play_lv_; }
  int32_t clear_count() const { return clear_count_e_.get_value(); }
  void set_clear_count(int32_t in_value) { clear_count_e_.set_value(in_value, true); }
  int32_t free_key() const { return free_key_; }
  void set_free_key(int32_t in_value) { free_key_ = in_value; }

 private:
  int32_t scene_index_ = -1;
  int32_t lv_ = 1;
  int32_t last_play_lv_ = 1;
  encrypt_obj_int clear_count_e_{0};
  int32_t free_key_ = 0;
};

}  // namespace ns_dungeon
