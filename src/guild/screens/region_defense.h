#pragma once
// The DEFENSE sub-tab of the guild region panel: the region's defence heroes
// in a horizontal list. The player's own defenders open the hero manage
// popup; another player's cannot be clicked. Records that arrive before the
// list view is initialised wait until it is.
#include <cstdint>
#include <string_view>

#include "engine/ref.h"
#include "parties/party_data.h"
#include "ui/list_view_controller_ui.h"
#include "ui/list_view_item.h"
#include "ui/part_abstract.h"
#include "ui/pic_units.h"

namespace ns_guild::select::stage::defense {

class item_data : public ListView::ListViewItemInspectorData {
 public:
  item_data(ns_party::party_data in_data, int32_t in_team) : party_data_(std::move(in_data)), team_(in_team) {}
  const ns_party::party_data& party_data() const { return party_data_; }
  int32_t team() const { return team_; }

 private:
  ns_party::party_data party_data_;
  int32_t team_ = -1;
};

class item : public ListView::ListViewItem<item_data> {
 public:
  static constexpr std::string_view TAG = "ns_guild.select.stage.defense.item";
  bool init() override;
  bool refresh() override;
  void onClick();
  ns_pic::pic_hero* pic() const { return pic_.get(); }

 protected:
  void awake() override { init(); }

 private:
  engine::ref<ns_pic::pic_hero> pic_;
};

class list : public ListView::ListViewControllerUI_H<item_data, item> {
 public:
  static constexpr std::string_view TAG = "ns_guild.select.stage.defense.list";
  static constexpr std::string_view ITEM_TEMPLATE = "prefab/ui/guild_select/defense_item";

  bool Init() override;
  bool make_items(const ns_party::party_list& in_list, int32_t in_team);
  bool is_reserved() const { return is_reserved_; }

 private:
  ns_party::party_list party_list_reserved_;
  int32_t team_reserved_ = -1;
  bool is_reserved_ = false;
};

class defense : public part_abstract {
 public:
  static constexpr std::string_view TAG = "ns_guild.select.stage.defense.defense";
  void init() override;
  // (region, party records or none); the player's own region shows its saved defence.
  bool refresh(const logic::enums::obj_list& in_obj_list) override;
  list* view() const { return list_.get(); }

 private:
  engine::ref<list> list_;
};

int register_item_template();

}  // namespace ns_guild::select::stage::defense
