#pragma once
// The brain every battle unit thinks with: its state machine over the 25
// unit states, its timer list, runtime record, stats and abilities. The unit
// forwards nearly every question and command here. Generic over the owner so
// the states receive the owner itself; the owner provides `update_cooltime`
// and `update_cooltime_buff` (forwarded back here), which the states' steps
// call first.

#include <cmath>
#include <cstdint>
#include <optional>
#include <memory>
#include <vector>

#include "abilities/ability_container.h"
#include "abilities/ability_mgr.h"
#include "frame/scene_brain.h"
#include "frame/util_mgr.h"
#include "units/cooltime.h"
#include "units/stat_round.h"
#include "units/unit_attack_abstract.h"
#include "units/unit_data.h"
#include "units/unit_links.h"
#include "units/unit_skill_abstract.h"
#include "units/unit_states.h"
#include "units/unit_stat.h"
#include "units/unit_state_table.h"

namespace ns_unit {

template <class O>
class brain_abstract : public scene_brain<O, unit_state_table::END> {
  using base = scene_brain<O, unit_state_table::END>;
  using st = unit_enum::state_type;

 public:
  static constexpr const char* TAG = "ns_unit.brain_abstract";
  static constexpr float ATTACK_SPEED_MIN = 0.2f;
  static constexpr float TARGET_RESET_MIN = 0.1f;

  explicit brain_abstract(O* in_owner) {
    base::init(in_owner);
    ability_data_ = std::make_unique<ns_ability::ability_container>();
    data_ = std::make_unique<unit_data>();
    cooltime_ = std::make_unique<cooltime>();
    stat_ = std::make_unique<unit_stat>();
    // Starting or stopping a move changes whether the unit stands, which
    // the reads of its cell see.
    if (base::helper() != nullptr)
      base::helper()->set_enter_listener([this](int in_type) {
        const bool moving = unit_state_table::is_moving(in_type);
        if (moving != is_moving_) data_->touch_pos_rect();
        is_moving_ = moving;
      });
  }
  ~brain_abstract() override = default;

  cooltime* cooltime_list() const { return cooltime_.get(); }
  unit_data* data() const { return data_.get(); }
  unit_stat* stat() const { return stat_.get(); }
  ns_ability::ability_container* ability_data() const { return ability_data_.get(); }
  unit_attack_abstract* unit_attack() const { return unit_attack_.get(); }
  unit_skill_abstract* unit_skill() const { return unit_skill_.get(); }

  // Asks the processor for the state helper, record, timers and stat values
  // a frame of the unit reads first; for a side's loop a few units ahead.
  void prefetch_parts() const {
    __builtin_prefetch(base::helper());
    __builtin_prefetch(data_.get());
    __builtin_prefetch(cooltime_.get());
    __builtin_prefetch(stat_.get());
  }

  // Makes the attack and the skill kind, each only once.
  bool init_after(O* in_unit) {
    if (in_unit == nullptr) return false;
    init_unit_attack(*in_unit);
    init_unit_skill(*in_unit);
    return true;
  }
  bool init_unit_attack(O& io_unit) {
    const unit_links& links = unit_links::instance();
    if (unit_attack_ || !links.make_unit_attack) return false;
    unit_attack_ = links.make_unit_attack(io_unit);
    return unit_attack_ != nullptr;
  }
  bool init_unit_skill(O& io_unit) {
    const unit_links& links = unit_links::instance();
    if (unit_skill_ || !links.make_unit_skill) return false;
    unit_skill_ = links.make_unit_skill(io_unit, true);
    return unit_skill_ != nullptr;
  }

  // Runs the current state's step; the flag says whether its timer advances count.
  bool update(float in_time_elapsed, bool in_need_update_cooltime) {
    if (!data_) return false;
    data_->set_need_update_cooltime(in_need_update_cooltime);
    base::update_state(in_time_elapsed);
    return true;
  }
  bool update_cooltime(float in_time_elapsed) { return advance(in_time_elapsed, false); }
  bool update_cooltime_buff(float in_time_elapsed) { return advance(in_time_elapsed, true); }

  // --- timers ---------------------------------------------------------------
  int32_t add_cooltime(cooltime_enum::type in_type, float in_duration, bool in_is_buff_type, bool in_is_unique,
                       bool in_use_dispatch_1sec_passed, bool in_is_reset_force) {
    if (!cooltime_) return -1;
    return cooltime_->add_item(in_type, in_duration, in_is_buff_type, in_is_unique, in_use_dispatch_1sec_passed,
                               in_is_reset_force);
  }
  bool is_exist_cooltime(cooltime_enum::type in_type) const { return cooltime_ && cooltime_->is_exist(in_type); }
  std::vector<int32_t> remove_cooltime(cooltime_enum::type in_type) {
    return cooltime_ ? cooltime_->remove_item(in_type) : std::vector<int32_t>{};
  }
  bool reset_cooltime() { return cooltime_ && cooltime_->reset(); }
  float get_remain_cooltime(cooltime_enum::type in_type) const {
    return cooltime_ ? cooltime_->remain_time(in_type) : -1.0f;
  }
  float skill_remain_cooltime() const { return cooltime_ ? cooltime_->remain_time(cooltime_enum::SKILL) : 0.0f; }

  // A unit whose attack speed is below 0.2 never gets an attack timer; a
  // running one restarts with the new duration.
  bool add_attack_cooltime() {
    if (!stat_ || is_dead()) return false;
    const float speed = stat_->attack_speed();
    if (speed < ATTACK_SPEED_MIN) return false;
    return add_cooltime(cooltime_enum::ATTACK, speed, false, true, false, true) >= 0;
  }
  // A time below 0.1 s becomes a logic-random 1 to 3 s.
  bool add_target_reset_cooltime(float in_time) {
    if (!stat_ || is_dead()) return false;
    const float duration = in_time < TARGET_RESET_MIN ? util_mgr::instance().random_value(1.0f, 3.0f) : in_time;
    return add_cooltime(cooltime_enum::TARGET_RESET, duration, false, true, false, true) >= 0;
  }

  // A unique ability timer of the ability's cooldown; a longer remaining time is kept.
  bool check_add_ability_cooltime(const ns_ability::ability_stat_data* in_ability, bool) {
    if (in_ability == nullptr || !cooltime_) return false;
    if (!(in_ability->cooltime() >= cooltime_enum::ACTIVE_COOLTIME_MIN)) return false;
    if (ns_ability::ability_mgr::is_active_but_passive(in_ability->index())) return false;
    const unit_links& links = unit_links::instance();
    const cooltime_enum::type type =
        links.ability_cooltime_type ? links.ability_cooltime_type(in_ability->index()) : cooltime_enum::NONE;
    if (type == cooltime_enum::NONE) return false;
    return add_cooltime(type, in_ability->cooltime(), false, true, false, false) >= 0;
  }

  // --- skill ------------------------------------------------------------------
  // The skill starts from any state when active but passive, else only where
  // action is possible and for an active skill.
  bool set_state_skill(O* in_unit) {
    if (in_unit == nullptr || !unit_skill_ || !data_) return false;
    const int32_t skill = data_->skill_index();
    if (skill < 0 || is_skill_use_state() || is_dead()) return false;
    const std::optional<unit_skill_facts> facts = skill_facts(skill);
    const bool passive = facts && (facts->is_active_but_passive || facts->is_stage_pass);
    if (!passive && (!is_action_enable_state() || !facts || !facts->is_active)) return false;
    unit_skill_->refresh_target();
    if (!unit_skill_->is_enable_use()) {
      unit_skill_->reset();
      return false;
    }
    const bool changed = base::change_state(static_cast<int>(st::USE_SKILL), -1) == 1;
    if (passive && changed) {
      data_->set_use_skill_count(data_->use_skill_count() + 1);
      data_->did_use_skill_ = true;
    }
    return changed;
  }

  // The use limit of the skill in a battle; below 1 means none.
  bool reset_max_use_skill_count() {
    if (!data_) return false;
    data_->set_max_use_skill_count(-1);
    if (!ability_data_) return false;
    const std::optional<int32_t> limit = max_use_skill_count();
    if (!limit) return false;
    data_->set_max_use_skill_count(*limit);
    return true;
  }

  static std::optional<unit_skill_facts> skill_facts(int32_t in_skill_index) {
    const unit_links& links = unit_links::instance();
    return links.skill_facts ? links.skill_facts(in_skill_index) : std::nullopt;
  }

  // --- record -----------------------------------------------------------------
  bool add_hp(int32_t in_value) {
    if (in_value < 1 || !data_) return false;
    const int32_t sum = data_->hp() + in_value;
    data_->set_hp(sum < data_->max_hp() ? sum : data_->max_hp());
    return true;
  }
  // May go below 0; the caller decides about death.
  bool sub_hp(int32_t in_value) {
    if (in_value <= 0 || !data_) return false;
    data_->set_hp(data_->hp() - in_value);
    return true;
  }
  bool dead(bool in_is_enable_dead_list) {
    if (!data_) return false;
    data_->set_hp(0);
    data_->is_enable_dead_list_ = in_is_enable_dead_list;
    return true;
  }
  void reset_target() {
    if (data_) data_->reset_target();
  }
  bool set_target_id(int32_t in_id) {
    if (!data_ || data_->target_id() == in_id) return false;
    data_->set_target_id(in_id);
    return true;
  }

  // --- questions --------------------------------------------------------------
  bool is_dead() const { return !data_ || data_->hp() < 1; }
  int32_t hp() const { return data_ ? data_->hp() : 0; }
  int32_t max_hp() const { return data_ ? data_->max_hp() : 0; }
  bool is_max_hp() const { return data_ && data_->is_max_hp(); }
  float move_vel() const { return stat_ ? stat_->move_speed() : 0.0f; }
  bool is_critical() const { return stat_ && util_mgr::instance().random_value(0.0f, 1.0f) <= stat_->critical_prob(); }

  bool is_action_enable_state() const { return unit_state_table::is_action_enable(base::current_state_type()); }
  bool is_moving_state() const { return unit_state_table::is_moving(base::current_state_type()); }
  bool is_skill_ing_state() const { return unit_state_table::is_skill_ing(base::current_state_type()); }
  bool is_state(st in_type) const { return base::current_state_type() == static_cast<int>(in_type); }
  bool is_dead_state() const { return is_state(st::DEAD); }
  bool is_dead_ani_state() const { return is_state(st::DEAD_ANI); }
  bool is_hurt_state() const { return is_state(st::HURT); }
  bool is_skill_use_state() const { return is_state(st::USE_SKILL); }
  bool is_skill_tornado_state() const { return is_state(st::SKILL_TORNADO); }
  bool is_skill_rush_state() const { return is_state(st::SKILL_RUSH); }
  bool is_skill_flat_move_state() const { return is_state(st::SKILL_FLAT_MOVE); }
  bool is_skill_move_state() const {
    return is_skill_tornado_state() || is_skill_rush_state() || is_skill_flat_move_state();
  }

  // Record, timers, stats, abilities, then the states.
  void dispose() {
    if (data_) data_->dispose();
    data_.reset();
    if (cooltime_) cooltime_->dispose();
    cooltime_.reset();
    if (stat_) stat_->dispose();
    stat_.reset();
    if (ability_data_) ability_data_->dispose();
    ability_data_.reset();
    if (base::helper() != nullptr) base::helper()->dispose();
    unit_attack_.reset();
    unit_skill_.reset();
  }

 protected:
  std::unique_ptr<state<O>> make_state(int in_type) const override { return make_unit_state<O>(in_type); }

 private:
  // None: the skill has no limit.
  std::optional<int32_t> max_use_skill_count() const {
    namespace si = unit_skill_index;
    const int32_t skill = data_->skill_index();
    const std::optional<unit_skill_facts> facts = skill_facts(skill);
    const float ratio = data_->skill_data().ratio;
    if (facts && facts->is_active_but_passive) {
      int32_t limit = round_half_even_int(ratio);
      // Only the agro attack has a count-adding ability.
      if (skill == si::AGRO_SKILL_ATK)
        limit += round_half_even_int(ability_data_->get_ratio(ns_ability::ability_enum::AGRO_SKILL_ATK_COUNT_ADD, false));
      return limit;
    }
    if (skill == si::MAKE_SWORD_SPIRIT && ability_data_->has_ability_bool(ns_ability::ability_enum::SWORD_SPIRIT_DURATION_INFINITY))
      return 1;
    if (skill == si::MAKE_DWARF || skill == si::STAGE_PASS_INFINITY_TOWER) return 1;
    if (skill == si::UNIQUE_HERO_TORA) return ratio > 0.0f ? static_cast<int32_t>(std::ceil(0.3f / std::fabs(ratio))) : 0;
    return std::nullopt;
  }

  bool advance(float in_time_elapsed, bool in_is_only_buff) {
    if (!cooltime_ || !data_ || !data_->need_update_cooltime()) return false;
    return cooltime_->update(in_time_elapsed, in_is_only_buff);
  }

  std::unique_ptr<cooltime> cooltime_;
  std::unique_ptr<unit_data> data_;
  // Whether the last state entered was a moving one.
  bool is_moving_ = false;
  std::unique_ptr<unit_stat> stat_;
  std::unique_ptr<ns_ability::ability_container> ability_data_;
  std::unique_ptr<unit_attack_abstract> unit_attack_;
  std::unique_ptr<unit_skill_abstract> unit_skill_;
};

}  // namespace ns_unit
