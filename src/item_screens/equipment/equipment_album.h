#pragma once
// EQUIPMENT_ALBUM (11): the whole equipment catalogue, owned or not. Six
// kind tabs over grids of every record of that kind in table order; a tap
// raises equipment_mgr::event_select_not_have, which the album's detail
// answers with the record's picture, name, stat ranges and ability range.
// Children: "contents/tab/item_manage", "contents/manage" holding
// "inventory" (its "tab" and six kind parts, each with "list") and "detail".
#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/ref.h"
#include "frame/component_custom_callback.h"
#include "item_screens/equipment/equipment_kind_tabs.h"
#include "item_screens/equipment/equipment_screen_parts.h"
#include "item_screens/equipment/recipe_detail.h"
#include "ui/list_view_controller_ui.h"
#include "ui/list_view_item.h"
#include "ui/part_abstract.h"
#include "ui/part_base.h"
#include "ui/pic_items.h"
#include "ui/popup.h"

namespace ns_equipment {
class equipment_data;
}

namespace ns_equipment::album::inven {

class item_data : public ListView::ListViewItemData {
 public:
  explicit item_data(std::shared_ptr<equipment_data> in_row) : equipment_data_(std::move(in_row)) {}
  const std::shared_ptr<equipment_data>& row() const { return equipment_data_; }

 private:
  std::shared_ptr<equipment_data> equipment_data_;
};

class item : public ListView::ListViewItem<item_data> {
 public:
  bool init() override;
  bool refresh() override;
  void onClick();

 private:
  engine::ref<ns_pic::pic_equipment> pic_;
};

class list : public ListView::ListViewControllerUI_VH<item_data, item> {
 public:
  static constexpr std::string_view ITEM_TEMPLATE = "prefab/ui/equipment_album/item";
  // Every record of the type and sub type in table order; false for none.
  bool make_items(int32_t in_type, int32_t in_sub_type);
};

// A kind's part, refreshed with (type, sub type); sword by default.
class part_equipment : public part_abstract {
 public:
  static constexpr std::string_view TAG = "ns_equipment.album.inven.part_equipment";
  void init() override;
  bool refresh(const logic::enums::obj_list& in_obj_list) override;
  list* get_list() const { return list_.get(); }

 private:
  engine::ref<list> list_;
};

class inventory : public ns_custom::callback::ComponentCustomCallback {
 public:
  using type = manage::kind_tab;
  static type convert_equipment_type_to_tab_type(int32_t in_type, int32_t in_sub_type);
  static int32_t convert_tab_type_to_equipment_type(type in_tab);
  static int32_t convert_tab_type_to_equipment_sub_type(type in_tab);

  void reset();
  void onClickTab(type in_tab);
  int set_part(type in_tab);
  type current_tab() const { return part_base_.current_type(); }
  part_equipment* current_part() const { return dynamic_cast<part_equipment*>(part_base_.current_part()); }
  void dispose() override;

 protected:
  void awake() override;

 private:
  part_base<type> part_base_;
};

}  // namespace ns_equipment::album::inven

namespace ns_equipment::album::detail {

// The album detail's stat rows: the range grid of the recipe detail on the
// same object, fed with the catalogue record.
class stat_range_list final : public list {
 public:
  bool refresh(const logic::enums::obj_list& in_obj_list) override;
};

}  // namespace ns_equipment::album::detail

namespace ns_equipment::album {

class part_manage : public part_abstract {
 public:
  void init() override {}
  bool refresh(const logic::enums::obj_list&) override { return true; }
};

class equipment_album : public ns_popup::popup {
 public:
  enum type : int32_t { MANAGE = 0 };
  // Ignores its list: MANAGE, refreshed.
  bool set_info(const obj_list& in_obj_list) override;
  void dispose() override;

 protected:
  void init() override;

 private:
  void onClickTab(type in_tab);
  part_base<type> part_base_;
};

void build_equipment_album(engine::game_object& in_root);

}  // namespace ns_equipment::album
