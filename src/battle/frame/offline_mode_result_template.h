#pragma once
// The idle stay's result popup (OFFLINE_MODE_RESULT) is a world map popup
// showing the battle result's reward and unit lists; this folder sees both,
// so it builds the template and gives the popup its lists.
#include <cstdint>
#include <string_view>

#include "battle/frame/result_reward_list.h"
#include "battle/frame/result_unit_list.h"
#include "engine/component.h"
#include "engine/ref.h"
#include "world_map/offline_mode_result.h"

namespace ns_scene_ingame::result {

// The popup's two lists over the battle result's lists, without grow buttons.
class offline_mode_lists : public engine::component, public ns_offline_mode::result_lists {
 public:
  static constexpr std::string_view ITEM_REWARD = "prefab/offline_mode/result/reward_item";
  static constexpr std::string_view ITEM_UNIT = "prefab/offline_mode/result/unit_item";
  static constexpr std::string_view ITEM_HERO = "prefab/offline_mode/result/hero_item";
  static constexpr std::string_view ITEM_SOLDIER = "prefab/offline_mode/result/soldier_item";

  void set_lists(reward::list* in_rewards, unit::list* in_units) {
    rewards_ = in_rewards;
    units_ = in_units;
  }
  bool set_reward(int32_t in_gold) override;
  bool set_unit(int32_t in_scene_index) override;
  reward::list* rewards() const { return rewards_.get(); }
  unit::list* units() const { return units_.get(); }

 private:
  engine::ref<reward::list> rewards_;
  engine::ref<unit::list> units_;
};

// The popup's template and its item templates; the number registered now.
int register_offline_mode_result_templates();

}  // namespace ns_scene_ingame::result
