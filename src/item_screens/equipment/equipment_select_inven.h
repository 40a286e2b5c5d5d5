#pragma once
// The multi-item popups' grid: one record per candidate item, each toggled
// by a click (which raises equipment_mgr::event_select), and the count of
// the selected records. The analysis form also shows the D tickets held,
// the selected count red when fewer are held than selected.
// Inventory children: "list", "txt_count". Row children: pic, img_dark, img_select.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ref.h"
#include "engine/ui_graphic.h"
#include "frame/component_custom_callback.h"
#include "frame/multicast_event.h"
#include "ui/list_view_controller_ui.h"
#include "ui/list_view_item.h"
#include "ui/pic_items.h"

namespace ns_equipment {
class equipment_info;
}

namespace ns_equipment::select::inven {

using info_list = std::vector<std::shared_ptr<equipment_info>>;

class item_data : public ListView::ListViewItemInspectorData {
 public:
  explicit item_data(std::shared_ptr<equipment_info> in_info) : equipment_info_(std::move(in_info)) {}
  const std::shared_ptr<equipment_info>& info() const { return equipment_info_; }
  bool is_select() const { return is_select_; }
  void set_is_select(bool in_value) { is_select_ = in_value; }

 private:
  std::shared_ptr<equipment_info> equipment_info_;
  bool is_select_ = false;
};

class item : public ListView::ListViewItem<item_data> {
 public:
  multicast_event<void(item*)> event_click;

  bool init() override;
  bool refresh() override;
  void dispose() override;
  void onClick();
  bool is_select_shown() const { return img_select_ && img_select_->owner()->active_self(); }
  bool is_dark_shown() const { return img_dark_ && img_dark_->owner()->active_self(); }

 private:
  engine::ref<ns_pic::pic_equipment> pic_;
  engine::ref<engine::image> img_dark_;
  engine::ref<engine::image> img_select_;
};

class list : public ListView::ListViewControllerUI_HV<item_data, item> {
 public:
  static constexpr std::string_view ITEM_TEMPLATE = "prefab/ui/equipment_select/inven_item";

  // Drops every record and selection; false when nothing is listed.
  bool make_items(const info_list& in_items);
  int32_t select_count() const;
  // Sets the flag on the records in order, on the first in_count only when
  // that is above 0 (the rest keep theirs), and redraws the rows.
  void set_select_all(bool in_is_select, int32_t in_count);
  // Redraws every row bound to a record.
  bool refresh(const logic::enums::obj_list& in_obj_list) override;
  void onItemClick(item* in_item);

 protected:
  item* MakeItem(ListView::ListViewItemTemplate& in_template) override;
};

class equipment_select_inven : public ns_custom::callback::ComponentCustomCallback {
 public:
  static constexpr std::string_view TAG = "ns_equipment.select.inven.equipment_select_inven";

  bool add_event() override;
  bool set_info(const info_list& in_items);
  void select_all(int32_t in_count);
  void select_none();
  // The selected items in grid order; none when the grid holds no record.
  std::optional<info_list> select_info_list() const;
  virtual void refresh_count();
  list* get_list() const { return list_.get(); }

 protected:
  void awake() override;
  // "{0} : {1}/{2}" with the selected count coloured when in_color is set.
  std::string str_count(std::string_view in_color) const;
  engine::text* txt_count() const { return txt_count_.get(); }

 private:
  void onSelect(int32_t in_type, int32_t in_inventory_index);

  engine::ref<list> list_;
  engine::ref<engine::text> txt_count_;
};

class equipment_select_inven_analyze final : public equipment_select_inven {
 public:
  static constexpr const char* COLOR_SHORT = "#FF0000";
  void refresh_count() override;
};

// The row template; the inventory node (list and count text) under a parent.
int register_select_inven_item_template();
engine::game_object* build_select_inven(engine::game_object& in_parent, bool in_is_analyze);

}  // namespace ns_equipment::select::inven
