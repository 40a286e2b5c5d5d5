#pragma once
// ns_map_tool::stage_item: one stage on the editor's map. Its tint shows
// selection (blue) and whether the stage is linked at all (white, else red);
// its caption follows the editor's filter, beside the boss icon, one reward
// picture and the flag of a stage giving the map flag. A left click selects it (through
// event_click), a right click links the selected stage to it or removes
// that link, and a left-button drag moves it, storing the stage's position
// when the drag ends.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/color.h"
#include "engine/ref.h"
#include "engine/ui_event_system.h"
#include "frame/multicast_event.h"
#include "frame/template_slot.h"
#include "goods/reward_pic_host.h"
#include "tools/map_tool/map_tool_enum.h"
#include "world_map/stage_data.h"

namespace engine {
class image;
class rect_transform;
class text;
}  // namespace engine

namespace ns_map_tool {

// The click side; the drag side is stage_item_drag on the same object.
class stage_item : public engine::pointer_click_handler {
 public:
  static constexpr std::string_view TAG = "ns_map_tool.stage_item";
  static constexpr engine::color SELECTED{0.0f, 0.0f, 1.0f, 1.0f};
  static constexpr engine::color LINKED{1.0f, 1.0f, 1.0f, 1.0f};
  static constexpr engine::color UNLINKED{1.0f, 0.0f, 0.0f, 1.0f};
  static constexpr float REWARD_SCALE = 0.517f;
  // The children the boss icon, the reward picture and the flag are made under.
  static constexpr std::string_view ENEMY = "enemy";
  static constexpr std::string_view REWARD = "reward";
  static constexpr std::string_view FLAG = "flag";

  multicast_event<void(stage_item*)> event_click;
  multicast_event<void(int32_t)> event_line_redraw;

  void set_parts(engine::image* in_img, engine::rect_transform* in_rect, engine::text* in_txt_info);
  // Stores the stage (shared with the table) and refreshes the item.
  void set_stage_data(::map::stage_data_ptr in_stage_data);
  const ::map::stage_data_ptr& stage_data() const { return stage_data_; }
  int32_t index() const { return stage_data_ ? stage_data_->index() : -1; }
  bool is_connected() const { return stage_data_ && stage_data_->is_connected_anything(); }
  engine::rect_transform* rect() const { return rect_; }

  int dispatch_click();
  int dispatch_line_redraw();
  // Filter, kind picture, boss icon, reward picture, flag, then the tint;
  // 0 without a stage.
  int refresh();
  // The filter's reward picture, then its caption.
  int set_filter(map_tool_enum::filter_type in_filter_type);
  // The picture of the stage's kind (a normal stage: its battle type; dark
  // eye and holly stages: an object of their own behind the rest); 1 when set.
  int refresh_stage_type();
  // The first boss entry's icon, loaded asynchronously; 1 when asked for.
  int refresh_enemy();
  // The reward entries by stage level: the first (in_is_force), else the first
  // the world map shows without a flag; 1 when a picture was asked for.
  int refresh_reward(bool in_is_force);
  // A normal stage's region reward, or its mining reward of slot 0..4.
  int refresh_reward_guild();
  int refresh_reward_mining(int in_mining_type);
  // The flag, when any reward entry is the map flag; 1 when asked for.
  int refresh_flag();
  engine::game_object* enemy() const { return enemy_.get(); }
  engine::game_object* flag() const { return flag_.get(); }
  engine::game_object* game_obj_stage() const { return game_obj_stage_.get(); }
  const ns_reward::pic_host& pic_reward() const { return pic_reward_; }
  int set_text_info(map_tool_enum::filter_type in_filter_type);
  int select();
  int unselect();
  const engine::color& tint() const;

  int get_enemy_count_normal() const;
  int get_enemy_count_elite() const;
  int get_enemy_count_boss() const;
  int get_enemy_count_etc() const;
  std::string str_reward() const;
  std::string str_story() const;
  // The region reward's and a mining slot's (0..4) name and amount, for a
  // normal stage; "" otherwise.
  std::string str_guild_stage_reward() const;
  std::string str_mining_reward(int in_mining_type) const;
  // "{stat} {percent}%" while the buff is set and above 0; "" otherwise.
  std::string str_guild_buff() const;

  bool takes_button(engine::key_code in_button) const override {
    return in_button == engine::key_code::mouse0 || in_button == engine::key_code::mouse1;
  }
  void on_pointer_click(const engine::pointer_event_data& in_data) override;

  // --- drags, from stage_item_drag ---
  bool is_drag() const { return is_drag_; }
  void begin_drag(const engine::pointer_event_data& in_data);
  void drag(const engine::pointer_event_data& in_data);
  void end_drag(const engine::pointer_event_data& in_data);

 protected:
  void on_destroy() override;

 private:
  std::string caption(map_tool_enum::filter_type in_filter_type) const;
  void right_click();
  const ::map::stage_guild_data* region() const;
  template <class Pred>
  int count_enemies(Pred in_pred) const;
  int show_reward(const ns_reward::reward_data_ptr& in_reward);
  engine::game_object* part(std::string_view in_name) const;

  engine::image* img_ = nullptr;
  engine::rect_transform* rect_ = nullptr;
  engine::text* txt_info_ = nullptr;
  ::map::stage_data_ptr stage_data_;
  ns_factory::template_slot enemy_;
  ns_factory::template_slot flag_;
  ns_factory::template_slot game_obj_stage_;
  ns_reward::pic_host pic_reward_;
  bool is_drag_ = false;
};

// Hands the item's drags to it (a component takes one handler role).
class stage_item_drag : public engine::drag_handler {
 public:
  void on_begin_drag(const engine::pointer_event_data& in_data) override;
  void on_drag(const engine::pointer_event_data& in_data) override;
  void on_end_drag(const engine::pointer_event_data& in_data) override;

 private:
  stage_item* item();
};

}  // namespace ns_map_tool
