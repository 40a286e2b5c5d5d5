#pragma once
// The joker bar: one item per joker slot of my current party set, filled when
// the fight begins. A tap picks a joker (the hero bar then asks which hero it
// replaces), a second tap or a tap on the shared background cancels, and a
// joker that came in turns grey. After my side's second joker nothing more
// can be picked until the next fill.
#include <string_view>
#include <vector>

#include "battle/controls/joker_item.h"
#include "engine/ref.h"
#include "frame/component_custom_callback.h"
#include "frame/battle_enums.h"
#include "frame/shared_enums.h"

namespace ns_scene_ingame {

class joker_list : public ns_custom::callback::ComponentCustomCallback {
 public:
  static constexpr std::string_view TAG = "hud.joker_list";
  using team_type = ns_team::team_enum::team_type;
  using hero_index = ns_unit::hero::hero_enum::index;

  // The items in joker slot order; set by the template before the object wakes.
  void add_item(joker_item* in_item) { items_.emplace_back(in_item); }

  // Every item reset and given its click action.
  void init();
  void init_items() { reset_items(); }
  // The hero bar's refresh, the joker events and the background click.
  bool add_event() override;
  // Each slot of my current set shows its owned joker (not an injured one in
  // a scene that uses injuries); the rest stay empty.
  void refresh();
  void reset_items();
  void onItemClick(joker_item* in_item);
  void unselect_current_item();
  void onChangeCancel();
  void onChangeSucc(team_type in_team, hero_index in_src_hero_index, hero_index in_joker_hero_index);
  void onClickBgClick();
  bool check_joker_used_full();
  void set_item_interactable(bool in_interactable);
  joker_item* get_item(int32_t in_hero_index) const;
  joker_item* get_item_using_slot(int32_t in_slot) const;
  joker_item* select_item() const { return select_item_.get(); }
  const std::vector<engine::ref<joker_item>>& items() const { return items_; }

 protected:
  void awake() override;

 private:
  // Whether a tap may pick a joker now.
  static bool can_pick();

  std::vector<engine::ref<joker_item>> items_;
  engine::ref<joker_item> select_item_;
};

}  // namespace ns_scene_ingame
