#pragma once
// The HUD's list of what the kills dropped in this battle: one entry per
// reward type and index in order of first appearance, counts summed. The
// fire mountain and martin dungeons show the same list, the slime dungeon
// one without merging.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ref.h"
#include "frame/component_custom_callback.h"
#include "goods/reward_data.h"
#include "goods/reward_slot.h"

namespace ns_scene_dungeon_boss {

class reward_item : public engine::component {
 public:
  static constexpr std::string_view TAG = "ns_scene_dungeon_boss.reward_item";

  void set_slot(ns_reward::slot* in_slot) { slot_ = in_slot; }
  bool set_info(const ns_reward::reward_data* in_data);
  bool refresh_slot();
  bool add_value(int64_t in_value);
  engine::game_object* get_game_obj() const { return owner(); }

  int32_t reward_type() const { return reward_type_; }
  int32_t reward_index() const { return reward_index_; }
  int64_t reward_value() const { return reward_value_; }

 protected:
  void awake() override;

 private:
  engine::ref<ns_reward::slot> slot_;
  int32_t reward_type_ = -1;
  int32_t reward_index_ = -1;
  int64_t reward_value_ = -1;
};

class reward_list : public ns_custom::callback::ComponentCustomCallback {
 public:
  static constexpr std::string_view TAG = "ns_scene_dungeon_boss.reward_list";

  void set_prefab_item(std::string in_path) { prefab_item_ = std::move(in_path); }
  // Off: every reward taken gets an entry of its own (the slime dungeon's list).
  void set_merges(bool in_merges) { merges_ = in_merges; }
  bool add_event() override;
  bool remove_event() override;
  void onRewardTakeSucc(const std::shared_ptr<ns_reward::reward_full_data>& in_reward);
  reward_item* get_item(const ns_reward::reward_data* in_data) const;
  bool add_item(const ns_reward::reward_data* in_data);
  // Every entry destroyed; the list stays, empty.
  void reset() { dispose_items(false); }
  const std::vector<engine::ref<reward_item>>* items() const { return items_.get(); }

 protected:
  void awake() override;
  void on_destroy() override;

 private:
  void dispose_items(bool in_drop_list);

  std::string prefab_item_;
  bool merges_ = true;
  std::unique_ptr<std::vector<engine::ref<reward_item>>> items_;
};

}  // namespace ns_scene_dungeon_boss
