#pragma once
// The make tab's recipe inventory: the six kind tabs over their kind parts,
// each listing the recipes whose made equipment is of that kind, in table
// order. It follows the chosen recipe to its kind's tab and marks it there.
// Cell children: pic (picture), img_select (selection frame).
#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/ref.h"
#include "engine/ui_graphic.h"
#include "frame/component_custom_callback.h"
#include "item_screens/equipment/equipment_kind_tabs.h"
#include "ui/list_view_controller_ui.h"
#include "ui/list_view_item.h"
#include "ui/part_abstract.h"
#include "ui/part_base.h"
#include "ui/pic_items.h"

namespace ns_equipment {
class equipment_deck_data;
}

namespace ns_equipment::manage::make::inventory {

class item_data : public ListView::ListViewItemData {
 public:
  explicit item_data(std::shared_ptr<equipment_deck_data> in_deck) : deck_data_(std::move(in_deck)) {}
  const equipment_deck_data* deck_data() const { return deck_data_.get(); }
  int32_t deck_index() const;
  bool is_select() const { return is_select_; }
  void set_is_select(bool in_value) { is_select_ = in_value; }

 private:
  std::shared_ptr<equipment_deck_data> deck_data_;
  bool is_select_ = false;
};

class item : public ListView::ListViewItem<item_data> {
 public:
  bool init() override;
  bool refresh() override;
  void reset();
  bool select(bool in_is_set_flag);
  bool unselect(bool in_is_clear_flag);
  // Raises the recipe choice; nothing acts on a cell without recipe.
  void onClick();
  bool is_frame_shown() const { return img_select_ && img_select_->owner()->active_self(); }

 private:
  void set_frame(bool in_is_shown);

  engine::ref<ns_pic::pic_equipment> pic_;
  engine::ref<engine::image> img_select_;
};

class list : public ListView::ListViewControllerUI_VH<item_data, item> {
 public:
  static constexpr std::string_view ITEM_TEMPLATE = "prefab/ui/equipment_make/recipe_item";

  // The recipes making that kind, the remembered choice kept; false for an empty table.
  bool make_items(int32_t in_type, int32_t in_sub_type);
  bool select_item(const std::shared_ptr<item_data>& in_data);
  bool select_item(int32_t in_deck_index);
  bool unselect_current_item();
  const std::shared_ptr<item_data>& select_item_data() const { return select_item_data_; }

 private:
  std::shared_ptr<item_data> select_item_data_;
};

// A kind's part, refreshed with (equipment type, sub type).
class part_equipment : public part_abstract {
 public:
  static constexpr std::string_view TAG = "ns_equipment.manage.make.inventory.part_equipment";
  void init() override;
  bool refresh(const logic::enums::obj_list& in_obj_list) override;
  bool unselect_current_item();
  bool select_item(int32_t in_deck_index);
  list* get_list() const { return list_.get(); }

 private:
  engine::ref<list> list_;
};

class inventory : public ns_custom::callback::ComponentCustomCallback {
 public:
  static constexpr std::string_view TAG = "ns_equipment.manage.make.inventory.inventory";
  using type = kind_tab;

  bool add_event() override;
  bool remove_event() override;
  void reset();
  void onClickTab(type in_tab);
  int set_part(type in_tab);
  int refresh_current_part();
  void onDeckSelect(int32_t in_deck_index);
  int select_item(int32_t in_deck_index);
  type current_tab() const { return part_base_.current_type(); }

 protected:
  void awake() override;

 private:
  part_base<type> part_base_;
};

// The cell template.
int register_recipe_item_template();

}  // namespace ns_equipment::manage::make::inventory
