#pragma once
// The REWARD tab's views: a horizontal list of the stage's rewards, each with
// its picture (normal colours or grey) and its name with the level line.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/ref.h"
#include "engine/ui_graphic.h"
#include "goods/reward_pic_host.h"
#include "ui/list_view_controller_ui.h"
#include "ui/list_view_item.h"
#include "world_map/stage_list_part.h"
#include "world_map/stage_reward_list.h"

namespace map::stage_select::stage::part_reward {

class item : public ListView::ListViewItem<item_data> {
 public:
  static constexpr std::string_view TAG = "map.stage_select.stage.reward.item";
  // The child the reward picture is made under.
  static constexpr std::string_view PIC_ANCHOR = "pic";

  void dispose() override;
  bool init() override;
  bool refresh() override;
  bool set_pic(const ns_reward::reward_data_ptr& in_reward);
  bool set_reward();
  const ns_reward::pic_host& pic() const { return pic_; }

  // "{0}\n({1})" with the name and the level line, the line alone without a name.
  static std::string str_name_and_lv(const std::string& in_name, const std::string& in_lv);

 private:
  engine::ref<engine::text> txt_show_;
  ns_reward::pic_host pic_;
};

class list : public ListView::ListViewControllerUI_H<item_data, item> {
 public:
  static constexpr std::string_view TAG = "map.stage_select.stage.part_reward.list";
  static constexpr std::string_view ITEM_TEMPLATE = "prefab/ui/stage_select/reward_item";

  // Refills the list; false for a scene without stage rewards (neither GAME,
  // a dungeon nor a dark eye).
  bool remake_items(int32_t in_scene_index, int32_t in_stage_index);
};

class part_reward : public list_part<list> {
 public:
  static constexpr std::string_view TAG = "map.stage_select.stage.reward.reward";

  // [scene, stage]: rebuilt on every refresh.
  bool refresh(const logic::enums::obj_list& in_obj_list) override;
};

// The item template; 1 when it was registered now.
int register_item_template();

}  // namespace map::stage_select::stage::part_reward
