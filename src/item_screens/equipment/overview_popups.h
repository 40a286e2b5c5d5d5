#pragma once
// The equipment overview popups around the two views of overview_contents.h:
// EQUIPMENT_OVERVIEW (21) and EQUIPMENT_OVERVIEW_SET (22) a catalogue row,
// EQUIPMENT_OVERVIEW_HAVE (47) an owned item with equip, sell and
// disassemble for the player's own items, EQUIPMENT_OVERVIEW_HAVE_EQUIP (48)
// an owned item alone, EQUIPMENT_OVERVIEW_LIST (50) rows browsed with two
// wrapping arrows, EQUIPMENT_OVERVIEW_HIDDEN (51) the rows an unidentified
// item can become, opening on the last, with analyse, sell and disassemble.
// Children: "contents" (the view), "btn_equip", "btn_sell",
// "btn_disassemble", "btn_analyze", "btn_arrow_left", "btn_arrow_right".
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/ref.h"
#include "engine/ui_button.h"
#include "item_screens/equipment/btn_analyze_count.h"
#include "item_screens/equipment/overview_contents.h"
#include "ui/btn_labels.h"
#include "ui/popup.h"
#include "ui/tutorial_enum.h"

namespace ns_equipment {
class equipment_data;
}

namespace ns_equipment::overview {

class equipment_overview : public ns_popup::popup {
 public:
  static constexpr std::string_view TAG = "ns_equipment.overview.equipment_overview";
  // (equipment index, set-effect button allowed).
  bool set_info(const obj_list& in_obj_list) override;

 protected:
  void init() override;

 private:
  engine::ref<contents_normal> contents_;
};

class equipment_overview_have : public ns_popup::popup {
 public:
  static constexpr std::string_view TAG = "ns_equipment.overview.equipment_overview_have";
  // (inventory index, team, equip allowed).
  bool set_info(const obj_list& in_obj_list) override;
  bool add_event() override;
  bool remove_event() override;
  void onCloseClick() override;
  void onEquipClick();
  void onSellClick();
  void onDisassembleClick();
  contents_have* contents() const { return contents_.get(); }

 protected:
  void init() override;

 private:
  void onEquipItemRefresh(int32_t in_scene, int32_t in_hero, int32_t in_type, int32_t in_inventory_index);
  void onTutoStateChange(ns_tutorial::tutorial_enum::state::value in_state, const std::any& in_obj);

  engine::ref<contents_have> contents_;
  engine::ref<engine::button> btn_equip_;
  engine::ref<engine::button> btn_disassemble_;
  engine::ref<engine::button> btn_sell_;
  int32_t inventory_index_ = -1;
  int32_t team_ = -1;
};

class equipment_overview_have_equip : public ns_popup::popup {
 public:
  static constexpr std::string_view TAG = "ns_equipment.overview.equipment_overview_have_equip";
  // (inventory index, team).
  bool set_info(const obj_list& in_obj_list) override;

 protected:
  void init() override;

 private:
  engine::ref<contents_have> contents_;
  int32_t inventory_index_ = -1;
};

// Browsing catalogue rows with two arrows that wrap around.
class equipment_overview_list : public ns_popup::popup {
 public:
  static constexpr std::string_view TAG = "ns_equipment.overview.equipment_overview_list";
  using row_list = std::vector<std::shared_ptr<equipment_data>>;
  // (rows, start position clamped into the list).
  bool set_info(const obj_list& in_obj_list) override;
  int max_count() const { return static_cast<int>(equipment_data_list_.size()); }
  int current_index() const { return current_index_; }
  // The row shown; null outside the list.
  std::shared_ptr<equipment_data> current_equipment_data() const;
  void refresh();
  void onArrowLeftClick();
  void onArrowRightClick();

 protected:
  void init() override;
  // Shows the rows from in_first; the arrows only for more than one.
  void set_rows(row_list in_rows, int in_first);

  engine::ref<contents_normal> contents_;
  engine::ref<btn_arrow> btn_arrow_left_;
  engine::ref<btn_arrow> btn_arrow_right_;
  row_list equipment_data_list_;
  int current_index_ = 0;

 private:
  int wrapped(int in_index) const;
  void move(int in_step);
};

class equipment_overview_hidden : public equipment_overview_list {
 public:
  static constexpr std::string_view TAG = "ns_equipment.overview.equipment_overview_hidden";
  // (base index, inventory index or -1 when not owned).
  bool set_info(const obj_list& in_obj_list) override;
  bool add_event() override;
  bool remove_event() override;
  void onAnalyzeClick();
  void onSellClick();
  void onDisassembleClick();

 protected:
  void init() override;

 private:
  void onTutoStateChange(ns_tutorial::tutorial_enum::state::value in_state, const std::any& in_obj);

  engine::ref<btn_analyze_count> btn_analyze_;
  engine::ref<engine::button> btn_disassemble_;
  engine::ref<engine::button> btn_sell_;
  int32_t inventory_index_ = -1;
};

void build_equipment_overview(engine::game_object& in_root);
void build_equipment_overview_have(engine::game_object& in_root);
void build_equipment_overview_have_equip(engine::game_object& in_root);
void build_equipment_overview_list(engine::game_object& in_root);
void build_equipment_overview_hidden(engine::game_object& in_root);

}  // namespace ns_equipment::overview
