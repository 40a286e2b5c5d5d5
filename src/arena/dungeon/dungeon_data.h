#pragma once
// One dungeon's definition: its battle scene, its levels with each level's
// enemy and reward entries, its battle type, how the enemy level and the
// clear's experience grow with the level, its texts and preview pictures,
// and the world map stage that stands for it.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "frame/data_struct.h"
#include "frame/shared_enums.h"
#include "world_map/stage_reward_data.h"
#include "world_map/stage_unit_data.h"

namespace ns_dungeon {

class dungeon_data {
 public:
  using enemy_list = std::vector<std::shared_ptr<map::stage_unit_data>>;
  using reward_list = std::vector<std::shared_ptr<map::stage_reward_data>>;

  struct texts {
    std::string name_lang;
    std::string str_info_lang;
    std::string path_overview_bg;
    std::string path_overview_field;
  };

  dungeon_data(int32_t in_scene_index, int32_t in_max_lv, map::map_enum::battle_type in_battle_type,
               int32_t in_enemy_lv_start, int32_t in_enemy_lv_add, int32_t in_exp_start, int32_t in_exp_add,
               texts in_texts);

  int32_t dungeon_index() const { return scene_index_; }
  int32_t max_lv() const { return max_lv_; }
  map::map_enum::battle_type battle_type() const { return battle_type_; }
  int32_t enemy_lv_start() const { return enemy_lv_start_; }
  int32_t enemy_lv_add() const { return enemy_lv_add_; }
  int32_t exp_start() const { return exp_start_; }
  int32_t exp_add() const { return exp_add_; }
  const std::string& name() const { return name_; }
  const std::string& str_info() const { return str_info_; }
  const std::string& path_overview_bg() const { return texts_.path_overview_bg; }
  const std::string& path_overview_field() const { return texts_.path_overview_field; }
  int32_t stage_index() const { return stage_index_; }
  void set_stage_index(int32_t in_value) { stage_index_ = in_value; }

  // The texts of the name and description keys again (a language change). 1.
  int reset_str();
  // Refused for counts below 1, a negative unit index, no unit type, a level
  // without list or the same unit already on that level.
  bool add_enemy(int32_t in_lv, ns_unit::unit_enum::unit_type in_unit_type, int32_t in_unit_index,
                 int32_t in_count_min, int32_t in_count_max);
  const enemy_list* get_enemy_item(int32_t in_lv) const;
  static const map::stage_unit_data* get_enemy_unit_item(const enemy_list* in_list,
                                                         ns_unit::unit_enum::unit_type in_unit_type,
                                                         int32_t in_unit_index);
  bool add_reward(int32_t in_lv, std::shared_ptr<map::stage_reward_data> in_reward);
  const reward_list* get_reward_item(int32_t in_lv) const;
  // start + add x (level - 1); -1 for a negative level.
  int32_t get_enemy_lv(int32_t in_lv) const;

 private:
  void init();

  int32_t scene_index_ = -1;
  int32_t max_lv_ = -1;
  map::map_enum::battle_type battle_type_ = map::map_enum::VS;
  int32_t enemy_lv_start_ = -1;
  int32_t enemy_lv_add_ = -1;
  int32_t exp_start_ = -1;
  int32_t exp_add_ = -1;
  texts texts_;
  std::string name_;
  std::string str_info_;
  int32_t stage_index_ = -1;
  // Both tables exist only for a max level above 0.
  std::unique_ptr<data_struct<int32_t, enemy_list>> enemy_items_;
  std::unique_ptr<data_struct<int32_t, reward_list>> reward_items_;
};

}  // namespace ns_dungeon
