#pragma once
// The inventory grid of the hero equipment tab: the player's identified
// items of one kind that this hero does not wear in this scene, in the
// chooser's order, then empty cells up to the inventory size. One click
// selects an item (its detail opens), a second tap on it, or a double click
// on builds that use double clicks, puts it on.
// Cell children: pic (picture), symbol_new, img_select.
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/ref.h"
#include "engine/ui_graphic.h"
#include "frame/multicast_event.h"
#include "ui/list_view_controller_ui.h"
#include "ui/list_view_item.h"
#include "ui/pic_items.h"

namespace ns_equipment {
class equipment_info;
}

namespace ns_hero_ui::manage::equipment_ui::inventory {

class item_data : public ListView::ListViewItemData {
 public:
  item_data() = default;
  item_data(std::shared_ptr<ns_equipment::equipment_info> in_info, int32_t in_scene)
      : equipment_info_(std::move(in_info)), scene_index_(in_scene) {}
  ns_equipment::equipment_info* equipment_info() const { return equipment_info_.get(); }
  const std::shared_ptr<ns_equipment::equipment_info>& shared_equipment() const { return equipment_info_; }
  int32_t equipment_type() const;
  int32_t inventory_index() const;
  int32_t dungeon_index() const { return scene_index_; }
  bool is_select() const { return is_select_; }
  void set_is_select(bool in_value) { is_select_ = in_value; }

 private:
  std::shared_ptr<ns_equipment::equipment_info> equipment_info_;
  int32_t scene_index_ = -1;
  bool is_select_ = false;
};

class item : public ListView::ListViewItem<item_data> {
 public:
  static constexpr float CLICK_COUNT_RESET_SEC = 0.4f;
  multicast_event<void(item*)> event_click;

  bool init() override;
  bool refresh() override;
  void onClick();
  // Visuals hidden; with the flag the data's selection is cleared too.
  bool reset(bool in_is_clear_flag);
  // The highlight on and the new mark cleared; the data flag set when asked.
  bool select(bool in_is_set_flag);
  bool unselect(bool in_is_clear_flag);
  bool set_visible_select(bool in_is_visible);
  bool set_new();
  bool start_click_count_reset_timer();
  void onClickCountReset();
  int32_t equipment_type() const { return data() ? data()->equipment_type() : -1; }
  int32_t inventory_index() const { return data() ? data()->inventory_index() : -1; }
  int32_t click_count() const { return click_count_; }
  engine::image* img_select() const { return img_select_.get(); }
  engine::image* symbol_new() const { return symbol_new_.get(); }

 protected:
  void on_destroy() override { event_click = {}; }

 private:
  engine::ref<ns_pic::pic_equipment> pic_;
  engine::ref<engine::image> symbol_new_;
  engine::ref<engine::image> img_select_;
  int32_t click_count_ = 0;
};

class list : public ListView::ListViewControllerUI_HV<item_data, item> {
 public:
  static constexpr std::string_view ITEM_TEMPLATE = "prefab/ui/hero_manage/equipment_item";

  bool make_items(int32_t in_scene, int32_t in_hero, int32_t in_type, int32_t in_sub_type, int32_t in_sort_type);
  int make_item_have(const std::vector<std::shared_ptr<ns_equipment::equipment_info>>& in_list, int32_t in_scene,
                     int32_t in_selected_index);
  bool make_item_empty(int in_count);
  // The kind's identified items not worn by the hero in the scene, sorted.
  static std::vector<std::shared_ptr<ns_equipment::equipment_info>> make_equipment_list(
      int32_t in_scene, int32_t in_hero, int32_t in_type, int32_t in_sub_type, int32_t in_sort_type);
  void onItemClick(item* in_item);
  bool unselect_current_item();
  bool select_item(const std::shared_ptr<item_data>& in_data);
  bool select_item(int32_t in_inventory_index);
  bool refresh_item(int32_t in_inventory_index);
  bool tuto_find_item(int in_slot);
  void onTutoStateChange(int32_t in_state, const std::any& in_data);
  const std::shared_ptr<item_data>& select_item_data() const { return select_item_data_; }
  int32_t equipment_type() const { return equipment_type_; }
  int32_t equipment_sub_type() const { return equipment_sub_type_; }

 protected:
  void start() override;
  void on_destroy() override;
  item* MakeItem(ListView::ListViewItemTemplate& in_template) override;

 private:
  std::shared_ptr<item_data> find_data(int32_t in_inventory_index) const;

  int32_t equipment_type_ = -1;
  int32_t equipment_sub_type_ = -1;
  std::shared_ptr<item_data> select_item_data_;
  std::vector<subscription> subscriptions_;
};

// The cell template.
int register_equipment_item_template();

}  // namespace ns_hero_ui::manage::equipment_ui::inventory
