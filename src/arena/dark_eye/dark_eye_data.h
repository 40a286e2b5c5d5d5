#pragma once
// One dark eye stage: its battle scene, the one kind of reward it pays with
// an amount per tier, its name ("DARK_EYE" and a number), its preview and
// battle pictures, its monsters with the level rule, and the world map
// stage that stands for it.
#include <cstdint>
#include <string>
#include <vector>

#include "frame/data_struct.h"

namespace ns_dark_eye {

class dark_eye_data {
 public:
  struct paths {
    std::string overview_bg;
    std::string overview_field;
    std::string real_bg;
    std::string real_field;
  };

  dark_eye_data(int32_t in_scene_index, int32_t in_reward_type, int32_t in_reward_index, std::string in_name_lang,
                int32_t in_name_index, paths in_paths, int32_t in_monster_lv_start, int32_t in_monster_lv_add,
                int32_t in_monster_count);

  // Refused for -1.
  bool add_monster(int32_t in_monster_index);
  // start + add x (level - 1); -1 for a negative level.
  int32_t get_monster_lv(int32_t in_lv) const;
  // Kept only for an amount above 0 and a tier 0 to 9; a second one replaces the first.
  bool add_reward_value(int32_t in_tier, int32_t in_value);
  // 0 for a tier below 0 or without an amount.
  int32_t get_reward_value(int32_t in_tier) const;
  // The name from its key again (a language change).
  void reset_str();

  int32_t scene_index() const { return scene_index_; }
  int32_t reward_type() const { return reward_type_; }
  int32_t reward_index() const { return reward_index_; }
  const std::string& name() const { return name_; }
  int32_t stage_index() const { return stage_index_; }
  void set_stage_index(int32_t in_value) { stage_index_ = in_value; }
  const std::string& path_overview_bg() const { return paths_.overview_bg; }
  const std::string& path_overview_field() const { return paths_.overview_field; }
  const std::string& path_real_bg() const { return paths_.real_bg; }
  const std::string& path_real_field() const { return paths_.real_field; }
  const std::vector<int32_t>& monster_index_list() const { return monster_index_list_; }
  int32_t monster_lv_start() const { return monster_lv_start_; }
  int32_t monster_lv_add() const { return monster_lv_add_; }
  int32_t monster_count() const { return monster_count_; }

 private:
  int32_t scene_index_ = -1;
  int32_t reward_type_ = -1;
  int32_t reward_index_ = -1;
  data_struct<int32_t, int32_t> reward_value_items_;
  std::string name_lang_;
  std::string name_;
  int32_t name_index_ = -1;
  paths paths_;
  std::vector<int32_t> monster_index_list_;
  int32_t monster_lv_start_ = -1;
  int32_t monster_lv_add_ = -1;
  int32_t monster_count_ = -1;
  int32_t stage_index_ = -1;
};

}  // namespace ns_dark_eye
