#pragma once
// The party tab's grid: nine slot items laid out on the grid and the
// chemistry lines between them, selection and moving a hero. It changes no
// party itself: an empty slot offers the party replace popup, a move goes
// through the placement entry, and the store's refresh rebuilds the grid.
// Children read at creation: slots (parent of the slot items) and lines
// (parent of the lines, drawn under the slots).
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ref.h"
#include "frame/component_custom_callback.h"
#include "parties/party_enum.h"
#include "parties/party_tab_line.h"
#include "parties/party_tab_overview_item.h"

namespace ns_party::part_party {

class overview_list : public ns_custom::callback::ComponentCustomCallback {
 public:
  enum state { NONE = 0, EQUIP = 1 };

  void set_item_template(std::string_view in_path) { item_template_ = in_path; }
  void set_line_template(std::string_view in_path) { line_template_ = in_path; }

  bool add_event() override;
  bool remove_event() override;
  void dispose() override;

  // Disposes every item and line, then builds the set's slot items and,
  // with a result, its lines. State NONE, nothing selected.
  void remake(int32_t in_scene, int32_t in_stage, int32_t in_set, const ns_chemistry::chemistry_data* in_data);
  void set_state(state in_state, int32_t in_hero_index = -1);
  void refresh_soldier();
  // Unselects the current item and selects the slot's (arrow shown); false without one.
  bool select(int32_t in_slot);
  // The first slot, in slot order, that holds a hero; -1 when none does.
  int32_t default_slot_index() const;

  int32_t set_index() const { return set_index_; }
  state current_state() const { return current_state_; }
  int32_t hero_index_for_equip() const { return hero_index_for_equip_; }
  bool is_full() const { return is_full_; }
  overview_item* get_item(int32_t in_slot) const;
  overview_item* select_item() const { return select_item_.get(); }
  const std::vector<engine::ref<line>>& line_items() const { return line_items_; }

  void onItemClick(overview_item* in_item);
  void onEquipSelect(int32_t in_hero_index, party_enum::equip_type in_type);
  void onEquipCancel();

 protected:
  void awake() override;

 private:
  void dispose_all();
  overview_item* make_item(int32_t in_slot, int32_t in_hero_index, const ns_chemistry::chemistry_data* in_data);
  void make_lines(const ns_chemistry::chemistry_data& in_data);
  bool is_drawn(int32_t in_slot_a, int32_t in_slot_b) const;
  void make_line(int32_t in_from, int32_t in_to, ns_chemistry::chemistry_enum::line_type in_type);
  void offer_hero(int32_t in_slot) const;
  void move_hero(int32_t in_slot) const;
  bool has_hero(int32_t in_hero_index) const;

  std::string item_template_;
  std::string line_template_;
  engine::ref<engine::game_object> slots_;
  engine::ref<engine::game_object> lines_;
  // Over the slots: the lines' scores.
  engine::ref<engine::game_object> scores_;
  std::vector<engine::ref<overview_item>> items_;
  std::vector<engine::ref<line>> line_items_;
  engine::ref<overview_item> select_item_;
  int32_t scene_index_ = -1;
  int32_t stage_index_ = -1;
  int32_t set_index_ = -1;
  state current_state_ = NONE;
  int32_t hero_index_for_equip_ = -1;
  bool is_full_ = false;
};

}  // namespace ns_party::part_party
