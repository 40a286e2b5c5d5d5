#pragma once
// The stage editor's one shared state: the selected stage, the caption
// filter, the language-loaded flag and four clipboards, with the events that
// join the control panel and its tabs to the stage view, and the operations
// on the whole stage table.
//
// A clipboard holds the bytes of a one-stage table as the stage file writer
// makes them; a paste reads them back through the stage file reader, so a
// paste never shares objects with the stage copied and can be repeated.
// Every copy empties all four first, so only the last copy's is ever filled.
// Operations answer 1 when done and 0 when refused; a refusal changes
// nothing (a refused copy has already emptied the clipboards).
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "frame/multicast_event.h"
#include "tools/map_tool/map_tool_enum.h"
#include "world_map/stage_data.h"

namespace ns_map_tool {

class map_tool_mgr {
 public:
  using filter_type = map_tool_enum::filter_type;
  using bytes = std::optional<std::vector<uint8_t>>;

  static map_tool_mgr& instance();
  map_tool_mgr(const map_tool_mgr&) = delete;
  map_tool_mgr& operator=(const map_tool_mgr&) = delete;

  multicast_event<void()> event_stage_add;
  multicast_event<void()> event_stage_add_and_paste;
  multicast_event<void()> event_stage_remove;
  multicast_event<void()> event_stage_reset;
  multicast_event<void()> event_stage_select;
  // Source and destination index.
  multicast_event<void(int32_t, int32_t)> event_stage_connect;
  multicast_event<void(int32_t, int32_t)> event_stage_disconnect;
  multicast_event<void()> event_name_refresh;
  // The stage index in each of the events below; -1 for all in the filter's.
  multicast_event<void(int32_t)> event_battle_type_select;
  multicast_event<void()> event_stage_refresh;
  multicast_event<void(int32_t)> event_stage_item_refresh;
  multicast_event<void(int32_t)> event_enemy_refresh;
  multicast_event<void(int32_t)> event_reward_refresh;
  multicast_event<void(int32_t)> event_filter_refresh;

  // --- state ---
  int32_t select_index() const { return select_index_; }
  // Stores the index and raises event_stage_select.
  void set_select_index(int32_t in_index);
  // The stage list sets the field without the event (it raises it itself).
  void set_select_index_silently(int32_t in_index) { select_index_ = in_index; }
  filter_type get_filter_type() const { return filter_type_; }
  // Stores the filter and raises event_filter_refresh(-1), also when unchanged.
  void set_filter_type(filter_type in_type);
  bool is_lang_loaded() const { return is_lang_loaded_; }
  void set_is_lang_loaded(bool in_value) { is_lang_loaded_ = in_value; }
  // The selected stage's record; null when none is selected or it is absent.
  ::map::stage_data_ptr select_stage_data() const;

  // --- dispatchers: 0 when nobody listens or an index is negative ---
  int dispatch_stage_add() const;
  int dispatch_stage_add_and_paste() const;
  int dispatch_stage_remove() const;
  int dispatch_stage_reset() const;
  int dispatch_stage_select() const;
  int dispatch_stage_connect(int32_t in_src_index, int32_t in_dest_index) const;
  int dispatch_stage_disconnect(int32_t in_src_index, int32_t in_dest_index) const;
  int dispatch_name_refresh() const;
  int dispatch_battle_type_select(int32_t in_stage_index) const;
  int dispatch_stage_refresh() const;
  int dispatch_stage_item_refresh(int32_t in_stage_index) const;
  int dispatch_enemy_refresh(int32_t in_stage_index) const;
  int dispatch_reward_refresh(int32_t in_stage_index) const;
  // Passes any index on (-1 is every item).
  int dispatch_filter_refresh(int32_t in_stage_index) const;

  // --- the stage file ---
  // Writes the table; "저장 완료" on success.
  int save() const;
  // Reads the saved table (the packaged one when none is saved); on success
  // nothing is selected and event_stage_refresh is raised.
  int load();

  // --- clipboards ---
  void reset_copy_data();
  bool has_copy_data() const { return copy_data_.has_value(); }
  bool has_copy_enemy_data() const { return copy_enemy_data_.has_value(); }
  bool has_copy_reward_data() const { return copy_reward_data_.has_value(); }
  bool has_copy_guild_data() const { return copy_guild_data_.has_value(); }
  int copy(int32_t in_stage_index);
  int copy_enemy(int32_t in_stage_index);
  int copy_enemy_list(int32_t in_stage_index);
  int copy_reward(int32_t in_stage_index);
  int copy_reward_list(int32_t in_stage_index);
  int copy_guild(int32_t in_stage_index);
  int paste(int32_t in_stage_index);
  int paste_enemy(int32_t in_stage_index);
  int paste_enemy_list(int32_t in_stage_index);
  int paste_reward(int32_t in_stage_index);
  int paste_reward_list(int32_t in_stage_index);
  int paste_guild(int32_t in_stage_index);

  // --- links; the table shows the refusal notices ---
  int connect_item(int32_t in_src_index, int32_t in_dest_index);
  int disconnect_item(int32_t in_src_index, int32_t in_dest_index);

  // --- counts and series ---
  // While one lives, the reward counts below come from one walk over the
  // table (a batch of captions counts once); nothing may edit the table then.
  class reward_count_batch {
   public:
    reward_count_batch() { ++instance().batch_depth_; }
    ~reward_count_batch();
    reward_count_batch(const reward_count_batch&) = delete;
    reward_count_batch& operator=(const reward_count_batch&) = delete;
  };
  // Reward entries of that type and index over every stage; -1 for type -1
  // or a negative index.
  int get_reward_count(int32_t in_reward_type, int32_t in_reward_index) const;
  std::string str_reward_count(int32_t in_reward_type, int32_t in_reward_index) const;
  static int get_reward_count_internal(const ::map::stage_data* in_stage_data, int32_t in_reward_type,
                                       int32_t in_reward_index);
  // The number of trophies in that random-trophy list; empty when there is no such list.
  std::string str_trophy_count(int32_t in_trophy_list_index) const;
  // What a clear gives at stage level 1 and what one stage level adds; -1
  // for no stage (and for a start below enemy level 1).
  static int get_exp_start(const ::map::stage_data* in_stage_data);
  static int get_exp_add(const ::map::stage_data* in_stage_data);
  static int get_gold_start(const ::map::stage_data* in_stage_data);
  static int get_gold_add(const ::map::stage_data* in_stage_data);
  // Stages whose story event (tutorial index) or story comic is the given
  // one; -1 (text: empty) for -1.
  int get_story_event_count(int32_t in_index) const;
  std::string str_story_event_count(int32_t in_index) const;
  int get_story_toon_count(int32_t in_index) const;
  std::string str_story_toon_count(int32_t in_index) const;

 private:
  map_tool_mgr() = default;
  int copy_into(bytes& out_clipboard, int32_t in_stage_index);
  // Reads the clipboard, lets the step copy into the target, then raises the
  // select and item refresh events.
  template <class Step>
  int paste_from(const bytes& in_clipboard, int32_t in_stage_index, Step in_step);
  template <class Field>
  int count_stages(int32_t in_index, Field in_field) const;

  std::optional<std::unordered_map<int64_t, int>> batch_counts_;
  int batch_depth_ = 0;
  bytes copy_data_;
  bytes copy_enemy_data_;
  bytes copy_reward_data_;
  bytes copy_guild_data_;
  int32_t select_index_ = -1;
  filter_type filter_type_ = filter_type::NONE;
  bool is_lang_loaded_ = false;
};

}  // namespace ns_map_tool
