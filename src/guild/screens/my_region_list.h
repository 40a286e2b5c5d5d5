/*
 * Splits the list into levels: list shows item rows drawn from item_data, a row refers to its
 * party_list, and that makes the party_item pictures. A stage index is handed down to the
 * pictures' list, which looks up the party itself, while clicks go to guild_mgr and not back
 * through the list. Widgets are held by engine::ref, and their accessors have nothing to return
 * until awake or init has found them.
 */
#pragma once
// The rows of the my-region popup: one per region the player holds, with
// its title, manage and give-up buttons, the region reward and the region's
// defence heroes in the order their slots were filled.
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/ref.h"
#include "engine/ui_graphic.h"
#include "guild/rules/guild_stage_info.h"
#include "guild/screens/region_mid.h"
#include "ui/list_view_controller_ui.h"
#include "ui/list_view_item.h"
#include "ui/pic_units.h"

namespace ns_guild::my_region::region {

// One defence hero's picture; a click opens the region popup on its party tab.
class party_item : public engine::component {
 public:
  static constexpr std::string_view TAG = "ns_guild.my_region.region.party_item";
  bool set_info(int32_t in_stage_index, int32_t in_hero_index);
  void onClick();
  ns_pic::pic_hero* pic() const { return pic_.get(); }
  int32_t hero_index() const { return hero_index_; }

 protected:
  void awake() override;

 private:
  engine::ref<ns_pic::pic_hero> pic_;
  // Stays -1 until set_info gets a valid region; onClick does nothing before that.
  int32_t stage_index_ = -1;
  int32_t hero_index_ = -1;
};

// Owns the pictures it instantiates: they are destroyed at the next successful start of set_info
// and when the list itself is destroyed.
class party_list : public engine::component {
 public:
  static constexpr std::string_view TAG = "ns_guild.my_region.region.party_list";
  static constexpr std::string_view ITEM_TEMPLATE = "prefab/ui/guild_my_region/party_item";
  bool set_info(int32_t in_stage_index);
  const std::vector<engine::ref<party_item>>& items() const { return items_; }

 protected:
  void on_destroy() override { clear(); }

 private:
  void clear();
  static void place_at(engine::game_object& io_pic, int in_index);
  std::vector<engine::ref<party_item>> items_;
};

class item_data : public ListView::ListViewItemInspectorData {
 public:
  explicit item_data(guild_stage_info_ptr in_info) : guild_stage_info_(std::move(in_info)) {}
  const guild_stage_info* info() const { return guild_stage_info_.get(); }
  // An empty pointer gives -1, the same value a row without data reports.
  int32_t stage_index() const { return guild_stage_info_ ? guild_stage_info_->stage_index() : -1; }

 private:
  guild_stage_info_ptr guild_stage_info_;
};

// Keeps no region state beyond data_, so refresh can redraw the row for whatever region it is
// given; the two partial refreshes redraw just the heroes or the reward button.
class item : public ListView::ListViewItem<item_data> {
 public:
  static constexpr std::string_view TAG = "ns_guild.my_region.region.item";
  bool init() override;
  bool refresh() override;
  bool refresh_party();
  bool refresh_stage_reward();
  void onRewardTakeClick();
  void onManageClick();
  void onGiveUpClick();
  engine::text* txt_title() const { return txt_title_.get(); }
  engine::text* txt_manage_btn_title() const { return txt_manage_btn_title_.get(); }
  party_list* party() const { return party_list_.get(); }
  reward_take* reward() const { return reward_take_.get(); }

 protected:
  void awake() override { init(); }

 private:
  int32_t row_stage_index() const;
  engine::ref<engine::text> txt_title_;
  engine::ref<engine::text> txt_manage_btn_title_;
  engine::ref<party_list> party_list_;
  engine::ref<reward_take> reward_take_;
};

// The refresh methods redraw rows already shown and do not check again which regions are held.
// After a region is won or lost, make_items has to run to add or drop its row.
class list : public ListView::ListViewControllerUI_V<item_data, item> {
 public:
  static constexpr std::string_view TAG = "ns_guild.my_region.region.list";
  static constexpr std::string_view ITEM_TEMPLATE = "prefab/ui/guild_my_region/region_item";

  bool make_items();
  void refresh_stage_reward();
  // A negative index redraws every shown row.
  void refresh_party(int32_t in_stage_index);
  void refresh_party_all() { refresh_party(-1); }
  item* get_item_using_stage_index(int32_t in_stage_index);
  std::vector<item*> shown_items();
};

int register_item_templates();

}  // namespace ns_guild::my_region::region
