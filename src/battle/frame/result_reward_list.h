#pragma once
// The rewards a battle gave, as its result popup lists them: one card per
// reward in input order, collection flags left out; a click opens the
// reward's overview. The list also points a running tutorial at the first
// card of the reward type it asks for.
#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/ref.h"
#include "engine/ui_graphic.h"
#include "frame/component_custom_callback.h"
#include "goods/reward_data.h"
#include "goods/reward_pic.h"
#include "ui/tutorial_enum.h"

namespace ns_scene_ingame::result::reward {

class item : public engine::component {
 public:
  static constexpr std::string_view TAG = "scene_ingame.result_clear.reward.item";
  static constexpr float PIC_SCALE = 0.661f;

  using reward_ptr = std::shared_ptr<ns_reward::reward_full_data>;

  void set_parts(engine::game_object* in_pic_obj_transform, engine::text* in_txt) {
    pic_obj_transform_ = in_pic_obj_transform;
    txt_ = in_txt;
  }
  // Keeps the reward's result form, loads its picture and writes its text.
  bool set_info(const reward_ptr& in_reward_data);
  void onClick();
  int32_t reward_type() const { return reward_data_ ? reward_data_->type() : -1; }
  const reward_ptr& reward_data() const { return reward_data_; }
  ns_reward::pic_reward_abstract* pic() const { return pic_.get(); }

 private:
  void onPicLoadComplete(const std::string& in_path);

  engine::ref<engine::game_object> pic_obj_transform_;
  engine::ref<engine::text> txt_;
  engine::ref<ns_reward::pic_reward_abstract> pic_;
  reward_ptr reward_data_;
};

class list : public ns_custom::callback::ComponentCustomCallback {
 public:
  static constexpr std::string_view TAG = "scene_ingame.result_clear.reward.list";

  void set_prefab_item(std::string in_path) { prefab_item_ = std::move(in_path); }
  bool add_event() override;
  void dispose() override;
  // Rebuilds the cards; false without template or for an empty input.
  bool set_info(const std::vector<item::reward_ptr>& in_reward_items);
  const std::vector<engine::ref<item>>& items() const { return items_; }
  void onTutoStateChange(ns_tutorial::tutorial_enum::state::value in_state, const std::any& in_info);

 protected:
  void awake() override;

 private:
  void destroy_items();

  std::string prefab_item_;
  std::vector<engine::ref<item>> items_;
};

}  // namespace ns_scene_ingame::result::reward
