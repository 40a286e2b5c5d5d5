#pragma once
// The dungeons' single manager: the four definitions (built in code when it
// is first used), their names, pictures, preview paths and experience, the
// entry payment when a dungeon battle reaches its ready state, and the events
// through which the select popup, its level chooser and the requests talk.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "arena/dungeon/util_dungeon_data.h"
#include "arena/dungeon/util_exp.h"
#include "engine/sprite.h"
#include "frame/multicast_event.h"

namespace map {
class stage_exp_data;
}

namespace ns_dungeon {

class dungeon_mgr {
 public:
  static constexpr std::string_view TAG = "ns_dungeon.dungeon_mgr";
  static constexpr const char* BTN_SPRITE = "dungeon_btn-{0}";
  static constexpr const char* ENTER_REASON = "dungeon_enter";

  static dungeon_mgr& instance();
  dungeon_mgr(const dungeon_mgr&) = delete;
  dungeon_mgr& operator=(const dungeon_mgr&) = delete;

  multicast_event<void(int32_t)> event_dungeon_enter;
  multicast_event<void(int32_t)> event_dungeon_select;
  multicast_event<void(int32_t)> event_dungeon_lv_left_click;
  multicast_event<void(int32_t)> event_dungeon_lv_right_click;
  multicast_event<void()> event_refresh_packet_receive;
  multicast_event<void()> event_key_refresh;

  // False for scene -1 or when nobody listens.
  bool dispatch_dungeon_enter(int32_t in_scene_index) { return dispatch_scene(event_dungeon_enter, in_scene_index); }
  bool dispatch_dungeon_select(int32_t in_scene_index) { return dispatch_scene(event_dungeon_select, in_scene_index); }
  bool dispatch_dungeon_lv_left_click(int32_t in_scene_index) {
    return dispatch_scene(event_dungeon_lv_left_click, in_scene_index);
  }
  bool dispatch_dungeon_lv_right_click(int32_t in_scene_index) {
    return dispatch_scene(event_dungeon_lv_right_click, in_scene_index);
  }
  bool dispatch_refresh_packet_receive() { return event_refresh_packet_receive.dispatch(); }
  bool dispatch_key_refresh() { return event_key_refresh.dispatch(); }

  // Opens DUNGEON_SELECT with [scene]; -1 lets the popup choose.
  bool show_select_popup(int32_t in_scene_index) const;

  const dungeon_data* get_data(int32_t in_scene_index) const { return util_data_.get_item(in_scene_index); }
  // The definition's max level; -1 for a dungeon without one.
  int32_t get_max_lv(int32_t in_scene_index) const;
  const std::vector<int32_t>& get_index_list() const { return util_data_.get_index_list(); }
  // None for a negative stage or one bound to no dungeon.
  const dungeon_data* get_data_using_stage_index(int32_t in_stage_index) const {
    return util_data_.get_item_using_stage_index(in_stage_index);
  }
  int32_t get_stage_index(int32_t in_scene_index) const;
  bool set_stage_index(int32_t in_scene_index, int32_t in_stage_index);

  std::string str_name(int32_t in_scene_index) const;
  std::string str_name_with_lv(int32_t in_scene_index, int32_t in_lv) const;
  static std::string str_name_with_lv(const std::string& in_name, int32_t in_lv);
  std::string get_path_overview_bg(int32_t in_scene_index) const;
  std::string get_path_overview_field(int32_t in_scene_index) const;
  // "dungeon_btn-{scene}" of the COMMON atlas; none for a negative scene.
  static engine::sprite_ptr get_btn_sprite(int32_t in_scene_index);

  int32_t get_exp(int32_t in_scene_index, int32_t in_lv) const { return util_exp_.get_exp(in_scene_index, in_lv); }
  // The level's experience times the ratio, a half to the even neighbour, at least 1.
  int32_t get_exp_given(int32_t in_scene_index, int32_t in_lv, float in_ratio) const;
  // That experience shared over the scene's party; none outside a battle with my team.
  std::shared_ptr<map::stage_exp_data> add_exp(int32_t in_scene_index, int32_t in_lv, float in_ratio) const;

  // The dungeon's world map stage is playable (else, asked, the map offers to
  // move to the stage that opens it); false without a definition.
  bool check_clear_prev_stage(int32_t in_scene_index, bool in_show_popup) const;

  // The entry of the current scene: 200 star stones after a direct entry,
  // else the dungeon's free key, else one of the shared entry count.
  bool admission_fee_sub();

  bool set_viewing_scene(int32_t in_scene_index);
  void reset_viewing_scene() { viewing_scene_index_ = -1; }
  int32_t viewing_scene_index() const { return viewing_scene_index_; }
  bool is_direct_enter() const { return is_direct_enter_; }
  void set_is_direct_enter(bool in_value) { is_direct_enter_ = in_value; }
  bool use_key() const { return use_key_; }
  void set_use_key(bool in_value) { use_key_ = in_value; }

  // The names and info texts again (a language change). 1.
  int reset_str() { return util_data_.reset_str(); }

  util_dungeon_data& util_data() { return util_data_; }

 private:
  dungeon_mgr() { util_data_.init(); }
  static bool dispatch_scene(multicast_event<void(int32_t)>& io_event, int32_t in_scene_index) {
    return in_scene_index != -1 && io_event.dispatch(in_scene_index);
  }

  util_dungeon_data util_data_;
  util_exp util_exp_;
  int32_t viewing_scene_index_ = -1;
  bool is_direct_enter_ = false;
  bool use_key_ = false;
};

}  // namespace ns_dungeon
