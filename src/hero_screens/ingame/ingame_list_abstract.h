#pragma once
// The in-battle hero bar: one item per hero of the party fighting the current
// battle, in party slot order, driven only by events. The per-hero events of
// the hero units reach the item that shows that hero of the list's side; the
// unit-dead, revival and joker events turn items grey, refill and flip them.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ref.h"
#include "frame/battle_enums.h"
#include "frame/component_custom_callback.h"
#include "frame/shared_enums.h"
#include "frame/unit_dead_data.h"
#include "hero_screens/ingame/ingame_item.h"

namespace ns_hero_ui::ingame {

class ingame_list_abstract : public ns_custom::callback::ComponentCustomCallback {
 public:
  static constexpr std::string_view TAG = "ns_hero_ui.ingame.ingame_list";
  using team_type = ns_team::team_enum::team_type;
  using hero_index = ns_unit::hero::hero_enum::index;
  enum class state : int32_t { SKILL = 0, JOKER_CHANGE = 1 };
  // The items' column: the first one below the list's top, each the next step lower.
  static constexpr float ITEM_TOP = 36.0f;
  static constexpr float ITEM_STEP = 72.0f;

  // Set by the template before the object wakes.
  void set_prefab_item(std::string in_path) { prefab_item_ = std::move(in_path); }

  bool add_event() override;
  void dispose() override;
  // The items list made empty and the side set.
  virtual void init();

  // Rebuilds from the side's current party; false when it could not.
  bool refresh();
  // False for a level below 1, hero -1, no template or a hero without table
  // data; the item is kept whatever its fill answered.
  bool add_item(int32_t in_hero_index, int32_t in_lv);
  virtual void set_state(state in_state) { current_state_ = in_state; }
  ingame_item* get_item_using_hero_index(int32_t in_hero_index) const;
  ingame_item* get_item_using_id(int32_t in_unit_id) const;
  void dispose_items();

  state current_state() const { return current_state_; }
  team_type team() const { return team_; }
  int32_t joker_index() const { return joker_index_; }
  size_t item_count() const { return items_.size(); }
  // Null out of range or for a destroyed item.
  ingame_item* item_at(size_t in_position) const;

 protected:
  void awake() override;
  // What a side's list adds to a new item; the base adds nothing.
  virtual bool set_item_after_init(ingame_item*) { return false; }
  // Fills the item again with a hero and flips it, back to SKILL.
  void refill(ingame_item* io_item, int32_t in_hero_index);

  std::vector<engine::ref<ingame_item>> items_;
  state current_state_ = state::SKILL;
  int32_t joker_index_ = -1;
  team_type team_ = ns_team::team_enum::NONE;

 private:
  ingame_item* item_of(team_type in_team, hero_index in_hero) const;
  void onRefresh() { refresh(); }
  void onCooltimeSet(team_type in_team, hero_index in_hero, int32_t in_seconds);
  void onHpSet(team_type in_team, hero_index in_hero, int32_t in_hp, int32_t in_max, int32_t in_prev);
  void onHpTypeSet(team_type in_team, hero_index in_hero, ns_unit::unit_enum::hp_gauge_type in_type);
  void onCurseSet(team_type in_team, hero_index in_hero, int32_t in_value, int32_t in_max);
  void onCurseVisible(team_type in_team, hero_index in_hero, bool in_is_visible);
  void onBuffVisible(team_type in_team, hero_index in_hero, int32_t in_buff, bool in_is_visible);
  void onSkillUse(team_type in_team, hero_index in_hero);
  void onRevival(team_type in_team, hero_index in_hero);
  bool onUnitDead(const ns_unit::unit_dead_data& in_data);
  void onJokerChangeSucc(team_type in_team, hero_index in_src, hero_index in_joker);

  std::string prefab_item_;
};

}  // namespace ns_hero_ui::ingame
