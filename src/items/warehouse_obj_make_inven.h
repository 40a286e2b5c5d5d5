#pragma once
// The warehouse's recipe tab: one row per recipe of the table, grey when the
// player holds no job of it, with the job's time, end and new marks.
#include <any>
#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/ref.h"
#include "engine/ui_graphic.h"
#include "frame/multicast_event.h"
#include "goods/reward_pic_host.h"
#include "items/obj_make_data.h"
#include "items/obj_make_info.h"
#include "ui/list_view_controller_ui.h"
#include "ui/part_abstract.h"
#include "ui/tutorial_enum.h"

namespace ns_warehouse::manage::obj_make_inven {

class item_data : public ListView::ListViewItemInspectorData {
 public:
  std::shared_ptr<ns_obj_make::obj_make_data> data;
  std::shared_ptr<ns_obj_make::obj_make_info> info;  // null: not held
  int32_t obj_make_index() const { return data ? data->index() : -1; }
  bool is_end() const { return info && info->is_end(); }
  bool is_enable() const { return info && !info->is_end(); }
};

class item : public ListView::ListViewItem<item_data> {
 public:
  static constexpr std::string_view TAG = "ns_warehouse.manage.obj_make_inven.item";

  bool init() override;
  bool refresh() override;
  void refresh_time();
  ns_reward::pic_reward_abstract* pic() const { return pic_.pic(); }

 private:
  void refresh_pic();

  engine::ref<engine::text> txt_time_;
  engine::ref<engine::text> txt_end_;
  engine::ref<engine::text> txt_progress_;
  engine::ref<engine::image> symbol_new_;
  ns_reward::pic_host pic_;
};

class list : public ListView::ListViewControllerUI_HV<item_data, item> {
 public:
  static constexpr std::string_view TAG = "ns_warehouse.manage.obj_make_inven.list";
  static constexpr std::string_view ITEM_TEMPLATE = "prefab/ui/warehouse/obj_make_item";

  bool add_event() override;
  bool remove_event() override;
  // -1 rebuilds every row; a recipe index refreshes its first shown row.
  void refresh_list(int32_t in_obj_make_index);
  void refresh_time();

 private:
  void make_items();
  subscription tuto_;
  void onTutoStateChange(ns_tutorial::tutorial_enum::state::value in_state, const std::any& in_extra);
};

class obj_make_inven : public part_abstract {
 public:
  static constexpr std::string_view TAG = "ns_warehouse.manage.obj_make_inven.obj_make_inven";

  void init() override;
  // The first refresh asks the server for the jobs and builds the list.
  bool refresh(const logic::enums::obj_list& in_obj_list) override;
  bool add_event() override;
  bool remove_event() override;
  list* get_list() const { return list_.get(); }
  bool did_init() const { return did_init_; }

 private:
  void onRefresh(int32_t in_obj_make_index);
  void onCooltimeRefresh(int32_t in_index);

  engine::ref<list> list_;
  bool did_init_ = false;
};

// Registers the row template.
int register_obj_make_item_template();

}  // namespace ns_warehouse::manage::obj_make_inven
