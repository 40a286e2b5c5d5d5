#pragma once
// ns_unit::template_unit_view: the view a unit's object template supplies:
// the skeleton (or a lone sprite) below the root as the model, the model
// object on the skeleton's child, and the hp and curse gauges, held by the
// overlay with the buff icons. The model's eight events and the model
// object's position reset are passed on as the view's own.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/ref.h"
#include "engine/team_colours.h"
#include "frame/multicast_event.h"
#include "units/model_obj.h"
#include "units/ui_scene.h"
#include "units/unit_model_abstract.h"
#include "units/unit_view.h"

namespace ns_unit {

class template_unit_view : public unit_view {
 public:
  // The red flash of a hit runs half the unit's flash timer.
  static constexpr float TWINKLE_DURATION = 0.15f;
  // The colours the sides' figures wear.
  static constexpr engine::team_colour MY_SIDE_COLOUR = engine::team_colour::blue;
  static constexpr engine::team_colour OTHER_SIDE_COLOUR = engine::team_colour::red;

  explicit template_unit_view(unit& io_unit);
  ~template_unit_view() override;
  template_unit_view(const template_unit_view&) = delete;
  template_unit_view& operator=(const template_unit_view&) = delete;

  unit_model_abstract* model() const { return model_.get(); }
  ns_unit::model_obj* model_object() const { return model_obj_.get(); }
  ui_scene& overlay() { return ui_; }
  // The model object's scale at once, the same on every axis (displays
  // outside battle show units smaller); nothing without a model object.
  void set_model_scale(float in_scale);

  bool play(const std::string& in_name, bool in_is_loop, bool in_use_blending) override;
  bool has_ani(const std::string& in_name) const override { return model_ && model_->has_ani(in_name); }
  void stop() override;
  void resume() override;
  void set_speed(float in_speed) override;
  void set_alpha(float in_alpha) override;
  void set_color(float in_r, float in_g, float in_b, float in_a) override;
  void set_flip(bool in_is_flip) override;
  void set_sorting_order(int32_t in_order) override;
  bool is_hurt_ani_ing() const override { return model_ && model_->is_hurt_ani_ing(); }
  bool is_skill_ani_ing() const override { return model_ && model_->is_skill_ani_ing(); }
  bool is_attack_ani_ing() const override { return model_ && model_->is_attack_ani_ing(); }
  std::vector<engine::vec2> bullet_pos_list() const override;
  std::vector<engine::vec2> skill_bullet_pos_list() const override;
  engine::vec2 hit_pos() const override { return model_ ? model_->get_hit_pos() : engine::vec2{}; }
  engine::vec2 skill_hit_pos() const override { return model_ ? model_->get_skill_hit_pos() : engine::vec2{}; }

  void set_model_rect(const ns_rect::rect_center& in_rect) override;
  void reset_model_obj() override;
  void set_model_visible(bool in_visible) override;
  void tween_scale(float in_x, float in_y, float in_z, float in_duration) override;
  bool move_model_y(float in_diff_y, float in_duration, float in_delay) override;
  float model_x() const override;
  bool is_knock_back_ing() const override { return model_obj_ && model_obj_->is_knock_back_ing(); }
  bool knock_back_skill(float in_target_x, float in_duration) override;
  bool knock_back_normal(float in_target_x, float in_duration) override;
  void stop_knock_back() override;
  bool set_twinkle() override { return model_obj_ && model_obj_->set_twinkle(TWINKLE_DURATION); }
  bool reset_twinkle() override;
  engine::vec2 take_moved_pos() override;

  void set_hp_gauge_type(unit_enum::hp_gauge_type in_type) override;
  bool refresh_hp_gauge(int32_t in_hp, int32_t in_max_hp) override;
  bool show_hp_gauge() override { return ui_.show_hp_gauge(); }
  void hide_hp_gauge() override { ui_.hide_hp_gauge(); }
  bool refresh_curse_gauge(int32_t in_curse) override;
  bool show_curse_gauge() override { return ui_.show_curse_gauge(); }
  void hide_curse_gauge() override { ui_.hide_curse_gauge(); }
  void reset_gauge_pos(float in_body_height) override { ui_.reset_gauge_pos(in_body_height); }
  bool buff_show(int32_t in_buff_index, float in_ratio) override;
  bool buff_hide(int32_t in_buff_index) override { return ui_.buff_hide(in_buff_index); }
  bool is_buff_showing(int32_t in_buff_index) const override;
  void reset_buff() override;
  bool buff_shield_hurt() { return ui_.buff_shield_hurt(); }

 private:
  void make_model();
  void take_gauges();
  // The figure wears its side's colours (of the unit's side as it is now).
  void dress_figure();
  void forward_events();

  void on_attack(const unit_model_abstract::pos_list& in_pos) { event_attack.dispatch(in_pos); }
  void on_attack_ani_end() { event_attack_ani_end.dispatch(); }
  void on_skill(int32_t in_value) { event_skill.dispatch(in_value); }
  void on_skill_ani_end() { event_skill_ani_end.dispatch(); }
  void on_dead_ani_end() { event_dead_ani_end.dispatch(); }
  void on_hurt_ani_end() { event_hurt_ani_end.dispatch(); }
  void on_appear_ani_end() { event_appear_ani_end.dispatch(); }
  void on_ani_end(const std::string& in_name) { event_ani_end.dispatch(in_name); }
  void on_pos_reset() { event_pos_reset.dispatch(); }

  unit& unit_;
  std::unique_ptr<unit_model_abstract> model_;
  engine::ref<ns_unit::model_obj> model_obj_;
  ui_scene ui_;
};

}  // namespace ns_unit
