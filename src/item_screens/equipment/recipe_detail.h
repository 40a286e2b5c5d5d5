#pragma once
// The make tab's recipe detail: what the chosen recipe makes (picture,
// grade-coloured name, stat ranges, ability range), the making level it
// needs when the player's is lower, and the player's making level gauge.
// Its make button opens the making confirmation, its gauge the making help.
#include <cstdint>
#include <string_view>

#include "abilities/stat_item_minmax.h"
#include "abilities/unit_stat_data.h"
#include "engine/ref.h"
#include "engine/ui_graphic.h"
#include "frame/component_custom_callback.h"
#include "item_screens/equipment/make_level_gauge.h"
#include "ui/list_view_controller_ui.h"
#include "ui/list_view_item.h"
#include "ui/pic_items.h"

namespace ns_equipment::manage::make::detail {

class item_data : public ListView::ListViewItemData {
 public:
  explicit item_data(const ns_unit::stat_minmax_data& in_stat) : stat_data_(in_stat) {}
  const ns_unit::stat_minmax_data& stat_data() const { return stat_data_; }

 private:
  ns_unit::stat_minmax_data stat_data_;
};

class item : public ListView::ListViewItem<item_data> {
 public:
  bool init() override;
  bool refresh() override;

 private:
  engine::ref<ns_stat::stat_item_minmax> stat_item_;
};

// The ranges of an equipment record: its main stat, then each additional one.
class list : public ListView::ListViewControllerUI_VH<item_data, item> {
 public:
  static constexpr std::string_view ITEM_TEMPLATE = "prefab/ui/equipment_make/stat_item";
  // (equipment record); false for an empty list or without a record.
  bool refresh(const logic::enums::obj_list& in_obj_list);
};

class detail : public ns_custom::callback::ComponentCustomCallback {
 public:
  static constexpr std::string_view TAG = "ns_equipment.manage.make.detail.detail";

  bool add_event() override;
  bool remove_event() override;
  void onDeckSelect(int32_t in_deck_index);
  int refresh(int32_t in_deck_index);
  void reset();
  void onMakeClick();
  void onGaugeClick();
  int32_t deck_index() const { return deck_index_; }

 protected:
  void awake() override;

 private:
  void init();
  void set_help(int32_t in_make_enable_lv);
  void set_ability(int32_t in_equipment_index);

  engine::ref<engine::game_object> obj_contents_;
  engine::ref<ns_pic::pic_equipment> pic_;
  engine::ref<engine::text> txt_name_;
  engine::ref<engine::text> txt_help_;
  engine::ref<engine::text> txt_ability_;
  engine::ref<list> stat_list_;
  engine::ref<ns_equipment_make::level_gauge::equipment_make_level_gauge> level_gauge_;
  int32_t deck_index_ = -1;
};

// The stat-range row template.
int register_range_item_template();

}  // namespace ns_equipment::manage::make::detail
