#pragma once
// The my-region popup (GUILD_MY_REGION): the regions the player holds, each
// with its reward, its defence heroes, manage and give-up; a button takes
// every region's reward at once. Owner changes rebuild the list, reward
// ticks redraw the rewards, party changes the heroes.
#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/ref.h"
#include "engine/ui_graphic.h"
#include "guild/screens/my_region_list.h"
#include "ui/part_abstract.h"
#include "guild/screens/one_tab_popup.h"

namespace ns_guild::my_region {

class guild_my_region : public menu::one_tab_popup {
 public:
  static constexpr std::string_view TAG = "ns_guild.my_region.guild_my_region";
  enum type : int32_t { REGION = 0 };
  guild_my_region() : one_tab_popup("item_region", "GUILD_MY_REGION", "region") {}
};

}  // namespace ns_guild::my_region

namespace ns_guild::my_region::region {

class part_region : public part_abstract {
 public:
  static constexpr std::string_view TAG = "ns_guild.my_region.region.part_region";
  void init() override;
  bool refresh(const logic::enums::obj_list& in_obj_list) override;
  void onRewardTakeAll();
  list* view() const { return list_.get(); }
  engine::text* txt_help() const { return txt_help_.get(); }
  engine::game_object* btn_take_reward_all() const { return btn_take_reward_all_; }
  bool need_refresh() const { return need_refresh_; }

 protected:
  bool add_event() override;

 private:
  void onStageRewardRefresh(int32_t in_stage_index);
  void onPartyRefresh(int32_t in_stage_index);
  void onRefresh(int32_t in_stage_index);
  void refresh_help();
  void refresh_take_all();

  engine::ref<engine::text> txt_help_;
  engine::ref<list> list_;
  engine::game_object* btn_take_reward_all_ = nullptr;
  bool need_refresh_ = true;
};

}  // namespace ns_guild::my_region::region
