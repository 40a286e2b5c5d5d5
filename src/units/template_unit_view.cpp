/*
 * Ties a unit to the objects of its template: the constructor searches below the unit's root for a
 * skeleton, a model object and gauges, and later calls go to whatever was found. Animation and
 * colour go to model_, pushes, scale and twinkle to model_obj_, gauges and buffs to ui_. Events
 * run the other way, from the model and the model object through the private on_ handlers to the
 * view's own events. A missing part is no error: its calls do nothing, or answer false, an empty
 * value or a fallback.
 */
#include "units/template_unit_view.h"

#include "engine/game_object.h"
#include "engine/skeleton_animation.h"
#include "engine/tween_ease.h"
#include "units/unit.h"
#include "units/unit_gauges.h"
#include "units/unit_model_spine.h"
#include "units/unit_model_sprite.h"

namespace ns_unit {

namespace {

// The model hands out a pointer to its list; the copy lets a caller keep the positions whatever
// the model does next. Null gives an empty vector.
std::vector<engine::vec2> copy_of(const unit_model_abstract::pos_list* in_read) {
  return in_read != nullptr ? *in_read : std::vector<engine::vec2>{};
}

}  // namespace

// make_model comes before forward_events, which subscribes to nothing while model_ and model_obj_
// are unset. The model object and the gauges are looked up just this once, so the template's
// children have to stand below the root before the view is made. The unit is kept by reference and
// must outlive the view.
template_unit_view::template_unit_view(unit& io_unit) : unit_(io_unit) {
  make_model();
  take_gauges();
  dress_figure();
  forward_events();
}

template_unit_view::~template_unit_view() {
  if (model_) model_->dispose();
  // The model object is a component of the template, not owned by the view, and can outlive it;
  // left subscribed, it would call into a destroyed view. The model's own events need no such
  // step, since model_ goes with the view.
  if (model_obj_) model_obj_->event_pos_reset.unsubscribe(this, &template_unit_view::on_pos_reset);
}

// A template with a skeleton animates it; one without draws a lone sprite.
void template_unit_view::make_model() {
  engine::game_object* root = unit_.owner();
  if (root == nullptr) return;
  if (root->get_component_in_children<engine::skeleton_animation>(true) != nullptr)
    model_ = std::make_unique<unit_model_spine>(&unit_);
  else
    model_ = std::make_unique<unit_model_sprite>(&unit_);
  model_obj_ = root->get_component_in_children<ns_unit::model_obj>(true);
}

void template_unit_view::take_gauges() {
  engine::game_object* root = unit_.owner();
  if (root == nullptr) return;
  // The type comes from the team the unit has while its view is being made; set_hp_gauge_type
  // changes it later. Any team other than MY_TEAM counts as the enemy here.
  const bool my = unit_.team() == ns_team::team_enum::MY_TEAM;
  const auto type = my ? unit_enum::hp_gauge_type::MY_TEAM : unit_enum::hp_gauge_type::ENEMY_TEAM;
  if (auto* gauge = root->get_component_in_children<hp_gauge>(true)) ui_.init_hp_gauge(static_cast<int>(type), gauge);
  if (auto* gauge = root->get_component_in_children<curse_gauge>(true)) ui_.init_curse_gauge(gauge);
}

void template_unit_view::dress_figure() {
  engine::game_object* root = unit_.owner();
  auto* skeleton = root != nullptr ? root->get_component_in_children<engine::skeleton_animation>(true) : nullptr;
  if (skeleton == nullptr || !skeleton->get_skeleton()) return;
  const bool my = unit_.team() == ns_team::team_enum::MY_TEAM;
  skeleton->get_skeleton()->set_side(my ? MY_SIDE_COLOUR : OTHER_SIDE_COLOUR);
}

void template_unit_view::forward_events() {
  using self = template_unit_view;
  if (model_) {
    model_->event_attack.subscribe(this, &self::on_attack);
    model_->event_attack_ani_end.subscribe(this, &self::on_attack_ani_end);
    model_->event_skill.subscribe(this, &self::on_skill);
    model_->event_skill_ani_end.subscribe(this, &self::on_skill_ani_end);
    model_->event_dead_ani_end.subscribe(this, &self::on_dead_ani_end);
    model_->event_hurt_ani_end.subscribe(this, &self::on_hurt_ani_end);
    model_->event_appear_ani_end.subscribe(this, &self::on_appear_ani_end);
    model_->event_ani_end.subscribe(this, &self::on_ani_end);
  }
  if (model_obj_) model_obj_->event_pos_reset.subscribe(this, &self::on_pos_reset);
}

// The unit asks by its own names; the model names three of them differently
// ("damage", "death", and a walk that is the idle loop).
bool template_unit_view::play(const std::string& in_name, bool in_is_loop, bool in_use_blending) {
  if (!model_) return false;
  // These three drop in_is_loop and in_use_blending, so play("walk", false, true) and play("walk",
  // true, false) do the same. Other names go to the model with their flags.
  if (in_name == "hurt") return model_->ani_hurt();
  if (in_name == "dead") return model_->ani_dead();
  if (in_name == "walk") return model_->ani_walk();
  return model_->ani_start(in_name, in_is_loop, in_use_blending);
}

void template_unit_view::stop() {
  if (model_) model_->stop();
}

void template_unit_view::resume() {
  if (model_) model_->resume();
}

void template_unit_view::set_speed(float in_speed) {
  if (model_) model_->set_speed(in_speed);
}

void template_unit_view::set_alpha(float in_alpha) {
  if (model_) model_->set_alpha(in_alpha);
}

void template_unit_view::set_color(float in_r, float in_g, float in_b, float in_a) {
  if (model_) model_->set_color(in_r, in_g, in_b, in_a);
}

void template_unit_view::set_flip(bool in_is_flip) {
  // The unit is given its side after its view is made (and again when a pooled one is reused),
  // and sets its facing once it stands in its battle: its colours follow then.
  dress_figure();
  if (model_) model_->set_flip(in_is_flip);
}

void template_unit_view::set_sorting_order(int32_t in_order) {
  if (model_) model_->set_sorting_order(in_order);
}

std::vector<engine::vec2> template_unit_view::bullet_pos_list() const {
  return copy_of(model_ ? model_->get_bullet_pos_list() : nullptr);
}

std::vector<engine::vec2> template_unit_view::skill_bullet_pos_list() const {
  return copy_of(model_ ? model_->get_skill_bullet_pos_list() : nullptr);
}

void template_unit_view::set_model_rect(const ns_rect::rect_center& in_rect) {
  if (model_obj_) model_obj_->set_rect(&in_rect);
}

void template_unit_view::reset_model_obj() {
  if (model_obj_) model_obj_->reset();
}

void template_unit_view::set_model_visible(bool in_visible) {
  // Switches the model object's game object, not the unit's root, so gauges that stand beside the
  // model are left as they are.
  if (model_obj_) model_obj_->owner()->set_active(in_visible);
}

void template_unit_view::tween_scale(float in_x, float in_y, float in_z, float in_duration) {
  if (model_obj_) model_obj_->tween_scale(in_x, in_y, in_z, in_duration);
}

void template_unit_view::set_model_scale(float in_scale) {
  if (model_obj_) model_obj_->owner()->set_local_scale({in_scale, in_scale, in_scale});
}

bool template_unit_view::move_model_y(float in_diff_y, float in_duration, float in_delay) {
  if (!model_obj_) return false;
  // Measured from the default height, not the present one, so repeated calls don't add up: a
  // default of 1.0 and a difference of 0.5 aim at 1.5 each time.
  const float to = model_obj_->pos_default().y + in_diff_y;
  return model_obj_->move_y(to, in_duration, in_delay, engine::tween_ease::out_bounce);
}

float template_unit_view::model_x() const { return model_obj_ ? model_obj_->owner()->position().x : unit_.x(); }

bool template_unit_view::knock_back_skill(float in_target_x, float in_duration) {
  return model_obj_ && model_obj_->knock_back_skill(in_target_x, in_duration, false);
}

bool template_unit_view::knock_back_normal(float in_target_x, float in_duration) {
  return model_obj_ && model_obj_->knock_back_normal(in_target_x, in_duration);
}

// The unit takes over the distance already pushed before the push stops.
void template_unit_view::stop_knock_back() {
  if (!model_obj_ || !model_obj_->is_knock_back_ing()) return;
  // The dispatch comes back through on_pos_reset and goes out as event_pos_reset, so a listener
  // can call take_moved_pos while the push is still under way.
  model_obj_->dispatch_pos_reset();
  model_obj_->kill_tween_move();
}

bool template_unit_view::reset_twinkle() {
  if (!model_obj_) return false;
  model_obj_->reset_twinkle();
  return true;
}

engine::vec2 template_unit_view::take_moved_pos() {
  if (!model_obj_) return {};
  // The offset has to be read before reset_pos clears it, and the caller must add the result to
  // the unit's position or the pushed distance is lost. The z part is dropped.
  const engine::vec3 moved = model_obj_->moved_pos();
  model_obj_->reset_pos();
  return {moved.x, moved.y};
}

void template_unit_view::set_hp_gauge_type(unit_enum::hp_gauge_type in_type) {
  ui_.set_hp_gauge_type(static_cast<int>(in_type));
}

bool template_unit_view::refresh_hp_gauge(int32_t in_hp, int32_t in_max_hp) {
  return ui_.refresh_hp_gauge(static_cast<float>(in_hp), static_cast<float>(in_max_hp));
}

bool template_unit_view::refresh_curse_gauge(int32_t in_curse) {
  return ui_.refresh_curse_gauge(static_cast<float>(in_curse));
}

bool template_unit_view::buff_show(int32_t in_buff_index, float in_ratio) {
  return ui_.buff_show(in_buff_index, &unit_, in_ratio);
}

bool template_unit_view::is_buff_showing(int32_t in_buff_index) const {
  return ui_.buff_list() != nullptr && ui_.buff_list()->has_buff(in_buff_index);
}

void template_unit_view::reset_buff() {
  if (ui_.buff_list() != nullptr) ui_.buff_list()->reset();
}

}  // namespace ns_unit
