#pragma once
// The two hero bars: mine takes taps (a skill use, or during a joker swap the
// hero the joker replaces), follows automatic skill use and the tutorial; the
// enemy's only shows (its heroes raise their events in PvP scenes only).
#include <any>
#include <cstdint>

#include "hero_screens/ingame/ingame_list_abstract.h"
#include "ui/tutorial_enum.h"

namespace ns_hero_ui::ingame {

class ingame_list : public ingame_list_abstract {
 public:
  void init() override;
  bool add_event() override;
  void dispose() override;
  // JOKER_CHANGE slows the game and shows every arrow; any other state ends
  // the slow speed, forgets the joker and hides the arrows.
  void set_state(state in_state) override;
  void onItemClick(ingame_item* in_item);
  // Asks my side to swap the item's hero for the pending joker; the list's
  // state changes only with the events that follow.
  bool joker_use(ingame_item* in_item);
  bool tuto_find_item(int32_t in_hero_index);

 protected:
  bool set_item_after_init(ingame_item* io_item) override;

 private:
  void onSkillControlRefresh();
  void onJokerChangeSelect(hero_index in_joker);
  void onJokerChangeCancel() { set_state(state::SKILL); }
  // A swap still pending when the battle ends must not keep the slow speed.
  void onBattleEnd();
  void onTutoStateChange(ns_tutorial::tutorial_enum::state::value in_state, const std::any& in_extra);
};

class ingame_list_enemy : public ingame_list_abstract {
 public:
  void init() override;
};

}  // namespace ns_hero_ui::ingame
