#pragma once
// The battle unit: the component on a unit's root object through which the
// battle speaks to it. It owns its brain and forwards nearly every question
// and command to it. The unit kinds (heroes, soldiers, monsters, battlefield
// objects) derive from it; the model, overlay and sub-weapons join with their
// own subsystems.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "frame/component_custom_callback.h"
#include "frame/pool_abstract.h"
#include "frame/rect.h"
#include "units/brain_abstract.h"
#include "units/unit_make_data.h"
#include "units/unit_revival_data.h"

namespace ns_unit {

class unit : public ns_custom::callback::ComponentCustomCallback, public ns_pool::pool_item {
 public:
  static constexpr const char* TAG = "ns_unit.unit";
  using st = unit_enum::state_type;
  static constexpr float SKY_Z_OFFSET = -5.0f;
  static constexpr float SKY_Z_MIN = -9.0f;

  unit() = default;
  ~unit() override = default;

  void dispose() override;
  // Subscribes to the timer list's end and one-second events.
  bool add_event() override;
  bool remove_event() override;
  // Ended timers; ignored for NONE and while no battle game runs.
  virtual void onCooltimeEnd(cooltime_enum::type in_type, int32_t in_cooltime_id,
                             const logic::enums::obj_list& in_additional_info_list);
  // BOMB_DEAD: the bomb countdown in whole seconds, rounded up.
  virtual void onCooltime1SecPassed(cooltime_enum::type in_type, float in_remain_time, int32_t in_cooltime_id);
  // Units are pooled by unit type and kind index (unit_pool), not by this.
  bool is_same_index(int) const override { return false; }
  engine::game_object* get_game_obj() const override { return owner(); }
  // False without make data or for a second first init; a reuse keeps the
  // brain and takes only the new make data.
  virtual bool init(const unit_make_data* in_make_data, bool in_is_reuse);
  virtual unit_enum::unit_type unit_type() const { return unit_enum::NONE; }
  // The file name of the kind's static data; empty when the kind has none.
  virtual std::string file_name() const { return {}; }
  // Makes a plain brain when none exists.
  virtual bool init_brain();
  brain_abstract<unit>* brain() const { return brain_.get(); }

  // Reads the template's "rect", "attack_rect" and "btm_rect" boxes into the
  // record and destroys those children, so a second call finds none.
  bool set_rect();

  // --- per-frame tick and timers -----------------------------------------------
  bool update_brain(float in_time_elapsed, bool in_need_update_cooltime);
  bool update_cooltime(float in_time_elapsed) { return brain_ && brain_->update_cooltime(in_time_elapsed); }
  bool update_cooltime_buff(float in_time_elapsed) { return brain_ && brain_->update_cooltime_buff(in_time_elapsed); }
  int32_t add_cooltime(cooltime_enum::type in_type, float in_duration, bool in_is_buff_type, bool in_is_unique,
                       bool in_use_dispatch_1sec_passed, bool in_is_reset_force);
  bool is_exist_cooltime(cooltime_enum::type in_type) const { return brain_ && brain_->is_exist_cooltime(in_type); }

  // --- state requests (each: whether the state changed) ---------------------------
  bool set_state(st in_type, st in_check_current_type = st::NONE);
  bool set_state_idle() { return set_state(st::IDLE); }
  bool set_state_idle_cooltime() { return set_state(st::IDLE_COOLTIME); }
  bool set_state_appear() { return set_state(st::APPEAR); }
  bool set_state_stun() { return set_state(st::STUN); }
  bool set_state_dazzle() { return set_state(st::DAZZLE); }
  bool set_state_flat() { return set_state(st::FLAT); }
  // The record's basic state: IDLE_COOLTIME and the ready states directly,
  // the moves through `set_state_move_internal`; others refused.
  bool set_basic_state();
  // Dead: refused; a stun-kind timer: STUN; BUFF_DAZZLE: DAZZLE; already
  // moving: still true.
  bool set_state_move_internal(st in_move);
  bool set_state_move() { return set_state_move_internal(st::MOVE); }
  // Stores the basic state a choice made; APPEAR follows when asked.
  bool reset_basic_state(st in_state, bool in_is_change, bool in_is_change_force);
  // Only a dead unit (hp below 1) goes there.
  bool set_state_dead() { return is_dead() && set_state(st::DEAD); }
  bool set_state_dead_ani() { return is_dead() && set_state(st::DEAD_ANI); }

  // --- life ---------------------------------------------------------------------------
  // Refused for a value below 1, a dead unit or one at max hp.
  bool add_hp(int32_t in_value);
  // May take hp below 0; the caller decides about death.
  virtual bool sub_hp(int32_t in_value) { return brain_ && brain_->sub_hp(in_value); }
  // A curse above 99 kills the unit.
  bool add_curse(int32_t in_value);
  bool sub_curse(int32_t in_value);
  bool reset_curse();
  int32_t curse() const { return data() ? data()->curse() : -1; }
  // Once per life: refused while already in DEAD or DEAD_ANI, and when a
  // before-dead ability brought hp back.
  bool dead(bool in_is_direct, bool in_is_enable_dead_list, bool in_is_enable_do_before_dead);
  // Hp share of the revival (at least 1), then the dead unit's identity.
  virtual bool revival(const unit_revival_data& in_revival_data, bool in_is_dispatch);
  bool set_base_info_after_revival(const unit_revival_data& in_revival_data);

  // --- questions -------------------------------------------------------------------
  unit_data* data() const { return brain_ ? brain_->data() : nullptr; }
  unit_stat* stat() const { return brain_ ? brain_->stat() : nullptr; }
  int32_t id() const { return data() ? data()->id_ : -1; }
  int32_t index() const { return data() ? data()->index_ : -1; }
  ns_team::team_enum::team_type team() const { return data() ? data()->team_ : ns_team::team_enum::NONE; }
  int32_t inventory_index() const { return data() ? data()->inventory_index_ : -1; }
  int32_t lv() const { return data() ? data()->lv() : -1; }
  bool did_init() const { return did_init_; }
  // Still a battle unit: not being destroyed and not disposed.
  bool is_in_battle_life() const { return brain_ != nullptr && !is_destroying(); }
  int32_t hp() const { return brain_ ? brain_->hp() : 0; }
  bool is_dead() const { return !brain_ || brain_->is_dead(); }
  int current_state_type() const { return brain_ ? brain_->current_state_type() : -1; }
  bool is_stun_ing() const;
  bool is_flat_ing() const { return is_exist_cooltime(cooltime_enum::BUFF_FLAT); }
  bool is_clocking() const { return is_exist_cooltime(cooltime_enum::BUFF_CLOCKING); }
  bool is_shield_ing() const { return is_exist_cooltime(cooltime_enum::BUFF_SHIELD); }
  bool is_bomb_dead_ing() const { return is_exist_cooltime(cooltime_enum::BOMB_DEAD); }
  bool is_attack_cooltime_ok() const;
  bool is_skill_cooltime_ok() const { return !is_exist_cooltime(cooltime_enum::SKILL); }

  // --- position and rectangles (the root's local position) --------------------------
  float x() const;
  void set_x(float in_x);
  float y() const;
  // Sets y and z from it.
  void set_y(float in_y);
  float z() const;
  // y itself, but for sky units y − 5 and not below −9.
  float refresh_pos_z(float in_y) const;
  float width() const { return data() ? data()->rect_width() : 0.0f; }
  float height() const { return data() ? data()->rect_height() : 0.0f; }
  float width_half() const { return width() * 0.5f; }
  float height_half() const { return height() * 0.5f; }
  float center_x() const { return x(); }
  float center_y() const { return y() + height_half(); }
  float left() const { return x() - width_half(); }
  float right() const { return x() + width_half(); }
  float top() const { return y() + height(); }
  float bottom() const { return y(); }
  float attack_rect_height() const { return data() ? data()->attack_rect_height() : 0.0f; }
  const ns_rect::rect& rect();
  const ns_rect::rect& rect_using_attack_rect();

 protected:
  std::unique_ptr<brain_abstract<unit>> brain_;

 private:
  // The box of the named child as centre and size; none without child or box.
  std::optional<ns_rect::rect_center> take_child_rect(const char* in_name) const;
  const ns_rect::rect& fill_rect(float in_height);

  // A new TARGET_RESET timer (1 to 2 s while holding a line or ready, else 1 to 3 s), then no target.
  void restart_target_reset();

  std::optional<ns_rect::rect> rect_;
  bool did_init_ = false;
};

}  // namespace ns_unit
