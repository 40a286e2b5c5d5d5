#pragma once
// The control panel's enemy tab: the selected stage's seven enemy scaling
// numbers and its entry list, one row per enemy entry. The list rebuilds on
// every stage selection (also while the tab is hidden), sorted boss first,
// then by higher stage level, non-TOWER before TOWER, higher unit type.
// F copies the enemy side, G pastes it, E and R do the same with the
// entries only.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "tools/map_tool/enemy_row.h"
#include "tools/map_tool/row_list.h"
#include "ui/part_abstract.h"
#include "world_map/stage_data.h"

namespace engine {
class input_field;
}

namespace ns_map_tool::control::enemy {

namespace type {

class list : public row_list<item> {
 public:
  static constexpr std::string_view TAG = "ns_map_tool.control.enemy.type.list";
  static constexpr std::string_view PREFAB = "prefab/map_tool/enemy_item";
  static constexpr float ROW_HEIGHT = 100.0f;

  list() : row_list(PREFAB, ROW_HEIGHT) {}
  // Boss first, then the higher stage level, non-TOWER before TOWER, the
  // higher unit type; negative: a goes first.
  static int compare_rows(const item* a, const item* b);

 protected:
  const std::vector<int32_t>& keys(const map::stage_data& in_stage) const override { return in_stage.enemy_index_list(); }
  bool has_entry(const map::stage_data& in_stage, int32_t in_key) const override {
    return in_stage.get_enemy_item(in_key) != nullptr;
  }
  void show_entry(item& io_row, const map::stage_data& in_stage, int32_t in_key) const override {
    io_row.set_info(in_stage.get_enemy_item(in_key).get());
  }
  int32_t add_entry(map::stage_data& io_stage) const override { return io_stage.add_enemy(); }
  bool remove_entry(map::stage_data& io_stage, int32_t in_key) const override { return io_stage.remove_enemy(in_key); }
  // The normal panel of the first listed type, MONSTER.
  void reset_row(item& io_row) const override {
    io_row.init();
    io_row.set_sub_normal();
  }
  void dispatch_removed(int32_t in_stage_index) const override;
  int compare(const item* a, const item* b) const override { return compare_rows(a, b); }
};

}  // namespace type

class enemy : public part_abstract {
 public:
  static constexpr std::string_view TAG = "ns_map_tool.control.enemy";
  // The inputs' child names, in the order of the handlers below.
  static constexpr std::array<std::string_view, 7> INPUTS{"input_start_count", "input_add_count",  "input_max_count",
                                                         "input_start_lv",    "input_add_lv",     "input_start_lv_11",
                                                         "input_add_lv_11"};

  void init() override;
  // The first element is the selected stage or null (then reset).
  bool refresh(const logic::enums::obj_list& in_obj_list) override;
  bool reset() override;
  int reset_list();
  int refresh_list();
  type::list* entry_list() const { return list_; }

  void onCountStartInput(const std::string& in_text) { on_input(0, in_text); }
  void onCountAddInput(const std::string& in_text) { on_input(1, in_text); }
  void onCountMaxInput(const std::string& in_text) { on_input(2, in_text); }
  void onLvStartInput(const std::string& in_text) { on_input(3, in_text); }
  void onLvAddInput(const std::string& in_text) { on_input(4, in_text); }
  void onLvStart11Input(const std::string& in_text) { on_input(5, in_text); }
  void onLvAdd11Input(const std::string& in_text) { on_input(6, in_text); }
  void onCopyClick();
  void onPasteClick();
  void onListCopyClick();
  void onListPasteClick();

 protected:
  void update() override;

 private:
  // Writes input n's number into its field; all but the count maximum
  // refresh the stage's map item.
  void on_input(int in_input, const std::string& in_text);
  static int32_t& field(map::stage_data& io_stage, int in_input);

  std::array<engine::input_field*, 7> inputs_{};
  type::list* list_ = nullptr;
  bool is_setting_using_data_ = false;
};

}  // namespace ns_map_tool::control::enemy
