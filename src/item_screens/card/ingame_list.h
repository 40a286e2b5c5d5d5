#pragma once
// The battle hand: one item per slot of the player's current deck, in slot
// order (slot 4 the monster slot). It redraws when the battle state begins
// and follows the battle cards' cooldown and use events; with automatic
// skill use turned on it asks every card to use its skill.
#include <any>
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/ref.h"
#include "frame/component_custom_callback.h"
#include "item_screens/card/ingame_item.h"
#include "ui/tutorial_enum.h"

namespace ns_card_ui::ingame {

class ingame_list : public ns_custom::callback::ComponentCustomCallback {
 public:
  static constexpr std::string_view TAG = "ns_card_ui.ingame.ingame_list";

  void set_items(const std::vector<ingame_item*>& in_items);
  void init();
  bool add_event() override;

  int refresh();
  void onRefresh() { refresh(); }
  void onCooltimeSet(int32_t in_inventory_index, int32_t in_seconds);
  void onSkillUse(int32_t in_inventory_index);
  void onControlRefresh();
  void onTutoStateChange(ns_tutorial::tutorial_enum::state::value in_state, const std::any& in_extra);

  ingame_item* get_item(int32_t in_position) const;
  ingame_item* get_item_using_inventory_index(int32_t in_inventory_index) const;
  bool is_exist_item(int32_t in_card_index) const;
  int reset_items();
  bool tuto_find_item(int32_t in_slot_index);
  size_t item_count() const { return items_.size(); }

 protected:
  void awake() override { init(); }
  void start() override;

 private:
  std::vector<engine::ref<ingame_item>> items_;
  bool did_init_ = false;
};

}  // namespace ns_card_ui::ingame
