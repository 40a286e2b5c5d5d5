#pragma once
// The parts of the making screen: the make-count selector, the ingredient
// row and its slots, and the reward panel with its two descriptions.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/component.h"
#include "engine/ref.h"
#include "engine/ui_graphic.h"
#include "engine/ui_input_field.h"
#include "frame/multicast_event.h"
#include "goods/reward_data.h"
#include "goods/reward_pic_host.h"
#include "abilities/unit_stat_data.h"
#include "items/obj_make_data.h"

#include "ui/pic_items.h"

namespace ns_obj_make {

class obj_make_info;

// The make count: 1 to start; a typed count has no upper bound, the max
// button takes what the holdings allow (at most 999).
class make_count : public engine::component {
 public:
  static constexpr std::string_view TAG = "ns_obj_make.make_count";
  static constexpr int32_t MAX_COUNT_LIMIT = 999;

  multicast_event<void(int32_t)> event_refresh;

  // Shown only for a recipe whose conditions are all goods conditions.
  void set_info(const obj_make_data* in_recipe);
  void reset();
  int32_t count() const { return count_; }
  int32_t max_count() const { return max_count_; }

  void onCountInput(const std::string& in_text);
  void onMaxClick();
  void onBgClick();

 protected:
  void awake() override;

 private:
  void show_count();

  engine::ref<engine::input_field> input_;
  int32_t count_ = -1;
  int32_t max_count_ = -1;
  bool is_showing_ = false;
};

// One ingredient: an equipment slot the player fills, or goods the recipe consumes.
class slot : public engine::component {
 public:
  static constexpr std::string_view TAG = "ns_obj_make.slot";
  static constexpr float PIC_SCALE = 0.869f;

  engine::game_object* get_game_obj() const { return owner(); }
  void set_info(int32_t in_obj_make_index, int32_t in_slot_index, int32_t in_reward_type, int32_t in_reward_index,
                int64_t in_reward_value, bool in_has_condition, bool in_is_end);
  void onClick();

  int32_t obj_make_index() const { return obj_make_index_; }
  void set_obj_make_index(int32_t in_value) { obj_make_index_ = in_value; }
  int32_t slot_index() const { return slot_index_; }
  void set_slot_index(int32_t in_value) { slot_index_ = in_value; }
  const ns_reward::reward_data_ptr& reward() const { return reward_full_data_; }
  bool is_have_condition() const { return is_have_condition_; }

 protected:
  void awake() override;

 private:
  void set_equipment(int32_t in_inventory_index, bool in_is_end);

  engine::ref<ns_pic::pic_equipment> pic_equipment_;
  engine::ref<engine::text> txt_add_;
  ns_reward::pic_host pic_;
  int32_t obj_make_index_ = -1;
  int32_t slot_index_ = -1;
  ns_reward::reward_data_ptr reward_full_data_;
  bool is_have_condition_ = false;
};

// The slot row: the recipe's equipment slots, then one slot per goods condition.
class ingredient : public engine::component {
 public:
  static constexpr std::string_view TAG = "ns_obj_make.ingredient";

  void set_info(const obj_make_data* in_recipe, const obj_make_info* in_job, int32_t in_make_count);
  const std::vector<slot*>& items() const { return items_; }

 private:
  void reset();
  void make(int32_t in_obj_make_index, int32_t in_slot_index, int32_t in_reward_type, int32_t in_reward_index,
            int64_t in_reward_value, bool in_has_condition, bool in_is_end);

  std::vector<slot*> items_;
};

// The reward of a non-equipment recipe: its amount for the make count.
class reward_normal : public engine::component {
 public:
  bool set_info(const ns_reward::reward_data* in_reward, int32_t in_make_count);

 protected:
  void awake() override;

 private:
  engine::ref<engine::text> txt_desc_;
};

// The reward of an equipment recipe: the item's stat ranges.
class reward_equipment : public engine::component {
 public:
  static constexpr std::string_view TAG = "ns_obj_make.reward_equipment";

  bool set_info(int32_t in_equipment_index);
  size_t stat_count() const { return items_.size(); }

 private:
  void reset();
  void add_row(const ns_unit::stat_minmax_data& in_stat, bool in_is_add_stat);

  std::vector<engine::game_object*> items_;
};

// The reward panel: picture, description, remaining time, end mark, take button.
class reward : public engine::component {
 public:
  static constexpr std::string_view TAG = "ns_obj_make.reward";
  static constexpr float DISABLED_ALPHA = 0.7f;

  void set_info(const obj_make_data* in_recipe, const obj_make_info* in_job, int32_t in_make_count);
  void set_time(const obj_make_info* in_job);
  void onPicClick();
  bool is_take_enabled() const { return is_take_enabled_; }

 protected:
  void awake() override;

 private:
  void reset();
  void set_take_button(bool in_is_enabled);

  engine::ref<reward_normal> reward_normal_;
  engine::ref<reward_equipment> reward_equipment_;
  engine::ref<engine::text> txt_time_;
  engine::ref<engine::game_object> txt_end_;
  engine::ref<engine::game_object> btn_take_;
  ns_reward::pic_host pic_;
  ns_reward::reward_data_ptr reward_data_;
  int32_t obj_make_index_ = -1;
  bool is_take_enabled_ = false;
};

// The object trees of the parts, for the screen's builder, which places
// them; the reward panel lays its parts out in a box of REWARD_SIZE.
inline constexpr engine::vec2 REWARD_SIZE{340.0f, 230.0f};
engine::game_object* build_make_count(engine::game_object& in_parent);
engine::game_object* build_ingredient(engine::game_object& in_parent);
engine::game_object* build_reward(engine::game_object& in_parent);

}  // namespace ns_obj_make
