#pragma once
// One row of the enemy tab's entry list: it edits the enemy entry under its
// key in the selected stage. A unit type selector picks the kind; the
// normal panel (every kind but TOWER) holds the unit index and the entry's
// stage level, counts and levels, the tower panel also the unit standing on
// the tower and its floor. Every edit is written into the entry at once.
//
// Showing an entry or copying another row writes nothing: the row ignores
// its selector and panels while is_set_to_data_enable_ is off, and a panel reports
// nothing while is_setting_using_data_ is on (also while code resets it).
#include <cstdint>
#include <memory>
#include <string_view>

#include "frame/component_custom_callback.h"
#include "frame/multicast_event.h"
#include "tools/map_tool/row_list.h"
#include "tools/map_tool/unit_selectors.h"
#include "world_map/stage_unit_data.h"

namespace engine {
class game_object;
class input_field;
}  // namespace engine

namespace ns_map_tool::control::enemy::type {

class item;

class item_sub_abstract : public ns_custom::callback::ComponentCustomCallback {
 public:
  multicast_event<void()> event_set_stage_data_stage_info;
  multicast_event<void()> event_set_stage_data_stage_lv;
  multicast_event<void()> event_set_stage_data_etc;
  multicast_event<void()> event_set_stage_data_tower_info;

  // Finds the five inputs (and the panel's selectors); once.
  virtual void init();
  // The five inputs show -1.
  virtual void reset_inputs();
  virtual int clone(const item* in_row) = 0;
  virtual int set_info(const map::stage_unit_data* in_entry) = 0;

  int32_t stage_lv() const;
  int32_t count_min() const;
  int32_t count_max() const;
  int32_t lv_start() const;
  int32_t lv_add() const;

  void onStageLvInput();
  void onEtcInput();
  int dispatch_set_stage_data_stage_info() const;
  int dispatch_set_stage_data_stage_lv() const;
  int dispatch_set_stage_data_etc() const;
  int dispatch_set_stage_data_tower_info() const;
  bool is_setting_using_data() const { return is_setting_using_data_; }

 protected:
  void on_destroy() override;
  // The five inputs show the numbers.
  void show_numbers(int32_t in_stage_lv, int32_t in_count_min, int32_t in_count_max, int32_t in_lv_start,
                    int32_t in_lv_add);
  bool did_init_ = false;
  bool is_setting_using_data_ = false;

 private:
  enum input : int { STAGE_LV, COUNT_MIN, COUNT_MAX, LV_START, LV_ADD, INPUT_COUNT };
  int32_t read(input in_input) const;
  engine::input_field* inputs_[INPUT_COUNT] = {};
};

class item_sub_normal : public item_sub_abstract {
 public:
  static constexpr std::string_view TAG = "ns_map_tool.control.enemy.type.item_sub_normal";
  void init() override;
  // The inputs show -1, the unit index field the kind with index 0.
  void reset(int32_t in_unit_type);
  int clone(const item* in_row) override;
  int set_info(const map::stage_unit_data* in_entry) override;
  int32_t select_unit_index() const { return unit_index_ ? unit_index_->select_unit_index() : -1; }
  unit_index* index_field() const { return unit_index_; }
  void onUnitIndexSelect(int32_t in_index);

 private:
  unit_index* unit_index_ = nullptr;
};

class item_sub_tower : public item_sub_abstract {
 public:
  static constexpr std::string_view TAG = "ns_map_tool.control.enemy.type.item_sub_tower";
  void init() override;
  // The inputs show -1; the tower unit becomes MONSTER (a move reported as
  // a pick), its index 0 and the floor "1", in this order.
  void reset();
  int clone(const item* in_row) override;
  int set_info(const map::stage_unit_data* in_entry) override;
  kind select_tower_unit_type() const { return unit_type_ ? unit_type_->select_unit_type() : ns_unit::unit_enum::NONE; }
  int32_t select_tower_unit_index() const { return unit_index_ ? unit_index_->select_unit_index() : -1; }
  int32_t tower_floor() const;
  unit_type* type_selector() const { return unit_type_; }
  unit_index* index_field() const { return unit_index_; }
  void onUnitTypeSelect(kind in_type);
  void onUnitIndexSelect(int32_t in_index);
  void onFloorInput();

 private:
  unit_type* unit_type_ = nullptr;
  unit_index* unit_index_ = nullptr;
  engine::input_field* input_tower_floor_ = nullptr;
};

class item : public entry_row<item> {
 public:
  static constexpr std::string_view TAG = "ns_map_tool.control.enemy.type.item";
  enum class sub_type : int { NORMAL = 0, TOWER = 1 };

  void init();
  void reset();
  void set_sub_normal();
  void set_sub_tower();
  int set_info(const map::stage_unit_data* in_entry);
  int clone(const item* in_row);

  int set_stage_data_info() const;
  int set_stage_data_stage_lv() const;
  int set_stage_data_etc() const;
  int set_stage_data_tower_info() const;
  int set_stage_data_all() const;
  void dispatch_refresh() const;

  void onUnitTypeSelect(kind in_type);
  void onSetStageDataStageInfo();
  void onSetStageDataStageLv();
  void onSetStageDataEtc();
  void onSetStageTowerInfo();

  kind select_unit_type() const { return unit_type_ ? unit_type_->select_unit_type() : ns_unit::unit_enum::NONE; }
  int32_t select_unit_index() const;
  int32_t stage_lv() const;
  int32_t count_min() const;
  int32_t count_max() const;
  int32_t lv_start() const;
  int32_t lv_add() const;
  kind select_tower_unit_type() const;
  int32_t select_tower_unit_index() const;
  int32_t tower_floor() const;
  sub_type current_sub_type() const { return sub_type_; }
  item_sub_abstract* current_sub_item() const;
  item_sub_normal* sub_normal() const { return sub_normal_; }
  item_sub_tower* sub_tower() const { return sub_tower_; }
  unit_type* type_selector() const { return unit_type_; }

 private:
  // Runs a writer on the entry of the row's key; 0 without stage or entry.
  template <class Write>
  int write(Write in_write) const;
  void show_panel(sub_type in_type);

  unit_type* unit_type_ = nullptr;
  item_sub_normal* sub_normal_ = nullptr;
  item_sub_tower* sub_tower_ = nullptr;
  sub_type sub_type_ = sub_type::NORMAL;
  bool did_init_ = false;
};

}  // namespace ns_map_tool::control::enemy::type
