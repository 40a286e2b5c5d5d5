#pragma once
// One stage of the world map: its name, kind, battle type, highest level,
// enemy scaling and entries, reward entries, guild-war data, links to its
// neighbours, node position and the story after its clear.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/vec.h"
#include "frame/data_struct.h"
#include "frame/shared_enums.h"
#include "world_map/stage_guild_data.h"
#include "world_map/stage_reward_data.h"
#include "world_map/stage_unit_data.h"

namespace map {

class stage_data {
 public:
  using enemy_map = data_struct<int32_t, std::shared_ptr<stage_unit_data>>;
  using reward_map = data_struct<int32_t, stage_reward_data_ptr>;
  using index_list = std::vector<int32_t>;

  // The seven numbers of a stage's enemy count and level scaling.
  struct enemy_scaling {
    int32_t count_start_ = 0;
    int32_t count_add_ = 0;
    int32_t count_max_ = 0;
    int32_t lv_start_ = 0;
    int32_t lv_add_ = 0;
    int32_t lv_start_11_ = 0;
    int32_t lv_add_11_ = 0;
    bool operator==(const enemy_scaling&) const = default;
  };

  explicit stage_data(int32_t in_index);
  // A stage about to be filled from a file: no default guild data made (the
  // file's is put in, and after-load makes the default where it has none).
  struct from_file_tag {};
  stage_data(int32_t in_index, from_file_tag);

  // --- fields ---
  int32_t index() const { return index_; }
  void set_index(int32_t in_value) { index_ = in_value; }
  const std::string& name_lang() const { return name_lang_; }
  void set_name_lang(std::string in_value);
  const std::string& str_stage() const { return str_stage_; }
  void set_str_stage(std::string in_value);
  const std::string& name() const { return name_; }
  // Both name fields at once, then the display name.
  void set_names(std::string in_name_lang, std::string in_str_stage);
  map_enum::stage_type stage_type() const { return stage_type_; }
  void set_stage_type(map_enum::stage_type in_value) { stage_type_ = in_value; }
  int32_t stage_sub_type() const { return stage_sub_type_; }
  void set_stage_sub_type(int32_t in_value) { stage_sub_type_ = in_value; }
  map_enum::battle_type battle_type() const { return battle_type_; }
  void set_battle_type(map_enum::battle_type in_value) { battle_type_ = in_value; }
  int32_t max_lv() const { return max_lv_; }
  void set_max_lv(int32_t in_value) { max_lv_ = in_value; }
  const enemy_scaling& scaling() const { return scaling_; }
  enemy_scaling& scaling() { return scaling_; }
  const enemy_map& enemy_items() const { return enemy_items_; }
  enemy_map& enemy_items() { return enemy_items_; }
  const reward_map& reward_items() const { return reward_items_; }
  reward_map& reward_items() { return reward_items_; }
  const stage_guild_data_ptr& guild_data() const { return guild_data_; }
  void set_guild_data(stage_guild_data_ptr in_value) { guild_data_ = std::move(in_value); }
  const index_list& stage_index_prev_list() const { return stage_index_prev_list_; }
  const index_list& stage_index_next_list() const { return stage_index_next_list_; }
  void set_stage_index_lists(index_list in_prev, index_list in_next);
  float pos_x() const { return pos_.x; }
  float pos_y() const { return pos_.y; }
  engine::vec2 pos() const { return pos_; }
  void set_pos(engine::vec2 in_value) { pos_ = in_value; }
  int32_t story_event_index() const { return story_event_index_; }
  void set_story_event_index(int32_t in_value) { story_event_index_ = in_value; }
  int32_t story_toon_index() const { return story_toon_index_; }
  void set_story_toon_index(int32_t in_value) { story_toon_index_ = in_value; }

  // --- links ---
  bool add_stage_prev(int32_t in_index) { return add_link(stage_index_prev_list_, in_index); }
  bool add_stage_next(int32_t in_index) { return add_link(stage_index_next_list_, in_index); }
  bool remove_stage_prev(int32_t in_index) { return remove_link(stage_index_prev_list_, in_index); }
  bool remove_stage_next(int32_t in_index) { return remove_link(stage_index_next_list_, in_index); }
  int32_t get_stage_prev(int in_n) const { return nth(stage_index_prev_list_, in_n); }
  int32_t get_stage_next(int in_n) const { return nth(stage_index_next_list_, in_n); }
  int stage_index_prev_count() const { return static_cast<int>(stage_index_prev_list_.size()); }
  bool is_connected(int32_t in_index) const { return is_connected_prev(in_index) || is_connected_next(in_index); }
  bool is_connected_prev(int32_t in_index) const;
  bool is_connected_next(int32_t in_index) const;
  bool is_connected_anything() const { return !stage_index_prev_list_.empty() || !stage_index_next_list_.empty(); }

  // --- enemy entries ---
  int32_t add_enemy();
  bool remove_enemy(int32_t in_key) { return enemy_items_.remove(in_key) == 1; }
  std::shared_ptr<stage_unit_data> get_enemy_item(int32_t in_key) const;
  const index_list& enemy_index_list() const { return enemy_items_.index_list(); }
  bool set_enemy_info(int32_t in_key, ns_unit::unit_enum::unit_type in_type, int32_t in_index);
  bool set_enemy_stage_lv(int32_t in_key, int32_t in_lv);
  // The first entry in key order whose unit the unit table marks as a boss.
  std::shared_ptr<stage_unit_data> find_boss() const;

  // --- reward entries ---
  int32_t add_reward();
  bool remove_reward(int32_t in_key) { return reward_items_.remove(in_key) == 1; }
  stage_reward_data_ptr get_reward_item(int32_t in_key) const;
  stage_reward_data_ptr get_reward_item(int32_t in_type, int32_t in_index) const;
  stage_reward_data_ptr get_reward_item_using_lv(int32_t in_lv) const;
  const index_list& reward_index_list() const { return reward_items_.index_list(); }
  int reward_count() const { return reward_items_.count(); }
  bool set_reward_info(int32_t in_key, int32_t in_type, int32_t in_index);
  bool set_reward_value(int32_t in_key, int64_t in_value);
  bool set_reward_stage_lv(int32_t in_key, int32_t in_lv);
  bool set_reward_appear_type(int32_t in_key, map_enum::reward_appear_type in_type);
  // The SUB entries in key order; null when the stage has no reward entries.
  std::unique_ptr<std::vector<stage_reward_data_ptr>> sub_reward_list() const;
  bool has_flag() const;
  int32_t story_note_index() const;

  // --- copies for the map tool ---
  bool clone(const stage_data* in_src);
  bool clone_enemy(const stage_data* in_src);
  bool clone_enemy_items(const enemy_map* in_items);
  bool clone_reward(const stage_data* in_src);
  bool clone_reward_items(const reward_map* in_items);
  bool clone_reward_items_sub(const reward_map* in_items);
  bool remove_reward_item_sub();
  bool clone_guild(const stage_data* in_src);

  // --- load hooks ---
  bool set_after_load();
  // Rebuilds the display name; false when it stays empty.
  bool reset_str();
  // Evaluates the content rules; true when every rule holds (logged otherwise).
  bool check_exception() const;

 private:
  static bool add_link(index_list& io_list, int32_t in_index);
  static bool remove_link(index_list& io_list, int32_t in_index);
  static int32_t nth(const index_list& in_list, int in_n);
  bool check_reward(const stage_reward_data& in_entry) const;
  bool check_guild_reward() const;

  int32_t index_;
  std::string name_lang_;
  std::string str_stage_;
  std::string name_;
  map_enum::stage_type stage_type_ = map_enum::stage_type::NORMAL;
  int32_t stage_sub_type_ = -1;
  map_enum::battle_type battle_type_ = map_enum::DEFENSE;
  int32_t max_lv_ = 1;
  enemy_scaling scaling_;
  enemy_map enemy_items_;
  reward_map reward_items_;
  stage_guild_data_ptr guild_data_ = std::make_shared<stage_guild_data>();
  index_list stage_index_prev_list_;
  index_list stage_index_next_list_;
  engine::vec2 pos_{0.0f, 0.0f};
  int32_t story_event_index_ = -1;
  int32_t story_toon_index_ = -1;
};

using stage_data_ptr = std::shared_ptr<stage_data>;

}  // namespace map
