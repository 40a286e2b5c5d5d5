#pragma once
// One card of a side's current deck during a battle. An active card (its
// ability's cooldown is at least 1 s) waits its full cooldown from the start,
// is used (by a tap or automatically), waits the 1 s after-use delay and
// starts its full cooldown again. Passive cards (shorter cooldowns, monster
// cards) never count down; a card whose cooldown cannot start is inert.
// Timers advance by the game's scaled frame time, so two runs with one seed
// and one fixed step use every card in the same frames.
#include <cstdint>
#include <memory>
#include <vector>

#include "abilities/ability_stat_data.h"
#include "frame/battle_enums.h"
#include "frame/custom_callback.h"
#include "frame/logic_enums.h"
#include "frame/shared_enums.h"
#include "items/card_info.h"
#include "units/cooltime.h"

namespace ns_card::obj {

class card final : public ns_custom::callback::CustomCallback {
 public:
  using team_type = ns_team::team_enum::team_type;
  using cooltime_type = ns_unit::cooltime_enum::type;
  using card_ptr = std::shared_ptr<card_info>;

  static constexpr float DELAY_AFTER_USE = 1.0f;
  static constexpr float RETRY_AFTER_FAIL = 1.0f;

  // A card made for the side: timer list, ability at the card's level, events, refresh.
  static std::unique_ptr<card> make(team_type in_team, card_ptr in_card_info);
  card(team_type in_team, card_ptr in_card_info);
  ~card() override;

  void init() override;
  bool add_event() override;
  bool remove_event() override;

  // Recomputes the ability from the held card; false without one.
  bool set_ability();
  // Active with its full cooldown, passive, or (when the cooldown cannot start) inert.
  bool refresh();
  // Inert: no held card, no ability, no timers. True.
  bool reset();
  void cooltime_reset();

  bool cooltime_add();
  bool cooltime_add(float in_seconds);
  bool add_delay_cooltime();
  // Drops the type's timers without an end event; their ids.
  std::vector<int32_t> remove_cooltime(cooltime_type in_type);

  // Advances the timers by the game's scaled frame time (the argument is not used).
  bool update(float in_time_elapsed);
  bool check_use_skill(bool in_is_check_auto);
  bool use_skill();

  // Tells the hand the whole seconds left; false for the opponent's side or negative seconds.
  bool dispatch_cooltime_set(float in_seconds) const;
  void onCooltimeEnd(cooltime_type in_type, int32_t in_id, const logic::enums::obj_list& in_extra);
  void onCooltime1SecPassed(cooltime_type in_type, float in_remaining, int32_t in_id);

  int32_t card_index() const;
  int32_t inventory_index() const;
  cooltime_type get_cooltime_type() const { return cooltime_type_; }
  bool is_cooltime_ok() const;
  bool is_delay_ing() const;
  // Seconds left of the running cooldown; 0 when none runs, -1 without a cooldown type.
  float remain_cooltime() const;
  // The ability's cooldown; -1 without ability.
  float default_cooltime() const;
  bool is_active_type() const;
  bool is_skill_auto() const;
  bool is_active_card() const { return is_active_card_; }
  int32_t use_count() const { return use_count_; }
  team_type team() const { return team_; }
  const card_ptr& held_card() const { return card_info_; }

 private:
  bool is_ready_to_use() const;
  void make_inert();

  card_ptr card_info_;
  std::unique_ptr<ns_unit::cooltime> cooltime_;
  cooltime_type cooltime_type_ = ns_unit::cooltime_enum::NONE;
  std::shared_ptr<const ns_ability::ability_stat_data> ability_;
  bool is_active_card_ = false;
  int32_t use_count_ = 0;
  team_type team_ = ns_team::team_enum::NONE;
};

}  // namespace ns_card::obj
