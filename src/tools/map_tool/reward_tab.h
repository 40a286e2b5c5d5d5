#pragma once
// The control panel's reward tab: one row per reward entry of the selected
// stage (appear type, reward type, index, value and stage level), every
// edit written into the entry at once. The list rebuilds on every stage
// selection, sorted by stage level, type and index (each descending), and
// its captions follow every reward refresh (their use counts span the whole
// table). F copies the stage's rewards, G pastes them, E and R do the same
// with the entry list.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "frame/component_custom_callback.h"
#include "frame/multicast_event.h"
#include "tools/map_tool/reward_selectors.h"
#include "tools/map_tool/row_list.h"
#include "ui/part_abstract.h"
#include "world_map/stage_data.h"

namespace engine {
class input_field;
}

namespace ns_map_tool::control::reward {

namespace type {

class item : public entry_row<item> {
 public:
  static constexpr std::string_view TAG = "ns_map_tool.control.reward.type.item";

  void init();
  // NORMAL, GOODS, index 0, stage lv and value "-1"; 0 without a type dropdown.
  int reset();
  int set_info(const map::stage_reward_data* in_entry);
  int clone(const item* in_row);
  void refresh_reward_index();

  // A null stage is the selected one; 0 without one or when refused.
  int set_stage_data_appear_type(map::stage_data* in_stage = nullptr) const;
  int set_stage_data_info(map::stage_data* in_stage = nullptr) const;
  int set_stage_data_stage_lv(map::stage_data* in_stage = nullptr) const;
  int set_stage_data_reward_value(map::stage_data* in_stage = nullptr) const;
  int set_stage_data_all() const;
  void dispatch_refresh() const;

  void onAppearTypeSelect(map::map_enum::reward_appear_type in_type);
  void onRewardTypeSelect(int32_t in_type);
  void onRewardIndexSelect(int32_t in_index);
  void onStageLvInput();
  void onRewardValueInput();

  map::map_enum::reward_appear_type select_appear_type() const;
  int32_t select_reward_type() const { return reward_type_ ? reward_type_->select_reward_type() : -1; }
  int32_t select_reward_index() const { return reward_index_ ? reward_index_->select_reward_index() : -1; }
  int64_t reward_value() const;
  int32_t stage_lv() const;
  reward_index* index_field() const { return reward_index_; }
  reward_type* type_selector() const { return reward_type_; }
  appear_type* appear_selector() const { return appear_type_; }

 private:
  map::stage_data* stage_or_selected(map::stage_data* in_stage) const;
  void show(map::map_enum::reward_appear_type in_appear, int32_t in_type, int32_t in_index, int64_t in_value,
            int32_t in_stage_lv);

  appear_type* appear_type_ = nullptr;
  reward_type* reward_type_ = nullptr;
  reward_index* reward_index_ = nullptr;
  engine::input_field* input_reward_value_ = nullptr;
  engine::input_field* input_stage_lv_ = nullptr;
  bool did_init_ = false;
  // Text the row writes itself is no user's edit.
  bool is_setting_text_ = false;
};

class list : public row_list<item> {
 public:
  static constexpr std::string_view TAG = "ns_map_tool.control.reward.type.list";
  static constexpr std::string_view PREFAB = "prefab/map_tool/reward_item";
  static constexpr float ROW_HEIGHT = 72.0f;

  list() : row_list(PREFAB, ROW_HEIGHT) {}
  // Also follows every reward refresh: the captions count over the table.
  bool add_event() override;
  // Every row's caption again; 0 without rows.
  int refresh_items();
  void onRewardRefresh(int32_t) { refresh_items(); }
  // Stage level, then type, then index, each descending; negative: a first.
  static int compare_rows(const item* a, const item* b);

 protected:
  const std::vector<int32_t>& keys(const map::stage_data& in_stage) const override { return in_stage.reward_index_list(); }
  bool has_entry(const map::stage_data& in_stage, int32_t in_key) const override {
    return in_stage.get_reward_item(in_key) != nullptr;
  }
  void show_entry(item& io_row, const map::stage_data& in_stage, int32_t in_key) const override {
    io_row.set_info(in_stage.get_reward_item(in_key).get());
  }
  int32_t add_entry(map::stage_data& io_stage) const override { return io_stage.add_reward(); }
  bool remove_entry(map::stage_data& io_stage, int32_t in_key) const override { return io_stage.remove_reward(in_key); }
  void reset_row(item& io_row) const override { io_row.reset(); }
  void dispatch_removed(int32_t in_stage_index) const override;
  int compare(const item* a, const item* b) const override { return compare_rows(a, b); }
};

}  // namespace type

class reward : public part_abstract {
 public:
  static constexpr std::string_view TAG = "ns_map_tool.control.reward";

  void init() override;
  bool refresh(const logic::enums::obj_list& in_obj_list) override;
  bool reset() override;
  int reset_list();
  type::list* entry_list() const { return list_; }
  void onCopyClick();
  void onPasteClick();
  void onListCopyClick();
  void onListPasteClick();

 protected:
  void update() override;

 private:
  type::list* list_ = nullptr;
};

}  // namespace ns_map_tool::control::reward
