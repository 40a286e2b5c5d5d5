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
#include "engine/color.h"
#include "engine/game_object.h"
#include "engine/ref.h"
#include "engine/vec.h"
#include "units/brain_abstract.h"
#include "units/unit_equipment_sub_list.h"
#include "units/unit_view.h"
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
  // The model, model object and overlay; null without view.
  unit_view* view() const { return view_.get(); }
  // Takes a view (the unit hears its model events once subscribed).
  void set_view(std::unique_ptr<unit_view> in_view);
  // The brain makes the attack and skill kinds.
  bool init_after();
  unit_attack_abstract* unit_attack() const { return brain_ ? brain_->unit_attack() : nullptr; }
  unit_skill_abstract* unit_skill() const { return brain_ ? brain_->unit_skill() : nullptr; }

  // Back to the start of a battle life; with detail also stats, hp and the
  // timers of a new life.
  virtual bool reset(bool in_need_reset_detail);
  // Rebuilds the stats for this battle; the kinds know how.
  virtual bool reset_stat() { return false; }
  bool reset_sorting_order();
  // My side faces right, the enemy left; the cinema intro the other way round.
  bool reset_dir();
  // Records the facing; turns the model only when asked or able to move.
  bool set_dir(unit_enum::dir in_dir, bool in_is_reset);

  // BOTH or SKY layers, or a skill that attacks; the sub-weapons join with
  // their own subsystem.
  bool check_enable_attack_sky() const;
  // Names the object, the abilities and the stats (for their log lines).
  bool name_set(const std::string& in_name);
  // The side target finding searches: the other one while the DAZZLE_ATTACK
  // icon shows.
  int team_for_find_target() const;
  // The circle of the AGRO ability; -1 without abilities.
  float agro_range() const;
  bool has_agro_squad() const;
  int hurt_effect_default_type() const { return 1; }
  bool is_teleport_ing() const { return false; }
  bool is_shield_pet_pochi_ing() const { return false; }
  bool is_shield_pet_lala_ing() const { return false; }

  // Reads the template's "rect", "attack_rect" and "btm_rect" boxes into the
  // record and destroys those children, so a second call finds none.
  bool set_rect();
  // The object template the unit was built from; empty when it was not built
  // from one. A pooled unit is reused only for make data of the same template.
  const std::string& template_path() const { return template_path_; }
  void set_template_path(std::string in_path) { template_path_ = std::move(in_path); }

  // --- per-frame tick and timers -----------------------------------------------
  bool update_brain(float in_time_elapsed, bool in_need_update_cooltime);
  bool update_cooltime(float in_time_elapsed) { return brain_ && brain_->update_cooltime(in_time_elapsed); }
  bool update_cooltime_buff(float in_time_elapsed) { return brain_ && brain_->update_cooltime_buff(in_time_elapsed); }
  int32_t add_cooltime(cooltime_enum::type in_type, float in_duration, bool in_is_buff_type, bool in_is_unique,
                       bool in_use_dispatch_1sec_passed, bool in_is_reset_force);
  bool is_exist_cooltime(cooltime_enum::type in_type) const { return brain_ && brain_->is_exist_cooltime(in_type); }

  bool add_attack_cooltime() { return brain_ && brain_->add_attack_cooltime(); }
  std::vector<int32_t> remove_cooltime(cooltime_enum::type in_type) {
    return brain_ ? brain_->remove_cooltime(in_type) : std::vector<int32_t>{};
  }
  bool reset_cooltime() { return brain_ && brain_->reset_cooltime(); }
  float get_remain_cooltime(cooltime_enum::type in_type) const {
    return brain_ ? brain_->get_remain_cooltime(in_type) : -1.0f;
  }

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
  // DEFENSE or ATTACK_MAKE by the attack kind, else ATTACK.
  bool set_state_attack();
  // Not for an unhurtable or stunned unit; unless forced, not while using a
  // skill or flattened.
  bool set_state_hurt(bool in_is_force);
  virtual bool set_state_skill();
  bool set_state_skill_tornado() { return set_state_skill_move(st::SKILL_TORNADO); }
  bool set_state_skill_rush() { return set_state_skill_move(st::SKILL_RUSH); }
  bool set_state_skill_flat_move() { return set_state_skill_move(st::SKILL_FLAT_MOVE); }
  // Only a dead unit (hp below 1) goes there.
  bool set_state_dead() { return is_dead() && set_state(st::DEAD); }
  bool set_state_dead_ani() { return is_dead() && set_state(st::DEAD_ANI); }

  // --- attacks ------------------------------------------------------------------------
  bool attack(unit* in_target, bool in_is_multi_enable);
  // Between attacks: the target joins as an extra and is hit at once.
  bool attack_during_attack_ing(unit* in_target);
  bool attack_target_reset();
  bool attack_state_end();
  // A present, hurtable target becomes the brain's target; otherwise none.
  virtual bool set_attack_target(unit* in_target);
  void reset_target() {
    if (brain_) brain_->reset_target();
  }
  // Every unit of the other side drops its target.
  bool reset_opponent_target();
  // Tells the unit manager an attack happened, for tutorials.
  virtual bool do_after_attack();
  // The unit its target id names, on the other side or on its own; null when gone.
  unit* target_unit() const;
  // The target overlaps horizontally once the reach is added on the facing side.
  bool is_in_attack_range(const unit& in_target) const;
  bool is_attack_force() const { return data() && data()->is_attack_force_; }
  void set_attack_force(bool in_value) {
    if (data()) data()->is_attack_force_ = in_value;
  }
  virtual int32_t calc_atk(const unit* in_target) const;

  // --- animations (false without view; most refused while dead, cloaked
  // without motion or waiting for the bomb) -------------------------------------------
  bool ani_idle(bool in_is_force, bool in_use_blending, bool in_is_check_cancel);
  virtual bool ani_walk() { return play_guarded("walk", true, true); }
  bool ani_run() { return play_guarded("run", true, true); }
  bool ani_appear() { return play_guarded("appear", false, false); }
  bool ani_attack_start() { return play_guarded("attack", false, false); }
  bool ani_skill() { return play_guarded("skill", false, false); }
  bool ani_hurt() { return play_guarded("hurt", false, false); }
  bool ani_dead() { return view_ && view_->play("dead", false, false); }
  bool ani_using_name(const std::string& in_name, bool in_is_loop, bool in_use_blending) {
    return view_ && view_->play(in_name, in_is_loop, in_use_blending);
  }
  bool ani_stop();
  bool ani_resume();
  bool model_tween_scale(float in_x, float in_y, float in_z, float in_duration);
  bool is_hurt_ani_ing() const { return view_ && view_->is_hurt_ani_ing(); }
  bool is_skill_ani_ing() const { return view_ && view_->is_skill_ani_ing(); }
  bool is_attack_ani_ing() const { return view_ && view_->is_attack_ani_ing(); }
  bool is_ani_ing() const { return is_hurt_ani_ing() || is_skill_ani_ing() || is_attack_ani_ing(); }
  bool has_appear_ani() const { return view_ && view_->has_ani("appear"); }
  virtual bool is_clocking_and_no_motion() const { return false; }

  // --- model events -------------------------------------------------------------------
  void onAttack(std::vector<engine::vec2> in_bullet_pos_list);
  void onAttackAniEnd();
  void onSkill(int32_t in_value);
  void onSkillAniEnd();
  void onDeadAniEnd();
  void onHurtAniEnd() { set_basic_state(); }
  void onAppearAniEnd() { set_basic_state(); }
  void onAniEnd(std::string in_name);
  void onModelObjPosReset();
  // The bomb's explosion: the other side dies, then this unit.
  bool explode();
  // A tower unit back at its floor height.
  bool reset_tower_pos();
  // A dying tower bottom takes its tower down.
  bool check_tower_destroy();
  // The red hit flash, at most once per 0.3 s.
  bool set_twinkle();
  bool reset_twinkle() { return view_ && view_->reset_twinkle(); }
  // The world point of the model's hit bone; (0, 0) without one.
  engine::vec2 get_hit_pos() const { return view_ ? view_->hit_pos() : engine::vec2{}; }
  engine::vec2 get_skill_hit_pos() const { return view_ ? view_->skill_hit_pos() : engine::vec2{}; }
  // Defense cubes stand exactly on their floor.
  virtual bool is_defense_cube() const { return false; }
  bool refresh_target_unit_skill();

  // --- showing and gauges -------------------------------------------------------------
  bool show(bool in_is_use_tween);
  bool hide(bool in_is_use_tween);
  bool is_visible() const { return owner() != nullptr && owner()->active_self(); }
  bool kill_tween();
  virtual bool reset_gauge_pos();
  // An enemy boss outside PvP shows its hp on the battle's boss gauge
  // instead of its own.
  bool is_boss_gauge_using() const;
  // The side's hp gauge colour, unless the boss gauge is used.
  bool init_hp_gauge();
  virtual bool refresh_hp_gauge();
  virtual bool show_hp_gauge();
  virtual bool set_hp_gauge_normal();
  virtual bool set_hp_gauge_poison();
  virtual bool refresh_curse_gauge();
  virtual bool show_curse_gauge();
  virtual bool hide_curse_gauge(bool in_is_hide_cooltime);
  virtual bool buff_show(int32_t in_buff_index, float in_ratio);
  virtual bool buff_hide(int32_t in_buff_index);
  bool reset_buff();
  // An ended buff timer: its buff is undone; the icon goes with the type's last timer.
  bool buff_end(cooltime_enum::type in_type, int32_t in_cooltime_id);
  // Takes the buff away early: every timer of its type, each undone.
  bool recover_status(int32_t in_buff_index);
  virtual bool clocking();
  bool unclocking();
  bool refresh_model_speed();
  virtual engine::color default_color() const { return {}; }
  // Cloaked, shielded and similar units cannot be hit.
  bool is_hurt_enable() const {
    return brain_ && did_reset() && is_visible() && !is_dead() && !is_clocking() && !brain_->is_skill_move_state();
  }

  // --- skill readiness ----------------------------------------------------------------
  // The skill's cooldown after abilities; -1 without skill.
  float skill_cooltime() const;
  // The first cooldown of a life; -1 means the normal one.
  float get_skill_cooltime_first() const;
  virtual int32_t add_skill_cooltime(float in_cooltime);
  bool add_skill_wating_cooltime();
  bool is_skill_use_enable() const;
  bool check_use_skill(bool in_is_check_auto);
  bool use_skill();
  bool check_start_attack_make();
  bool add_ability_cooltime(bool in_is_first);
  bool check_add_live_cooltime();
  bool check_add_revival_skill_cooltime();
  virtual bool dispatch_skill_cooltime_set(float) { return false; }
  virtual bool check_use_character_unique_ability() { return false; }
  virtual bool is_skill_auto() const { return true; }
  // The hero's in-battle bar shows this unit.
  virtual bool is_ingame_ui_enable() const { return false; }
  virtual bool is_boss() const { return false; }
  virtual bool print_stat() { return false; }
  int32_t skill_index() const { return data() ? data()->skill_index() : -1; }
  void set_did_use_skill(bool in_value) {
    if (data()) data()->did_use_skill_ = in_value;
  }
  bool reset_unit_skill();
  bool reset_unit_attack();
  // The skill symbol over the unit.
  void show_skill_symbol();
  // The skill animation plays: the symbol shows and a hero tells its bar.
  void announce_skill_use();
  // Entering DEAD: the reward drops, buffs and timers go, the unit hides.
  void leave_battle_life();

  // --- sub-weapons (none without a list) ------------------------------------------------
  unit_equipment_sub_list* equipment_sub_list() const { return equipment_sub_list_.get(); }
  // Back to the pool, then every sub-weapon slot whose ability the unit can use.
  bool refresh_equipment_sub();
  // One slot by its ability in the unit's container, or with the given numbers.
  bool refresh_equipment_sub(int32_t in_equipment_sub_index);
  bool refresh_equipment_sub(int32_t in_equipment_sub_index, const ns_ability::ability_stat_data& in_data);
  bool reset_equipment_sub();
  bool ready_skill_equipment_sub(int32_t in_equipment_sub_index);

  // --- life ---------------------------------------------------------------------------
  // Refused for a value below 1, a dead unit or one at max hp.
  bool add_hp(int32_t in_value);
  // May take hp below 0; the caller decides about death.
  virtual bool sub_hp(int32_t in_value) { return brain_ && brain_->sub_hp(in_value); }
  // A curse above 99 kills the unit.
  bool add_curse(int32_t in_value);
  bool sub_curse(int32_t in_value);
  bool reset_curse();
  bool reset_hp();
  virtual bool do_after_hurt(unit* in_from);
  // One tick of the damage-over-time buff of that timer.
  bool hurt_using_dps(int32_t in_cooltime_id);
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
  int32_t maker_id() const { return data() ? data()->maker_id_ : -1; }
  int32_t tower_id() const { return data() ? data()->tower_id_ : -1; }
  int32_t squad_id() const { return data() ? data()->squad_id_ : -1; }
  unit_enum::make_type make_type() const { return data() ? data()->make_type_ : unit_enum::make_type::NORMAL; }
  int32_t target_id() const { return data() ? data()->target_id() : -1; }
  unit_enum::dir target_dir() const { return data() ? data()->target_dir_ : unit_enum::dir::NONE; }
  st basic_state() const { return data() ? data()->basic_state_ : st::NONE; }
  float range_offset() const { return data() ? data()->range_offset() : 0.0f; }
  float move_vel() const { return brain_ ? brain_->move_vel() : 0.0f; }
  int32_t max_hp() const { return brain_ ? brain_->max_hp() : 0; }
  bool is_tuto_ing() const { return data() && data()->is_tuto_ing_; }
  bool did_reset() const { return data() && data()->did_reset_; }
  bool did_use_skill() const { return data() && data()->did_use_skill_; }
  bool did_init() const { return did_init_; }
  // Grows with every reset: a delayed action keeps it to know the unit was not reused since.
  uint32_t life_count() const { return life_count_; }
  // Still a battle unit: not being destroyed and not disposed.
  bool is_in_battle_life() const { return brain_ != nullptr && !is_destroying(); }
  int32_t hp() const { return brain_ ? brain_->hp() : 0; }
  bool is_dead() const { return !brain_ || brain_->is_dead(); }
  int current_state_type() const { return brain_ ? brain_->current_state_type() : -1; }
  bool is_state(st in_type) const { return brain_ && brain_->is_state(in_type); }
  bool is_action_enable_state() const { return brain_ && brain_->is_action_enable_state(); }
  bool is_skill_ing_state() const { return brain_ && brain_->is_skill_ing_state(); }
  bool is_stun_ing() const;
  bool is_flat_ing() const { return is_exist_cooltime(cooltime_enum::BUFF_FLAT); }
  bool is_clocking() const { return is_exist_cooltime(cooltime_enum::BUFF_CLOCKING); }
  bool is_shield_ing() const { return is_exist_cooltime(cooltime_enum::BUFF_SHIELD); }
  bool is_bomb_dead_ing() const { return is_exist_cooltime(cooltime_enum::BOMB_DEAD); }
  bool is_attack_cooltime_ok() const {
    return stat() != nullptr && stat()->attack_speed() >= brain_abstract<unit>::ATTACK_SPEED_MIN &&
           !is_exist_cooltime(cooltime_enum::ATTACK);
  }
  bool is_skill_cooltime_ok() const { return !is_exist_cooltime(cooltime_enum::SKILL); }

  // --- position and rectangles (the root's local position) --------------------------
  // Inline: range tests and teammate walks read positions millions of times a fight.
  // Every setter of x or y moves the unit's grid cell with it (unit_mgr::refresh_pos_rect):
  // the side's cell table stays true for the walks that read it.
  float x() const { return owner() ? owner()->local_position().x : 0.0f; }
  void set_x(float in_x);
  float y() const { return owner() ? owner()->local_position().y : 0.0f; }
  // Sets y and z from it.
  void set_y(float in_y);
  // Both at once, the cell refreshed once.
  void set_pos(float in_x, float in_y);
  float z() const { return owner() ? owner()->local_position().z : 0.0f; }
  void set_z(float in_z);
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
  // An animation the unit refuses while dead, cloaked without motion or bombing.
  bool is_motion_blocked() const;
  bool play_guarded(const char* in_name, bool in_is_loop, bool in_use_blending);
  bool set_state_skill_move(st in_type);
  void reset_look();
  bool reset_life_timers();
  void subscribe_view();
  void note_gifts();
  // The box of the named child as centre and size; none without child or box.
  std::optional<ns_rect::rect_center> take_child_rect(const char* in_name) const;
  const ns_rect::rect& fill_rect(float in_height);
  // The one write of the root's position: it refreshes the grid cell.
  void place_root(const engine::vec3& in_position);

  // A new TARGET_RESET timer (1 to 2 s while holding a line or ready, else 1 to 3 s), then no target.
  void restart_target_reset();

  // Every frame of the unit reads these after its brain: declared next to
  // it, they share its cache lines.
  std::unique_ptr<unit_view> view_;
  bool did_init_ = false;
  uint32_t life_count_ = 0;
  // The target last looked up and the two sides' member stamps then: every
  // attacking unit asks for it each frame, and the look-up is made again
  // only when either side's members changed or the target is gone.
  struct target_seen {
    int32_t id = -1;
    uint64_t opponents = 0, own = 0;
    engine::ref<engine::component> found;
  };
  mutable target_seen target_seen_;
  std::unique_ptr<unit_equipment_sub_list> equipment_sub_list_;
  std::optional<ns_rect::rect> rect_;
  std::string template_path_;
};

}  // namespace ns_unit
