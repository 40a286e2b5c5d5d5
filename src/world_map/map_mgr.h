#pragma once
// The world map's facade: the unlock rule, the stage states, the stage last
// played (reported to the server when it changes), the party's position, the
// stage select, the stage rules and the party's experience, the story after a
// clear, the map filter check, the map's events, and the texts, sprites and
// paths of stages, filters and kinds.
//
// A single instance created on first use. Main thread only.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/game_object.h"
#include "frame/logic_enums.h"
#include "frame/shared_enums.h"
#include "world_map/map_events.h"
#include "world_map/stage_data.h"
#include "world_map/stage_exp_data.h"
#include "world_map/util_enemy.h"
#include "world_map/util_exp_gold.h"
#include "world_map/util_reward.h"

namespace map {

class map_mgr : public map_events {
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
  // The unlock check of the mode entries. Refused with `in_show_popup`, a
  // confirm popup names the stage to clear first and offers to go there.
  bool check_clear_prev_stage(int32_t in_stage_index, const std::string& in_title, bool in_show_popup) const;

  // --- played stage ---
  // In guild mode the guild war's region, otherwise the story stages' one.
  int32_t last_played_stage_index() const;
  void set_last_played_stage_index(int32_t in_index);
  // The record the battle reads: the guild war's region in guild mode.
  stage_data_ptr last_played_stage_data() const;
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

  // --- rules, forwarded to the rule objects and the stage file ---
  int32_t get_enemy_count(const stage_data* in_stage, int32_t in_lv) const;
  int32_t get_normal_enemy_count(const stage_data* in_stage, int32_t in_lv) const;
  int32_t get_enemy_lv(const stage_data* in_stage, int32_t in_lv) const;
  int32_t get_enemy_individueal_lv(const stage_unit_data* in_entry, int32_t in_lv, int32_t in_default_lv) const;
  int32_t get_gold(int32_t in_stage_index, int32_t in_lv) const;
  int32_t get_gold(int32_t in_enemy_lv) const;
  int32_t get_exp(int32_t in_stage_index, int32_t in_lv) const;
  int32_t get_exp(int32_t in_enemy_lv) const;
  // Gives round(exp x clear count x ratio), at least 1, to the scene's party
  // (-1: the current battle scene's); none for a ratio of 0 or less, a clear
  // count below 1, no experience or no party.
  std::shared_ptr<stage_exp_data> add_exp(int32_t in_stage_index, int32_t in_lv, float in_ratio,
                                          int32_t in_scene_index, int32_t in_clear_count) const;
  std::shared_ptr<stage_exp_data> add_exp(int32_t in_enemy_lv, float in_ratio, int32_t in_scene_index,
                                          int32_t in_clear_count) const;
  std::optional<util_reward::granted_list> take_must_reward_without_gacha(const stage_info* in_progress) const;
  bool check_not_received_reward() const;
  bool save() const;
  bool load(bool in_show_notice) const;
  // The map stat a reward entry counts toward; NONE for a missing entry.
  map_enum::stat_type get_stat_type(const stage_reward_data* in_entry) const;
  // Adds 1 to the "have" count of the entry's stat; false for NONE.
  bool check_add_map_stat_count(const stage_reward_data* in_entry) const;

  // --- story after a clear ---
  // Reserves the stage's story scene and comic.
  void add_story(const stage_data* in_stage);
  // Ignores -1, a tutorial without a story scene and one already done.
  void add_story_event(int32_t in_tutorial_index);
  // Ignores -1 and a comic already seen.
  void add_story_toon(int32_t in_story_index);
  // The reserved scene, or when none started the reserved comic.
  bool do_story();
  bool do_story_event();
  bool do_story_toon();
  int32_t story_event_reserved() const { return story_event_reserved_; }
  int32_t story_toon_reserved() const { return story_toon_reserved_; }
  // -1 for a tutorial without a story scene or event number.
  static int32_t get_story_scene_index(int32_t in_tutorial_index);
  static int32_t get_story_event_index(int32_t in_tutorial_index);
  std::string str_story_event(int32_t in_tutorial_index) const;
  std::string str_story_toon(int32_t in_story_index) const;

  // --- the current stage's node ---
  // Set by the node list when it builds the nodes and cleared when it
  // disposes them; the current stage marker reads it. Null once destroyed.
  engine::game_object* transform_current_stage() const { return transform_current_stage_.get(); }
  void set_transform_current_stage(engine::game_object* in_node) { transform_current_stage_ = in_node; }

  // --- filter ---
  bool is_proper_map_filter_type(map_enum::filter_type in_type) const;
  // Raises the stored filter, or stores DEFAULT when it is not proper here.
  bool refresh_map_filter();

  // --- texts, sprites, paths, background, field ---
  std::string str_stage_name(int32_t in_stage_index) const;
  std::string str_stage_name(const stage_data* in_stage) const;
  // "{name} {level text}"; a lv below 1 reads the progress, limited to 1..max.
  std::string str_stage_name_with_lv(int32_t in_stage_index, int32_t in_lv) const;
  std::string str_stage_name_with_lv(const stage_data* in_stage, int32_t in_lv) const;
  std::string str_battle_type(int32_t in_battle_type) const;
  std::string str_filter_name(map_enum::filter_type in_type) const;
  // Empty without a valid buff.
  std::string str_guild_stage_buff(const stage_data* in_stage) const;
  // "{all} {stat} +{value}%"; empty for stat -1 or a value of 0 or less.
  std::string str_guild_stage_buff(int32_t in_stat_index, float in_value) const;
  // "prefab/map/icon/boss" or ".../big_boss" for a boss monster entry; else empty.
  std::string get_path_enemy_icon(const stage_unit_data* in_entry) const;
  int32_t get_bg_index(const stage_data* in_stage) const;
  int32_t get_field_index(const stage_data* in_stage) const;
  int32_t get_field_index_slime(int32_t in_stage_index) const;

 private:
  // The stage select's type STAGE (PARTY is 1).
  static constexpr int32_t STAGE_SELECT_TYPE_STAGE = 0;

  map_mgr() = default;
  void show_clear_prev_stage_popup(const stage_data& in_stage, const std::string& in_title) const;
  // The confirm popup's answer: [stage index].
  void onMovePrevStage(const logic::enums::obj_list& in_list);
  int32_t progress_lv(int32_t in_stage_index) const;
  bool is_moved_on(const stage_data& in_stage) const;

  bool is_story_scene_pending(int32_t in_tutorial_index) const;

  engine::ref<engine::game_object> transform_current_stage_;
  util_enemy util_enemy_;
  util_exp util_exp_;
  util_gold util_gold_;
  util_reward util_reward_;
  int32_t last_played_stage_index_ = -1;
  int32_t prev_played_stage_index_ = -1;
  int32_t story_event_reserved_ = -1;
  int32_t story_toon_reserved_ = -1;
};

}  // namespace map
