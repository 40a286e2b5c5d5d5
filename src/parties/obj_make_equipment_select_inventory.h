#pragma once
// The equipment lists of the object-making selection popup: six tabs (sword,
// bow, cane, shield, ring, necklace), each a list of the player's identified
// items of its type and sub type not yet placed in the recipe. A click
// selects an item; a second click (or a double click, with that setting on)
// places it. Each tab's list is a recycled grid of columns scrolled
// sideways, so any number of items stays inside the panel.
#include <cstdint>
#include <memory>
#include <string_view>
#include <utility>

#include "engine/component.h"
#include "engine/ref.h"
#include "engine/ui_graphic.h"
#include "frame/multicast_event.h"
#include "ui/list_view_controller_ui.h"
#include "ui/part_abstract.h"
#include "ui/part_base.h"
#include "ui/pic_enums.h"
#include "ui/pic_items.h"

namespace ns_equipment {
class equipment_info;
}

namespace ns_obj_make::equipment_select {

struct item_data : ListView::ListViewItemInspectorData {
  item_data(std::shared_ptr<ns_equipment::equipment_info> in_info, bool in_is_select)
      : equipment_info_(std::move(in_info)), is_select_(in_is_select) {}

  std::shared_ptr<ns_equipment::equipment_info> equipment_info_;
  bool is_select_ = false;

  int32_t equipment_type() const;
  int32_t inventory_index() const;
};

// One entry: picture ("pic"), "new" mark ("symbol_new"), selection frame
// ("img_select"). A bound entry is named "item_<inventory index>".
class item final : public ListView::ListViewItem<item_data> {
 public:
  static constexpr float CLICK_COUNT_RESET_SEC = 0.4f;

  multicast_event<void(item*)> event_click;

  bool init() override;
  bool refresh() override;
  void dispose() override { event_click.clear(); }
  void select(bool in_is_change_data);
  void unselect(bool in_is_change_data);
  void set_visible_select(bool in_is_visible);
  void set_new();
  void onClick();
  void start_click_count_reset_timer();
  void onClickCountReset();

  int32_t equipment_type() const { return data_ ? data_->equipment_type() : -1; }
  int32_t inventory_index() const { return data_ ? data_->inventory_index() : -1; }
  int32_t click_count() const { return click_count_; }

 protected:
  void awake() override { init(); }

 private:
  engine::ref<ns_pic::pic_equipment> pic_;
  engine::ref<engine::image> symbol_new_;
  engine::ref<engine::image> img_select_;
  int32_t click_count_ = 0;
};

class list final : public ListView::ListViewControllerUI_VH<item_data, item> {
 public:
  static constexpr std::string_view ITEM_TEMPLATE = "prefab/obj_make/equipment_select_item";

  bool make_items(int32_t in_type, int32_t in_sub_type, int32_t in_recipe);
  void onItemClick(item* in_item);
  void select_item(item* in_item);
  void unselect_current_item();
  const item_data* select_item_data() const { return select_item_data_.get(); }

 protected:
  item* MakeItem(ListView::ListViewItemTemplate& in_template) override;

 private:
  std::shared_ptr<item_data> select_item_data_;
};

class part_equipment final : public part_abstract {
 public:
  void init() override;
  // [equipment type, sub type, recipe index].
  bool refresh(const logic::enums::obj_list& in_obj_list) override;
  bool make_list(int32_t in_type, int32_t in_sub_type, int32_t in_recipe);
  void unselect_current_item();
  list* entries() const { return list_.get(); }

 private:
  engine::ref<list> list_;
};

class inventory final : public engine::component {
 public:
  enum type : int32_t { NONE = 0, WEAPON_SWORD = 1, WEAPON_BOW = 2, WEAPON_CANE = 3, SHIELD = 4, RING = 5, NECKLACE = 6 };

  bool refresh(int32_t in_recipe);
  void set_part(type in_tab);
  void onClickTab(type in_tab);
  void refresh_current_part();
  type current_tab() const { return part_base_ ? part_base_->current_type() : NONE; }
  part_equipment* part(type in_tab) const;

  static int32_t convert_tab_type_to_equipment_type(int32_t in_tab);
  static int32_t convert_tab_type_to_equipment_sub_type(int32_t in_tab);

 protected:
  void awake() override;
  void on_destroy() override;

 private:
  std::unique_ptr<part_base<type>> part_base_;
  int32_t obj_make_index_ = -1;
};

}  // namespace ns_obj_make::equipment_select
